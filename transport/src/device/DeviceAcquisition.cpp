// Device object: payload size and stream layout read from the camera, frame
// buffers, start and stop, frames, statistics and the transport type.
#include <chrono>
#include <cstring>

#include "device/Device.h"
#include "gvsp/Gvsp.h"
#include "utility/Logger.h"

namespace {
// Read only when the stream module is of transport type 0 or there is none; for the other types
// the size comes from the PayloadSize feature and the chunk values stay 0.
constexpr uint32_t kRegPayloadSize = 0x0110;
constexpr uint32_t kRegChunkSize = 0x0114;
constexpr uint32_t kRegChunkCount = 0x0118;

// Process-wide limit of the "get trans info" error line: one per 10 s.
std::atomic<int64_t> g_trans_info_window_ms{0};
// Failed calls counted in the current window; the one that finds 0 writes the log line.
std::atomic<uint32_t> g_trans_info_count{0};

// Steady clock, so a change of the system time can neither stretch nor shorten the log window.
int64_t monotonic_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// Rounds up to a multiple of 2048: 2048 stays 2048, 2049 becomes 4096 and 0 stays 0.
uint64_t align_payload_size(uint64_t raw)
{
    return (raw + 2047) & ~uint64_t{2047};
}

// Adds 16 bytes, then rounds up to a multiple of 4096 (4111 = 16 + 4095). A raw size of 4080 gives
// 4096, 4081 already gives 8192, and 0 gives 4096.
uint64_t rdma_transfer_size(uint64_t raw)
{
    return (raw + 4111) & ~uint64_t{4095};
}

// Reads the image format and stream layout, stores them in the members and hands the layout to the
// stream module. Only a missing connection makes it fail: a value that cannot be read is logged
// and keeps its default, so a return of 0 does not prove that the size is non-zero.
// register_buffer, set_internel_buffer_num and get_stream_info work from the members stored here.
int32_t CDevice::get_payload_size(uint64_t* payload_size_out, uint64_t* rdma_size_out)
{
    if (!connected_for("get payload size"))
        return GEV_ERR_NOT_AVAILABLE;
    int64_t width = 0, height = 0;
    double frame_rate = 0.0;
    uint64_t raw_payload = 0, aligned_payload = 0;
    uint32_t chunk_count = 0, chunk_size = 0;
    if (get_integer_feature_value("Width", &width) != 0)
        LOG_WARN("Failed to read width from device, using default value");
    if (get_integer_feature_value("Height", &height) != 0)
        LOG_WARN("Failed to read height from device, using default value");
    if (get_float_feature_value("AcquisitionFrameRate", &frame_rate) != 0)
        LOG_WARN("Failed to read acq frame rate from device, using default value");

    auto module = gvsp();
    // Without a stream module the device is treated like transport type 0, so the size can be
    // queried before a module exists.
    const bool rdma = !module || module->transport_type() == 0;
    if (!rdma) {
        int64_t payload = 0;
        if (get_integer_feature_value("PayloadSize", &payload) != 0)
            LOG_WARN("Failed to read payload size from device, using default value");
        raw_payload = static_cast<uint64_t>(payload);
        aligned_payload = align_payload_size(raw_payload);
    } else {
        // A register that cannot be read leaves its value at the default.
        const auto read_or_default = [this](uint32_t address, const char* what, auto& target) {
            uint32_t value = 0;
            if (m_gvcp->read_reg(address, &value) == 0)
                target = value;
            else
                LOG_WARN("Failed to read {} from device, using default value", what);
        };
        read_or_default(kRegChunkCount, "chunk count", chunk_count);
        read_or_default(kRegChunkSize, "chunk size", chunk_size);
        read_or_default(kRegPayloadSize, "payload size", raw_payload);
    }

    char pixel_format_name[64] = {};
    uint32_t pixel_format = 0;
    if (get_enumeration_feature_value("PixelFormat", pixel_format_name, sizeof pixel_format_name,
                                      &pixel_format) != 0) {
        LOG_WARN("Failed to read pixel format from device, using default value");
        pixel_format = 0;
    }
    // Example: 1920 x 1080 with pixel format 0x01080001 has 0x08 in bits 16 to 23, so 1920 x 1080
    // x 8 / 8 = 2073600 bytes, aligned to 2074624. Without a usable width, height or pixel format
    // the size stays 0.
    if (!rdma && raw_payload == 0 && width > 0 && height > 0 && ((pixel_format >> 16) & 0xFF) != 0) {
        // PayloadSize is often a formula the feature access cannot evaluate;
        // an image without chunks needs width x height x bits per pixel
        // (bits 16 to 23 of a GigE Vision pixel format code).
        raw_payload =
            static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * ((pixel_format >> 16) & 0xFF) / 8;
        aligned_payload = align_payload_size(raw_payload);
        LOG_WARN("payload size computed from the image format: {} bytes", raw_payload);
    }
    char gige_mode_name[64] = {};
    uint32_t gige_mode = 1;
    if (get_enumeration_feature_value("GigEMode", gige_mode_name, sizeof gige_mode_name, &gige_mode) != 0) {
        LOG_WARN("Failed to read GigEMode from device, using default SingleGigE mode");
        gige_mode = 1;
    } else {
        LOG_INFO("GigEMode: {} ({})", gige_mode_name, gige_mode);
    }
    int64_t segments = 1;
    if (get_integer_feature_value("SegmentsPerBuffer", &segments) != 0) {
        LOG_WARN("Failed to read SegmentsPerBuffer from device, using default value 1");
        segments = 1;
    } else {
        LOG_INFO("SegmentsPerBuffer: {}", segments);
    }
    LOG_INFO("x_size {}, y_size {}, chunk_count {}, chunk_size {}, raw payloadsize {}, payloadsize_align "
             "{},pixelformat {}, acq_frame_rate {}, segments_per_buffer {}",
             width, height, chunk_count, chunk_size, raw_payload, aligned_payload, pixel_format_name,
             frame_rate, segments);

    // The two outputs swap roles with the transport: RDMA reports the raw size here and the padded
    // transfer size in rdma_size_out, the others report the 2048-aligned size here and the raw
    // size there.
    if (payload_size_out)
        *payload_size_out = rdma ? raw_payload : aligned_payload;
    // m_rdma_trans_size is updated only inside this block, so a caller that relies on it
    // afterwards must pass rdma_size_out.
    if (rdma_size_out) {
        if (rdma) {
            const uint64_t transfer = rdma_transfer_size(raw_payload);
            *rdma_size_out = transfer;
            m_rdma_trans_size = transfer;
        } else {
            *rdma_size_out = raw_payload;
            m_rdma_trans_size = 0;
        }
        LOG_INFO("raw payloadsize {}, rdma trans size {}, enable metadata {}", raw_payload, *rdma_size_out,
                 rdma);
    }
    // The member keeps the raw size for every transport, not the aligned one that the caller may
    // have received.
    m_payload_size = raw_payload;
    m_image_width = static_cast<uint32_t>(width);
    m_image_height = static_cast<uint32_t>(height);
    m_chunk_count = chunk_count;
    m_chunk_size = chunk_size;
    m_gige_mode = gige_mode;
    // Zero or a negative count from the camera becomes 1, so the module gets at least one segment
    // per buffer.
    m_segments_per_buffer = segments > 0 ? static_cast<uint32_t>(segments) : 1;
    if (module) {
        GEV_STREAM_LAYOUT layout;
        layout.chunk_count = m_chunk_count;
        layout.chunk_size = m_chunk_size;
        layout.pixel_format = pixel_format;
        layout.gige_mode = m_gige_mode;
        layout.segments_per_buffer = m_segments_per_buffer;
        module->set_stream_info(layout);
    }
    return 0;
}

// Copies what get_payload_size stored last; the layout itself is not read from the camera again,
// so call that method first.
int32_t CDevice::get_stream_info(GEV_STREAM_INFO* out)
{
    if (!out)
        return GEV_ERR_INVALID_ARGUMENT;
    if (!connected_for("get stream info"))
        return GEV_ERR_NOT_AVAILABLE;
    out->chunk_count = m_chunk_count;
    out->chunk_size = m_chunk_size;
    out->segments_per_buffer = m_segments_per_buffer;
    out->reserved = 0;
    return 0;
}

// Collects the counters of the stream module. Without a module the call still succeeds and reports
// them as 0.
int32_t CDevice::get_trans_info(GEV_TRANS_INFO* out)
{
    if (!out)
        return GEV_ERR_INVALID_ARGUMENT;
    // Uses is_connected instead of connected_for because the latter logs on every failed call,
    // which would flood the log when statistics are polled.
    if (!is_connected()) {
        const int64_t now = monotonic_ms();
        // Example: failures at 50000, 53000 and 60000 ms log the first, which opens a window, stay
        // silent on the second and log the third, because 10000 ms have passed.
        if (now - g_trans_info_window_ms.load() >= 10000) {
            g_trans_info_count.store(0);
            g_trans_info_window_ms.store(now);
        }
        if (g_trans_info_count.fetch_add(1) == 0)
            LOG_ERROR("get trans info failed, device not connected or connection lost...");
        return GEV_ERR_NOT_AVAILABLE;
    }
    auto module = gvsp();
    uint64_t delivered = 0, dropped = 0, received = 0, missing = 0, incomplete = 0;
    uint32_t lost = 0;
    if (module) {
        delivered = module->total_frames();
        dropped = module->dropped_frames();
        received = module->channel_received_bytes();
        lost = module->channel_lost_frames();
        // The packet counters are fetched for transport type 2 only; for other types both fields
        // are reported as 0.
        if (module->transport_type() == 2) {
            missing = module->channel_missing_packets();
            incomplete = module->channel_incomplete_frames();
        }
    }
    // Added in 64 bits so that the sum cannot wrap at 32 bits; a larger result is reported as
    // 0xFFFFFFFF.
    const uint64_t sum = uint64_t{lost} + dropped;
    out->received_bytes = received;
    out->dropped_frames = sum > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(sum);
    out->total_frames = static_cast<uint32_t>(delivered);
    out->reserved0 = 0;
    out->reserved1 = 0;
    out->missing_packets = missing;
    out->incomplete_frames = incomplete;
    out->gige_mode = m_gige_mode;
    return 0;
}

int32_t CDevice::register_buffer(void* buffer, uint64_t size)
{
    if (!connected_for("register buffer"))
        return GEV_ERR_NOT_AVAILABLE;
    // The local pointer keeps the module alive for the whole call, even if disconnect_device takes
    // it out of the device meanwhile.
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    // Transport type 0 needs 8 bytes beyond the raw payload: with a payload of 1000, a buffer of
    // 1007 bytes is refused and 1008 accepted. The test relies on m_payload_size, so
    // get_payload_size has to run first.
    if (module->transport_type() == 0 && size < m_payload_size + 8)
        return GEV_ERR_BUFFER_TOO_SMALL;
    return module->register_buffer(buffer, size, m_payload_size, m_image_width, m_image_height);
}

int32_t CDevice::unregister_buffer(void* buffer)
{
    if (!connected_for("unregister buffer"))
        return GEV_ERR_NOT_AVAILABLE;
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    return module->unregister_buffer(buffer);
}

int32_t CDevice::set_internel_buffer_num(uint32_t node_num)
{
    if (!connected_for("set internel buffer num"))
        return GEV_ERR_NOT_AVAILABLE;
    // Fetches the size if none is known yet. Both pointers are passed on purpose, since
    // m_rdma_trans_size is only set when the second one is given.
    if (m_payload_size == 0) {
        uint64_t payload = 0, rdma = 0;
        const int32_t status = get_payload_size(&payload, &rdma);
        if (status != 0) {
            LOG_WARN("get payload size faild, error {}", status);
            return status;
        }
    }
    auto module = gvsp();
    if (!module) {
        LOG_WARN("gvsp module is not initialized, please call set_transport_type first");
        return GEV_ERR_NOT_AVAILABLE;
    }
    const bool rdma = module->transport_type() == 0;
    // RDMA buffers take the padded transfer size, the others the raw payload; the module receives
    // the raw payload as a separate argument in both cases.
    const uint64_t buffer_size = rdma ? m_rdma_trans_size : m_payload_size;
    return module->set_frame_buffer_num(node_num, buffer_size, m_payload_size, m_image_width, m_image_height);
}

int32_t CDevice::start_acquisition()
{
    if (!connected_for("start acquisition"))
        return GEV_ERR_NOT_AVAILABLE;
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    const int32_t status = module->start_acquisition();
    // Set only after the module has started, because disconnect_device uses this flag to decide
    // whether a stream must be stopped.
    if (status == 0)
        m_streaming.exchange(true);
    return status;
}

// Has no connection test, so a stream can still be stopped after the camera is lost. If the module
// reports an error, m_streaming stays set and disconnect_device tries the stop again.
int32_t CDevice::stop_acquisition()
{
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    const int32_t status = module->stop_acquisition();
    if (status == 0)
        m_streaming.exchange(false);
    return status;
}

// Depends on the module alone, not on the connection, and leaves the waiting to it.
int32_t CDevice::reap_frame_buffer(GEV_FRAME_INFO* frame, uint32_t timeout_ms)
{
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    return module->reap_frame_buffer(frame, timeout_ms);
}

// Gives a frame back to the module. After disconnect_device there is no module, and the call
// returns GEV_ERR_NOT_AVAILABLE.
int32_t CDevice::revert_frame_buffer(GEV_FRAME_INFO* frame)
{
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    return module->release_buffer(frame);
}

int32_t CDevice::set_run_mode(uint32_t type)
{
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    const int32_t status = module->set_transport_type(type);
    // Remembered only when the module accepted the type; ensure_stream_module builds the module of
    // the next connection from it.
    if (status == 0)
        m_transport_type.store(type);
    return status;
}

// Asks the module rather than m_transport_type, so without a module the call fails and *type is
// left untouched.
int32_t CDevice::get_run_mode(uint32_t* type)
{
    if (!type)
        return GEV_ERR_INVALID_ARGUMENT;
    auto module = gvsp();
    if (!module)
        return GEV_ERR_NOT_AVAILABLE;
    *type = module->transport_type();
    return 0;
}
