/*
 * Manages the memory of one frame and finds the chunks stored behind its image data. The
 * constructors check the sizes and fix where the chunk area starts; for each frame, reset clears
 * the old state and set_chunk_layout then supplies the chunk count and area size. Lookups parse on
 * demand: walk_chunks reads the area backwards without holding the mutex, and install_chunks
 * stores the result if the generation number is unchanged. Chunk pointers handed out point into
 * the frame memory itself, so they are good until the buffer is refilled or freed.
 */
#include "gvsp/Buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "EtherCamLink.h"
#include "utility/Logger.h"

namespace {
constexpr uint32_t kTrailerSize = 8; // chunk id and chunk length, 32 bits each
// Positions tried by skip_invalid_chunk lie 4 bytes apart, from 8 to 36 bytes below the invalid
// trailer.
constexpr uint32_t kMaxSkipCandidates = 8;

// Applied during recovery, where arbitrary data could look like a trailer. The regular walk
// accepts any id.
bool is_camera_chunk_id(uint32_t id)
{
    return id >= 0x5000 && id <= 0x5FFF;
}
} // namespace

CBuffer::CBuffer(uint64_t size, void* preallocated, bool metadata_enabled, uint64_t raw_datasize)
    : m_allocated_size(size), m_external(preallocated != nullptr), m_metadata_enabled(metadata_enabled),
      m_raw_datasize(raw_datasize)
{
    // The first test catches a huge raw_datasize whose sum with the trailer size would wrap to a
    // small number. With size 1000, a raw_datasize of 992 passes and 993 throws.
    if (metadata_enabled && (raw_datasize > size || raw_datasize + kTrailerSize > size))
        throw GEV_ERR_BUFFER_TOO_SMALL;
    if (m_external) {
        m_data = static_cast<uint8_t*>(preallocated);
    } else if (size != 0) {
        // With nothrow, a failed allocation surfaces as a GEV_ERROR instead of std::bad_alloc.
        // Size 0 allocates nothing and leaves m_data null.
        m_data = new (std::nothrow) uint8_t[size];
        if (!m_data)
            throw GEV_ERR_RESOURCE;
    }
    init_layout(size, metadata_enabled, raw_datasize);
}

CBuffer::CBuffer(uint64_t size, std::shared_ptr<uint8_t> storage, uint8_t* data, bool metadata_enabled,
                 uint64_t raw_datasize)
    : m_data(data), m_allocated_size(size), m_storage(std::move(storage)), m_metadata_enabled(metadata_enabled),
      m_raw_datasize(raw_datasize)
{
    if (metadata_enabled && (raw_datasize > size || raw_datasize + kTrailerSize > size))
        throw GEV_ERR_BUFFER_TOO_SMALL;
    // The storage passed in must not be empty when data is set: the destructor would then take
    // m_data for an array of its own and delete it.
    if (!m_data && size != 0)
        throw GEV_ERR_RESOURCE;
    init_layout(size, metadata_enabled, raw_datasize);
}

void CBuffer::init_layout(uint64_t size, bool metadata_enabled, uint64_t raw_datasize)
{
    BufferSegment segment;
    if (metadata_enabled) {
        m_metadata = m_data + raw_datasize;
        // This cannot wrap, because the constructors have already demanded at least 8 bytes behind
        // raw_datasize.
        segment.data_length = size - 4;
    } else {
        segment.data_length = size;
    }
    m_segments.push_back(segment);
}

CBuffer::~CBuffer()
{
    // Caller memory is not ours to free, and a slice of a shared block goes when the last holder
    // of m_storage is gone.
    if (!m_external && !m_storage)
        delete[] m_data;
}

void CBuffer::reset()
{
    m_status = buffer_status::kReset;
    m_filled_size = 0;
    m_frame_id = 0;
    m_extended_id = false;
    m_timestamp = 0;
    m_system_timestamp = 0;
    m_missing_packets = 0;
    // The number of segments stays. Their state becomes 0, not the member default 0xFFFFFFFF, and
    // the data_length set by init_layout is cleared too.
    for (auto& segment : m_segments)
        segment = BufferSegment{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    m_chunks_parsed = false;
    m_chunk_cache.clear();
    m_chunk_count = 0;
    m_metadata_size = 0;
    // A walk begun before this point now carries an old number, so install_chunks will drop its
    // result.
    ++m_cache_generation;
    if (m_metadata &&
        (!m_metadata_enabled || !m_data || m_metadata != m_data + m_raw_datasize ||
         m_raw_datasize + kTrailerSize > m_allocated_size))
        LOG_WARN("CBuffer::reset: skip clearing metadata chunk_count. m_data={} m_metadata={} m_raw_datasize={} "
                 "m_allocated_size={}",
                 fmt::ptr(m_data), fmt::ptr(m_metadata), m_raw_datasize, m_allocated_size);
}

void CBuffer::set_chunk_layout(uint32_t chunk_count, uint32_t chunk_area_size)
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    m_chunk_count = chunk_count;
    m_metadata_size = chunk_area_size;
    m_chunks_parsed = false;
    m_chunk_cache.clear();
    ++m_cache_generation;
}

uint32_t CBuffer::chunk_count() const
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    return m_chunk_count;
}

uint32_t CBuffer::chunk_area_size() const
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    return m_metadata_size;
}

uint64_t CBuffer::cache_generation() const
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    return m_cache_generation;
}

int32_t CBuffer::set_dma_filled(uint64_t fill_size)
{
    if (fill_size > m_allocated_size) {
        LOG_ERROR("data size exceeds buffer capacity, m_allocated_size={}, fill_size={}.", m_allocated_size,
                  fill_size);
        return GEV_ERR_BUFFER_TOO_SMALL;
    }
    m_filled_size = fill_size;
    return 0;
}

void CBuffer::ensure_single_segment()
{
    m_segments.assign(1, BufferSegment{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

uint32_t CBuffer::read_word(const uint8_t* at) const
{
    uint32_t value;
    // Copied bytewise because chunk lengths need not be multiples of 4, so a trailer can lie at
    // any alignment. On a little-endian host the swap turns the bytes 00 00 00 0C into 12.
    std::memcpy(&value, at, 4);
    if (m_chunk_big_endian)
        value = __builtin_bswap32(value);
    return value;
}

// Positions below are byte offsets from the start of the chunk area, so
// that no pointer is formed outside the buffer.
bool CBuffer::skip_invalid_chunk(const uint8_t*& tail, const uint8_t* chunk_data_start, uint32_t index,
                                 uint32_t& skipped) const
{
    const uint64_t start = static_cast<uint64_t>(chunk_data_start - m_metadata);
    const uint64_t at = static_cast<uint64_t>(tail - m_metadata);
    for (uint32_t step = 0; step < kMaxSkipCandidates; ++step) {
        const uint64_t back = step * 4 + kTrailerSize;
        // Both tests come before the subtraction is used, as the offsets are unsigned. With the
        // invalid trailer at offset 100, the candidates are 92, 88 and so on down to 64.
        if (at < start + back || at - back < start + kTrailerSize)
            break;
        const uint64_t candidate = at - back;
        const uint32_t id = read_word(m_metadata + candidate);
        const uint32_t length = read_word(m_metadata + candidate + 4);
        LOG_DEBUG("candidate_chunk_length {}  candidate_id=0x{:x}", length, id);
        if (length != 0 && length <= candidate - start && is_camera_chunk_id(id)) {
            // The tail is set to the end of the candidate, not its start, because the next round
            // of walk_chunks steps back over the trailer and reads it again.
            tail = m_metadata + candidate + kTrailerSize;
            ++skipped;
            LOG_DEBUG("Successfully skipped invalid chunk[{}] by {} bytes, found next chunk_id=0x{:x}", index,
                      back, id);
            return true;
        }
    }
    LOG_DEBUG("Cannot skip invalid chunk[{}], reached boundary. Total skipped_chunks={}", index, skipped);
    return false;
}

bool CBuffer::walk_chunks(ChunkMap& found, uint64_t& generation) const
{
    uint32_t count = 0;
    uint64_t area = 0;
    {
        // Takes a consistent copy of the layout and its generation, then lets go of the mutex so
        // that the walk does not block other users.
        std::lock_guard<std::mutex> lock(m_chunk_mutex);
        if (m_chunks_parsed || !m_metadata)
            return false;
        generation = m_cache_generation;
        count = m_chunk_count;
        area = m_metadata_size;
    }
    if (count == 0 || area == 0)
        return false;
    // The chunk area size comes from the camera: never walk past the buffer.
    const uint64_t room = m_allocated_size - m_raw_datasize;
    if (area > room)
        area = room;
    found.clear();
    // The count comes from the camera too: a chunk takes at least its
    // trailer and one byte of data, so the area bounds the table.
    found.reserve(std::min<uint64_t>(count, area / (kTrailerSize + 1)));
    const uint8_t* chunk_data_start = m_metadata + kTrailerSize;
    const uint64_t start = kTrailerSize;
    const uint8_t* tail = m_metadata + area;
    uint32_t skipped = 0;
    // Each trailer follows its data, so the walk runs from the end. Example with an area of 40:
    // the trailer at 32 has length 12, so its data starts at 20; the trailer at 12 has length 4,
    // so its data starts at 8; then 8 < 16 ends the loop.
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t at = static_cast<uint64_t>(tail - m_metadata);
        if (at < start + kTrailerSize) {
            LOG_WARN("tail_ptr < chunk_data_start + sizeof(chunk_entry_tail), tail_ptr={}, chunk_data_start={}, "
                     "skipped_chunks={}",
                     fmt::ptr(tail), fmt::ptr(chunk_data_start), skipped);
            break;
        }
        at -= kTrailerSize;
        tail = m_metadata + at;
        const uint32_t id = read_word(tail);
        const uint32_t length = read_word(tail + 4);
        // Comparing with the room left, before any pointer is moved, keeps the data from starting
        // below offset 8 of the area.
        if (length == 0 || length > at - start) {
            LOG_DEBUG("Invalid chunk[{}]: chunk_len={}, chunk_id=0x{:x}, metadata_start={} chunk_data_start={}, "
                      "tail_ptr={}, skipped_chunks={}. Attempting to skip and continue...",
                      i, length, id, fmt::ptr(m_metadata), fmt::ptr(chunk_data_start), fmt::ptr(tail), skipped);
            if (!skip_invalid_chunk(tail, chunk_data_start, i, skipped))
                break;
            continue;
        }
        const uint8_t* data = tail - length;
        // If an id occurs twice, the chunk nearer the start of the area wins, since it is visited
        // later.
        found[id] = ChunkEntry{id, length, data};
        tail = data;
    }
    if (skipped > 0)
        LOG_DEBUG("parse_and_cache_chunks: skipped {} invalid chunks, successfully parsed {} chunks", skipped,
                  found.size());
    // True even if no chunk was found: the empty result is cached as well, and the same layout is
    // not walked again.
    return true;
}

bool CBuffer::install_chunks(ChunkMap&& found, uint64_t generation)
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    // Refuses a result from an older layout, and one that lost the race against another thread's
    // parse.
    if (generation != m_cache_generation || m_chunks_parsed)
        return false;
    m_chunk_cache.swap(found);
    m_chunks_parsed = true;
    return true;
}

void CBuffer::parse_and_cache_chunks()
{
    ChunkMap found;
    uint64_t generation = 0;
    if (walk_chunks(found, generation))
        install_chunks(std::move(found), generation);
}

const uint8_t* CBuffer::get_chunk_data(uint32_t chunk_id, uint64_t* length_out)
{
    if (length_out)
        *length_out = 0;
    {
        std::lock_guard<std::mutex> lock(m_chunk_mutex);
        if (!m_metadata || m_chunk_count == 0 || m_metadata_size == 0) {
            LOG_DEBUG("m_chunk_count={}, m_metadata={}, size={}, m_status={}", m_chunk_count,
                      fmt::ptr(m_metadata), m_metadata_size, m_status);
            return nullptr;
        }
    }
    // The mutex is free at this point because the parse locks it again and std::mutex is not
    // recursive.
    parse_and_cache_chunks();
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    const auto it = m_chunk_cache.find(chunk_id);
    if (it == m_chunk_cache.end())
        return nullptr;
    if (length_out)
        *length_out = it->second.length;
    return it->second.data;
}

uint32_t CBuffer::list_cached_chunks(const uint8_t* base, ChunkDescriptor* out)
{
    // There is no size parameter, so out needs room for kMaxListedChunks entries. Their order is
    // that of the hash map, not of the buffer.
    if (!base || !out)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_chunk_mutex);
        if (!m_metadata || m_chunk_count == 0 || m_metadata_size == 0)
            return 0;
    }
    parse_and_cache_chunks();
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    uint32_t written = 0;
    for (const auto& entry : m_chunk_cache) {
        if (written >= kMaxListedChunks)
            break;
        const ChunkEntry& chunk = entry.second;
        // Offsets are unsigned, so a chunk below base cannot be expressed and is left out.
        if (!chunk.data || chunk.data < base)
            continue;
        out[written++] = ChunkDescriptor{chunk.id, static_cast<uint64_t>(chunk.data - base), chunk.length};
    }
    return written;
}
