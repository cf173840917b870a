/*
 * Builds the datagrams of synthetic Mono8 frames and sends them over loopback UDP, with faults
 * added on request. build_frame makes the leader, payloads and trailer of a block; send_frames
 * applies one script per frame to a burst list and only then sends it. The untouched packets go
 * into m_history, where resend looks them up by block and packet id. m_mutex is held by the
 * methods that send, but not by the setters, so choose port, geometry, packet size and id mode
 * before sending starts.
 */
#include "GvspSender.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace ecltest {

namespace {
int bound_socket(const char* address)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return -1;
    // Asks for 8 MiB so that a burst of frames can queue. The kernel may grant less, and the
    // result is not checked.
    int size = 8 << 20;
    ::setsockopt(s, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    // Port 0 lets the kernel pick a free port, so several senders can exist at once.
    local.sin_port = 0;
    ::inet_pton(AF_INET, address, &local.sin_addr);
    if (::bind(s, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

// Network byte order, high byte first: 0x1234 is appended as 12 34.
void put16(std::vector<uint8_t>& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void put32(std::vector<uint8_t>& out, uint32_t value)
{
    put16(out, static_cast<uint16_t>(value >> 16));
    put16(out, static_cast<uint16_t>(value));
}
} // namespace

GvspSender::GvspSender() : m_socket(bound_socket("127.0.0.1")), m_foreign_socket(bound_socket("127.0.0.2")) {}

GvspSender::~GvspSender()
{
    if (m_socket >= 0)
        ::close(m_socket);
    if (m_foreign_socket >= 0)
        ::close(m_foreign_socket);
}

// Gives 20 bytes with extended ids and 8 with standard ones; build_frame and the forging code in
// send_frames depend on these sizes.
std::vector<uint8_t> GvspSender::header(uint16_t status, uint64_t block, uint8_t format, uint32_t packet_id) const
{
    std::vector<uint8_t> out;
    put16(out, status);
    if (m_extended) {
        put16(out, 0);
        // The top bit marks extended ids and the format goes into the low bits of the same byte:
        // format 3 gives 0x83000000.
        put32(out, 0x80000000u | (uint32_t{format} << 24));
        put32(out, static_cast<uint32_t>(block >> 32));
        put32(out, static_cast<uint32_t>(block));
        put32(out, packet_id);
    } else {
        // A standard block id has 16 bits, so block 65537 goes out as 1. Format and packet id
        // share the next word: format 3 with id 5 is 0x03000005.
        put16(out, static_cast<uint16_t>(block));
        put32(out, (uint32_t{format} << 24) | (packet_id & 0xFFFFFF));
    }
    return out;
}

std::vector<uint8_t> GvspSender::expected_image(uint64_t block, uint32_t width, uint32_t height)
{
    // Widening before the multiplication keeps the size from overflowing 32 bits.
    std::vector<uint8_t> image(std::size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            image[std::size_t{y} * width + x] = pattern_pixel(block, x, y);
    return image;
}

// The leader has id 0, the payloads count from 1 and the trailer comes last, so a packet's index
// in the vector equals its id. send_frames and resend rely on that.
std::vector<std::vector<uint8_t>> GvspSender::build_frame(uint64_t block, uint64_t timestamp) const
{
    std::vector<std::vector<uint8_t>> packets;
    auto leader = header(0, block, 1, 0);
    put16(leader, 0);      // reserved
    put16(leader, 0x0001); // payload type: image
    put32(leader, static_cast<uint32_t>(timestamp >> 32));
    put32(leader, static_cast<uint32_t>(timestamp));
    put32(leader, 0x01080001); // Mono8
    put32(leader, m_width);
    put32(leader, m_height);
    put32(leader, 0); // offsets
    put32(leader, 0);
    put16(leader, 0); // paddings
    put16(leader, 0);
    packets.push_back(std::move(leader));
    const std::vector<uint8_t> image = expected_image(block, m_width, m_height);
    // The packet size counts the whole IP datagram: 20 bytes IP, 8 bytes UDP and the GVSP header
    // of 20 or 8. It must be larger than this sum, as a block size of 0 would keep the loop from
    // advancing. With 1500 and standard ids a block is 1464 bytes, so the default 64 x 48 image
    // takes payloads of 1464, 1464 and 144 bytes and the trailer gets id 4.
    const std::size_t block_size = m_packet_size - (m_extended ? 48 : 36);
    uint32_t id = 1;
    for (std::size_t offset = 0; offset < image.size(); offset += block_size, ++id) {
        auto payload = header(0, block, 3, id);
        const std::size_t n = std::min(block_size, image.size() - offset);
        payload.insert(payload.end(), image.begin() + offset, image.begin() + offset + n);
        packets.push_back(std::move(payload));
    }
    auto trailer = header(0, block, 2, id);
    put16(trailer, 0);
    put16(trailer, 0x0001);
    put32(trailer, m_height);
    packets.push_back(std::move(trailer));
    return packets;
}

// The caller holds m_mutex, which also covers the counter. The result of sendto is ignored, so
// m_sent counts attempts.
void GvspSender::send_from(int socket, const std::vector<uint8_t>& packet)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::sendto(socket, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    ++m_sent;
}

void GvspSender::send_frame(uint64_t block, uint64_t timestamp, const SendScript& script)
{
    send_frames(block, timestamp, {script});
}

void GvspSender::send_frames(uint64_t first, uint64_t timestamp, const std::vector<SendScript>& scripts)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // (socket, datagram) in sending order, with the frames kept for resends.
    std::vector<std::pair<int, std::vector<uint8_t>>> burst;
    for (std::size_t n = 0; n < scripts.size(); ++n) {
        const SendScript& script = scripts[n];
        auto packets = build_frame(first + n, timestamp);
        std::vector<std::size_t> order(packets.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // Swaps neighbouring payloads and leaves leader and trailer in place. Five packets go out
        // as 0, 2, 1, 3, 4: the third payload has no partner.
        if (script.reorder)
            for (std::size_t i = 1; i + 2 < order.size(); i += 2)
                std::swap(order[i], order[i + 1]);
        for (std::size_t i : order) {
            const uint32_t id = static_cast<uint32_t>(i);
            // This comes before the drop check, so a forged copy is sent even for a packet that is
            // dropped.
            if (script.foreign && m_foreign_socket >= 0 && i != 0 && i + 1 != packets.size()) {
                auto forged = packets[i];
                // The header stays intact and the data turns to 0xFF, so a receiver that accepted
                // the copy would end up with a visibly different image.
                std::fill(forged.begin() + (m_extended ? 20 : 8), forged.end(), 0xFF);
                burst.emplace_back(m_foreign_socket, std::move(forged));
            }
            // Dropping a packet also skips its duplicate and an intruder placed after it.
            if (script.drop.count(id))
                continue;
            burst.emplace_back(m_socket, packets[i]);
            if (script.duplicate.count(id))
                burst.emplace_back(m_socket, packets[i]);
            if (id == script.intruder.after) {
                auto intruder = header(0, script.intruder.block, 3, 1);
                intruder.resize(intruder.size() + 16, 0x55);
                burst.emplace_back(m_socket, std::move(intruder));
            }
        }
        // Moved only once the burst has its own copies. Dropped packets are kept too, which is
        // what lets a resend deliver them.
        m_history[first + n] = std::move(packets);
    }
    for (const auto& datagram : burst)
        send_from(datagram.first, datagram.second);
    // The map is ordered by block id, so the lowest ids go first, whatever the order in which they
    // were sent.
    while (m_history.size() > 64)
        m_history.erase(m_history.begin());
}

void GvspSender::send_packet(uint64_t block, uint8_t format, uint32_t packet_id, std::size_t bytes, bool forged)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto packet = header(0, block, format, packet_id);
    packet.resize(packet.size() + bytes, 0x55);
    const int socket = forged ? m_foreign_socket : m_socket;
    if (socket >= 0)
        send_from(socket, packet);
}

void GvspSender::resend(uint64_t block, uint32_t first, uint32_t last)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_history.find(block);
    if (it == m_history.end())
        return;
    // A 64-bit counter lets the loop end even when last is 0xFFFFFFFF. The size check cuts a range
    // that reaches beyond the trailer.
    for (uint64_t id = first; id <= last && id < it->second.size(); ++id) {
        // Works on a copy, so the kept packet retains its status of 0.
        auto packet = it->second[id];
        packet[0] = 0x01; // status 0x0100: a resent packet
        packet[1] = 0x00;
        send_from(m_socket, packet);
    }
}

bool GvspSender::send_test_packet(uint32_t packet_size, bool forged)
{
    // 28 bytes are the IP and UDP headers, so a size of 1500 means 1472 bytes of data.
    if (packet_size <= 28)
        return false;
    if (m_path_limit != 0 && packet_size > m_path_limit)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    const int socket = forged ? m_foreign_socket : m_socket;
    if (socket < 0)
        return false;
    int mode = IP_PMTUDISC_DO; // don't fragment: a path that cannot carry it drops it
    ::setsockopt(socket, IPPROTO_IP, IP_MTU_DISCOVER, &mode, sizeof mode);
    std::vector<uint8_t> datagram(packet_size - 28, 0);
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(m_port);
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ssize_t sent = ::sendto(socket, datagram.data(), datagram.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    // Turns the option off again so that later frame packets on this socket may be fragmented.
    mode = IP_PMTUDISC_DONT;
    ::setsockopt(socket, IPPROTO_IP, IP_MTU_DISCOVER, &mode, sizeof mode);
    return sent == static_cast<ssize_t>(datagram.size());
}

} // namespace ecltest
