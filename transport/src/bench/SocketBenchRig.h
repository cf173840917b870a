// A UDP stream of the tests' scripted GVSP sender into a stream module on
// 127.0.0.1, set up and started: the benchmarks' socket-channel rig.
#pragma once

#include <memory>

#include "../tests/FakeBus.h"
#include "../tests/GvspSender.h"
#include "gvsp/Gvsp.h"
#include "schnls/SocketChannel.h"

// Joins a scripted sender, a fake register bus and a stream module into one running stream within
// the constructor. Register writes reach on_write, which can make the sender emit a test packet,
// so the sender gets its geometry, packet size and destination before the stream is configured.
// Callers must check started before they send frames.
struct SocketBenchRig
{
    SocketBenchRig(uint32_t width, uint32_t height, uint32_t packet_size)
        : bus(std::make_shared<ecltest::FakeBus>()), module(2, "127.0.0.1")
    {
        sender.set_geometry(width, height);
        sender.set_packet_size(packet_size);
        bus->set_reg(0x0934, 0);
        bus->set_reg(0x0D04, 0);
        bus->ints["PayloadSize"] = sender.payload_size();
        bus->bounds["GevSCPSPacketSize"] = {packet_size, packet_size, 4};
        // The handler keeps this, so the rig must not be copied or moved while the bus can call
        // it.
        bus->on_write = [this](uint32_t address, uint32_t value) {
            // The top bit asks for a test packet and the low 16 bits give its size: 0x800005DC
            // sends one of 1500.
            if (address == 0x0D04 && (value & 0x80000000u))
                sender.send_test_packet(value & 0xFFFF);
        };
        module.initialize(bus);
        auto* channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
        sender.set_destination(channel->local_port());
        started = module.initialize_stream_channel_config() == 0 &&
                  module.set_frame_buffer_num(16, sender.payload_size(), sender.payload_size(), width, height) == 0 &&
                  module.start_acquisition() == 0;
    }
    ~SocketBenchRig() { module.stop_acquisition(); }

    // Declared ahead of module, bus and sender are destroyed after it.
    std::shared_ptr<ecltest::FakeBus> bus;
    ecltest::GvspSender sender;
    CGvspModule module;
    bool started = false;
};
