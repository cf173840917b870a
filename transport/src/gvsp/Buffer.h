// Frame buffers and the buffer pool of one stream module.
//
// CBuffer is one frame buffer: its memory (owned when internal, the caller's
// when external) and the fields of the frame last written into it. Buffers
// are shared objects: the pool, the stream channel and a frame being reaped
// each hold a reference; the hand-over through the pool's and the channel's
// queues orders the accesses to the frame fields.
//
// CBufferManager is the pool: the announced buffers and the queue of free
// ones. It holds either caller buffers or internal buffers, never both.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

// Frame status values of CBuffer::m_status.
namespace buffer_status {
constexpr uint32_t kComplete = 0;
constexpr uint32_t kReset = 1;
constexpr uint32_t kTimedOut = 2;
constexpr uint32_t kOverrun = 4;
constexpr uint32_t kQueued = 6;
constexpr uint32_t kAborted = 7;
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

class CBuffer
{
public:
    // Internal buffer of size bytes when preallocated is null, else a
    // wrapper around the caller's memory. With metadata enabled the chunk
    // area starts at raw_datasize and needs 8 bytes behind it. Throws
    // GEV_ERROR -10020 (no memory) or -10016 (metadata beyond the buffer).
    CBuffer(uint64_t size, void* preallocated, bool metadata_enabled, uint64_t raw_datasize);
    ~CBuffer();
    CBuffer(const CBuffer&) = delete;
    CBuffer& operator=(const CBuffer&) = delete;

    // Clears the frame fields for a new frame; memory and layout stay.
    void reset();
    void set_chunk_layout(uint32_t chunk_count, uint32_t chunk_area_size);
    // Records how many bytes of frame data the buffer holds; -10016 when
    // that exceeds the capacity (nothing changes then).
    int32_t set_dma_filled(uint64_t fill_size);

    uint8_t* data() const { return m_data; }
    uint64_t allocated_size() const { return m_allocated_size; }
    bool external() const { return m_external; }
    bool metadata_enabled() const { return m_metadata_enabled; }
    uint64_t raw_datasize() const { return m_raw_datasize; }
    uint32_t chunk_count() const;
    uint32_t chunk_area_size() const;

    // Frame fields, written by whoever holds the buffer at that stage.
    uint32_t m_status = buffer_status::kNew;
    uint32_t m_leader_state = 0xFFFFFFFF;
    uint64_t m_frame_id = 0;
    uint64_t m_timestamp = 0;        // device time stamp
    uint64_t m_system_timestamp = 0; // host time stamp, ns
    uint64_t m_filled_size = 0;
    uint32_t m_missing_packets = 0;
    uint32_t m_packet_count = 0;
    std::vector<BufferSegment> m_segments;

private:
    uint8_t* m_data = nullptr;
    uint64_t m_allocated_size = 0;
    bool m_external = false;
    bool m_metadata_enabled = false;
    uint64_t m_raw_datasize = 0;
    mutable std::mutex m_chunk_mutex; // guards the two chunk layout values
    uint32_t m_chunk_count = 0;
    uint32_t m_metadata_size = 0;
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
    CBufferManager(const CBufferManager&) = delete;
    CBufferManager& operator=(const CBufferManager&) = delete;

    // Adds a caller buffer: -10009 null, -10004 internal mode, -10022 already
    // announced, -10016 too small for its metadata, -10020 no wrapper; 0.
    int32_t announce_buffer(void* data, uint64_t size, bool extend_buffer, uint64_t raw_data_size);
    // Replaces the internal buffers by count new ones. Raises GEV_ERROR:
    // -10004 in caller-buffer mode, -10020 without memory; for count 0 the
    // pool empties itself and raises 0.
    void set_internal_buffers(uint32_t count, uint64_t size, uint32_t transport_type, uint64_t raw_data_size);
    // Forgets one caller buffer; -10002 when the pool does not hold it.
    int32_t revoke_buffer(const void* data);

    // The front of the free queue, reset and laid out for a channel; or empty.
    BufferPtr acquire_buffer();
    std::vector<BufferPtr> acquire_buffers_batch(std::size_t max_count);
    // Puts a buffer back at the end of the free queue (buffers the pool no
    // longer announces are dropped; a buffer already queued is not queued twice).
    void release_buffer(const BufferPtr& buffer);
    // The announced buffer whose memory starts at data, or empty.
    BufferPtr find_buffer(const void* data) const;

    void set_stream_layout(uint32_t chunk_count, uint32_t chunk_size, uint32_t pixel_format);
    uint32_t stream_pixel_format() const;
    std::size_t input_size() const;
    std::size_t announced_count() const;
    Mode mode() const;
    void set_stop_waiting(bool stop) { m_stop_waiting = stop; }

private:
    void lay_out(const BufferPtr& buffer) const;

    mutable std::mutex m_mutex; // guards every member below
    std::vector<BufferPtr> m_announced;
    std::deque<BufferPtr> m_input; // free buffers, oldest first
    Mode m_mode = Mode::None;
    uint32_t m_stream_chunk_count = 0;
    uint32_t m_stream_chunk_size = 0;
    uint32_t m_stream_pixel_format = 0;
    std::atomic<bool> m_stop_waiting{false};
};
