// CWinRoceStreamChannel: construction, opening the adapter, closing, buffer
// submission, the completed-buffer queue and the start and stop of an
// acquisition.
#include "schnls/WinRoCEChannel.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "utility/Logger.h"

namespace {
// As a timeout, this value selects a wait without a deadline instead of a count of milliseconds.
constexpr uint32_t kNoLimit = 0xFFFFFFFF;
constexpr std::size_t kMaxCompletedPerCall = 32;
constexpr uint32_t kRegStopAck = 0x011C;
} // namespace

// Creates an unnamed auto-reset event that starts unsignalled, so one satisfied wait resets it. A
// failed creation leaves a null handle and is not reported here; the channel's constructor tests
// for it.
NdOperation::NdOperation()
{
    overlapped.hEvent = CreateEventA(nullptr, 0, 0, nullptr);
}

NdOperation::~NdOperation()
{
    if (overlapped.hEvent)
        CloseHandle(overlapped.hEvent);
}

// Throws if an operation has no event. The channel's own destructor does not run then, but the
// members already built are destroyed, and the NdOperation destructors close the events that were
// created.
CWinRoceStreamChannel::CWinRoceStreamChannel(const std::string& bind_ip, const std::string& device_name)
    : m_device_name(device_name), m_bind_ip(bind_ip)
{
    m_active_buffers.reserve(8);
    for (const NdOperation* operation : {&m_op_connect, &m_op_accept, &m_op_disconnect, &m_op_global_mr, &m_op_cache}) {
        if (!operation->valid()) {
            LOG_ERROR("Failed to create event for overlapped operations");
            throw std::runtime_error("Failed to initialize Windows RoCE channel: CreateEvent failed");
        }
    }
}

// An exception that left a destructor would end the process, so one from close() is caught and
// logged.
CWinRoceStreamChannel::~CWinRoceStreamChannel()
{
    LOG_INFO("CWinRoceStreamChannel destructor called");
    try {
        close();
    } catch (...) {
        LOG_ERROR("Exception caught in destructor during close()");
    }
    // Threads that a failed open left behind.
    stop_warmup_thread();
    // On a channel that was not open, close() returns before it reaches the threads. After a
    // normal close these two calls come a second time and must find nothing left to do.
    join_polling_thread();
}

// The channel keeps a weak pointer, so it does not extend the life of the device.
void CWinRoceStreamChannel::set_device(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_bus_mutex);
    m_bus = std::move(device);
}

// Starts the NetworkDirect framework and then builds the adapter resources. Failures are thrown,
// not returned, and a second call on an open channel changes nothing and returns true.
bool CWinRoceStreamChannel::open()
{
    LOG_INFO("WinRoCEChannel: Opening channel for device: {}", m_device_name);
    if (m_is_open.load()) {
        LOG_WARN("WinRoCE channel already initialized");
        return true;
    }
    // A successful start has to be matched by one NdCleanup, either on the failure path below or
    // in close(). A failed start has nothing to undo.
    const ND_RESULT started = NdStartup();
    if (started < 0) {
        LOG_ERROR("Failed to initialize NetworkDirect framework, error: 0x{:x}", static_cast<uint32_t>(started));
        throw std::runtime_error("open win roce stream channel initialize resources failed");
    }
    if (initialize() != 0) {
        // What initialize created before it failed goes now: the channel is not open.
        cleanup_resources();
        NdCleanup();
        throw std::runtime_error("Failed to initialize ND resources");
    }
    m_is_connected.store(false);
    // Set last, because submit_buffer takes this flag as the sign that the resources exist.
    m_is_open.store(true);
    LOG_INFO("WinRoCE channel opened successfully");
    return true;
}

// Purely for the log: a failure here does not stop the channel from opening. The list is fetched
// in two steps, first its size and then its content.
void CWinRoceStreamChannel::print_available_addresses()
{
    size_t size = 0;
    // Asked with no buffer, the call reports ND_BUFFER_OVERFLOW and the size needed. Plain success
    // therefore means that there was nothing to copy.
    ND_RESULT status = NdQueryAddressList(0, nullptr, &size);
    if (status == ND_SUCCESS) {
        if (size == 0)
            LOG_INFO("No NetworkDirect addresses available from provider");
        return;
    }
    if (status != ND_BUFFER_OVERFLOW) {
        if (status < 0)
            LOG_WARN("Failed to query ND address list size, error: 0x{:x}", static_cast<uint32_t>(status));
        return;
    }
    if (size == 0) {
        LOG_INFO("No NetworkDirect addresses available");
        return;
    }
    std::vector<uint8_t> bytes(size);
    status = NdQueryAddressList(0, bytes.data(), &size);
    if (status < 0) {
        LOG_WARN("Failed to query ND address list, error: 0x{:x}", static_cast<uint32_t>(status));
        return;
    }
    ND_ADDRESS_LIST header{};
    // Just the part before the entries is copied, which gives the count without treating the byte
    // buffer as a structure.
    std::memcpy(&header, bytes.data(), offsetof(ND_ADDRESS_LIST, addresses));
    LOG_INFO("NetworkDirect provider available addresses ({} total):", header.count);
    for (uint32_t i = 0; i < header.count; ++i) {
        const size_t at = offsetof(ND_ADDRESS_LIST, addresses) + i * sizeof(sockaddr_in);
        // The count comes from the provider, so an entry has to lie wholly within the bytes
        // fetched before it is read.
        if (at + sizeof(sockaddr_in) > bytes.size())
            break;
        sockaddr_in entry{};
        std::memcpy(&entry, bytes.data() + at, sizeof entry);
        if (entry.sin_family != AF_INET)
            continue;
        char text[22] = {};
        ::inet_ntop(AF_INET, &entry.sin_addr, text, sizeof text);
        LOG_INFO("  [{}] IPv4: {}:{}", i, text, ntohs(entry.sin_port));
    }
}

// Opens the adapter, checks it, and builds the queues, the connector and the shared memory region
// in that order. On failure it returns at once and leaves what exists so far to the caller, which
// is why open() calls cleanup_resources.
int32_t CWinRoceStreamChannel::initialize()
{
    LOG_INFO("Initializing ND resources...");
    LOG_INFO("Bind IP: '{}'", m_bind_ip.empty() ? std::string("(empty)") : m_bind_ip);
    print_available_addresses();
    // The zeroed address is INADDR_ANY, and it stays so when no bind address is given.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (!m_bind_ip.empty()) {
        in_addr parsed{};
        if (::inet_pton(AF_INET, m_bind_ip.c_str(), &parsed) != 1) {
            LOG_ERROR("Invalid bind IP address: {}", m_bind_ip);
            return kRdmaChannelFailure;
        }
        address.sin_addr = parsed;
        LOG_INFO("Using provided bind IP: {} (s_addr=0x{:x})", m_bind_ip, parsed.s_addr);
        // A failed check gives a warning and nothing more; opening the adapter decides.
        const ND_RESULT check = NdCheckAddress(reinterpret_cast<const sockaddr*>(&address), sizeof address);
        if (check < 0)
            LOG_WARN("Bind IP {} is not in NetworkDirect provider address list (error: 0x{:x}), will try to open "
                     "adapter anyway",
                     m_bind_ip, static_cast<uint32_t>(check));
    } else {
        LOG_INFO("No bind IP provided, using INADDR_ANY to auto-select adapter");
    }
    ND_RESULT status = NdOpenAdapter(reinterpret_cast<const sockaddr*>(&address), sizeof address, &m_adapter);
    if (status < 0) {
        LOG_WARN("Failed to open ND adapter with address, error: 0x{:x}, trying alternative method",
                 static_cast<uint32_t>(status));
        // The second attempt gives up the requested address, so the adapter opened may not be the
        // one that carries it. With no bind address it repeats the first attempt.
        address.sin_addr.s_addr = 0;
        status = NdOpenAdapter(reinterpret_cast<const sockaddr*>(&address), sizeof address, &m_adapter);
        if (status < 0) {
            LOG_ERROR("Failed to open ND adapter with alternative method (INADDR_ANY), error: 0x{:x}",
                      static_cast<uint32_t>(status));
            return kRdmaChannelFailure;
        }
    }
    LOG_INFO("ND adapter opened successfully");
    status = m_adapter->CreateOverlappedFile(&m_overlapped_file);
    if (status < 0) {
        LOG_ERROR("Failed to create overlapped file, error: 0x{:x}", static_cast<uint32_t>(status));
        return kRdmaChannelFailure;
    }
    ND2_ADAPTER_INFO info{};
    status = query_adapter(&info);
    if (status < 0) {
        LOG_ERROR("Failed to query adapter info, error: 0x{:x}", static_cast<uint32_t>(status));
        return kRdmaChannelFailure;
    }
    // An adapter without this flag is refused even though it opened.
    if ((info.AdapterFlags & ND_ADAPTER_FLAG_IN_ORDER_DMA_SUPPORTED) == 0) {
        LOG_ERROR("Adapter does not support in-order RDMA.");
        return kRdmaChannelFailure;
    }
    LOG_INFO("Adapter Info:");
    LOG_INFO("  Vendor ID: 0x{:x}", info.VendorId);
    LOG_INFO("  Device ID: 0x{:x}", info.DeviceId);
    LOG_INFO("  Max Registration Size: {}", info.MaxRegistrationSize);
    LOG_INFO("  Max Transfer Length: {}", info.MaxTransferLength);
    LOG_INFO("  Max Initiator SGE: {}", info.MaxInitiatorSge);
    LOG_INFO("  Max Receive SGE: {}", info.MaxReceiveSge);
    // The queues get the full depths the adapter reports. These members keep the limits for use
    // after this call.
    m_receive_queue_depth = info.MaxReceiveQueueDepth;
    m_initiator_queue_depth = info.MaxInitiatorQueueDepth;
    m_inbound_read_limit = info.MaxInboundReadLimit;
    LOG_INFO("Optimized queue configuration for high bandwidth:");
    LOG_INFO("  Receive Queue Depth: {} (max: {})", info.MaxReceiveQueueDepth, info.MaxReceiveQueueDepth);
    LOG_INFO("  Initiator Queue Depth: {} (max: {})", info.MaxInitiatorQueueDepth, info.MaxInitiatorQueueDepth);
    LOG_INFO("  Completion Queue Depth: {} (max: {})", info.MaxReceiveQueueDepth, info.MaxCompletionQueueDepth);
    LOG_INFO("  Max Receive SGE: {} (max: {})", info.MaxReceiveSge, info.MaxReceiveSge);
    LOG_INFO("  Max Initiator SGE: {} (max: {})", info.MaxInitiatorSge, info.MaxInitiatorSge);
    LOG_INFO("  Inline Data Size: {} (threshold: {})", info.InlineRequestThreshold, info.InlineRequestThreshold);
    LOG_INFO("  Max Transfer Length: {}", info.MaxTransferLength);
    // The chain stops at the first failure. The completion queue comes first because a queue pair
    // is created on one, and it gets as many entries as the receive queue has.
    if (create_completion_queue(info.MaxReceiveQueueDepth) != 0 || create_connector() != 0 ||
        create_queue_pair(info.MaxReceiveQueueDepth, info.MaxInitiatorQueueDepth) != 0)
        return kRdmaChannelFailure;
    if (create_memory_region(&m_global_mr) != 0) {
        LOG_ERROR("Failed to create global memory region");
        return kRdmaChannelFailure;
    }
    LOG_INFO("ND resources initialized successfully");
    return 0;
}

// Needs an open adapter. The structure is cleared first, so a failed query leaves no stale limits
// in it.
ND_RESULT CWinRoceStreamChannel::query_adapter(ND2_ADAPTER_INFO* info) const
{
    *info = ND2_ADAPTER_INFO{};
    // The provider reads the version to learn which layout the caller expects, so it has to be set
    // before the query.
    info->InfoVersion = ND_VERSION_2;
    uint32_t size = sizeof *info;
    return m_adapter->Query(info, &size);
}

// Tears down from the users to the resources: waiters and threads end first, then the connection,
// then the adapter objects, and the framework last. The buffers go back after that, when no
// receive can refer to them any more.
void CWinRoceStreamChannel::close()
{
    // The exchange lets one caller through; a second or concurrent close returns at once.
    if (!m_is_open.exchange(false))
        return;
    // Cleared before the wake-up, since waiters test this flag and would otherwise go back to
    // sleep.
    m_acquiring.store(false);
    wake_waiters();
    stop_warmup_thread();
    stop_polling_thread();
    join_polling_thread();
    if (m_is_connected.load()) {
        disconnect();
        m_is_connected.store(false);
    }
    cleanup_resources();
    release_warmup_leftovers();
    NdCleanup();
    // Every buffer still held goes back to the stream module.
    std::vector<BufferPtr> held;
    {
        std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
        for (auto& item : m_active_buffers)
            if (item.second.buffer)
                held.push_back(std::move(item.second.buffer));
        m_active_buffers.clear();
        m_active_buffers.rehash(8);
        m_active_buffer_count.store(0);
    }
    {
        std::lock_guard<std::mutex> lock(m_completed_mutex);
        for (auto& buffer : m_completed_queue)
            held.push_back(std::move(buffer));
        m_completed_queue.clear();
        m_completed_count.store(0);
    }
    for (auto& buffer : held)
        give_back(std::move(buffer));
    LOG_INFO("WinRoCE channel closed");
}

// Refuses a buffer that is still posted before prepare can touch it. The lock is dropped again
// before prepare runs, so submit_buffer repeats the test. A null buffer skips prepare and is
// refused there.
int CWinRoceStreamChannel::submit_prepared_buffer(BufferPtr buffer,
                                                  const std::function<void(const BufferPtr&)>& prepare)
{
    if (buffer && buffer->data()) {
        std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
        if (m_active_buffers.count(reinterpret_cast<uintptr_t>(buffer->data())) != 0)
            return submit_result::kAlreadyHeld; // still posted: the camera may be writing it
    }
    if (buffer)
        prepare(buffer);
    return submit_buffer(std::move(buffer));
}

// Registers the buffer's memory, enters it in the active map and posts a receive for it. The data
// address is the key, so one address can be posted once at a time. kTaken is returned after a
// successful post; the other results leave no entry from this call.
int CWinRoceStreamChannel::submit_buffer(BufferPtr buffer)
{
    if (!buffer) {
        LOG_ERROR("Invalid buffer pointer");
        return submit_result::kRefused;
    }
    if (!m_is_open.load()) {
        LOG_WARN("Channel is closed or closing, reject buffer submission");
        return submit_result::kRefused;
    }
    // Set while stop_acquisition runs, so no new receive slips in behind its flush.
    if (m_acquisition_stopped.load()) {
        LOG_WARN("Acquisition is stopped, rejecting new buffer submission");
        return submit_result::kRefused;
    }
    const uint64_t size = buffer->allocated_size();
    void* data = buffer->data();
    LOG_DEBUG("submit_buffer: buffer_ptr=0x{:x}, buffer_size={}, last_buffer_size={}",
              reinterpret_cast<uintptr_t>(data), size, m_last_buffer_size);
    // The connection is made on demand: after a stop or a revoke has released it, the next
    // submission sets it up again.
    if (!ensure_qp_and_connection())
        return submit_result::kRefused;
    perform_warmup_if_needed();
    if (!data) {
        LOG_ERROR("submit_buffer: CBuffer has null data pointer");
        return submit_result::kRefused;
    }
    IND2MemoryRegion* region = get_or_create_mr(data, size);
    if (!region) {
        LOG_ERROR("Failed to get or create memory region for buffer 0x{:x}", reinterpret_cast<uintptr_t>(data));
        return submit_result::kRefused;
    }
    const auto key = reinterpret_cast<uintptr_t>(data);
    {
        std::unique_lock<std::mutex> lock(m_active_buffers_mutex);
        // The test has to be repeated under the lock that also covers the insertion, or two
        // threads could post the same address. The region obtained above is released again, to
        // balance get_or_create_mr.
        if (m_active_buffers.count(key) != 0) {
            LOG_DEBUG("submit_buffer: buffer 0x{:x} already in active_buffers, rejecting", key);
            lock.unlock();
            release_mr(data, size);
            return submit_result::kAlreadyHeld;
        }
        // The entry goes in before the post, so a posted receive does not lack its buffer. A
        // failed post takes it out again.
        m_active_buffers.emplace(key, ActiveBufferEntry{buffer, region, size, false});
        if (!post_receive_wr(data, size, region)) {
            LOG_ERROR("Failed to post receive WR for buffer 0x{:x}", key);
            m_active_buffers.erase(key);
            // The lock is released before release_mr, here as on the path above, so that call runs
            // without the map's mutex.
            lock.unlock();
            release_mr(data, size);
            return submit_result::kRefused;
        }
        // Counted after the post has succeeded, so a failed one needs no correction.
        m_active_buffer_count.fetch_add(1);
        notify_poll_thread();
    }
    LOG_DEBUG("after submit or re-submit buffer, active_buffers_size {}", m_active_buffer_count.load());
    return submit_result::kTaken;
}

// Forgets the active buffers and releases their memory regions. Unlike close(), it does not pass
// the buffers to give_back; the map just drops its references. No receive may still be posted for
// them when this runs.
void CWinRoceStreamChannel::clear_active_buffer_registry()
{
    std::vector<std::pair<void*, uint64_t>> noted;
    {
        std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
        // Address and size are noted because the entries are gone by the time the regions are
        // released, outside the lock.
        for (const auto& item : m_active_buffers)
            if (item.second.region)
                noted.emplace_back(reinterpret_cast<void*>(item.first), item.second.size);
        m_active_buffers.clear();
        m_active_buffers.rehash(8);
        m_active_buffer_count.store(0);
    }
    for (const auto& item : noted)
        release_mr(item.first, item.second);
    LOG_INFO("Active buffer registry cleared, released {} MR entries", noted.size());
}

void CWinRoceStreamChannel::revoke_all_buffers()
{
    LOG_INFO("Revoking all buffers...");
    {
        // The receives posted for these buffers are taken back from the
        // queue pair first: forgetting them only here would leave them
        // posted, and the camera would write into a buffer posted again
        // later, or one the caller holds. A flushed queue pair takes no
        // more receives: the next submission connects anew.
        std::lock_guard<std::mutex> connection_lock(m_connection_mutex);
        // There may be no queue pair, for instance before the first submission; then there is
        // nothing to flush.
        if (IND2QueuePair* qp = m_qp.load()) {
            const ND_RESULT flushed = qp->Flush();
            if (flushed < 0)
                LOG_WARN("Failed to flush QP, error: 0x{:x}", static_cast<uint32_t>(flushed));
        }
        // The flush ends the posted receives as completions, which have to be taken off the queue
        // before the connection objects go.
        drain_completion_queue();
        release_warmup_leftovers();
        if (m_is_connected.load()) {
            disconnect();
            release_connection_objects();
            m_is_connected.store(false);
        }
    }
    // Comes last, since the regions must stay registered as long as receives could use them.
    clear_active_buffer_registry();
    LOG_INFO("All buffers revoked successfully");
}

// The swap hands over the whole list and leaves an empty one, so each buffer is returned once and
// the lock is held briefly.
std::vector<BufferPtr> CWinRoceStreamChannel::take_released_buffers()
{
    std::lock_guard<std::mutex> lock(m_released_mutex);
    std::vector<BufferPtr> taken;
    taken.swap(m_released_buffers);
    return taken;
}

// Returns the oldest completed buffer, or null after a timeout, a stop or a close. A timeout of 0
// looks once without waiting. With no acquisition running the wait ends at once.
BufferPtr CWinRoceStreamChannel::get_completed_buffer(uint32_t timeout_ms)
{
    std::unique_lock<std::mutex> lock(m_completed_mutex);
    // A wait ends with a buffer, at a stop or close, or at the deadline.
    const auto done = [this] {
        return !m_completed_queue.empty() || m_acquisition_stopped.load() || !m_acquiring.load();
    };
    if (m_completed_queue.empty() && timeout_ms != 0) {
        if (timeout_ms == kNoLimit)
            m_completed_cv.wait(lock, done);
        else
            m_completed_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), done);
    }
    // The wait can end for other reasons than a buffer, so the queue is tested again. Buffers
    // still queued at a stop are handed out all the same.
    if (m_completed_queue.empty())
        return nullptr;
    BufferPtr buffer = std::move(m_completed_queue.front());
    m_completed_queue.pop_front();
    m_completed_count.fetch_sub(1);
    return buffer;
}

// Takes what is ready, up to the limit: with 40 queued the caller gets 32 and 8 remain. It waits
// just when nothing is ready, and then returns with what is there at the wake-up instead of
// filling the list. An empty list means a timeout or a stop.
std::vector<BufferPtr> CWinRoceStreamChannel::get_completed_buffers(uint32_t timeout_ms)
{
    std::vector<BufferPtr> list;
    list.reserve(kMaxCompletedPerCall);
    std::unique_lock<std::mutex> lock(m_completed_mutex);
    // Must run with the queue's mutex held, as both calls below do; the count then stays in step
    // with the queue.
    const auto take = [&] {
        while (!m_completed_queue.empty() && list.size() < kMaxCompletedPerCall) {
            list.push_back(std::move(m_completed_queue.front()));
            m_completed_queue.pop_front();
            m_completed_count.fetch_sub(1);
        }
    };
    take();
    if (!list.empty() || timeout_ms == 0)
        return list;
    const auto done = [this] {
        return !m_completed_queue.empty() || m_acquisition_stopped.load() || !m_acquiring.load();
    };
    if (timeout_ms == kNoLimit)
        m_completed_cv.wait(lock, done);
    else
        m_completed_cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), done);
    take();
    return list;
}

// Taking the mutex closes a gap: a waiter that has just tested the old flags already sleeps by the
// time the lock is granted, so the notification reaches it. The flags have to be stored before
// this call.
void CWinRoceStreamChannel::wake_waiters()
{
    std::lock_guard<std::mutex> lock(m_completed_mutex);
    m_completed_cv.notify_all();
}

// Everything on the host side is ready before the camera is told to start, so its first data finds
// the polling thread running.
int32_t CWinRoceStreamChannel::start_acquisition()
{
    LOG_INFO("Starting acquisition...");
    // Waiters return at once while this is false, so it is set before anything else.
    m_acquiring.store(true);
    update_poll_interval_from_frame_rate();
    start_polling_thread();
    const int32_t status = execute_command("AcquisitionStart");
    if (status != 0)
        m_acquiring.store(false); // the module undoes the start with a stop
    return status;
}

// Silences the camera first, then turns away submissions and waiters, ends the threads, and
// finally takes back the posted receives and drops the connection. The return value is 0 in every
// case.
int32_t CWinRoceStreamChannel::stop_acquisition()
{
    LOG_INFO("Stopping acquisition...");
    // A failed command is logged and passed over, because the host side has to be cleaned up even
    // when the camera no longer answers.
    if (send_write_reg_command(kRegTransferSwitch, 0) != 0)
        LOG_WARN("Failed to stop acquisition, but continuing");
    if (execute_command("AcquisitionStop") != 0)
        LOG_WARN("Failed to stop acquisition, but continuing");
    if (send_write_reg_command(kRegStopAck, 1) != 0)
        LOG_WARN("Failed to stop acquisition, but continuing");
    {
        // Under the queue's mutex, so that no waiter tests its condition
        // between the stores and the wake-up.
        std::lock_guard<std::mutex> lock(m_completed_mutex);
        m_acquisition_stopped.store(true, std::memory_order_seq_cst);
        m_acquiring.store(false);
    }
    wake_waiters();
    LOG_INFO("Acquisition stopped flag set, new WR submissions will be rejected");
    stop_warmup_thread();
    stop_polling_thread();
    LOG_INFO("post_recv={}, poll_cq={}, cq_success={}, cq_canceled={}, cq_error={}, cq_other={}", post_recv.load(),
             poll_cq.load(), cq_success.load(), cq_canceled.load(), cq_error.load(), cq_other.load());
    // Reset after the summary above, so the next acquisition counts from zero.
    for (auto* counter : {&post_recv, &poll_cq, &cq_success, &cq_canceled, &cq_error, &cq_other})
        counter->store(0);
    // A handshake still running on a submitting thread ends first.
    std::lock_guard<std::mutex> connection_lock(m_connection_mutex);
    if (IND2QueuePair* qp = m_qp.load()) {
        // The flush ends the receives still posted, which is what lets the drain below collect
        // them. It has to come before the queue pair is destroyed.
        const ND_RESULT flushed = qp->Flush();
        if (flushed < 0)
            LOG_WARN("Failed to flush QP, error: 0x{:x}", static_cast<uint32_t>(flushed));
    }
    drain_completion_queue();
    // The flush ended every warm-up receive still posted.
    release_warmup_leftovers();
    if (m_is_connected.load()) {
        LOG_INFO("Disconnect CM to ensure clean state for next acquisition");
        disconnect();
        // With the objects gone, the next submission has to build a new connection.
        release_connection_objects();
        m_is_connected.store(false);
        LOG_INFO("Connection state reset, will re-establish connection on next acquisition");
    }
    // Cleared last, so submissions are refused throughout the teardown. m_acquiring stays false,
    // so waiters still return at once until the next start.
    m_acquisition_stopped.store(false, std::memory_order_release);
    LOG_INFO("Acquisition stopped.");
    return 0;
}

// Follows disconnect(), with m_connection_mutex held, as both stop_acquisition and
// revoke_all_buffers do. Each object is tested and its pointer cleared, so a repeated call does
// not release the connector or the listener twice.
void CWinRoceStreamChannel::release_connection_objects()
{
    if (m_connector) {
        m_connector->Release();
        m_connector = nullptr;
        LOG_INFO("Connector released after disconnect");
    }
    if (m_qp.load()) {
        destroy_qp();
        LOG_INFO("QP destroyed after disconnect");
    }
    if (m_listener) {
        m_listener->Release();
        m_listener = nullptr;
        LOG_INFO("Listener released after disconnect for clean reconnect");
    }
}
