// Library object: discovery, bind address, interfaces, IP forcing and the
// access check.
#include <cstring>

#include "gvcp/GvcpModule.h"
#include "system/GigEVisionImpl.h"
#include "system/NetworkInterfaces.h"
#include "utility/FieldText.h"
#include "utility/Logger.h"

// Finds devices and network interfaces, forces a device's IP settings and tests whether a device
// can be opened, mostly through the shared discovery channel. Enumeration keeps its results in
// m_enum_list and notes for each MAC which bind address was in force; is_device_accessible later
// searches that list, and create_handle reads the noted address. m_enum_mutex guards this state
// and keeps exchanges on the channel from overlapping, so a long enumeration delays the other
// users of the lock. An enumeration must therefore come before an access check.
int32_t GigEVisionImpl::enum_device(GEV_DEVICE_LIST* device_list)
{
    LOG_DEBUG("GigEVisionImpl::enum_device enter, param : device_list={}", fmt::ptr(device_list));
    int32_t ret = GEV_ERR_NOT_AVAILABLE;
    // Tested before the list pointer is looked at, so a null list on an uninitialised library
    // gives GEV_ERR_NOT_AVAILABLE; the pointer itself is checked in enum_device_time_out.
    if (m_initialized.load()) {
        try {
            ret = enum_device_time_out(device_list, 1000);
        } catch (...) {
            ret = GEV_ERR_UNEXPECTED;
        }
    }
    LOG_DEBUG("GigEVisionImpl::enum_device exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::enum_device_time_out(GEV_DEVICE_LIST* device_list, uint32_t timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::enum_device_time_out enter, param : device_list={}, timeout_ms={}",
              fmt::ptr(device_list), timeout_ms);
    if (!device_list)
        return GEV_ERR_INVALID_ARGUMENT;
    // A first look without the lock, so that a library which is not ready fails at once instead of
    // waiting behind a running enumeration.
    auto channel = discovery();
    if (!m_initialized.load() || !channel) {
        LOG_DEBUG("GigEVisionImpl::enum_device_time_out exit, ret={}", GEV_ERR_NOT_AVAILABLE);
        return GEV_ERR_NOT_AVAILABLE;
    }
    int32_t ret = 0;
    uint32_t written = 0;
    try {
        std::lock_guard<std::mutex> lock(m_enum_mutex);
        channel = discovery(); // the channel in force now that no other exchange runs
        // An empty address means none was chosen, and the channel keeps the binding it has. A
        // channel newly made by init_lib gets a stored address applied here.
        if (!m_enum_bind_ip.empty()) {
            const int32_t r = channel->set_bind_ip(m_enum_bind_ip);
            if (r != 0) {
                LOG_ERROR("Failed to set bind IP: {}", m_enum_bind_ip);
                LOG_DEBUG("GigEVisionImpl::enum_device_time_out exit, ret={}", r);
                // Returning from here releases the lock and leaves the caller's list as it was.
                return r;
            }
        }
        ret = channel->enum_devices(m_enum_list, timeout_ms);
        for (const GEV_DEVICE_INFO& info : m_enum_list) {
            const std::string mac = field_text(info.mac_addr_stz, sizeof info.mac_addr_stz);
            // Entries are overwritten but not removed here. A device found while A was bound keeps
            // A if a later enumeration under B does not see it, so create_handle still uses A for
            // it.
            m_bind_ip_map[mac] = m_enum_bind_ip;
            LOG_DEBUG("Saved bind IP '{}' for device MAC: {}", text_or_empty_marker(m_enum_bind_ip), mac);
        }
        // The caller's list holds GEV_MAX_DEVICE_NUM records; never more are written.
        written = static_cast<uint32_t>(std::min<std::size_t>(m_enum_list.size(), GEV_MAX_DEVICE_NUM));
        // Set even when nothing was found, so an old count in the caller's list does not survive.
        // Only the caller's copy is capped; m_enum_list keeps all records for
        // is_device_accessible.
        device_list->device_num = written;
        if (written)
            std::memcpy(device_list->device_info, m_enum_list.data(), written * sizeof(GEV_DEVICE_INFO));
    } catch (...) {
        ret = GEV_ERR_UNEXPECTED;
    }
    LOG_DEBUG("GigEVisionImpl::enum_device_time_out exit, ret={}, device_count={}", ret, written);
    return ret;
}

int32_t GigEVisionImpl::set_enum_bind_ip(const std::string& bind_ip)
{
    LOG_DEBUG("GigEVisionImpl::set_enum_bind_ip enter, param : bind_ip={}", bind_ip);
    if (!m_initialized.load() || !discovery()) {
        LOG_DEBUG("GigEVisionImpl::set_enum_bind_ip exit, ret={}", GEV_ERR_NOT_AVAILABLE);
        return GEV_ERR_NOT_AVAILABLE;
    }
    int32_t ret = 0;
    std::string current;
    try {
        std::lock_guard<std::mutex> lock(m_enum_mutex);
        // Stored before the channel is tried, so an address that the channel refuses stays in
        // force and, unless empty, is tried again by the next enumeration.
        m_enum_bind_ip = bind_ip;
        ret = discovery()->set_bind_ip(bind_ip);
        // Copied under the lock because the exit log runs after its release.
        current = m_enum_bind_ip;
    } catch (...) {
        ret = GEV_ERR_UNEXPECTED;
    }
    LOG_DEBUG("GigEVisionImpl::set_enum_bind_ip exit, ret={}, current_bind_ip={}", ret, current);
    return ret;
}

int32_t GigEVisionImpl::set_discovery_mode(uint32_t mode)
{
    LOG_DEBUG("GigEVisionImpl::set_discovery_mode enter, param : mode={}", mode);
    int32_t ret = 0;
    // Works without m_enum_mutex, so it does not wait for a running enumeration. The local shared
    // reference keeps the channel alive even if init_lib replaces it meanwhile.
    if (auto channel = discovery())
        channel->broadcast.store(mode != 0);
    else
        ret = GEV_ERR_NOT_AVAILABLE; // no discovery channel before the first initialisation
    LOG_DEBUG("GigEVisionImpl::set_discovery_mode exit, ret={}", ret);
    return ret;
}

int32_t GigEVisionImpl::enum_interface_time_out(GEV_INTERFACE_LIST* interface_list, uint32_t timeout_ms)
{
    LOG_DEBUG("GigEVisionImpl::enum_interface_time_out enter, param : interface_list={}, timeout_ms={}",
              fmt::ptr(interface_list), timeout_ms);
    if (!interface_list)
        return GEV_ERR_INVALID_ARGUMENT;
    if (!m_initialized.load()) {
        LOG_DEBUG("GigEVisionImpl::enum_interface_time_out exit, ret={}", GEV_ERR_NOT_AVAILABLE);
        return GEV_ERR_NOT_AVAILABLE;
    }
    int32_t ret = 0;
    try {
        // The list is local to the call, so this method needs no lock.
        std::vector<GEV_INTERFACE_INFO> list;
        ret = enumerate_network_interfaces(list, timeout_ms);
        // On failure the caller's list is left untouched; on success the count is written even
        // when it is 0.
        if (ret == 0) {
            const std::size_t n = std::min<std::size_t>(list.size(), GEV_MAX_INTERFACE_NUM);
            interface_list->interface_num = static_cast<uint32_t>(n);
            if (n)
                std::memcpy(interface_list->interface_info, list.data(), n * sizeof(GEV_INTERFACE_INFO));
        }
    } catch (...) {
        ret = GEV_ERR_UNEXPECTED;
    }
    LOG_DEBUG("GigEVisionImpl::enum_interface_time_out exit, ret={}, interface_count={}", ret,
              interface_list->interface_num);
    return ret;
}

// mac must point to two readable 32-bit words, the high part first. The null test precedes the
// enter log because that log already reads both words. The IP values are passed on without any
// conversion.
int32_t GigEVisionImpl::force_ip(const uint32_t* mac, uint32_t ip, uint32_t subnet_mask,
                                 uint32_t default_gateway)
{
    if (!mac)
        return GEV_ERR_INVALID_ARGUMENT;
    LOG_DEBUG(
        "GigEVisionImpl::force_ip enter, param : mac_high=0x{:08x}, mac_low=0x{:08x}, ip={}, subnet_mask={}, "
        "default_gateway={}",
        mac[0], mac[1], ip, subnet_mask, default_gateway);
    int32_t ret = 0;
    try {
        std::lock_guard<std::mutex> lock(m_enum_mutex);
        auto channel = discovery();
        ret = channel ? channel->force_ip(mac[0], mac[1], ip, subnet_mask, default_gateway)
                      : GEV_ERR_NOT_AVAILABLE;
    } catch (GEV_ERROR code) {
        // Caught ahead of the general handler so that a specific status thrown below is kept
        // instead of becoming GEV_ERR_UNEXPECTED.
        ret = code;
    } catch (...) {
        ret = GEV_ERR_UNEXPECTED;
    }
    LOG_DEBUG("GigEVisionImpl::force_ip exit, ret={}", ret);
    return ret;
}

// A device counts as accessible for exclusive or control access only when no
// application holds it with exclusive or control privilege; monitoring
// (access mode 0) needs only a readable privilege register.
int32_t GigEVisionImpl::is_device_accessible(const GEV_DEVICE_INFO* device_info, uint32_t access_mode)
{
    LOG_DEBUG("GigEVisionImpl::is_device_accessible enter, param : device_info={}, access_mode={}",
              fmt::ptr(device_info), access_mode);
    int32_t ret = 0;
    // Modes 0, 1 and 2 are accepted.
    if (!device_info || access_mode >= 3) {
        ret = GEV_ERR_INVALID_ARGUMENT;
    } else {
        try {
            std::lock_guard<std::mutex> lock(m_enum_mutex);
            const std::string mac = field_text(device_info->mac_addr_stz, sizeof device_info->mac_addr_stz);
            const std::string serial =
                field_text(device_info->serial_number, sizeof device_info->serial_number);
            std::string ip;
            bool found = false;
            for (const GEV_DEVICE_INFO& info : m_enum_list) {
                // Both MAC and serial number must match a record of the last enumeration, and the
                // first match wins. The IP is then taken from that record, not from the caller's
                // copy.
                if (field_text(info.mac_addr_stz, sizeof info.mac_addr_stz) == mac &&
                    field_text(info.serial_number, sizeof info.serial_number) == serial) {
                    ip = field_text(info.ip_addr_stz, sizeof info.ip_addr_stz);
                    found = true;
                    break;
                }
            }
            auto channel = discovery();
            if (!found) {
                LOG_ERROR("do not find target device");
                ret = GEV_ERR_INVALID_ARGUMENT;
            } else if (!channel) {
                ret = GEV_ERR_NOT_AVAILABLE;
            } else {
                uint32_t ccp = 0;
                if (channel->read_specified_ip_ccp(ip, &ccp) != 0) {
                    LOG_ERROR("can not read ccp form ip :{}", ip);
                    ret = GEV_ERR_PRIVILEGE_UNREADABLE;
                } else if (access_mode != 0 && (ccp & 0x3u) != 0) {
                    LOG_ERROR("access mode not match input {:02X}, from device {:02X} ", access_mode, ccp);
                    ret = GEV_ERR_ACCESS_DENIED;
                } else {
                    LOG_DEBUG("access mode match input {:02X}, from device {:02X}", access_mode, ccp);
                }
            }
        } catch (...) {
            ret = GEV_ERR_UNEXPECTED;
        }
    }
    LOG_DEBUG("GigEVisionImpl::is_device_accessible exit, ret={}", ret);
    return ret;
}
