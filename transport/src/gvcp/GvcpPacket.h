// GVCP packets as the library speaks them: the command builders, the
// acknowledgement readers, the name tables and the text form of a packet.
// Pure codecs over byte arrays; no sockets, no state. Thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "EtherCamLink.h"

enum class GvcpPacketType : uint8_t
{
    Ack = 0x00,
    Cmd = 0x42,
    Error = 0x80,
    UnknownError = 0x8F
};

enum GvcpCommand : uint16_t
{
    GVCP_DISCOVERY_CMD = 0x0002,
    GVCP_DISCOVERY_ACK = 0x0003,
    GVCP_FORCEIP_CMD = 0x0004,
    GVCP_FORCEIP_ACK = 0x0005,
    GVCP_PACKETRESEND_CMD = 0x0040,
    GVCP_PACKETRESEND_ACK = 0x0041,
    GVCP_READREG_CMD = 0x0080,
    GVCP_READREG_ACK = 0x0081,
    GVCP_WRITEREG_CMD = 0x0082,
    GVCP_WRITEREG_ACK = 0x0083,
    GVCP_READMEM_CMD = 0x0084,
    GVCP_READMEM_ACK = 0x0085,
    GVCP_WRITEMEM_CMD = 0x0086,
    GVCP_WRITEMEM_ACK = 0x0087,
    GVCP_PENDING_ACK = 0x0089,
};

enum GvcpCmdPacketFlags : uint8_t
{
    GVCP_CMD_FLAGS_NONE = 0x00,
    GVCP_CMD_FLAGS_ACK_REQUIRED = 0x01,
    GVCP_CMD_FLAGS_EXTENDED_IDS = 0x10
};
enum GvcpEventPacketFlags : uint8_t
{
    GVCP_EVENT_FLAGS_64BIT_ID = 0x10
};
enum GvcpDiscoveryPacketFlags : uint8_t
{
    GVCP_DISCOVERY_FLAGS_ALLOW_BROADCAST_ACK = 0x10
};

constexpr std::size_t kGvcpHeaderSize = 8;
constexpr std::size_t kDiscoveryAckSize = 256;
constexpr uint16_t kDiscoveryReqId = 0xFFFF;

// One whole packet (header and payload) in one heap block. Moved, never copied.
class GvcpPacket
{
public:
    GvcpPacket() = default;
    explicit GvcpPacket(std::size_t size);
    GvcpPacket(GvcpPacket&&) noexcept = default;
    GvcpPacket& operator=(GvcpPacket&&) noexcept = default;
    GvcpPacket(const GvcpPacket&) = delete;
    GvcpPacket& operator=(const GvcpPacket&) = delete;

    explicit operator bool() const { return m_data != nullptr; }
    uint8_t* data() { return m_data.get(); }
    const uint8_t* data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

    uint16_t command() const;
    uint16_t req_id() const;

private:
    std::unique_ptr<uint8_t[]> m_data;
    std::size_t m_size = 0;
};

// Big-endian field access with bounds handled by the callers.
inline uint16_t read_be16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
inline uint32_t read_be32(const uint8_t* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
inline void write_be16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v >> 8);
    p[1] = static_cast<uint8_t>(v);
}
inline void write_be32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// Acknowledgement header fields of a received datagram (at least 8 bytes).
struct GvcpAckHeader
{
    uint8_t packet_type = 0;
    uint8_t status = 0;
    uint16_t acknowledge = 0;
    uint16_t length = 0;
    uint16_t ack_id = 0;
};
bool read_ack_header(const uint8_t* bytes, std::size_t count, GvcpAckHeader& header);

namespace CGvcpImpl {

// Builders: an empty packet when the block cannot be allocated.
GvcpPacket create_discovery_cmd(bool allow_broadcast_ack);
GvcpPacket create_forceip_cmd(uint32_t mac_high, uint32_t mac_low, uint32_t ip, uint32_t subnet_mask,
                              uint32_t default_gateway, uint16_t req_id);
GvcpPacket create_readreg_cmd(uint32_t address, uint16_t req_id);
GvcpPacket create_writereg_cmd(uint32_t address, uint32_t value, uint16_t req_id);
GvcpPacket create_readmem_cmd(uint32_t address, uint32_t count, uint16_t req_id);
GvcpPacket create_writemem_cmd(uint32_t address, const void* data, uint32_t count, uint16_t req_id);
GvcpPacket create_packet_resend_cmd(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                                    bool extended_ids, uint16_t req_id);

// Texts.
std::string gvcp_packet_flags_to_string_new(uint16_t command, uint8_t flags);
std::string gvcp_packet_to_string(const uint8_t* packet, std::size_t count);
std::string gvcp_packet_to_string(const GvcpPacket& packet);
void hex_dump(std::string& text, const uint8_t* bytes, std::size_t count);

} // namespace CGvcpImpl

// Name tables; "Unknown" for values missing from a table.
const char* gvcp_packet_type_name(uint8_t type);
const char* gvcp_command_name(uint16_t command);
const char* gvcp_error_name(uint8_t status);
const char* gvcp_cmd_flags_name(uint32_t value);
const char* gvcp_event_flags_name(uint32_t value);
const char* gvcp_discovery_flags_name(uint32_t value);

// Fills a device-information record from a DISCOVERY_ACK datagram. Bytes past
// count read as zero, never as left-overs of an earlier datagram. False (record
// untouched) when the datagram is not a successful discovery acknowledgement.
bool parse_discovery_ack(const uint8_t* bytes, std::size_t count, GEV_DEVICE_INFO& info);
