// Frame buffers and the buffer pool of one stream module.
//
// CBuffer is one frame buffer: its memory (owned when internal, the caller's
// when external), the fields of the frame last written into it and, when the
// camera appends GenICam chunks to the image, a cache of those chunks built
// on demand. Buffers are shared objects: the pool, the stream channel and a
// frame being reaped each hold a reference; the hand-over through the pool's
// and the channel's queues orders the accesses to the frame fields.
//
// CBufferManager is the pool: the announced buffers and the queue of free
// ones. It holds either caller buffers or internal buffers, never both.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

// Frame status values of CBuffer::m_status.
namespace buffer_status {
constexpr uint32_t kComplete = 0;
constexpr uint32_t kReset = 1;
constexpr uint32_t kTimedOut = 2;
constexpr uint32_t kOverrun = 4; // trailer beyond the expected packet count
constexpr uint32_t kQueued = 6;
constexpr uint32_t kAborted = 7; // released for lack of a buffer, or aborted at start or stop
constexpr uint32_t kNew = 0xFFFFFFFF;
} // namespace buffer_status

// One image region of the buffer, with the fields of a GVSP image leader.
struct BufferSegment
{
    uint64_t data_offset = 0;
    uint64_t data_length = 0;
    uint32_t reserved = 0;
    uint32_t state = 0xFFFFFFFF;
    uint32_t pixel_format = 0;
    uint32_t size_x = 0;
    uint32_t size_y = 0;
    uint32_t offset_x = 0;
    uint32_t offset_y = 0;
    uint32_t padding_x = 0;
    uint32_t padding_y = 0;
};

// One chunk found in the chunk area: its id, length and data in the buffer.
struct ChunkEntry
{
    uint32_t id = 0;
    uint32_t length = 0;
    const uint8_t* data = nullptr;
};

// What list_cached_chunks writes per chunk (the layout of GEV_CHUNK_ENTRY).
struct ChunkDescriptor
{
    uint64_t id;
    uint64_t offset; // of the chunk data from the base address
    uint64_t length;
};

using ChunkMap = std::unordered_map<uint32_t, ChunkEntry>;

class CBuffer
{
public:
    static constexpr uint32_t kMaxListedChunks = 64;

    // Internal buffer of size bytes when preallocated is null, else a
    // wrapper around the caller's memory. With metadata enabled the chunk
    // area starts at raw_datasize and needs 8 bytes behind it. Throws
    // GEV_ERROR -10020 (no memory) or -10016 (metadata beyond the buffer).
    CBuffer(uint64_t size, void* preallocated, bool metadata_enabled, uint64_t raw_datasize);
    // Internal buffer of size bytes at data, a slice of a block that
    // `storage` keeps alive (the internal buffers of one pool share a block).
    CBuffer(uint64_t size, std::shared_ptr<uint8_t> storage, uint8_t* data, bool metadata_enabled,
            uint64_t raw_datasize);
    ~CBuffer();
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // Clears the frame fields for a new frame; memory and layout stay.
    void reset();
    // Chunk count and chunk area size of the frames to come; drops the cache.
    void set_chunk_layout(uint32_t chunk_count, uint32_t chunk_area_size);
    // Records how many bytes of frame data the buffer holds; -10016 when
    // that exceeds the capacity (nothing changes then).
    int32_t set_dma_filled(uint64_t fill_size);
    // Exactly one segment record, all fields zero.
    void ensure_single_segment();

    // The data of a chunk and its length, or null when absent.
    const uint8_t* get_chunk_data(uint32_t chunk_id, uint64_t* length_out);
    // Up to 64 descriptors of the cached chunks, offsets taken from base.
    uint32_t list_cached_chunks(const uint8_t* base, ChunkDescriptor* out);
    // Fills the chunk cache once per layout generation.
    void parse_and_cache_chunks();

    // The two halves of a parse, for callers that need to see the steps:
    // a walk of the chunk area as laid out now (false when there is nothing
    // to walk or the cache is current), and the installation of its result,
    // refused when the buffer was laid out again meanwhile.
    bool walk_chunks(ChunkMap& found, uint64_t& generation) const;
    bool install_chunks(ChunkMap&& found, uint64_t generation);

    uint8_t* data() const { return m_data; }
    uint64_t allocated_size() const { return m_allocated_size; }
    bool external() const { return m_external; }
    bool metadata_enabled() const { return m_metadata_enabled; }
    const uint8_t* metadata() const { return m_metadata; }
    uint64_t raw_datasize() const { return m_raw_datasize; }
    uint32_t chunk_count() const;
    uint32_t chunk_area_size() const;
    uint64_t cache_generation() const;

    // Frame fields, written by whoever holds the buffer at that stage.
    uint32_t m_status = buffer_status::kNew;
    uint32_t m_leader_state = 0xFFFFFFFF;
    uint64_t m_frame_id = 0;
    bool m_extended_id = false;      // the frame id came from an extended-id GVSP header
    uint64_t m_timestamp = 0;        // device time stamp: ns once the tick frequency is known, else ticks
    uint64_t m_system_timestamp = 0; // host time stamp, ns; no channel sets it
    uint64_t m_filled_size = 0;
    uint32_t m_missing_packets = 0;
    std::vector<BufferSegment> m_segments;

private:
    // Recovery step of the walk: looks for a plausible trailer below an
    // invalid one; moves tail and counts the skip on success.
    bool skip_invalid_chunk(const uint8_t*& tail, const uint8_t* chunk_data_start, uint32_t index,
                            uint32_t& skipped) const;
    uint32_t read_word(const uint8_t* at) const;

    void init_layout(uint64_t size, bool metadata_enabled, uint64_t raw_datasize);

    uint8_t* m_data = nullptr;
    uint64_t m_allocated_size = 0;
    bool m_external = false;
    std::shared_ptr<uint8_t> m_storage; // the shared block m_data lies in, if any
    uint32_t m_chunk_big_endian = 1;
    mutable std::mutex m_chunk_mutex; // guards the five chunk fields below
    uint64_t m_cache_generation = 0;
    bool m_chunks_parsed = false;
    ChunkMap m_chunk_cache;
    uint32_t m_chunk_count = 0;
    uint32_t m_metadata_size = 0;
    uint8_t* m_metadata = nullptr;
    bool m_metadata_enabled = false;
    uint64_t m_raw_datasize = 0;
};

using BufferPtr = std::shared_ptr<CBuffer>;

class CBufferManager
{
public:
    enum class Mode
    {
        None,
        External,
        Internal
    };

    CBufferManager() = default;
    ~CBufferManager();
    CBufferManager(const CBufferManager&) = delete;
    CBufferManager& operator=(const CBufferManager&) = delete;

    // Adds a caller buffer: -10009 null, -10004 internal mode, -10022 already
    // announced, -10016 too small for its metadata, -10020 no wrapper; 0.
    int32_t announce_buffer(void* data, uint64_t size, bool extend_buffer, uint64_t raw_data_size);
    // Forgets one caller buffer; -10002 when the pool does not hold it.
    int32_t revoke_buffer(const void* data);
    // Builds count internal buffers, or reuses the present ones when they are
    // large enough (dropping the oldest surplus, adding the shortfall).
    // 0 on success, also for count 0, which empties the pool; -10004 in
    // caller-buffer mode, -10020 without memory, -10001 for anything else.
    // Every failure leaves the pool without announced buffers.
    int32_t set_internal_buffers(uint32_t count, uint64_t size, uint32_t transport_type, uint64_t raw_data_size);

    // The front of the free queue, reset and laid out for a channel; or empty.
    BufferPtr acquire_buffer();
    // Up to max_count free buffers in queue order, appended to out.
    void acquire_buffers_batch(std::vector<BufferPtr>& out, uint32_t max_count);
    // True when the free queue is not empty on return; timeout_ms 0xFFFFFFFF
    // waits without limit. Ends early once the stop flag is set.
    bool wait_for_free_buffer(uint32_t timeout_ms);
    // Puts a buffer back at the end of the free queue, once.
    void release_buffer(const BufferPtr& buffer);
    // The same by data address; unknown addresses are logged only.
    void release_buffer(const void* data);
    // The announced buffer whose memory starts at data, or empty.
    BufferPtr find_buffer(const void* data);
    // Reset and lay out for a new frame.
    void prepare_for_reuse(const BufferPtr& buffer) const;
    void clear_input_output_queues();
    void clear_all_queues();
    void debug_print_input_queue(const char* prefix);

    void set_stream_layout(uint32_t chunk_count, uint32_t chunk_size, uint32_t pixel_format);
    uint32_t stream_pixel_format() const;
    std::size_t input_size() const;
    std::size_t announced_count() const;
    // The memory addresses of the announced buffers.
    std::vector<const void*> announced_addresses() const;
    Mode mode() const;
    // Ends every wait for a free buffer while set (and wakes the waiters).
    void set_stop_waiting(bool stop);

private:
    using BufferList = std::list<BufferPtr>;
    using BufferIndex = std::unordered_map<const void*, BufferList::iterator>;

    void lay_out(const BufferPtr& buffer) const;
    // Callers hold the announced, output and input mutexes.
    void clear_queues_locked();
    void add_internal_buffers_locked(uint32_t count, bool metadata, uint64_t raw_data_size);
    void push_input_locked(const BufferPtr& buffer);

    // Lock order, outermost first: external, announced, output, input, then
    // a buffer's own chunk mutex.
    mutable std::mutex m_input_mutex;
    mutable std::mutex m_output_mutex;
    mutable std::mutex m_announced_mutex;
    mutable std::mutex m_external_mutex;
    std::condition_variable m_free_cond; // a buffer entered the empty free queue, or stop
    BufferList m_announced;
    BufferList m_input_queue;
    BufferList m_output_queue;
    BufferIndex m_output_index;
    BufferIndex m_input_index;
    BufferIndex m_announced_index;
    std::unordered_map<const void*, BufferPtr> m_external_buffers;
    std::atomic<bool> m_external_mode{false};
    std::atomic<bool> m_internal_mode{false};
    std::atomic<bool> m_stop_waiting{false};
    uint64_t m_buffer_size = 0;
    uint64_t m_pool_size = 0;
    std::atomic<uint32_t> m_stream_chunk_count{0};
    std::atomic<uint32_t> m_stream_chunk_size{0};
    std::atomic<uint32_t> m_stream_pixel_format{0};
};
