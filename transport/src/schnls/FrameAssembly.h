// One block (image) being rebuilt by the socket stream channel from its
// GVSP leader, payload and trailer packets.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "gvsp/Buffer.h"

struct FrameAssembly
{
    BufferPtr buffer;
    uint64_t frame_id = 0;
    uint32_t n_packets = 0;                  // leader and trailer included
    uint32_t last_valid_packet = 0xFFFFFFFF; // every packet 0..this one arrived
    int32_t max_received_packet_id = -1;
    std::vector<uint8_t> received_packets; // one flag per packet id
    uint64_t created_time = 0;
    uint64_t last_packet_time = 0;
    uint64_t received_size = 0;
    uint64_t timestamp = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t pixel_format = 0;
    uint8_t has_leader = 0;
    uint8_t has_trailer = 0;
    uint8_t extended_id = 0;
    uint8_t resend_ratio_reached = 0;
    uint32_t missing = 0; // clear flags in received_packets
    uint64_t block_size = 0;
    uint8_t n_packets_adjusted = 0;
    // Set once the block left the table (delivered, released or aborted):
    // its buffer no longer belongs to the block and late packets are dropped.
    bool closed = false;
    std::mutex mutex;

    // Every packet 0..n_packets - 1 has arrived.
    bool all_received() const { return n_packets != 0 && last_valid_packet == n_packets - 1; }

    // Changes the packet count keeping the flags below both counts and
    // missing equal to the clear flags.
    void resize_packets(uint32_t count)
    {
        received_packets.resize(count, 0);
        n_packets = count;
        uint32_t set = 0;
        for (uint8_t flag : received_packets)
            set += flag ? 1 : 0;
        missing = count - set;
        if (last_valid_packet != 0xFFFFFFFF && last_valid_packet >= count)
            last_valid_packet = count ? count - 1 : 0xFFFFFFFF;
    }
    // Marks an accepted packet and advances last_valid_packet.
    void mark_received(uint32_t packet_id)
    {
        if (packet_id < received_packets.size()) {
            if (!received_packets[packet_id]) {
                received_packets[packet_id] = 1;
                --missing;
            }
            uint32_t next = last_valid_packet + 1; // 0 when none yet
            while (next < received_packets.size() && received_packets[next])
                ++next;
            last_valid_packet = next - 1;
        }
        if (static_cast<int64_t>(packet_id) > max_received_packet_id)
            max_received_packet_id = static_cast<int32_t>(packet_id);
    }
};
