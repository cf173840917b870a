// Where a camera's GenICam description lives (its URL), hexadecimal texts,
// loading plain and zipped descriptions and the queries on them.
#include <gtest/gtest.h>

#include "LargestAllocation.h"
#include "RegisterCamera.h"
#include "TestSupport.h"
#include "utility/XmlDocument.h"
#include "utility/XmlUrl.h"

#include <cstring>

namespace {

// Writes `size` as the uncompressed size of every entry of a zip archive, in
// its local header and its central directory record.
void ClaimUncompressedSize(std::vector<uint8_t>& zip, uint32_t size)
{
    // Looks for the signatures at every byte offset instead of walking the entries. The furthest
    // write is the central directory field at offset 24, 4 bytes long, so 28 bytes must remain;
    // the local header field ends at 26 and is covered too.
    for (std::size_t at = 0; at + 28 <= zip.size(); ++at) {
        if (std::memcmp(&zip[at], "PK\x03\x04", 4) == 0)
            std::memcpy(&zip[at + 22], &size, 4);
        else if (std::memcmp(&zip[at], "PK\x01\x02", 4) == 0)
            std::memcpy(&zip[at + 24], &size, 4);
    }
}

// Expected parts of one URL. Where parses is false the remaining fields are placeholders and are
// not compared.
struct UrlCase
{
    const char* url;
    bool parses;
    const char* scheme;
    const char* path;
    uint64_t address;
    uint64_t size;
};

const UrlCase kUrls[] = {
    {"Local:camera.zip;10000;2A30?SchemaVersion=1.1.0", true, "Local", "camera.zip", 0x10000, 0x2A30},
    {"local:camera.xml;0x10000;0X2A30", true, "local", "camera.xml", 0x10000, 0x2A30},
    {"local:camera.xml; 10000; 2A30", true, "local", "camera.xml", 0x10000, 0x2A30},     // split fallback
    {"local:camera.xml;10000;2A30;extra", true, "local", "camera.xml", 0x10000, 0x2A30}, // fourth piece
    {"LOCAL:camera.ZIP;10000;2A30", true, "LOCAL", "camera.ZIP", 0x10000, 0x2A30},
    {"local:a.xml;0;0", true, "local", "a.xml", 0, 0},
    {"file:///C:/cam.xml", true, "file", "/C:/cam.xml", 0, 0},
    {"file:C:/cams/cam.xml#frag", true, "file", "C:/cams/cam.xml", 0, 0},
    {"http://example.com/cam.xml?x=1", true, "http", "/cam.xml", 0, 0},
    {"", false, "", "", 0, 0},
    {"camera.xml", false, "", "", 0, 0}, // no scheme
    {"local:", false, "", "", 0, 0},     // no path
};

TEST(XmlUrl, ParsedIntoSchemePathAddressAndSize)
{
    for (const auto& c : kUrls) {
        XmlUrlInfo info;
        // A leftover value shows that a successful parse overwrites the scheme it is handed.
        info.scheme = "stale";
        EXPECT_EQ(parse_genicam_xml_url(c.url, info), c.parses) << c.url;
        if (!c.parses)
            continue;
        EXPECT_EQ(info.scheme, c.scheme) << c.url;
        EXPECT_EQ(info.path, c.path) << c.url;
        EXPECT_EQ(info.address, c.address) << c.url;
        EXPECT_EQ(info.size, c.size) << c.url;
    }
}

TEST(XmlUrl, HexTextsSkipColonsAndBlanksAndStopAtOtherCharacters)
{
    // Unlike the numbers in a URL, a prefix is not understood here: "0x2A30" stops at the x after
    // reading 0. Colons and blanks are skipped, so " 1:0 0" reads as 100, that is 0x100.
    const std::pair<const char*, uint64_t> cases[] = {
        {"2A30", 0x2A30},
        {" 1:0 0", 0x100},
        {"0x2A30", 0},
        {"", 0},
        {"zz", 0},
        {"ff;1", 0xFF},
        {"FFFFFFFFFFFFFFFF", ~0ull},
        {"1FFFFFFFFFFFFFFFF", ~0ull}, // last 16 digits
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_hex_string(c.first), c.second) << c.first;
}

TEST(XmlDocumentTest, QueriesFindFeaturesRegistersAndEntries)
{
    XmlDocument doc;
    const std::string text = ecltest::read_file(std::string(VISTRAND_TEST_DATA_DIR) + "/features.xml");
    ASSERT_TRUE(doc.LoadFromBuffer(std::vector<uint8_t>(text.begin(), text.end())));
    const pugi::xml_node width = FindNodeByAttribute(doc.root(), "Name", "Width");
    // An assertion, because the queries below need a real node to work on.
    ASSERT_FALSE(width.empty());
    EXPECT_STREQ(width.name(), "Integer");
    EXPECT_EQ(doc.GetNodeValue("pValue", width), "WidthReg");
    // Width has a pValue child but no Address child; a missing child raises an exception instead
    // of giving an empty text.
    EXPECT_THROW(doc.GetNodeValue("Address", width), std::runtime_error);
    EXPECT_TRUE(FindNodeByAttribute(doc.root(), "Name", "Nope").empty());
    EXPECT_TRUE(FindNodeByAttribute(doc.root(), "Name", "RegisterDescription").empty()); // root excluded
    const pugi::xml_node mode = FindNodeByAttribute(doc.root(), "Name", "Mode");
    EXPECT_EQ(doc.GetChildNodes("EnumEntry", mode).size(), 4u);
    // Without a parent argument the search starts at the document itself, where the description's
    // root element is the single match.
    EXPECT_EQ(doc.GetChildNodes("RegisterDescription").size(), 1u);
    // Blanks around a name are kept, so the name finds no node.
    EXPECT_EQ(doc.GetNodeValue("pValue", FindNodeByAttribute(doc.root(), "Name", "Blank")), " WidthReg ");
}

TEST(XmlDocumentTest, ZippedDescriptionsUnpackTheFirstEntry)
{
    ecltest::ScopedWorkDir dir;
    const std::string xml =
        "<?xml version=\"1.0\"?><RegisterDescription><Integer Name=\"A\"/></RegisterDescription>";
    XmlDocument doc;
    EXPECT_TRUE(doc.LoadFromZip(ecltest::make_zip("inner.xml", xml)));
    EXPECT_EQ(doc.entry_name(), "inner.xml");
    EXPECT_EQ(doc.data(), xml);
    EXPECT_FALSE(FindNodeByAttribute(doc.root(), "Name", "A").empty());

    // One object takes every refused input in turn, so each load is also tried after earlier
    // failures.
    XmlDocument bad;
    EXPECT_FALSE(bad.LoadFromZip({}));
    EXPECT_FALSE(bad.LoadFromZip({'P', 'K', 3, 4, 0, 0}));                    // damaged
    EXPECT_FALSE(bad.LoadFromZip(ecltest::make_zip("x.xml", "<not closed"))); // does not parse
    auto truncated = ecltest::make_zip("inner.xml", xml);
    // A zip archive keeps its central directory at the end, so cutting off the second half removes
    // it.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(bad.LoadFromZip(truncated));
    EXPECT_FALSE(bad.LoadFromBuffer({}));
    // Empty text counts as loaded but leaves no content, whereas an empty byte buffer is refused.
    // Callers therefore need has_content as well as the return value.
    EXPECT_TRUE(bad.LoadFromString(""));
    EXPECT_FALSE(bad.has_content());
}

// An archive that claims a far larger entry than it holds is damaged: it is
// refused after reading what it holds, without first reserving the claim.
TEST(XmlDocumentTest, AZippedDescriptionClaimingMoreThanItHoldsIsRefusedWithoutReservingTheClaim)
{
    ecltest::ScopedWorkDir dir;
    std::vector<uint8_t> zip = ecltest::make_zip(
        "camera.xml", "<?xml version=\"1.0\"?><RegisterDescription><Integer Name=\"A\"/></RegisterDescription>");
    // An empty archive is refused too, so without this check the test could pass without ever
    // meeting the false claim.
    ASSERT_FALSE(zip.empty());
    // 400 MiB, against an entry of under a hundred characters. The bound below is a hundredth of
    // it, 4 MiB, which leaves room for the reader's ordinary buffers.
    const uint32_t claimed = 400u * 1024 * 1024;
    ClaimUncompressedSize(zip, claimed);
    const LargestAllocation largest;
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFromZip(zip));
    EXPECT_FALSE(doc.has_content());
    // Only the allocation check depends on measurement being available; the refusal above is
    // checked either way.
    if (LargestAllocation::Available()) {
        EXPECT_LT(largest.Bytes(), claimed / 100) << "the reader reserved what the archive claims";
    }
}

} // namespace
