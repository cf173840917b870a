#include "gvsp/Buffer.h"

#include <algorithm>
#include <new>

#include "EtherCamLink.h"
#include "utility/Logger.h"

CBuffer::CBuffer(uint64_t size, void* preallocated, bool metadata_enabled, uint64_t raw_datasize)
    : m_allocated_size(size), m_external(preallocated != nullptr), m_metadata_enabled(metadata_enabled),
      m_raw_datasize(raw_datasize)
{
    if (metadata_enabled && (raw_datasize > size || raw_datasize + 8 > size))
        throw GEV_ERR_BUFFER_TOO_SMALL;
    if (m_external) {
        m_data = static_cast<uint8_t*>(preallocated);
    } else if (size != 0) {
        m_data = new (std::nothrow) uint8_t[size];
        if (!m_data)
            throw GEV_ERR_RESOURCE;
    }
    BufferSegment segment;
    segment.data_length = metadata_enabled ? size - 4 : size;
    m_segments.push_back(segment);
}

CBuffer::~CBuffer()
{
    if (!m_external)
        delete[] m_data;
}

void CBuffer::reset()
{
    m_status = buffer_status::kReset;
    m_filled_size = 0;
    m_frame_id = 0;
    m_timestamp = 0;
    m_system_timestamp = 0;
    m_missing_packets = 0;
    m_packet_count = 0;
    for (auto& segment : m_segments)
        segment = BufferSegment{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    m_chunk_count = 0;
    m_metadata_size = 0;
}

void CBuffer::set_chunk_layout(uint32_t chunk_count, uint32_t chunk_area_size)
{
    std::lock_guard<std::mutex> lock(m_chunk_mutex);
    m_chunk_count = chunk_count;
    m_metadata_size = chunk_area_size;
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

// ---------------------------------------------------------------------------

void CBufferManager::lay_out(const BufferPtr& buffer) const
{
    buffer->set_chunk_layout(m_stream_chunk_count, m_stream_chunk_size);
    buffer->m_status = buffer_status::kQueued;
}

int32_t CBufferManager::announce_buffer(void* data, uint64_t size, bool extend_buffer, uint64_t raw_data_size)
{
    if (!data)
        return GEV_ERR_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mode == Mode::Internal) {
        LOG_ERROR("Can't announce an external buffer when internal buffer mode is enabled.");
        return GEV_ERR_INVALID_MODE;
    }
    for (const auto& buffer : m_announced) {
        if (buffer->data() == data) {
            LOG_ERROR("preallocated_ptr {} is already registered to buffer pool.", fmt::ptr(data));
            return GEV_ERR_BUSY;
        }
    }
    BufferPtr buffer;
    try {
        buffer = std::make_shared<CBuffer>(size, data, extend_buffer, raw_data_size);
    } catch (GEV_ERROR code) {
        LOG_ERROR("can not wrap buffer {} of {} bytes (raw data {} bytes), error {}", fmt::ptr(data), size,
                  raw_data_size, static_cast<int>(code));
        return code;
    } catch (...) {
        LOG_ERROR("can not create a buffer object for {}", fmt::ptr(data));
        return GEV_ERR_RESOURCE;
    }
    lay_out(buffer);
    m_announced.push_back(buffer);
    m_input.push_back(buffer);
    m_mode = Mode::External;
    return 0;
}

void CBufferManager::set_internal_buffers(uint32_t count, uint64_t size, uint32_t transport_type,
                                          uint64_t raw_data_size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_mode == Mode::External) {
        LOG_ERROR("Can't set internal buffers when external buffer mode is enabled.");
        throw GEV_ERR_INVALID_MODE;
    }
    m_announced.clear();
    m_input.clear();
    m_mode = Mode::None;
    if (count == 0)
        throw GEV_SUCCESS; // the pool is empty now; nothing to hand out
    std::vector<BufferPtr> built;
    built.reserve(count);
    const bool metadata = transport_type == 0;
    for (uint32_t i = 0; i < count; ++i)
        built.push_back(std::make_shared<CBuffer>(size, nullptr, metadata, metadata ? raw_data_size : 0));
    for (auto& buffer : built) {
        lay_out(buffer);
        m_announced.push_back(buffer);
        m_input.push_back(buffer);
    }
    m_mode = Mode::Internal;
}

int32_t CBufferManager::revoke_buffer(const void* data)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find_if(m_announced.begin(), m_announced.end(),
                           [data](const BufferPtr& buffer) { return buffer->data() == data; });
    if (it == m_announced.end() || !(*it)->external()) {
        LOG_ERROR("preallocated_ptr {} is not registe to buffer pool.", fmt::ptr(data));
        return GEV_ERR_NOT_AVAILABLE;
    }
    const BufferPtr buffer = *it;
    m_announced.erase(it);
    m_input.erase(std::remove(m_input.begin(), m_input.end(), buffer), m_input.end());
    if (m_announced.empty())
        m_mode = Mode::None;
    return 0;
}

BufferPtr CBufferManager::acquire_buffer()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_input.empty())
        return nullptr;
    BufferPtr buffer = std::move(m_input.front());
    m_input.pop_front();
    buffer->reset();
    lay_out(buffer);
    return buffer;
}

std::vector<BufferPtr> CBufferManager::acquire_buffers_batch(std::size_t max_count)
{
    std::vector<BufferPtr> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    while (out.size() < max_count && !m_input.empty()) {
        BufferPtr buffer = std::move(m_input.front());
        m_input.pop_front();
        buffer->reset();
        lay_out(buffer);
        out.push_back(std::move(buffer));
    }
    return out;
}

void CBufferManager::release_buffer(const BufferPtr& buffer)
{
    if (!buffer)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_announced.begin(), m_announced.end(), buffer) == m_announced.end())
        return; // revoked or replaced meanwhile
    if (std::find(m_input.begin(), m_input.end(), buffer) != m_input.end())
        return;
    lay_out(buffer);
    m_input.push_back(buffer);
}

BufferPtr CBufferManager::find_buffer(const void* data) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& buffer : m_announced)
        if (buffer->data() == data)
            return buffer;
    return nullptr;
}

void CBufferManager::set_stream_layout(uint32_t chunk_count, uint32_t chunk_size, uint32_t pixel_format)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stream_chunk_count = chunk_count;
    m_stream_chunk_size = chunk_size;
    m_stream_pixel_format = pixel_format;
}

uint32_t CBufferManager::stream_pixel_format() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stream_pixel_format;
}

std::size_t CBufferManager::input_size() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_input.size();
}

std::size_t CBufferManager::announced_count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_announced.size();
}

CBufferManager::Mode CBufferManager::mode() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_mode;
}
