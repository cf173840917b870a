// Reading GVSP datagrams: the standard (8-byte) and extended-id (20-byte)
// headers, the packet formats the socket channel uses and the image leader
// fields. Every accessor takes the datagram and its length and returns 0 (or
// null) when the datagram is too short for its header. All fields are
// big-endian on the wire.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gvsp_format {
constexpr uint8_t kLeader = 1;
constexpr uint8_t kTrailer = 2;
constexpr uint8_t kPayload = 3;
constexpr std::size_t kStandardHeader = 8;
constexpr std::size_t kExtendedHeader = 20;
constexpr uint16_t kErrorStatusBit = 0x8000;
} // namespace gvsp_format

// The 16-bit status (0 when shorter than 2 bytes).
uint16_t gvsp_status(const uint8_t* packet, std::size_t length);
// The EI flag of the header (false when shorter than 8 bytes).
bool gvsp_extended_ids(const uint8_t* packet, std::size_t length);
uint8_t gvsp_packet_format(const uint8_t* packet, std::size_t length);
uint32_t gvsp_packet_id(const uint8_t* packet, std::size_t length);
uint64_t gvsp_block_id(const uint8_t* packet, std::size_t length);
const uint8_t* gvsp_payload_data(const uint8_t* packet, std::size_t length);
// Bytes behind the header of a payload packet; 0 for every other format.
std::size_t gvsp_payload_size(const uint8_t* packet, std::size_t length);
// The leader's 64-bit time stamp; 0 for other packets.
uint64_t gvsp_leader_timestamp(const uint8_t* packet, std::size_t length);

// Image leader fields (offsets from the data start).
struct GvspLeaderImage
{
    uint32_t pixel_format = 0;
    uint32_t size_x = 0;
    uint32_t size_y = 0;
    uint32_t offset_x = 0;
    uint32_t offset_y = 0;
    uint16_t padding_x = 0;
    uint16_t padding_y = 0;
};
// True and the fields filled when the datagram is a whole image leader.
bool gvsp_leader_image(const uint8_t* packet, std::size_t length, GvspLeaderImage& out);

// A multi-line description of the datagram for log messages.
std::string gvsp_packet_to_string(const uint8_t* packet, std::size_t length);
