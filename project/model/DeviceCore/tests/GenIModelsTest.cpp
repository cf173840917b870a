// GenICam, newer GenICam and newer CoaXPress model classes on per-case
// feature tables.
#include "FakeGenICam.h"
#include "Kavi4371MainManager.h"
#include "Pemba7308MainManager.h"
#include "Talsi4518CMainManager.h"
#include "Talsi4518UCMainManager.h"
#include "Talsi6617DeviceCore.h"
#include "TalsiUVMainManager.h"
#include "Orvek47300DeviceCore.h"
#include "Talsi31406mDeviceCore.h"
#include "ZE212BPMainManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// These names hold no temperature, so a model tested with them has to find its entry by index.
std::vector<std::string> ThreeTargets() { return {"First", "Second", "Third"}; }

} // namespace

TEST(GenIModels, EnumeratedCoolingTargetsPickTheNearestEntryWithInclusiveThresholds)
{
    // The two models number their entries in opposite directions: a warmer target lowers the Kavi
    // index and raises the Talsi one. The middle entry of Kavi still takes -0.5, while -0.6 goes
    // to entry 2. The middle entry of Talsi still takes 5.0, while 5.1 goes to entry 2.
    struct Case {
        double target;
        int64_t kaviIndex, talsiIndex;
    } cases[] = {
        {4.5, 0, 1}, {-0.5, 1, 1}, {-0.6, 2, 1}, {-5.0, 2, 0}, {5.0, 0, 1}, {5.1, 0, 2}, {20, 0, 2},
    };
    // Both cameras are built anew for each case, so every target starts from entry 1 and not from
    // the result of the case before.
    for (const Case& c : cases) {
        FakeGenICam<Kavi4371MainManager> kavi;
        kavi.Add("DeviceTemperatureTarget", EnumFeature(ThreeTargets(), 1));
        kavi.SetCoolingTemperature(c.target);
        EXPECT_EQ(c.kaviIndex, kavi.At("DeviceTemperatureTarget").value) << c.target;

        FakeGenICam<Talsi6617DeviceCore> talsi;
        talsi.Add("DeviceTemperatureTarget", EnumFeature(ThreeTargets(), 1));
        talsi.SetCoolingTemperature(c.target);
        EXPECT_EQ(c.talsiIndex, talsi.At("DeviceTemperatureTarget").value) << c.target;
    }
    FakeGenICam<Kavi4371MainManager> kavi;
    kavi.Add("DeviceTemperatureTarget", EnumFeature({"5C", "0C", "-10C", "-20C"}, 2));
    EXPECT_DOUBLE_EQ(-10.0, kavi.GetCoolingTemperature());
    // The name at index 3 is "-20C", yet the result is 0.0. The getter therefore maps known
    // indexes to temperatures and does not read the number out of the entry name.
    kavi.At("DeviceTemperatureTarget").value = 3;  // an entry the model does not know
    EXPECT_DOUBLE_EQ(0.0, kavi.GetCoolingTemperature());
    FakeGenICam<Talsi6617DeviceCore> talsi;
    talsi.Add("DeviceTemperatureTarget", EnumFeature(ThreeTargets(), 0));
    // Index 0 is the coldest Talsi entry, which agrees with the table above, where a target of
    // -5.0 selects it.
    EXPECT_DOUBLE_EQ(-5.0, talsi.GetCoolingTemperature());
}

TEST(GenIModels, Pemba7308CoolingTargetsAreNamedByTheirTemperature)
{
    FakeGenICam<Pemba7308MainManager> cam;
    // The second name carries extra text after the temperature, so the model must find its entry
    // without the whole name being equal to "-15C".
    cam.Add("DeviceTemperatureTarget", EnumFeature({"0C", "-15C (deep)"}, 0));
    // The change to the cold entry lies at -5.0, which already belongs to it: -4.9 stays on entry
    // 0 and -5.0 moves to entry 1.
    cam.SetCoolingTemperature(-4.9);
    EXPECT_EQ(0, cam.At("DeviceTemperatureTarget").value);
    cam.SetCoolingTemperature(-5.0);
    EXPECT_EQ(1, cam.At("DeviceTemperatureTarget").value);
    EXPECT_DOUBLE_EQ(-15.0, cam.GetCoolingTemperature());
}

TEST(GenIModels, Pemba7308DropsOnlyATrailingSOfA13CharacterSerial)
{
    // Both conditions are needed for the cut. The second serial has 13 characters but ends in M,
    // and the third ends in S but has only 12, so both come back whole.
    struct Case {
        const char* stored;
        const char* reported;
    } cases[] = {
        {"ABCDEFGHIJKLS", "ABCDEFGHIJKL"},
        {"ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKS", "ABCDEFGHIJKS"},
    };
    for (const Case& c : cases) {
        FakeGenICam<Pemba7308MainManager> cam;
        // The 16 zero bytes leave at least three zeros behind the longest serial, so the text in
        // the register is terminated.
        std::vector<uint8_t> bytes(16, 0);
        std::memcpy(bytes.data(), c.stored, std::strlen(c.stored));
        cam.registers[0x20B0] = bytes;
        EXPECT_STREQ(c.reported, cam.GetSN()) << c.stored;
    }
}

TEST(GenIModels, HdrKValuesComeFromBigEndianRegisters)
{
    FakeGenICam<Kavi4371MainManager> cam;
    // Read most significant byte first, the bytes give 0x1000, which is 4096. The getter returns
    // 2.0 for it, so this value is scaled, while the 300 (0x012C) of the high gain register comes
    // back as it is.
    cam.Add("ConfigHDRKScaleFactorReg", RegisterFeature({0x00, 0x00, 0x10, 0x00}));  // 4096
    cam.Add("ConfigHDRHighGainKReg", RegisterFeature({0x00, 0x00, 0x01, 0x2C}));     // 300
    EXPECT_DOUBLE_EQ(2.0, cam.GetConfigHDRKL());
    EXPECT_DOUBLE_EQ(300.0, cam.GetConfigHDRKH());
    // The fraction is cut off and not rounded: 512.7 is stored as 512, or 0x0200, where rounding
    // would give 513, or 0x0201.
    cam.SetConfigHDRKH(512.7);
    EXPECT_EQ((std::vector<uint8_t>{0x00, 0x00, 0x02, 0x00}), cam.At("ConfigHDRHighGainKReg").bytes);
}

TEST(GenIModels, KaviLowGainCorrectionWritesFourRegistersInOrder)
{
    FakeGenICam<Kavi4371MainManager> cam;
    // The registers start as all ones, so the zero bytes expected below can only come from a write
    // that covers all four bytes.
    for (const char* name : {"LowGainCorrectKReg", "LowGainCorrectBReg", "LowGainCorrectThresholdReg",
                             "LowGainCorrectEnableReg"})
        cam.Add(name, RegisterFeature({0xFF, 0xFF, 0xFF, 0xFF}));
    cam.SetLowGainCorrect(3.9, 7.2, 1000);
    // The enable register has to come last, so that the correction is switched on only when its
    // factor, offset and threshold are already in place.
    EXPECT_EQ((std::vector<std::string>{"LowGainCorrectKReg", "LowGainCorrectBReg", "LowGainCorrectThresholdReg",
                                        "LowGainCorrectEnableReg"}),
              cam.WriteOrder());
    // As with the HDR value, the fraction is dropped: 3.9 is stored as 3. The threshold 1000 is
    // 0x03E8, again with the most significant byte first.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 3}), cam.At("LowGainCorrectKReg").bytes);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0x03, 0xE8}), cam.At("LowGainCorrectThresholdReg").bytes);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 1}), cam.At("LowGainCorrectEnableReg").bytes);
}

TEST(GenIModels, Talsi4518ProcessingSwitchLeavesBlackLevelOffBothWays)
{
    const std::vector<std::string> switched = {"EnhanceEnable", "GammaEnable", "ContrastEnable", "BrightEnable",
                                               "BalanceWhiteEnable", "ColorCorrectionMatrixEnable", "DenoiseEnable",
                                               "SharpnessEnable"};
    // The argument is inverted with respect to the features: off = true must leave the switches at
    // 0, and off = false must set them to 1.
    for (bool off : {false, true}) {
        FakeGenICam<Talsi4518CMainManager> cam;
        // Each switch starts at the opposite of its expected value, so one that SetImageProcessOff
        // forgets fails the test in both rounds.
        for (const std::string& name : switched)
            cam.Add(name, BoolFeature(off));
        // Black level starts on and must end at 0 in both rounds, so it needs a write of its own
        // and cannot follow the argument like the other switches.
        cam.Add("BlackLevelEnable", BoolFeature(true));
        cam.SetImageProcessOff(off);
        for (const std::string& name : switched)
            EXPECT_EQ(off ? 0 : 1, cam.At(name).value) << name;
        EXPECT_EQ(0, cam.At("BlackLevelEnable").value);
    }
}

TEST(GenIModels, Talsi4518AnalogGainIsGainUnderSelectorZero)
{
    FakeGenICam<Talsi4518CMainManager> cam;
    // The selector starts at 1, so the 0 expected below shows that the gain calls move it
    // themselves.
    cam.Add("GainSelector", IntFeature(1, 0, 1));
    cam.Add("Gain", IntFeature(0, 0, 39));
    // The placeholder entry must not survive the call. The range 0 to 39 counts both ends and
    // gives exactly 40 texts, with "0" in the first place.
    std::vector<char*> list{nullptr};
    cam.GetAnalogGainList(list);
    ASSERT_EQ(40u, list.size());
    EXPECT_STREQ("0", list[0]);
    EXPECT_STREQ("39", list[39]);
    cam.SetAnalogGain(17);
    EXPECT_EQ(0, cam.At("GainSelector").value);
    EXPECT_EQ(17, cam.GetAnalogGain());
    EXPECT_FALSE(cam.IsSupportGlobalGain());
    // Flash mode 1 reaches the camera as the value 3, in a raw register write with the most
    // significant byte first. It is the only entry in registerWrites, so the gain calls before it
    // went through features alone.
    cam.SetFlashMode(1);
    ASSERT_EQ(1u, cam.registerWrites.size());
    EXPECT_EQ(0xAC04u, cam.registerWrites[0].first);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 3}), cam.registerWrites[0].second);
}

TEST(GenIModels, Talsi4518UCTemperatureIsALittleEndianFloatOrZeroWhenUnreadable)
{
    FakeGenICam<Talsi4518UCMainManager> cam;
    // No register has been set up yet, so this read fails, and the getter reports 0.0 instead of
    // an error.
    EXPECT_DOUBLE_EQ(0.0, cam.GetTemperature());
    // In memory order the bytes form 0x41C80000, the IEEE 754 single for 25.0. This is the reverse
    // of the byte order used by the flash mode register of the Talsi4518C model.
    cam.registers[0xA050] = {0x00, 0x00, 0xC8, 0x41};  // 25.0f, least significant byte first
    EXPECT_DOUBLE_EQ(25.0, cam.GetTemperature());
}

TEST(GenIModels, Talsi6617TriggerModesAndGainFeaturePerSensorMode)
{
    FakeGenICam<Talsi6617DeviceCore> cam;
    // The feature itself would take a 2, so the empty write list below shows that the model
    // rejects mode 2 before it reaches the feature.
    cam.Add("TriggerMode", IntFeature(0, 0, 2));
    cam.Add("TriggerSoftwarePulse", CommandFeature());
    cam.SetTriggerMode(2, 0, 0, 0);
    EXPECT_TRUE(cam.writes.empty()) << "mode 2 is not a mode of this camera";
    // Mode numbers of the interface are not feature values: mode 4 is written as 2, while mode 1
    // is written as 1.
    cam.SetTriggerMode(4, 0, 0, 0);
    EXPECT_EQ(2, cam.At("TriggerMode").value);
    cam.SetTriggerMode(1, 0, 0, 0);
    EXPECT_EQ(1, cam.At("TriggerMode").value);
    EXPECT_TRUE(cam.SoftwareTriggerSnap());
    EXPECT_EQ(1, cam.At("TriggerSoftwarePulse").executions);

    // The entry names say nothing, so the index decides: 3 gives the "Speed" feature.
    cam.Add("SensorOperationMode", EnumFeature({"A", "B", "C", "D", "E"}, 3));
    EXPECT_STREQ("Speed", cam.GetGainModeNodeName());
    // With index 2 the answer is an empty string and not a null pointer, so callers must be ready
    // for an empty name.
    cam.At("SensorOperationMode").value = 2;
    EXPECT_STREQ("", cam.GetGainModeNodeName());
}

TEST(GenIModels, TalsiUVGainTextsAndResolution)
{
    FakeGenICam<TalsiUVMainManager> cam;
    // The gain text keeps one decimal, so 12.34 is shown as "12.3".
    FakeFeature gain = FloatFeature(12.34, 0.5, 48.9);
    cam.Add("Gain", gain);
    cam.Add("SensorWidth", IntFeature(2048, 0, 65535));
    cam.Add("SensorHeight", IntFeature(1536, 0, 65535));
    EXPECT_STREQ("12.3", cam.GetGlobalGainText());
    EXPECT_STREQ("2048x1536", cam.GetResolutionString());
    EXPECT_TRUE(cam.IsSupportGlobalGain());
    double min = 0, max = 0;
    cam.GetGlobalGainRange(min, max);
    EXPECT_DOUBLE_EQ(0.5, min);
}

TEST(GenIModels, Orvek47300DefectCorrectionFeatureIsLevelAndSwitch)
{
    FakeGenICam<Orvek47300DeviceCore> cam;
    cam.Add("DefectPixelCorrection", IntFeature(0, 0, 3));
    // Level and switch share one feature, so the last call wins. SetSDPC(true) replaces the level
    // 2 with 1 and does not keep it.
    cam.SetDefaultDPCLevel();
    EXPECT_EQ(2, cam.At("DefectPixelCorrection").value);
    cam.SetSDPC(true);
    EXPECT_EQ(1, cam.At("DefectPixelCorrection").value);
    cam.SetSDPC(false);
    EXPECT_EQ(0, cam.At("DefectPixelCorrection").value);
    // The feature holds 0 at this point, so the default level of 2.0 does not come from its
    // current value.
    EXPECT_DOUBLE_EQ(2.0, cam.GetDefaultDPCLevel());
}

TEST(GenIModels, Talsi31406mGainTextIsTheEntryOrTheDecibels)
{
    FakeGenICam<Talsi31406mDeviceCore> cam;
    // 6.125 is exact in binary and thus a true tie at two decimals. The expected text takes the
    // upper neighbour, 6.13, where a conversion that rounds ties to even would give 6.12.
    cam.Add("Gain", FloatFeature(6.125, 0.0, 24.0));
    EXPECT_STREQ("6.13", cam.GetGlobalGainText());
    cam.SetGlobalGain(3.5);
    EXPECT_DOUBLE_EQ(3.5, cam.At("Gain").fvalue);
    // Adding "Gain" again turns it from a number into an enumeration. The model must look at the
    // kind of the feature on each call, since the same camera object now has to return the entry
    // name.
    cam.Add("Gain", EnumFeature({"Low", "High"}, 1));
    EXPECT_STREQ("High", cam.GetGlobalGainText());
}

TEST(GenIModels, ZE212GainFeatureFollowsTheSixteenBitSensorMode)
{
    FakeGenICam<ZE212BPMainManager> cam;
    cam.Add("SensorOperationMode", EnumFeature({"12bit", "16bit"}, 1));
    EXPECT_STREQ("GainMode", cam.GetGainModeNodeName());
    // Only the sensor mode changes here, on the same camera object, so the feature name must be
    // worked out afresh at each call and not remembered.
    cam.At("SensorOperationMode").value = 0;
    EXPECT_STREQ("Gain", cam.GetGainModeNodeName());
}
