/*
 * Builds one GEV_INTERFACE_INFO per IPv4 address from a single getifaddrs snapshot. The list is
 * walked twice: the first pass collects hardware addresses by adapter name, the second turns each
 * AF_INET entry into a record and looks its hardware address up by that name. Each record is
 * finished with an RDMA probe through the NetworkDirect calls, which start and clean up around
 * every probe.
 */
#include "system/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "NetworkDirect.h"
#include "utility/Logger.h"

bool interface_supports_rdma(const sockaddr_in& address)
{
    if (address.sin_addr.s_addr == 0)
        return false;
    if (NdStartup() != ND_SUCCESS)
        return false;
    const bool supported =
        NdCheckAddress(reinterpret_cast<const sockaddr*>(&address), sizeof address) == ND_SUCCESS;
    // Pairs with the successful NdStartup above; the result is already held, so clean-up runs for
    // either answer.
    NdCleanup();
    return supported;
}

int32_t enumerate_network_interfaces(std::vector<GEV_INTERFACE_INFO>& list, uint32_t timeout_ms)
{
    list.clear();
    const auto start = std::chrono::steady_clock::now();
    ifaddrs* addresses = nullptr;
    if (::getifaddrs(&addresses) != 0) {
        LOG_ERROR("Failed to get network interfaces");
        return GEV_ERR_UNEXPECTED;
    }
    // Physical addresses come as separate AF_PACKET entries per adapter.
    std::map<std::string, std::vector<uint8_t>> macs;
    for (ifaddrs* it = addresses; it; it = it->ifa_next) {
        if (it->ifa_addr && it->ifa_addr->sa_family == AF_PACKET && it->ifa_name) {
            const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
            macs[it->ifa_name] = std::vector<uint8_t>(ll->sll_addr, ll->sll_addr + ll->sll_halen);
        }
    }
    for (ifaddrs* it = addresses; it; it = it->ifa_next) {
        // Zero means no limit. The clock is checked between entries only, so a probe under way is
        // not cut short, and leaving by break still reaches freeifaddrs and returns 0.
        if (timeout_ms != 0) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count();
            if (elapsed >= timeout_ms)
                break;
        }
        if (!it->ifa_addr || it->ifa_addr->sa_family != AF_INET || !it->ifa_name)
            continue;
        GEV_INTERFACE_INFO info;
        std::memset(&info, 0, sizeof info);
        std::snprintf(info.friendly_name, sizeof info.friendly_name, "%s", it->ifa_name);
        const auto* addr = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
        ::inet_ntop(AF_INET, &addr->sin_addr, info.ip_addr_stz, sizeof info.ip_addr_stz);
        info.ip_addr = addr->sin_addr.s_addr;
        // The real netmask of the address.
        in_addr mask{};
        // A /24 mask stands in when the system reports no IPv4 netmask for the entry.
        mask.s_addr = htonl(0xFFFFFF00u);
        if (it->ifa_netmask && it->ifa_netmask->sa_family == AF_INET)
            mask = reinterpret_cast<const sockaddr_in*>(it->ifa_netmask)->sin_addr;
        ::inet_ntop(AF_INET, &mask, info.subnet_mask_stz, sizeof info.subnet_mask_stz);
        info.subnet_mask = mask.s_addr;
        const auto mac = macs.find(it->ifa_name);
        if (mac != macs.end() && mac->second.size() == 6) {
            const std::vector<uint8_t>& m = mac->second;
            std::snprintf(info.mac_addr_stz, sizeof info.mac_addr_stz, "%02X:%02X:%02X:%02X:%02X:%02X", m[0],
                          m[1], m[2], m[3], m[4], m[5]);
            // Example: 00:11:22:33:44:55 gives mac_high 0x0011 and mac_low 0x22334455. Without a
            // 6-byte address both stay 0 from the memset.
            info.mac_high = (static_cast<uint32_t>(m[0]) << 8) | m[1];
            info.mac_low = (static_cast<uint32_t>(m[2]) << 24) | (static_cast<uint32_t>(m[3]) << 16) |
                           (static_cast<uint32_t>(m[4]) << 8) | m[5];
        } else {
            std::snprintf(info.mac_addr_stz, sizeof info.mac_addr_stz, "00:00:00:00:00:00");
        }
        info.flags = interface_supports_rdma(*addr) ? 1u : 0u;
        list.push_back(info);
    }
    ::freeifaddrs(addresses);
    return 0;
}
