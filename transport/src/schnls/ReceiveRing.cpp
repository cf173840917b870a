#include "schnls/ReceiveRing.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/filter.h>
#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <vector>

namespace {

// The ring holds a few frames of the stream, 24 MiB at least and 128 MiB at
// most. The kernel allocates and clears the whole ring when it is set up,
// which costs CPU time at every start of a stream, so it is no larger than
// the stream needs: the walker gives each block back as soon
// as it has copied its datagrams into their frames, so the ring only has to
// hold what arrives while a busy machine keeps the receive thread from
// running. A frame that arrives in a burst also takes the block its last
// datagrams open, mostly empty: 24 MiB in blocks of 512 KiB hold 16 frames
// of 1 MiB, a third of a second at 50 frames a second.
constexpr uint64_t kMinRingBytes = 24u << 20;
constexpr uint64_t kMaxRingBytes = 128u << 20;
constexpr uint64_t kFramesHeld = 4;
constexpr uint32_t kFrameSize = 2048;
// A partly filled block is handed over this long after it was opened, so a
// block holds at most what arrives in that time and a slow stream takes a
// block every few milliseconds whatever the block's size: the ring holds a
// slow stream for its block count times this. A frame's last datagram waits
// at most this long.
constexpr uint32_t kBlockTimeoutMs = 10;
// Blocks enough for a third of a second of a slow stream (32 x 10 ms). The
// ring's bytes are shared out among them as blocks as large as this count
// allows: the receive thread waits for each block handed over, and a wait
// that sleeps costs it about as much as copying 200 kB on a virtual machine,
// so a fast stream is best served by few large blocks (at 24 MiB, 512 KiB:
// a 1 MiB frame in two or three blocks, not nine of 128 KiB).
constexpr uint32_t kHoldBlocks = 32;
constexpr uint32_t kMinBlockSize = 128u << 10;
// The datagrams received before a start are looked for in the block the
// kernel was filling then and the one after it (a block handed over between
// the skip and the clock's reading).
constexpr uint32_t kStaleBlocks = 2;
constexpr uint64_t kStaleAgeNs = 1000000000u;
constexpr uint32_t kMaxBlockSize = 4u << 20;

tpacket_block_desc* descriptor(uint8_t* block)
{
    return reinterpret_cast<tpacket_block_desc*>(block);
}

// The interface that holds the IPv4 address (host order); 0 when none does.
unsigned interface_of(uint32_t address)
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return 0;
    unsigned index = 0;
    for (ifaddrs* it = list; it && index == 0; it = it->ifa_next) {
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !it->ifa_name)
            continue;
        if (ntohl(reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr) == address)
            index = ::if_nametoindex(it->ifa_name);
    }
    ::freeifaddrs(list);
    return index;
}

} // namespace

CReceiveRing::Layout CReceiveRing::layout_for(uint64_t frame_bytes)
{
    const uint64_t bytes =
        std::min(std::max(std::min(frame_bytes, kMaxRingBytes) * kFramesHeld, kMinRingBytes), kMaxRingBytes);
    uint32_t block = kMinBlockSize;
    while (block < kMaxBlockSize && uint64_t{block} * 2 * kHoldBlocks <= bytes)
        block *= 2;
    Layout layout;
    layout.block_size = block;
    layout.block_count = static_cast<uint32_t>((bytes + block - 1) / block);
    layout.retire_ms = kBlockTimeoutMs;
    return layout;
}

uint32_t LocalAddressTowards(uint32_t camera)
{
    const int probe = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return 0;
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(3956);
    peer.sin_addr.s_addr = htonl(camera);
    uint32_t local = 0;
    if (::connect(probe, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) {
        sockaddr_in self{};
        socklen_t length = sizeof self;
        if (::getsockname(probe, reinterpret_cast<sockaddr*>(&self), &length) == 0)
            local = ntohl(self.sin_addr.s_addr);
    }
    ::close(probe);
    return local;
}

CReceiveRing::~CReceiveRing()
{
    close();
}

bool CReceiveRing::open(uint32_t local_ipv4, uint16_t local_port, uint32_t camera_ipv4, uint64_t frame_bytes,
                        std::string& why)
{
    const Layout layout = layout_for(frame_bytes);
    close();
    const uint32_t address = local_ipv4 != 0 ? local_ipv4 : LocalAddressTowards(camera_ipv4);
    const unsigned interface = address != 0 ? interface_of(address) : 0;
    if (interface == 0) {
        why = "no interface holds the stream's local address";
        return false;
    }
    // Protocol 0: nothing arrives before the filter is in place and the
    // socket is bound to the interface.
    const int fd = ::socket(AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        why = std::string("packet socket: ") + std::strerror(errno);
        return false;
    }
    auto fail = [&](const char* step) {
        why = std::string(step) + ": " + std::strerror(errno);
        if (m_map) {
            ::munmap(m_map, m_map_size);
            m_map = nullptr;
        }
        ::close(fd);
        return false;
    };
    // IPv4 UDP datagrams to the port, whole (no fragments), received by the
    // host (not the copies of datagrams it sends).
    // (jump offsets count the instructions skipped; 9 is the drop)
    sock_filter code[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, static_cast<uint32_t>(SKF_AD_OFF + SKF_AD_PKTTYPE)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, PACKET_OUTGOING, 7, 0),
        BPF_STMT(BPF_LD | BPF_B | BPF_ABS, 9),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, IPPROTO_UDP, 0, 5),
        BPF_STMT(BPF_LD | BPF_H | BPF_ABS, 6),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, 0x3FFF, 3, 0), // more fragments, or a fragment offset
        BPF_STMT(BPF_LDX | BPF_B | BPF_MSH, 0),             // the IP header length
        BPF_STMT(BPF_LD | BPF_H | BPF_IND, 2),              // the UDP destination port
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, local_port, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, 0),
        BPF_STMT(BPF_RET | BPF_K, 0x40000),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof code / sizeof code[0]), code};
    if (::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0)
        return fail("filter");
    int one = 1;
    ::setsockopt(fd, SOL_PACKET, PACKET_IGNORE_OUTGOING, &one, sizeof one); // older kernels: the filter does it
    int version = TPACKET_V3;
    if (::setsockopt(fd, SOL_PACKET, PACKET_VERSION, &version, sizeof version) != 0)
        return fail("ring version");
    tpacket_req3 request{};
    request.tp_block_size = layout.block_size;
    request.tp_block_nr = layout.block_count;
    request.tp_frame_size = kFrameSize;
    request.tp_frame_nr = layout.block_size / kFrameSize * layout.block_count;
    request.tp_retire_blk_tov = layout.retire_ms;
    if (::setsockopt(fd, SOL_PACKET, PACKET_RX_RING, &request, sizeof request) != 0)
        return fail("ring");
    m_map_size = std::size_t{layout.block_size} * layout.block_count;
    void* map = ::mmap(nullptr, m_map_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return fail("ring mapping");
    m_map = static_cast<uint8_t*>(map);
    sockaddr_ll link{};
    link.sll_family = AF_PACKET;
    link.sll_protocol = htons(ETH_P_IP);
    link.sll_ifindex = static_cast<int>(interface);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&link), sizeof link) != 0)
        return fail("bind");
    const int wake_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_fd < 0)
        return fail("wake-up event");
    m_wake_fd.store(wake_fd);
    m_fd = fd;
    m_block_size = layout.block_size;
    m_block_count = layout.block_count;
    m_port = htons(local_port);
    m_next_block = 0;
    m_walk_left = 0;
    m_walking = false;
    m_walk_skips_stale = false;
    m_stale_blocks_left = 0;
    return true;
}

void CReceiveRing::close()
{
    if (m_map) {
        ::munmap(m_map, m_map_size);
        m_map = nullptr;
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const int wake_fd = m_wake_fd.exchange(-1);
    if (wake_fd >= 0)
        ::close(wake_fd);
    m_block_count = 0;
    m_walking = false;
}

bool CReceiveRing::block_filled(uint32_t index) const
{
    const auto* desc = descriptor(block_at(index));
    return (__atomic_load_n(&desc->hdr.bh1.block_status, __ATOMIC_ACQUIRE) & TP_STATUS_USER) != 0;
}

bool CReceiveRing::begin_block(int timeout_ms, uint32_t& block)
{
    if (m_fd < 0 || m_walking)
        return false;
    if (!block_filled(m_next_block)) {
        pollfd wait[2] = {{m_fd, POLLIN | POLLERR, 0}, {m_wake_fd.load(std::memory_order_relaxed), POLLIN, 0}};
        const int ready = ::poll(wait, 2, timeout_ms);
        if (ready > 0 && (wait[1].revents & POLLIN)) {
            uint64_t count = 0;
            while (::read(wait[1].fd, &count, sizeof count) < 0 && errno == EINTR) {
            }
            return false;
        }
        if (ready <= 0 || !block_filled(m_next_block))
            return false;
    }
    block = m_walk_block = m_next_block;
    m_walking = true;
    m_walk_skips_stale = m_stale_blocks_left > 0;
    if (m_walk_skips_stale)
        --m_stale_blocks_left;
    const auto* desc = descriptor(block_at(block));
    m_walk_left = desc->hdr.bh1.num_pkts;
    m_walk_offset = desc->hdr.bh1.offset_to_first_pkt;
    return true;
}

bool CReceiveRing::next(Datagram& out)
{
    uint8_t* block = block_at(m_walk_block);
    while (m_walk_left > 0) {
        if (m_walk_offset < sizeof(tpacket_block_desc) || m_walk_offset >= m_block_size) {
            m_walk_left = 0;
            break;
        }
        const auto* frame = reinterpret_cast<const tpacket3_hdr*>(block + m_walk_offset);
        --m_walk_left;
        m_walk_offset = frame->tp_next_offset ? m_walk_offset + frame->tp_next_offset : m_block_size;
        if (m_walk_skips_stale) {
            // A block the kernel had not handed over at the start opened at
            // most its time-out before: a stamp much older than that is of
            // another clock, and nothing is left out on its word.
            const uint64_t stamp = uint64_t{frame->tp_sec} * 1000000000u + frame->tp_nsec;
            if (stamp < m_stale_before_ns && m_stale_before_ns - stamp < kStaleAgeNs)
                continue;
            // The kernel fills the ring in the order datagrams arrive: the
            // rest are newer.
            m_walk_skips_stale = false;
            m_stale_blocks_left = 0;
        }
        // A datagram cut short by the ring, or not a whole IPv4 UDP datagram
        // within the block, is left out (it counts as lost).
        const uint32_t at = frame->tp_mac;
        const uint32_t length = frame->tp_snaplen;
        const auto* ip = reinterpret_cast<const uint8_t*>(frame) + at;
        if (frame->tp_snaplen != frame->tp_len || length < 28 ||
            reinterpret_cast<const uint8_t*>(frame) + at + length > block + m_block_size)
            continue;
        const uint32_t header = (ip[0] & 0x0F) * 4u;
        const uint32_t total = uint32_t{ip[2]} << 8 | ip[3];
        if ((ip[0] >> 4) != 4 || header < 20 || total > length || total < header + 8 || ip[9] != IPPROTO_UDP)
            continue;
        const uint8_t* udp = ip + header;
        uint16_t port;
        std::memcpy(&port, udp + 2, sizeof port);
        const uint32_t udp_length = uint32_t{udp[4]} << 8 | udp[5];
        if (port != m_port || udp_length < 8 || udp_length > total - header)
            continue;
        out.data = udp + 8;
        out.size = udp_length - 8;
        out.sender_ipv4 = uint32_t{ip[12]} << 24 | uint32_t{ip[13]} << 16 | uint32_t{ip[14]} << 8 | ip[15];
        return true;
    }
    return false;
}

void CReceiveRing::end_block()
{
    if (!m_walking)
        return;
    m_walk_left = 0;
    m_walking = false;
    give_back(m_walk_block);
    m_next_block = (m_next_block + 1) % m_block_count;
}

void CReceiveRing::wake()
{
    const int fd = m_wake_fd.load();
    if (fd < 0)
        return;
    const uint64_t one = 1;
    // Fails only with the counter full, which wakes the wait as well.
    const ssize_t written = ::write(fd, &one, sizeof one);
    static_cast<void>(written);
}

void CReceiveRing::give_back(uint32_t index)
{
    auto* desc = descriptor(block_at(index));
    __atomic_store_n(&desc->hdr.bh1.block_status, TP_STATUS_KERNEL, __ATOMIC_RELEASE);
}

uint64_t CReceiveRing::skip_filled_blocks()
{
    uint64_t skipped = 0;
    if (m_fd < 0 || m_walking)
        return 0;
    for (uint32_t i = 0; i < m_block_count && block_filled(m_next_block); ++i) {
        skipped += descriptor(block_at(m_next_block))->hdr.bh1.num_pkts;
        give_back(m_next_block);
        m_next_block = (m_next_block + 1) % m_block_count;
    }
    // The kernel stamps each datagram with the real-time clock as it takes it.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    m_stale_before_ns = uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
    m_stale_blocks_left = kStaleBlocks;
    return skipped;
}

uint64_t CReceiveRing::take_kernel_drops()
{
    if (m_fd < 0)
        return 0;
    tpacket_stats_v3 stats{};
    socklen_t length = sizeof stats;
    if (::getsockopt(m_fd, SOL_PACKET, PACKET_STATISTICS, &stats, &length) != 0)
        return 0;
    return stats.tp_drops;
}
