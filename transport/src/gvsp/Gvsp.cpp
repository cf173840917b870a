/*
 * Runs a stream by moving buffers between the free queue of a pool and a transport channel, both
 * owned by the module. Buffers are announced and pre-submitted while stopped; starting tops up the
 * channel, starts it and wakes one submit thread, which feeds it free buffers until stopping
 * collects everything back into the pool. m_mutex serialises setup, start and stop, while
 * m_submit_mutex protects the thread's wake-up on m_streaming and m_exit. The channel pointer is
 * replaced atomically, so code running beside a swap works on its own reference.
 */
#include "gvsp/Gvsp.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "device/DeviceBus.h"
#include "schnls/SocketChannel.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

namespace {
// handle_buffer_submit asks for at most 32 buffers at a time, which submit_buffers fetches as four
// batches of 8 when the pool can fill each one. Between batches the stop flags are checked again.
constexpr uint32_t kMaxSubmitPerPass = 32;
constexpr uint32_t kMaxSubmitPerCall = 64;
constexpr uint32_t kSubmitBatch = 8;
} // namespace

// The channel is only created here; initialize gives it the device and opens it. Whatever goes
// wrong, an unknown transport type included, reaches the caller as the same runtime_error.
CGvspModule::CGvspModule(uint32_t transport_type, const std::string& bind_ip)
    : m_transport_type(transport_type), m_bind_ip(bind_ip)
{
    try {
        m_channel = std::shared_ptr<IStreamChnlProxy>(create_stream_channel(transport_type));
        m_buffer_manager = std::make_unique<CBufferManager>();
    } catch (...) {
        m_channel.reset();
        m_buffer_manager.reset();
        throw std::runtime_error("open gvsp module failed");
    }
}

// The order matters: the stream is stopped, the submit thread joined, and only then are channel
// and pool released, because that thread uses the pool without checking for null. Exceptions are
// swallowed, since one leaving a destructor would end the process.
CGvspModule::~CGvspModule()
{
    LOG_INFO("CGvspModule destructor called");
    try {
        stop_acquisition();
    } catch (...) {
    }
    stop_submit_thread();
    try {
        if (m_channel)
            m_channel->close();
        LOG_INFO("Stream channel closed...");
    } catch (...) {
    }
    m_channel.reset();
    m_buffer_manager.reset();
}

// Ends the submit thread for good, unlike stop_acquisition, which only parks it. The flags are set
// first; then each place the thread may wait in is woken: the pool, the channel and the condition
// variable.
void CGvspModule::stop_submit_thread()
{
    m_exit.store(true);
    m_streaming.store(false);
    if (m_buffer_manager)
        m_buffer_manager->set_stop_waiting(true);
    if (auto channel = current_channel())
        channel->wake_waiters();
    {
        // The empty critical section closes a gap: a thread that has just tested the flags but
        // does not wait yet still holds this mutex. Once it has been taken here, the thread is
        // either waiting, and gets the notification, or will see the new flags.
        std::lock_guard<std::mutex> lock(m_submit_mutex);
    }
    m_submit_cv.notify_all();
    // Every wait of the submit thread is bounded (at most 100 ms) once the
    // exit flag is set, so the thread is joined rather than left running
    // against a module that is going away.
    if (m_submit_thread.joinable()) {
        LOG_INFO("Waiting for {} thread to exit...", "submit");
        m_submit_thread.join();
        LOG_INFO("{} thread exited", "submit");
    }
}

// Only builds the object; opening and installing it are left to the caller, which lets
// set_transport_type prepare a replacement beside the running channel. A type added here must also
// be accepted by is_known_transport_type, or set_transport_type refuses it.
std::unique_ptr<IStreamChnlProxy> CGvspModule::create_stream_channel(uint32_t type) const
{
    switch (type) {
    case 0:
        return std::make_unique<CWinRoceStreamChannel>(m_bind_ip, std::string());
    case 1:
        return std::make_unique<CFilterDriverChannel>();
    case 2:
        return std::make_unique<CSocketStreamChannel>(m_bind_ip);
    default:
        throw std::runtime_error("Unsupported transport type");
    }
}

bool CGvspModule::initialize(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_channel)
        return false;
    // Kept besides the copy given to the channel, because set_transport_type needs it for a
    // replacement channel. It has to be copied before the parameter is moved from.
    m_device = device;
    try {
        m_channel->set_device(std::move(device));
        return m_channel->open();
    } catch (const std::runtime_error& error) {
        // After a runtime_error the module is left without channel and pool, so later calls to
        // start or to set up buffers return GEV_ERR_NOT_AVAILABLE. An open that merely returns
        // false keeps both.
        std::atomic_store(&m_channel, std::shared_ptr<IStreamChnlProxy>());
        m_buffer_manager.reset();
        LOG_ERROR("open gvsp module failed, {}", error.what());
        throw;
    }
}

bool CGvspModule::has_channel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel != nullptr;
}

// Without a channel there is nothing to configure, and that counts as success.
int32_t CGvspModule::initialize_stream_channel_config()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel ? m_channel->initialize_stream_channel_config() : 0;
}

// Sets the values that frame delivery works with: the pixel format used when a frame brings none,
// and the mode and segment count that make up the expected id step.
void CGvspModule::set_stream_info(const GEV_STREAM_LAYOUT& layout)
{
    if (m_buffer_manager)
        m_buffer_manager->set_stream_layout(layout.chunk_count, layout.chunk_size, layout.pixel_format);
    m_pixel_format.store(layout.pixel_format);
    m_gige_mode.store(layout.gige_mode);
    // A count of 0 is stored as 1, since the id step is a multiple of it and is used as a divisor
    // when dropped frames are counted.
    m_segments_per_buffer.store(layout.segments_per_buffer == 0 ? 1 : layout.segments_per_buffer);
}

// Prepares the new channel completely before touching the old one, so both exist for a short time.
// An exception while creating or opening the replacement destroys it and leaves the current
// channel and type in force.
int32_t CGvspModule::set_transport_type(uint32_t type)
{
    if (m_streaming.load()) {
        LOG_WARN("The device has started to take stream, please stop the stream first. ");
        return GEV_ERR_BUSY;
    }
    // An unknown type is refused before anything is torn down, so the
    // current channel stays usable.
    if (!is_known_transport_type(type)) {
        LOG_ERROR("Unsupported transport type {}", type);
        return GEV_ERR_UNEXPECTED;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // Asking for the current type changes nothing: the channel stays open and keeps the buffers
    // submitted to it.
    if (type == m_transport_type.load())
        return 0;
    try {
        auto replacement = create_stream_channel(type);
        // The new channel gets the device and is opened; a channel that
        // cannot open (RDMA without NetworkDirect) leaves the old one in place.
        replacement->set_device(m_device);
        replacement->open();
        if (m_channel) {
            m_channel->stop_acquisition();
            m_channel->close();
            // Every buffer the old channel held, the pre-submitted ones too,
            // goes back to the pool's free queue: the next start hands it to
            // the new channel.
            if (m_buffer_manager) {
                for (const auto& buffer : m_channel->take_released_buffers())
                    m_buffer_manager->release_buffer(buffer);
            }
        }
        // The camera's stream channel is pointed at the new channel (and a
        // socket channel sizes its queues); this fails harmlessly while the
        // device is not connected, whose next connection does it.
        const int32_t configured = replacement->initialize_stream_channel_config();
        if (configured != 0)
            LOG_WARN("stream channel of the new transport not configured yet, status {}", configured);
        // Stored atomically because other threads fetch the pointer without holding m_mutex.
        // Whoever still has a reference to the old channel keeps that object alive until letting
        // go of it.
        std::atomic_store(&m_channel, std::shared_ptr<IStreamChnlProxy>(std::move(replacement)));
        m_transport_type.store(type);
        return 0;
    } catch (const std::exception& error) {
        LOG_ERROR("rebuild transport layer resources faild... {}", error.what());
        return GEV_ERR_UNEXPECTED;
    } catch (...) {
        LOG_ERROR("rebuild transport layer resources faild...");
        return GEV_ERR_UNEXPECTED;
    }
}

// Replaces the internal buffers in a fixed order: the channel lets go of the old ones, the pool is
// rebuilt, addresses that vanished are revoked, and the new buffers are submitted. Success does
// not mean that every buffer was submitted; those left over wait in the pool, and
// start_acquisition offers them again.
int32_t CGvspModule::set_frame_buffer_num(uint32_t count, uint64_t buffer_size, uint64_t raw_data_size,
                                          uint32_t default_width, uint32_t default_height)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't set internal buffers when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    try {
        // The old internal buffers leave the pool, so the channel lets go of them too.
        if (m_channel && m_buffer_manager->mode() != CBufferManager::Mode::External) {
            if (count == 0)
                LOG_DEBUG("Revoking all buffers when node_num is 0");
            m_channel->revoke_all_buffers();
            // What the channel gave back is the pool's to lay out again below.
            m_channel->take_released_buffers();
        }
        LOG_INFO("Setting up internal buffers: count={}, size={} bytes", count, buffer_size);
        // The addresses are noted before the rebuild so that the lists can be compared afterwards:
        // with A, B, C before and B, D after, the channel is told to forget A and C.
        const std::vector<const void*> before = m_buffer_manager->announced_addresses();
        const int32_t status =
            m_buffer_manager->set_internal_buffers(count, buffer_size, m_transport_type.load(), raw_data_size);
        // Buffers the pool dropped are gone for the channel too (their
        // memory may come back at the same address with another size).
        if (m_channel) {
            const std::vector<const void*> after = m_buffer_manager->announced_addresses();
            for (const void* address : before)
                if (std::find(after.begin(), after.end(), address) == after.end())
                    m_channel->revoke_buffer(address);
        }
        // Checked only after the vanished addresses were revoked, so that channel and pool agree
        // even when the rebuild failed. The default size is left unchanged in that case.
        if (status != 0) {
            LOG_ERROR("set internal buffers node={}, size={}, catch an error {}.", count, buffer_size, status);
            return status;
        }
        m_default_width.store(default_width);
        m_default_height.store(default_height);
        LOG_DEBUG("Pre-submitting {} internal buffers to stream channel", count);
        // Count 0 empties the pool: there is nothing to stream with.
        if (m_buffer_manager->announced_count() == 0) {
            LOG_ERROR("No buffers available for pre-submission");
            return GEV_ERR_NOT_AVAILABLE;
        }
        uint32_t submitted = 0;
        // The loop ends at once without a channel. A failed acquire or submit only skips that
        // turn, so one refused buffer does not keep the others from being tried.
        for (uint32_t i = 0; i < count && m_channel; ++i) {
            BufferPtr buffer = m_buffer_manager->acquire_buffer();
            if (!buffer) {
                LOG_WARN("Failed to acquire internal buffer {} for pre-submission", i);
                continue;
            }
            if (m_channel->submit_buffer(buffer) != submit_result::kTaken) {
                LOG_WARN("Failed to pre-submit internal buffer {}, releasing back to pool", i);
                m_buffer_manager->release_buffer(buffer);
            } else {
                LOG_DEBUG("Successfully pre-submitted internal buffer {}", i);
                ++submitted;
            }
        }
        LOG_INFO("Pre-submission completed: {}/{} buffers successfully submitted", submitted, count);
        return 0;
    } catch (GEV_ERROR code) {
        LOG_ERROR("set internal buffers node={}, size={}, catch an error {}.", count, buffer_size,
                  static_cast<int>(code));
        return code;
    } catch (...) {
        LOG_ERROR("set internal buffers node={}, size={}, catch an unknown exception.", count, buffer_size);
        return GEV_ERR_UNEXPECTED;
    }
}

// Announces memory supplied by the caller and offers a free buffer to the channel right away. Once
// the announcement has succeeded the result is 0 even if that offer fails, since the buffer then
// stays in the pool for the next start.
int32_t CGvspModule::register_buffer(void* data, uint64_t size, uint64_t raw_data_size,
                                     uint32_t default_width, uint32_t default_height)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't register buffer when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    const bool extend = m_transport_type.load() == 0;
    const int32_t status = m_buffer_manager->announce_buffer(data, size, extend, raw_data_size);
    if (status != 0)
        return status;
    // The defaults change only when both dimensions are given; a call with width 1920 and height 0
    // leaves the earlier pair in place.
    if (default_width != 0 && default_height != 0) {
        m_default_width.store(default_width);
        m_default_height.store(default_height);
    }
    LOG_DEBUG("Pre-submitting external buffer to stream channel buffer size {}, raw data size {}, use extend "
              "buffer {}",
              size, raw_data_size, extend);
    // The pool chooses which free buffer to return, so this need not be the one just announced.
    BufferPtr buffer = m_buffer_manager->acquire_buffer();
    if (!buffer) {
        LOG_WARN("Failed to acquire external buffer for pre-submission");
    } else if (!m_channel || m_channel->submit_buffer(buffer) != submit_result::kTaken) {
        LOG_WARN("Failed to pre-submit external buffer, releasing back to pool");
        m_buffer_manager->release_buffer(buffer);
    } else {
        LOG_DEBUG("Successfully pre-submitted external buffer");
    }
    return 0;
}

// Works only while stopped, and only for an address the pool knows. The channel gives up the
// memory before the pool does, so that it no longer refers to a buffer the caller may free after
// this returns.
int32_t CGvspModule::unregister_buffer(void* data)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't unregister buffer when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    if (!m_buffer_manager->find_buffer(data)) {
        LOG_ERROR("preallocated_ptr {} is not registe to buffer pool.", fmt::ptr(data));
        return GEV_ERR_NOT_AVAILABLE;
    }
    if (m_channel)
        m_channel->revoke_buffer(data);
    return m_buffer_manager->revoke_buffer(data);
}

// Called by start_acquisition with m_mutex held, and only while no thread has been created:
// assigning to a std::thread that is still joinable would terminate the process. The new thread
// first blocks in submit_thread_func until m_streaming is set.
int32_t CGvspModule::create_worker_threads()
{
    try {
        m_submit_thread = std::thread(&CGvspModule::submit_thread_func, this);
    } catch (const std::exception& error) {
        LOG_ERROR("Failed to create submit thread: {}", error.what());
        return GEV_ERR_RESOURCE;
    } catch (...) {
        LOG_ERROR("Failed to create submit thread: unknown exception");
        return GEV_ERR_RESOURCE;
    }
    m_submit_thread_created = true;
    LOG_INFO("Completion, Submit thread created successfully");
    return 0;
}

// Resets the counters, fills the channel, starts it, and sets m_streaming last, so the submit
// thread stays parked if anything fails before that. The thread is created on the first start and
// reused by later ones.
int32_t CGvspModule::start_acquisition()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_streaming.load()) {
            LOG_WARN("The device has started to take stream, please stop the stream first. ");
            return GEV_ERR_INVALID_MODE;
        }
        if (!m_channel || !m_buffer_manager)
            return GEV_ERR_NOT_AVAILABLE;
        m_exit.store(false);
        m_total_frames.store(0);
        // Id 0 means no reference, so the first frame of the new run is not compared with an id
        // from the previous one.
        m_last_frame_id.store(0);
        m_dropped_frames.store(0);
        m_buffer_manager->set_stop_waiting(false);
        if (!m_submit_thread_created) {
            const int32_t status = create_worker_threads();
            if (status != 0)
                return status;
        } else {
            LOG_DEBUG("Reusing existing streaming thread");
        }
        // Free buffers go to the channel before the camera is told to start,
        // so that the first frames find one (the submit thread takes over
        // once streaming).
        for (uint32_t n = available_slots(m_channel->get_active_buffer_count()); n > 0; --n) {
            BufferPtr buffer = m_buffer_manager->acquire_buffer();
            if (!buffer)
                break;
            // The number of tries was fixed from the slots free at the beginning: with 10 buffers
            // announced and 6 active there are at most 4. The first buffer not taken goes back to
            // the pool and ends the filling, without failing the start.
            if (m_channel->submit_buffer(buffer) != submit_result::kTaken) {
                m_buffer_manager->release_buffer(buffer);
                break;
            }
        }
        // The channel starts first: a channel that cannot start leaves the
        // module stopped, with the channel's own start undone.
        const int32_t status = m_channel->start_acquisition();
        if (status != 0) {
            LOG_ERROR("can not open the underlying module for streaming, error is {}.", status);
            m_channel->stop_acquisition();
            for (const auto& buffer : m_channel->take_released_buffers())
                m_buffer_manager->release_buffer(buffer);
            return status;
        }
        for (const auto& buffer : m_channel->take_released_buffers())
            m_buffer_manager->release_buffer(buffer);
        {
            // The flag is changed under the mutex the submit thread waits with; otherwise the
            // change could fall between its test and its wait, and the notification would be lost.
            std::lock_guard<std::mutex> submit_lock(m_submit_mutex);
            m_streaming.store(true);
        }
        m_submit_cv.notify_all();
        LOG_INFO("Start acquisition...");
    }
    m_buffer_manager->debug_print_input_queue("[StartAcquisition] After start");
    return 0;
}

// Parks the submit thread, stops the channel and gathers its buffers for the pool. Calling it
// while stopped is harmless and returns 0. A channel that reports an error is still emptied, and
// its status is returned at the end.
int32_t CGvspModule::stop_acquisition()
{
    int32_t status = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_streaming.load()) {
            LOG_WARN("The device has not started streaming yet, and it may be necessary to adjust the order of "
                     "function calls");
            LOG_INFO("Stop acquisition...");
            return 0;
        }
        {
            std::lock_guard<std::mutex> submit_lock(m_submit_mutex);
            m_streaming.store(false);
        }
        // Ends a wait for a free buffer in the submit thread, which the condition variable below
        // does not reach. start_acquisition turns it off again.
        if (m_buffer_manager)
            m_buffer_manager->set_stop_waiting(true);
        m_submit_cv.notify_all();
        if (m_channel) {
            status = m_channel->stop_acquisition();
            if (status != 0)
                LOG_WARN("Unable to stop the underlying module to stop stream, error {}", status);
            // Every buffer the channel held goes back to the free queue, so
            // that the next start streams with the whole pool again.
            std::vector<BufferPtr> back = m_channel->get_active_buffers();
            if (!back.empty())
                LOG_INFO("Releasing {} active buffers back to input queue after stop", back.size());
            // The active buffers have been copied to the local list before this; clearing the
            // registry first would lose track of them.
            m_channel->clear_active_buffer_registry();
            for (auto& buffer : m_channel->take_released_buffers())
                back.push_back(std::move(buffer));
            // A timeout of 0 takes what is ready without waiting, until nothing is left. Frames
            // completed but not yet reaped are discarded this way, and their buffers become free.
            while (BufferPtr buffer = m_channel->get_completed_buffer(0)) {
                LOG_INFO("Releasing completed buffer 0x{:x} back to input queue after stop",
                         reinterpret_cast<uintptr_t>(buffer->data()));
                back.push_back(std::move(buffer));
            }
            if (m_buffer_manager)
                for (const auto& buffer : back)
                    m_buffer_manager->release_buffer(buffer);
            // Threads blocked in the channel, such as a caller waiting in reap_frame_buffer, need
            // not sit out their timeout after the stop.
            m_channel->wake_waiters();
        }
        const uint64_t total = m_total_frames.load();
        const uint64_t dropped = m_dropped_frames.load();
        // The total counts delivered frames only, so the rate is dropped per delivered: 5 dropped
        // with 200 delivered gives 2.50%. With no frames it is 0, which avoids a division by zero.
        const double rate = total ? 100.0 * static_cast<double>(dropped) / static_cast<double>(total) : 0.0;
        LOG_INFO("Stop acquisition statistics: total_frames={}, dropped_frames={}, last_frame_id={}, frame "
                 "drop_rate={:.2f}%",
                 total, dropped, m_last_frame_id.load(), rate);
        m_last_frame_id.store(0);
    }
    LOG_INFO("Stop acquisition...");
    return status;
}

// Announced buffers minus those active in the channel: 8 announced and 5 active leave 3. Buffers
// in the caller's hands count as free slots too, so this is an upper limit and not the number
// ready to submit. An active count above the total gives 0 instead of wrapping.
uint32_t CGvspModule::available_slots(uint32_t active) const
{
    const std::size_t total = m_buffer_manager ? m_buffer_manager->announced_count() : 0;
    return total > active ? static_cast<uint32_t>(total - active) : 0;
}

// The outer loop parks the thread between runs, the inner one works while streaming. The thread
// therefore outlives a stop, and only m_exit ends it.
void CGvspModule::submit_thread_func()
{
    LOG_INFO("Submit thread started, waiting for acquisition to begin...");
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_submit_mutex);
            m_submit_cv.wait(lock, [this] { return m_streaming.load() || m_exit.load(); });
            // Tested before anything else after waking, so an exit request wins even if streaming
            // is set as well.
            if (m_exit.load()) {
                LOG_INFO("Submit thread received exit signal, terminating...");
                break;
            }
            LOG_DEBUG("Submit thread activated, starting buffer submission...");
        }
        SubmitContext context;
        while (m_streaming.load() && !m_exit.load()) {
            // Fetched anew on each pass, so the reference is not carried over from one pass to the
            // next and the counts belong to the current channel.
            const auto channel = current_channel();
            context.active = channel ? channel->get_active_buffer_count() : 0;
            context.input = static_cast<uint32_t>(m_buffer_manager->input_size());
            context.total = static_cast<uint32_t>(m_buffer_manager->announced_count());
            context.submitted = 0;
            if (context.input != 0 && context.total != 0) {
                context.submitted = handle_buffer_submit(context);
                // After any progress the loop tries again at once and the back-off starts over. A
                // pass that submitted nothing falls through to the idle wait, which keeps the loop
                // from spinning.
                if (context.submitted > 0) {
                    context.idle_count = 0;
                    continue;
                }
            }
            handle_idle_state(context);
        }
        LOG_DEBUG("Buffer submission completed, thread returning to wait state...");
    }
    LOG_INFO("Submit thread end...");
}

uint32_t CGvspModule::handle_buffer_submit(SubmitContext& context)
{
    if (context.input == 0)
        return 0;
    const uint32_t slots = available_slots(context.active);
    if (slots == 0) {
        LOG_DEBUG("Buffer submit: Input queue has {} buffers, active buffers: {}, total buffers: {}, "
                  "available_slots is 0, skipping",
                  context.input, context.active, context.total);
        return 0;
    }
    // The smallest limit wins: 40 slots and 50 queued buffers give 32, while 3 slots and 10 queued
    // give 3.
    const uint32_t n = std::min({slots, context.input, kMaxSubmitPerPass});
    LOG_DEBUG("Buffer submit: Input queue has {} buffers, active buffers: {}, total buffers: {}, "
              "available_slots: {}, submitting {} buffers",
              context.input, context.active, context.total, slots, n);
    return submit_buffers(n);
}

// Returns how many buffers the channel newly took, which may be fewer than asked for. It stops
// early when the pool runs dry, streaming ends or the channel refuses a buffer.
uint32_t CGvspModule::submit_buffers(uint32_t count)
{
    const auto channel = current_channel();
    if (!channel)
        return 0;
    uint32_t remaining = std::min(count, kMaxSubmitPerCall);
    uint32_t submitted = 0;
    std::vector<BufferPtr> batch;
    batch.reserve(kSubmitBatch);
    while (remaining > 0 && submitted < kMaxSubmitPerCall) {
        if (!m_streaming.load() || m_exit.load())
            break;
        batch.clear();
        m_buffer_manager->acquire_buffers_batch(batch, std::min(remaining, kSubmitBatch));
        if (batch.empty())
            break;
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const int result = channel->submit_buffer(batch[i]);
            if (result == submit_result::kTaken) {
                ++submitted;
            } else if (result == submit_result::kRefused) {
                for (std::size_t j = i; j < batch.size(); ++j)
                    m_buffer_manager->release_buffer(batch[j]);
                return submitted;
            }
        }
        // Buffers the channel already held count against the request too,
        // so that the loop always ends.
        remaining = remaining > batch.size() ? remaining - static_cast<uint32_t>(batch.size()) : 0;
        // For a request of 10 whose first batch of 8 holds 2 buffers already held, 6 are submitted
        // and 2 remain to be tried, although 4 are missing from the count.
        remaining = std::min({remaining, kMaxSubmitPerCall - submitted, count > submitted ? count - submitted : 0});
    }
    return submitted;
}

// Waits after a pass without progress, longer the more such passes follow each other: 2 ms for the
// first nine, 10 ms up to the 49th, 50 ms up to the 99th, then 100 ms.
void CGvspModule::handle_idle_state(SubmitContext& context)
{
    ++context.idle_count;
    uint32_t backoff_ms = 100;
    if (context.idle_count < 10)
        backoff_ms = 2;
    else if (context.idle_count < 50)
        backoff_ms = 10;
    else if (context.idle_count < 100)
        backoff_ms = 50;
    // Nothing to hand over: the pool signals a buffer given back to its free
    // queue, and stop wakes this wait too, so it does not poll while the
    // caller's buffers go back to the channel directly.
    if (context.input == 0) {
        // With buffers active in the channel the full 100 ms is used at once, as a returned buffer
        // ends the wait early. With none active the back-off applies.
        m_buffer_manager->wait_for_free_buffer(context.active == 0 ? backoff_ms : 100);
        return;
    }
    // Buffers wait but the channel has no free slot: wait for a change.
    const uint32_t wait_ms = context.active != 0 ? 2 : backoff_ms;
    const auto started = std::chrono::steady_clock::now();
    bool free_buffer = false;
    {
        std::unique_lock<std::mutex> lock(m_submit_mutex);
        // The predicate covers only stop and exit, so a slot becoming free does not end this wait.
        // That is why the time is just 2 ms while buffers are active, and why the queue and slots
        // are checked again afterwards.
        m_submit_cv.wait_for(lock, std::chrono::milliseconds(wait_ms),
                             [this] { return !m_streaming.load() || m_exit.load(); });
    }
    free_buffer = m_buffer_manager->input_size() != 0 &&
                  available_slots(current_channel() ? current_channel()->get_active_buffer_count() : 0) != 0;
    if (m_streaming.load() && !m_exit.load()) {
        if (free_buffer) {
            // Work is possible again, so the next idle spell starts with the short waits.
            context.idle_count = 0;
        } else if (context.idle_count % 100 == 0) {
            const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - started)
                                    .count();
            LOG_DEBUG("Submit thread is idle (count: {}), waited {}ms for buffer, active_buffers={}, "
                      "input_queue={}",
                      context.idle_count, waited, context.active, context.input);
        }
    }
}

// Holds m_mutex during the query, so the channel cannot be swapped or stopped through this module
// meanwhile.
int32_t CGvspModule::get_pkt_optimal_pkt_size(uint32_t* size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_channel)
        return GEV_ERR_NOT_AVAILABLE;
    return m_channel->get_pkt_optimal_pkt_size(size);
}

uint64_t CGvspModule::channel_received_bytes() const
{
    const auto channel = current_channel();
    return channel ? channel->get_received_bytes() : 0;
}

// This is the channel's own count, separate from m_dropped_frames, which is derived from gaps in
// the frame ids.
uint32_t CGvspModule::channel_lost_frames() const
{
    const auto channel = current_channel();
    return channel ? channel->get_dropped_frame_count() : 0;
}

// Only the socket channel offers this figure. For other transports, and without a channel, the
// cast yields null and the result is 0, which then does not show that no packets were missing.
uint64_t CGvspModule::channel_missing_packets() const
{
    const auto channel = current_channel();
    auto* socket = dynamic_cast<const CSocketStreamChannel*>(channel.get());
    return socket ? socket->missing_packets() : 0;
}

// The raw pointer from the cast stays valid because the local reference holds the channel until
// the return. As with the missing packets, 0 is also the answer for the other transports.
uint64_t CGvspModule::channel_incomplete_frames() const
{
    const auto channel = current_channel();
    auto* socket = dynamic_cast<const CSocketStreamChannel*>(channel.get());
    return socket ? socket->incomplete_frames() : 0;
}
