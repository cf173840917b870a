/*
 * Builds outgoing GVCP commands as byte blocks and reads the eight-byte header of
 * acknowledgements. Each create function passes its total size, flags, command code and request id
 * to make_command, which writes the common header, and then fills its own payload from offset 8
 * on. Multi-byte fields go out big-endian. A failed allocation travels back as an empty packet, so
 * callers test the result before using it.
 */
#include "gvcp/GvcpPacket.h"

#include <cstring>
#include <new>

// The block is zero-filled, so builders write only the fields that carry a value. A failed
// allocation leaves a null block and size 0; m_data must stay declared before m_size, because the
// size is derived from it.
GvcpPacket::GvcpPacket(std::size_t size)
    : m_data(new (std::nothrow) uint8_t[size]()), m_size(m_data ? size : 0)
{
}

uint16_t GvcpPacket::command() const
{
    // An empty or short packet yields 0 instead of a read past its end.
    return m_size >= kGvcpHeaderSize ? read_be16(m_data.get() + 2) : 0;
}

uint16_t GvcpPacket::req_id() const
{
    return m_size >= kGvcpHeaderSize ? read_be16(m_data.get() + 6) : 0;
}

// On false the header is left untouched. The length field is copied as received and not compared
// with count, so that check falls to the caller.
bool read_ack_header(const uint8_t* bytes, std::size_t count, GvcpAckHeader& header)
{
    if (!bytes || count < kGvcpHeaderSize)
        return false;
    header.packet_type = bytes[0];
    header.status = bytes[1];
    header.acknowledge = read_be16(bytes + 2);
    header.length = read_be16(bytes + 4);
    header.ack_id = read_be16(bytes + 6);
    return true;
}

namespace CGvcpImpl {

namespace {

// The size covers header and payload and must be at least 8, or the subtraction for the length
// field wraps. A 12-byte packet announces a length of 4.
GvcpPacket make_command(std::size_t size, uint8_t flags, uint16_t command, uint16_t req_id)
{
    GvcpPacket packet(size);
    if (!packet)
        return packet;
    uint8_t* p = packet.data();
    p[0] = static_cast<uint8_t>(GvcpPacketType::Cmd);
    p[1] = flags;
    write_be16(p + 2, command);
    write_be16(p + 4, static_cast<uint16_t>(size - kGvcpHeaderSize));
    write_be16(p + 6, req_id);
    return packet;
}

} // namespace

GvcpPacket create_discovery_cmd(bool allow_broadcast_ack)
{
    const uint8_t flags =
        GVCP_CMD_FLAGS_ACK_REQUIRED | (allow_broadcast_ack ? GVCP_DISCOVERY_FLAGS_ALLOW_BROADCAST_ACK : 0);
    return make_command(8, flags, GVCP_DISCOVERY_CMD, kDiscoveryReqId);
}

GvcpPacket create_forceip_cmd(uint32_t mac_high, uint32_t mac_low, uint32_t ip, uint32_t subnet_mask,
                              uint32_t default_gateway, uint16_t req_id)
{
    GvcpPacket packet = make_command(64, GVCP_CMD_FLAGS_ACK_REQUIRED, GVCP_FORCEIP_CMD, req_id);
    if (!packet)
        return packet;
    // The gaps between these fields stay zero from the constructor.
    uint8_t* p = packet.data();
    write_be32(p + 8, mac_high);
    write_be32(p + 12, mac_low);
    write_be32(p + 28, ip);
    write_be32(p + 44, subnet_mask);
    write_be32(p + 60, default_gateway);
    return packet;
}

GvcpPacket create_readreg_cmd(uint32_t address, uint16_t req_id)
{
    GvcpPacket packet = make_command(12, GVCP_CMD_FLAGS_ACK_REQUIRED, GVCP_READREG_CMD, req_id);
    if (packet)
        write_be32(packet.data() + 8, address);
    return packet;
}

GvcpPacket create_writereg_cmd(uint32_t address, uint32_t value, uint16_t req_id)
{
    GvcpPacket packet = make_command(16, GVCP_CMD_FLAGS_ACK_REQUIRED, GVCP_WRITEREG_CMD, req_id);
    if (packet) {
        write_be32(packet.data() + 8, address);
        write_be32(packet.data() + 12, value);
    }
    return packet;
}

GvcpPacket create_readmem_cmd(uint32_t address, uint32_t count, uint16_t req_id)
{
    GvcpPacket packet = make_command(16, GVCP_CMD_FLAGS_ACK_REQUIRED, GVCP_READMEM_CMD, req_id);
    if (packet) {
        write_be32(packet.data() + 8, address);
        // Rounds up to a multiple of four, so a request for 5 bytes asks for 8.
        write_be32(packet.data() + 12, (count + 3u) & ~3u);
    }
    return packet;
}

GvcpPacket create_writemem_cmd(uint32_t address, const void* data, uint32_t count, uint16_t req_id)
{
    // Widened before the addition so that, where size_t has 64 bits, a count near the 32-bit limit
    // cannot wrap. A count of 5 pads to 8, giving a 20-byte packet.
    const std::size_t padded = (static_cast<std::size_t>(count) + 3u) & ~static_cast<std::size_t>(3u);
    GvcpPacket packet = make_command(12 + padded, GVCP_CMD_FLAGS_ACK_REQUIRED, GVCP_WRITEMEM_CMD, req_id);
    if (packet) {
        write_be32(packet.data() + 8, address);
        if (data && count)
            std::memcpy(packet.data() + 12, data, count); // padding bytes stay zero
    }
    return packet;
}

GvcpPacket create_packet_resend_cmd(uint64_t block_id, uint32_t first_packet_id, uint32_t last_packet_id,
                                    bool extended_ids, uint16_t req_id)
{
    // The extended form carries the 64-bit block id at offset 20, high half first, and full 32-bit
    // packet ids. Neither form sets the acknowledge flag.
    if (extended_ids) {
        GvcpPacket packet = make_command(28, GVCP_CMD_FLAGS_EXTENDED_IDS, GVCP_PACKETRESEND_CMD, req_id);
        if (packet) {
            uint8_t* p = packet.data();
            write_be32(p + 12, first_packet_id);
            write_be32(p + 16, last_packet_id);
            write_be32(p + 20, static_cast<uint32_t>(block_id >> 32));
            write_be32(p + 24, static_cast<uint32_t>(block_id));
        }
        return packet;
    }
    GvcpPacket packet = make_command(20, GVCP_CMD_FLAGS_NONE, GVCP_PACKETRESEND_CMD, req_id);
    if (packet) {
        uint8_t* p = packet.data();
        write_be32(p + 8, static_cast<uint32_t>(block_id));
        // Packet ids keep only their low 24 bits here: 0x01000005 is sent as 5.
        write_be32(p + 12, first_packet_id & 0x00FFFFFFu);
        write_be32(p + 16, last_packet_id & 0x00FFFFFFu);
    }
    return packet;
}

} // namespace CGvcpImpl
