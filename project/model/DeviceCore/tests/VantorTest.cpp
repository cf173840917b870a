// The Vantor 23 V2 colour model on a feature table: gain split over the
// analog and digital stages, white balance, bit depth, trigger vocabulary
// and calculation regions.
#include "FakeGenICam.h"
#include "Vantor23V2DeviceCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Fake camera that starts with just the two gain features. Each test adds the other features it
// needs with At-able names, so what a test relies on can be read in its own body.
class FakeVantor : public FakeGenICam<Vantor23V2DeviceCore>
{
public:
    FakeVantor()
    {
        Add("GainSelector", IntFeature(0, 0, 1));
        Add("Gain", FloatFeature(1.0, -100.0, 100.0));
    }

    // The float values written to "Gain" with the selector at each write.
    std::vector<std::pair<int64_t, double>> GainWrites() const
    {
        // Two logs are merged here. The writes log gives the order across features, while fwrites
        // holds the float values, so the nth "Gain" entry of one is paired with the nth of the
        // other.
        std::vector<std::pair<int64_t, double>> out;
        // Stays -1 until a selector write is seen, so a gain written without choosing a stage
        // first would fail the checks for stage 0 and 1.
        int64_t selector = -1;
        size_t f = 0;
        for (const auto& w : writes) {
            if (w.first == "GainSelector")
                selector = w.second;
            if (w.first == "Gain") {
                // Skips float writes to other features. It needs a matching "Gain" entry in
                // fwrites for each one in writes, as the loop has no end check.
                while (fwrites[f].first != "Gain")
                    ++f;
                out.emplace_back(selector, fwrites[f++].second);
            }
        }
        return out;
    }
};

} // namespace

// Gain arrives in tenths of a dB and the analog stage takes a linear factor: 200 is 20.0 dB, and
// 10^(20/20) gives 10. At 300 the factor would be about 31.6, so the expected value stays at
// 23.27. The selector is expected to end on stage 0 up to 272 and on stage 1 from 273.
TEST(Vantor23V2, GainIsSplitIntoAnalogFactorAndDigitalSteps)
{
    struct Case {
        double gain;  // tenths of a dB
        double linear;
        double digital;
        int64_t selectorAfter;
    } cases[] = {
        {200, 10.0, -1, 0},
        {272, std::pow(10.0, 27.2 / 20), -0.0, 0},
        {273, std::pow(10.0, 27.3 / 20), 0, 1},
        {300, 23.27, 0, 1},
        {400, 23.27, 2, 1},
    };
    for (const Case& c : cases) {
        FakeVantor cam;
        // Starting on stage 1 makes the rows that expect 0 afterwards prove that the setter moved
        // the selector.
        cam.At("GainSelector").value = 1;
        cam.SetGlobalGain(c.gain);
        const auto writes = cam.GainWrites();
        // ASSERT leaves the test on a wrong count, so the indexing below cannot run past the end.
        ASSERT_EQ(2u, writes.size()) << c.gain;
        EXPECT_EQ(0, writes[0].first);
        EXPECT_NEAR(c.linear, writes[0].second, 1e-9) << c.gain;
        EXPECT_EQ(1, writes[1].first);
        // EXPECT_DOUBLE_EQ treats -0.0 and 0 as equal, so the sign in the 272 row does not matter.
        EXPECT_DOUBLE_EQ(c.digital, writes[1].second) << c.gain;
        EXPECT_EQ(c.selectorAfter, cam.At("GainSelector").value) << c.gain;
    }
}

// 12.25 is exact in binary, so 122.5 is a true half: it must give 123, where rounding half to even
// would give 122. 12.24 gives 122.4 and goes down.
TEST(Vantor23V2, GainReadsInTenthsOfADecibelRoundedAwayFromZero)
{
    FakeVantor cam;
    cam.Add("GainDecibel", FloatFeature(12.25, 0.0, 48.0));
    EXPECT_DOUBLE_EQ(123.0, cam.GetGlobalGain());
    cam.At("GainDecibel").fvalue = 12.24;
    EXPECT_DOUBLE_EQ(122.0, cam.GetGlobalGain());
}

// 12 matches the text "12bit" and selects its index 1. The values 1 and 0 match no entry text and
// are taken as indexes.
TEST(Vantor23V2, BitDepthByCountOrIndex)
{
    FakeVantor cam;
    cam.Add("PixelSize", EnumFeature({"8bit", "12bit"}, 0));
    cam.SetBitOfDepth(12);
    EXPECT_EQ(1, cam.At("PixelSize").value);
    cam.SetBitOfDepth(1);
    EXPECT_EQ(1, cam.At("PixelSize").value);
    cam.SetBitOfDepth(0);
    EXPECT_EQ(0, cam.At("PixelSize").value);

    FakeVantor other;
    other.Add("PixelSize", IntFeature(0, 0, 16));
    other.SetBitOfDepth(12);
    EXPECT_EQ(12, other.At("PixelSize").value) << "no \"12bit\" entry: written as given";
}

TEST(Vantor23V2, WhiteBalanceRatiosPerChannel)
{
    FakeVantor cam;
    cam.Add("BalanceWhiteEnable", BoolFeature(false));
    cam.Add("BalanceRatioSelector", EnumFeature({"Red", "Green", "Blue"}, 1));
    cam.Add("BalanceRatio", IntFeature(100, 1, 4095, 0, 256));
    // The fraction is dropped, since 300.7 must be stored as 300 and rounding would give 301. The
    // setter also has to switch white balance on and select the blue entry, index 2.
    cam.SetBlueGain(300.7);
    EXPECT_EQ(1, cam.At("BalanceWhiteEnable").value);
    EXPECT_EQ(2, cam.At("BalanceRatioSelector").value);
    EXPECT_EQ(300, cam.At("BalanceRatio").value);
    // The fake keeps one ratio for all channels, so the selector check below is what shows that
    // red was addressed.
    cam.At("BalanceRatio").value = 512;
    EXPECT_DOUBLE_EQ(512.0, cam.GetRedGain());
    EXPECT_EQ(0, cam.At("BalanceRatioSelector").value);
    cam.SetDefaultGreenGain();
    EXPECT_EQ(1, cam.At("BalanceRatioSelector").value);
    EXPECT_EQ(256, cam.At("BalanceRatio").value);
}

TEST(Vantor23V2, TriggerAndTriggerOutputVocabulary)
{
    FakeVantor cam;
    for (const char* name : {"TriggerMode", "TriggerPort", "TriggerMultipleImages", "TriggerExposureType",
                             "TriggerInputEdge", "TriggerInputDelay", "TriggerOutputSignal", "TriggerOutputEdge",
                             "TriggerOutputDelay", "TriggerOutputWidth"})
        cam.Add(name, IntFeature(0, 0, 100000));
    cam.At("TriggerMode").value = 1;
    // Empties the log so that the check below sees only writes made by SetTrigger.
    cam.writes.clear();
    _tagHLCAM_TRIGGER_ATTR unknown{2, 1, 0, 10, 3, 0};
    EXPECT_TRUE(cam.SetTrigger(unknown));
    EXPECT_TRUE(cam.writes.empty()) << "mode 2 leaves the trigger as it was";

    _tagHLCAM_TRIGGER_ATTR external{1, 1, 0, 10, 3, 0};
    cam.SetTrigger(external);
    // The edge is inverted on the camera: the feature holds 1 where the record read back reports
    // 0.
    EXPECT_EQ(1, cam.At("TriggerInputEdge").value);
    EXPECT_EQ(3, cam.At("TriggerMultipleImages").value);
    _tagHLCAM_TRIGGER_ATTR back{};
    cam.GetTrigger(&back);
    EXPECT_EQ(1, back.nTgrMode);
    EXPECT_EQ(0, back.nEdgeMode);
    EXPECT_EQ(10, back.nDelayTm);

    const int kinds[] = {0, 1, 3, 4, 5, 6};
    for (int kind : kinds) {
        _tagHLCAM_TRGOUT_ATTR out{0, kind, 1, 20, 40};
        cam.SetTriggerOut(out);
        _tagHLCAM_TRGOUT_ATTR read{};
        // Preset to -1 so that kind 0 passes only if GetTriggerOut really fills the field.
        read.nTgrOutMode = -1;
        cam.GetTriggerOut(&read);
        if (kind == 6) {
            EXPECT_EQ(2, cam.At("TriggerOutputSignal").value) << "trigger ready is signal 2";
        }
        EXPECT_EQ(kind, read.nTgrOutMode) << kind;
        EXPECT_EQ(1, read.nTgrOutPort);
    }
}

TEST(Vantor23V2, CalculationRegionsAreAlignedAndEnabledByExactEntryText)
{
    FakeVantor cam;
    for (const char* name : {"ExposureRegionalOffsetX", "ExposureRegionalOffsetY", "ExposureRegionalWidth",
                             "ExposureRegionalHeight", "BalanceWhiteOffsetX", "BalanceWhiteOffsetY",
                             "BalanceWhiteWidth", "BalanceWhiteHeight"})
        cam.Add(name, IntFeature(0, 0, 10000));
    cam.Add("ExposureAuto", EnumFeature({"Off", "Exposure", "Continuous"}, 0));
    cam.Add("ExposureAutoOncePulse", CommandFeature());
    // Starts at index 3, "PresetOld", so a comparison by prefix would wrongly report the region as
    // enabled.
    cam.Add("BalanceWhiteAuto", EnumFeature({"Off", "Continuous", "Preset", "PresetOld"}, 3));
    cam.Add("ResetPresetBalanceWhitePulse", CommandFeature());

    // Offsets and sizes are rounded down, not to the nearest step: 101 becomes 100, 203 becomes
    // 200 and 481 becomes 480, while 640 is already aligned.
    _tagHLCAM_CALC_ROI_ATTR exposure{1, 4, 101, 203, 640, 481};
    EXPECT_TRUE(cam.SetCalcROI(exposure));
    EXPECT_EQ(100, cam.At("ExposureRegionalOffsetX").value);
    EXPECT_EQ(200, cam.At("ExposureRegionalOffsetY").value);
    EXPECT_EQ(640, cam.At("ExposureRegionalWidth").value);
    EXPECT_EQ(480, cam.At("ExposureRegionalHeight").value);
    EXPECT_EQ(1, cam.At("ExposureAutoOncePulse").executions);
    _tagHLCAM_CALC_ROI_ATTR read{0, 4, 0, 0, 0, 0};
    EXPECT_TRUE(cam.GetCalcROI(&read));
    EXPECT_EQ(1, read.bEnable);
    EXPECT_EQ(480, read.nHeight);

    _tagHLCAM_CALC_ROI_ATTR balance{0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(cam.GetCalcROI(&balance));
    EXPECT_EQ(0, balance.bEnable) << "an entry that only begins with \"Preset\"";
    cam.At("BalanceWhiteAuto").value = 2;
    EXPECT_TRUE(cam.GetCalcROI(&balance));
    EXPECT_EQ(1, balance.bEnable);

    // A disabled exposure record is refused with false, and type 2 is refused for both writing and
    // reading.
    _tagHLCAM_CALC_ROI_ATTR disabled{0, 4, 8, 8, 8, 8};
    EXPECT_FALSE(cam.SetCalcROI(disabled));
    _tagHLCAM_CALC_ROI_ATTR other{1, 2, 8, 8, 8, 8};
    EXPECT_FALSE(cam.SetCalcROI(other));
    EXPECT_FALSE(cam.GetCalcROI(&other));
}
