// CDevice: one camera opened through a handle. Shared-owned by the handle
// table and by every operation running on it. Owns the camera's GVCP control
// channel, its heartbeat thread, its GenICam description and its stream
// module. The stream channels and the feature code reach it through
// IDeviceBus.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EtherCamLink.h"
#include "device/DeviceBus.h"
#include "gvcp/GvcpModule.h"
#include "utility/XmlDocument.h"
#include "utility/XmlUrl.h"

class CGvspModule;

// Bootstrap registers used by the device object.
namespace bootstrap {
constexpr uint32_t kVersion = 0x0000;
constexpr uint32_t kDeviceMode = 0x0004;
constexpr uint32_t kModelName = 0x0068;
constexpr uint32_t kFirstUrl = 0x0200;
constexpr uint32_t kSecondUrl = 0x0400;
constexpr uint32_t kMessageChannels = 0x0900;
constexpr uint32_t kStreamChannels = 0x0904;
constexpr uint32_t kGvcpCapability = 0x0934;
constexpr uint32_t kHeartbeatTimeout = 0x0938;
constexpr uint32_t kPendingTimeout = 0x0958;
constexpr uint32_t kCcp = 0x0A00;
} // namespace bootstrap

// Payload size handed to the caller on the non-RDMA transports: rounded up
// to a multiple of 2048.
uint64_t align_payload_size(uint64_t raw);
// Size of one RDMA transfer: the payload plus 16 bytes of frame metadata,
// rounded up to a multiple of 4096.
uint64_t rdma_transfer_size(uint64_t raw);

// Largest description a camera may declare in device memory.
constexpr uint64_t kMaxDeviceDescriptionBytes = 16ull * 1024 * 1024;

class CDevice : public std::enable_shared_from_this<CDevice>, public virtual IDeviceBus
{
public:
    // device_info is copied; bind_ip may be empty (no particular local address).
    // Throws std::runtime_error "open device module failed" when the control
    // channel, its binding or the stream module cannot be made.
    CDevice(const GEV_DEVICE_INFO& device_info, const std::string& bind_ip, uint32_t transport_type);
    ~CDevice() override;
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;

    // Hands the stream module this device and opens its channel; called once
    // after construction. Throws when the stream channel cannot open.
    int32_t initialize();

    // Connection and heartbeat.
    int32_t connect_device(uint32_t access_mode);
    int32_t disconnect_device();
    bool is_connected();
    int32_t start_heartbeat();
    void stop_heartbeat();

    // Register and memory access with the connection test: only the
    // bootstrap registers 0x0000, 0x0900, 0x0904 (read) and 0x0A00 (read and
    // write) are open while not connected.
    int32_t read_reg(uint32_t address, uint32_t* value);
    int32_t write_reg(uint32_t address, uint32_t value);
    // Memory access in blocks of at most 536 bytes.
    int32_t read_memory(void* buffer, uint64_t address, uint32_t size);
    int32_t write_memory(const void* data, uint64_t address, uint32_t size);

    // Control channel settings; each needs a connected device.
    int32_t set_gvsp_timeout(uint32_t ms);
    int32_t get_gvsp_timeout(uint32_t* ms);
    int32_t set_gvcp_timeout(uint32_t ms);
    int32_t get_gvcp_timeout(uint32_t* ms);
    int32_t set_gvcp_retry_times(uint32_t times);
    int32_t get_gvcp_retry_times(uint32_t* times);
    int32_t set_resend_max_retry_times(uint32_t times);
    int32_t get_resend_max_retry_times(uint32_t* times);
    int32_t set_resend_time_interval(uint32_t ms);
    int32_t get_resend_time_interval(uint32_t* ms);
    int32_t set_pkt_resend(uint32_t enable, uint32_t max_percent, uint32_t timeout_ms);
    int32_t get_pkt_optimal_pkt_size(uint32_t* size);

    // GenICam description.
    int32_t get_genicam_xml_url(std::string& url);
    static bool parse_genicam_xml_url(const std::string& url, XmlUrlInfo& info);
    int32_t get_genicam_xml(void* data, uint32_t data_size, uint32_t* real_data_len);
    // The URL read at connection; empty before.
    std::string xml_url() const;

    // IDeviceBus: single requests without the connection test.
    int32_t bus_write_mem(const void* data, uint32_t address, uint32_t length) override;
    int32_t bus_write_reg(uint32_t address, uint32_t value) override;
    int32_t bus_read_mem(void* buffer, uint32_t address, uint32_t length) override;
    int32_t bus_read_reg(uint32_t address, uint32_t* value) override;
    int32_t send_resend_pkt(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                            uint32_t extended_ids, uint16_t request_id) override;
    // IDeviceBus: GenICam features by name.
    int32_t get_integer_feature_value(const char* name, int64_t* value) override;
    int32_t get_integer_feature_bounds(const char* name, int64_t* min, int64_t* max) override;
    int32_t get_integer_feature_increment(const char* name, int64_t* inc) override;
    int32_t set_integer_feature_value(const char* name, int64_t value) override;
    int32_t get_float_feature_value(const char* name, double* value) override;
    int32_t set_float_feature_value(const char* name, double value) override;
    int32_t get_enumeration_feature_value(const char* name, char* buffer, uint32_t buffer_size,
                                          uint32_t* raw_value) override;
    int32_t set_enumeration_feature_value(const char* name, const char* entry_name) override;
    int32_t execute_command(const char* name) override;
    uint32_t device_ipv4() const override;

    // Acquisition set-up.
    int32_t get_payload_size(uint64_t* payload_size_out, uint64_t* rdma_size_out);
    int32_t get_stream_info(GEV_STREAM_INFO* out);
    int32_t get_trans_info(GEV_TRANS_INFO* out);
    int32_t register_buffer(void* buffer, uint64_t size);
    int32_t unregister_buffer(void* buffer);
    int32_t set_internel_buffer_num(uint32_t node_num);
    int32_t start_acquisition();
    int32_t stop_acquisition();
    int32_t reap_frame_buffer(GEV_FRAME_INFO* frame, uint32_t timeout_ms);
    int32_t revert_frame_buffer(GEV_FRAME_INFO* frame);
    int32_t set_run_mode(uint32_t type);
    int32_t get_run_mode(uint32_t* type);

    const GEV_DEVICE_INFO& device_info() const { return m_device_info; }
    const std::string& device_ip() const { return m_device_ip; }
    const std::string& serial_number() const { return m_serial_number; }
    const std::string& bind_ip() const { return m_bind_ip; }
    uint32_t transport_type() const { return m_transport_type.load(); }
    CGvcpModule& gvcp() { return *m_gvcp; }
    // The stream module, or empty after disconnection until the next connection.
    std::shared_ptr<CGvspModule> gvsp() const { return std::atomic_load(&m_gvsp); }
    bool streaming() const { return m_streaming.load(); }
    bool heartbeat_running() const { return m_heartbeat_running.load(); }
    uint64_t heartbeat_period_us() const;
    bool write_memory_supported() const { return m_write_memory_supported.load(); }

    static constexpr uint32_t kMaxMemoryBlock = 536;
    static constexpr uint32_t kMinHeartbeatTimeoutMs = 500;

private:
    // True when connected; otherwise logs that operation failed for it.
    bool connected_for(const char* operation);
    void heartbeat_thread_func();
    void heartbeat_worker();
    bool wait_heartbeat_period();
    int32_t load_genicam_xml_locked();
    int32_t ensure_stream_module();

    // Feature helpers. access_feature (and the value helpers through it)
    // takes m_xml_mutex; the look-up and register helpers run under it.
    int32_t validate_genicam_access(const char* name, const char* operation);
    pugi::xml_node find_feature_node(const std::string& name);
    int32_t get_register_info_from_feature(pugi::xml_node node, uint64_t& address, uint32_t& length);
    int32_t get_register_address_from_name(const char* name, uint64_t& address);
    int32_t read_node_address(pugi::xml_node node, const std::string& register_name, uint64_t& address);
    // The register behind the feature's pValue read or written, a failure
    // logged for the feature; a float register must be 4 bytes long.
    int32_t read_feature(pugi::xml_node node, const char* name, bool float_register, uint64_t& address,
                         uint32_t& raw);
    int32_t write_feature(pugi::xml_node node, const char* name, uint32_t value, uint64_t& address);
    // A number feature read (raw register through convert) or written (bits).
    template <typename Value, typename Convert>
    int32_t get_feature_value(const char* name, const char* operation, bool float_register, Value* value,
                              Convert convert);
    template <typename Value>
    int32_t set_feature_value(const char* name, const char* operation, Value value, uint32_t bits);
    // True when register_name is given, found and its register read.
    bool read_named_register(const std::string& register_name, uint64_t& address, uint32_t& raw);
    // One access to a feature by name: the name, the connection and the
    // description checked, m_xml_mutex held, the feature's node found and
    // handed to work. An exception becomes GEV_ERR_UNEXPECTED, logged with
    // exception_format (the feature name, then the exception's text).
    template <typename Work>
    int32_t access_feature(const char* name, const char* operation, const char* exception_format,
                           Work&& work);

    GEV_DEVICE_INFO m_device_info;
    std::string m_device_ip;
    std::string m_serial_number;
    std::string m_bind_ip;
    std::unique_ptr<CGvcpModule> m_gvcp; // owned; lives as long as the device
    std::atomic<bool> m_connected{false};
    std::atomic<uint32_t> m_access_mode{0};
    std::atomic<uint32_t> m_transport_type;
    // Replaced and read with atomic shared-pointer operations, so an
    // operation running while the device disconnects keeps its module alive.
    std::shared_ptr<CGvspModule> m_gvsp;
    std::atomic<bool> m_streaming{false};

    std::recursive_mutex m_connect_mutex; // serialises connect and disconnect
    std::thread m_heartbeat_thread;
    std::atomic<bool> m_heartbeat_running{false};
    std::mutex m_heartbeat_mutex; // guards the worker's wait
    std::condition_variable m_heartbeat_cv;
    mutable std::mutex m_heartbeat_timing_mutex; // guards the three timing values
    uint64_t m_heartbeat_period_us = 1000000;
    uint64_t m_heartbeat_retry_timeout_ms = 5000;
    uint64_t m_heartbeat_retry_interval_us = 10000;

    std::atomic<bool> m_big_endian{false};
    std::atomic<bool> m_packet_resend_supported{false};
    std::atomic<bool> m_write_memory_supported{false};

    // GenICam description; m_xml_mutex serialises downloads and feature access.
    mutable std::mutex m_xml_url_mutex; // guards m_xml_url and m_xml_url_info
    std::string m_xml_url;
    XmlUrlInfo m_xml_url_info;
    std::vector<uint8_t> m_xml_data;
    std::atomic<bool> m_xml_loaded{false};
    std::unique_ptr<XmlDocument> m_xml_doc;
    std::mutex m_xml_mutex;

    // Acquisition set-up of the last payload computation.
    uint64_t m_payload_size = 0;
    uint32_t m_image_width = 0;
    uint32_t m_image_height = 0;
    uint32_t m_chunk_count = 0;
    uint32_t m_chunk_size = 0;
    uint64_t m_rdma_trans_size = 0;
    uint32_t m_gige_mode = 1;
    uint32_t m_segments_per_buffer = 1;
};
