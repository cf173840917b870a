// CWinRoceStreamChannel: the memory-region cache, receive posting and the
// active-buffer registry's completion, error and revocation paths.
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

using rdma_detail::hex;

// The caller holds m_mr_cache_mutex. The index stores each key's list iterator, so no search
// through the list is needed. The list node goes first, because its iterator lives in the index
// entry. A key that is not idle is ignored.
void CWinRoceStreamChannel::remove_from_idle_locked(const MrKey& key)
{
    const auto it = m_idle_mr_index.find(key);
    if (it == m_idle_mr_index.end())
        return;
    m_idle_mr_list.erase(it->second);
    m_idle_mr_index.erase(it);
}

// Returns a registered region for exactly this address and size, or null on failure. Each success
// counts one use and has to be matched by a release_mr with the same address and size; only a
// count of zero lets pruning evict the region.
IND2MemoryRegion* CWinRoceStreamChannel::get_or_create_mr(void* buffer, uint64_t size)
{
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    const MrKey key{reinterpret_cast<uintptr_t>(buffer), size};
    const auto found = m_mr_cache.find(key);
    if (found != m_mr_cache.end()) {
        IND2MemoryRegion* region = found->second.region;
        uint64_t& count = m_mr_ref_count[region];
        // A region coming back into use has to leave the idle list, or it would stay a candidate
        // for eviction.
        if (count == 0)
            remove_from_idle_locked(key);
        ++count;
        LOG_DEBUG("Reusing cached MR for buffer 0x{:x}, token=0x{:x}, ref_count={}", key.address,
                  region->GetLocalToken(), count);
        LOG_DEBUG("Reusing registered MR for buffer 0x{:x}, token=0x{:x}", key.address, region->GetLocalToken());
        return region;
    }
    // A region of another size at this address belongs to memory that was
    // freed and allocated anew: an idle one goes now.
    std::vector<MrKey> stale;
    // Keys are collected first, because erasing inside the loop would invalidate its iterator.
    // Example: a request for 8192 bytes drops an idle 4096-byte region at the same address, but
    // leaves one whose count is above zero.
    for (const auto& item : m_mr_cache) {
        if (item.first.address != key.address)
            continue;
        const auto count = m_mr_ref_count.find(item.second.region);
        if (count == m_mr_ref_count.end() || count->second == 0)
            stale.push_back(item.first);
    }
    for (const MrKey& old : stale)
        deregister_and_erase_mr_cache_entry_locked(old);
    // Runs before the insertion and evicts only above the limit, so the limit is a soft one: a
    // cache holding exactly kRdmaMrCacheLimit entries grows by one here.
    prune_mr_cache_locked();
    IND2MemoryRegion* region = nullptr;
    const int32_t status = create_memory_region(&region);
    if (status != 0 || !region) {
        LOG_ERROR("Failed to create memory region for buffer 0x{:x}, error: {}", key.address, status);
        return nullptr;
    }
    const ND_RESULT registered = register_region(region, buffer, size, m_op_cache);
    if (registered < 0) {
        LOG_ERROR("Failed to register buffer 0x{:x}, error: 0x{:x}", key.address, hex(registered));
        // The region is not in the cache yet, so nobody else would release it.
        region->Release();
        return nullptr;
    }
    m_mr_cache[key] = MrCacheEntry{region, true};
    // The first use belongs to the caller.
    m_mr_ref_count[region] = 1;
    remove_from_idle_locked(key);
    LOG_DEBUG("Created and cached MR for buffer 0x{:x}, token=0x{:x}, cache_size={}", key.address,
              region->GetLocalToken(), m_mr_cache.size());
    return region;
}

// Gives back one use. The last one does not deregister the region but parks it as idle, since
// registering memory is costly and the same buffer usually comes round again. A null or unknown
// buffer is ignored.
void CWinRoceStreamChannel::release_mr(void* buffer, uint64_t size)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    const MrKey key{reinterpret_cast<uintptr_t>(buffer), size};
    const auto found = m_mr_cache.find(key);
    if (found == m_mr_cache.end()) {
        LOG_DEBUG("MR not found in cache for buffer 0x{:x}", key.address);
        return;
    }
    IND2MemoryRegion* region = found->second.region;
    const auto count = m_mr_ref_count.find(region);
    // There is no use to give back, and decrementing an unsigned zero would wrap around, so the
    // entry is removed instead.
    if (count == m_mr_ref_count.end() || count->second == 0) {
        LOG_DEBUG("MR ref_count not found or zero for buffer 0x{:x}, deregistering", key.address);
        deregister_and_erase_mr_cache_entry_locked(key);
        return;
    }
    --count->second;
    LOG_TRACE("Decreased MR ref_count for buffer 0x{:x}, token=0x{:x}, ref_count={}", key.address,
              region->GetLocalToken(), count->second);
    if (count->second > 0)
        return;
    // Appended at the end, so the front of the list is the region that has been idle longest and
    // goes first. The check keeps a key from being listed twice.
    if (m_idle_mr_index.count(key) == 0)
        m_idle_mr_index[key] = m_idle_mr_list.insert(m_idle_mr_list.end(), key);
    LOG_DEBUG("MR for buffer 0x{:x} moved to idle cache, pending reuse", key.address);
    prune_mr_cache_locked();
}

// Removes the regions of every size at this address, whatever their use counts. Meant for memory
// that is going away: region pointers handed out for it earlier must not be used afterwards.
void CWinRoceStreamChannel::release_mr_force(const void* buffer)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    std::vector<MrKey> keys;
    for (const auto& item : m_mr_cache)
        if (item.first.address == reinterpret_cast<uintptr_t>(buffer))
            keys.push_back(item.first);
    if (keys.empty()) {
        LOG_DEBUG("release_mr_force: MR not found in cache for buffer 0x{:x}", reinterpret_cast<uintptr_t>(buffer));
        return;
    }
    for (const MrKey& key : keys)
        deregister_and_erase_mr_cache_entry_locked(key);
    LOG_DEBUG("release_mr_force: deregistered and removed MR for buffer 0x{:x}, cache_size={}",
              reinterpret_cast<uintptr_t>(buffer), m_mr_cache.size());
}

// The caller holds m_mr_cache_mutex. Evicts from the oldest idle region on and ends when the cache
// is within its limit or nothing is idle. With three entries too many and two idle ones, both go
// and the cache stays one over, since regions in use are left alone.
void CWinRoceStreamChannel::prune_mr_cache_locked()
{
    while (m_mr_cache.size() > kRdmaMrCacheLimit && !m_idle_mr_list.empty()) {
        const MrKey key = m_idle_mr_list.front();
        // The key leaves the list in each round, even if nothing is evicted for it, so the loop
        // must end.
        m_idle_mr_list.pop_front();
        m_idle_mr_index.erase(key);
        const auto found = m_mr_cache.find(key);
        if (found == m_mr_cache.end())
            continue;
        const auto count = m_mr_ref_count.find(found->second.region);
        if (count != m_mr_ref_count.end() && count->second == 0) {
            deregister_and_erase_mr_cache_entry_locked(key);
            LOG_DEBUG("Evicted idle MR for buffer 0x{:x}, remaining cache size={}", key.address, m_mr_cache.size());
        }
    }
}

// The caller holds m_mr_cache_mutex and has decided that the region may go; use counts are not
// checked here. Returns false only if there is no such entry. A failed deregistration is logged,
// and the entry is removed all the same.
bool CWinRoceStreamChannel::deregister_and_erase_mr_cache_entry_locked(const MrKey& key)
{
    const auto found = m_mr_cache.find(key);
    if (found == m_mr_cache.end())
        return false;
    IND2MemoryRegion* region = found->second.region;
    if (found->second.registered && region) {
        const ND_RESULT status = deregister_region(region, m_op_cache);
        if (status < 0)
            LOG_WARN("Failed to deregister MR for buffer 0x{:x}, error: 0x{:x}", key.address, hex(status));
        found->second.registered = false;
    }
    if (region) {
        region->Release();
        // Counts are keyed by region pointer. One left behind could be inherited by a new region
        // that is created at the same address.
        m_mr_ref_count.erase(region);
    }
    m_mr_cache.erase(found);
    // key is read after the erase, so callers must pass their own copy and not a reference into
    // the cache.
    remove_from_idle_locked(key);
    return true;
}

std::size_t CWinRoceStreamChannel::mr_cache_size() const
{
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    return m_mr_cache.size();
}

std::size_t CWinRoceStreamChannel::idle_mr_count() const
{
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    return m_idle_mr_list.size();
}

// Returns 0 both for an unknown buffer and for one whose region is idle.
uint64_t CWinRoceStreamChannel::mr_use_count(const void* buffer, uint64_t size) const
{
    std::lock_guard<std::mutex> lock(m_mr_cache_mutex);
    const auto found = m_mr_cache.find(MrKey{reinterpret_cast<uintptr_t>(buffer), size});
    if (found == m_mr_cache.end())
        return 0;
    const auto count = m_mr_ref_count.find(found->second.region);
    return count == m_mr_ref_count.end() ? 0 : count->second;
}

// Posts one receive. False means that nothing was posted and the buffer is still the caller's to
// deal with. The active-buffer registry and the use counts are not touched here.
bool CWinRoceStreamChannel::post_receive_wr(void* buffer, uint64_t size, IND2MemoryRegion* region)
{
    if (!m_is_connected.load()) {
        LOG_ERROR("Connection not established, cannot post receive WR");
        return false;
    }
    if (m_acquisition_stopped.load()) {
        LOG_WARN("Acquisition is stopped, rejecting receive WR submission for buffer 0x{:x}",
                 reinterpret_cast<uintptr_t>(buffer));
        return false;
    }
    if (!buffer || size == 0) {
        LOG_ERROR("Invalid buffer parameters for receive WR");
        return false;
    }
    if (!region) {
        LOG_ERROR("Memory region is null, cannot post receive WR");
        return false;
    }
    IND2QueuePair* qp = m_qp.load();
    if (!qp) {
        LOG_ERROR("Connection not established, cannot post receive WR");
        return false;
    }
    ND2_SGE sge{buffer, static_cast<uint32_t>(size), region->GetLocalToken()};
    // The buffer address doubles as request context; it is how completions are later matched with
    // registry entries and warm-up leftovers.
    const ND_RESULT status = qp->Receive(buffer, &sge, 1);
    if (status < 0) {
        LOG_ERROR("Failed to post receive WR for buffer 0x{:x}, error: 0x{:x}", reinterpret_cast<uintptr_t>(buffer),
                  hex(status));
        return false;
    }
    // fetch_add returns the old value, hence the + 1. While this counter is 0 the polling thread
    // does not look at the completion queue.
    const uint64_t total = post_recv.fetch_add(1) + 1;
    LOG_DEBUG("Successfully posted receive WR for buffer 0x{:x}, size={}, token=0x{:x}, total WRs: {}",
              reinterpret_cast<uintptr_t>(buffer), size, sge.MemoryRegionToken, total);
    return true;
}

// Removes a buffer from the registry and hands its entry to the caller, who must then release the
// region use and decide where the buffer goes. If false is returned, *taken is unchanged.
bool CWinRoceStreamChannel::take_entry(void* context, ActiveBufferEntry* taken)
{
    std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
    const auto found = m_active_buffers.find(reinterpret_cast<uintptr_t>(context));
    if (found == m_active_buffers.end())
        return false;
    // Set before the move, so that the entry handed out carries the mark too.
    found->second.cancelled = true;
    *taken = std::move(found->second);
    m_active_buffers.erase(found);
    m_active_buffer_count.fetch_sub(1);
    return true;
}

// Moves a finished receive from the registry to the completed queue. Returns null if the address
// is not registered, which the caller uses to look for a warm-up leftover instead.
BufferPtr CWinRoceStreamChannel::handle_completed_buffer(void* context)
{
    if (!context) {
        LOG_ERROR("handle_completed_buffer: received null buffer pointer");
        return nullptr;
    }
    ActiveBufferEntry entry;
    {
        std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
        const auto found = m_active_buffers.find(reinterpret_cast<uintptr_t>(context));
        if (found == m_active_buffers.end()) {
            LOG_WARN("Completed buffer not found in active buffers: 0x{:x}", reinterpret_cast<uintptr_t>(context));
            return nullptr;
        }
        // Moving the entry out under the lock settles who owns it: a second event for the same
        // address finds nothing. The rest then runs without the registry lock.
        entry = std::move(found->second);
        m_active_buffers.erase(found);
        m_active_buffer_count.fetch_sub(1);
    }
    if (entry.region)
        release_mr(context, entry.size);
    if (!entry.buffer) {
        LOG_ERROR("Buffer pointer in context is null for buffer 0x{:x}", reinterpret_cast<uintptr_t>(context));
        return nullptr;
    }
    bool was_empty = false;
    {
        std::lock_guard<std::mutex> lock(m_completed_mutex);
        was_empty = m_completed_queue.empty();
        m_completed_queue.push_back(entry.buffer);
        m_completed_count.fetch_add(1);
    }
    if (was_empty)
        m_completed_cv.notify_one();
    // Adds up allocated sizes, not the bytes that were transferred.
    m_completed_bytes.fetch_add(entry.buffer->allocated_size());
    LOG_TRACE("Successfully handled completed buffer 0x{:x}, size={}", reinterpret_cast<uintptr_t>(context),
              entry.buffer->allocated_size());
    return entry.buffer;
}

// Runs on the polling thread when a receive fails for a reason other than cancellation.
void CWinRoceStreamChannel::handle_error_event(const CompletionErrorEvent& event)
{
    LOG_ERROR("Handling error event: status=0x{:x}, buffer=0x{:x}", hex(event.status),
              reinterpret_cast<uintptr_t>(event.buffer));
    m_error_event_count.fetch_add(1);
    // The failed receive is over: its buffer leaves the registry with its
    // region use, and goes back to the camera while the acquisition runs.
    ActiveBufferEntry entry;
    // An address outside the registry may be a warm-up receive that was still posted when its
    // thread ended.
    if (!take_entry(event.buffer, &entry)) {
        release_warmup_leftover(event.buffer);
        return;
    }
    if (entry.region)
        release_mr(event.buffer, entry.size);
    if (!entry.buffer)
        return;
    // Nothing was written into it: it goes back as it is, straight to the
    // camera while connected (never into a handshake, which may be the
    // caller), else to the module.
    if (m_acquiring.load() && !m_acquisition_stopped.load() && m_is_connected.load()) {
        // Anything but kTaken means that the buffer was not accepted, so it falls through to
        // give_back.
        if (submit_buffer(entry.buffer) == submit_result::kTaken)
            return;
    }
    give_back(std::move(entry.buffer));
}

// Puts a buffer without image data on the released list. Null is ignored, so callers can pass an
// entry's buffer unchecked.
void CWinRoceStreamChannel::give_back(BufferPtr buffer)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(m_released_mutex);
    m_released_buffers.push_back(std::move(buffer));
}

// Forgets a buffer whose memory its owner takes back: it is neither queued as completed nor put on
// the released list.
void CWinRoceStreamChannel::revoke_buffer(const void* data)
{
    if (!data) {
        LOG_DEBUG("Revoke buffer called with null pointer");
        return;
    }
    LOG_DEBUG("Revoking buffer at address 0x{:x}", reinterpret_cast<uintptr_t>(data));
    // Lives until the function returns, so the registry's reference to the buffer is dropped only
    // after the region has been deregistered.
    ActiveBufferEntry entry;
    if (take_entry(const_cast<void*>(data), &entry))
        LOG_DEBUG("Removed buffer from active buffers");
    else
        LOG_DEBUG("Buffer not found in active buffers");
    // Done even without a registry entry, because an idle region for this address may still be
    // cached.
    release_mr_force(data);
}

// A snapshot: the shared pointers keep the buffers alive, but a buffer may have completed by the
// time the list is read. Entries without a buffer are left out.
std::vector<BufferPtr> CWinRoceStreamChannel::get_active_buffers() const
{
    std::lock_guard<std::mutex> lock(m_active_buffers_mutex);
    std::vector<BufferPtr> list;
    list.reserve(m_active_buffers.size());
    for (const auto& item : m_active_buffers)
        if (item.second.buffer)
            list.push_back(item.second.buffer);
    return list;
}
