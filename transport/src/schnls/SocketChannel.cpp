// CSocketStreamChannel: opening and closing, buffer hand-over, the waits for
// completed buffers, and the start and stop of an acquisition.
#include "schnls/SocketChannel.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "device/DeviceBus.h"
#include "utility/ConfigManager.h"
#include "utility/Logger.h"

// Moves frame buffers between the caller and the worker threads and controls when those threads
// run. A submitted buffer waits in m_available_buffers, passes to m_completed_buffers when its
// frame is done and leaves through the get_completed calls; those still queued at a stop leave
// through take_released_buffers instead. m_frames_mutex guards these queues, and m_held_buffers
// keeps one buffer from being queued twice. The channel must be open before a start. The worker
// threads are created at the first start, sleep between acquisitions and are joined in close,
// which stops a running acquisition first.
void SocketStreamStats::reset()
{
    for (auto* counter :
         {&frames_completed, &dropped_frames, &underrun_frames, &timeout_frames, &missing_frames, &received_packets,
          &missing_packets, &error_packets, &resend_requested_packets, &recovered_packets, &duplicate_packets,
          &received_bytes, &incomplete_frames, &abandoned_resend_frames, &completed_with_resend, &max_queue_size,
          &max_receive_buffer_bytes, &receive_cycles, &cycle_packets, &foreign_packets})
        counter->store(0);
    // This counter keeps a minimum, so it restarts at the largest value; from zero no later
    // reading could lower it.
    packet_pool_free_min.store(~0ull);
}

uint64_t CSocketStreamChannel::now_us()
{
    // Time-outs are measured on the monotonic clock, which does not jump
    // with the wall clock.
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

CSocketStreamChannel::CSocketStreamChannel(const std::string& bind_ip) : m_bind_ip(bind_ip) {}

// close joins the worker threads, which must happen before the std::thread members are destroyed:
// destroying a joinable thread ends the program. An exception leaving a destructor would do the
// same, so it is caught and logged here.
CSocketStreamChannel::~CSocketStreamChannel()
{
    LOG_INFO("CSocketStreamChannel destructor called");
    try {
        CSocketStreamChannel::close();
    } catch (...) {
        LOG_ERROR("Exception caught in destructor during close()");
    }
}

// Opening twice is harmless and reports success. Each failure path after the socket exists resets
// m_socket_module and leaves m_is_opened false, so a later open starts afresh.
bool CSocketStreamChannel::open()
{
    std::lock_guard<std::mutex> lock(m_state_mutex);
    if (m_is_opened) {
        LOG_WARN("Socket channel already opened");
        return true;
    }
    if (!m_bind_ip.empty()) {
        m_socket_module = std::make_unique<sock::CSocketModule>(m_bind_ip);
        LOG_INFO("SocketChannel binding to IP: {}", m_bind_ip);
    } else {
        m_socket_module = std::make_unique<sock::CSocketModule>();
    }
    if (!m_socket_module || !m_socket_module->valid()) {
        LOG_ERROR("Failed to create socket module");
        m_socket_module.reset();
        return false;
    }
    const int fd = m_socket_module->handle();
    // The port is the channel's alone (no address reuse, see sock::): the
    // camera's stream and test packets reach no other socket.
    m_socket_module->set_receive_buffer_size(static_cast<int>(m_socket_receive_buffer_size));
    // The receive thread waits inside its receive, so that one system call
    // takes a whole batch; the other readers of the socket (the test packets,
    // the drain) do not wait. At most 50 ms at a time: longer than the pause
    // between the frames of a camera at 50 frames per second, so that a
    // steady stream wakes the thread for datagrams only; stop ends the wait
    // at once (wake_receive_thread).
    int blocking = 0;
    ::ioctl(fd, FIONBIO, &blocking);
    timeval wait{0, 50000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    // Without a configured address the socket is bound here to every interface, and port 0 lets
    // the kernel pick a free port.
    if (m_bind_ip.empty()) {
        sockaddr_in any{};
        any.sin_family = AF_INET;
        any.sin_addr.s_addr = htonl(INADDR_ANY);
        any.sin_port = 0;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&any), sizeof any) != 0) {
            LOG_ERROR("Failed to bind socket");
            m_socket_module.reset();
            return false;
        }
    }
    // The port is read back from the socket because the kernel may have chosen it; it is kept in
    // host byte order in m_local_port.
    const sockaddr_storage local = sock::get_local_addr(fd);
    if (local.ss_family != AF_INET) {
        LOG_ERROR("Failed to get local socket address");
        m_socket_module.reset();
        return false;
    }
    const auto* address = reinterpret_cast<const sockaddr_in*>(&local);
    const uint16_t port = ntohs(address->sin_port);
    m_local_port.store(port);
    char text[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) {
        if (std::string(text) == "0.0.0.0")
            LOG_WARN("Socket bound to INADDR_ANY (0.0.0.0):{}, this may cause issues when receiving packets sent to "
                     "specific IP addresses. Consider binding to a specific IP address instead.",
                     port);
        else
            LOG_INFO("SocketChannel opened: fd={}, bound to {}:{}", fd, text, port);
    }
    // The handle is published only after every check has passed, so the worker threads and
    // wake_receive_thread see either kInvalidSocket or a bound socket.
    m_socket_handle.store(fd);
    m_is_opened = true;
    LOG_INFO("SocketChannel opened successfully on port {}", port);
    // Only these three spellings turn the rule on; anything else, such as "TRUE" or "yes", leaves
    // it off.
    const std::string rule = ConfigManager::Instance().Get("Windows", "AutoAddFirewallRule", "false");
    if (rule == "true" || rule == "True" || rule == "1") {
        // Port and process id make the name distinct among running processes, for example
        // "GigEVision UDP Port 50000 (PID 1234)". A name that is not empty is what tells close to
        // remove the rule.
        m_firewall_rule_name = fmt::format("GigEVision UDP Port {} (PID {})", port, ::getpid());
        WindowsFirewall::TryAddFirewallRule(port, m_firewall_rule_name);
    }
    return true;
}

// Covers both ways the receive thread can wait: m_ring.wake() for the receive ring, the datagram
// below for a receive on the socket. Once the ring's drop-all filter is attached, the datagram no
// longer reaches the socket's queue, so both are needed.
void CSocketStreamChannel::wake_receive_thread()
{
    m_ring.wake();
    // An empty datagram from the socket to itself ends a receive that waits
    // (the receive thread drops it, so does the drain before a start).
    const int fd = m_socket_handle.load();
    if (fd == sock::kInvalidSocket)
        return;
    sockaddr_storage local = sock::get_local_addr(fd);
    if (local.ss_family != AF_INET)
        return;
    auto* address = reinterpret_cast<sockaddr_in*>(&local);
    if (address->sin_addr.s_addr == htonl(INADDR_ANY))
        address->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // MSG_DONTWAIT keeps the caller from blocking on a full send buffer. A failure costs only
    // time, since the receive has its own time-out.
    if (::sendto(fd, "", 0, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(address), sizeof *address) < 0)
        LOG_DEBUG("The receive thread's wait cannot be ended early: {}", format_system_error(errno));
}

// The order matters: stop the acquisition, join the threads, empty the queue and pool they used,
// hand the buffers back, and close the socket last, because waking the receive thread still needs
// its handle. A second call finds nothing left to do.
void CSocketStreamChannel::close()
{
    LOG_INFO("CSocketStreamChannel::close() called");
    {
        // m_state_mutex is held only for this block and again at the end, not while the threads
        // are being joined.
        std::lock_guard<std::mutex> lock(m_state_mutex);
        if (!m_firewall_rule_name.empty()) {
            LOG_INFO("Removing firewall rule: {}", m_firewall_rule_name);
            if (WindowsFirewall::TryRemoveFirewallRule(m_firewall_rule_name))
                LOG_INFO("Firewall rule removed successfully: {}", m_firewall_rule_name);
            else
                LOG_WARN("Failed to remove firewall rule: {}", m_firewall_rule_name);
            m_firewall_rule_name.clear();
        } else {
            LOG_DEBUG("No firewall rule to remove");
        }
    }
    stop_acquisition();
    if (m_check_thread_started.load() && m_check_thread.joinable()) {
        // The exit flag goes through set_flag so that a thread about to fall asleep on its
        // condition variable still sees it.
        set_flag(m_check_thread_exit, true, m_check_mutex, m_check_cv);
        m_check_thread.join();
        m_check_thread_started.store(false);
        LOG_INFO("GVSP check thread joined and reset");
    }
    if (m_process_thread_started.load() && m_process_thread.joinable()) {
        set_flag(m_process_thread_exit, true, m_process_mutex, m_process_cv);
        m_process_thread.join();
        m_process_thread_started.store(false);
        LOG_INFO("GVSP process thread joined and reset");
    }
    if (m_receive_thread_started.load() && m_receive_thread.joinable()) {
        set_flag(m_receive_thread_exit, true, m_receive_mutex, m_receive_cv);
        // The condition variable does not reach a thread that is blocked inside a receive, so it
        // is woken separately before the join.
        wake_receive_thread();
        m_receive_thread.join();
        m_receive_thread_started.store(false);
        LOG_INFO("GVSP receive thread joined and reset");
    }
    // With every worker joined, nothing else uses the queue, the ring or the pool. Queued packets
    // are drained first because their buffers belong to the pool that is reset below.
    drain_packet_queue();
    m_ring.close();
    // Clearing this lets the first start after a reopen try the receive ring again, even if the
    // last attempt failed.
    m_ring_tried = false;
    m_ring_in_use.store(false);
    m_packet_queue.reset();
    m_packet_pool.reset();
    {
        // The buffers still held (submitted ahead of a start) go back to the
        // stream module with the others it takes after a close.
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        // Buffers move to the released list instead of being dropped, so their owner can still
        // collect them with take_released_buffers after the close.
        for (auto* queue : {&m_available_buffers, &m_completed_buffers})
            for (auto& buffer : *queue)
                m_released_buffers.push_back(std::move(buffer));
        m_available_buffers.clear();
        m_completed_buffers.clear();
        m_held_buffers.clear();
        m_registered_buffers.clear();
        m_ready_buffer_count.store(0);
    }
    std::lock_guard<std::mutex> lock(m_state_mutex);
    if (m_is_opened) {
        // The handle is withdrawn before the module goes, so that a reader of m_socket_handle does
        // not pick up a descriptor that is already closed.
        m_socket_handle.store(sock::kInvalidSocket);
        m_socket_module.reset();
        m_is_opened = false;
        LOG_INFO("SocketChannel closed");
    } else {
        LOG_DEBUG("Socket channel already closed");
    }
}

bool CSocketStreamChannel::is_open() const
{
    std::lock_guard<std::mutex> lock(m_state_mutex);
    return m_is_opened;
}

void CSocketStreamChannel::set_device(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    m_bus = std::move(device);
}

// The flag is atomic, yet it is stored under the waiter's mutex: otherwise the store and the
// notify could both fall between a waiter's test of the flag and its sleep, and the wake-up would
// be lost. The notify comes after the unlock so that the woken thread can take the mutex at once.
void CSocketStreamChannel::set_flag(std::atomic<bool>& flag, bool value, std::mutex& mutex,
                                    std::condition_variable& cv)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        flag.store(value);
    }
    cv.notify_all();
}

// The null pointer becomes an empty std::function, which submit_prepared_buffer skips.
int CSocketStreamChannel::submit_buffer(BufferPtr buffer)
{
    return submit_prepared_buffer(std::move(buffer), nullptr);
}

// Queues a buffer for filling once it has passed the null, size and duplicate checks. The prepare
// callback runs under m_frames_mutex, so it must not call a channel method that takes this mutex;
// it would deadlock.
int CSocketStreamChannel::submit_prepared_buffer(BufferPtr buffer,
                                                 const std::function<void(const BufferPtr&)>& prepare)
{
    if (!buffer) {
        LOG_ERROR("Invalid buffer pointer");
        return submit_result::kRefused;
    }
    const uint64_t payload = m_payload_size.load();
    // A payload size of 0 means it is not known yet, and a buffer of any size is taken.
    // prepare_for_start checks those buffers again once the size has been read.
    if (payload != 0 && buffer->allocated_size() < payload) {
        LOG_ERROR("Invalid buffer size, payloadsize {}, buffer size {}", payload, buffer->allocated_size());
        return submit_result::kRefused;
    }
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    // A buffer the channel still holds (ready, in a frame, or completed) is
    // not queued a second time.
    if (m_held_buffers.count(buffer.get()))
        return submit_result::kAlreadyHeld;
    // Called only after the duplicate check, so a buffer that the channel may be filling is not
    // altered, and before queuing, so no thread can take it unprepared.
    if (prepare)
        prepare(buffer);
    // The set holds addresses, so a buffer that comes round again is not counted twice. The
    // threshold is one less than the number of distinct buffers but at least 1: one or two buffers
    // give 1, five give 4.
    if (m_registered_buffers.insert(buffer.get()).second) {
        const uint32_t n = static_cast<uint32_t>(m_registered_buffers.size());
        const uint32_t m = std::max(n, 1u);
        m_release_threshold = std::max(m - 1, 1u);
    }
    m_held_buffers.insert(buffer.get());
    m_available_buffers.push_back(std::move(buffer));
    LOG_DEBUG("Buffer submitted, available_buffers_size={}, pool_size={}", m_available_buffers.size(),
              m_registered_buffers.size());
    return submit_result::kTaken;
}

// Finds buffers by their memory address, not by object, and removes them from the ready, completed
// and released lists under one lock.
void CSocketStreamChannel::revoke_buffer(const void* data)
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    auto same = [data](const BufferPtr& buffer) { return buffer->data() == data; };
    for (auto* queue : {&m_available_buffers, &m_completed_buffers}) {
        // The held entries must go before the erase below, which destroys the pointers needed to
        // find them.
        for (const auto& buffer : *queue)
            if (same(buffer))
                m_held_buffers.erase(buffer.get());
        const std::size_t before = queue->size();
        queue->erase(std::remove_if(queue->begin(), queue->end(), same), queue->end());
        // Only completed buffers are counted in m_ready_buffer_count. With three queued and one
        // matching, the size falls from 3 to 2 and the count drops by 1.
        if (queue == &m_completed_buffers)
            m_ready_buffer_count.fetch_sub(static_cast<uint32_t>(before - queue->size()));
    }
    m_released_buffers.erase(std::remove_if(m_released_buffers.begin(), m_released_buffers.end(), same),
                             m_released_buffers.end());
}

// Empties every queue, set and table of the channel without passing anything to the released list,
// so take_released_buffers returns none of these buffers afterwards.
void CSocketStreamChannel::revoke_all_buffers()
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    for (const auto& entry : m_frames) {
        // Blocks are shared pointers, so another thread may still hold one after m_frames is
        // cleared; the closed flag, set under the block's own mutex, marks it as finished. The
        // locks are taken in the order the header gives, m_frames_mutex first.
        std::lock_guard<std::mutex> block(entry.second->mutex);
        entry.second->closed = true;
    }
    m_available_buffers.clear();
    m_completed_buffers.clear();
    m_released_buffers.clear();
    m_held_buffers.clear();
    m_ready_buffer_count.store(0);
    m_frames.clear();
    m_frame_order.clear();
    m_registered_buffers.clear();
    m_discarded_frame_ids.clear();
    // Back to the member's initial value; the next new buffer submitted recomputes it.
    m_release_threshold = 4;
    LOG_INFO("All buffers revoked successfully");
}

// The buffer must be in the ready queue at this moment. It moves to the completed queue under one
// lock and stays in m_held_buffers, so it cannot be submitted again until a reader has taken it.
bool CSocketStreamChannel::complete_buffer(const BufferPtr& buffer)
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    // stop_acquisition clears this flag under the same mutex, so no buffer is completed here after
    // the stop has cleared it.
    if (!m_acquisition_active.load())
        return false;
    const auto it = std::find(m_available_buffers.begin(), m_available_buffers.end(), buffer);
    if (it == m_available_buffers.end())
        return false;
    m_available_buffers.erase(it);
    buffer->m_status = buffer_status::kComplete;
    m_stats.received_bytes.fetch_add(buffer->m_filled_size);
    m_stats.frames_completed.fetch_add(1);
    deliver_locked(buffer);
    m_output_cv.notify_one();
    return true;
}

// The caller must hold m_frames_mutex and notify m_output_cv itself. The atomic count mirrors the
// queue length so that get_completed_buffer_count needs no lock.
void CSocketStreamChannel::deliver_locked(const BufferPtr& buffer)
{
    m_completed_buffers.push_back(buffer);
    m_ready_buffer_count.fetch_add(1);
}

// Returns the oldest completed buffer, or null when the time runs out or the acquisition is not
// running. A time-out of 0 only polls.
BufferPtr CSocketStreamChannel::get_completed_buffer(uint32_t timeout_ms)
{
    std::unique_lock<std::mutex> lock(m_frames_mutex);
    if (timeout_ms > 0)
        m_output_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                             [this] { return !m_completed_buffers.empty() || !m_acquisition_active.load(); });
    if (m_completed_buffers.empty())
        return nullptr;
    BufferPtr buffer = std::move(m_completed_buffers.front());
    m_completed_buffers.pop_front();
    m_ready_buffer_count.fetch_sub(1);
    // From here on the buffer is the caller's, and submitting it again is accepted.
    m_held_buffers.erase(buffer.get());
    return buffer;
}

// Waits for the first buffer only, then takes everything completed so far, oldest first. The
// result is empty after a time-out, or at once when no acquisition runs and nothing is queued.
std::vector<BufferPtr> CSocketStreamChannel::get_completed_buffers(uint32_t timeout_ms)
{
    std::vector<BufferPtr> out;
    std::unique_lock<std::mutex> lock(m_frames_mutex);
    if (m_completed_buffers.empty() && timeout_ms > 0)
        m_output_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                             [this] { return !m_completed_buffers.empty() || !m_acquisition_active.load(); });
    while (!m_completed_buffers.empty()) {
        m_held_buffers.erase(m_completed_buffers.front().get());
        out.push_back(std::move(m_completed_buffers.front()));
        m_completed_buffers.pop_front();
        m_ready_buffer_count.fetch_sub(1);
    }
    return out;
}

// The swap hands over the whole list and leaves an empty one, so each released buffer is returned
// once.
std::vector<BufferPtr> CSocketStreamChannel::take_released_buffers()
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    std::vector<BufferPtr> out;
    out.swap(m_released_buffers);
    return out;
}

// Counts only buffers waiting to be filled, not those in a frame or already completed.
uint32_t CSocketStreamChannel::get_active_buffer_count() const
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    return static_cast<uint32_t>(m_available_buffers.size());
}

uint32_t CSocketStreamChannel::release_threshold() const
{
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    return m_release_threshold;
}

// Reports the stored packet size, 16384 until something sets another; nothing is negotiated or
// asked of the camera here.
int32_t CSocketStreamChannel::get_pkt_optimal_pkt_size(uint32_t* size)
{
    if (!size)
        return GEV_ERR_INVALID_ARGUMENT;
    *size = m_scps_packet_size.load();
    return 0;
}

// Returns 0 when the device object is gone, which from_camera reads as an unknown address.
uint32_t CSocketStreamChannel::camera_ipv4()
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    auto bus = m_bus.lock();
    return bus ? bus->device_ipv4() : 0;
}

// While the camera's address is unknown (0) every sender passes; dropping them instead would lose
// the whole stream.
bool CSocketStreamChannel::from_camera(uint32_t sender_ipv4) const
{
    const uint32_t camera = m_camera_ipv4.load(std::memory_order_relaxed);
    return camera == 0 || camera == sender_ipv4;
}

// Returns 0 when a feature cannot be read or a value makes no sense, and the caller then treats
// the payload size as unknown.
uint64_t CSocketStreamChannel::payload_size_from_image_format()
{
    // PayloadSize is often a formula that the feature access cannot
    // evaluate: an image without chunks holds width x height x bits per
    // pixel (bits 16 to 23 of a GigE Vision pixel format code).
    int64_t width = 0, height = 0;
    uint32_t pixel_format = 0;
    char name[64] = {};
    {
        std::lock_guard<std::mutex> lock(m_bus_mutex);
        auto bus = m_bus.lock();
        if (!bus || bus->get_integer_feature_value("Width", &width) != 0 ||
            bus->get_integer_feature_value("Height", &height) != 0 ||
            bus->get_enumeration_feature_value("PixelFormat", name, sizeof name, &pixel_format) != 0)
            return 0;
    }
    // The code 0x010C0006, for example, gives 0x0C, that is 12 bits per pixel; an image of 1920 x
    // 1080 then needs 1920 * 1080 * 12 / 8 = 3110400 bytes.
    const uint32_t bits = (pixel_format >> 16) & 0xFF;
    if (width <= 0 || height <= 0 || bits == 0)
        return 0;
    // Both factors are widened to 64 bits before multiplying, and the division comes last so that
    // formats with a fraction of a byte per pixel are not rounded per pixel.
    const uint64_t payload = static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * bits / 8;
    LOG_WARN("payload size computed from the image format: {} bytes", payload);
    return payload;
}

// Must run before the receive ring is opened, since the ring is set up from the payload size and
// camera address stored here.
void CSocketStreamChannel::prepare_for_start()
{
    // Left-over datagrams are dropped and the payload size read here, while
    // the worker threads still wait, not beside the running receive thread.
    drain_socket_receive_buffer();
    m_camera_ipv4.store(camera_ipv4());
    int64_t payload = 0;
    const int32_t status = get_integer_feature_value("PayloadSize", &payload);
    if (status != 0) {
        LOG_WARN("Failed to read payload size from device, ret {}", status);
        payload = static_cast<int64_t>(payload_size_from_image_format());
    }
    // A negative or missing size becomes 0, the mark for unknown, rather than wrapping to a huge
    // unsigned value.
    m_payload_size.store(payload > 0 ? static_cast<uint64_t>(payload) : 0);
    update_frame_retention_time();
    m_submit_check_pending.store(false);
    // Buffers taken before the payload size was known and too small for it
    // go back to the stream module.
    std::lock_guard<std::mutex> lock(m_frames_mutex);
    // With an unknown size there is nothing to compare against, so the buffers stay queued.
    if (payload <= 0)
        return;
    for (auto it = m_available_buffers.begin(); it != m_available_buffers.end();) {
        if ((*it)->allocated_size() < static_cast<uint64_t>(payload)) {
            LOG_ERROR("Invalid buffer size, payloadsize {}, buffer size {}", payload, (*it)->allocated_size());
            // The pointer is read for the held set before the move empties it; erase then returns
            // the next element, so the loop advances only in the other branch.
            m_held_buffers.erase(it->get());
            m_released_buffers.push_back(std::move(*it));
            it = m_available_buffers.erase(it);
        } else {
            ++it;
        }
    }
}

// A thread is created once and reused by later starts until close joins it and clears its started
// flag.
bool CSocketStreamChannel::ensure_thread(std::thread& thread, std::atomic<bool>& started, std::atomic<bool>& exit_flag,
                                         void (CSocketStreamChannel::*body)(), const char* name)
{
    if (started.load()) {
        LOG_DEBUG("Reusing existing GVSP {} thread", name);
        return true;
    }
    try {
        // close leaves this flag set, so it is cleared before the thread exists; otherwise a
        // thread made after a reopen could see the old request and leave at once.
        exit_flag.store(false);
        thread = std::thread(body, this);
    } catch (...) {
        LOG_ERROR("Failed to create {} thread", name);
        return false;
    }
    started.store(true);
    LOG_INFO("GVSP {} thread created successfully", name);
    return true;
}

// Resets the per-acquisition state while the workers are idle, releases them, and only then sends
// the start command to the camera. Starting an active acquisition is a no-op that returns 0;
// otherwise the result is that of the camera command.
int32_t CSocketStreamChannel::start_acquisition()
{
    LOG_INFO("Starting acquisition...");
    if (m_acquisition_active.load()) {
        LOG_WARN("Acquisition already active");
        return 0;
    }
    if (!is_open()) {
        LOG_ERROR("Socket channel not opened");
        return GEV_ERR_NOT_AVAILABLE;
    }
    // A stop gives up waiting for the worker threads after a while; what
    // they work on (the loss records, the packet queue, the receive ring)
    // is touched only once they are done with the last acquisition.
    if (!wait_for_workers_idle()) {
        LOG_ERROR("The stream threads are still busy with the last acquisition, it cannot start now");
        return GEV_ERR_BUSY;
    }
    // After a stop, the stream is taken up again at its next leader.
    const bool restarted = m_resume_frame_id.load() != 0;
    {
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        m_first_packet_pending = true;
        m_last_frame_id = m_resume_frame_id.load();
        m_last_check_block_id = ~0ull;
    }
    {
        std::lock_guard<std::mutex> lock(m_receive_mutex);
        m_last_seen_block_id = ~0ull;
        m_frame_tracker.clear();
        // This points into m_frame_tracker, so it must be reset together with the clear above or
        // it would dangle.
        m_tracked_info = nullptr;
        m_loss_actions.clear();
        m_receive_awaits_leader = restarted;
    }
    m_check_requested.store(false);
    if (!ensure_thread(m_process_thread, m_process_thread_started, m_process_thread_exit,
                       &CSocketStreamChannel::process_thread, "process"))
        return GEV_ERR_UNEXPECTED;
    // A new receive thread must find this false, so that it waits until the setup below is
    // finished.
    if (!m_receive_thread_started.load())
        m_is_receiving.store(false);
    if (!ensure_thread(m_receive_thread, m_receive_thread_started, m_receive_thread_exit,
                       &CSocketStreamChannel::receive_thread, "receive"))
        return GEV_ERR_UNEXPECTED;
    if (!ensure_thread(m_check_thread, m_check_thread_started, m_check_thread_exit, &CSocketStreamChannel::check_thread,
                       "check"))
        return GEV_ERR_UNEXPECTED;
    m_discard_stale_frames.store(restarted);
    drain_packet_queue();
    prepare_for_start();
    open_receive_ring();
    if (m_ring.is_open()) {
        // What the ring kept since the last acquisition is not this one's.
        const uint64_t skipped = m_ring.skip_filled_blocks();
        if (skipped)
            LOG_INFO("Skipped {} packets left in the receive ring", skipped);
        // The result is dropped on purpose: reading it here takes the old count away, so the
        // number logged at stop covers this acquisition only.
        m_ring.take_kernel_drops();
    }
    {
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        if (!m_frames.empty()) {
            LOG_WARN("Stale frames pending at start (count={}), flushing", m_frames.size());
            flush_frames();
        }
    }
    LOG_INFO("start_acquisition before m_is_receiving=true: process_idle={}", m_process_idle.load());
    // Set before the workers are released: complete_buffer refuses every buffer while this is
    // false.
    m_acquisition_active.store(true);
    {
        // All three mutexes are held while the flag changes, so no worker can test it under its
        // own mutex and then sleep through the notify below. stop_acquisition locks them in the
        // same order, which rules out a deadlock between the two.
        std::lock_guard<std::mutex> receive(m_receive_mutex);
        std::lock_guard<std::mutex> process(m_process_mutex);
        std::lock_guard<std::mutex> check(m_check_mutex);
        m_is_receiving.store(true);
    }
    m_receive_cv.notify_all();
    m_process_cv.notify_all();
    m_check_cv.notify_all();
    // Sent last, when the workers have been released, so that the first packets of the stream
    // already find a receiver.
    return execute_command("AcquisitionStart");
}

// Both waits share one deadline of 2000 ms: if the receive thread takes 1500 ms, 500 ms remain for
// the process thread. The receive thread comes first because it feeds the other.
bool CSocketStreamChannel::wait_for_workers_idle()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWorkersIdleWaitMs);
    {
        std::unique_lock<std::mutex> lock(m_receive_mutex);
        if (!m_receive_cv.wait_until(lock, deadline, [this] { return m_receive_idle.load(); }))
            return false;
    }
    std::unique_lock<std::mutex> lock(m_process_mutex);
    return m_process_cv.wait_until(lock, deadline, [this] { return m_process_idle.load(); });
}

// Ends the acquisition in the order of the data flow: camera, receive thread, process thread, then
// the buffers. Time-outs and a failed camera command are logged but do not end the clean-up; the
// command's result is returned at the end. Without an active acquisition it does nothing and
// returns 0.
int32_t CSocketStreamChannel::stop_acquisition()
{
    LOG_INFO("Stopping acquisition...");
    if (!m_acquisition_active.load())
        return 0;
    {
        std::lock_guard<std::mutex> receive(m_receive_mutex);
        std::lock_guard<std::mutex> process(m_process_mutex);
        std::lock_guard<std::mutex> check(m_check_mutex);
        m_is_receiving.store(false);
    }
    {
        // The readers' wait condition tests this flag under m_frames_mutex; changing it under the
        // same lock ensures that a reader about to sleep does not miss the notify and wait out its
        // full time.
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        m_acquisition_active.store(false);
    }
    m_output_cv.notify_all();
    const int32_t result = execute_command("AcquisitionStop");
    if (result != 0)
        LOG_WARN("Failed to stop acquisition, but continuing");
    m_check_cv.notify_all();
    m_receive_cv.notify_all();
    m_process_cv.notify_all();
    wake_receive_thread();
    // The receive thread ends its last receive and hands nothing more over;
    // then the process thread ends its batch.
    {
        std::unique_lock<std::mutex> lock(m_receive_mutex);
        if (!m_receive_cv.wait_for(lock, std::chrono::milliseconds(kWorkersIdleWaitMs),
                                   [this] { return m_receive_idle.load(); }))
            LOG_WARN("wait for the receive thread to go idle timed out");
    }
    wait_for_process_idle();
    // Gives the queue up to 50 * 2 = 100 ms to run empty; whatever is left is drained below.
    for (int i = 0; i < 50 && m_packet_queue.capacity() != 0 && m_packet_queue.size() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    drain_packet_queue();
    m_submit_check_pending.store(true);
    LOG_INFO("stop_acquisition before flush_frames: process_idle={}", m_process_idle.load());
    {
        std::lock_guard<std::mutex> lock(m_frames_mutex);
        // Saved before the frames are flushed; the next start takes it as its last frame id and,
        // if it is not 0, resumes at a leader packet.
        m_resume_frame_id = m_last_frame_id;
        flush_frames();
        // The channel keeps no buffer: each goes back to the stream module.
        for (auto& buffer : m_available_buffers)
            m_released_buffers.push_back(std::move(buffer));
        for (auto& buffer : m_completed_buffers)
            m_released_buffers.push_back(std::move(buffer));
        m_available_buffers.clear();
        m_completed_buffers.clear();
        // The buffers now belong to the released list, so none counts as held and each can be
        // submitted again for the next start.
        m_held_buffers.clear();
        m_ready_buffer_count.store(0);
        m_registered_buffers.clear();
        m_discarded_frame_ids.clear();
        m_release_threshold = 4;
    }
    const double received = static_cast<double>(m_stats.received_packets.load());
    const double missing = static_cast<double>(m_stats.missing_packets.load());
    const double completed = static_cast<double>(m_stats.frames_completed.load());
    const double missing_frames = static_cast<double>(m_stats.missing_frames.load());
    // The total is tested first to avoid dividing by zero when nothing arrived. With 990 packets
    // received and 10 missing, the rate is 10 / 1000 * 100 = 1 percent.
    const double packet_loss = (received + missing) > 0 ? missing / (received + missing) * 100.0 : 0.0;
    const double frame_loss =
        (completed + missing_frames) > 0 ? missing_frames / (completed + missing_frames) * 100.0 : 0.0;
    LOG_INFO("Acquisition stopped, Packet statistics: received={}, missing={}, loss_rate={:.3f}% | Frame "
             "statistics: completed={}, missing={}, loss_rate={:.3f}%, completed_with_resend={}",
             m_stats.received_packets.load(), m_stats.missing_packets.load(), packet_loss,
             m_stats.frames_completed.load(), m_stats.missing_frames.load(), frame_loss,
             m_stats.completed_with_resend.load());
    if (m_ring.is_open()) {
        const uint64_t drops = m_ring.take_kernel_drops();
        if (drops)
            LOG_WARN("The receive ring had no room for {} packets", drops);
    }
    // Only after the summary has been logged; a caller reading the statistics after a stop
    // therefore sees fresh counters.
    m_stats.reset();
    return result;
}

// Switches the stream from the UDP socket to the receive ring if that can be set up; on failure
// the acquisition simply goes on with the socket. The caller must have the workers idle, as the
// ring is replaced without a lock.
void CSocketStreamChannel::open_receive_ring()
{
    const uint64_t payload = m_payload_size.load();
    if (m_ring_tried) {
        // Set up once per stream; only frames larger than it was sized for
        // (a larger region of interest) make it set up again.
        if (!m_ring.is_open() || m_ring.ring_bytes() >= CReceiveRing::layout_for(payload).bytes())
            return;
        LOG_INFO("The frames grew to {} bytes: the receive ring is set up again", payload);
        m_ring.close();
        m_ring_in_use.store(false);
    }
    // Set before the attempt, so that every early return below counts as tried until close clears
    // it.
    m_ring_tried = true;
    const int fd = m_socket_handle.load();
    if (fd == sock::kInvalidSocket)
        return;
    const sockaddr_storage local = sock::get_local_addr(fd);
    if (local.ss_family != AF_INET)
        return;
    const auto* address = reinterpret_cast<const sockaddr_in*>(&local);
    std::string why;
    if (!m_ring.open(ntohl(address->sin_addr.s_addr), ntohs(address->sin_port), m_camera_ipv4.load(), payload,
                     why)) {
        LOG_INFO("Receive ring not available ({}), the stream comes through the UDP socket", why);
        // A ring set up before may have left the socket taking nothing.
        int none = 0;
        ::setsockopt(fd, SOL_SOCKET, SO_DETACH_FILTER, &none, sizeof none);
        return;
    }
    // The socket keeps the port (no "port unreachable" goes back to the
    // camera) but takes none of the datagrams the ring receives.
    sock_filter drop_all[] = {BPF_STMT(BPF_RET | BPF_K, 0)};
    sock_fprog program{1, drop_all};
    if (::setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0) {
        LOG_WARN("Receive ring not used: the socket's filter cannot be set, error {}", format_system_error(errno));
        // Without the filter each datagram would arrive twice, in the ring and in the socket, so
        // the ring is given up.
        m_ring.close();
        return;
    }
    // The ring opens before the filter is set, so no datagram falls between the two; those the
    // socket queued before the filter took effect are thrown away here.
    drain_socket_receive_buffer();
    m_ring_in_use.store(true);
    LOG_INFO("The stream comes through a receive ring of {} blocks of {} KiB", m_ring.block_count(),
             m_ring.ring_bytes() / m_ring.block_count() / 1024);
}
