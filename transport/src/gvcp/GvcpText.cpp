// Name tables and the text form of GVCP packets, used in error logs.
#include <fmt/format.h>

#include "gvcp/GvcpPacket.h"
#include "utility/Logger.h"

// Compares the whole byte rather than single bits, so a value such as 0x81 comes out as Unknown.
const char* gvcp_packet_type_name(uint8_t type)
{
    switch (type) {
    case 0x00:
        return "ACK";
    case 0x42:
        return "CMD";
    case 0x80:
        return "ERROR";
    case 0x8F:
        return "UNKNOWN ERROR";
    default:
        return "Unknown";
    }
}

// Takes the command in host byte order, as read_be16 delivers it in gvcp_packet_to_string. The
// result is a string literal in each case, so callers may append it without a null check and must
// not free it.
const char* gvcp_command_name(uint16_t command)
{
    switch (command) {
    case 0x0002:
        return "DiscoveryCmd";
    case 0x0003:
        return "DiscoveryAck";
    case 0x0004:
        return "ForceIPCmd";
    case 0x0005:
        return "ForceIPAck";
    case 0x0040:
        return "PacketResendCmd";
    case 0x0041:
        return "PacketResendAck";
    case 0x0080:
        return "ReadRegisterCmd";
    case 0x0081:
        return "ReadRegisterAck";
    case 0x0082:
        return "WriteRegisterCmd";
    case 0x0083:
        return "WriteRegisterAck";
    case 0x0084:
        return "ReadMemoryCmd";
    case 0x0085:
        return "ReadMemoryAck";
    case 0x0086:
        return "WriteMemoryCm";
    case 0x0087:
        return "WriteMemoryAc";
    case 0x0089:
        return "PendingAck";
    default:
        return "Unknown";
    }
}

const char* gvcp_error_name(uint8_t status)
{
    static const char* const kNames[] = {"None",
                                         "NotImplemented",
                                         "InvalidParameter",
                                         "InvalidAccess",
                                         "WriteProtect",
                                         "BadAlignment",
                                         "AccessDenied",
                                         "Busy",
                                         "LocalProblem",
                                         "MessageMismatch",
                                         "InvalidProtocol",
                                         "NoMessage",
                                         "PacketUnavailable",
                                         "DataOverrun",
                                         "InvalidHeader",
                                         "WrongConfig",
                                         "PacketNotYetAvailable",
                                         "PacketAndPreviousRemovedFromMemory",
                                         "PacketRemovedFromMemory",
                                         "NoReferenceTime",
                                         "PacketTemporarilyUnavailable",
                                         "Overflow",
                                         "ActionLate",
                                         "LeaderTrailerOverflow"};
    // The table is indexed by the status itself and holds 24 names, so 0 to 23 are looked up
    // directly: status 7 gives Busy. A name inserted in the middle would shift the codes after it.
    // Status 255 lies outside the table and is matched on its own.
    if (status < sizeof(kNames) / sizeof(kNames[0]))
        return kNames[status];
    return status == 255 ? "Generic" : "Unknown";
}

const char* gvcp_cmd_flags_name(uint32_t value)
{
    static const char* const kNames[] = {"None", "Ack Required", "Extended ids"};
    // Values 0 and 1 are used as the index, and larger ones share the last name. Callers pass a
    // single-bit mask: bit 0 is value 1 and gives Ack Required, bit 4 is value 16 and gives
    // Extended ids.
    return kNames[value < 2 ? value : 2];
}

const char* gvcp_event_flags_name(uint32_t value)
{
    return value ? "64bit id" : "None";
}

const char* gvcp_discovery_flags_name(uint32_t value)
{
    return value ? "Allow broadcast ack" : "None";
}

namespace CGvcpImpl {

std::string gvcp_packet_flags_to_string_new(uint16_t command, uint8_t flags)
{
    std::string text;
    // The printed number is the bit position while the name lookup gets the mask, so flags 0x01
    // yields position 0 and mask 1.
    for (int bit = 0; bit < 8; ++bit) {
        if (!(flags & (1u << bit)))
            continue;
        LOG_DEBUG("GvcpCmdPacketFlags to sting, idx:{}", bit);
        text += fmt::format("\t{}:\t{} \n", bit, gvcp_cmd_flags_name(1u << bit));
    }
    // Discovery and resend commands go over the same bits a second time with a name function of
    // their own, so each set bit adds a second line for them.
    if (command == GVCP_DISCOVERY_CMD || command == GVCP_PACKETRESEND_CMD) {
        for (int bit = 0; bit < 8; ++bit) {
            if (!(flags & (1u << bit)))
                continue;
            if (command == GVCP_DISCOVERY_CMD) {
                LOG_DEBUG("GvcpCommand to sting, idx:{}", bit);
                text += fmt::format("\t{}:\t{} \n", bit, gvcp_discovery_flags_name(1u << bit));
            } else {
                LOG_DEBUG("GvcpEventPacketFlags to sting, idx:{}", bit);
                text += fmt::format("\t{}:\t{} \n", bit, gvcp_event_flags_name(1u << bit));
            }
        }
    }
    // The text is still empty here exactly when no flag bit was set, since the first loop adds a
    // line for each one that is.
    return text.empty() ? "None" : text;
}

void hex_dump(std::string& text, const uint8_t* bytes, std::size_t count)
{
    // Nothing is appended for a null pointer or a zero count, so the caller's text stays as it
    // was.
    if (!bytes || count == 0)
        return;
    for (std::size_t row = 0; row < count; row += 16) {
        text += fmt::format("\n{:08X}", row);
        // Positions past count are padded with three blanks, the width of one hex value, so that
        // the character column of a short last row lines up. With 20 bytes the second row shows 4
        // values and 12 pads.
        for (std::size_t i = row; i < row + 16; ++i)
            text += i < count ? fmt::format(" {:02X}", bytes[i]) : std::string("   ");
        text += "   ";
        for (std::size_t i = row; i < row + 16; ++i) {
            if (i >= count)
                text += "  ";
            else if (bytes[i] >= 0x20 && bytes[i] <= 0x7E)
                text += std::string(" ") + static_cast<char>(bytes[i]);
            else
                text += " .";
        }
        // Rows also open with a newline, so an empty line separates them. With 20 bytes, row 0
        // gets this extra newline (15 < 20) and row 16 does not, as 31 is past the count.
        if (row + 15 < count)
            text += "\n";
    }
}

namespace {

std::string word_text(uint32_t v)
{
    return fmt::format("{:10} (0x{:08x})", v, v);
}

// A zero-terminated text field of at most max bytes starting at offset.
std::string field_text(const uint8_t* packet, std::size_t count, std::size_t offset, std::size_t max)
{
    std::string out;
    // The limit on count makes a packet that was cut short give a shorter or empty field instead
    // of a read past its end.
    for (std::size_t i = offset; i < offset + max && i < count && packet[i]; ++i)
        out += static_cast<char>(packet[i]);
    return out;
}

// Gives 0 when the packet ends before the word does: offset 12 needs at least 16 bytes. A printed
// 0 can therefore mean a real zero or a truncated packet.
uint32_t word_at(const uint8_t* packet, std::size_t count, std::size_t offset)
{
    return offset + 4 <= count ? read_be32(packet + offset) : 0;
}

} // namespace

std::string gvcp_packet_to_string(const uint8_t* packet, std::size_t count)
{
    // The reads of the fixed header fields below, up to the id in bytes 6 and 7, rely on this
    // check.
    if (!packet || count < kGvcpHeaderSize)
        return {};
    LOG_DEBUG("GvcpPacketType, type is 0x{:02X}", packet[0]);
    const uint16_t command = read_be16(packet + 2);
    const uint16_t length = read_be16(packet + 4);
    std::string text = std::string("\npacket_type = ") + gvcp_packet_type_name(packet[0]) + "\n";
    // The meaning of byte 1 depends on the packet type: flag bits in a command, a status code in
    // an error. For other types it is left to the dump.
    if (packet[0] == 0x42)
        text += gvcp_packet_flags_to_string_new(command, packet[1]);
    else if (packet[0] == 0x80)
        text += gvcp_error_name(packet[1]);
    text += std::string("\ncommand      =") + gvcp_command_name(command);
    text += "\nsize      =" + std::to_string(length);
    text += "\nid      =" + std::to_string(read_be16(packet + 6));
    switch (command) {
    case GVCP_DISCOVERY_ACK:
        // Offsets count from the start of the packet, header included. A short answer still prints
        // the fields it holds.
        text += "\nmanufacturer      =" + field_text(packet, count, 80, 32);
        text += "\nname      =" + field_text(packet, count, 240, 16);
        text += "\nmodule      =" + field_text(packet, count, 112, 32);
        // The last address byte has index 47, hence the 48 bytes.
        if (count >= 48)
            text +=
                fmt::format("\naddress      ={}.{}.{}.{}", packet[44], packet[45], packet[46], packet[47]);
        break;
    case GVCP_READREG_CMD:
        // The payload starts behind the 8-byte header. Just its first word is printed by name;
        // further register addresses in the same packet show up in the dump.
        text += "\naddress      =" + word_text(word_at(packet, count, 8));
        break;
    case GVCP_READREG_ACK:
        text += "\nvalue      =" + word_text(word_at(packet, count, 8));
        break;
    case GVCP_WRITEREG_CMD:
        text += "\naddress      =" + word_text(word_at(packet, count, 8));
        text += "\nvalue      =" + word_text(word_at(packet, count, 12));
        break;
    case GVCP_WRITEREG_ACK:
        text += "\ndata index      =" + word_text(word_at(packet, count, 8));
        break;
    case GVCP_READMEM_CMD:
        text += "\naddress      =" + word_text(word_at(packet, count, 8));
        text += "\nsize      =" + word_text(word_at(packet, count, 12));
        break;
    case GVCP_READMEM_ACK:
        text += "\naddress      =" + word_text(word_at(packet, count, 8));
        break;
    // Other commands get no named fields, but their header lines and dump are still produced.
    default:
        break;
    }
    // The dump never reads past the bytes actually held.
    const std::size_t dump = std::min<std::size_t>(kGvcpHeaderSize + length, count);
    hex_dump(text, packet, dump);
    return text;
}

std::string gvcp_packet_to_string(const GvcpPacket& packet)
{
    // A packet object that tests false gives an empty string before its data or size is asked for.
    return packet ? gvcp_packet_to_string(packet.data(), packet.size()) : std::string();
}

} // namespace CGvcpImpl
