// CBufferManager: the frame buffer pool (declared in Buffer.h).
#include <sys/mman.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"
#include "utility/Logger.h"

namespace {
// Internal buffers that share a block start at multiples of this size.
constexpr uint64_t kBufferAlignment = 4096;
constexpr uint64_t kLargePage = 2u << 20;

// A block of at least size bytes on a large-page boundary, marked for large
// pages; empty when there is no memory for it.
std::shared_ptr<uint8_t> allocate_buffer_block(uint64_t size)
{
    // The upper bound keeps the rounding below from wrapping around.
    if (size == 0 || size > UINT64_MAX - kLargePage)
        return nullptr;
    // Rounds up to whole large pages of 2 MiB: a request for 3 MiB takes 4 MiB.
    const uint64_t rounded = (size + kLargePage - 1) / kLargePage * kLargePage;
    void* memory = nullptr;
    if (rounded > SIZE_MAX || ::posix_memalign(&memory, kLargePage, static_cast<std::size_t>(rounded)) != 0)
        return nullptr;
    ::madvise(memory, static_cast<std::size_t>(rounded), MADV_HUGEPAGE); // advice only: 4 KiB pages otherwise
    // Memory from posix_memalign has to be released with free, so the default delete would be
    // wrong here. Each CBuffer cut from the block holds a copy of this pointer, and the block is
    // freed with the last copy.
    return std::shared_ptr<uint8_t>(static_cast<uint8_t*>(memory), [](uint8_t* block) { std::free(block); });
}
} // namespace

// Drops the pool's references. A buffer that a channel or a frame still holds lives on through its
// own shared pointer.
CBufferManager::~CBufferManager()
{
    clear_all_queues();
}

// Marks the buffer as queued and gives it the chunk layout in force at this moment. Fields of an
// earlier frame are not cleared here; prepare_for_reuse does that.
void CBufferManager::lay_out(const BufferPtr& buffer) const
{
    buffer->m_status = buffer_status::kQueued;
    buffer->set_chunk_layout(m_stream_chunk_count.load(), m_stream_chunk_size.load());
}

void CBufferManager::prepare_for_reuse(const BufferPtr& buffer) const
{
    // The reset has to come first: it sets the status to kReset and zeroes the chunk count and
    // area size, which lay_out then fills in.
    buffer->reset();
    lay_out(buffer);
}

// Each index holds iterators into its list, so a list and its index must be emptied together.
// Buffers currently out with a channel are in neither queue and are not affected.
void CBufferManager::clear_queues_locked()
{
    m_input_queue.clear();
    m_input_index.clear();
    m_output_queue.clear();
    m_output_index.clear();
}

void CBufferManager::push_input_locked(const BufferPtr& buffer)
{
    m_input_queue.push_back(buffer);
    // List iterators stay valid while other elements come and go, which lets revoke_buffer remove
    // an entry from the middle without a search. A buffer without memory has no address to serve
    // as key and is queued unindexed.
    if (buffer->data())
        m_input_index[buffer->data()] = std::prev(m_input_queue.end());
}

int32_t CBufferManager::announce_buffer(void* data, uint64_t size, bool extend_buffer, uint64_t raw_data_size)
{
    if (!data) {
        LOG_ERROR("preallocated_ptr is nullptr.");
        return GEV_ERR_INVALID_ARGUMENT;
    }
    if (m_internal_mode.load()) {
        LOG_WARN("Can't announce buffer when internal buffer mode is enabled.");
        return GEV_ERR_INVALID_MODE;
    }
    // Three of the four pool mutexes, in the order laid down in the class. The output queue is not
    // touched, so its mutex is left out.
    std::lock_guard<std::mutex> external(m_external_mutex);
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    // The address is the identity of a caller buffer. Announcing it twice would put two wrappers
    // over the same memory into the queue.
    if (m_external_buffers.count(data)) {
        LOG_ERROR("preallocated_ptr {} is already registe to buffer pool.", fmt::ptr(data));
        return GEV_ERR_BUSY;
    }
    BufferPtr buffer;
    // CBuffer reports bad sizes by throwing a GEV_ERROR, whose code goes back to the caller. Other
    // exceptions, such as std::bad_alloc from make_shared, leave the pointer empty and end as
    // GEV_ERR_RESOURCE. The lists have not been changed yet in either case.
    try {
        buffer = std::make_shared<CBuffer>(size, data, extend_buffer, raw_data_size);
    } catch (GEV_ERROR code) {
        LOG_ERROR("can not wrap buffer {} of {} bytes (raw data {} bytes), error {}", fmt::ptr(data), size,
                  raw_data_size, static_cast<int>(code));
        return code;
    } catch (...) {
        buffer.reset();
    }
    if (!buffer) {
        LOG_ERROR("create CBuffer wrapper obj faild. preallocated_ptr={}, buffer=null", fmt::ptr(data));
        return GEV_ERR_RESOURCE;
    }
    const std::size_t input_before = m_input_queue.size();
    const std::size_t announced_before = m_announced.size();
    buffer->m_status = buffer_status::kNew;
    m_announced.push_back(buffer);
    m_announced_index[data] = std::prev(m_announced.end());
    m_external_buffers[data] = buffer;
    // Replaces the kNew status from above with kQueued before the buffer becomes visible in the
    // free queue.
    lay_out(buffer);
    push_input_locked(buffer);
    m_buffer_size = size;
    m_pool_size = m_announced.size();
    m_external_mode.store(true);
    LOG_DEBUG("add raw buffer ptr {} to list, buffer ref cnt={}, use extreal buffer ({}), payloadsize={}, input "
              "list: {} -> {} buffers (before->after announce), announced buffers: {} -> {}, front buffer status {}",
              fmt::ptr(data), buffer.use_count(), true, size, input_before, m_input_queue.size(), announced_before,
              m_announced.size(), m_input_queue.empty() ? 0xFFFFFFFFu : m_input_queue.front()->m_status);
    return 0;
}

int32_t CBufferManager::revoke_buffer(const void* data)
{
    std::lock_guard<std::mutex> external(m_external_mutex);
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> output(m_output_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    const auto registration = m_external_buffers.find(data);
    if (registration == m_external_buffers.end()) {
        LOG_ERROR("preallocated_ptr {} is not registe to buffer pool.", fmt::ptr(data));
        return GEV_ERR_NOT_AVAILABLE;
    }
    // This copy keeps the wrapper alive while its entries are erased below, and the log line at
    // the end still reads from it.
    const BufferPtr buffer = registration->second;
    if (!buffer) {
        LOG_ERROR("preallocated_ptr {} is already registe to buffer pool, but cbuffer obj is destroyed",
                  fmt::ptr(data));
        return GEV_ERR_NOT_AVAILABLE;
    }
    // The buffer may be out with a channel and thus in neither queue, so each index is searched
    // separately. The wrapper does not own the caller's memory: that memory must stay valid until
    // other holders have dropped their references too.
    if (const auto it = m_input_index.find(data); it != m_input_index.end()) {
        m_input_queue.erase(it->second);
        m_input_index.erase(it);
    }
    if (const auto it = m_output_index.find(data); it != m_output_index.end()) {
        m_output_queue.erase(it->second);
        m_output_index.erase(it);
    }
    if (const auto it = m_announced_index.find(data); it != m_announced_index.end()) {
        m_announced.erase(it->second);
        m_announced_index.erase(it);
    }
    m_external_buffers.erase(registration);
    // With the last caller buffer gone the pool leaves external mode, and set_internal_buffers is
    // accepted again.
    if (m_external_buffers.empty())
        m_external_mode.store(false);
    LOG_DEBUG("remove raw buffer ptr {} from all list, buffer ref cnt={}, use extreal buffer ({}), external "
              "buffers {}, announced buffers {}",
              fmt::ptr(data), buffer.use_count(), buffer->external(), m_external_buffers.size(),
              m_announced.size());
    return 0;
}

// Fills the pool up to count, which is the total and not the number to add. Existing buffers stay
// as they are, and the size of new ones comes from m_buffer_size.
void CBufferManager::add_internal_buffers_locked(uint32_t count, bool metadata, uint64_t raw_data_size)
{
    if (m_announced.size() >= count)
        return;
    // The buffers added here share one block: the stream writes them at a
    // high rate, and a block of large pages takes a page fault per 2 MiB
    // instead of one per 4 KiB page the first time each buffer fills.
    const uint64_t stride = (m_buffer_size + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
    const uint64_t missing = count - m_announced.size();
    std::shared_ptr<uint8_t> block;
    // A stride of 0 must be kept out of the division, and the division itself tells whether
    // missing * stride would overflow. In both cases, and when the allocation fails, block stays
    // empty and each buffer gets memory of its own.
    if (stride != 0 && missing <= UINT64_MAX / stride)
        block = allocate_buffer_block(missing * stride);
    // The size of the announced list ends the loop, while i picks the slice. With 2 buffers
    // present and a count of 5, i runs from 0 to 2 and the slices start at 0, stride and 2 *
    // stride.
    for (uint64_t i = 0; m_announced.size() < count; ++i) {
        BufferPtr buffer =
            block ? std::make_shared<CBuffer>(m_buffer_size, block, block.get() + i * stride, metadata,
                                              metadata ? raw_data_size : 0)
                  : std::make_shared<CBuffer>(m_buffer_size, nullptr, metadata, metadata ? raw_data_size : 0);
        buffer->m_status = buffer_status::kNew;
        lay_out(buffer);
        m_announced.push_back(buffer);
        if (buffer->data())
            m_announced_index[buffer->data()] = std::prev(m_announced.end());
        push_input_locked(buffer);
    }
}

int32_t CBufferManager::set_internal_buffers(uint32_t count, uint64_t size, uint32_t transport_type,
                                             uint64_t raw_data_size)
{
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> output(m_output_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    int32_t status = 0;
    try {
        const std::size_t present = m_announced.size();
        const std::size_t surplus = present > count ? present - count : 0;
        // Empties the free queue before anything is decided. The reuse branch queues the kept
        // buffers anew, so entries left over from before would appear twice.
        clear_queues_locked();
        if (m_external_mode.load()) {
            LOG_WARN("Can't set internal buffers when external buffer mode is enabled.");
            // Thrown instead of returned so that the common cleanup behind the handlers runs.
            throw GEV_ERR_INVALID_MODE;
        }
        if (count == 0) {
            m_announced.clear();
            m_announced_index.clear();
            m_pool_size = 0;
            m_internal_mode.store(false);
            LOG_DEBUG("set_internal_buffers: pool_size is 0, cleared all buffers");
            return 0;
        }
        const bool metadata = transport_type == 0;
        if (metadata)
            LOG_DEBUG("set_internal_buffers: enabling frame_metadata expansion logic");
        // Compares with the size of the present buffers, which may exceed the last request. With 8
        // buffers of 4 MiB, a request for 5 of 3 MiB drops 3 and keeps the others at 4 MiB; a
        // request for 5 MiB buffers rebuilds the pool.
        if (size > m_buffer_size || present == 0) {
            m_announced.clear();
            m_announced_index.clear();
            m_buffer_size = size;
            add_internal_buffers_locked(count, metadata, raw_data_size);
        } else {
            // The present buffers are large enough: drop the oldest surplus,
            // queue the rest and add what is missing.
            for (std::size_t i = 0; i < surplus && !m_announced.empty(); ++i) {
                // The index entry has to go before pop_front, which invalidates the iterator
                // stored in it and may destroy the buffer.
                if (m_announced.front()->data())
                    m_announced_index.erase(m_announced.front()->data());
                m_announced.pop_front();
            }
            // Each remaining announced buffer is queued, whoever else may hold it, so a stream
            // must not be filling one during this call.
            for (const auto& buffer : m_announced) {
                lay_out(buffer);
                push_input_locked(buffer);
            }
            // Adds nothing when the kept buffers already reach count. New ones get m_buffer_size
            // rather than the requested size, so the pool stays uniform.
            add_internal_buffers_locked(count, metadata, raw_data_size);
        }
        m_pool_size = count;
        m_internal_mode.store(!m_input_queue.empty());
        LOG_DEBUG("use internal buffers, buffer pool size {}, buffer size {}, metadata enabled={},  metadata min "
                  "size={} (variable length, actual size depends on chunk_count), announced buffers={},  input "
                  "buffers={}, output buffers={}",
                  m_pool_size, m_buffer_size, metadata, 4, m_announced.size(), m_input_queue.size(),
                  m_output_queue.size());
        return 0;
    } catch (GEV_ERROR code) {
        LOG_WARN("set_internal_buffers failed with error: {}", static_cast<int>(code));
        status = code;
    } catch (const std::bad_alloc&) {
        LOG_WARN("set_internal_buffers failed with error: {}", static_cast<int>(GEV_ERR_RESOURCE));
        status = GEV_ERR_RESOURCE;
    } catch (...) {
        LOG_WARN("set_internal_buffers failed with unknown exception");
        status = GEV_ERR_UNEXPECTED;
    }
    // Reached from the handlers alone, as the successful paths return inside the try block. It
    // also removes buffers that were added before a later allocation failed.
    clear_queues_locked();
    m_announced.clear();
    m_announced_index.clear();
    m_pool_size = 0;
    if (!m_external_mode.load())
        m_internal_mode.store(false);
    return status;
}

// Does not wait: an empty queue gives an empty pointer at once, and wait_for_free_buffer is there
// for callers that want to block.
BufferPtr CBufferManager::acquire_buffer()
{
    BufferPtr buffer;
    std::size_t remaining = 0;
    {
        std::lock_guard<std::mutex> input(m_input_mutex);
        if (m_input_queue.empty()) {
            LOG_DEBUG("acquire_buffer: no buffer available immediately, input_size={}, output_size={}, "
                      "announced_size={}, max_pool_size={}",
                      0, m_output_queue.size(), m_announced_index.size(), m_pool_size);
            return nullptr;
        }
        buffer = std::move(m_input_queue.front());
        m_input_queue.pop_front();
        // The input index must match the queue, because release_buffer takes an address still
        // found there for a duplicate and ignores it.
        if (buffer->data())
            m_input_index.erase(buffer->data());
        remaining = m_input_queue.size();
    }
    // Done without the input mutex, since the buffer has left the queue. It also gives a buffer
    // queued long ago the layout last set with set_stream_layout.
    prepare_for_reuse(buffer);
    LOG_DEBUG("acquire_buffer: got buffer 0x{:x} from input queue (was at position 0), remaining input_size={}",
              reinterpret_cast<uintptr_t>(buffer->data()), remaining);
    return buffer;
}

void CBufferManager::acquire_buffers_batch(std::vector<BufferPtr>& out, uint32_t max_count)
{
    if (max_count == 0)
        return;
    const std::size_t first = out.size();
    std::size_t remaining = 0;
    {
        std::lock_guard<std::mutex> input(m_input_mutex);
        // The limit counts new entries, not what the vector held before. With 2 entries present,
        // max_count 4 and 3 free buffers, out ends with 5.
        while (out.size() - first < max_count && !m_input_queue.empty()) {
            BufferPtr buffer = std::move(m_input_queue.front());
            m_input_queue.pop_front();
            if (buffer->data())
                m_input_index.erase(buffer->data());
            out.push_back(std::move(buffer));
        }
        remaining = m_input_queue.size();
    }
    // Starts at first so that buffers the caller already had in out are not reset.
    for (std::size_t i = first; i < out.size(); ++i)
        prepare_for_reuse(out[i]);
    if (out.size() > first)
        LOG_DEBUG("acquire_buffers_batch: acquired {} buffers, remaining input_size={}", out.size() - first,
                  remaining);
}

bool CBufferManager::wait_for_free_buffer(uint32_t timeout_ms)
{
    std::unique_lock<std::mutex> input(m_input_mutex);
    // The condition is checked under the mutex before sleeping and after each wake-up, so a
    // spurious wake-up does not end the wait.
    auto ready = [this] { return !m_input_queue.empty() || m_stop_waiting.load(); };
    if (timeout_ms == 0xFFFFFFFF)
        m_free_cond.wait(input, ready);
    else
        m_free_cond.wait_until(input, std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms),
                               ready);
    // Reports the queue and not the reason for waking, so a stop with an empty queue gives false.
    // The buffer is not reserved: another thread may take it first, and acquire_buffer can still
    // come back empty.
    return !m_input_queue.empty();
}

void CBufferManager::release_buffer(const BufferPtr& buffer)
{
    if (!buffer)
        return;
    {
        std::lock_guard<std::mutex> input(m_input_mutex);
        // This early check keeps a repeated release from resetting a buffer that is already
        // waiting in the queue.
        if (buffer->data() && m_input_index.count(buffer->data())) {
            LOG_WARN("release_buffer(shared_ptr): buffer 0x{:x} already in INPUT queue, skipping duplicate add "
                     "(input_size={})",
                     reinterpret_cast<uintptr_t>(buffer->data()), m_input_queue.size());
            return;
        }
    }
    prepare_for_reuse(buffer);
    bool was_empty = false;
    {
        std::lock_guard<std::mutex> input(m_input_mutex);
        // A second releaser may have queued it while the lock was open.
        if (buffer->data() && m_input_index.count(buffer->data()))
            return;
        // Noted before the push, as the waiters are woken just on the change from empty to filled.
        // The notification itself follows once the mutex is released, so the woken thread can take
        // it right away.
        was_empty = m_input_queue.empty();
        push_input_locked(buffer);
        LOG_TRACE("release_buffer(shared_ptr): moved buffer 0x{:x} to input queue, input_size={}, "
                  "queue_position={}",
                  reinterpret_cast<uintptr_t>(buffer->data()), m_input_queue.size(), m_input_queue.size() - 1);
    }
    if (was_empty)
        m_free_cond.notify_one();
}

void CBufferManager::release_buffer(const void* data)
{
    if (!data)
        return;
    // Announced buffers are found by start address; a pointer into the middle of a buffer is
    // unknown here.
    BufferPtr buffer = find_buffer(data);
    if (!buffer) {
        LOG_WARN("release_buffer: buffer not found in any queue, raw_buffer=0x{:x}",
                 reinterpret_cast<uintptr_t>(data));
        return;
    }
    release_buffer(buffer);
}

// Searches caller buffers, then announced ones, then the output queue. Each mutex is released
// before the next is taken, so no two are held together and the lock order is not at stake.
BufferPtr CBufferManager::find_buffer(const void* data)
{
    {
        std::lock_guard<std::mutex> external(m_external_mutex);
        const auto it = m_external_buffers.find(data);
        if (it != m_external_buffers.end())
            return it->second;
    }
    {
        std::lock_guard<std::mutex> announced(m_announced_mutex);
        const auto it = m_announced_index.find(data);
        if (it != m_announced_index.end())
            return *it->second;
    }
    {
        std::lock_guard<std::mutex> output(m_output_mutex);
        const auto it = m_output_index.find(data);
        if (it != m_output_index.end()) {
            // A hit in the output queue is also removed from it, unlike hits in the two maps
            // above. The pointer is copied first because the erase destroys the list's own
            // reference.
            BufferPtr buffer = *it->second;
            m_output_queue.erase(it->second);
            m_output_index.erase(it);
            return buffer;
        }
    }
    return nullptr;
}

// Announced buffers stay known to find_buffer, so they can return to the free queue through
// release_buffer.
void CBufferManager::clear_input_output_queues()
{
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> output(m_output_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    LOG_DEBUG("clear_input_output_queues: clearing input queue (size={}) and output queue (size={}), keeping "
              "announced buffers (size={})",
              m_input_queue.size(), m_output_queue.size(), m_announced.size());
    clear_queues_locked();
}

void CBufferManager::clear_all_queues()
{
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> output(m_output_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    // The external registrations and the mode flags are not changed here, so a caller buffer still
    // has to be forgotten through revoke_buffer.
    clear_queues_locked();
    m_announced.clear();
    m_announced_index.clear();
}

void CBufferManager::debug_print_input_queue(const char* prefix)
{
    std::string tag = prefix ? prefix : "";
    // Separates the prefix from the text with exactly one added blank, unless it is empty or
    // already ends in one.
    if (!tag.empty() && tag.back() != ' ')
        tag += ' ';
    // Both mutexes are held until the last line is logged, so the listing is consistent but
    // acquiring and releasing wait meanwhile.
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::lock_guard<std::mutex> input(m_input_mutex);
    LOG_INFO("{}GigE Input Queue Status: total buffers = {}, queue size = {}", tag, m_announced.size(),
             m_input_queue.size());
    if (m_input_queue.empty()) {
        LOG_INFO("{}GigE Input Queue is empty", tag);
        return;
    }
    LOG_INFO("{}GigE Input Queue buffers:", tag);
    std::size_t position = 0;
    for (const auto& buffer : m_input_queue)
        LOG_INFO("{}GigE   [{}] Buffer address: 0x{:x}, size: {} bytes, status: {}", tag, position++,
                 reinterpret_cast<uintptr_t>(buffer->data()), buffer->allocated_size(), buffer->m_status);
}

// Reaches a buffer at its next lay_out, and acquiring includes one. The three values are stored
// one by one, so set them before buffers are acquired for the new stream. The pixel format is not
// copied into buffers but read back through stream_pixel_format.
void CBufferManager::set_stream_layout(uint32_t chunk_count, uint32_t chunk_size, uint32_t pixel_format)
{
    m_stream_chunk_count.store(chunk_count);
    m_stream_chunk_size.store(chunk_size);
    m_stream_pixel_format.store(pixel_format);
}

uint32_t CBufferManager::stream_pixel_format() const
{
    return m_stream_pixel_format.load();
}

std::size_t CBufferManager::input_size() const
{
    std::lock_guard<std::mutex> input(m_input_mutex);
    return m_input_queue.size();
}

std::size_t CBufferManager::announced_count() const
{
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    return m_announced.size();
}

// Returns a copy taken under the mutex; the pool can change as soon as the call is over. A buffer
// of size 0 contributes a null address.
std::vector<const void*> CBufferManager::announced_addresses() const
{
    std::lock_guard<std::mutex> announced(m_announced_mutex);
    std::vector<const void*> addresses;
    addresses.reserve(m_announced.size());
    for (const auto& buffer : m_announced)
        addresses.push_back(buffer->data());
    return addresses;
}

CBufferManager::Mode CBufferManager::mode() const
{
    // External mode is tested first and would win if both flags were set.
    if (m_external_mode.load())
        return Mode::External;
    if (m_internal_mode.load())
        return Mode::Internal;
    return Mode::None;
}

void CBufferManager::set_stop_waiting(bool stop)
{
    {
        // Setting the flag under the mutex closes a gap: a waiter that had just found the
        // condition false, but was not asleep yet, would otherwise miss the notification.
        std::lock_guard<std::mutex> input(m_input_mutex);
        m_stop_waiting.store(stop);
    }
    // Wakes all waiters, as the stop concerns each of them. The flag stays set until a call with
    // false, and waits begun meanwhile return at once.
    if (stop)
        m_free_cond.notify_all();
}
