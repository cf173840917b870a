#include "gvsp/Gvsp.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "device/DeviceBus.h"
#include "schnls/SocketChannel.h"
#include "schnls/WinRoCEChannel.h"
#include "utility/Logger.h"

namespace {
constexpr uint32_t kMaxSubmitPerPass = 32;
} // namespace

CGvspModule::CGvspModule(uint32_t transport_type, const std::string& bind_ip)
    : m_transport_type(transport_type), m_bind_ip(bind_ip)
{
    try {
        m_channel = std::shared_ptr<IStreamChnlProxy>(create_stream_channel(transport_type));
        m_buffer_manager = std::make_unique<CBufferManager>();
    } catch (...) {
        m_channel.reset();
        m_buffer_manager.reset();
        throw std::runtime_error("open gvsp module failed");
    }
}

CGvspModule::~CGvspModule()
{
    try {
        stop_acquisition();
    } catch (...) {
    }
    {
        std::lock_guard<std::mutex> lock(m_submit_mutex);
        m_exit.store(true);
    }
    m_submit_cv.notify_all();
    if (m_submit_thread.joinable())
        m_submit_thread.join();
    try {
        if (m_channel)
            m_channel->close();
    } catch (...) {
    }
    m_channel.reset();
    m_buffer_manager.reset();
}

std::unique_ptr<IStreamChnlProxy> CGvspModule::create_stream_channel(uint32_t type) const
{
    switch (type) {
    case 0:
        return std::make_unique<CWinRoceStreamChannel>(m_bind_ip, std::string());
    case 1:
        return std::make_unique<CFilterDriverChannel>();
    case 2:
        return std::make_unique<CSocketStreamChannel>(m_bind_ip);
    default:
        throw std::runtime_error("Unsupported transport type");
    }
}

bool CGvspModule::initialize(std::weak_ptr<IDeviceBus> device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_channel)
        return false;
    m_device = device;
    try {
        m_channel->set_device(std::move(device));
        return m_channel->open();
    } catch (const std::runtime_error& error) {
        std::atomic_store(&m_channel, std::shared_ptr<IStreamChnlProxy>());
        m_buffer_manager.reset();
        LOG_ERROR("open gvsp module failed, {}", error.what());
        throw;
    }
}

bool CGvspModule::has_channel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel != nullptr;
}

int32_t CGvspModule::initialize_stream_channel_config()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_channel ? m_channel->initialize_stream_channel_config() : 0;
}

void CGvspModule::set_stream_info(const GEV_STREAM_LAYOUT& layout)
{
    if (m_buffer_manager)
        m_buffer_manager->set_stream_layout(layout.chunk_count, layout.chunk_size, layout.pixel_format);
    m_pixel_format.store(layout.pixel_format);
    m_gige_mode.store(layout.gige_mode);
    m_segments_per_buffer.store(layout.segments_per_buffer == 0 ? 1 : layout.segments_per_buffer);
}

int32_t CGvspModule::set_transport_type(uint32_t type)
{
    if (m_streaming.load()) {
        LOG_WARN("The device has started to take stream, please stop the stream first. ");
        return GEV_ERR_BUSY;
    }
    // An unknown type is refused before anything is torn down, so the
    // current channel stays usable.
    if (!is_known_transport_type(type)) {
        LOG_ERROR("Unsupported transport type {}", type);
        return GEV_ERR_UNEXPECTED;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (type == m_transport_type.load())
        return 0;
    try {
        auto replacement = create_stream_channel(type);
        // The new channel gets the device and is opened; a channel that
        // cannot open (RDMA without NetworkDirect) leaves the old one in place.
        replacement->set_device(m_device);
        replacement->open();
        if (m_channel) {
            m_channel->stop_acquisition();
            if (m_buffer_manager) {
                for (const auto& buffer : m_channel->take_released_buffers())
                    m_buffer_manager->release_buffer(buffer);
            }
            m_channel->close();
        }
        std::atomic_store(&m_channel, std::shared_ptr<IStreamChnlProxy>(std::move(replacement)));
        m_transport_type.store(type);
        return 0;
    } catch (const std::exception& error) {
        LOG_ERROR("rebuild transport layer resources faild... {}", error.what());
        return GEV_ERR_UNEXPECTED;
    } catch (...) {
        LOG_ERROR("rebuild transport layer resources faild...");
        return GEV_ERR_UNEXPECTED;
    }
}

uint32_t CGvspModule::submit_free_buffers(uint32_t max_count)
{
    uint32_t submitted = 0;
    if (!m_channel || !m_buffer_manager)
        return 0;
    for (uint32_t i = 0; i < max_count; ++i) {
        BufferPtr buffer = m_buffer_manager->acquire_buffer();
        if (!buffer)
            break;
        const int result = m_channel->submit_buffer(buffer);
        if (result == submit_result::kRefused) {
            m_buffer_manager->release_buffer(buffer);
            break;
        }
        if (result == submit_result::kTaken)
            ++submitted;
    }
    return submitted;
}

int32_t CGvspModule::set_frame_buffer_num(uint32_t count, uint64_t buffer_size, uint64_t raw_data_size,
                                          uint32_t default_width, uint32_t default_height)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't set internal buffers when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    try {
        // The old internal buffers leave the pool, so the channel lets go of them too.
        if (m_channel && m_buffer_manager->mode() != CBufferManager::Mode::External) {
            if (count == 0)
                LOG_DEBUG("Revoking all buffers when node_num is 0");
            m_channel->revoke_all_buffers();
        }
        LOG_INFO("Setting up internal buffers: count={}, size={} bytes", count, buffer_size);
        m_buffer_manager->set_internal_buffers(count, buffer_size, m_transport_type.load(), raw_data_size);
        m_default_width.store(default_width);
        m_default_height.store(default_height);
        LOG_DEBUG("Pre-submitting {} internal buffers to stream channel", count);
        if (m_buffer_manager->announced_count() == 0) {
            LOG_ERROR("No buffers available for pre-submission");
            return GEV_ERR_NOT_AVAILABLE;
        }
        uint32_t submitted = 0;
        for (uint32_t i = 0; i < count && m_channel; ++i) {
            BufferPtr buffer = m_buffer_manager->acquire_buffer();
            if (!buffer) {
                LOG_WARN("Failed to acquire internal buffer {} for pre-submission", i);
                continue;
            }
            if (m_channel->submit_buffer(buffer) != submit_result::kTaken) {
                LOG_WARN("Failed to pre-submit internal buffer {}, releasing back to pool", i);
                m_buffer_manager->release_buffer(buffer);
            } else {
                LOG_DEBUG("Successfully pre-submitted internal buffer {}", i);
                ++submitted;
            }
        }
        LOG_INFO("Pre-submission completed: {}/{} buffers successfully submitted", submitted, count);
        return 0;
    } catch (GEV_ERROR code) {
        LOG_ERROR("set internal buffers node={}, size={}, catch an error {}.", count, buffer_size,
                  static_cast<int>(code));
        return code;
    } catch (...) {
        LOG_ERROR("set internal buffers node={}, size={}, catch an unknown exception.", count, buffer_size);
        return GEV_ERR_UNEXPECTED;
    }
}

int32_t CGvspModule::register_buffer(void* data, uint64_t size, uint64_t raw_data_size,
                                     uint32_t default_width, uint32_t default_height)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't register buffer when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    const bool extend = m_transport_type.load() == 0;
    const int32_t status = m_buffer_manager->announce_buffer(data, size, extend, raw_data_size);
    if (status != 0)
        return status;
    if (default_width != 0 && default_height != 0) {
        m_default_width.store(default_width);
        m_default_height.store(default_height);
    }
    LOG_DEBUG("Pre-submitting external buffer to stream channel buffer size {}, raw data size {}, use extend "
              "buffer {}",
              size, raw_data_size, extend);
    BufferPtr buffer = m_buffer_manager->acquire_buffer();
    if (!buffer) {
        LOG_WARN("Failed to acquire external buffer for pre-submission");
    } else if (!m_channel || m_channel->submit_buffer(buffer) != submit_result::kTaken) {
        LOG_WARN("Failed to pre-submit external buffer, releasing back to pool");
        m_buffer_manager->release_buffer(buffer);
    } else {
        LOG_DEBUG("Successfully pre-submitted external buffer");
    }
    return 0;
}

int32_t CGvspModule::unregister_buffer(void* data)
{
    if (m_streaming.load()) {
        LOG_WARN("Can't unregister buffer when streaming is started.");
        return GEV_ERR_BUSY;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    if (!m_buffer_manager->find_buffer(data)) {
        LOG_ERROR("preallocated_ptr {} is not registe to buffer pool.", fmt::ptr(data));
        return GEV_ERR_NOT_AVAILABLE;
    }
    if (m_channel)
        m_channel->revoke_buffer(data);
    return m_buffer_manager->revoke_buffer(data);
}

int32_t CGvspModule::create_worker_threads()
{
    try {
        m_submit_thread = std::thread(&CGvspModule::submit_thread_func, this);
    } catch (const std::exception& error) {
        LOG_ERROR("Failed to create submit thread: {}", error.what());
        return GEV_ERR_RESOURCE;
    }
    LOG_INFO("Completion, Submit thread created successfully");
    return 0;
}

int32_t CGvspModule::start_acquisition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_streaming.load()) {
        LOG_WARN("The device has started to take stream, please stop the stream first. ");
        return GEV_ERR_INVALID_MODE;
    }
    if (!m_channel || !m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    m_exit.store(false);
    m_total_frames.store(0);
    m_last_frame_id.store(0);
    m_dropped_frames.store(0);
    m_buffer_manager->set_stop_waiting(false);
    if (!m_submit_thread.joinable()) {
        const int32_t status = create_worker_threads();
        if (status != 0)
            return status;
    } else {
        LOG_DEBUG("Reusing existing streaming thread");
    }
    const int32_t status = m_channel->start_acquisition();
    if (status != 0) {
        // The stream never ran: the module is not left marked as streaming.
        LOG_ERROR("can not open the underlying module for streaming, error is {}.", status);
        return status;
    }
    {
        std::lock_guard<std::mutex> submit_lock(m_submit_mutex);
        m_streaming.store(true);
    }
    m_submit_cv.notify_all();
    LOG_INFO("Start acquisition...");
    return 0;
}

int32_t CGvspModule::stop_acquisition()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_streaming.load()) {
        LOG_WARN("The device has not started streaming yet, and it may be necessary to adjust the order of "
                 "function calls");
        return 0;
    }
    {
        std::lock_guard<std::mutex> submit_lock(m_submit_mutex);
        m_streaming.store(false);
    }
    if (m_buffer_manager)
        m_buffer_manager->set_stop_waiting(true);
    m_submit_cv.notify_all();
    int32_t status = 0;
    if (m_channel) {
        status = m_channel->stop_acquisition();
        m_channel->wake_waiters();
        std::vector<BufferPtr> back = m_channel->get_active_buffers();
        m_channel->clear_active_buffer_registry();
        for (auto& buffer : m_channel->take_released_buffers())
            back.push_back(std::move(buffer));
        while (BufferPtr buffer = m_channel->get_completed_buffer(0))
            back.push_back(std::move(buffer));
        if (m_buffer_manager)
            for (const auto& buffer : back)
                m_buffer_manager->release_buffer(buffer);
    }
    const uint64_t total = m_total_frames.load();
    const uint64_t dropped = m_dropped_frames.load();
    const double rate = (total + dropped) ? 100.0 * static_cast<double>(dropped) / (total + dropped) : 0.0;
    LOG_INFO("Stop acquisition statistics: total_frames={}, dropped_frames={}, last_frame_id={}, frame "
             "drop_rate={:.2f}%",
             total, dropped, m_last_frame_id.load(), rate);
    LOG_INFO("Stop acquisition...");
    return status;
}

void CGvspModule::submit_thread_func()
{
    LOG_INFO("Submit thread started, waiting for acquisition to begin...");
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(m_submit_mutex);
            m_submit_cv.wait(lock, [this] { return m_streaming.load() || m_exit.load(); });
            if (m_exit.load()) {
                LOG_INFO("Submit thread received exit signal, terminating...");
                break;
            }
        }
        LOG_DEBUG("Submit thread activated, starting buffer submission...");
        while (m_streaming.load() && !m_exit.load()) {
            uint32_t submitted = 0;
            {
                // The channel is replaced only outside streaming, under m_mutex.
                std::unique_lock<std::mutex> lock(m_mutex, std::try_to_lock);
                if (lock.owns_lock() && m_channel && m_buffer_manager) {
                    const std::size_t total = m_buffer_manager->announced_count();
                    const uint32_t active = m_channel->get_active_buffer_count();
                    const std::size_t slots = total > active ? total - active : 0;
                    const std::size_t input = m_buffer_manager->input_size();
                    std::size_t n = slots < input ? slots : input;
                    if (n > kMaxSubmitPerPass)
                        n = kMaxSubmitPerPass;
                    if (n > 0)
                        submitted = submit_free_buffers(static_cast<uint32_t>(n));
                }
            }
            if (submitted == 0) {
                std::unique_lock<std::mutex> lock(m_submit_mutex);
                m_submit_cv.wait_for(lock, std::chrono::milliseconds(2),
                                     [this] { return !m_streaming.load() || m_exit.load(); });
            }
        }
        LOG_DEBUG("Buffer submission completed, thread returning to wait state...");
    }
    LOG_INFO("Submit thread end...");
}

void CGvspModule::fill_frame_info(const BufferPtr& buffer, GEV_FRAME_INFO* frame)
{
    const BufferSegment segment = buffer->m_segments.empty() ? BufferSegment{} : buffer->m_segments.front();
    frame->buffer = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(buffer->data()));
    uint32_t width = segment.size_x;
    uint32_t height = segment.size_y;
    if (width == 0 && m_default_width.load() != 0)
        width = m_default_width.load();
    if (height == 0 && m_default_height.load() != 0)
        height = m_default_height.load();
    frame->width = width;
    frame->height = height;
    frame->pixel_format = segment.pixel_format != 0 ? segment.pixel_format : m_pixel_format.load();
    frame->frame_id = static_cast<uint32_t>(buffer->m_frame_id);
    frame->timestamp_high = static_cast<uint32_t>(buffer->m_timestamp >> 32);
    frame->timestamp_low = static_cast<uint32_t>(buffer->m_timestamp);
    frame->reserved0 = 0;
    frame->system_timestamp = buffer->m_system_timestamp;
    frame->frame_len = buffer->m_filled_size;
    frame->frame_counter = static_cast<uint32_t>(m_total_frames.load());
    frame->offset_x = static_cast<uint16_t>(segment.offset_x);
    frame->offset_y = static_cast<uint16_t>(segment.offset_y);
    frame->packet_count = buffer->m_packet_count;
    frame->reserved1 = 0;
    // Chunk data is listed by the stream channels that deliver it.
    std::memset(frame->chunk_table, 0, sizeof frame->chunk_table);
    frame->chunk_count = 0;
}

int32_t CGvspModule::reap_frame_buffer(GEV_FRAME_INFO* frame, uint32_t timeout_ms)
{
    if (!frame)
        return GEV_ERR_INVALID_ARGUMENT;
    const auto channel = current_channel();
    BufferPtr buffer = channel ? channel->get_completed_buffer(timeout_ms) : nullptr;
    if (!buffer)
        return timeout_ms > 0 ? GEV_ERR_TIMEOUT : GEV_ERR_NO_FRAME;
    const uint64_t frame_id = buffer->m_frame_id;
    const uint64_t last = m_last_frame_id.load();
    const uint64_t step = m_segments_per_buffer.load() ? m_segments_per_buffer.load() : 1;
    if (last != 0 && frame_id > last + step)
        m_dropped_frames.fetch_add((frame_id - last) / step - 1);
    m_last_frame_id.store(frame_id);
    m_total_frames.fetch_add(1);
    fill_frame_info(buffer, frame);
    return 0;
}

int32_t CGvspModule::release_buffer(const GEV_FRAME_INFO* frame)
{
    if (!frame || frame->buffer == 0)
        return GEV_ERR_INVALID_ARGUMENT;
    LOG_DEBUG("CGvspModule::release_buffer: releasing buffer 0x{:x}", frame->buffer);
    if (!m_buffer_manager)
        return GEV_ERR_NOT_AVAILABLE;
    const void* data = reinterpret_cast<const void*>(static_cast<uintptr_t>(frame->buffer));
    BufferPtr buffer = m_buffer_manager->find_buffer(data);
    if (!buffer)
        return GEV_ERR_NOT_AVAILABLE;
    const auto channel = current_channel();
    if (m_streaming.load() && channel) {
        buffer->reset();
        const int result = channel->submit_buffer(buffer);
        if (result == submit_result::kTaken || result == submit_result::kAlreadyHeld)
            return 0;
    }
    m_buffer_manager->release_buffer(buffer);
    return 0;
}

int32_t CGvspModule::get_pkt_optimal_pkt_size(uint32_t* size)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_channel)
        return GEV_ERR_NOT_AVAILABLE;
    return m_channel->get_pkt_optimal_pkt_size(size);
}

uint64_t CGvspModule::channel_received_bytes() const
{
    const auto channel = current_channel();
    return channel ? channel->get_received_bytes() : 0;
}

uint32_t CGvspModule::channel_lost_frames() const
{
    const auto channel = current_channel();
    return channel ? channel->get_dropped_frame_count() : 0;
}

uint64_t CGvspModule::channel_missing_packets() const
{
    const auto channel = current_channel();
    auto* socket = dynamic_cast<const CSocketStreamChannel*>(channel.get());
    return socket ? socket->missing_packets() : 0;
}

uint64_t CGvspModule::channel_incomplete_frames() const
{
    const auto channel = current_channel();
    auto* socket = dynamic_cast<const CSocketStreamChannel*>(channel.get());
    return socket ? socket->incomplete_frames() : 0;
}
