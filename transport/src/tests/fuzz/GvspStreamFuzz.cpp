// Fuzzing harness: GVSP datagrams as a camera sends them, through the socket
// stream channel of a running acquisition: the input is a series of
// datagrams (each a 16-bit big-endian length and its bytes) sent over the
// loopback interface to the channel's port, where the receive thread records
// losses and asks for resends, the process thread assembles leader, payload
// and trailer packets into frames and the check thread completes or times
// them out. Every frame that completes is reaped (its chunk trailer read for
// the frame record) and given back.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeBus.h"
#include "gvsp/Gvsp.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"

namespace {

constexpr uint32_t kWidth = 64;
constexpr uint32_t kHeight = 8;
constexpr uint32_t kChunkArea = 64;

struct Stream
{
    Stream() : bus(std::make_shared<ecltest::FakeBus>())
    {
        const std::string config =
            (std::filesystem::temp_directory_path() / ("vistrand-fuzz-stream-" + std::to_string(::getpid()))).string();
        std::ofstream(config) << "[Stream]\nPacketQueuePoolSize = 256\n";
        ConfigManager::Instance().LoadFromFile(config);
        std::remove(config.c_str());
        bus->ipv4 = 0x7F000001; // the camera sends from 127.0.0.1
        bus->set_reg(0x0934, 0x4); // the camera resends packets
        bus->set_reg(0x0D04, 0xC0000000u | 1500);
        bus->set_reg(0x0D00, 0);
        bus->set_reg(0x0D18, 0);
        bus->set_reg(0x093C, 0);
        bus->set_reg(0x0940, 1000000);
        bus->ints["PayloadSize"] = kWidth * kHeight + kChunkArea;
        bus->bounds["GevSCPSPacketSize"] = {1500, 1500, 4};
        module.initialize(bus);
        GEV_STREAM_LAYOUT layout;
        layout.chunk_count = 4;
        layout.chunk_size = kChunkArea;
        layout.pixel_format = 0x01080001;
        module.set_stream_info(layout);
        channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
        channel->set_test_packet_wait_ms(1);
        module.initialize_stream_channel_config();
        module.set_frame_buffer_num(4, kWidth * kHeight + kChunkArea, kWidth * kHeight, kWidth, kHeight);
        if (module.start_acquisition() != 0)
            std::abort();
        sender = bound_socket(INADDR_LOOPBACK);
        stranger = bound_socket(INADDR_LOOPBACK + 1);
        peer.sin_family = AF_INET;
        peer.sin_port = htons(channel->local_port());
        peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }

    static int bound_socket(uint32_t address)
    {
        const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(address);
        if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0)
            std::abort();
        return s;
    }

    void reap()
    {
        GEV_FRAME_INFO frame;
        while (module.reap_frame_buffer(&frame, 0) == 0)
            module.release_buffer(&frame);
    }

    std::shared_ptr<ecltest::FakeBus> bus;
    CGvspModule module{2, "127.0.0.1"};
    CSocketStreamChannel* channel = nullptr;
    int sender = -1;
    int stranger = -1;
    sockaddr_in peer{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Stream* stream = new Stream; // lives as long as the process
    {
        std::lock_guard<std::mutex> lock(stream->bus->mutex);
        stream->bus->writes.clear();
        stream->bus->resends.clear();
    }
    const auto& stats = stream->channel->stats();
    const uint64_t foreign = stats.foreign_packets.load();
    size_t sent = 0;
    for (size_t at = 0; at + 2 <= size && sent < 256; ++sent) {
        const size_t length = std::min<size_t>((size_t(data[at]) << 8 | data[at + 1]) % 9000, size - at - 2);
        ::sendto(stream->sender, data + at + 2, length, 0, reinterpret_cast<const sockaddr*>(&stream->peer),
                 sizeof stream->peer);
        at += 2 + length;
    }
    const uint8_t end[8] = {};
    ::sendto(stream->stranger, end, sizeof end, 0, reinterpret_cast<const sockaddr*>(&stream->peer),
             sizeof stream->peer);
    // The receive thread has taken the input once it counts the closing
    // datagram; the process thread once the packet ring is empty.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while ((stats.foreign_packets.load() == foreign || stream->channel->packet_queue().size() != 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    stream->reap();
    return 0;
}
