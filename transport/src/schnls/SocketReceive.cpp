// CSocketStreamChannel: the receive, process and check threads, the packet
// hand-over between them and the dispatch of each GVSP packet.
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/ioctl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstring>
#include <thread>

#include "schnls/GvspHeader.h"
#include "schnls/SocketChannel.h"
#include "utility/ConfigManager.h"
#include "utility/Logger.h"

namespace {
constexpr std::size_t kReceiveBatch = 256;
constexpr std::size_t kProcessBatch = 64;
// The receive ring's wait for a block; stop ends it at once.
constexpr int kSocketWaitMs = 50;
constexpr int kGatherUs = 1000; // the pause after a receive that did not fill a batch
constexpr int kBusyDequeues = 3;
// Packets waiting in the queue that wake a sleeping process thread before the
// frame's trailer (about a 1 MB frame of 1400-byte packets): a frame of
// ordinary size costs it one wake-up, at its trailer.
constexpr uint64_t kWakeBacklog = 1024;
// How many datagrams ahead of the one being checked the receive thread asks
// for its header: the first read of each lands on memory the system call
// has just written, on a page of its own.
constexpr std::size_t kHeaderPrefetch = 8;
constexpr uint64_t kStatsIntervalUs = 5000 * 1000;
constexpr double kUsageWarning = 80.0;
constexpr uint32_t kUdpIpOverhead = 28;

uint64_t elapsed_us(uint64_t since)
{
    const uint64_t now = CSocketStreamChannel::now_us();
    return now > since ? now - since : 0;
}
} // namespace

int32_t CSocketStreamChannel::init_packet_queue_and_pool_from_user_config()
{
    uint64_t n = m_packet_queue_pool_size;
    const std::string text = ConfigManager::Instance().Get("Stream", "PacketQueuePoolSize", "");
    if (!text.empty())
        n = parse_packet_queue_pool_size(text);
    if (m_packet_queue.capacity() == 0 && m_packet_pool.capacity() == 0) {
        if ((!m_packet_queue.init(n) || !m_packet_pool.init(n)) && n != DEFAULT_PACKET_QUEUE_POOL_SIZE) {
            LOG_WARN("Packet queue and pool of {} entries cannot be allocated, fallback to {}", n,
                     DEFAULT_PACKET_QUEUE_POOL_SIZE);
            m_packet_queue.reset();
            m_packet_pool.reset();
            n = DEFAULT_PACKET_QUEUE_POOL_SIZE;
        }
    }
    m_packet_queue_pool_size = n;
    if (!m_packet_queue.init(n)) {
        LOG_ERROR("Failed to init packet queue (size={})", n);
        return GEV_ERR_UNEXPECTED;
    }
    if (!m_packet_pool.init(n)) {
        LOG_ERROR("Failed to init packet buffer pool (num={})", n);
        return GEV_ERR_UNEXPECTED;
    }
    LOG_INFO("Packet queue and buffer pool initialized, size={}", n);
    return 0;
}

void CSocketStreamChannel::wake_process_thread()
{
    // Pairs with the fence of the process thread between its flag and its
    // look at the queue: one of the two sees the other's write.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!m_process_waiting.load(std::memory_order_relaxed))
        return;
    {
        std::lock_guard<std::mutex> lock(m_process_mutex);
    }
    m_process_cv.notify_all();
}

void CSocketStreamChannel::flush_received_packet_batch(std::vector<ReceivedPacket>& batch, uint64_t& size_before,
                                                       uint64_t& size_after, bool wake)
{
    if (batch.empty()) {
        if (wake && m_packet_queue.size() != 0)
            wake_process_thread();
        return;
    }
    size_before = m_packet_queue.size();
    const std::size_t pushed = m_packet_queue.push_batch(batch.data(), batch.size());
    size_after = size_before + pushed;
    if (pushed < batch.size()) {
        LOG_WARN("Packet queue full, dropped {} packets (enqueued={}/{}, queue_size={})", batch.size() - pushed,
                 pushed, batch.size(), size_after);
        for (std::size_t i = pushed; i < batch.size(); ++i)
            release_packet(batch[i]);
    }
    // The process thread, when it sleeps, is woken for a whole frame's end
    // or a backlog worth the switch, not for every receive.
    if (wake || size_after >= kWakeBacklog)
        wake_process_thread();
    const uint64_t max_queue = m_stats.max_queue_size.load();
    if (size_after > max_queue) {
        m_stats.max_queue_size.store(size_after);
        const uint64_t free_now = m_packet_pool.free_count();
        const uint64_t free_min = m_stats.packet_pool_free_min.load();
        if (free_now < free_min)
            m_stats.packet_pool_free_min.store(free_now);
        LOG_INFO("update max queue size from {} -> {}, packet pool free min from {} -> {}", max_queue, size_after,
                 free_min, free_now);
    }
    batch.clear();
}

uint32_t CSocketStreamChannel::compute_expected_packets(const uint8_t* packet, std::size_t length,
                                                        uint64_t buffer_size) const
{
    if (!packet || length < 8)
        return 0;
    const bool extended = gvsp_extended_ids(packet, length);
    if (extended && length < 20)
        return 0;
    const uint8_t format = gvsp_packet_format(packet, length);
    if (format == gvsp_format::kLeader || format == gvsp_format::kPayload) {
        const uint32_t header = extended ? 18 : 6;
        const uint32_t overhead = kUdpIpOverhead + 2 + header;
        const uint32_t packet_size = m_scps_packet_size.load();
        // A packet size at or below the overhead carries no payload.
        const uint32_t block = packet_size > overhead ? packet_size - overhead : 0;
        if (block == 0) {
            LOG_WARN("compute_expected_packets: block_size is 0, scps_packet_size={}, protocol_overhead={}, "
                     "extended_ids={}",
                     packet_size, overhead, extended);
            return 0;
        }
        const uint64_t payload_packets = (buffer_size + block - 1) / block;
        const uint64_t total = payload_packets + 2;
        LOG_DEBUG("compute_expected_packets: buffer_size={}, scps_packet_size={}, extended_ids={}, "
                  "protocol_overhead={} (UDP={}+GvspPacket={}+Header={}), block_size={}, payload_packets={} "
                  "(calculated as ({}+{}-1)/{}), total_packets={}",
                  buffer_size, packet_size, extended, overhead, kUdpIpOverhead, 2, header, block, payload_packets,
                  buffer_size, block, block, total);
        return total > 0xFFFFFFFFull ? 0 : static_cast<uint32_t>(total);
    }
    if (format == gvsp_format::kTrailer) {
        const uint32_t total = gvsp_packet_id(packet, length) + 1;
        LOG_DEBUG("compute_expected_packets: TRAILER packet_id={}, total_packets={}", total - 1, total);
        return total;
    }
    return 0;
}

void CSocketStreamChannel::log_performance_stats(uint64_t size_before, uint64_t size_after,
                                                 const char* thread_name)
{
    const uint64_t cycles = m_stats.receive_cycles.load();
    if (cycles == 0)
        return;
    const double average = static_cast<double>(m_stats.cycle_packets.load()) / static_cast<double>(cycles);
    double buffer_usage = -1.0;
    uint32_t pending = 0;
    const int fd = m_socket_handle.load();
    if (fd != sock::kInvalidSocket) {
        int waiting = 0;
        if (::ioctl(fd, FIONREAD, &waiting) == 0 && waiting > 0)
            pending = static_cast<uint32_t>(waiting);
        buffer_usage = m_socket_receive_buffer_size ? pending * 100.0 / m_socket_receive_buffer_size : 0.0;
        if (pending > m_stats.max_receive_buffer_bytes.load())
            m_stats.max_receive_buffer_bytes.store(pending);
    }
    if (buffer_usage < 0)
        buffer_usage = 0;
    const uint64_t capacity = m_packet_queue.capacity();
    const double queue_usage =
        capacity > 1 ? static_cast<double>(size_after) / static_cast<double>(capacity - 1) * 100.0 : 0.0;
    std::size_t available = 0;
    {
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        available = m_available_buffers.size();
    }
    LOG_INFO("Performance stats [{}]: receive_cycles={}, avg_packets/cycle={:.2f}, queue_size={}->{} "
             "(usage={:.1f}%), max_queue={}, buffer_usage={:.1f}%, packet_pool_free_min={}, active "
             "user_buffer_size={}",
             thread_name, cycles, average, size_before, size_after, queue_usage, m_stats.max_queue_size.load(),
             buffer_usage, m_stats.packet_pool_free_min.load(), available);
    if (buffer_usage > kUsageWarning)
        LOG_WARN("Receive buffer usage high [{}]: {} / {} bytes ({:.1f}%) Packet queue backlog: {} packets "
                 "({}->{}), receive buffer usage may be high",
                 thread_name, pending, m_socket_receive_buffer_size, buffer_usage, size_after, size_before,
                 size_after);
    if (queue_usage > kUsageWarning)
        LOG_WARN("Packet queue usage high [{}]: {} / {} packets ({:.1f}%), process thread may be slower than "
                 "receive thread",
                 thread_name, size_after, capacity ? capacity - 1 : 0, queue_usage);
}

void CSocketStreamChannel::release_packet(const ReceivedPacket& packet)
{
    if (packet.buffer_index != kNoPacketBuffer && m_packet_pool.capacity() != 0)
        m_packet_pool.release(packet.buffer_index);
}

void CSocketStreamChannel::ReceiveStash::give_back(PacketBufferPool& pool)
{
    pool.release_batch(indices, held);
    held = 0;
}

void CSocketStreamChannel::receive_thread()
{
    if (set_thread_priority_above_normal())
        LOG_DEBUG("Receive thread priority set to ABOVE_NORMAL, thread_id={}", ::gettid());
    else
        LOG_WARN("Failed to set receive thread priority, continuing with default priority");
    LOG_INFO("GVSP receive thread started, waiting for acquisition to begin...");
    ReceiveStash stash;
    try {
        std::vector<ReceivedPacket> batch;
        batch.reserve(kReceiveBatch);
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_receive_mutex);
                m_receive_cv.wait(lock, [this] { return m_is_receiving.load() || m_receive_thread_exit.load(); });
                if (m_receive_thread_exit.load()) {
                    LOG_INFO("GVSP receive thread received exit signal, terminating...");
                    LOG_DEBUG("GVSP receive work completed, thread returning to wait state...");
                    break;
                }
                m_receive_idle.store(false);
                LOG_DEBUG("GVSP receive thread activated, starting receive work...");
            }
            // The loss records belong to this thread while it works; start
            // cleared them under m_receive_mutex before waking it.
            const uint64_t started = now_us();
            uint64_t size_before = 0, size_after = 0;
            bool keep_running = true;
            while (m_is_receiving.load() && !m_receive_thread_exit.load()) {
                if (m_ring.is_open()) {
                    receive_ring_block();
                    continue;
                }
                const int fd = m_socket_handle.load();
                if (fd == sock::kInvalidSocket) {
                    LOG_ERROR("Socket invalid, exiting receive thread");
                    keep_running = false;
                    break;
                }
                // A receive that found only part of a batch means the camera
                // sends more slowly than this thread takes: a short pause lets
                // the next batch gather in the socket's buffer, instead of a
                // wake-up for every datagram or two.
                const std::size_t got = receive_batch(fd, batch, stash, size_before, size_after);
                if (got > 0 && got < kReceiveBatch)
                    std::this_thread::sleep_for(std::chrono::microseconds(kGatherUs));
            }
            stash.give_back(m_packet_pool);
            if (elapsed_us(started) >= kStatsIntervalUs)
                log_performance_stats(size_before, size_after, "receive_thread");
            set_flag(m_receive_idle, true, m_receive_mutex, m_receive_cv);
            if (!keep_running)
                break;
        }
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in receive thread: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in receive thread");
    }
    stash.give_back(m_packet_pool);
    set_flag(m_receive_idle, true, m_receive_mutex, m_receive_cv);
    LOG_INFO("GVSP receive thread stopped");
}

bool CSocketStreamChannel::accept_datagram(const uint8_t* data, std::size_t size, uint32_t sender_ipv4,
                                           ReceivedPacket& out)
{
    // An empty datagram carries nothing; stop sends one to end the wait of
    // the receive thread.
    if (size == 0)
        return false;
    if (!from_camera(sender_ipv4)) {
        m_stats.foreign_packets.fetch_add(1, std::memory_order_relaxed);
        return false;
    }
    if (size < 2) {
        LOG_WARN("Received packet size {} is less than GvspPacket size, an error packet will be discarded, "
                 "release buffer id {}",
                 size, out.buffer_index);
        return false;
    }
    const uint16_t status = gvsp_status(data, size);
    const uint64_t block_id = gvsp_block_id(data, size);
    const uint32_t packet_id = gvsp_packet_id(data, size);
    const uint8_t format = gvsp_packet_format(data, size);
    if (status & gvsp_format::kErrorStatusBit) {
        LOG_WARN("Received packet status is error, discard: frame_id={}, packet_id={}, content_type={}, "
                 "status=0x{:04x}, size={}",
                 block_id, packet_id, format, status, size);
        return false;
    }
    // After a restart the stream begins at a leader; what comes before it is
    // the rest of a block sent before the stop. Its id says nothing: many
    // cameras number from 1 again at each start.
    if (m_receive_awaits_leader) {
        if (format != gvsp_format::kLeader)
            return false;
        m_receive_awaits_leader = false;
    }
    detect_packet_loss_in_receive_thread(block_id, packet_id, out.receive_time_us, m_frame_tracker, data, size);
    out.size = size;
    out.packet_format = format;
    out.block_id = block_id;
    out.packet_id = packet_id;
    out.data = data;
    return true;
}

std::size_t CSocketStreamChannel::receive_batch(int fd, std::vector<ReceivedPacket>& batch, ReceiveStash& stash,
                                                uint64_t& size_before, uint64_t& size_after)
{
    // One call takes every datagram waiting, up to a batch, each into its own
    // packet buffer; it waits (the socket's receive time-out, 50 ms) only
    // while none is there. The buffers of empty slots stay for the next call.
    static_assert(sizeof stash.indices / sizeof stash.indices[0] == kReceiveBatch, "one buffer per message");
    if (stash.held < kReceiveBatch)
        stash.held += m_packet_pool.acquire_batch(stash.indices + stash.held, kReceiveBatch - stash.held);
    if (stash.held == 0) {
        LOG_WARN("Packet buffer pool empty, will cause packet loss");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return 0;
    }
    mmsghdr messages[kReceiveBatch];
    iovec vectors[kReceiveBatch];
    sockaddr_in senders[kReceiveBatch];
    for (std::size_t i = 0; i < stash.held; ++i) {
        vectors[i].iov_base = m_packet_pool.data(stash.indices[i]);
        vectors[i].iov_len = PACKET_BUFFER_SIZE;
        messages[i].msg_hdr = msghdr{};
        messages[i].msg_hdr.msg_iov = &vectors[i];
        messages[i].msg_hdr.msg_iovlen = 1;
        messages[i].msg_hdr.msg_name = &senders[i];
        messages[i].msg_hdr.msg_namelen = sizeof senders[i];
    }
    const int got = ::recvmmsg(fd, messages, static_cast<unsigned>(stash.held), MSG_WAITFORONE, nullptr);
    if (got <= 0) {
        // Nothing came for a while: what waits in the queue is processed now.
        batch.clear();
        flush_received_packet_batch(batch, size_before, size_after, true);
        if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            LOG_WARN("UDP receive failed, error {}", format_system_error(errno));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return 0;
    }
    const std::size_t filled = static_cast<std::size_t>(got);
    const uint64_t now = now_us();
    batch.clear();
    for (std::size_t i = 0; i < std::min(filled, kHeaderPrefetch); ++i)
        __builtin_prefetch(m_packet_pool.data(stash.indices[i]));
    for (std::size_t i = 0; i < filled; ++i) {
        if (i + kHeaderPrefetch < filled)
            __builtin_prefetch(m_packet_pool.data(stash.indices[i + kHeaderPrefetch]));
        ReceivedPacket packet;
        packet.buffer_index = stash.indices[i];
        packet.receive_time_us = now;
        const bool truncated = (messages[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
        if (truncated)
            LOG_WARN("UDP receive failed, error {}", format_system_error(EMSGSIZE));
        if (truncated || !accept_datagram(m_packet_pool.data(packet.buffer_index), messages[i].msg_len,
                                          ntohl(senders[i].sin_addr.s_addr), packet)) {
            m_packet_pool.release(packet.buffer_index);
            continue;
        }
        batch.push_back(packet);
        if (packet.packet_format == gvsp_format::kTrailer)
            flush_received_packet_batch(batch, size_before, size_after, true);
    }
    // The unused buffers move to the front for the next call.
    std::memmove(stash.indices, stash.indices + filled, (stash.held - filled) * sizeof stash.indices[0]);
    stash.held -= filled;
    m_stats.receive_cycles.fetch_add(1, std::memory_order_relaxed);
    m_stats.cycle_packets.fetch_add(filled, std::memory_order_relaxed);
    flush_received_packet_batch(batch, size_before, size_after, false);
    return filled;
}

void CSocketStreamChannel::receive_ring_block()
{
    uint32_t block = 0;
    if (!m_ring.begin_block(kSocketWaitMs, block))
        return;
    std::size_t count = 0;
    ProcessBatch work;
    work.now = now_us();
    // The walk holds a block's lock from one datagram to the next: what the
    // loss records ask for (a resend request, a frame given up) waits until
    // it holds none. A request may wait on a slow exchange with the camera,
    // which must not hold up the check thread and the reapers behind that
    // block, and giving a frame up takes the table's lock, which comes
    // before a block's.
    m_defer_loss_actions = true;
    CReceiveRing::Datagram datagram;
    while (m_ring.next(datagram)) {
        ReceivedPacket packet;
        packet.receive_time_us = work.now;
        ++count;
        if (!accept_datagram(datagram.data, datagram.size, datagram.sender_ipv4, packet))
            continue;
        if (!m_loss_actions.empty()) {
            work.finish(*this);
            run_loss_actions();
            work.now = now_us();
        }
        // Copied out before the block goes back to the kernel: a ring block
        // is not handed through the packet queue.
        assemble(packet, work);
        if (count % kProcessBatch == 0) {
            work.finish(*this);
            // A frame's last packet time is that of its batch: a long walk
            // must not make the frame it fills look stale to the check thread.
            work.now = now_us();
        }
    }
    work.finish(*this);
    m_defer_loss_actions = false;
    m_ring.end_block();
    m_stats.receive_cycles.fetch_add(1, std::memory_order_relaxed);
    m_stats.cycle_packets.fetch_add(count, std::memory_order_relaxed);
}

void CSocketStreamChannel::assemble(const ReceivedPacket& packet, ProcessBatch& work)
{
    if (m_acquisition_active.load(std::memory_order_relaxed))
        process_gvsp_packet(packet, work);
}

void CSocketStreamChannel::process_thread()
{
    LOG_INFO("GVSP process thread started, waiting for acquisition to begin...");
    if (set_thread_priority_above_normal())
        LOG_DEBUG("Process thread priority raised, thread_id={}", ::gettid());
    else
        LOG_WARN("Failed to raise process thread priority");
    try {
        ReceivedPacket packets[kProcessBatch];
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_process_mutex);
                m_process_cv.wait(lock, [this] {
                    return m_is_receiving.load() || m_process_thread_exit.load() ||
                           (m_packet_queue.capacity() != 0 && m_packet_queue.size() != 0);
                });
                if (m_process_thread_exit.load()) {
                    LOG_INFO("GVSP process thread received exit signal, terminating...");
                    break;
                }
            }
            LOG_DEBUG("GVSP process thread activated, starting process work...");
            if (!m_is_receiving.load()) {
                std::size_t discarded = 0;
                for (;;) {
                    const std::size_t got = m_packet_queue.pop_batch(packets, kProcessBatch);
                    if (got == 0)
                        break;
                    discarded += got;
                    for (std::size_t i = 0; i < got; ++i)
                        release_packet(packets[i]);
                }
                if (discarded)
                    LOG_INFO("Discarding {} stale packets from queue after receiving stopped", discarded);
                continue;
            }
            uint64_t started = now_us();
            m_process_idle.store(false);
            int empty = 0;
            while (m_is_receiving.load() && !m_process_thread_exit.load()) {
                const uint64_t before = m_packet_queue.size();
                const std::size_t got = m_packet_queue.pop_batch(packets, kProcessBatch);
                if (got == 0) {
                    // A few quick retries, then a wait for the receive
                    // thread's next hand-over: it signals every batch while
                    // holding this mutex, and so do stop and close, so the
                    // wait needs no time-out that would wake the thread
                    // between frames.
                    if (++empty >= kBusyDequeues) {
                        std::unique_lock<std::mutex> lock(m_process_mutex);
                        m_process_waiting.store(true, std::memory_order_relaxed);
                        std::atomic_thread_fence(std::memory_order_seq_cst);
                        m_process_cv.wait(lock, [this] {
                            return m_packet_queue.size() != 0 || !m_is_receiving.load() ||
                                   m_process_thread_exit.load();
                        });
                        m_process_waiting.store(false, std::memory_order_relaxed);
                    }
                    continue;
                }
                const uint64_t after = m_packet_queue.size();
                empty = 0;
                // Per batch, so below the default level.
                LOG_TRACE("process_thread batch begin: dequeued={}, acquisition_active={}, first_frame_id={}", got,
                          m_acquisition_active.load(), packets[0].block_id);
                ProcessBatch batch;
                batch.now = now_us();
                // The datagrams were written on the receive thread's processor:
                // their headers are asked for ahead of their turn.
                for (std::size_t i = 0; i < std::min(got, kHeaderPrefetch); ++i)
                    __builtin_prefetch(packets[i].data);
                for (std::size_t i = 0; i < got; ++i) {
                    if (i + kHeaderPrefetch < got)
                        __builtin_prefetch(packets[i + kHeaderPrefetch].data);
                    if (!m_acquisition_active.load())
                        release_packet(packets[i]);
                    else
                        process_gvsp_packet(packets[i], batch);
                }
                batch.finish(*this);
                if (elapsed_us(started) >= kStatsIntervalUs) {
                    log_performance_stats(before, after, "process_thread");
                    started = now_us();
                }
            }
            m_process_idle.store(true);
            {
                std::lock_guard<std::mutex> lock(m_process_mutex);
            }
            m_process_cv.notify_all();
            LOG_DEBUG("GVSP process work completed, thread returning to wait state...");
        }
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in process thread: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in process thread");
    }
    m_process_idle.store(true);
    m_process_cv.notify_all();
    LOG_INFO("GVSP process thread stopped");
}

void CSocketStreamChannel::check_thread()
{
    try {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_check_mutex);
                m_check_cv.wait(lock, [this] { return m_is_receiving.load() || m_check_thread_exit.load(); });
                if (m_check_thread_exit.load()) {
                    LOG_INFO("GVSP check thread received exit signal, terminating...");
                    break;
                }
            }
            LOG_DEBUG("GVSP check thread activated, starting frame completion checking...");
            while (m_is_receiving.load() && !m_check_thread_exit.load()) {
                {
                    std::unique_lock<std::mutex> lock(m_check_mutex);
                    m_check_cv.wait(lock, [this] {
                        return m_check_thread_exit.load() || !m_is_receiving.load() || m_check_requested.load();
                    });
                    if (m_check_thread_exit.load() || !m_is_receiving.load())
                        break;
                    m_check_requested.store(false);
                }
                const uint64_t now = now_us();
                std::lock_guard<std::mutex> frames(m_frames_mutex);
                check_frame_completion(now);
            }
            LOG_DEBUG("GVSP check work completed, thread returning to wait state...");
        }
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in check thread: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in check thread");
    }
    LOG_INFO("GVSP check thread stopped");
}

void CSocketStreamChannel::ProcessBatch::give_back(CSocketStreamChannel& channel, uint32_t index)
{
    if (index == kNoPacketBuffer)
        return;
    if (released_count == sizeof released / sizeof released[0])
        release_all(channel);
    released[released_count++] = index;
}

void CSocketStreamChannel::ProcessBatch::release_all(CSocketStreamChannel& channel)
{
    if (released_count && channel.m_packet_pool.capacity() != 0)
        channel.m_packet_pool.release_batch(released, released_count);
    released_count = 0;
}

void CSocketStreamChannel::ProcessBatch::finish(CSocketStreamChannel& channel)
{
    if (lock.owns_lock())
        lock.unlock();
    frame.reset();
    release_all(channel);
    if (packets) {
        channel.m_stats.received_packets.fetch_add(packets, std::memory_order_relaxed);
        channel.m_stats.received_bytes.fetch_add(bytes, std::memory_order_relaxed);
        packets = bytes = 0;
    }
    if (wake_check) {
        {
            std::lock_guard<std::mutex> check(channel.m_check_mutex);
            channel.m_check_requested.store(true);
        }
        channel.m_check_cv.notify_one();
        wake_check = false;
    }
}

void CSocketStreamChannel::process_gvsp_packet(const ReceivedPacket& packet, ProcessBatch& batch)
{
    // The packet's buffer goes back with the batch's others, in one step.
    struct Release
    {
        CSocketStreamChannel& channel;
        ProcessBatch& batch;
        uint32_t index;
        ~Release() { batch.give_back(channel, index); }
    } release{*this, batch, packet.buffer_index};
    const uint8_t* data = packet.data;
    const std::size_t size = static_cast<std::size_t>(packet.size);
    if (packet.packet_format == gvsp_format::kLeader) {
        if (size < 2) {
            LOG_WARN("Leader packet too small: {} bytes", size);
            return;
        }
        const uint16_t status = data ? gvsp_status(data, size) : 0x8FFF;
        if (status & gvsp_format::kErrorStatusBit) {
            LOG_DEBUG("Error packet received, status=0x{:04x}, debug gvsp packet {}", status,
                      gvsp_packet_to_string(data, size));
            m_stats.error_packets.fetch_add(1);
            return;
        }
    }
    // Packets of the block whose record is held go straight to it: the
    // table is looked up once per run of packets of one block, not per
    // packet. A block leaves the table only once closed, under its own lock.
    if (!(batch.frame && batch.frame->frame_id == packet.block_id && batch.lock.owns_lock())) {
        if (batch.lock.owns_lock())
            batch.lock.unlock(); // never held while the table's mutex is taken
        batch.frame.reset();
        std::shared_ptr<FrameAssembly> frame;
        {
            std::lock_guard<std::mutex> lock(m_frames_mutex);
            if (m_discard_stale_frames.load()) {
                if (packet.packet_format != gvsp_format::kLeader)
                    return;
                // The first leader after a restart is the new reference,
                // whatever its id: the camera may have started its
                // numbering again.
                m_discard_stale_frames.store(false);
                LOG_DEBUG("Stream resync: first leader after restart, frame_id={}, resumed_last={}", packet.block_id,
                          m_resume_frame_id.load());
                m_last_frame_id = packet.block_id - 1;
                m_first_packet_pending = false;
            }
            if (m_first_packet_pending) {
                m_last_frame_id = packet.block_id - 1;
                m_first_packet_pending = false;
                LOG_DEBUG("First packet received, frame_id={}, last_frame_id={}", packet.block_id, m_last_frame_id);
            }
            // Leaders create blocks; so does a payload of a newer block whose
            // leader was lost or is late, so that a resent leader can still
            // complete it.
            const bool creates = packet.packet_format == gvsp_format::kLeader ||
                                 packet.packet_format == gvsp_format::kPayload;
            frame = find_or_create_frame(creates ? data : nullptr, creates ? size : 0, packet.block_id);
            batch.older_frames = m_frames.size() > 1;
        }
        if (!frame)
            return;
        batch.frame = std::move(frame);
        batch.lock = std::unique_lock<std::mutex>(batch.frame->mutex);
    }
    FrameAssembly& frame = *batch.frame;
    // The check thread may have delivered the block meanwhile: its buffer
    // belongs to the reaper now.
    if (frame.closed)
        return;
    if (packet.packet_id < frame.received_packets.size() && frame.received_packets[packet.packet_id]) {
        LOG_TRACE("Duplicated packet: frame_id={}, packet_id={}", packet.block_id, packet.packet_id);
        m_stats.duplicate_packets.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    bool accepted = false;
    switch (packet.packet_format) {
    case gvsp_format::kLeader:
        accepted = process_leader_packet(frame, data, size, packet.packet_id);
        // A new block is a reason to look at the blocks before it (time-outs,
        // releases); with none waiting, the trailer's wake is enough.
        if (batch.older_frames)
            batch.wake_check = true;
        break;
    case gvsp_format::kTrailer:
        accepted = process_trailer_packet(frame, packet.block_id, packet.packet_id);
        batch.wake_check = true;
        break;
    case gvsp_format::kPayload:
        if (data && size >= 2) {
            const uint8_t* payload = gvsp_payload_data(data, size);
            const std::size_t payload_size = gvsp_payload_size(data, size);
            if (payload && payload_size)
                accepted = process_payload_packet(frame, payload, payload_size, packet.block_id, packet.packet_id);
        }
        if (!frame.has_leader && frame.frame_id != m_last_check_block_id) {
            m_last_check_block_id = frame.frame_id;
            batch.wake_check = true;
        }
        break;
    default:
        LOG_WARN("Unknown content type: {}", packet.packet_format);
        break;
    }
    // A packet counts as arrived only once its handler accepted it, so that
    // a block never completes with bytes that were not written.
    if (accepted) {
        ++batch.packets;
        batch.bytes += size;
        frame.last_packet_time = batch.now;
        frame.mark_received(packet.packet_id);
        // A packet that completes the block (a resent one, or one that came
        // late) has it delivered now rather than at the next leader.
        if (frame.all_received())
            batch.wake_check = true;
    }
    if (packet.packet_format == gvsp_format::kLeader || packet.packet_format == gvsp_format::kTrailer)
        m_last_check_block_id = packet.block_id;
}
