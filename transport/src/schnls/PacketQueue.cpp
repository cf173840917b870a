/*
 * Passes datagram records through a ring and recycles their buffers through a linked free list. A
 * buffer index is acquired from the pool, travels in a pushed record, is popped by a consumer and
 * then released to the pool. Ring and pool each need init first; until then pushes, pops and
 * acquires yield nothing. Finished work is published by release stores or swaps that the other
 * side reads with acquire, while capacities and storage pointers are plain members, so set-up and
 * reset must not overlap with use by other threads.
 */
#include "schnls/PacketQueue.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <string>

#include "utility/Logger.h"

namespace {
bool is_power_of_two(uint64_t value)
{
    // Subtracting one flips the lowest set bit and those below it: 8 & 7 is 0, but 12 & 11 leaves
    // 8. Zero would pass that test, hence the separate check.
    return value != 0 && (value & (value - 1)) == 0;
}
} // namespace

bool PacketQueue::init(uint64_t capacity)
{
    if (!is_power_of_two(capacity))
        return false;
    // Repeating init with the same capacity keeps the queued records and both indices.
    if (m_capacity == capacity && m_slots)
        return true;
    if (m_capacity != 0)
        return false;
    m_slots.reset(new (std::nothrow) Slot[capacity]);
    if (!m_slots)
        return false;
    m_capacity = capacity;
    m_write_index.store(0);
    m_read_index.store(0);
    return true;
}

void PacketQueue::reset()
{
    // The lock keeps out a running pop, but push_batch takes no lock, so the producer must have
    // stopped. Records still queued are dropped without their buffers being released.
    std::lock_guard<std::mutex> consumer(m_consumer_mutex);
    m_slots.reset();
    m_capacity = 0;
    m_write_index.store(0);
    m_read_index.store(0);
}

std::size_t PacketQueue::push_batch(const ReceivedPacket* records, std::size_t count)
{
    if (m_capacity == 0 || !m_slots)
        return 0;
    const uint64_t mask = m_capacity - 1;
    uint64_t w = m_write_index.load(std::memory_order_relaxed);
    // Pairs with the release store in pop_batch: a slot counts as room only once its record has
    // been copied out.
    const uint64_t r = m_read_index.load(std::memory_order_acquire);
    std::size_t copied = 0;
    // Room is computed once from the consumer's index; it only grows meanwhile.
    const uint64_t used = (w - r) & mask;
    // One slot stays empty so that equal indices can only mean an empty ring. With capacity 8, w =
    // 2 and r = 5, used is (2 - 5) & 7 = 5 and room is 2.
    const uint64_t room = m_capacity - 1 - used;
    while (copied < count && copied < room) {
        new (m_slots[w].bytes) ReceivedPacket(records[copied++]);
        w = (w + 1) & mask;
    }
    // Stored once after the copies, so a consumer that sees the new index also sees the whole
    // batch.
    if (copied)
        m_write_index.store(w, std::memory_order_release);
    return copied;
}

std::size_t PacketQueue::pop_batch(ReceivedPacket* out, std::size_t max)
{
    std::lock_guard<std::mutex> consumer(m_consumer_mutex);
    if (m_capacity == 0 || !m_slots)
        return 0;
    const uint64_t mask = m_capacity - 1;
    uint64_t r = m_read_index.load(std::memory_order_relaxed);
    const uint64_t w = m_write_index.load(std::memory_order_acquire);
    std::size_t copied = 0;
    while (copied < max && r != w) {
        // The record was created by placement new inside a byte array, so launder is needed to
        // reach it through a pointer to those bytes.
        out[copied++] = *std::launder(reinterpret_cast<const ReceivedPacket*>(m_slots[r].bytes));
        r = (r + 1) & mask;
    }
    if (copied)
        m_read_index.store(r, std::memory_order_release);
    return copied;
}

uint64_t PacketQueue::size() const
{
    if (m_capacity == 0)
        return 0;
    const uint64_t w = m_write_index.load(std::memory_order_acquire);
    const uint64_t r = m_read_index.load(std::memory_order_acquire);
    // When w has wrapped behind r, as with capacity 8, w = 1 and r = 6, the count is 1 + 8 - 6 =
    // 3.
    return w >= r ? w - r : w + m_capacity - r;
}

bool PacketBufferPool::init(uint64_t count)
{
    // Keeps each index below kNoPacketBuffer, which marks the end of the free list.
    if (count == 0 || count >= 0xFFFFFFFFull)
        return false;
    if (m_capacity == count && m_next_free)
        return true;
    if (m_capacity != 0)
        return false;
    // Both blocks are held in locals until both exist, so a failed allocation leaves the pool
    // unsized and init can be tried again.
    std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[count * kStride]);
    std::unique_ptr<std::atomic<uint32_t>[]> next(new (std::nothrow) std::atomic<uint32_t>[count]);
    if (!storage || !next)
        return false;
    for (uint64_t i = 0; i + 1 < count; ++i)
        next[i].store(static_cast<uint32_t>(i + 1), std::memory_order_relaxed);
    next[count - 1].store(kNoPacketBuffer, std::memory_order_relaxed);
    m_storage = std::move(storage);
    m_next_free = std::move(next);
    m_capacity = count;
    m_free_head.store(0);
    m_free_count.store(count);
    return true;
}

// Pointers obtained from data() end here. An index released later is ignored while the capacity is
// 0, but would pass as valid after a new init.
void PacketBufferPool::reset()
{
    m_storage.reset();
    m_next_free.reset();
    m_capacity = 0;
    m_free_head.store(kNoPacketBuffer);
    m_free_count.store(0);
}

uint32_t PacketBufferPool::acquire()
{
    uint32_t head = m_free_head.load(std::memory_order_acquire);
    for (;;) {
        if (head == kNoPacketBuffer)
            return kNoPacketBuffer;
        // Only this thread takes entries, so head cannot be taken and given
        // back between the read of its link and the swap.
        const uint32_t next = m_next_free[head].load(std::memory_order_relaxed);
        // A failed swap, which may be spurious, reloads head, so the link is read afresh on the
        // next turn.
        if (m_free_head.compare_exchange_weak(head, next, std::memory_order_acquire, std::memory_order_acquire))
            break;
    }
    m_free_count.fetch_sub(1, std::memory_order_relaxed);
    return head;
}

std::size_t PacketBufferPool::acquire_batch(uint32_t* out, std::size_t max)
{
    if (max == 0 || m_capacity == 0)
        return 0;
    uint32_t head = m_free_head.load(std::memory_order_acquire);
    std::size_t taken = 0;
    for (;;) {
        // The chain from head is walked before it is cut off: only this
        // thread takes entries, and releases only push in front of head, so
        // the links walked stay as they are until the swap.
        taken = 0;
        uint32_t at = head;
        while (at != kNoPacketBuffer && taken < max) {
            out[taken++] = at;
            at = m_next_free[at].load(std::memory_order_relaxed);
        }
        if (taken == 0)
            return 0;
        // Cuts off the whole walked prefix: with the list 4, 7, 2 and max 2, out gets 4 and 7 and
        // head becomes 2. On failure the walk restarts and overwrites out.
        if (m_free_head.compare_exchange_weak(head, at, std::memory_order_acquire, std::memory_order_acquire))
            break;
    }
    m_free_count.fetch_sub(taken, std::memory_order_relaxed);
    return taken;
}

void PacketBufferPool::release_batch(const uint32_t* indices, std::size_t count)
{
    if (m_capacity == 0)
        return;
    // The valid entries are linked into one chain, which goes in front of
    // the free list in one swap.
    uint32_t first = kNoPacketBuffer, last = kNoPacketBuffer;
    std::size_t linked = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t index = indices[i];
        // Duplicates are not detected: each index must be given back once, by its holder, or the
        // links are corrupted.
        if (index == kNoPacketBuffer || index >= m_capacity)
            continue;
        if (last == kNoPacketBuffer)
            first = index;
        else
            m_next_free[last].store(index, std::memory_order_relaxed);
        last = index;
        ++linked;
    }
    if (linked == 0)
        return;
    uint32_t head = m_free_head.load(std::memory_order_relaxed);
    do {
        // Set again on each attempt, since a failed swap brings a new head. Indices 5 and 2
        // released onto head 9 give 5, 2, 9.
        m_next_free[last].store(head, std::memory_order_relaxed);
    } while (!m_free_head.compare_exchange_weak(head, first, std::memory_order_release, std::memory_order_relaxed));
    m_free_count.fetch_add(linked, std::memory_order_relaxed);
}

void PacketBufferPool::release(uint32_t index)
{
    if (index == kNoPacketBuffer || m_capacity == 0 || index >= m_capacity)
        return;
    uint32_t head = m_free_head.load(std::memory_order_relaxed);
    do {
        m_next_free[index].store(head, std::memory_order_relaxed);
    } while (!m_free_head.compare_exchange_weak(head, index, std::memory_order_release, std::memory_order_relaxed));
    m_free_count.fetch_add(1, std::memory_order_relaxed);
}

uint64_t parse_packet_queue_pool_size(const std::string& text)
{
    if (text.empty())
        return DEFAULT_PACKET_QUEUE_POOL_SIZE;
    // strtoull sets errno only on failure, so an older ERANGE would otherwise look like an
    // overflow here.
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (end == text.c_str() || errno == ERANGE) {
        LOG_WARN("Stream/PacketQueuePoolSize parse failed '{}', fallback to {}", text, DEFAULT_PACKET_QUEUE_POOL_SIZE);
        return DEFAULT_PACKET_QUEUE_POOL_SIZE;
    }
    if (value == 0) {
        LOG_WARN("Stream/PacketQueuePoolSize invalid value '{}', fallback to {}", text, DEFAULT_PACKET_QUEUE_POOL_SIZE);
        return DEFAULT_PACKET_QUEUE_POOL_SIZE;
    }
    // Tested before the upper limit: 100000 falls back to 16384, while 131072, a power of two, is
    // lowered to 65536.
    if (!is_power_of_two(value)) {
        LOG_WARN("Stream/PacketQueuePoolSize {} is not a power of 2, fallback to {}", value,
                 DEFAULT_PACKET_QUEUE_POOL_SIZE);
        return DEFAULT_PACKET_QUEUE_POOL_SIZE;
    }
    if (value > MAX_PACKET_QUEUE_POOL_SIZE) {
        // 16384 bytes per entry: a larger ring would hold more than 1 GiB.
        LOG_WARN("Stream/PacketQueuePoolSize {} is above {}, using {}", value, MAX_PACKET_QUEUE_POOL_SIZE,
                 MAX_PACKET_QUEUE_POOL_SIZE);
        return MAX_PACKET_QUEUE_POOL_SIZE;
    }
    return value;
}
