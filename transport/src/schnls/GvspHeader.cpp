/*
 * Decodes the big-endian header fields of one GVSP datagram, and the image fields of a leader,
 * straight from the received bytes. Nothing is stored between calls. Most readers first ask
 * header_size which header form the datagram carries and take their offsets from its answer; a
 * result of 0 makes them return 0, null or false instead of reading on. The text dump at the end
 * is built from these same readers.
 */
#include "schnls/GvspHeader.h"

#include <fmt/format.h>

namespace {
uint16_t be16(const uint8_t* p)
{
    return static_cast<uint16_t>((p[0] << 8) | p[1]);
}

uint32_t be32(const uint8_t* p)
{
    // Each byte is widened to uint32_t before the shift, because a byte of 0x80 or more shifted by
    // 24 as a signed int would not fit.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Length of the header, or 0 when the datagram cannot hold it.
std::size_t header_size(const uint8_t* packet, std::size_t length)
{
    if (!packet || length < gvsp_format::kStandardHeader)
        return 0;
    // The top bit of byte 4 selects the extended header and the low seven bits carry the format,
    // so 0x83 means extended ids with format 3.
    if (packet[4] & 0x80)
        return length < gvsp_format::kExtendedHeader ? 0 : gvsp_format::kExtendedHeader;
    return gvsp_format::kStandardHeader;
}

// Image leader data needs 36 bytes behind the header.
constexpr std::size_t kLeaderImageBytes = 36;
} // namespace

// Needs only two bytes, so it still reads the status of a datagram too short for a header.
uint16_t gvsp_status(const uint8_t* packet, std::size_t length)
{
    return (packet && length >= 2) ? be16(packet) : 0;
}

bool gvsp_extended_ids(const uint8_t* packet, std::size_t length)
{
    // Tests the flag alone: it can be true for a datagram too short for the extended header, where
    // the id readers return 0.
    return packet && length >= gvsp_format::kStandardHeader && (packet[4] & 0x80) != 0;
}

uint8_t gvsp_packet_format(const uint8_t* packet, std::size_t length)
{
    return header_size(packet, length) ? static_cast<uint8_t>(packet[4] & 0x7F) : 0;
}

uint32_t gvsp_packet_id(const uint8_t* packet, std::size_t length)
{
    const std::size_t header = header_size(packet, length);
    if (header == gvsp_format::kExtendedHeader)
        return be32(packet + 16);
    // Byte 4 shares this word with the 24-bit id and is masked off: bytes 03 00 01 02 give
    // 0x000102, which is 258.
    if (header == gvsp_format::kStandardHeader)
        return be32(packet + 4) & 0x00FFFFFF;
    return 0;
}

uint64_t gvsp_block_id(const uint8_t* packet, std::size_t length)
{
    const std::size_t header = header_size(packet, length);
    if (header == gvsp_format::kExtendedHeader)
        return (uint64_t{be32(packet + 8)} << 32) | be32(packet + 12);
    if (header == gvsp_format::kStandardHeader)
        return be16(packet + 2);
    return 0;
}

// Does not look at the format, so leaders and trailers also get a pointer; for a bare header it
// points just past the data.
const uint8_t* gvsp_payload_data(const uint8_t* packet, std::size_t length)
{
    const std::size_t header = header_size(packet, length);
    return header ? packet + header : nullptr;
}

std::size_t gvsp_payload_size(const uint8_t* packet, std::size_t length)
{
    const std::size_t header = header_size(packet, length);
    if (!header || gvsp_packet_format(packet, length) != gvsp_format::kPayload)
        return 0;
    return length - header;
}

uint64_t gvsp_leader_timestamp(const uint8_t* packet, std::size_t length)
{
    const std::size_t header = header_size(packet, length);
    if (!header || gvsp_packet_format(packet, length) != gvsp_format::kLeader || length < header + 12)
        return 0;
    // High word first: words 1 and 2 give 4294967298.
    return (uint64_t{be32(packet + header + 4)} << 32) | be32(packet + header + 8);
}

// On false, out is left untouched.
bool gvsp_leader_image(const uint8_t* packet, std::size_t length, GvspLeaderImage& out)
{
    const std::size_t header = header_size(packet, length);
    // Packet format leader with the reserved bits clear.
    if (!header || (packet[4] & 0x7F) != gvsp_format::kLeader || length < header + kLeaderImageBytes)
        return false;
    const uint8_t* data = packet + header;
    out.pixel_format = be32(data + 12);
    out.size_x = be32(data + 16);
    out.size_y = be32(data + 20);
    out.offset_x = be32(data + 24);
    out.offset_y = be32(data + 28);
    out.padding_x = be16(data + 32);
    out.padding_y = be16(data + 34);
    return true;
}

std::string gvsp_packet_to_string(const uint8_t* packet, std::size_t length)
{
    if (!packet || length < 2)
        return "Invalid packet (null or too small)";
    const uint8_t format = gvsp_packet_format(packet, length);
    const char* name = " (UNKNOWN)";
    if (format == gvsp_format::kLeader)
        name = " (LEADER)";
    else if (format == gvsp_format::kTrailer)
        name = " (TRAILER)";
    else if (format == gvsp_format::kPayload)
        name = " (PAYLOAD)";
    // With 2 to 7 bytes the status is real, but format, ids and size print as 0.
    std::string text = fmt::format("  packet_type  = 0x{:04x}\n", gvsp_status(packet, length));
    text += fmt::format("  content_type = {}{}\n", format, name);
    text += fmt::format("  frame_id     = {}{}\n", gvsp_block_id(packet, length),
                        gvsp_extended_ids(packet, length) ? " (extended)" : "");
    text += fmt::format("  packet_id    = {}\n", gvsp_packet_id(packet, length));
    text += fmt::format("  data_size    = {}\n", gvsp_payload_size(packet, length));
    GvspLeaderImage leader;
    if (format == gvsp_format::kLeader && gvsp_leader_image(packet, length, leader)) {
        text += fmt::format("  pixel_format = 0x{:x}\n", leader.pixel_format);
        text += fmt::format("  width        = {}\n", leader.size_x);
        text += fmt::format("  height       = {}\n", leader.size_y);
        text += fmt::format("  x_offset     = {}\n", leader.offset_x);
        text += fmt::format("  y_offset     = {}\n", leader.offset_y);
        text += fmt::format("  x_padding    = {}\n", leader.padding_x);
        text += fmt::format("  y_padding    = {}\n", leader.padding_y);
        text += fmt::format("  timestamp    = {}\n", gvsp_leader_timestamp(packet, length));
    }
    return text;
}
