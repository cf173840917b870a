// CWinRoceStreamChannel: the NetworkDirect objects, the completion-queue
// drain and the release of everything at close.
#include <chrono>
#include <thread>
#include <unordered_set>

#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using rdma_detail::hex;

namespace {
// Upper bound on completions fetched by one poll, and the size of the result array on the stack.
constexpr uint32_t kDrainBatch = 64;
// Empty polls in a row that end a drain in which nothing has arrived.
constexpr uint32_t kDrainIdleThreshold = 5;
// Replaces the idle threshold once a completion has been seen.
constexpr uint32_t kDrainAfterDataThreshold = 3;
constexpr int64_t kDrainLimitMs = 1000;

} // namespace

// Registration may finish asynchronously. On ND_PENDING this blocks until the result is in, so
// callers see a final status and may reuse the operation afterwards. One operation must not serve
// two calls at the same time.
ND_RESULT CWinRoceStreamChannel::register_region(IND2MemoryRegion* region, const void* buffer, uint64_t size,
                                                 NdOperation& operation)
{
    ND_RESULT status = region->Register(buffer, static_cast<size_t>(size), ND_MR_FLAG_ALLOW_REMOTE_WRITE,
                                        &operation.overlapped);
    if (status == ND_PENDING)
        status = region->GetOverlappedResult(&operation.overlapped, true);
    return status;
}

ND_RESULT CWinRoceStreamChannel::deregister_region(IND2MemoryRegion* region, NdOperation& operation)
{
    ND_RESULT status = region->Deregister(&operation.overlapped);
    if (status == ND_PENDING)
        status = region->GetOverlappedResult(&operation.overlapped, true);
    return status;
}

// On success the caller owns the region reference, which is created but not yet registered with a
// buffer; register_region does that.
int32_t CWinRoceStreamChannel::create_memory_region(IND2MemoryRegion** region)
{
    *region = nullptr;
    // Negative values are failures; zero and positive ones pass.
    const ND_RESULT status = m_adapter->CreateMemoryRegion(m_overlapped_file, region);
    if (status < 0) {
        LOG_ERROR("IND2Adapter::CreateMemoryRegion failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    if (!*region) {
        LOG_ERROR("CreateMemoryRegion succeeded but returned nullptr");
        return kRdmaChannelFailure;
    }
    return 0;
}

// Must run before create_queue_pair, which passes m_cq on. The member is set only after success,
// so a failure leaves its former value.
int32_t CWinRoceStreamChannel::create_completion_queue(uint32_t depth)
{
    IND2CompletionQueue* queue = nullptr;
    const ND_RESULT status = m_adapter->CreateCompletionQueue(m_overlapped_file, depth, 0, 0, &queue);
    if (status < 0) {
        LOG_ERROR("IND2Adapter::CreateCompletionQueue failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    m_cq.store(queue);
    return 0;
}

int32_t CWinRoceStreamChannel::create_connector()
{
    const ND_RESULT status = m_adapter->CreateConnector(m_overlapped_file, &m_connector);
    if (status < 0) {
        LOG_ERROR("IND2Adapter::CreateConnector failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

// One completion queue serves both receive and initiator requests, which is why the drain has to
// check the request type of each result. Each request may carry a single scatter/gather entry, and
// no inline data is allowed.
int32_t CWinRoceStreamChannel::create_queue_pair(uint32_t receive_depth, uint32_t initiator_depth)
{
    LOG_INFO("Creating queue pair (receive_depth={}, initiator_depth={}, receive_sge={}, initiator_sge={}, "
             "inline={})...",
             receive_depth, initiator_depth, 1, 1, 0);
    IND2QueuePair* qp = nullptr;
    const ND_RESULT status = m_adapter->CreateQueuePair(m_cq.load(), m_cq.load(), nullptr, receive_depth,
                                                        initiator_depth, 1, 1, 0, &qp);
    if (status < 0) {
        LOG_ERROR("IND2Adapter::CreateQueuePair failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    m_qp.store(qp);
    LOG_INFO("Queue pair created successfully");
    return 0;
}

int32_t CWinRoceStreamChannel::create_listener()
{
    const ND_RESULT status = m_adapter->CreateListener(m_overlapped_file, &m_listener);
    if (status < 0) {
        LOG_ERROR("IND2Adapter::CreateListener failed: 0x{:x}", hex(status));
        return kRdmaChannelFailure;
    }
    return 0;
}

void CWinRoceStreamChannel::destroy_qp()
{
    LOG_INFO("Destroying QP to ensure clean state for next acquisition");
    // The exchange hands the pointer to one caller only, so this method and cleanup_resources
    // cannot both release the same queue pair.
    if (IND2QueuePair* qp = m_qp.exchange(nullptr)) {
        qp->Release();
        LOG_INFO("QP destroyed successfully");
    } else {
        LOG_WARN("QP is already null, nothing to destroy");
    }
    // The warmup flags are reset even when there was no queue pair to release.
    m_warmup_needed.exchange(true);
    m_warmup_done.exchange(false);
    m_warmup_completed.exchange(false);
    LOG_INFO("QP destroyed, warmup flags reset for next acquisition");
}

// Returns a copy taken under the lock, so the caller's report does not change when a later drain
// ends.
CWinRoceStreamChannel::DrainReport CWinRoceStreamChannel::last_drain() const
{
    std::lock_guard<std::mutex> lock(m_drain_mutex);
    return m_last_drain;
}

// Polls until the queue has stayed empty for enough polls in a row, and settles the buffer behind
// each receive it pulls out. If a first poll brings 64 results and a second 10, the threshold
// falls from 5 to 3, three empty polls end the loop, and the report shows a total of 74. With no
// queue at the start, the previous report stays in place.
void CWinRoceStreamChannel::drain_completion_queue()
{
    if (!m_cq.load()) {
        LOG_WARN("CQ is null, nothing to drain");
        return;
    }
    LOG_INFO("Starting CQ drain process...");
    DrainReport report;
    report.threshold = kDrainIdleThreshold;
    const auto start = std::chrono::steady_clock::now();
    ND2_RESULT results[kDrainBatch];
    while (report.empty_polls < report.threshold) {
        // Checked on each pass, so closing the channel ends the drain after the current batch at
        // the latest.
        if (!m_is_open.load()) {
            LOG_WARN("Channel closed during CQ drain, stopping");
            break;
        }
        IND2CompletionQueue* cq = m_cq.load();
        if (!cq) {
            LOG_WARN("CQ became null during drain, stopping");
            break;
        }
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // Bounds the drain when completions keep arriving and the empty count never reaches its
        // threshold. The check comes between batches, so the real time can run somewhat past the
        // limit.
        if (elapsed > kDrainLimitMs) {
            LOG_WARN("CQ drain timeout after {}ms, stopping drain process", elapsed);
            report.timed_out = true;
            break;
        }
        const uint32_t n = cq->GetResults(results, kDrainBatch);
        if (n == 0) {
            ++report.empty_polls;
            LOG_DEBUG("No completion events, empty poll count: {}/{}", report.empty_polls, report.threshold);
            std::this_thread::sleep_for(std::chrono::microseconds(10));
            continue;
        }
        // Only consecutive empty polls count, so any data starts the count again.
        report.empty_polls = 0;
        report.total += n;
        report.threshold = std::min(report.threshold, kDrainAfterDataThreshold);
        LOG_DEBUG("Drained {} completion events, total: {}", n, report.total);
        for (uint32_t i = 0; i < n; ++i) {
            const ND2_RESULT& result = results[i];
            const auto context = reinterpret_cast<uintptr_t>(result.RequestContext);
            // The request context is the key for finding the buffer. Results of other request
            // types, or with a null context, are logged and counted but touch no buffer.
            const bool receive = context != 0 && result.RequestType == Nd2RequestTypeReceive;
            if (result.Status == ND_SUCCESS) {
                LOG_DEBUG("Drained successful CQE: wr_id: 0x{:x}, byte_len: {}", context, result.BytesTransferred);
                // A receive that handle_completed_buffer does not accept is passed on to
                // release_warmup_leftover.
                if (receive && !handle_completed_buffer(result.RequestContext))
                    release_warmup_leftover(result.RequestContext);
            } else if (result.Status == ND_CANCELED) {
                LOG_DEBUG("Drained cancelled CQE (due to flush): wr_id: 0x{:x}, byte_len: {}", context,
                          result.BytesTransferred);
                ActiveBufferEntry entry;
                // Flushed receives carry no usable data, so the buffer goes back without being
                // delivered. The region is let go first, while the entry still holds its size, and
                // then the buffer is moved out of the entry.
                if (receive && take_entry(result.RequestContext, &entry)) {
                    LOG_DEBUG("Cleaned up cancelled buffer: 0x{:x}", context);
                    if (entry.region)
                        release_mr(result.RequestContext, entry.size);
                    give_back(std::move(entry.buffer));
                } else if (receive) {
                    release_warmup_leftover(result.RequestContext);
                }
            } else {
                LOG_WARN("Draining CQE with error status: 0x{:x}, wr_id: 0x{:x}", hex(result.Status), context);
                if (receive)
                    handle_error_event(CompletionErrorEvent{result.RequestContext, result.BytesTransferred,
                                                            result.Status});
            }
        }
    }
    const auto us =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // True only when the loop ended by its own condition; each break leaves the count below the
    // threshold.
    if (report.empty_polls >= report.threshold)
        LOG_INFO("CQ drain completed successfully after {} consecutive empty polls (threshold: {})",
                 report.empty_polls, report.threshold);
    LOG_INFO("CQ drain finished: total {} completion events drained, elapsed {} ms ({} us)", report.total, us / 1000,
             us);
    // Published once at the end, also after a timeout or a close, so readers never see a
    // half-filled report.
    std::lock_guard<std::mutex> lock(m_drain_mutex);
    m_last_drain = report;
}

// Releases dependent objects before what they were created from: cached regions, then the queue
// pair, connector and listener, later the completion queue, the adapter, and last the file handle.
// Pointers are cleared on the way, so a second call finds nothing left to release.
void CWinRoceStreamChannel::cleanup_resources()
{
    LOG_INFO("Cleaning up ND resources...");
    {
        // The cache mutex is taken before the active-buffer mutex; code that needs both must keep
        // this order or risk a deadlock.
        std::lock_guard<std::mutex> cache_lock(m_mr_cache_mutex);
        std::unordered_set<IND2MemoryRegion*> in_use;
        {
            std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
            for (const auto& item : m_active_buffers)
                if (item.second.region)
                    in_use.insert(item.second.region);
        }
        for (auto& item : m_mr_cache) {
            // A region that an active buffer still refers to is neither deregistered nor released
            // here.
            if (in_use.count(item.second.region) != 0) {
                LOG_WARN("MR for buffer 0x{:x} still in use, skipping cleanup", item.first.address);
                continue;
            }
            if (item.second.registered && item.second.region) {
                // Waits for completion, so the one shared operation can serve each region in turn.
                // A failure is only logged and the region is still released.
                const ND_RESULT status = deregister_region(item.second.region, m_op_cache);
                if (status < 0)
                    LOG_WARN("Failed to deregister cached MR, error: 0x{:x}", hex(status));
            }
            if (item.second.region)
                item.second.region->Release();
        }
        m_mr_cache.clear();
        // clear() keeps the bucket array; rehashing the empty map lets a table that had grown
        // large shrink again.
        m_mr_cache.rehash(8);
        m_mr_ref_count.clear();
        m_mr_ref_count.rehash(8);
        m_idle_mr_list.clear();
        m_idle_mr_index.clear();
        m_idle_mr_index.rehash(8);
        LOG_DEBUG("MR cache cleared");
    }
    // Already null if destroy_qp ran earlier.
    if (IND2QueuePair* qp = m_qp.exchange(nullptr)) {
        qp->Release();
        LOG_DEBUG("QP released");
    }
    if (m_connector) {
        m_connector->Release();
        m_connector = nullptr;
        LOG_DEBUG("Connector released");
    }
    if (m_listener) {
        m_listener->Release();
        m_listener = nullptr;
        LOG_DEBUG("Listener released");
    }
    if (m_global_mr) {
        m_global_mr->Release();
        m_global_mr = nullptr;
        LOG_DEBUG("Memory Region released");
    }
    // Comes after the queue pair, which was created on this queue.
    if (IND2CompletionQueue* cq = m_cq.exchange(nullptr)) {
        cq->Release();
        LOG_DEBUG("Completion Queue released");
    }
    if (m_adapter) {
        m_adapter->Release();
        m_adapter = nullptr;
        LOG_DEBUG("Adapter released");
    }
    // The adapter's objects were created with this handle, so it is closed after they are
    // released.
    if (m_overlapped_file) {
        CloseHandle(m_overlapped_file);
        m_overlapped_file = nullptr;
        LOG_DEBUG("Adapter handle closed");
    }
    LOG_INFO("ND resources cleanup completed");
}
