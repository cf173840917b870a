// A scripted GVSP sender for tests: sends Mono8 frames of a known pattern
// from 127.0.0.1 to a port, with standard or extended ids and a chosen
// packet size, and can drop, duplicate and reorder packets, send foreign
// datagrams from 127.0.0.2, resend packets from its history (status
// 0x0100) and fire test packets as a camera does for its SCPS0 register.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ecltest {

// Pixel (x, y) of block b.
inline uint8_t pattern_pixel(uint64_t block, uint32_t x, uint32_t y)
{
    return static_cast<uint8_t>((block * 7 + x + 3 * y) & 0xFF);
}

struct SendScript
{
    std::set<uint32_t> drop;      // packet ids not sent the first time
    std::set<uint32_t> duplicate; // packet ids sent twice
    bool reorder = false;         // payload packets sent in swapped pairs
    bool foreign = false;         // a forged copy of every payload from 127.0.0.2 first
    // A lone payload (id 1) of another block, sent right after the packet
    // with id `after` (none when `after` is ~0u).
    struct Intruder
    {
        uint32_t after = ~0u;
        uint64_t block = 0;
    } intruder;
};

class GvspSender
{
public:
    // Sends from 127.0.0.1 (the camera) and, for foreign datagrams, from 127.0.0.2.
    GvspSender();
    ~GvspSender();
    GvspSender(const GvspSender&) = delete;
    GvspSender& operator=(const GvspSender&) = delete;

    void set_destination(uint16_t port) { m_port = port; }
    void set_geometry(uint32_t width, uint32_t height) { m_width = width, m_height = height; }
    void set_packet_size(uint32_t size) { m_packet_size = size; }
    void set_extended_ids(bool on) { m_extended = on; }
    // Largest test packet (whole IP datagram) the emulated path carries; 0 = any.
    void set_path_limit(uint32_t bytes) { m_path_limit = bytes; }
    uint32_t payload_size() const { return m_width * m_height; }

    // Sends one frame; its packets are kept for resends.
    void send_frame(uint64_t block, uint64_t timestamp, const SendScript& script = {});
    // Sends frames of consecutive blocks from `first` in one burst: all are
    // built before the first packet goes out.
    void send_frames(uint64_t first, uint64_t timestamp, const std::vector<SendScript>& scripts);
    // Sends one lone packet of a block (format 1 leader, 2 trailer, 3
    // payload) with `bytes` bytes of 0x55 after its header; from 127.0.0.2
    // when forged.
    void send_packet(uint64_t block, uint8_t format, uint32_t packet_id, std::size_t bytes, bool forged = false);
    // Sends packets first..last of a kept block again with status 0x0100.
    void resend(uint64_t block, uint32_t first, uint32_t last);
    // A test datagram of packet_size - 28 bytes (don't-fragment set), when
    // the emulated path carries it; from 127.0.0.2 when forged.
    bool send_test_packet(uint32_t packet_size, bool forged = false);
    int packets_sent() const { return m_sent; }

    static std::vector<uint8_t> expected_image(uint64_t block, uint32_t width, uint32_t height);

private:
    std::vector<std::vector<uint8_t>> build_frame(uint64_t block, uint64_t timestamp) const;
    void send_from(int socket, const std::vector<uint8_t>& packet);
    std::vector<uint8_t> header(uint16_t status, uint64_t block, uint8_t format, uint32_t packet_id) const;

    int m_socket = -1;
    int m_foreign_socket = -1;
    uint16_t m_port = 0;
    uint32_t m_width = 64;
    uint32_t m_height = 48;
    uint32_t m_packet_size = 1500;
    uint32_t m_path_limit = 0;
    bool m_extended = false;
    int m_sent = 0;
    std::mutex m_mutex; // guards the history and sending
    std::map<uint64_t, std::vector<std::vector<uint8_t>>> m_history;
};

} // namespace ecltest
