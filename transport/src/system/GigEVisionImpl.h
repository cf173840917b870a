// GigEVisionImpl: the one library object behind every gige_ export. Owns the
// handle table, the discovery channel, the last enumeration and the
// initialisation count. Any thread may call any method; calls on different
// handles run in parallel. Methods never throw: failures become statuses.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "EtherCamLink.h"

class CDevice;
class CGvcpModule;

// Transport type from a configuration text: roce/0 -> 0, filterdriver/filter/1 -> 1,
// socket/2 -> 2, anything else 0.
uint32_t parse_transport_type(const std::string& text);

class GigEVisionImpl
{
public:
    static GigEVisionImpl& instance();

    int32_t init_lib();
    int32_t deinit_lib();

    // Discovery and interfaces.
    int32_t enum_device(GEV_DEVICE_LIST* device_list);
    int32_t enum_device_time_out(GEV_DEVICE_LIST* device_list, uint32_t timeout_ms);
    int32_t enum_interface_time_out(GEV_INTERFACE_LIST* interface_list, uint32_t timeout_ms);
    int32_t set_enum_bind_ip(const std::string& bind_ip);
    int32_t set_discovery_mode(uint32_t mode);
    int32_t force_ip(const uint32_t* mac, uint32_t ip, uint32_t subnet_mask, uint32_t default_gateway);
    int32_t is_device_accessible(const GEV_DEVICE_INFO* device_info, uint32_t access_mode);

    // Handles.
    int32_t create_handle(GEV_HANDLE* handle, const GEV_DEVICE_INFO* device_info);
    int32_t destory_handle(GEV_HANDLE handle);
    int32_t get_device_info(GEV_HANDLE handle, GEV_DEVICE_INFO* device_info);

    // Device operations.
    int32_t connect_device(GEV_HANDLE handle, uint32_t access_mode);
    int32_t is_device_conncted(GEV_HANDLE handle);
    int32_t disconnect_device(GEV_HANDLE handle);
    int32_t read_register(GEV_HANDLE handle, uint32_t address, uint32_t* value);
    int32_t write_register(GEV_HANDLE handle, uint32_t address, uint32_t value);
    int32_t read_memory(GEV_HANDLE handle, void* buffer, uint64_t address, uint32_t size);
    int32_t write_memory(GEV_HANDLE handle, const void* buffer, uint64_t address, uint32_t size);
    // Control channel settings.
    int32_t set_gvsp_timeout(GEV_HANDLE handle, uint32_t timeout_ms);
    int32_t get_gvsp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms);
    int32_t set_gvcp_timeout(GEV_HANDLE handle, uint32_t timeout_ms);
    int32_t get_gvcp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms);
    int32_t set_gvcp_retry_times(GEV_HANDLE handle, uint32_t times);
    int32_t get_gvcp_retry_times(GEV_HANDLE handle, uint32_t* times);
    int32_t set_resend_max_retry_times(GEV_HANDLE handle, uint32_t times);
    int32_t get_resend_max_retry_times(GEV_HANDLE handle, uint32_t* times);
    int32_t set_resend_time_interval(GEV_HANDLE handle, uint32_t interval_ms);
    int32_t get_resend_time_interval(GEV_HANDLE handle, uint32_t* interval_ms);
    int32_t set_pkt_resend(GEV_HANDLE handle, uint32_t enable, uint32_t max_percent, uint32_t timeout_ms);
    int32_t get_pkt_optimal_pkt_size(GEV_HANDLE handle, uint32_t* size);

    // GenICam description.
    int32_t get_device_genicam_xml(GEV_HANDLE handle, void* data, uint32_t data_size,
                                   uint32_t* real_data_len);
    int32_t get_device_genicam_xml_url(GEV_HANDLE handle, char* url_buffer, uint32_t buffer_size);

    // Acquisition.
    int32_t get_payload_size(GEV_HANDLE handle, uint64_t* payload_size, uint32_t* alignment,
                             uint64_t* rdma_size);
    int32_t get_stream_info(GEV_HANDLE handle, GEV_STREAM_INFO* stream_info);
    int32_t get_trans_info(GEV_HANDLE handle, GEV_TRANS_INFO* trans_info);
    int32_t register_buffer(GEV_HANDLE handle, void* buffer, uint64_t size);
    int32_t unregister_buffer(GEV_HANDLE handle, void* buffer);
    int32_t set_internel_buffer_num(GEV_HANDLE handle, uint32_t node_num);
    int32_t start_acquisition(GEV_HANDLE handle);
    int32_t stop_acquisition(GEV_HANDLE handle);
    int32_t reap_frame_buffer_timeout(GEV_HANDLE handle, GEV_FRAME_INFO* frame, uint32_t timeout_ms);
    int32_t revert_frame_buffer(GEV_HANDLE handle, GEV_FRAME_INFO* frame);
    int32_t set_run_mode(GEV_HANDLE handle, uint32_t type);
    int32_t get_run_mode(GEV_HANDLE handle, uint32_t* type);
    int32_t set_transmission_info(GEV_HANDLE handle, void* info);
    int32_t get_driver_version(GEV_HANDLE handle);


    // Process exit and console events.
    void emergency_cleanup();
    bool console_ctrl_handler(uint32_t event_type);

    bool initialized() const { return m_initialized.load(); }
    std::size_t device_count() const;

    GigEVisionImpl() = default;
    ~GigEVisionImpl();
    GigEVisionImpl(const GigEVisionImpl&) = delete;
    GigEVisionImpl& operator=(const GigEVisionImpl&) = delete;

private:
    std::shared_ptr<CDevice> find_device(GEV_HANDLE handle) const;
    std::shared_ptr<CGvcpModule> discovery() const;
    void register_exit_handlers();
    int32_t deinit_locked();

    mutable std::mutex m_handle_mutex; // guards m_devices
    std::unordered_map<uint64_t, std::shared_ptr<CDevice>> m_devices;

    // Guards m_enum_list, m_enum_bind_ip, m_bind_ip_map and serialises every
    // use of the discovery channel (enumeration, rebinding, IP forcing, access
    // check) and its replacement at initialisation.
    mutable std::mutex m_enum_mutex;
    // Read and replaced with atomic shared-pointer operations; an operation
    // that uses it holds its own reference, so a replacement never destroys
    // a channel that is in use.
    std::shared_ptr<CGvcpModule> m_discovery;
    std::vector<GEV_DEVICE_INFO> m_enum_list;
    std::string m_enum_bind_ip;
    std::unordered_map<std::string, std::string> m_bind_ip_map;

    std::atomic<bool> m_initialized{false};
    std::atomic<int32_t> m_init_count{0};
    std::mutex m_init_mutex; // serialises init_lib and de-initialisation
};
