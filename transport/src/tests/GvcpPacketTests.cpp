// Byte-exact checks of every GVCP builder and reader.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gvcp/GvcpModule.h"
#include "gvcp/GvcpPacket.h"

namespace {

// Copies the whole datagram, header included, into a vector, so that EXPECT_EQ compares the length
// as well as the content and prints both sides when they differ.
std::vector<uint8_t> bytes_of(const GvcpPacket& p)
{
    return std::vector<uint8_t>(p.data(), p.data() + p.size());
}

// Turns text such as "42 01 00" into bytes. Blanks are skipped one at a time and digits are taken
// in pairs, so "0A00" and "0A 00" give the same result. A pair that does not start with a hex
// digit makes std::stoul throw, which fails the test.
std::vector<uint8_t> hex(const std::string& text)
{
    std::vector<uint8_t> out;
    // The bound i + 1 keeps two characters available for substr; a single digit left at the end of
    // the text is dropped without an error. The step is in the body because a blank advances by 1
    // and a pair by 2.
    for (std::size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::stoul(text.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    return out;
}

struct BuilderCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. The packet is
    // built when the test body calls build(), not when the table is initialised.
    GvcpPacket (*build)();
    const char* expected;
};

// Each expected text starts with the 8-byte command header: key 42, flags, command, payload length
// and request id, the last three as big-endian 16-bit values. The length leaves the header out: a
// register write carries 4 address and 4 value bytes, hence 00 08. Memory counts go up to a
// multiple of 4, so 5 becomes 8, while 536 (0x218) already is one and stays.
const BuilderCase kBuilders[] = {
    {"discovery with broadcast ack", [] { return CGvcpImpl::create_discovery_cmd(true); },
     "42 11 00 02 00 00 FF FF"},
    {"discovery unicast ack", [] { return CGvcpImpl::create_discovery_cmd(false); },
     "42 01 00 02 00 00 FF FF"},
    {"readreg", [] { return CGvcpImpl::create_readreg_cmd(0x00000A00, 0x1234); },
     "42 01 00 80 00 04 12 34 00 00 0A 00"},
    {"writereg", [] { return CGvcpImpl::create_writereg_cmd(0x0000A094, 0xDEADBEEF, 2); },
     "42 01 00 82 00 08 00 02 00 00 A0 94 DE AD BE EF"},
    {"readmem rounds the count up to 4", [] { return CGvcpImpl::create_readmem_cmd(0x200, 5, 7); },
     "42 01 00 84 00 08 00 07 00 00 02 00 00 00 00 08"},
    {"readmem of 536 bytes", [] { return CGvcpImpl::create_readmem_cmd(0x10000, 536, 0xFFFF); },
     "42 01 00 84 00 08 FF FF 00 01 00 00 00 00 02 18"},
    {"writemem pads to 4 with zeros",
     [] {
         // The array ends with the lambda, but the packet is compared after that, so the packet
         // has to own its bytes. The length is 4 address bytes, 5 data bytes and 3 of padding: 12,
         // or 00 0C.
         const uint8_t data[5] = {1, 2, 3, 4, 5};
         return CGvcpImpl::create_writemem_cmd(0x100, data, 5, 3);
     },
     "42 01 00 86 00 0C 00 03 00 00 01 00 01 02 03 04 05 00 00 00"},
    {"packet resend, standard ids masked to 24 bits",
     [] {
         // With standard ids only the low 32 bits of the block value are sent (55 66 77 88), and
         // 0xAB000010 loses its top byte to become 00 00 00 10. The flags byte is 0, so no
         // acknowledgement is asked for.
         return CGvcpImpl::create_packet_resend_cmd(0x1122334455667788ULL, 0xAB000010, 0xCD000020, false, 9);
     },
     "42 00 00 40 00 0C 00 09 55 66 77 88 00 00 00 10 00 00 00 20"},
    {"packet resend, extended ids",
     [] {
         // The same arguments with extended ids: flag 0x10 is set, the first payload word is zero,
         // both packet ids keep all 32 bits and the full 64-bit block id follows them. That makes
         // 4 + 4 + 4 + 8 = 20 bytes, or 00 14.
         return CGvcpImpl::create_packet_resend_cmd(0x1122334455667788ULL, 0xAB000010, 0xCD000020, true, 9);
     },
     "42 10 00 40 00 14 00 09 00 00 00 00 AB 00 00 10 CD 00 00 20 11 22 33 44 55 66 77 88"},
    {"forceip",
     [] {
         // The MAC address comes as two words, the first with only its low 16 bits in use.
         // Address, mask and gateway each follow 12 zero bytes, so the payload is 8 + 3 * 16 = 56
         // bytes, or 00 38.
         return CGvcpImpl::create_forceip_cmd(0x0000A4BF, 0x01C2007E, 0xC0A80164, 0xFFFFFF00, 0xC0A80101, 5);
     },
     "42 01 00 04 00 38 00 05 00 00 A4 BF 01 C2 00 7E 00 00 00 00 00 00 00 00 00 00 00 00 C0 A8 01 64"
     " 00 00 00 00 00 00 00 00 00 00 00 00 FF FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 C0 A8 01 01"},
};

class GvcpBuilder : public ::testing::TestWithParam<BuilderCase>
{
};

TEST_P(GvcpBuilder, BuildsExactBytes)
{
    GvcpPacket packet = GetParam().build();
    // An empty packet ends the case here, before bytes_of reads through its data pointer.
    ASSERT_TRUE(packet);
    EXPECT_EQ(bytes_of(packet), hex(GetParam().expected));
}

// googletest accepts only letters, digits and underscores in these names and requires them to be
// unique. "packet resend, extended ids" becomes "packet_resend__extended_ids", so two cases must
// not differ in punctuation alone.
INSTANTIATE_TEST_SUITE_P(AllCommands, GvcpBuilder, ::testing::ValuesIn(kBuilders), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

// Builds a successful acknowledgement of 8 header and 248 payload bytes; the offsets below count
// from the start of the header. The zero fill supplies the status word and the terminators of the
// strings. The serial number has the 16 bytes from 224 up to the user name at 240, so pass at most
// 15 characters to leave room for its terminating zero.
std::vector<uint8_t> discovery_ack(const uint8_t mac[6], const char* serial)
{
    std::vector<uint8_t> ack(256, 0);
    ack[2] = 0x00;
    ack[3] = 0x03;
    ack[5] = 248;
    // Request id 0xFFFF, the same one that the discovery command carries in the builder table.
    ack[6] = 0xFF;
    ack[7] = 0xFF;
    std::memcpy(&ack[18], mac, 6);
    const uint8_t ip[4] = {192, 168, 1, 100};
    std::memcpy(&ack[44], ip, 4);
    const uint8_t mask[4] = {255, 255, 255, 0};
    std::memcpy(&ack[60], mask, 4);
    ack[27] = 0x07; // ip_cfg_opt
    std::memcpy(&ack[80], "Halvane", 7);
    std::memcpy(&ack[112], "P7308", 5);
    std::memcpy(&ack[144], "1.2.3", 5);
    std::memcpy(&ack[176], "specific", 8);
    std::memcpy(&ack[224], serial, std::strlen(serial));
    std::memcpy(&ack[240], "left scope", 10);
    return ack;
}

TEST(GvcpDiscoveryAck, FillsTheDeviceRecordFieldByField)
{
    const uint8_t mac[6] = {0xA4, 0xBF, 0x01, 0xC2, 0x00, 0x7E};
    const auto ack = discovery_ack(mac, "SN0042");
    GEV_DEVICE_INFO info;
    // Filling the record with 0xCC first makes a field that the parser leaves out, or a string
    // without its terminator, show up in the comparisons below.
    std::memset(&info, 0xCC, sizeof info);
    ASSERT_TRUE(parse_discovery_ack(ack.data(), ack.size(), info));
    EXPECT_STREQ(info.mac_addr_stz, "A4:BF:01:C2:00:7E");
    EXPECT_STREQ(info.ip_addr_stz, "192.168.1.100");
    EXPECT_STREQ(info.manufacture_name, "Halvane");
    EXPECT_STREQ(info.model_name, "P7308");
    EXPECT_STREQ(info.device_version, "1.2.3");
    EXPECT_STREQ(info.manufacturer_specific_info, "specific");
    EXPECT_STREQ(info.serial_number, "SN0042");
    EXPECT_STREQ(info.user_defined_name, "left scope");
    // The words keep the packet's byte order.
    const uint8_t* mac_high = reinterpret_cast<const uint8_t*>(&info.mac_high);
    // The word covers packet bytes 16 to 19 and the MAC address starts at 18, so its first byte is
    // at index 2. Reading through a byte pointer keeps the check independent of the host's byte
    // order.
    EXPECT_EQ(mac_high[2], 0xA4);
    EXPECT_EQ(mac_high[3], 0xBF);
    const uint8_t* ip = reinterpret_cast<const uint8_t*>(&info.current_ip);
    EXPECT_EQ(ip[0], 192);
    EXPECT_EQ(ip[3], 100);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&info.ip_cfg_opt)[3], 0x07);
}

TEST(GvcpDiscoveryAck, EmptySerialNumberTakesTheFirst15MacCharacters)
{
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const auto ack = discovery_ack(mac, "");
    GEV_DEVICE_INFO info;
    ASSERT_TRUE(parse_discovery_ack(ack.data(), ack.size(), info));
    // The full address has 17 characters and the field holds 16 bytes, so the last two digits are
    // cut and a zero ends the text. Building the string with an explicit length of 16 brings that
    // zero into the comparison.
    EXPECT_EQ(std::string(info.serial_number, 16), std::string("00:1A:2B:3C:4D:") + '\0');
}

TEST(GvcpDiscoveryAck, ShortAcknowledgementLeavesMissingFieldsEmptyInsteadOfStaleBytes)
{
    const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    auto ack = discovery_ack(mac, "SERIAL");
    // A receive buffer that still holds an earlier, longer datagram: only the
    // first 100 bytes belong to this one.
    std::vector<uint8_t> buffer(4096, 'X');
    std::memcpy(buffer.data(), ack.data(), 100);
    GEV_DEVICE_INFO info;
    ASSERT_TRUE(parse_discovery_ack(buffer.data(), 100, info));
    // The name at offsets 80 to 86 and the zeros up to 99 lie inside the datagram. The model name
    // at 112 does not, and an 'X' in it would mean that the parser had read on into the rest of
    // the buffer.
    EXPECT_STREQ(info.manufacture_name, "Halvane");
    EXPECT_EQ(info.model_name[0], '\0');
    EXPECT_EQ(info.user_defined_name[0], '\0');
    EXPECT_STREQ(info.serial_number, "00:1A:2B:3C:4D:"); // empty serial in a short packet
    EXPECT_EQ(info.default_gateway, 0u);
}

TEST(GvcpDiscoveryAck, RejectsWhatIsNotASuccessfulDiscoveryAcknowledgement)
{
    const uint8_t mac[6] = {1, 2, 3, 4, 5, 6};
    auto error = discovery_ack(mac, "S");
    // Status 0x8006 in the first two bytes marks an error reply; the other packet reports success
    // but carries command 0x0005 instead of 0x0003.
    error[0] = 0x80;
    error[1] = 0x06;
    auto forceip = discovery_ack(mac, "S");
    forceip[3] = 0x05;
    GEV_DEVICE_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    EXPECT_FALSE(parse_discovery_ack(error.data(), error.size(), info));
    EXPECT_FALSE(parse_discovery_ack(forceip.data(), forceip.size(), info));
    // 7 bytes is one less than the header itself.
    EXPECT_FALSE(parse_discovery_ack(error.data(), 7, info));
    EXPECT_FALSE(parse_discovery_ack(nullptr, 256, info));
    EXPECT_EQ(info.mac_addr_stz[0], 0x5A); // untouched
}

// Several unknown values sit right beside known ones, 0x0088 between 0x0087 and 0x0089 and 24
// after 23, so a table that is off by one entry fails here.
TEST(GvcpNames, TablesNameKnownValuesAndUnknownOnes)
{
    EXPECT_STREQ(gvcp_command_name(0x0086), "WriteMemoryCm");
    EXPECT_STREQ(gvcp_command_name(0x0087), "WriteMemoryAc");
    EXPECT_STREQ(gvcp_command_name(0x0089), "PendingAck");
    EXPECT_STREQ(gvcp_command_name(0x0088), "Unknown");
    EXPECT_STREQ(gvcp_packet_type_name(0x8F), "UNKNOWN ERROR");
    EXPECT_STREQ(gvcp_packet_type_name(0x01), "Unknown");
    EXPECT_STREQ(gvcp_error_name(6), "AccessDenied");
    EXPECT_STREQ(gvcp_error_name(23), "LeaderTrailerOverflow");
    EXPECT_STREQ(gvcp_error_name(255), "Generic");
    EXPECT_STREQ(gvcp_error_name(24), "Unknown");
    EXPECT_STREQ(gvcp_cmd_flags_name(0x10), "Extended ids");
    EXPECT_STREQ(gvcp_discovery_flags_name(0), "None");
}

// The number before each name is the bit index. 0x11 has bits 0 and 4 set, and for the discovery
// command 0x0002 both are listed twice, which gives the four lines. The whole text is compared,
// including the blank before each line end.
TEST(GvcpText, DiscoveryFlagsGiveFourLines)
{
    EXPECT_EQ(
        CGvcpImpl::gvcp_packet_flags_to_string_new(0x0002, 0x11),
        "\t0:\tAck Required \n\t4:\tExtended ids \n\t0:\tAllow broadcast ack \n\t4:\tAllow broadcast ack \n");
    // Without any flag set the result is the word "None", not an empty string.
    EXPECT_EQ(CGvcpImpl::gvcp_packet_flags_to_string_new(0x0080, 0x00), "None");
}

TEST(GvcpText, HexDumpOf20BytesHasTwoRows)
{
    std::vector<uint8_t> data(20);
    for (int i = 0; i < 20; ++i)
        data[i] = static_cast<uint8_t>('A' + i);
    std::string text;
    CGvcpImpl::hex_dump(text, data.data(), data.size());
    const std::string row1 =
        "\n00000000 41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50    A B C D E F G H I J K L M N O P\n";
    // The last row holds 4 of 16 bytes. The 12 absent ones are filled with 3 blanks each in the
    // hex part and 2 each in the character part, which keeps the columns aligned. Unlike the full
    // row, this one has no line end.
    const std::string row2 =
        "\n00000010 51 52 53 54" + std::string(12 * 3, ' ') + "    Q R S T" + std::string(12 * 2, ' ');
    EXPECT_EQ(text, row1 + row2);
}

TEST(GvcpText, ReadRegisterCommandText)
{
    GvcpPacket packet = CGvcpImpl::create_readreg_cmd(0xA00, 2);
    const std::string text = CGvcpImpl::gvcp_packet_to_string(packet);
    EXPECT_NE(text.find("packet_type = CMD\n"), std::string::npos);
    EXPECT_NE(text.find("\ncommand      =ReadRegisterCmd"), std::string::npos);
    EXPECT_NE(text.find("\nsize      =4\nid      =2"), std::string::npos);
    // The decimal value is right-aligned in 10 columns, so 2560 follows 6 blanks, and the hex form
    // has 8 digits.
    EXPECT_NE(text.find("\naddress      =      2560 (0x00000a00)"), std::string::npos);
    EXPECT_NE(text.find("\n00000000 42 01 00 80 00 04 00 02 00 00 0A 00"), std::string::npos);
    EXPECT_EQ(CGvcpImpl::gvcp_packet_to_string(GvcpPacket()), "");
}

TEST(GvcpText, PacketTextNeverReadsPastTheBytesHeld)
{
    // A header that claims 200 bytes of payload on a 12-byte datagram.
    const std::vector<uint8_t> ack = {0x00, 0x00, 0x00, 0x81, 0x00, 0xC8, 0x00, 0x01, 0, 0, 0, 5};
    const std::string text = CGvcpImpl::gvcp_packet_to_string(ack.data(), ack.size());
    EXPECT_NE(text.find("value      =         5 (0x00000005)"), std::string::npos);
    // The 12 bytes held fit in one row of 16. A second row would mean that the dump had followed
    // the claimed length of 0xC8.
    EXPECT_EQ(text.find("\n00000010"), std::string::npos);
}

TEST(GvcpStatus, ErrorAcknowledgementsTranslateToStatusCodes)
{
    EXPECT_EQ(gvcp_status_to_gev_error(0x06), GEV_ERR_ACCESS_DENIED);
    // 0x04 and 0x06 give the same code, so a caller cannot tell the two apart by the result.
    EXPECT_EQ(gvcp_status_to_gev_error(0x04), GEV_ERR_ACCESS_DENIED);
    EXPECT_EQ(gvcp_status_to_gev_error(0x01), GEV_ERR_NOT_SUPPORTED);
    EXPECT_EQ(gvcp_status_to_gev_error(0x03), GEV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(gvcp_status_to_gev_error(0x07), GEV_ERR_BUSY);
    EXPECT_EQ(gvcp_status_to_gev_error(0xFF), GEV_ERR_UNEXPECTED);
}

} // namespace
