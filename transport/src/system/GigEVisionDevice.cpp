// Library object: the flat-interface methods of connected devices (channel
// settings, GenICam description, acquisition), each in the common shape:
// argument checks, handle look-up, the work on a shared device reference,
// statuses for failures.
#include <chrono>
#include <cstring>

#include "device/Device.h"
#include "system/GigEVisionImpl.h"
#include "system/GuardedCall.h"
#include "utility/Logger.h"

// Forwards calls on a device, named by its handle, to the CDevice behind it: timeouts, retries,
// packet resend, the GenICam description, buffers and acquisition. A zero handle is refused first,
// then a null pointer the method needs, and only then does find_device look the handle up inside
// guarded, which hands a thrown status back as a return value. The shared reference from the
// look-up lives until the end of the forwarding expression, so destory_handle on another thread
// cannot destroy the device in mid-call. The handle map is locked only for the look-up, so a long
// call does not hold up other handles.
int32_t GigEVisionImpl::set_gvsp_timeout(GEV_HANDLE handle, uint32_t timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::set_gvsp_timeout enter, param : handle={}, timeout_ms={}", handle, timeout_ms);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&] { return find_device(handle)->set_gvsp_timeout(timeout_ms); });
    LOG_DEBUG("GigEVisionImpl::set_gvsp_timeout exit, ret={}", ret);
    return ret;
}

// The null test has to come before the look-up and the exit log, since both the device and that
// log go through timeout_ms.
int32_t GigEVisionImpl::get_gvsp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::get_gvsp_timeout enter, param : handle={}, timeout_ms={}", handle,
              fmt::ptr(timeout_ms));
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!timeout_ms)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret = guarded([&] { return find_device(handle)->get_gvsp_timeout(timeout_ms); });
    LOG_DEBUG("GigEVisionImpl::get_gvsp_timeout exit, ret={}, timeout_ms={}", ret, *timeout_ms);
    return ret;
}

int32_t GigEVisionImpl::set_gvcp_timeout(GEV_HANDLE handle, uint32_t timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::set_gvcp_timeout enter, param : handle={}, timeout_ms={}", handle, timeout_ms);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&] { return find_device(handle)->set_gvcp_timeout(timeout_ms); });
    LOG_DEBUG("GigEVisionImpl::set_gvcp_timeout exit, ret={}", ret);
    return ret;
}

// The handle is tested before the pointer, so a call with both wrong returns
// GEV_ERR_INVALID_HANDLE, not GEV_ERR_INVALID_ARGUMENT.
int32_t GigEVisionImpl::get_gvcp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::get_gvcp_timeout enter, param : handle={}, timeout_ms={}", handle,
              fmt::ptr(timeout_ms));
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!timeout_ms)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret = guarded([&] { return find_device(handle)->get_gvcp_timeout(timeout_ms); });
    LOG_DEBUG("GigEVisionImpl::get_gvcp_timeout exit, ret={}, timeout_ms={}", ret, *timeout_ms);
    return ret;
}

// The settings without log lines: handle, pointer check, look-up, call.
#define ECL_SETTING(method, device_call)                                                                     \
    if (handle == 0)                                                                                         \
        return GEV_ERR_INVALID_HANDLE;                                                                       \
    return guarded([&] { return find_device(handle)->device_call; })

// Adds a null test to the shape of ECL_SETTING. Both macros expand to several statements that end
// in a return and read a parameter that must be named handle, so they can only stand as the last
// statement of a method body, not as the unbraced branch of an if. The caller supplies the final
// semicolon.
#define ECL_GETTER(pointer, device_call)                                                                     \
    if (handle == 0)                                                                                         \
        return GEV_ERR_INVALID_HANDLE;                                                                       \
    if (!(pointer))                                                                                          \
        return GEV_ERR_INVALID_ARGUMENT;                                                                     \
    return guarded([&] { return find_device(handle)->device_call; })

int32_t GigEVisionImpl::set_gvcp_retry_times(GEV_HANDLE handle, uint32_t times)
{
    // After expansion this reads find_device(handle)->set_gvcp_retry_times(times), run inside
    // guarded. The value goes on without a range check here, so zero or very large counts reach
    // the device as given.
    ECL_SETTING(set_gvcp_retry_times, set_gvcp_retry_times(times));
}

int32_t GigEVisionImpl::get_gvcp_retry_times(GEV_HANDLE handle, uint32_t* times)
{
    // A null times returns GEV_ERR_INVALID_ARGUMENT even when the handle is unknown, because the
    // pointer is tested before the look-up.
    ECL_GETTER(times, get_gvcp_retry_times(times));
}

int32_t GigEVisionImpl::set_resend_max_retry_times(GEV_HANDLE handle, uint32_t times)
{
    ECL_SETTING(set_resend_max_retry_times, set_resend_max_retry_times(times));
}

int32_t GigEVisionImpl::get_resend_max_retry_times(GEV_HANDLE handle, uint32_t* times)
{
    ECL_GETTER(times, get_resend_max_retry_times(times));
}

int32_t GigEVisionImpl::set_resend_time_interval(GEV_HANDLE handle, uint32_t interval_ms)
{
    ECL_SETTING(set_resend_time_interval, set_resend_time_interval(interval_ms));
}

int32_t GigEVisionImpl::get_resend_time_interval(GEV_HANDLE handle, uint32_t* interval_ms)
{
    ECL_GETTER(interval_ms, get_resend_time_interval(interval_ms));
}

int32_t GigEVisionImpl::set_pkt_resend(GEV_HANDLE handle, uint32_t enable, uint32_t max_percent,
                                       uint32_t timeout_ms)
{
    // The commas inside the inner parentheses do not split the macro argument, so the whole
    // three-argument call arrives as one device_call.
    ECL_SETTING(set_pkt_resend, set_pkt_resend(enable, max_percent, timeout_ms));
}

int32_t GigEVisionImpl::get_pkt_optimal_pkt_size(GEV_HANDLE handle, uint32_t* size)
{
    ECL_GETTER(size, get_pkt_optimal_pkt_size(size));
}

// Only real_data_len is required here. A null data or a zero data_size goes through to the device,
// which decides what to do with it.
int32_t GigEVisionImpl::get_device_genicam_xml(GEV_HANDLE handle, void* data, uint32_t data_size,
                                               uint32_t* real_data_len)
{
    LOG_DEBUG("GigEVisionImpl::get_device_genicam_xml enter, param : handle={}, data={}, data_size={}, "
              "real_data_len={}",
              handle, fmt::ptr(data), data_size, fmt::ptr(real_data_len));
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    // The exit log reads *real_data_len, so a null pointer must not get past this point.
    if (!real_data_len)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret =
        guarded([&] { return find_device(handle)->get_genicam_xml(data, data_size, real_data_len); });
    LOG_DEBUG("GigEVisionImpl::get_device_genicam_xml exit, ret={}, real_data_len={}", ret, *real_data_len);
    return ret;
}

// Copies the URL with its terminating zero into the caller's buffer, or leaves the buffer
// untouched on failure; the text is never cut short.
int32_t GigEVisionImpl::get_device_genicam_xml_url(GEV_HANDLE handle, char* url_buffer, uint32_t buffer_size)
{
    LOG_DEBUG("GigEVisionImpl::get_device_genicam_xml_url enter, param : handle={}, url_buffer={}, "
              "buffer_size={}",
              handle, fmt::ptr(url_buffer), buffer_size);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!url_buffer)
        return GEV_ERR_INVALID_ARGUMENT;
    int32_t ret;
    // A zero size is settled here without a look-up, so it gives GEV_ERR_INVALID_ARGUMENT even for
    // an unknown handle, and still reaches the exit log.
    if (buffer_size == 0) {
        ret = GEV_ERR_INVALID_ARGUMENT;
    } else {
        // The explicit return type lets the lambda return both an error code and a plain 0.
        ret = guarded([&]() -> int32_t {
            // The text is held in a local string because the device reference from find_device
            // ends with this statement.
            const std::string url = find_device(handle)->xml_url();
            // The test is >= because the terminating zero needs a byte as well. A URL of 20
            // characters is refused with a buffer of 20 and logged as required=21; with 21 it
            // fits, and 21 bytes are copied.
            if (url.size() >= buffer_size) {
                LOG_WARN("XML URL buffer too small, required={}, provided={}", url.size() + 1, buffer_size);
                return GEV_ERR_BUFFER_TOO_SMALL;
            }
            std::memcpy(url_buffer, url.c_str(), url.size() + 1);
            return 0;
        });
    }
    LOG_DEBUG("GigEVisionImpl::get_device_genicam_xml_url exit, ret={}", ret);
    return ret;
}

// payload_size and alignment must not be null, while rdma_size may be; a null rdma_size is passed
// on to the device as it is.
int32_t GigEVisionImpl::get_payload_size(GEV_HANDLE handle, uint64_t* payload_size, uint32_t* alignment,
                                         uint64_t* rdma_size)
{
    // This log runs before the pointer checks, so each value is read behind its own null test.
    LOG_DEBUG("GigEVisionImpl::get_payload_size enter, param : handle={}, payload_size={}, alignment={}, "
              "rdma_size={}",
              handle, payload_size ? *payload_size : 0, alignment ? *alignment : 0,
              rdma_size ? *rdma_size : 0);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!payload_size || !alignment)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret =
        guarded([&] { return find_device(handle)->get_payload_size(payload_size, rdma_size); });
    LOG_DEBUG("GigEVisionImpl::get_payload_size exit, ret={}, payload_size={}, alignment={}, rdma_size={}",
              ret, *payload_size, *alignment, rdma_size ? *rdma_size : 0);
    return ret;
}

int32_t GigEVisionImpl::get_stream_info(GEV_HANDLE handle, GEV_STREAM_INFO* stream_info)
{
    LOG_DEBUG("GigEVisionImpl::get_stream_info enter, param : handle={}, stream_info={}", handle,
              fmt::ptr(stream_info));
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!stream_info)
        return GEV_ERR_INVALID_ARGUMENT;
    const int32_t ret = guarded([&] { return find_device(handle)->get_stream_info(stream_info); });
    LOG_DEBUG("GigEVisionImpl::get_stream_info exit, ret={}, chunk_count={}, chunk_size={}, "
              "segments_per_buffer={}",
              ret, stream_info->chunk_count, stream_info->chunk_size, stream_info->segments_per_buffer);
    return ret;
}

int32_t GigEVisionImpl::get_trans_info(GEV_HANDLE handle, GEV_TRANS_INFO* trans_info)
{
    ECL_GETTER(trans_info, get_trans_info(trans_info));
}

// ECL_GETTER serves here for its null test on buffer, although nothing is being fetched. The size
// is not checked at this level.
int32_t GigEVisionImpl::register_buffer(GEV_HANDLE handle, void* buffer, uint64_t size)
{
    ECL_GETTER(buffer, register_buffer(buffer, size));
}

// The buffer is identified by its address alone, so no size is needed.
int32_t GigEVisionImpl::unregister_buffer(GEV_HANDLE handle, void* buffer)
{
    ECL_GETTER(buffer, unregister_buffer(buffer));
}

int32_t GigEVisionImpl::set_internel_buffer_num(GEV_HANDLE handle, uint32_t node_num)
{
    LOG_DEBUG("GigEVisionImpl::set_internel_buffer_num enter, param : handle={}, node_num={}", handle,
              node_num);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&] { return find_device(handle)->set_internel_buffer_num(node_num); });
    LOG_DEBUG("GigEVisionImpl::set_internel_buffer_num exit, ret={}", ret);
    return ret;
}

// The device's own status is returned unchanged; no check of connection or buffers is made before
// the call is forwarded.
int32_t GigEVisionImpl::start_acquisition(GEV_HANDLE handle)
{
    LOG_DEBUG("GigEVisionImpl::start_acquisition enter, param : handle={}", handle);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&] { return find_device(handle)->start_acquisition(); });
    LOG_DEBUG("GigEVisionImpl::start_acquisition exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::stop_acquisition(GEV_HANDLE handle)
{
    LOG_DEBUG("GigEVisionImpl::stop_acquisition enter, param : handle={}", handle);
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    const int32_t ret = guarded([&] { return find_device(handle)->stop_acquisition(); });
    LOG_DEBUG("GigEVisionImpl::stop_acquisition exit, ret={}", ret);
    return ret;
}

// The device reference is held for the whole wait. If another thread calls destory_handle
// meanwhile, that call returns without waiting, and the device is destroyed once the last
// reference goes.
int32_t GigEVisionImpl::reap_frame_buffer_timeout(GEV_HANDLE handle, GEV_FRAME_INFO* frame,
                                                  uint32_t timeout_ms)
{
    // Taken from the steady clock so that a change of the system time cannot distort the duration.
    // The measured span includes the checks, the enter log and the look-up, not just the wait.
    const auto start = std::chrono::steady_clock::now();
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!frame)
        return GEV_ERR_INVALID_ARGUMENT;
    // Logged after the checks, so a call refused for its arguments leaves no log line.
    LOG_DEBUG("GigEVisionImpl::reap_frame_buffer_timeout enter, param : handle={}, frame={}, timeout_ms={}",
              handle, fmt::ptr(frame), timeout_ms);
    const int32_t ret = guarded([&] { return find_device(handle)->reap_frame_buffer(frame, timeout_ms); });
    const auto duration =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start)
            .count();
    // The frame fields are read only when ret is 0; after a timeout or error the record may not
    // have been filled, and zeros are logged instead.
    LOG_DEBUG(
        "GigEVisionImpl::reap_frame_buffer_timeout exit, ret={}, duration={} us, frame_out={}, frame_id={}",
        ret, duration, ret == 0 ? frame->buffer : 0, ret == 0 ? frame->frame_id : 0);
    return ret;
}

// Only a null frame is refused here; whether the record came from an earlier
// reap_frame_buffer_timeout is not checked at this level.
int32_t GigEVisionImpl::revert_frame_buffer(GEV_HANDLE handle, GEV_FRAME_INFO* frame)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!frame)
        return GEV_ERR_INVALID_ARGUMENT;
    LOG_DEBUG("GigEVisionImpl::revert_frame_buffer enter, param : handle={}, frame={}", handle,
              fmt::ptr(frame));
    const int32_t ret = guarded([&] { return find_device(handle)->revert_frame_buffer(frame); });
    LOG_DEBUG("GigEVisionImpl::revert_frame_buffer exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::set_run_mode(GEV_HANDLE handle, uint32_t type)
{
    ECL_SETTING(set_run_mode, set_run_mode(type));
}

int32_t GigEVisionImpl::get_run_mode(GEV_HANDLE handle, uint32_t* type)
{
    ECL_GETTER(type, get_run_mode(type));
}

int32_t GigEVisionImpl::set_transmission_info(GEV_HANDLE handle, void* info)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!info)
        return GEV_ERR_INVALID_ARGUMENT;
    return guarded([&]() -> int32_t {
        // The look-up is made only for its failure: an unknown handle throws and is reported as
        // GEV_ERR_NOT_AVAILABLE, while a known one goes on to GEV_ERR_NOT_SUPPORTED.
        find_device(handle);
        return GEV_ERR_NOT_SUPPORTED;
    });
}

// Returns a status, not a version number: a handle in the map gives GEV_ERR_NOT_SUPPORTED, and one
// that is not gives the look-up's error.
int32_t GigEVisionImpl::get_driver_version(GEV_HANDLE handle)
{
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    return guarded([&]() -> int32_t {
        find_device(handle);
        return GEV_ERR_NOT_SUPPORTED;
    });
}

#undef ECL_SETTING
#undef ECL_GETTER
