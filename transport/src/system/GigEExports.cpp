// The flat gige_ interface: every export makes sure the library object
// exists and forwards its arguments to it. Nothing here throws.
#include <string>

#include "EtherCamLink.h"
#include "system/GigEVisionImpl.h"

extern "C" {

// The result code of the library object is returned unchanged, as in the other forwarding exports.
// With C linkage the function name is the symbol callers link to, so a rename or a changed
// parameter list breaks programs already built against it.
int32_t gige_init_lib(void)
{
    return GigEVisionImpl::instance().init_lib();
}

int32_t gige_deinit_lib(void)
{
    return GigEVisionImpl::instance().deinit_lib();
}

// No timeout is chosen here; the library object decides how long this variant searches.
int32_t gige_enum_device(GEV_DEVICE_LIST* device_list)
{
    return GigEVisionImpl::instance().enum_device(device_list);
}

int32_t gige_enum_device_time_out(GEV_DEVICE_LIST* device_list, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().enum_device_time_out(device_list, timeout_ms);
}

int32_t gige_enum_interface_time_out(GEV_INTERFACE_LIST* interface_list, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().enum_interface_time_out(interface_list, timeout_ms);
}

// The one forwarding export that converts its argument. Building a std::string from a null pointer
// is undefined behaviour, so null is refused first; an empty text is passed on.
int32_t gige_set_enum_bind_ip(const char* bind_ip)
{
    if (!bind_ip)
        return GEV_ERR_INVALID_ARGUMENT;
    return GigEVisionImpl::instance().set_enum_bind_ip(std::string(bind_ip));
}

int32_t gige_set_discovery_mode(uint32_t mode)
{
    return GigEVisionImpl::instance().set_discovery_mode(mode);
}

// The mac pointer and the three address values are handed on as they are, without a null check or
// a change of byte order at this level.
int32_t gige_force_ip(const uint32_t* mac, uint32_t ip, uint32_t subnet_mask, uint32_t default_gateway)
{
    return GigEVisionImpl::instance().force_ip(mac, ip, subnet_mask, default_gateway);
}

int32_t gige_is_device_accessible(const GEV_DEVICE_INFO* device_info, uint32_t access_mode)
{
    return GigEVisionImpl::instance().is_device_accessible(device_info, access_mode);
}

// The new handle comes back through the first parameter, while the return value carries only the
// result code.
int32_t gige_create_handle(GEV_HANDLE* handle, const GEV_DEVICE_INFO* device_info)
{
    return GigEVisionImpl::instance().create_handle(handle, device_info);
}

// The handle is passed by value, so the caller's own variable keeps its old number after this call
// and should be cleared by the caller.
int32_t gige_destory_handle(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().destory_handle(handle);
}

int32_t gige_get_device_info(GEV_HANDLE handle, GEV_DEVICE_INFO* device_info)
{
    return GigEVisionImpl::instance().get_device_info(handle, device_info);
}

int32_t gige_connect_device(GEV_HANDLE handle, uint32_t access_mode)
{
    return GigEVisionImpl::instance().connect_device(handle, access_mode);
}

int32_t gige_is_device_conncted(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().is_device_conncted(handle);
}

int32_t gige_disconnect_device(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().disconnect_device(handle);
}

// Registers use a 32-bit address and a single 32-bit value, while the memory calls take a 64-bit
// address and a byte buffer.
int32_t gige_read_register(GEV_HANDLE handle, uint32_t address, uint32_t* value)
{
    return GigEVisionImpl::instance().read_register(handle, address, value);
}

int32_t gige_write_register(GEV_HANDLE handle, uint32_t address, uint32_t value)
{
    return GigEVisionImpl::instance().write_register(handle, address, value);
}

// The buffer comes before the address. size is the only statement of the buffer's length, so it
// must not exceed what the caller has allocated.
int32_t gige_read_memory(GEV_HANDLE handle, void* buffer, uint64_t address, uint32_t size)
{
    return GigEVisionImpl::instance().read_memory(handle, buffer, address, size);
}

// Same argument order as gige_read_memory, but the buffer is const because it is the source.
int32_t gige_write_memory(GEV_HANDLE handle, const void* buffer, uint64_t address, uint32_t size)
{
    return GigEVisionImpl::instance().write_memory(handle, buffer, address, size);
}

int32_t gige_set_gvcp_timeout(GEV_HANDLE handle, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().set_gvcp_timeout(handle, timeout_ms);
}

int32_t gige_get_gvcp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms)
{
    return GigEVisionImpl::instance().get_gvcp_timeout(handle, timeout_ms);
}

int32_t gige_set_gvcp_retry_times(GEV_HANDLE handle, uint32_t retry_times)
{
    return GigEVisionImpl::instance().set_gvcp_retry_times(handle, retry_times);
}

int32_t gige_get_gvcp_retry_times(GEV_HANDLE handle, uint32_t* retry_times)
{
    return GigEVisionImpl::instance().get_gvcp_retry_times(handle, retry_times);
}

int32_t gige_set_gvsp_timeout(GEV_HANDLE handle, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().set_gvsp_timeout(handle, timeout_ms);
}

int32_t gige_get_gvsp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms)
{
    return GigEVisionImpl::instance().get_gvsp_timeout(handle, timeout_ms);
}

// Hands three settings over in one call, so a caller cannot change one of them here without also
// giving the other two.
int32_t gige_set_pkt_resend(GEV_HANDLE handle, uint32_t enable, uint32_t max_percent, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().set_pkt_resend(handle, enable, max_percent, timeout_ms);
}

int32_t gige_set_resend_max_retry_times(GEV_HANDLE handle, uint32_t retry_times)
{
    return GigEVisionImpl::instance().set_resend_max_retry_times(handle, retry_times);
}

int32_t gige_get_resend_max_retry_times(GEV_HANDLE handle, uint32_t* retry_times)
{
    return GigEVisionImpl::instance().get_resend_max_retry_times(handle, retry_times);
}

int32_t gige_set_resend_time_interval(GEV_HANDLE handle, uint32_t interval_ms)
{
    return GigEVisionImpl::instance().set_resend_time_interval(handle, interval_ms);
}

int32_t gige_get_resend_time_interval(GEV_HANDLE handle, uint32_t* interval_ms)
{
    return GigEVisionImpl::instance().get_resend_time_interval(handle, interval_ms);
}

int32_t gige_get_pkt_optimal_pkt_size(GEV_HANDLE handle, uint32_t* packet_size)
{
    return GigEVisionImpl::instance().get_pkt_optimal_pkt_size(handle, packet_size);
}

// data_size is the room the caller offers and real_data_len is a separate output, which lets the
// two lengths differ. The method behind this export has a different name, get_device_genicam_xml.
int32_t gige_get_genicam_xml(GEV_HANDLE handle, void* data, uint32_t data_size, uint32_t* real_data_len)
{
    return GigEVisionImpl::instance().get_device_genicam_xml(handle, data, data_size, real_data_len);
}

// Unlike the XML call, this one has no output for the real length; the caller gives only the size
// of its buffer.
int32_t gige_get_genicam_xml_url(GEV_HANDLE handle, char* url_buffer, uint32_t buffer_size)
{
    return GigEVisionImpl::instance().get_device_genicam_xml_url(handle, url_buffer, buffer_size);
}

// Has three separate outputs, of which alignment is 32 bits wide and the other two are 64 bits
// wide.
int32_t gige_get_payload_size(GEV_HANDLE handle, uint64_t* payload_size, uint32_t* alignment,
                              uint64_t* rdma_size)
{
    return GigEVisionImpl::instance().get_payload_size(handle, payload_size, alignment, rdma_size);
}

int32_t gige_get_stream_info(GEV_HANDLE handle, GEV_STREAM_INFO* stream_info)
{
    return GigEVisionImpl::instance().get_stream_info(handle, stream_info);
}

int32_t gige_get_trans_info(GEV_HANDLE handle, GEV_TRANS_INFO* trans_info)
{
    return GigEVisionImpl::instance().get_trans_info(handle, trans_info);
}

// info is untyped, so the compiler cannot catch a pointer to the wrong structure; the caller must
// match what set_transmission_info reads.
int32_t gige_set_transmission_info(GEV_HANDLE handle, void* info)
{
    return GigEVisionImpl::instance().set_transmission_info(handle, info);
}

// Takes the address and the size; gige_unregister_buffer gets the address alone, so the caller
// must keep that same pointer value.
int32_t gige_register_buffer(GEV_HANDLE handle, void* buffer, uint64_t size)
{
    return GigEVisionImpl::instance().register_buffer(handle, buffer, size);
}

int32_t gige_unregister_buffer(GEV_HANDLE handle, void* buffer)
{
    return GigEVisionImpl::instance().unregister_buffer(handle, buffer);
}

// The method behind this export is spelled set_internel_buffer_num, so a search for the exported
// name will not find it.
int32_t gige_set_internal_buffer_num(GEV_HANDLE handle, uint32_t node_num)
{
    return GigEVisionImpl::instance().set_internel_buffer_num(handle, node_num);
}

// The caller supplies the GEV_FRAME_INFO structure, and gige_revert_frame_buffer takes the same
// type.
int32_t gige_reap_frame_buffer_timeout(GEV_HANDLE handle, GEV_FRAME_INFO* frame, uint32_t timeout_ms)
{
    return GigEVisionImpl::instance().reap_frame_buffer_timeout(handle, frame, timeout_ms);
}

int32_t gige_revert_frame_buffer(GEV_HANDLE handle, GEV_FRAME_INFO* frame)
{
    return GigEVisionImpl::instance().revert_frame_buffer(handle, frame);
}

int32_t gige_start_acquisition(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().start_acquisition(handle);
}

int32_t gige_stop_acquisition(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().stop_acquisition(handle);
}

int32_t gige_set_run_mode(GEV_HANDLE handle, uint32_t run_mode)
{
    return GigEVisionImpl::instance().set_run_mode(handle, run_mode);
}

int32_t gige_get_run_mode(GEV_HANDLE handle, uint32_t* run_mode)
{
    return GigEVisionImpl::instance().get_run_mode(handle, run_mode);
}

// Stores nothing and never calls the callback: each path returns an error code, with the handle
// tested before the callback.
int32_t gige_register_image_callback(GEV_HANDLE handle, void* callback)
{
    // Called only for its side effect of making the library object exist, as the other exports
    // that take a handle do.
    GigEVisionImpl::instance();
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    if (!callback)
        return GEV_ERR_INVALID_ARGUMENT;
    return GEV_ERR_NOT_SUPPORTED; // frames are fetched with gige_reap_frame_buffer_timeout
}

// Checks the handle first, then needs both pointers. A null context is an invalid argument even
// with a good callback, so a caller without context data cannot pass null to probe for support.
int32_t gige_register_event_callback(GEV_HANDLE handle, void* callback, void* context)
{
    GigEVisionImpl::instance();
    if (handle == 0)
        return GEV_ERR_INVALID_HANDLE;
    return (callback && context) ? GEV_ERR_NOT_SUPPORTED : GEV_ERR_INVALID_ARGUMENT;
}

// There is no output parameter, so whatever the library object reports has to fit the signed
// 32-bit return value.
int32_t gige_get_driver_version(GEV_HANDLE handle)
{
    return GigEVisionImpl::instance().get_driver_version(handle);
}

// Answers from a constant without touching the library object, so it works before gige_init_lib.
uint32_t gige_get_sdk_version(void)
{
    // One byte for each part of the version, highest first: 01 00 06 00 reads as 1.0.6.0. Change
    // it together with the text below, as nothing links the two.
    return 0x01000600u;
}

// Returns a string literal that lives as long as the library is loaded; the caller must neither
// free nor modify it.
const char* gige_get_sdk_version_string(void)
{
    return "1.0.6.0";
}

} // extern "C"
