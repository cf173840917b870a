// Flat function interface of EtherCamLink, the GigE Vision transport that the
// camera SDK loads for GigE cameras. Every function returns a GEV status
// (0 or a negative GEV_ERROR code) unless noted; no function throws.
// Records that cross the interface are caller memory that the library fills.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "ethercamlink_export.h"

#ifdef __cplusplus
extern "C" {
#endif

// The value is a plain 64-bit integer, so it has the same width for 32-bit and 64-bit callers.
// Since 0 is never issued, a caller can start its variable at 0 to mean that it holds no handle
// yet, as the bench receiver does.
typedef uint64_t GEV_HANDLE; // opaque device handle, never 0

// The functions return int32_t rather than this type, so the codes compare directly with the
// result. The values have gaps and are not in a dense range, so they cannot serve as an index into
// a table of texts.
typedef enum GEV_ERROR
{
    GEV_SUCCESS = 0,
    GEV_ERR_UNEXPECTED = -10001,
    GEV_ERR_NOT_AVAILABLE = -10002,
    GEV_ERR_NOT_SUPPORTED = -10003,
    GEV_ERR_INVALID_MODE = -10004,
    GEV_ERR_ACCESS_DENIED = -10005,
    GEV_ERR_INVALID_HANDLE = -10006,
    GEV_ERR_NO_FRAME = -10008,
    GEV_ERR_INVALID_ARGUMENT = -10009,
    GEV_ERR_TIMEOUT = -10011,
    GEV_ERR_DEVICE_NOT_SUPPORTED = -10014,
    GEV_ERR_BUFFER_TOO_SMALL = -10016,
    GEV_ERR_RESOURCE = -10020,
    GEV_ERR_BUSY = -10022,
    GEV_ERR_SOCKET = -11001,
    GEV_ERR_DESCRIPTION = -11002,
    GEV_ERR_NO_MESSAGE = -12002,
    GEV_ERR_PRIVILEGE_UNREADABLE = -100100
} GEV_ERROR;

// One discovered camera, filled from a GVCP DISCOVERY acknowledgement.
// The seven words keep the packet's network byte order.
typedef struct GEV_DEVICE_INFO
{
    // GVCP splits the 48-bit MAC address: the two leading octets travel in this word and the other
    // four in mac_low.
    uint32_t mac_high;
    uint32_t mac_low;
    uint32_t ip_cfg_opt;
    uint32_t ip_cfg_current;
    uint32_t current_ip;
    uint32_t current_subnet_mask;
    uint32_t default_gateway;
    // This and the next five strings have the field widths of the GVCP acknowledgement. Changing
    // one moves all later fields and trips the layout assertions at the end of the header.
    char manufacture_name[32];
    char manufacturer_specific_info[48];
    char model_name[32];
    char serial_number[16];
    char device_version[32];
    char user_defined_name[16];
    char mac_addr_stz[32];
    char ip_addr_stz[40];
} GEV_DEVICE_INFO;

// Capacity of a device list; enumeration never writes more records.
#define GEV_MAX_DEVICE_NUM 256

typedef struct GEV_DEVICE_LIST
{
    // Number of valid records from the start of device_info, 0 to 256. Check it before using
    // device_info[0], because an empty list is a possible result.
    uint32_t device_num;
    // The array is part of the record, so the caller always provides 4 + 256 * 276 = 70660 bytes,
    // however few cameras answer.
    GEV_DEVICE_INFO device_info[GEV_MAX_DEVICE_NUM];
} GEV_DEVICE_LIST;

// One IPv4 address of one host network adapter.
typedef struct GEV_INTERFACE_INFO
{
    char friendly_name[32];
    char description[128];
    char ip_addr_stz[24];
    char subnet_mask_stz[24];
    char mac_addr_stz[32];
    uint32_t ip_addr;     // network byte order
    uint32_t subnet_mask; // network byte order
    uint32_t mac_high;
    uint32_t mac_low;
    uint32_t flags; // bit 0: the adapter can carry RDMA
    uint8_t reserved[28];
} GEV_INTERFACE_INFO;

// Each extra entry makes GEV_INTERFACE_LIST 288 bytes longer, and no assertion below pins the size
// of the list. Library and caller must be built with the same value, or they disagree on how much
// memory the list has.
#define GEV_MAX_INTERFACE_NUM 256

typedef struct GEV_INTERFACE_LIST
{
    // Counts addresses and not adapters: an adapter with two IPv4 addresses takes two entries.
    uint32_t interface_num;
    GEV_INTERFACE_INFO interface_info[GEV_MAX_INTERFACE_NUM];
} GEV_INTERFACE_LIST;

// Stream layout as the caller needs it to size and parse frame buffers.
typedef struct GEV_STREAM_INFO
{
    uint32_t chunk_count;
    uint32_t chunk_size;
    uint32_t segments_per_buffer;
    uint32_t reserved;
} GEV_STREAM_INFO;

// Transfer statistics of the current acquisition.
typedef struct GEV_TRANS_INFO
{
    // 64 bits wide because a 32-bit byte count would wrap after about 34 seconds at 1 Gbit/s
    // (4294967296 / 125000000).
    uint64_t received_bytes;
    uint32_t dropped_frames; // saturated at 0xFFFFFFFF
    uint32_t total_frames;
    // The two reserved words fill offsets 16 to 31. Removing them would move gige_mode away from
    // offset 48, which the assertion below checks.
    uint64_t reserved0;
    uint64_t reserved1;
    uint64_t missing_packets;   // UDP socket transport only
    uint64_t incomplete_frames; // UDP socket transport only
    uint32_t gige_mode;
    // Names the four bytes that the 8-byte alignment of the record would add anyway, from offset
    // 52 to 56. Clear the record before the call if these bytes are going to be copied or
    // compared.
    uint32_t reserved2; // not written
} GEV_TRANS_INFO;

// Unlike the two list capacities, this one is pinned by an assertion: 64 entries of 24 bytes make
// up 1536 of the 1656 bytes of GEV_FRAME_INFO.
#define GEV_MAX_CHUNK_NUM 64

typedef struct GEV_CHUNK_ENTRY
{
    uint64_t chunk_id;
    // Add it to GEV_FRAME_INFO.buffer to get the address of the data. An offset of 1048576, for
    // example, lies directly behind a 1024x1024 image with one byte per pixel. Read the chunk
    // before the frame is handed back.
    uint64_t offset; // of the chunk data from the start of the frame buffer
    uint64_t length;
} GEV_CHUNK_ENTRY;

// One completed frame, filled by gige_reap_frame_buffer_timeout and handed
// back by gige_revert_frame_buffer (which looks only at buffer). The library
// writes the named fields; the unnamed bytes keep what the caller put there.
typedef struct GEV_FRAME_INFO
{
    // Address of the image data, held as an integer so that the record has one layout for 32-bit
    // and 64-bit callers. It must reach gige_revert_frame_buffer unchanged, as it alone tells
    // which buffer is returned.
    uint64_t buffer;
    uint32_t width;
    uint32_t height;
    uint32_t pixel_format;
    uint32_t frame_id;
    // The full time is ((uint64_t)timestamp_high << 32) | timestamp_low; high 1 and low 0 give
    // 4294967296 ns, about 4.3 s. Widen before shifting, because shifting a 32-bit value by 32 is
    // undefined.
    uint32_t timestamp_high; // device time stamp, ns
    uint32_t timestamp_low;
    uint32_t reserved0;
    // Fills offsets 36 to 39, so that system_timestamp starts at 40, a multiple of 8, without
    // hidden padding.
    uint8_t unused0[4];
    uint64_t system_timestamp; // host time stamp, ns
    // Length in bytes. The bench accepts a 1024x1024 Mono8 frame as intact only if this is 1048576
    // and missing_packets is 0.
    uint64_t frame_len;
    // Since the library leaves this and exposure_time alone, they hold whatever the caller's
    // memory held before, which is garbage if the record was not cleared.
    uint32_t gain;          // not written by the library
    uint32_t exposure_time; // not written by the library
    uint8_t unused1[16];
    uint32_t frame_counter;
    uint8_t unused2[12];
    uint16_t offset_x;
    uint16_t offset_y;
    uint8_t unused3[4];
    // A frame with a count above 0 is still delivered and occupies its buffer, so it has to be
    // handed back like a whole one.
    uint32_t missing_packets; // packets absent when the frame was completed or given up; 0 for a whole frame
    uint32_t chunk_count;
    uint32_t reserved1;
    uint8_t unused4[4];
    GEV_CHUNK_ENTRY chunk_table[GEV_MAX_CHUNK_NUM];
} GEV_FRAME_INFO;

// The bench receiver calls this before any other function and gige_deinit_lib last, after its
// handle is destroyed.
ETHERCAMLINK_EXPORT int32_t gige_init_lib(void);
ETHERCAMLINK_EXPORT int32_t gige_deinit_lib(void);
ETHERCAMLINK_EXPORT int32_t gige_enum_device(GEV_DEVICE_LIST* device_list);
ETHERCAMLINK_EXPORT int32_t gige_enum_device_time_out(GEV_DEVICE_LIST* device_list, uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_enum_interface_time_out(GEV_INTERFACE_LIST* interface_list,
                                                         uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_set_enum_bind_ip(const char* bind_ip);
ETHERCAMLINK_EXPORT int32_t gige_set_discovery_mode(uint32_t mode);
ETHERCAMLINK_EXPORT int32_t gige_force_ip(const uint32_t* mac, uint32_t ip, uint32_t subnet_mask,
                                          uint32_t default_gateway);
ETHERCAMLINK_EXPORT int32_t gige_is_device_accessible(const GEV_DEVICE_INFO* device_info,
                                                      uint32_t access_mode);
// Writes the new handle through the first argument, from a record such as enumeration fills in.
// Creating the handle does not connect; gige_connect_device is a separate step.
ETHERCAMLINK_EXPORT int32_t gige_create_handle(GEV_HANDLE* handle, const GEV_DEVICE_INFO* device_info);
ETHERCAMLINK_EXPORT int32_t gige_destory_handle(GEV_HANDLE handle);
ETHERCAMLINK_EXPORT int32_t gige_get_device_info(GEV_HANDLE handle, GEV_DEVICE_INFO* device_info);
ETHERCAMLINK_EXPORT int32_t gige_connect_device(GEV_HANDLE handle, uint32_t access_mode);
// The result is not a status: 0 means not connected here, so the usual test for GEV_SUCCESS would
// read it the wrong way round.
ETHERCAMLINK_EXPORT int32_t gige_is_device_conncted(GEV_HANDLE handle); // 1 connected, else 0
ETHERCAMLINK_EXPORT int32_t gige_disconnect_device(GEV_HANDLE handle);
ETHERCAMLINK_EXPORT int32_t gige_read_register(GEV_HANDLE handle, uint32_t address, uint32_t* value);
ETHERCAMLINK_EXPORT int32_t gige_write_register(GEV_HANDLE handle, uint32_t address, uint32_t value);
// The buffer comes before the address, and the address is 64 bits wide, whereas gige_read_register
// takes a 32-bit address directly after the handle.
ETHERCAMLINK_EXPORT int32_t gige_read_memory(GEV_HANDLE handle, void* buffer, uint64_t address,
                                             uint32_t size);
ETHERCAMLINK_EXPORT int32_t gige_write_memory(GEV_HANDLE handle, const void* buffer, uint64_t address,
                                              uint32_t size);
ETHERCAMLINK_EXPORT int32_t gige_set_gvcp_timeout(GEV_HANDLE handle, uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_get_gvcp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_set_gvcp_retry_times(GEV_HANDLE handle, uint32_t retry_times);
ETHERCAMLINK_EXPORT int32_t gige_get_gvcp_retry_times(GEV_HANDLE handle, uint32_t* retry_times);
ETHERCAMLINK_EXPORT int32_t gige_set_gvsp_timeout(GEV_HANDLE handle, uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_get_gvsp_timeout(GEV_HANDLE handle, uint32_t* timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_set_pkt_resend(GEV_HANDLE handle, uint32_t enable, uint32_t max_percent,
                                                uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_set_resend_max_retry_times(GEV_HANDLE handle, uint32_t retry_times);
ETHERCAMLINK_EXPORT int32_t gige_get_resend_max_retry_times(GEV_HANDLE handle, uint32_t* retry_times);
ETHERCAMLINK_EXPORT int32_t gige_set_resend_time_interval(GEV_HANDLE handle, uint32_t interval_ms);
ETHERCAMLINK_EXPORT int32_t gige_get_resend_time_interval(GEV_HANDLE handle, uint32_t* interval_ms);
ETHERCAMLINK_EXPORT int32_t gige_get_pkt_optimal_pkt_size(GEV_HANDLE handle, uint32_t* packet_size);
ETHERCAMLINK_EXPORT int32_t gige_get_genicam_xml(GEV_HANDLE handle, void* data, uint32_t data_size,
                                                 uint32_t* real_data_len);
ETHERCAMLINK_EXPORT int32_t gige_get_genicam_xml_url(GEV_HANDLE handle, char* url_buffer,
                                                     uint32_t buffer_size);
// Ask after width and height are set, because the payload depends on the image size. The bench
// writes both registers first and calls this before it starts the acquisition.
ETHERCAMLINK_EXPORT int32_t gige_get_payload_size(GEV_HANDLE handle, uint64_t* payload_size,
                                                  uint32_t* alignment, uint64_t* rdma_size);
ETHERCAMLINK_EXPORT int32_t gige_get_stream_info(GEV_HANDLE handle, GEV_STREAM_INFO* stream_info);
ETHERCAMLINK_EXPORT int32_t gige_get_trans_info(GEV_HANDLE handle, GEV_TRANS_INFO* trans_info);
ETHERCAMLINK_EXPORT int32_t gige_set_transmission_info(GEV_HANDLE handle, void* info);
ETHERCAMLINK_EXPORT int32_t gige_register_buffer(GEV_HANDLE handle, void* buffer, uint64_t size);
ETHERCAMLINK_EXPORT int32_t gige_unregister_buffer(GEV_HANDLE handle, void* buffer);
ETHERCAMLINK_EXPORT int32_t gige_set_internal_buffer_num(GEV_HANDLE handle, uint32_t node_num);
// Only a result of 0 delivers a frame that must go back through gige_revert_frame_buffer. After
// any other result there is nothing to return, and the caller may simply try again.
ETHERCAMLINK_EXPORT int32_t gige_reap_frame_buffer_timeout(GEV_HANDLE handle, GEV_FRAME_INFO* frame,
                                                           uint32_t timeout_ms);
ETHERCAMLINK_EXPORT int32_t gige_revert_frame_buffer(GEV_HANDLE handle, GEV_FRAME_INFO* frame);
ETHERCAMLINK_EXPORT int32_t gige_start_acquisition(GEV_HANDLE handle);
ETHERCAMLINK_EXPORT int32_t gige_stop_acquisition(GEV_HANDLE handle);
ETHERCAMLINK_EXPORT int32_t gige_set_run_mode(GEV_HANDLE handle, uint32_t run_mode);
ETHERCAMLINK_EXPORT int32_t gige_get_run_mode(GEV_HANDLE handle, uint32_t* run_mode);
// The callback is passed as void*, so the compiler cannot check its parameters or calling
// convention; the caller has to get both right.
ETHERCAMLINK_EXPORT int32_t gige_register_image_callback(GEV_HANDLE handle, void* callback);
ETHERCAMLINK_EXPORT int32_t gige_register_event_callback(GEV_HANDLE handle, void* callback, void* context);
ETHERCAMLINK_EXPORT int32_t gige_get_driver_version(GEV_HANDLE handle);
ETHERCAMLINK_EXPORT uint32_t gige_get_sdk_version(void);
ETHERCAMLINK_EXPORT const char* gige_get_sdk_version_string(void);

#ifdef __cplusplus
} // extern "C"

// The assertions sit inside the __cplusplus block, so only C++ builds check them. The sum here is
// 7 * 4 bytes of words plus 32 + 48 + 32 + 16 + 32 + 16 + 32 + 40 bytes of text.
static_assert(sizeof(GEV_DEVICE_INFO) == 276, "GEV_DEVICE_INFO is a fixed 276-byte record");
// Also catches a change that makes one string longer and another shorter, which the total size
// alone would miss.
static_assert(offsetof(GEV_DEVICE_INFO, mac_addr_stz) == 204, "GEV_DEVICE_INFO layout");
// The count is followed directly by the records, since they contain nothing that needs more than
// 4-byte alignment.
static_assert(offsetof(GEV_DEVICE_LIST, device_info) == 4, "GEV_DEVICE_LIST layout");
static_assert(sizeof(GEV_INTERFACE_INFO) == 288, "GEV_INTERFACE_INFO is a fixed 288-byte record");
// The five text fields add up to 240 bytes. Five words and 28 reserved bytes then complete the
// 288.
static_assert(offsetof(GEV_INTERFACE_INFO, ip_addr) == 240, "GEV_INTERFACE_INFO layout");
static_assert(sizeof(GEV_STREAM_INFO) == 16, "GEV_STREAM_INFO layout");
static_assert(sizeof(GEV_TRANS_INFO) == 56 && offsetof(GEV_TRANS_INFO, gige_mode) == 48,
              "GEV_TRANS_INFO layout");
// Pins the offsets that callers rely on. The table starts at 120 and 120 + 64 * 24 gives 1656, so
// a new field has to take its space from one of the unused arrays instead of being inserted.
static_assert(offsetof(GEV_FRAME_INFO, buffer) == 0 && offsetof(GEV_FRAME_INFO, width) == 8 &&
                  offsetof(GEV_FRAME_INFO, height) == 12 && offsetof(GEV_FRAME_INFO, pixel_format) == 16 &&
                  offsetof(GEV_FRAME_INFO, frame_id) == 20 && offsetof(GEV_FRAME_INFO, timestamp_high) == 24 &&
                  offsetof(GEV_FRAME_INFO, timestamp_low) == 28 && offsetof(GEV_FRAME_INFO, reserved0) == 32 &&
                  offsetof(GEV_FRAME_INFO, system_timestamp) == 40 && offsetof(GEV_FRAME_INFO, frame_len) == 48 &&
                  offsetof(GEV_FRAME_INFO, gain) == 56 && offsetof(GEV_FRAME_INFO, exposure_time) == 60 &&
                  offsetof(GEV_FRAME_INFO, frame_counter) == 80 && offsetof(GEV_FRAME_INFO, offset_x) == 96 &&
                  offsetof(GEV_FRAME_INFO, offset_y) == 98 && offsetof(GEV_FRAME_INFO, missing_packets) == 104 &&
                  offsetof(GEV_FRAME_INFO, chunk_count) == 108 && offsetof(GEV_FRAME_INFO, reserved1) == 112 &&
                  offsetof(GEV_FRAME_INFO, chunk_table) == 120 && sizeof(GEV_CHUNK_ENTRY) == 24 &&
                  sizeof(GEV_FRAME_INFO) == 1656,
              "GEV_FRAME_INFO layout");
#endif
