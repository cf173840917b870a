// CWinRoceStreamChannel: the completion polling thread with its adaptive
// intervals, and the receive warm-up that runs once per queue pair.
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using rdma_detail::hex;

namespace {
// Also the length of the result array on the polling thread's stack.
constexpr uint32_t kMaxResultsPerPoll = 1000;
// How long stop_polling_thread waits for the thread to park: 500000 us = 500 ms.
constexpr uint32_t kStopQuiesceUs = 500000;
// Used twice: for the submitter's wait and for the warm-up thread's own limit.
constexpr uint32_t kWarmupWaitMs = 5000;
constexpr uint32_t kRegWarmupCount = 0x0108;
constexpr uint32_t kRegWarmupStart = 0x010C;
// The cast brings the value into the signed type in which completion statuses are compared.
constexpr ND_RESULT kStatusCompletionAborted = static_cast<ND_RESULT>(0xC000013D);

} // namespace

namespace rdma_poll {

// A frame period of 0 stands for unknown and is read as 1000 us. The other helpers go through
// here, so none of them computes with a zero period.
uint32_t period_or_default(uint32_t period_us)
{
    return period_us == 0 ? 1000 : period_us;
}

// Shortest wait between polls: a quarter of the frame period, kept within 8 to 100 us. A period of
// 200 us gives 50, one of 20 us gives 8 and one of 1000 us gives 100.
uint32_t floor_us(uint32_t period_us)
{
    return std::clamp<uint32_t>(period_or_default(period_us) / 4, 8, 100);
}

// Interval while completions are arriving: half a frame period, but not below the floor. 16667 us
// gives 8333; for 10 us the half would be 5, so the floor of 8 applies.
uint32_t base_us(uint32_t period_us)
{
    return std::max(period_or_default(period_us) / 2, floor_us(period_us));
}

// Wait after the k-th empty poll in a row, growing in steps. It grows more slowly while buffers
// are posted, since an image may then arrive at any time. With a period of 1000 us the 20th empty
// poll waits 4000 us with buffers posted and 100000 us without.
uint32_t backoff_us(uint32_t k, uint32_t period_us, bool buffers_posted)
{
    // Held in 64 bits, because 100 * p would overflow 32 bits for long frame periods.
    const uint64_t p = period_or_default(period_us);
    uint64_t factor = 2;
    if (!buffers_posted)
        factor = k < 5 ? 2 : k < 10 ? 4 : k < 20 ? 10 : 100;
    else
        factor = k < 10 ? 2 : k < 50 ? 4 : k < 100 ? 10 : 20;
    // The upper bound is 100 periods or 100 ms, whichever is shorter. At a period of 10000 us,
    // factor 20 would ask for 200000 us and gets 100000.
    const uint64_t limit = std::min<uint64_t>(100 * p, 100000);
    const uint64_t candidate = std::min(factor * p, limit);
    // The floor matters for tiny periods only: with 3 us, factor 2 gives 6, which is raised to 8.
    return static_cast<uint32_t>(std::max<uint64_t>(candidate, floor_us(period_us)));
}

// Converts a frame rate to a period in microseconds, where 0 means that the rate is unusable. 30
// fps gives 33333.
uint32_t period_from_rate(double frames_per_second)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative rates.
    if (!(frames_per_second > 0))
        return 0;
    const double period = 1000000.0 / frames_per_second;
    // Rates above one million per second give 1 rather than 0, which would read as unknown. Very
    // low rates are capped at the 32-bit maximum, because converting a larger double would be
    // undefined.
    return period < 1.0 ? 1 : static_cast<uint32_t>(std::min(period, 4294967295.0));
}

} // namespace rdma_poll

// --- polling thread -----------------------------------------------------------

void CWinRoceStreamChannel::update_poll_interval_from_frame_rate()
{
    double rate = 0.0;
    const int32_t status = get_float_feature_value("AcquisitionFrameRate", &rate);
    // A failed read and an unusable rate both end up as 0 and take the default branch below.
    uint32_t period = status == 0 ? rdma_poll::period_from_rate(rate) : 0;
    if (period != 0) {
        LOG_INFO("Poll interval baseline from frame rate: {:.2f} fps -> {} us ({} ms)", rate, period,
                 period / 1000.0);
        LOG_INFO("Poll interval baseline from frame rate: {:.2f} fps -> period {} us, min poll {} us", rate, period,
                 rdma_poll::floor_us(period));
    } else {
        period = 1000;
        LOG_WARN("Failed to read AcquisitionFrameRate, using default frame period: {} us ({} ms)", 1000, 1.0);
    }
    m_frame_period_us.store(period);
    // Starts at the base interval with no empty polls counted, so that a back-off left from an
    // earlier run does not slow down the first images.
    m_poll_interval_us.store(rdma_poll::base_us(period));
    m_idle_poll_count.store(0);
}

// Called after a poll that found nothing. The count includes this poll, so k starts at 1; the next
// completion sets it back to 0.
void CWinRoceStreamChannel::update_idle_backoff()
{
    const uint32_t k = m_idle_poll_count.fetch_add(1) + 1;
    m_poll_interval_us.store(
        rdma_poll::backoff_us(k, m_frame_period_us.load(), m_active_buffer_count.load() > 0));
}

// Wait while buffers are registered. An interval of 0 means that none has been computed yet, and
// the base interval is used.
uint32_t CWinRoceStreamChannel::get_active_wait_us() const
{
    const uint32_t period = m_frame_period_us.load();
    const uint32_t interval = m_poll_interval_us.load();
    return std::max(interval == 0 ? rdma_poll::base_us(period) : interval, rdma_poll::floor_us(period));
}

// Wait while no buffer is registered, in whole milliseconds. Division truncates: 500 us would
// become 0, which the clamp raises to 1, while 2500 us gives 2.
uint32_t CWinRoceStreamChannel::get_idle_wait_ms() const
{
    const uint32_t interval = m_poll_interval_us.load();
    return interval == 0 ? 1 : std::clamp<uint32_t>(interval / 1000, 1, 100);
}

// Cuts a timed wait short, for instance when there is new work. It does nothing while polling is
// off, because a parked thread waits for activation and not for this flag.
void CWinRoceStreamChannel::notify_poll_thread()
{
    if (!m_polling_active.load())
        return;
    // Set under the mutex, so that a thread about to wait cannot miss it.
    {
        std::lock_guard<std::mutex> lock(m_poll_mutex);
        m_poll_wake_pending.store(true);
    }
    m_poll_cv.notify_one();
}

// Activates polling, creating the thread only if there is none. A new thread parks first and
// starts to poll when m_polling_active is set at the end, after CPU placement and priority have
// been dealt with.
void CWinRoceStreamChannel::start_polling_thread()
{
    if (m_poll_thread_created.load()) {
        LOG_DEBUG("Reusing existing RoCE polling thread");
    } else {
        // A thread that ended by an exception is joined and replaced.
        if (m_poll_thread.joinable())
            m_poll_thread.join();
        // All three are reset before the thread exists. A leftover exit flag would end it at once,
        // and a leftover id would defeat the wait below.
        m_poll_exit.store(false);
        m_polling_active.store(false);
        m_poll_tid.store(0);
        try {
            m_poll_thread = std::thread(&CWinRoceStreamChannel::poll_thread_function, this);
        } catch (const std::exception&) {
            LOG_ERROR("Failed to create polling thread");
            return;
        }
        // The thread reports its id before anything else; placement needs it.
        for (int i = 0; i < 10000 && m_poll_tid.load() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (should_enable_cpu_affinity())
            set_cpu_affinity();
        else
            LOG_DEBUG("CPU affinity binding disabled by configuration");
        set_thread_priority();
        m_poll_thread_created.store(true);
        LOG_INFO("RoCE polling thread created successfully (CPU affinity: {}, Thread priority: {})",
                 m_bound_cpu.load(), m_thread_priority.load());
    }
    {
        std::lock_guard<std::mutex> lock(m_poll_mutex);
        // Set under the mutex, so that the thread cannot miss it between testing its condition and
        // going to sleep. The pending wake makes its first timed wait return at once.
        m_polling_active.store(true);
        m_poll_wake_pending.store(true);
    }
    m_poll_cv.notify_all();
}

// Parks the thread but keeps it for the next start; join_polling_thread is what ends it. It waits
// a limited time for the thread to park and returns in either case, so the thread may still be
// finishing a batch afterwards.
void CWinRoceStreamChannel::stop_polling_thread()
{
    if (!m_poll_thread_created.load())
        return;
    LOG_INFO("Stopping RoCE polling thread, thread will block instead of exit");
    {
        std::lock_guard<std::mutex> lock(m_poll_mutex);
        // The thread tests this flag between batches and in its timed wait; changing it under the
        // mutex makes sure that a wait about to begin sees it.
        m_polling_active.store(false);
    }
    if (IND2CompletionQueue* cq = m_cq.load())
        cq->CancelOverlappedRequests();
    m_poll_cv.notify_all();
    const auto start = std::chrono::steady_clock::now();
    // Parked means: waiting for activation again (not inside a timed wait).
    while (!m_poll_parked.load()) {
        // Also ends the wait if the thread has gone altogether, because it would then not park any
        // more.
        if (elapsed_us(start) >= kStopQuiesceUs || !m_poll_thread_created.load())
            break;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    if (m_poll_parked.load())
        LOG_INFO("Poll thread returned to sleep state after quiesce timeout ({}us)", elapsed_us(start));
    else
        LOG_WARN("Poll thread did not return to sleep state after quiesce timeout (500ms)");
}

// Ends the thread for good. It must not be called from the polling thread itself, since a thread
// cannot join itself.
void CWinRoceStreamChannel::join_polling_thread()
{
    {
        std::lock_guard<std::mutex> lock(m_poll_mutex);
        // Unlike in stop_polling_thread, the exit flag lets a parked thread leave its wait and
        // end.
        m_poll_exit.store(true);
        m_polling_active.store(false);
    }
    m_poll_cv.notify_all();
    if (m_poll_thread.joinable()) {
        m_poll_thread.join();
        LOG_INFO("Win RoCE polling thread joined and reset");
    }
    m_poll_thread = std::thread();
    // Makes the next start_polling_thread create a new thread.
    m_poll_thread_created.store(false);
}

// The outer loop parks until polling is activated or exit is requested; the inner loop polls until
// either flag changes. The whole body is in a try block, since an exception leaving a thread
// function would terminate the process.
void CWinRoceStreamChannel::poll_thread_function()
{
    // start_polling_thread is waiting for this id.
    m_poll_tid.store(static_cast<int>(::syscall(SYS_gettid)));
    try {
        LOG_INFO("Starting ROCE polling thread, waiting for acquisition to begin...");
        cpu_set_t mask;
        CPU_ZERO(&mask);
        // Diagnostic only. The mask printed covers CPUs 0 to 63, as many as fit into 64 bits.
        if (::sched_getaffinity(0, sizeof mask, &mask) == 0) {
            uint64_t bits = 0;
            for (int cpu = 0; cpu < 64; ++cpu)
                if (CPU_ISSET(cpu, &mask))
                    bits |= uint64_t{1} << cpu;
            LOG_DEBUG("Polling thread: process affinity mask=0x{:x}, system affinity mask=0x{:x}", bits, bits);
            if (!CPU_ISSET(0, &mask))
                LOG_WARN("Process affinity does not include CPU 0, thread affinity setting may be limited");
        }
        LOG_INFO("Starting ROCE polling thread with ABOVE_NORMAL priority where permitted, CPU affinity: {}",
                 m_bound_cpu.load());
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_poll_mutex);
                m_poll_waiting.store(true);
                // m_poll_parked is set only in this wait, while m_poll_waiting is set in timed
                // waits too. That is how stop_polling_thread tells a parked thread from one in a
                // short pause.
                m_poll_parked.store(true);
                m_poll_cv.wait(lock, [this] { return m_polling_active.load() || m_poll_exit.load(); });
                m_poll_parked.store(false);
                m_poll_waiting.store(false);
                // Exit is tested before polling, so it wins if both flags are set.
                if (m_poll_exit.load()) {
                    LOG_INFO("RoCE polling thread received exit signal, terminating...");
                    break;
                }
                LOG_DEBUG("RoCE polling thread activated, starting polling work...");
            }
            auto t0 = std::chrono::steady_clock::now();
            while (m_polling_active.load() && !m_poll_exit.load()) {
                // After a successful poll there is no pause, as more completions may already be
                // there. After an empty one, the kind of wait depends on whether any buffer could
                // complete.
                if (!poll_and_process_completions()) {
                    if (m_active_buffer_count.load() > 0)
                        wait_for_poll_work_us(get_active_wait_us());
                    else
                        wait_for_poll_work_ms(get_idle_wait_ms());
                }
                const uint64_t posted = post_recv.load();
                // Writes statistics once a second, or earlier when all posted receives but at most
                // one have been polled. Testing posted for 0 first keeps posted - 1 from wrapping
                // around.
                if (elapsed_us(t0) >= 1000000 || (posted != 0 && poll_cq.load() >= posted - 1)) {
                    LOG_INFO("[Performance] post_recv={}, poll_cq={}, cq_success={}, cq_canceled={}, cq_error={}, "
                             "cq_other={}, active_buffers={}",
                             posted, poll_cq.load(), cq_success.load(), cq_canceled.load(), cq_error.load(),
                             cq_other.load(), m_active_buffer_count.load());
                    t0 = std::chrono::steady_clock::now();
                }
            }
            LOG_DEBUG("RoCE polling work completed, thread returning to wait state...");
        }
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in polling thread: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in polling thread");
    }
    LOG_INFO("ROCE polling thread stopped");
    // The next start creates the thread again.
    m_poll_waiting.store(false);
    m_poll_parked.store(false);
    m_poll_thread_created.store(false);
}

// Sleeps until the time is up or a wake, exit or stop arrives. m_poll_mutex is held except while
// sleeping, which makes the test of the flags and the start of the wait one step.
void CWinRoceStreamChannel::wait_for_poll_work(std::chrono::microseconds time)
{
    std::unique_lock<std::mutex> lock(m_poll_mutex);
    m_poll_waiting.store(true);
    // A wake that came while completions were being processed is used up here and the wait is
    // skipped; otherwise that work would sit for a full interval.
    if (m_poll_wake_pending.exchange(false) || m_poll_exit.load()) {
        m_poll_waiting.store(false);
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + time;
    // The condition is tested again after each wake-up, so a spurious one does not end the wait
    // early.
    m_poll_cv.wait_until(lock, deadline, [this] {
        return m_poll_wake_pending.load() || m_poll_exit.load() || !m_polling_active.load();
    });
    // Clears the wake that ended this wait, or it would cut the next one short as well.
    m_poll_wake_pending.store(false);
    m_poll_waiting.store(false);
}

void CWinRoceStreamChannel::wait_for_poll_work_us(uint32_t us)
{
    wait_for_poll_work(std::chrono::microseconds(us));
}

void CWinRoceStreamChannel::wait_for_poll_work_ms(uint32_t ms)
{
    wait_for_poll_work(std::chrono::milliseconds(ms));
}

// Empties the completion queue batch by batch. True means that completions were handled and the
// caller should poll again at once; false means that it should wait. Only a poll that really found
// the queue empty lengthens the interval.
bool CWinRoceStreamChannel::poll_and_process_completions()
{
    IND2CompletionQueue* cq = m_cq.load();
    if (!cq) {
        LOG_ERROR("CQ is null, cannot poll completions");
        return false;
    }
    // Nothing has been posted, so there is nothing to fetch; the back-off count is left alone.
    if (post_recv.load() == 0) {
        LOG_DEBUG("No WRs have been posted yet");
        return false;
    }
    if (m_poll_exit.load() || !m_polling_active.load())
        return false;
    ND2_RESULT results[kMaxResultsPerPoll];
    uint32_t n = cq->GetResults(results, kMaxResultsPerPoll);
    if (n == 0) {
        update_idle_backoff();
        return false;
    }
    for (;;) {
        poll_cq.fetch_add(n);
        // A completion ends the back-off: the count and the interval go back to their starting
        // values.
        m_idle_poll_count.store(0);
        m_poll_interval_us.store(rdma_poll::base_us(m_frame_period_us.load()));
        m_last_completion_ms.store(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count());
        LOG_DEBUG("Processing {} completion events", n);
        // Results fetched are gone from the queue, so a batch is processed to its end even if a
        // stop arrives. The stop is tested only afterwards.
        process_completion_results(results, n);
        if (m_poll_exit.load() || !m_polling_active.load())
            return true;
        n = cq->GetResults(results, kMaxResultsPerPoll);
        if (n == 0)
            return true;
    }
}

// Sorts completions into success, cancellation and error. In each case a receive is looked up by
// its context first among the active buffers and then among the warm-up leftovers, as a late
// warm-up receive may end here.
void CWinRoceStreamChannel::process_completion_results(const ND2_RESULT* results, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        const ND2_RESULT& result = results[i];
        const auto context = reinterpret_cast<uintptr_t>(result.RequestContext);
        if (result.Status == ND_SUCCESS) {
            cq_success.fetch_add(1);
            if (result.RequestType == Nd2RequestTypeSend) {
                LOG_DEBUG("Send completion: context=0x{:x}, bytes={}", context, result.BytesTransferred);
            } else if (result.RequestType == Nd2RequestTypeReceive) {
                LOG_TRACE("Receive completion: context=0x{:x}, bytes={}", context, result.BytesTransferred);
                if (handle_completed_buffer(result.RequestContext)) {
                    LOG_DEBUG("Successfully processed completed buffer 0x{:x}, bytes={}, active_buffers_size={}, "
                              "completed_queue_size={}",
                              context, result.BytesTransferred, m_active_buffer_count.load(),
                              m_completed_count.load());
                } else if (!release_warmup_leftover(result.RequestContext)) {
                    LOG_WARN("Failed to process completed buffer 0x{:x}", context);
                }
            } else {
                LOG_WARN("Unknown request type: {}", static_cast<int>(result.RequestType));
            }
        } else if (result.Status == ND_CANCELED) {
            cq_canceled.fetch_add(1);
            LOG_DEBUG("Received cancelled CQE: wr_id: 0x{:x}, byte_len: {}", context, result.BytesTransferred);
            if (context != 0 && result.RequestType == Nd2RequestTypeReceive) {
                ActiveBufferEntry entry;
                // A cancelled receive holds no image, so its buffer goes to the released list and
                // not to the completed queue.
                if (take_entry(result.RequestContext, &entry)) {
                    LOG_DEBUG("Cleaned up cancelled buffer from polling: 0x{:x}", context);
                    if (entry.region)
                        release_mr(result.RequestContext, entry.size);
                    give_back(std::move(entry.buffer));
                } else if (!release_warmup_leftover(result.RequestContext)) {
                    LOG_DEBUG("Cancelled buffer 0x{:x} not found in active buffers, ignoring", context);
                }
            }
        } else {
            // Decides only which counter goes up; both kinds are handled the same way below.
            const bool known = result.Status == ND_TIMEOUT || result.Status == kStatusCompletionAborted ||
                               result.Status == ND_DEVICE_BUSY;
            (known ? cq_error : cq_other).fetch_add(1);
            LOG_ERROR("Completion error: status=0x{:x}, context=0x{:x}, bytes={}", hex(result.Status), context,
                      result.BytesTransferred);
            handle_error_event(CompletionErrorEvent{result.RequestContext, result.BytesTransferred, result.Status});
        }
    }
}

// --- warm-up ------------------------------------------------------------------

void CWinRoceStreamChannel::perform_warmup_if_needed()
{
    if (!m_warmup_needed.load())
        return;
    // One warm-up per queue pair, whatever the number of submitters: a
    // second one would switch the camera's transfer off again after the
    // first switched it on, or start a second warm-up thread that takes a
    // regular completion. Later submitters wait here until it is done.
    std::lock_guard<std::mutex> serial(m_warmup_run_mutex);
    // A submitter that waited for the mutex finds the work done and leaves.
    if (!m_warmup_needed.load())
        return;
    LOG_INFO("Warmup needed, performing receive warmup");
    // Transfer is off until the warm-up thread has posted its receive and switches it on again.
    send_write_reg_command(kRegTransferSwitch, 0);
    // Taken before the thread starts, so the 5000 ms include its set-up.
    const auto t0 = std::chrono::steady_clock::now();
    if (perform_receive_warmup() != 0) {
        LOG_WARN("Receive warmup initialization failed, skipping warmup and proceeding with buffer submission");
    } else {
        bool done = false;
        {
            std::unique_lock<std::mutex> lock(m_warmup_mutex);
            // The thread ends on its own time-out too: only a completed
            // receive counts as a finished warm-up.
            done = m_warmup_cv.wait_until(lock, t0 + std::chrono::milliseconds(kWarmupWaitMs),
                                          [this] { return m_warmup_done.load(); }) &&
                   m_warmup_completed.load();
        }
        // Whole milliseconds are printed with the exact figure beside them: 1234567 us appears as
        // 1234 ms.
        const int64_t us = elapsed_us(t0);
        if (done)
            LOG_INFO("Receive warmup completed successfully, proceeding with buffer submission, warmup elapsed: {} "
                     "ms ({} us)",
                     us / 1000, us);
        else
            LOG_WARN("Receive warmup timeout after {} ms ({} us), proceeding with buffer submission anyway",
                     us / 1000, us);
        // The warm-up thread must not take completions once regular
        // receives are posted: it is stopped here.
        stop_warmup_thread();
    }
    // Cleared last, because the first check above takes no lock: clearing it earlier would let
    // other submitters past a warm-up that is still running. It is cleared after a failure as
    // well, so the next submitter does not try again.
    m_warmup_needed.store(false);
}

// Returns 0 once the thread has been started, not when the warm-up is over; the caller waits for
// that on m_warmup_cv.
int32_t CWinRoceStreamChannel::perform_receive_warmup()
{
    if (!m_qp.load()) {
        LOG_ERROR("QP is null, cannot perform receive warmup");
        return kRdmaChannelFailure;
    }
    LOG_INFO("Starting receive warmup thread to prepare hardware for data flow");
    start_warmup_thread();
    return 0;
}

void CWinRoceStreamChannel::start_warmup_thread()
{
    std::lock_guard<std::mutex> lock(m_warmup_thread_mutex);
    if (m_warmup_thread.joinable()) {
        LOG_WARN("Warmup thread already exists");
        return;
    }
    // Reset before the thread exists, so that results of an earlier warm-up cannot satisfy the
    // waiting submitter.
    m_warmup_stop.store(false);
    m_warmup_done.store(false);
    m_warmup_completed.store(false);
    m_warmup_thread = std::thread(&CWinRoceStreamChannel::warmup_thread_function, this);
    LOG_INFO("Warmup thread started");
}

// Asks the thread to stop and waits for its end. The thread mutex is held during the join, so the
// warm-up thread must not take it.
void CWinRoceStreamChannel::stop_warmup_thread()
{
    std::lock_guard<std::mutex> lock(m_warmup_thread_mutex);
    if (m_warmup_thread.joinable()) {
        // The completion loop looks at this flag in each round and pauses for only 100 us, so it
        // is noticed quickly.
        m_warmup_stop.store(true);
        m_warmup_thread.join();
    }
    m_warmup_thread = std::thread();
}

// Posts one receive into a buffer of its own, has the camera fill it and waits for the completion.
// It reads the same completion queue as the polling thread, one result at a time.
void CWinRoceStreamChannel::warmup_thread_function()
{
    BufferPtr buffer;
    IND2MemoryRegion* region = nullptr;
    bool posted = false;
    bool completed = false;
    NdOperation operation;
    // Captures by reference and so acts on the state at the time of the call: nothing to do
    // without a region, hand-over if the receive is still posted, otherwise deregistration. It
    // does not run by itself; a return from inside the try block has to call it if a region is
    // registered.
    const auto clean_up = [&] {
        if (!region)
            return;
        if (posted && !completed) {
            // Still posted: buffer and region stay until the receive ends
            // (a completion or the queue pair's flush).
            std::lock_guard<std::mutex> lock(m_leftover_mutex);
            // The copied shared pointer keeps the memory alive after this thread ends; freeing it
            // now would leave the adapter with a receive into freed memory.
            m_warmup_leftovers.push_back(WarmupLeftover{buffer, region});
            return;
        }
        const ND_RESULT status = deregister_region(region, operation);
        if (status < 0)
            LOG_WARN("Failed to deregister warmup MR, error: 0x{:x}", hex(status));
        region->Release();
    };
    try {
        LOG_INFO("Warmup thread started, preparing hardware for data flow, WRs={}, BufferSize={}", 1,
                 kRdmaWarmupBufferSize);
        check_mtu_info();
        try {
            buffer = std::make_shared<CBuffer>(kRdmaWarmupBufferSize, nullptr, false, 0);
        } catch (...) {
            LOG_ERROR("Failed to allocate warmup buffer {}", 0);
            return;
        }
        const int32_t created = operation.valid() ? create_memory_region(&region) : kRdmaChannelFailure;
        if (created != 0 || !region) {
            LOG_ERROR("Failed to create warmup MR {}, error {}.", 0, created);
            region = nullptr;
            return;
        }
        const ND_RESULT registered = register_region(region, buffer->data(), buffer->allocated_size(), operation);
        if (registered < 0) {
            LOG_ERROR("Failed to register warmup buffer {}, error: 0x{:x}", 0, hex(registered));
            // Registration failed, so there is nothing to deregister and the region is simply
            // released.
            region->Release();
            region = nullptr;
            return;
        }
        IND2QueuePair* qp = m_qp.load();
        ND2_SGE sge{buffer->data(), static_cast<uint32_t>(buffer->allocated_size()), region->GetLocalToken()};
        // A missing queue pair is turned into an error status, so both failures share one way out.
        const ND_RESULT status = qp ? qp->Receive(buffer->data(), &sge, 1) : ND_INVALID_DEVICE_STATE;
        if (status < 0) {
            LOG_ERROR("Failed to post warmup WR {}, error: 0x{:x}", 0, hex(status));
            // This return skips the clean_up at the end of the function.
            clean_up();
            return;
        }
        // Set only after a successful post; clean_up relies on it to tell whether the adapter may
        // still write into the buffer.
        posted = true;
        LOG_INFO("Posted {} warmup WRs, waiting for completion", 1);
        // The receive has to be posted before the camera sends, as incoming data needs one to land
        // in. Switching the transfer on comes last.
        send_write_reg_command(kRegWarmupCount, 8);
        send_write_reg_command(kRegWarmupStart, 1);
        send_write_reg_command(kRegTransferSwitch, 1);
        const auto t0 = std::chrono::steady_clock::now();
        IND2CompletionQueue* cq = m_cq.load();
        while (!completed && !m_warmup_stop.load()) {
            // The submitter's 5000 ms began earlier, so it normally gives up first and ends this
            // loop through m_warmup_stop.
            if (elapsed_us(t0) / 1000 > kWarmupWaitMs) {
                LOG_WARN("Warmup timeout, completed {}/{} WRs", 0, 1);
                break;
            }
            ND2_RESULT result{};
            const uint32_t n = cq ? cq->GetResults(&result, 1) : 0;
            if (n == 1) {
                if (result.RequestContext != buffer->data()) {
                    LOG_WARN("Warmup took a completion of another request: 0x{:x}",
                             reinterpret_cast<uintptr_t>(result.RequestContext));
                } else if (result.Status == ND_SUCCESS) {
                    completed = true;
                    LOG_DEBUG("Warmup WR completed: {}/{}", 1, 1);
                } else {
                    LOG_ERROR("Warmup WR failed with status: 0x{:x}", hex(result.Status));
                    if (result.Status == ND_CANCELED)
                        completed = true; // the request is over
                }
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        }
        LOG_INFO("Receive warmup completed: {}/{} WRs", completed ? 1 : 0, 1);
        {
            // Both flags change under the mutex the submitter waits with, so the notification
            // cannot fall between its test and its sleep.
            std::lock_guard<std::mutex> lock(m_warmup_mutex);
            m_warmup_completed.store(completed);
            m_warmup_done.store(true);
        }
        m_warmup_cv.notify_one();
    } catch (const std::exception& error) {
        LOG_ERROR("Exception in warmup thread: {}", error.what());
    } catch (...) {
        LOG_ERROR("Unknown exception in warmup thread");
    }
    clean_up();
    LOG_INFO("Warmup thread finished");
}

// Frees a warm-up buffer whose receive has ended at last, found by its data address. False means
// that the address is not a leftover, which lets the caller report it as unknown.
bool CWinRoceStreamChannel::release_warmup_leftover(void* context)
{
    WarmupLeftover leftover{nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(m_leftover_mutex);
        const auto found = std::find_if(m_warmup_leftovers.begin(), m_warmup_leftovers.end(),
                                        [context](const WarmupLeftover& l) { return l.buffer->data() == context; });
        if (found == m_warmup_leftovers.end())
            return false;
        // Copied out before the erase, so the buffer outlives the list entry and is freed only on
        // return, after its region has been deregistered. That work is done without the lock.
        leftover = *found;
        m_warmup_leftovers.erase(found);
    }
    LOG_DEBUG("Warmup receive 0x{:x} ended, its buffer is freed", reinterpret_cast<uintptr_t>(context));
    NdOperation operation;
    if (operation.valid())
        deregister_region(leftover.region, operation);
    leftover.region->Release();
    return true;
}

// Frees all leftovers without looking at completions. It must run only when their receives have
// ended, because the buffers are freed on return.
void CWinRoceStreamChannel::release_warmup_leftovers()
{
    std::vector<WarmupLeftover> all;
    {
        std::lock_guard<std::mutex> lock(m_leftover_mutex);
        // The swap empties the shared list in one step, so release_warmup_leftover cannot free the
        // same item again.
        all.swap(m_warmup_leftovers);
    }
    NdOperation operation;
    for (auto& leftover : all) {
        if (operation.valid())
            deregister_region(leftover.region, operation);
        leftover.region->Release();
    }
}

// Writes the adapter's limits to the log and changes nothing. The warm-up goes on whatever is
// found here, even if the adapter cannot be queried.
void CWinRoceStreamChannel::check_mtu_info()
{
    if (!m_adapter) {
        LOG_WARN("Adapter is null, cannot check MTU information");
        return;
    }
    LOG_INFO("=== MTU Configuration Check ===");
    ND2_ADAPTER_INFO info{};
    const ND_RESULT status = query_adapter(&info);
    if (status < 0) {
        LOG_ERROR("Failed to query adapter info for MTU check, error: 0x{:x}", hex(status));
        return;
    }
    LOG_INFO("Adapter MTU-related parameters:");
    LOG_INFO("  MaxTransferLength: {} bytes", info.MaxTransferLength);
    LOG_INFO("  MaxInlineDataSize: {} bytes", info.MaxInlineDataSize);
    LOG_INFO("  InlineRequestThreshold: {} bytes", info.InlineRequestThreshold);
    LOG_INFO("  LargeRequestThreshold: {} bytes", info.LargeRequestThreshold);
    LOG_INFO("  MaxRegistrationSize: {} bytes", info.MaxRegistrationSize);
    LOG_INFO("MTU Analysis:");
    if (info.MaxTransferLength >= kRdmaWarmupBufferSize)
        LOG_INFO("MaxTransferLength ({}) >= WarmupBufferSize ({}) - OK", info.MaxTransferLength,
                 kRdmaWarmupBufferSize);
    else
        LOG_WARN("MaxTransferLength ({}) < WarmupBufferSize ({}) - May cause issues", info.MaxTransferLength,
                 kRdmaWarmupBufferSize);
    if (info.MaxInlineDataSize > 0)
        LOG_INFO("Inline data supported: {} bytes", info.MaxInlineDataSize);
    else
        LOG_INFO("No inline data support");
    LOG_INFO("Current MTU configuration:");
    LOG_INFO("  Configured MTU size: {} bytes", m_mtu_size);
    LOG_INFO("  Max fragment size: {} bytes", m_max_fragment_size);
    LOG_INFO("MTU Recommendations:");
    // Three classes, tested from the top: 65536 bytes and more, 4096 and more, and the rest. 32768
    // bytes, for example, counts as standard.
    if (info.MaxTransferLength >= 65536)
        LOG_INFO("Large MTU supported (>=64KB) - Good for high throughput");
    else if (info.MaxTransferLength >= 4096)
        LOG_INFO("Standard MTU supported (>=4KB) - Adequate for most applications");
    else
        LOG_WARN("Small MTU detected (<4KB) - May impact performance");
    LOG_INFO("Adapter capabilities:");
    if (info.AdapterFlags & ND_ADAPTER_FLAG_IN_ORDER_DMA_SUPPORTED)
        LOG_INFO("In-order DMA supported - Good for data integrity");
    else
        LOG_WARN("In-order DMA not supported - May affect data ordering");
    LOG_INFO("=== End MTU Configuration Check ===");
}
