// The node rules shared by both pages: wide-range integer entries, tool tips
// and the category table.
#include "NodeRules.h"

#include <qtvariantproperty.h>

#include <gtest/gtest.h>

#include <limits>

namespace {

// 2^63 - 1, or 9223372036854775807. Its negation still fits the type and lies one above the
// smallest qint64, so the rows below can use -kLargest64 as a minimum without overflow.
constexpr qint64 kLargest64 = std::numeric_limits<qint64>::max();

// Text that is no plain decimal integer gives the minimum, while a number outside the range gives
// the nearer bound. The thirty-digit rows fit no 64-bit type, so converting first and clamping
// afterwards could not give the expected bounds.
TEST(WideRangeEntry, TextIsComparedAsDigitsAndClampedIntoTheRange)
{
    struct Case
    {
        const char* text;
        qint64 minimum;
        // Mostly kLargest64 - 7, which is 9223372036854775800: the text ending in 5800 hits the
        // bound exactly, and the one ending in 5799 passes unchanged as kLargest64 - 8.
        qint64 maximum;
        qint64 expected;
    } cases[] = {
        {"+42", -kLargest64, kLargest64 - 7, 42},
        {"  17 ", -kLargest64, kLargest64 - 7, 17},
        {"4x", -kLargest64, kLargest64 - 7, -kLargest64},
        {"-", -kLargest64, kLargest64 - 7, -kLargest64},
        {"+", -kLargest64, kLargest64 - 7, -kLargest64},
        {"", -kLargest64, kLargest64 - 7, -kLargest64},
        {"1e3", -kLargest64, kLargest64 - 7, -kLargest64},
        {"9223372036854775807", -kLargest64, kLargest64 - 7, kLargest64 - 7},
        {"123456789012345678901234567890", -kLargest64, kLargest64 - 7, kLargest64 - 7},
        {"-123456789012345678901234567890", -kLargest64, kLargest64 - 7, -kLargest64},
        {"9223372036854775800", -kLargest64, kLargest64 - 7, kLargest64 - 7},
        {"9223372036854775799", -kLargest64, kLargest64 - 7, kLargest64 - 8},
        {"000000000000000000000000012", -kLargest64, kLargest64, 12},
        // Negatives: the longer digit string is the smaller number, equal
        // lengths compare digit by digit the other way round.
        {"-999", -1000, 1000, -999},
        {"-1001", -1000, 1000, -1000},
        {"-0999", -1000, 1000, -999},
        {"-1000", -1000, 1000, -1000},
        {"-5", 10, 9007199254740993, 10},
        {"-0", -5, 5, 0},
        {"1001", -1000, 1000, 1000},
    };
    // The text is streamed into the failure message because the rows share one assertion and could
    // not be told apart otherwise.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, NodeRules::WideRangeValue(c.text, c.minimum, c.maximum)) << c.text;
}

// The limit is 2^53 = 9007199254740992, above which a double skips integers. The limit itself
// already counts as wide, one below it does not, and either bound alone is enough.
TEST(WideRangeEntry, RangesBeyondWhatADoubleHoldsExactlyAreWide)
{
    HLCAM_ELEMENT e{};
    e.nType = HLCAM_ELEM_INTEGER;
    e.vMax.n = 9007199254740991;
    EXPECT_FALSE(NodeRules::IsWideRange(e));
    e.vMax.n = 9007199254740992;
    EXPECT_TRUE(NodeRules::IsWideRange(e));
    // Back to zero, so that only the minimum can make the range wide.
    e.vMax.n = 0;
    e.vMin.n = -9007199254740992;
    EXPECT_TRUE(NodeRules::IsWideRange(e));
}

TEST(NodeToolTip, RangesFollowTheDescriptionExceptForChunkNodes)
{
    HLCAM_ELEMENT e{};
    e.pDescription = "Width of the image.";
    e.pName = "Width";
    e.nType = HLCAM_ELEM_INTEGER;
    e.vMin.n = 16;
    e.vMax.n = 4096;
    e.vInc.n = 4;
    EXPECT_EQ("Width of the image.\r\nMin:16\r\nMax:4096\r\nIncrement:4", NodeRules::ToolTip(e));
    // vInc.n is still 4, yet a float node gets no increment line. Its bounds are printed with six
    // significant digits, so 1234567 becomes 1.23457e+06.
    e.nType = HLCAM_ELEM_FLOAT;
    e.vMin.d = 0.000125;
    e.vMax.d = 1234567.0;
    EXPECT_EQ("Width of the image.\r\nMin:0.000125\r\nMax:1.23457e+06", NodeRules::ToolTip(e));
    e.pName = "ChunkExposureTime";
    EXPECT_EQ("Width of the image.", NodeRules::ToolTip(e));
    e.pName = "chunky"; // the rule is case-sensitive
    EXPECT_NE("Width of the image.", NodeRules::ToolTip(e));
    // The name still escapes the chunk rule, so it is the enumeration type that drops the range
    // lines here.
    e.nType = HLCAM_ELEM_ENUMERATION;
    EXPECT_EQ("Width of the image.", NodeRules::ToolTip(e));
}

TEST(NodeTimeStamp, OnlyTheEntryOnCountsAndIndicesOutsideTheEntriesDoNot)
{
    const char* const entries[] = {"OFF", "ON"};
    HLCAM_ELEMENT e{};
    e.nType = HLCAM_ELEM_ENUMERATION;
    e.ppEntries = entries;
    e.vMax.n = 1;
    e.vValue.n = 1;
    EXPECT_TRUE(NodeRules::IsEntryOn(e));
    e.vValue.n = 0;
    EXPECT_FALSE(NodeRules::IsEntryOn(e));
    // One past vMax, and also past the two-element array, so the index has to be checked before
    // ppEntries is read.
    e.vValue.n = 2;
    EXPECT_FALSE(NodeRules::IsEntryOn(e));
    e.vValue.n = -1;
    EXPECT_FALSE(NodeRules::IsEntryOn(e));
}

// Insert returns the group that the new one belongs under, or null when no level above it is
// filled.
TEST(NodeCategories, DeepLevelsAttachUnderTheDeepestGroupThatExists)
{
    QtVariantPropertyManager manager;
    // The groups all share the name "g", so the checks below tell them apart by pointer alone.
    auto group = [&] { return manager.addProperty(QtVariantPropertyManager::groupTypeId(), "g"); };
    NodeRules::CategoryTable table;
    QtProperty* root = group();
    QtProperty* one = group();
    QtProperty* deep = group();
    QtProperty* deeper = group();
    EXPECT_EQ(nullptr, table.Insert(0, root));
    EXPECT_EQ(root, table.Insert(1, one));
    // Level 5 with nothing at 2..4: under level 1.
    EXPECT_EQ(one, table.Insert(5, deep));
    // Beyond the table: stored at 9, under the deepest group above it.
    EXPECT_EQ(deep, table.Insert(14, deeper));
    EXPECT_EQ(deeper, table.At(9));
    // Insert clamps a level beyond the table to 9, but At does not: asking for 14 gives null, not
    // the group stored at 9.
    EXPECT_EQ(nullptr, table.At(14));
}

} // namespace
