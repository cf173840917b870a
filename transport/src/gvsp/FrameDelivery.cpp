// Frame delivery of the stream module: completed buffers reaped into
// GEV_FRAME_INFO records, given back, and dropped frames counted from the
// frame ids.
#include <cstring>

#include "gvsp/Gvsp.h"
#include "utility/Logger.h"

namespace {
// Distances up to and including this value are counted frame by frame as drops. The test is
// strictly greater, so 1000000 is still a Drop and 1000001 an AbnormalJump, which adds one dropped
// frame whatever its size.
constexpr uint64_t kAbnormalJump = 1000000;
constexpr uint32_t kChunkFrameId = 0x5000;
constexpr uint32_t kChunkOffsetX = 0x5003;
constexpr uint32_t kChunkOffsetY = 0x5004;
constexpr uint32_t kChunkWidth = 0x5005;
constexpr uint32_t kChunkHeight = 0x5006;

// Builds the value byte by byte, so the host's byte order does not matter: bytes 80 07 00 00 give
// 0x780, that is 1920. A missing chunk and one shorter than four bytes both read as 0.
uint32_t chunk_u32_le(CBuffer& buffer, uint32_t id)
{
    uint64_t length = 0;
    const uint8_t* data = buffer.get_chunk_data(id, &length);
    if (!data || length < 4)
        return 0;
    return uint32_t{data[0]} | (uint32_t{data[1]} << 8) | (uint32_t{data[2]} << 16) | (uint32_t{data[3]} << 24);
}
} // namespace

// A last id of 0 means there is no reference yet. The step is the id distance between two
// neighbouring frames: with step 2, going from 100 to 102 is in order, and from 100 to 106 is a
// Drop with distance 6.
FrameIdStep classify_frame_id(uint64_t frame_id, uint64_t last, uint64_t step, bool sixteen_bit)
{
    using Kind = CGvspModule::FrameClass;
    if (last == 0)
        return {Kind::First, 0};
    if (sixteen_bit) {
        // Ids run 1..65535 and wrap to 1; a distance in the upper half of
        // the 16-bit circle is a step back.
        uint32_t diff = static_cast<uint16_t>(frame_id - last);
        if (diff == 0)
            return {Kind::Duplicate, 0};
        if (diff >= 0x8000)
            return {Kind::GoingBack, diff};
        // With last 65535 and id 1 the raw distance is 2; taking off the skipped 0 gives 1, which
        // is in order for step 1.
        if ((frame_id & 0xFFFF) < (last & 0xFFFF))
            --diff; // the wrap passed over id 0, which is never sent
        // Reached only through the correction above: id 0 right after 65535 has raw distance 1,
        // which becomes 0.
        if (diff == 0)
            return {Kind::Duplicate, 0};
        return {diff == step ? Kind::InOrder : Kind::Drop, diff};
    }
    if (frame_id < last)
        return {Kind::GoingBack, last - frame_id};
    const uint64_t diff = frame_id - last;
    if (diff == 0)
        return {Kind::Duplicate, 0};
    if (diff == step)
        return {Kind::InOrder, diff};
    if (diff > kAbnormalJump)
        return {Kind::AbnormalJump, diff};
    return {Kind::Drop, diff};
}

// Buffers with metadata carry the id in a chunk of at least eight bytes, copied with memcpy so
// that its alignment does not matter; the others use the id stored in the buffer. A missing or
// short chunk yields 0.
uint64_t CGvspModule::frame_id_of(const BufferPtr& buffer)
{
    if (buffer->metadata()) {
        uint64_t length = 0;
        const uint8_t* data = buffer->get_chunk_data(kChunkFrameId, &length);
        if (!data || length < 8)
            return 0;
        uint64_t value = 0;
        std::memcpy(&value, data, 8);
        return value;
    }
    return buffer->m_frame_id;
}

// Counts every non-null frame, duplicates included. It has to run before the record is filled,
// because frame_counter is read from m_total_frames. Nothing is rejected here: a duplicate or
// backward frame is still delivered.
void CGvspModule::validate_and_update_frame_buffer(const BufferPtr& buffer)
{
    if (!buffer) {
        LOG_ERROR("validate_and_update_frame_buffer: received null buffer");
        return;
    }
    if (m_transport_type.load() == 0)
        buffer->set_dma_filled(buffer->allocated_size());
    const uint64_t frame_id = frame_id_of(buffer);
    m_total_frames.fetch_add(1);
    // Mode 0 doubles the step: with two segments per buffer, neighbouring buffers lie 4 ids apart
    // in mode 0 and 2 apart otherwise.
    const uint64_t step = (m_gige_mode.load() == 0 ? 2u : 1u) * uint64_t{m_segments_per_buffer.load()};
    const uint64_t last = m_last_frame_id.load();
    // Standard GVSP headers carry 16-bit block ids.
    const bool sixteen_bit = m_transport_type.load() != 0 && !buffer->m_extended_id && frame_id <= 0xFFFF &&
                             last <= 0xFFFF;
    const FrameIdStep kind = classify_frame_id(frame_id, last, step, sixteen_bit);
    process_frame_status(kind.kind, frame_id, last, kind.diff);
    // A duplicate keeps the last id; every other frame, an abnormal jump
    // included, becomes the reference for the next one.
    if (kind.kind != FrameClass::Duplicate)
        m_last_frame_id.store(frame_id);
}

void CGvspModule::process_frame_status(FrameClass kind, uint64_t frame_id, uint64_t last, uint64_t diff)
{
    const uint64_t step = (m_gige_mode.load() == 0 ? 2u : 1u) * uint64_t{m_segments_per_buffer.load()};
    const uint64_t expected = last == 0 ? frame_id : last + step;
    switch (kind) {
    case FrameClass::First:
    case FrameClass::InOrder:
        return;
    case FrameClass::Drop: {
        // A distance shorter than one step, such as 2 with step 4, is classed as Drop too. Without
        // this return the quotient 0 minus 1 would wrap to a huge count.
        if (diff < step)
            return;
        // From last 100 with step 2, id 106 gives 6 / 2 - 1 = 2 dropped frames, namely 102 and
        // 104.
        const uint64_t dropped = diff / step - 1;
        if (dropped == 0)
            return;
        const uint64_t total = m_dropped_frames.fetch_add(dropped) + dropped;
        LOG_WARN("Frame drop: current={}, expected={}, dropped={}, total dropped={}, mode={}, segments_per_buffer={}",
                 frame_id, expected, dropped, total, m_gige_mode.load() == 0 ? "DoubleGigE" : "SingleGigE",
                 m_segments_per_buffer.load());
        return;
    }
    case FrameClass::GoingBack: {
        // A backward id does not tell how many frames are missing, so it counts as one. The caller
        // then makes the lower id the reference, and frames that follow it by one step are in
        // order again.
        const uint64_t total = m_dropped_frames.fetch_add(1) + 1;
        LOG_WARN("Frame corruption: expected={}, got invalid frame_id={}. Counted as 1 dropped frame, total "
                 "dropped={}.",
                 expected, frame_id, total);
        return;
    }
    case FrameClass::AbnormalJump: {
        const uint64_t total = m_dropped_frames.fetch_add(1) + 1;
        if (diff % 1000 == 0)
            LOG_ERROR("Abnormal frame jump: current={}, last={}, diff={}, total dropped={}", frame_id, last, diff,
                      total);
        return;
    }
    case FrameClass::Duplicate:
        if (frame_id % 1000 == 0)
            LOG_WARN("Duplicate frame: id={}, total dropped={}", frame_id, m_dropped_frames.load());
        return;
    }
}

void CGvspModule::get_frame_info_from_buffer(const BufferPtr& buffer, GEV_FRAME_INFO* frame)
{
    frame->buffer = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(buffer->data()));
    uint32_t width = 0, height = 0, pixel_format = 0, offset_x = 0, offset_y = 0;
    if (m_transport_type.load() != 0) {
        frame->frame_len = buffer->m_filled_size;
        if (!buffer->m_segments.empty()) {
            const BufferSegment& segment = buffer->m_segments.front();
            width = segment.size_x;
            height = segment.size_y;
            pixel_format = segment.pixel_format;
            offset_x = segment.offset_x;
            offset_y = segment.offset_y;
        }
    } else {
        if (buffer->metadata_enabled())
            frame->frame_len = (buffer->m_filled_size > 4 && buffer->metadata()) ? buffer->raw_datasize() : 0;
        else
            frame->frame_len = buffer->m_filled_size;
        height = chunk_u32_le(*buffer, kChunkHeight);
        width = chunk_u32_le(*buffer, kChunkWidth);
        offset_x = chunk_u32_le(*buffer, kChunkOffsetX);
        offset_y = chunk_u32_le(*buffer, kChunkOffsetY);
    }
    // Zero means that neither the segment nor a chunk supplied a width. If the default is 0 as
    // well, the field stays 0; the height follows the same rule.
    if (width == 0 && m_default_width.load() != 0)
        width = m_default_width.load();
    if (height == 0 && m_default_height.load() != 0)
        height = m_default_height.load();
    // The branch for transport type 0 sets no pixel format, so its frames take the module-wide
    // one.
    if (pixel_format == 0)
        pixel_format = m_pixel_format.load();
    frame->width = width;
    frame->height = height;
    frame->pixel_format = pixel_format;
    frame->frame_id = static_cast<uint32_t>(frame_id_of(buffer));
    // The 64-bit timestamp is split in two halves: 0x123456789 becomes high 1 and low 0x23456789.
    frame->timestamp_high = static_cast<uint32_t>(buffer->m_timestamp >> 32);
    frame->timestamp_low = static_cast<uint32_t>(buffer->m_timestamp);
    frame->reserved0 = 0;
    frame->system_timestamp = buffer->m_system_timestamp;
    frame->frame_counter = static_cast<uint32_t>(m_total_frames.load());
    frame->offset_x = static_cast<uint16_t>(offset_x);
    frame->offset_y = static_cast<uint16_t>(offset_y);
    frame->missing_packets = buffer->m_missing_packets;
    frame->reserved1 = 0;
    std::memset(frame->chunk_table, 0, sizeof frame->chunk_table);
    frame->chunk_count = 0;
    if (buffer->data() && buffer->metadata() && buffer->chunk_count() != 0 && buffer->chunk_area_size() != 0) {
        static_assert(sizeof(ChunkDescriptor) == sizeof(GEV_CHUNK_ENTRY), "chunk descriptor layout");
        ChunkDescriptor listed[CBuffer::kMaxListedChunks];
        const uint32_t count = buffer->list_cached_chunks(buffer->data(), listed);
        for (uint32_t i = 0; i < count; ++i)
            frame->chunk_table[i] = GEV_CHUNK_ENTRY{listed[i].id, listed[i].offset, listed[i].length};
        frame->chunk_count = count;
    }
    LOG_DEBUG("reap ... buffer=0x{:x}, frame_id={}, frame_len={}, width={}, height={}, pixel_format=0x{:x}, "
              "offset_x={}, offset_y={}, timestamp(ns)={}, system_timestamp(ns)={}, exposure_time={}, gain={}, "
              "frame_counter={}",
              frame->buffer, frame->frame_id, frame->frame_len, frame->width, frame->height, frame->pixel_format,
              frame->offset_x, frame->offset_y, buffer->m_timestamp, frame->system_timestamp, frame->exposure_time,
              frame->gain, frame->frame_counter);
}

// The local channel reference keeps the channel alive during the wait, even if the module's
// pointer is replaced meanwhile. Without a buffer the error depends on the timeout alone: a zero
// timeout gives GEV_ERR_NO_FRAME, any other GEV_ERR_TIMEOUT, also when there is no channel.
int32_t CGvspModule::reap_frame_buffer(GEV_FRAME_INFO* frame, uint32_t timeout_ms)
{
    if (!frame)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto channel = current_channel();
    BufferPtr buffer = channel ? channel->get_completed_buffer(timeout_ms) : nullptr;
    if (!buffer)
        return timeout_ms > 0 ? GEV_ERR_TIMEOUT : GEV_ERR_NO_FRAME;
    validate_and_update_frame_buffer(buffer);
    get_frame_info_from_buffer(buffer, frame);
    return 0;
}

// Short cut that hands a returned buffer straight to the channel instead of through the free queue
// and the submit thread. True means the buffer is dealt with; false leaves it to the caller to put
// it in the pool.
bool CGvspModule::try_submit_on_release(const void* data)
{
    if (!data || !m_streaming.load() || m_exit.load() || !m_buffer_manager)
        return false;
    const auto channel = current_channel();
    if (!channel || available_slots(channel->get_active_buffer_count()) == 0)
        return false;
    BufferPtr buffer = m_buffer_manager->find_buffer(data);
    if (!buffer)
        return false;
    // The channel readies the buffer only when it takes it: a buffer it
    // still holds may be filling and is left alone.
    CBufferManager* pool = m_buffer_manager.get();
    const int result =
        channel->submit_prepared_buffer(buffer, [pool](const BufferPtr& taken) { pool->prepare_for_reuse(taken); });
    const uintptr_t address = reinterpret_cast<uintptr_t>(data);
    switch (result) {
    case submit_result::kTaken:
        LOG_DEBUG("try_submit_on_release: submitted buffer 0x{:x}", address);
        return true;
    // Reported as handled, because queueing a buffer the channel still holds would leave it in two
    // places at once.
    case submit_result::kAlreadyHeld:
        LOG_DEBUG("try_submit_on_release: rejected for buffer 0x{:x}, still held by channel", address);
        return true;
    case submit_result::kRefused:
        LOG_WARN("try_submit_on_release: failed for buffer 0x{:x}, returning to input queue", address);
        return false;
    default:
        return false;
    }
}

// Only the address in the record is used to find the buffer again, so the caller must leave that
// field unchanged. The result is 0 even if the pool does not know the address.
int32_t CGvspModule::release_buffer(const GEV_FRAME_INFO* frame)
{
    if (!frame || frame->buffer == 0)
        return GEV_ERR_INVALID_ARGUMENT;
    LOG_DEBUG("CGvspModule::release_buffer: releasing buffer 0x{:x}", frame->buffer);
    const void* data = reinterpret_cast<const void*>(static_cast<uintptr_t>(frame->buffer));
    if (!try_submit_on_release(data) && m_buffer_manager)
        m_buffer_manager->release_buffer(data);
    return 0;
}
