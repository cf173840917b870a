// The receive ring of the socket stream channel: a packet socket with a
// TPACKET_V3 ring shared with the kernel, which copies each GVSP datagram of
// the stream once into the ring without a system call per packet. It needs
// the right to open packet sockets (CAP_NET_RAW); without it the channel
// receives from its UDP socket alone.
//
// The kernel fills the ring block by block. The receive thread walks a
// block the kernel handed over, copies what it needs out of its datagrams,
// and gives the block back to the kernel when the walk ends.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

// The local address the system routes to the camera (0 when unknown).
uint32_t LocalAddressTowards(uint32_t camera);

class CReceiveRing
{
public:
    // One UDP datagram in the ring.
    struct Datagram
    {
        const uint8_t* data = nullptr; // the UDP payload
        std::size_t size = 0;
        uint32_t sender_ipv4 = 0; // host order
    };

    CReceiveRing() = default;
    ~CReceiveRing();
    CReceiveRing(const CReceiveRing&) = delete;
    CReceiveRing& operator=(const CReceiveRing&) = delete;

    // Opens the ring on the interface that holds local_ipv4 (host order; 0
    // takes the interface of the route to camera_ipv4), for UDP datagrams to
    // local_port only, with room for a few frames of frame_bytes. False with
    // the reason when it cannot be had (no right to packet sockets, no such
    // interface, no memory for the ring).
    bool open(uint32_t local_ipv4, uint16_t local_port, uint32_t camera_ipv4, uint64_t frame_bytes,
              std::string& why);
    // Only while no walk is in progress.
    void close();
    bool is_open() const { return m_fd >= 0; }

    // The walk of one block (one thread): waits up to timeout_ms for the
    // next block the kernel filled; false when none came or `wake` ended the
    // wait.
    bool begin_block(int timeout_ms, uint32_t& block);
    // Ends the wait of begin_block at once, or the next one that begins
    // (any thread, while the ring is open).
    void wake();
    // The next datagram to the port in the block; false at its end.
    bool next(Datagram& out);
    // Ends the walk and gives the block back to the kernel: the datagrams
    // `next` returned are no longer to be read.
    void end_block();
    // Blocks the kernel filled while nobody walked them go back unread (a
    // new acquisition does not take up the datagrams of the last one), and
    // the datagrams received until now that the kernel still holds in the
    // block it fills are left out of the walks to come. The number of
    // datagrams skipped at once.
    uint64_t skip_filled_blocks();

    // Datagrams the kernel had no room for since the last call.
    uint64_t take_kernel_drops();
    uint32_t block_count() const { return m_block_count; }
    uint64_t ring_bytes() const { return uint64_t{m_block_size} * m_block_count; }

    // How a ring for frames of frame_bytes is cut into blocks.
    struct Layout
    {
        uint32_t block_size = 0;
        uint32_t block_count = 0;
        uint32_t retire_ms = 0; // a partly filled block is handed over this long after it opened
        uint64_t bytes() const { return uint64_t{block_size} * block_count; }
    };
    static Layout layout_for(uint64_t frame_bytes);

private:
    uint8_t* block_at(uint32_t index) const { return m_map + std::size_t{index} * m_block_size; }
    bool block_filled(uint32_t index) const;
    void give_back(uint32_t index);

    int m_fd = -1;
    std::atomic<int> m_wake_fd{-1};
    uint8_t* m_map = nullptr;
    std::size_t m_map_size = 0;
    uint32_t m_block_size = 0;
    uint32_t m_block_count = 0;
    uint16_t m_port = 0;      // network order
    uint32_t m_next_block = 0; // the block the next walk takes
    // The walk in progress.
    uint32_t m_walk_block = 0;
    uint32_t m_walk_left = 0;
    uint32_t m_walk_offset = 0;
    bool m_walking = false;
    // Datagrams received before this time (the kernel's clock) are left out
    // of the next walks, at most kStaleBlocks of them, until a later one.
    uint64_t m_stale_before_ns = 0;
    uint32_t m_stale_blocks_left = 0;
    bool m_walk_skips_stale = false;
};
