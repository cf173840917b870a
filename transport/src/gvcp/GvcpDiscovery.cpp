// The device-information record filled from a DISCOVERY_ACK.
#include <cstdio>
#include <cstring>

#include "gvcp/GvcpPacket.h"
#include "utility/Logger.h"

// Accepts a datagram only if it holds a whole header, starts with a zero byte and carries the
// discovery acknowledge code. On false, info is left untouched.
bool parse_discovery_ack(const uint8_t* bytes, std::size_t count, GEV_DEVICE_INFO& info)
{
    if (!bytes || count < kGvcpHeaderSize || bytes[0] != 0 || read_be16(bytes + 2) != GVCP_DISCOVERY_ACK)
        return false;
    // Work on a zero-filled copy of the full acknowledgement size so that a
    // short datagram leaves its missing fields empty.
    uint8_t ack[kDiscoveryAckSize] = {};
    std::memcpy(ack, bytes, count < kDiscoveryAckSize ? count : kDiscoveryAckSize);

    std::memset(&info, 0, sizeof info);
    // Offsets count from the start of the datagram, header included. The fields are copied at full
    // width, so a text that fills its field has no terminator.
    std::memcpy(info.manufacture_name, ack + 80, 32);
    std::memcpy(info.manufacturer_specific_info, ack + 176, 48);
    std::memcpy(info.model_name, ack + 112, 32);
    std::memcpy(info.serial_number, ack + 224, 16);
    std::memcpy(info.device_version, ack + 144, 32);
    std::memcpy(info.user_defined_name, ack + 240, 16);

    // Six pairs of digits and five colons make 17 characters, plus the terminator. Only the 17 are
    // copied, into a field that was zeroed above.
    char mac[18];
    std::snprintf(mac, sizeof mac, "%02X:%02X:%02X:%02X:%02X:%02X", ack[18], ack[19], ack[20], ack[21],
                  ack[22], ack[23]);
    std::memcpy(info.mac_addr_stz, mac, 17);
    char ip[16];
    const int ip_len = std::snprintf(ip, sizeof ip, "%u.%u.%u.%u", ack[44], ack[45], ack[46], ack[47]);
    std::memcpy(info.ip_addr_stz, ip, static_cast<std::size_t>(ip_len));

    // These words are copied byte for byte and stay in network order, unlike values obtained
    // through read_be32.
    std::memcpy(&info.mac_high, ack + 16, 4);
    std::memcpy(&info.mac_low, ack + 20, 4);
    std::memcpy(&info.ip_cfg_opt, ack + 24, 4);
    std::memcpy(&info.ip_cfg_current, ack + 28, 4);
    std::memcpy(&info.current_ip, ack + 44, 4);
    std::memcpy(&info.current_subnet_mask, ack + 60, 4);
    std::memcpy(&info.default_gateway, ack + 76, 4);

    // A device without a serial number gets the first 15 characters of its MAC text instead, for
    // example "00:11:22:33:44:".
    if (info.serial_number[0] == '\0')
        std::memcpy(info.serial_number, info.mac_addr_stz, 15);

    // strnlen stops at the field's end, since a completely filled field has no terminator to find.
    auto text = [](const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); };
    LOG_DEBUG("parse_discovery_response success, manufacture_name:{}, model_name:{},serial_number:{}, "
              "device_version:{}, user_defined_name:{}, mac_addr_stz:{}, ip_addr_stz:{},ip_cfg_opt:{}, "
              "ip_cfg_current:{}, current_ip:{}, current_subnet_mask:{}, default_gateway:{}",
              text(info.manufacture_name, 32), text(info.model_name, 32), text(info.serial_number, 16),
              text(info.device_version, 32), text(info.user_defined_name, 16), text(info.mac_addr_stz, 32),
              text(info.ip_addr_stz, 40), info.ip_cfg_opt, info.ip_cfg_current, info.current_ip,
              info.current_subnet_mask, info.default_gateway);
    return true;
}
