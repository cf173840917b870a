/*
 * Checks the text conversions and small helpers of CommonKit by comparing results with literal
 * values. The address, number, timestamp, symbol and range cases depend on their arguments alone.
 * The two clock strings are matched only against a pattern, and the key flags are state that
 * outlives a call, so that test puts them back to false at the end.
 */
#include "CommonKit.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(Conversions, IPv4TextsAndIntegers)
{
    // The first number of the text is the highest byte: C0 is 192, A8 is 168, then 0 and 1.
    EXPECT_EQ(CommonKit::ConvertIPv4IntegerToString(0xC0A80001u), "192.168.0.1");
    EXPECT_EQ(CommonKit::ConvertIPv4StringToInteger("10.0.0.1"), 0x0A000001u);
    EXPECT_EQ(CommonKit::ConvertIPv4StringToInteger("255.255.255.255"), 0xFFFFFFFFu);
    for (const char* bad : {"192.168.1", "192.168.1.256", "192.168..1", "-1.0.0.0", "", "1.2.3.4.5",
                            " 1.2.3.4", "1.2.3.x", "+1.2.3.4"})
        EXPECT_EQ(CommonKit::ConvertIPv4StringToInteger(bad), 0u) << bad;
}

TEST(Conversions, MacTextsAndIntegers)
{
    const quint64 mac = 0x00AB0C0D0E0FULL;
    EXPECT_EQ(CommonKit::ConvertMacIntegerToString(mac), "00:AB:0C:0D:0E:0F");
    EXPECT_EQ(CommonKit::ConvertMacStringToInteger("00:ab:0c:0d:0e:0f"), mac);
    EXPECT_EQ(CommonKit::ConvertMacStringToInteger("00:AB:0C:0D:0E:0F"), mac);
    for (const char* bad : {"00:AB:0C:0D:0E", "00:AB:0C:0D:0E:0F:10", "", "00:AB:0C:0D:0E:1FF",
                            "00:AB:0C:0D:0E:", "0x:AB:0C:0D:0E:0F"})
        EXPECT_EQ(CommonKit::ConvertMacStringToInteger(bad), 0u) << bad;
}

TEST(Conversions, ScientificNotationBecomesSuperscript)
{
    struct Row
    {
        const char* in;
        QString out;
    };
    // The mantissa is cut to one decimal and the exponent loses its plus sign and leading zeros:
    // 1.234e-05 becomes 1.2*10 with a superscript minus and 5. An unreadable exponent counts as 0,
    // and text without a mantissa comes back unchanged.
    const Row rows[] = {
        {"12.5", "12.5"},
        {"3e0", QString("3.0*10") + QChar(0x2070)},
        {"1.234e-05", QString("1.2*10") + QChar(0x207B) + QChar(0x2075)},
        {"6.02E23", QString("6.0*10") + QChar(0x00B2) + QChar(0x00B3)},
        {"1e+19", QString("1.0*10") + QChar(0x00B9) + QChar(0x2079)},
        {"2eX", QString("2.0*10") + QChar(0x2070)},
        {"e5", "e5"},
        {"-9223372036854775808e-9223372036854775808", QString()}, // must not overflow
    };
    for (const Row& row : rows) {
        const QString result = CommonKit::ConvertDigitalFormat(row.in);
        // A null expectation marks a row that only has to run through the conversion; its result
        // is not compared.
        if (!row.out.isNull()) {
            EXPECT_EQ(result, row.out) << row.in;
        }
    }
}

TEST(Conversions, NumbersTimestampsSymbolsAndRanges)
{
    EXPECT_EQ(CommonKit::FindNumberList("x=12.5, y=7"), (QList<float>{12.5f, 7.0f}));
    // The sign is not part of a found number, so -3.5 is listed as 3.5.
    EXPECT_EQ(CommonKit::FindNumberList("-3.5 and 4"), (QList<float>{3.5f, 4.0f}));
    EXPECT_TRUE(CommonKit::FindNumberList("none").isEmpty());

    EXPECT_EQ(CommonKit::TimestampNanosecondsToString(999999999ULL), "0:0:0:999:999:999");
    // 25 h plus 61 s reads 25:1:1, as hours do not wrap at 24; 1002003 ns are 1 ms, 2 us and 3 ns.
    const quint64 t = (25ULL * 3600 + 61) * 1000000000ULL + 1002003ULL;
    EXPECT_EQ(CommonKit::TimestampNanosecondsToString(t), "25:1:1:1:2:3");

    EXPECT_EQ(CommonKit::GetSpecialSymbol(176), QString(QChar(0x00B0)));
    EXPECT_EQ(CommonKit::GetSpecialSymbol(8451), QString(QChar(0x2103)));

    // With the bounds reversed, 5 lies below the lower bound 10 and also above the upper bound 0;
    // the answer 10 fixes the order of the tests.
    EXPECT_EQ(CommonKit::GetRangeValue(5, 10, 0), 10) << "the lower bound is tested first";
    EXPECT_EQ(CommonKit::GetRangeValue(50, 0, 10), 10);
    EXPECT_EQ(CommonKit::GetRangeValue(7, 0, 10), 7);

    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                    .match(CommonKit::GetCurrentTimeString())
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression("^\\d{14}$").match(CommonKit::GetCurrentTimeStringLite()).hasMatch());
}

TEST(KeyFlags, StoreAndReturn)
{
    EXPECT_FALSE(CommonKit::IsCtrlKeyPressed());
    CommonKit::SetCtrlKeyPressed(true);
    CommonKit::SetShiftKeyPressed(true);
    EXPECT_TRUE(CommonKit::IsCtrlKeyPressed());
    EXPECT_TRUE(CommonKit::IsShiftKeyPressed());
    CommonKit::SetCtrlKeyPressed(false);
    CommonKit::SetShiftKeyPressed(false);
    EXPECT_FALSE(CommonKit::IsShiftKeyPressed());
}
