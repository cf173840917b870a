/*
 * Finds the transport library beside the running one, loads it and fills a table of function
 * pointers that the device code calls through. GevLink is the usual entry: it settles the
 * configuration variable once, then hands the folder from OwnFolder to LoadGevLinkFrom, which
 * loads or returns a cached table. The variable has to be set before the load for the library to
 * find it. Failures come back as null with a reason in `why`.
 */
#include "GevLinkApi.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>

namespace hlcam {
namespace gev {
namespace {

namespace fs = std::filesystem;

// F is taken from the slot, so each pointer gets the type that the transport's header declares for
// it; dlsym itself checks no signature.
template <typename F>
bool Resolve(void* library, const char* name, F& slot, std::string& why)
{
    slot = reinterpret_cast<F>(::dlsym(library, name));
    if (!slot)
        why = std::string(kGevLinkLibrary) + " lacks " + name;
    return slot != nullptr;
}

// Writes the socket-transport configuration and returns its path; empty when
// it cannot be written.
std::string SocketConfiguration(const std::string& configFolder)
{
    std::error_code ec;
    fs::path folder = fs::path(configFolder.empty() ? fs::temp_directory_path(ec).string() : configFolder) / "gevlink";
    // With an error code this call does not throw; a folder that could not be made shows up when
    // the file below fails to open.
    fs::create_directories(folder, ec);
    const fs::path file = folder / "gigevision.conf";
    std::ofstream out(file, std::ios::trunc);
    out << "[Transport]\nType=socket\n";
    return out ? file.string() : std::string();
}

} // namespace

std::string OwnFolder()
{
    // dladdr looks up which loaded object contains the address of this very function, so the
    // answer does not depend on the working directory or on the host program's location.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&OwnFolder), &info) == 0 || !info.dli_fname)
        return {};
    return fs::path(info.dli_fname).parent_path().string();
}

const GevLinkApi* LoadGevLinkFrom(const std::string& folder, std::string& why)
{
    // One table per folder; tables are never freed, like the libraries.
    static std::mutex mutex;
    // Only complete tables are stored, so a failed folder is tried again at the next call. The
    // lock is held through the load, which keeps two threads from filling the same entry.
    static std::map<std::string, std::unique_ptr<GevLinkApi>> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    if (auto it = loaded.find(folder); it != loaded.end())
        return it->second.get();
    const std::string path = (fs::path(folder) / kGevLinkLibrary).string();
    if (!fs::exists(path)) {
        why = "no " + std::string(kGevLinkLibrary) + " in " + folder;
        return nullptr;
    }
    // RTLD_NOW makes an unresolved function symbol fail here rather than at a first call in
    // mid-capture; RTLD_LOCAL keeps the library's symbols out of later lookups by others.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* error = ::dlerror();
        why = "cannot load " + path + ": " + (error ? error : "unknown error");
        return nullptr;
    }
    auto api = std::make_unique<GevLinkApi>();
    // The && chain stops at the first missing function, and `why` names that one. The odd
    // spellings in gige_destory_handle and gige_is_device_conncted match the transport's own
    // declarations and must stay.
    const bool ok = Resolve(library, "gige_init_lib", api->init_lib, why) &&
                    Resolve(library, "gige_deinit_lib", api->deinit_lib, why) &&
                    Resolve(library, "gige_set_enum_bind_ip", api->set_enum_bind_ip, why) &&
                    Resolve(library, "gige_enum_device_time_out", api->enum_device_time_out, why) &&
                    Resolve(library, "gige_create_handle", api->create_handle, why) &&
                    Resolve(library, "gige_destory_handle", api->destroy_handle, why) &&
                    Resolve(library, "gige_connect_device", api->connect_device, why) &&
                    Resolve(library, "gige_disconnect_device", api->disconnect_device, why) &&
                    Resolve(library, "gige_is_device_conncted", api->is_device_connected, why) &&
                    Resolve(library, "gige_get_genicam_xml", api->get_genicam_xml, why) &&
                    Resolve(library, "gige_read_register", api->read_register, why) &&
                    Resolve(library, "gige_write_register", api->write_register, why) &&
                    Resolve(library, "gige_read_memory", api->read_memory, why) &&
                    Resolve(library, "gige_write_memory", api->write_memory, why) &&
                    Resolve(library, "gige_get_payload_size", api->get_payload_size, why) &&
                    Resolve(library, "gige_set_internal_buffer_num", api->set_internal_buffer_num, why) &&
                    Resolve(library, "gige_start_acquisition", api->start_acquisition, why) &&
                    Resolve(library, "gige_stop_acquisition", api->stop_acquisition, why) &&
                    Resolve(library, "gige_reap_frame_buffer_timeout", api->reap_frame_buffer_timeout, why) &&
                    Resolve(library, "gige_revert_frame_buffer", api->revert_frame_buffer, why);
    if (!ok)
        return nullptr; // the library stays mapped; a later attempt reports the same
    return (loaded[folder] = std::move(api)).get();
}

const GevLinkApi* GevLink(const std::string& configFolder, std::string& why)
{
    static std::once_flag configured;
    // The first call decides: a different configFolder in a later call has no effect. Threads that
    // arrive meanwhile wait until the variable is settled.
    std::call_once(configured, [&configFolder] {
        const char* set = std::getenv("GENTL_CONFIG_PATH");
        if (set && *set)
            return; // the user's own configuration holds
        const std::string path = SocketConfiguration(configFolder);
        if (!path.empty())
            ::setenv("GENTL_CONFIG_PATH", path.c_str(), 0);
    });
    return LoadGevLinkFrom(OwnFolder(), why);
}

} // namespace gev
} // namespace hlcam
