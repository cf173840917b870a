// The register camera's helpers that reach into the library's core and
// libzip (RegisterCamera.h); the camera itself needs neither, so that
// programs that load the library as a whole can run it too.
#include "RegisterCamera.h"

#include <cstring>

#include <zip.h>

#include "device/Device.h"

namespace ecltest {

std::shared_ptr<CDevice> make_device(const RegisterCamera& camera)
{
    GEV_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.ip_addr_stz, "127.0.0.1");
    auto device = std::make_shared<CDevice>(info, std::string(), 2);
    device->gvcp().set_peer_port(camera.port());
    device->initialize();
    return device;
}

std::vector<uint8_t> make_zip(const std::string& entry_name, const std::string& content)
{
    const std::string path = "made.zip";
    std::remove(path.c_str());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    zip_file_add(archive, entry_name.c_str(), source, ZIP_FL_OVERWRITE);
    zip_close(archive);
    const std::string bytes = read_file(path);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

} // namespace ecltest
