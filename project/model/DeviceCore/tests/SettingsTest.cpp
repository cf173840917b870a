// Image, colour, cooling, trigger and vendor settings of the base class on
// the simulated cameras.
#include "SimCamera.h"

#include <QSignalSpy>

namespace {

// Member order matters: sdk is built before the cameras that need it and destroyed after them, so
// both camera objects are gone before the SDK is stopped.
class SettingsTest : public ::testing::Test
{
protected:
    SimSdk sdk{"orvek880:256x256,vantor8:256x192"};
    std::unique_ptr<SimCamera> mono = sdk.Open(0);
    std::unique_ptr<SimCamera> colour = sdk.Open(1);
};

TEST_F(SettingsTest, RegionIsAlignedToFourPixelsInTheCallersRecord)
{
    ASSERT_TRUE(mono->IsSupportROI());
    // Enabled region with offsets 6 and 9 and size 123 x 67. Each value is cut down to a multiple
    // of four (4, 8, 120, 64), and the caller's own record is changed, so callers see what was
    // really applied.
    _tagHLCAM_ROI_ATTR roi{1, 6, 9, 123, 67};
    ASSERT_TRUE(mono->SetROI(roi));
    EXPECT_EQ(4, roi.nHOffset);
    EXPECT_EQ(8, roi.nVOffset);
    EXPECT_EQ(120, roi.nWidth);
    EXPECT_EQ(64, roi.nHeight);
    _tagHLCAM_ROI_ATTR back{};
    ASSERT_TRUE(mono->GetROI(&back));
    EXPECT_EQ(120, back.nWidth);
    EXPECT_EQ(1, back.bEnable);

    // Switching the region off keeps its geometry.
    ASSERT_TRUE(mono->SetROI(false));
    ASSERT_TRUE(mono->GetROI(&back));
    EXPECT_EQ(0, back.bEnable);
}

TEST_F(SettingsTest, RotatingRightFourTimesReturnsToTheStartAndTogglesEachMirrorTwice)
{
    const bool h0 = mono->GetHorizontalMirror();
    const bool v0 = mono->GetVerticalMirror();
    // The rotation code is not the number of quarter turns: 90 degrees is 1, 180 is 3, 270 is 2.
    // Comparing codes by size would therefore give the wrong order.
    const int expected[] = {1, 3, 2, 0};
    const int degrees[] = {90, 180, 270, 0};
    int mirrorChanges = 0;
    bool h = h0;
    for (int i = 0; i < 4; ++i) {
        mono->SetRightRotate();
        EXPECT_EQ(expected[i], mono->GetRotate()) << i;
        EXPECT_EQ(degrees[i], mono->GetRotateDegree()) << i;
        EXPECT_EQ(i == 0 || i == 2, mono->IsRotate90Degree()) << i;
        // Follows the horizontal mirror through the turns. It must flip an even number of times,
        // here twice, to be back at its starting value after the fourth turn.
        if (mono->GetHorizontalMirror() != h) {
            ++mirrorChanges;
            h = !h;
        }
    }
    EXPECT_EQ(2, mirrorChanges);
    EXPECT_EQ(h0, mono->GetHorizontalMirror());
    EXPECT_EQ(v0, mono->GetVerticalMirror());
}

TEST_F(SettingsTest, LevelsAndHistogramSwitches)
{
    // One automatic side is enough to keep histogram statistics running; they stop only when both
    // sides are manual. With the right side alone automatic the combined value reads 2.
    mono->SetAutoLevel(false, true);
    EXPECT_FALSE(mono->IsAutoLeftLevel());
    EXPECT_TRUE(mono->IsAutoRightLevel());
    EXPECT_EQ(2, mono->GetAutoLevel());
    EXPECT_TRUE(mono->IsHistogramStatisticsOn());
    mono->SetAutoLevel(false, false);
    EXPECT_FALSE(mono->IsHistogramStatisticsOn());

    mono->SetLeftLevel(300, 0);
    EXPECT_EQ(300, mono->GetLeftLevel());
    mono->SetDefaultLeftLevel(0);
    EXPECT_EQ(0, mono->GetLeftLevel());
}

TEST_F(SettingsTest, ContrastWithinOneByteRangeIsNotCentred)
{
    double min = 0, max = 0;
    mono->GetContrastRange(min, max);
    EXPECT_DOUBLE_EQ(0.0, min);
    EXPECT_DOUBLE_EQ(200.0, max);
    mono->SetContrast(150);
    EXPECT_DOUBLE_EQ(150.0, mono->GetContrast());
    mono->SetDefaultContrast();
    EXPECT_DOUBLE_EQ(100.0, mono->GetContrast());
}

TEST_F(SettingsTest, WhiteBalanceAndChannelGains)
{
    ASSERT_TRUE(colour->IsSupportAutoWhiteBalance());
    // On is written to the capability as 2, not 1, so code that reads the raw value must not
    // compare it with 1.
    colour->SetAutoWhiteBalance(true);
    EXPECT_EQ(2, colour->GetCapaValue(6));
    EXPECT_TRUE(colour->GetAutoWhiteBalance());
    colour->SetAutoWhiteBalance(false);
    EXPECT_EQ(0, colour->GetCapaValue(6));

    colour->SetRedGain(300);
    colour->SetBlueGain(200);
    EXPECT_DOUBLE_EQ(300.0, colour->GetRedGain());
    EXPECT_DOUBLE_EQ(200.0, colour->GetBlueGain());
    colour->SetDefaultRedGain();
    _tagHLCAM_PROP_ATTR red{};
    // The id and channel select what GetPropAttr fills in, so they are set before the call. Taking
    // the expected default from the camera keeps the check free of a fixed number.
    red.nID = 12;
    red.nChannel = 1;
    ASSERT_TRUE(colour->GetPropAttr(&red));
    EXPECT_DOUBLE_EQ(red.dDef, colour->GetRedGain()) << "the red channel's own default";
    // Resetting red must leave the blue channel alone, although both gains were changed before.
    EXPECT_DOUBLE_EQ(200.0, colour->GetBlueGain());
    EXPECT_TRUE(colour->IsGreenGainEnable());
    EXPECT_FALSE(mono->IsSupportRedGain());

    EXPECT_TRUE(colour->IsSupportColorTemperature());
    const char* text = colour->GetColorTemperatureText();
    ASSERT_NE(nullptr, text);
    EXPECT_NE('\0', text[0]);
    // Compares pointers, not characters: asking again for an unchanged text hands out the same
    // stored text.
    EXPECT_EQ(text, colour->GetColorTemperatureText());
}

TEST_F(SettingsTest, CoolingTemperaturesCountFromTheZeroOffsetInTenths)
{
    // Zero offset 200, target property 0..600: tenths of a degree.
    ASSERT_TRUE(mono->IsSupportCooling());
    EXPECT_EQ(200, mono->GetZeroTemperature());
    double min = 0, max = 0;
    // The limits come from the raw property range: (0 - 200) / 10 = -20 and (600 - 200) / 10 = 40
    // degrees.
    mono->GetCoolingRange(min, max);
    EXPECT_DOUBLE_EQ(-20.0, min);
    EXPECT_DOUBLE_EQ(40.0, max);
    // Written as -10 * 10 + 200 = 100; reading turns it back with (100 - 200) / 10 = -10.
    mono->SetCoolingTemperature(-10.0);
    EXPECT_DOUBLE_EQ(100.0, mono->GetPropValue(43)) << "the target as written";
    EXPECT_DOUBLE_EQ(-10.0, mono->GetCoolingTemperature());
    EXPECT_LE(mono->GetTemperature(), 25.0) << "the sensor, in degrees";
    EXPECT_DOUBLE_EQ(-10.0, mono->GetDefaultCoolingTemperature());
    EXPECT_FALSE(colour->IsSupportCooling());
}

TEST_F(SettingsTest, TemperatureOffsetFallsBackToRegister12)
{
    // The scientific camera keeps it in vendor property 19.
    mono->SetTemperatureOffset(5);
    EXPECT_EQ(5, mono->GetTemperatureOffset());
    // The colour camera has no vendor property 19: one signed byte at register 12.
    ASSERT_FALSE(colour->IsSupportTemperatureOffset());
    colour->SetTemperatureOffset(-3);
    char byte = 0;
    ASSERT_TRUE(colour->ReadRegister(12, &byte, 1));
    // In one byte -3 is 256 - 3 = 0xFD. The cast makes both sides plain char, so the comparison
    // holds whether char is signed or not, and the getter must extend the sign to return -3 and
    // not 253.
    EXPECT_EQ(static_cast<char>(0xFD), byte);
    EXPECT_EQ(-3, colour->GetTemperatureOffset());
}

TEST_F(SettingsTest, LowGainCorrectionPacksSignedFields)
{
    ASSERT_TRUE(mono->IsSupportLowGainCorrect());
    // The negative middle value shows that its sign survives packing and does not spill into the
    // fields next to it.
    mono->SetLowGainCorrect(300, -2, 1000);
    int k = 0, b = 0, threshold = 0;
    mono->GetLowGainCorrect(k, b, threshold);
    EXPECT_EQ(300, k);
    EXPECT_EQ(-2, b);
    EXPECT_EQ(1000, threshold);
}

TEST_F(SettingsTest, VendorCalibrationValues)
{
    EXPECT_DOUBLE_EQ(300.0, mono->GetConfigHDRKH());
    // The gain is kept in thousandths in vendor property 22: 0.75 becomes 750 and is divided again
    // on reading.
    mono->SetSystemGainK(0.75);
    EXPECT_DOUBLE_EQ(750.0, mono->GetVendorPropValue(22));
    EXPECT_DOUBLE_EQ(0.75, mono->GetSystemGainK());
    mono->SetBackgroundOffset(100);
    // Reading does not return the number that was set: 100 comes back as 1600, a factor of 16.
    EXPECT_DOUBLE_EQ(1600.0, mono->GetBackgroundOffset());
}

TEST_F(SettingsTest, TriggerIsOfferedOnMonoCamerasOnly)
{
    EXPECT_TRUE(mono->IsSupportTrigger());
    EXPECT_FALSE(colour->IsSupportTrigger());
    _tagHLCAM_TRIGGER_ATTR trigger{};
    // Starts from the camera's current trigger record, so the fields not changed below are written
    // back as they were.
    ASSERT_TRUE(mono->GetTrigger(&trigger));
    trigger.nTgrMode = 4;
    trigger.nFrames = 3;
    ASSERT_TRUE(mono->SetTrigger(trigger));
    _tagHLCAM_TRIGGER_ATTR back{};
    ASSERT_TRUE(mono->GetTrigger(&back));
    EXPECT_EQ(4, back.nTgrMode);
    EXPECT_EQ(3, back.nFrames);

    // The second argument is the output mode and the last one the width, as the values read back
    // show.
    ASSERT_TRUE(mono->SetTriggerOut(0, 3, 1, 10, 20));
    _tagHLCAM_TRGOUT_ATTR out{};
    ASSERT_TRUE(mono->GetTriggerOut(&out));
    EXPECT_EQ(3, out.nTgrOutMode);
    EXPECT_EQ(20, out.nWidth);
}

TEST_F(SettingsTest, AutoExposureIsAlwaysWrittenAndLogged)
{
    QSignalSpy log(mono.get(), &DeviceCore::signalAddCapabilityLog);
    // Writes back the value just read. Nothing changes, yet each call must reach the camera and
    // raise the log signal, so two calls give two entries.
    mono->SetAutoExposure(mono->GetAutoExposure());
    mono->SetAutoExposure(mono->GetAutoExposure());
    EXPECT_EQ(2, log.count());
}

} // namespace
