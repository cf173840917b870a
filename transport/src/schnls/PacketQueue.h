// The hand-over of received GVSP datagrams from the socket channel's receive
// thread to its process thread: a pool of fixed 16384-byte datagram buffers
// with a lock-free free list, and a single-producer single-consumer ring of
// small records that name the buffer of each datagram.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>
#include <string>
#include <vector>

constexpr uint32_t PACKET_BUFFER_SIZE = 16384;
constexpr uint64_t DEFAULT_PACKET_QUEUE_POOL_SIZE = 16384;
constexpr uint64_t MAX_PACKET_QUEUE_POOL_SIZE = 65536;
constexpr uint32_t kNoPacketBuffer = 0xFFFFFFFF;

// One received datagram as it travels through the ring, in a buffer of the
// packet buffer pool.
struct ReceivedPacket
{
    uint32_t buffer_index = kNoPacketBuffer;
    uint64_t size = 0;
    uint8_t packet_format = 0;
    uint64_t block_id = 0;
    uint32_t packet_id = 0;
    uint64_t receive_time_us = 0;
    const uint8_t* data = nullptr; // the datagram
};

static_assert(std::is_trivially_copyable<ReceivedPacket>::value &&
                  std::is_trivially_destructible<ReceivedPacket>::value,
              "records are copied into and out of raw slots");

// Ring of capacity slots (a power of two) holding at most capacity - 1
// records. One producer pushes; pops are serialised among consumers.
class PacketQueue
{
public:
    // False for 0, a size that is not a power of two, or a resize of a
    // queue that has a capacity (reset() first).
    bool init(uint64_t capacity);
    void reset();
    // Producer only: copies records until the ring is full; the number copied.
    std::size_t push_batch(const ReceivedPacket* records, std::size_t count);
    // Copies up to max records into out; the number copied.
    std::size_t pop_batch(ReceivedPacket* out, std::size_t max);
    uint64_t size() const;
    uint64_t capacity() const { return m_capacity; }

private:
    alignas(64) std::atomic<uint64_t> m_write_index{0};
    alignas(64) std::atomic<uint64_t> m_read_index{0};
    alignas(64) uint64_t m_capacity = 0;
    // Raw slots, each made a record when a push fills it: the queue's memory
    // is touched as the stream reaches it, not all at its set-up (a stream
    // that comes through the receive ring never does; on a virtual machine
    // the first touch of each page is dear).
    struct Slot
    {
        alignas(ReceivedPacket) unsigned char bytes[sizeof(ReceivedPacket)];
    };
    std::unique_ptr<Slot[]> m_slots;
    // One consumer at a time (the process thread or a drain); on a line of
    // its own, away from the capacity and slots the producer reads.
    alignas(64) std::mutex m_consumer_mutex;
};

// capacity buffers of 16384 bytes in one block. acquire() is for one thread
// at a time (the receive thread); release() may run on any thread.
class PacketBufferPool
{
public:
    // False for 0 or too many buffers, a resize of a sized pool, or when the
    // memory cannot be obtained.
    bool init(uint64_t count);
    void reset();
    uint32_t acquire();
    // Up to max free buffers at once (one atomic step); the number taken.
    std::size_t acquire_batch(uint32_t* out, std::size_t max);
    void release(uint32_t index);
    // Gives several buffers back at once (one atomic step for all).
    void release_batch(const uint32_t* indices, std::size_t count);
    uint8_t* data(uint32_t index) const
    {
        return index < m_capacity ? m_storage.get() + uint64_t{index} * kStride : nullptr;
    }
    uint64_t free_count() const { return m_free_count.load(std::memory_order_relaxed); }
    uint64_t capacity() const { return m_capacity; }

private:
    // Buffers lie a cache line more than their size apart: at exactly 16384
    // bytes the headers of every datagram of a receive would fall into the
    // same few sets of the processor's caches and push each other out.
    static constexpr uint64_t kStride = PACKET_BUFFER_SIZE + 64;
    std::unique_ptr<uint8_t[]> m_storage;
    std::atomic<uint64_t> m_free_count{0};
    std::unique_ptr<std::atomic<uint32_t>[]> m_next_free;
    std::atomic<uint32_t> m_free_head{kNoPacketBuffer};
    uint64_t m_capacity = 0;
};

// Gives a packet buffer back when the scope ends.
class PacketBufferGuard
{
public:
    PacketBufferGuard(PacketBufferPool* pool, uint32_t index) : m_pool(pool), m_index(index) {}
    ~PacketBufferGuard()
    {
        if (m_pool && m_index != kNoPacketBuffer)
            m_pool->release(m_index);
    }
    PacketBufferGuard(const PacketBufferGuard&) = delete;
    PacketBufferGuard& operator=(const PacketBufferGuard&) = delete;

private:
    PacketBufferPool* m_pool;
    uint32_t m_index;
};

// "PacketQueuePoolSize" text to a size: a power of two, else the default
// (with a warning), at most 65536. Automatic base: 0x hexadecimal, leading 0 octal.
uint64_t parse_packet_queue_pool_size(const std::string& text);
