// The GigE Vision transport EtherCamLink as the SDK reaches it: loaded at run
// time with dlopen from the folder that holds this library, its gige_
// functions resolved by name. The SDK has no link dependency on it, as with
// the maker's SDK and its transport.
//
// Stand-in: the simulated SDK serves real GigE Vision cameras (camera kind
// "gevlink@ADDRESS") through this table only; see GevLinkDevice.h.
#pragma once

#include "EtherCamLink.h"

#include <string>

namespace hlcam {
namespace gev {

struct GevLinkApi {
    decltype(&gige_init_lib) init_lib = nullptr;
    decltype(&gige_deinit_lib) deinit_lib = nullptr;
    decltype(&gige_set_enum_bind_ip) set_enum_bind_ip = nullptr;
    decltype(&gige_enum_device_time_out) enum_device_time_out = nullptr;
    decltype(&gige_create_handle) create_handle = nullptr;
    decltype(&gige_destory_handle) destroy_handle = nullptr;
    decltype(&gige_connect_device) connect_device = nullptr;
    decltype(&gige_disconnect_device) disconnect_device = nullptr;
    decltype(&gige_is_device_conncted) is_device_connected = nullptr;
    decltype(&gige_get_genicam_xml) get_genicam_xml = nullptr;
    decltype(&gige_read_register) read_register = nullptr;
    decltype(&gige_write_register) write_register = nullptr;
    decltype(&gige_read_memory) read_memory = nullptr;
    decltype(&gige_write_memory) write_memory = nullptr;
    decltype(&gige_get_payload_size) get_payload_size = nullptr;
    decltype(&gige_set_internal_buffer_num) set_internal_buffer_num = nullptr;
    decltype(&gige_start_acquisition) start_acquisition = nullptr;
    decltype(&gige_stop_acquisition) stop_acquisition = nullptr;
    decltype(&gige_reap_frame_buffer_timeout) reap_frame_buffer_timeout = nullptr;
    decltype(&gige_revert_frame_buffer) revert_frame_buffer = nullptr;
};

// File name of the transport library.
constexpr const char* kGevLinkLibrary = "libEtherCamLink.so";

// Loads the transport from `folder` and resolves its functions; null with the
// reason in `why` when the library is missing or lacks a function. The library
// stays loaded for the life of the process (it runs threads of its own).
const GevLinkApi* LoadGevLinkFrom(const std::string& folder, std::string& why);

// The transport beside this library, loaded once per process; null with the
// reason when it cannot be had. Before loading, points GENTL_CONFIG_PATH
// (unless set) at a configuration in `configFolder` that chooses UDP socket
// streaming: the transport's own default is RDMA.
const GevLinkApi* GevLink(const std::string& configFolder, std::string& why);

// The folder that holds this library.
std::string OwnFolder();

} // namespace gev
} // namespace hlcam
