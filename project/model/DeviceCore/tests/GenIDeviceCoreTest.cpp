// GenICam family: element layer, geometry, exposure, gain, corrections,
// cooling and HDR values, on feature tables set up per case.
#include "FakeGenICam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using FakeGenI = FakeGenICam<GenIDeviceCore>;

namespace {

// Copies the pointers' texts into strings, so that lists are compared by content and not by
// address.
std::vector<std::string> Texts(const std::vector<char*>& list)
{
    return std::vector<std::string>(list.begin(), list.end());
}

// Lets the tests write register contents as plain numbers; each value keeps its low eight bits.
std::vector<uint8_t> Bytes(std::initializer_list<int> b)
{
    std::vector<uint8_t> out;
    for (int v : b)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

} // namespace

// ---- element layer -------------------------------------------------------------

TEST(GenIElements, IntegerWritesAreClampedOntoRangeAndStep)
{
    // A value above the maximum becomes the maximum, others go down to the minimum plus whole
    // steps: 17 with minimum 10 and step 4 gives 10 + 4 = 14. In the last two cases value minus
    // minimum does not fit a signed 64-bit number. INT64_MAX ends in 7, so the grid of tens from
    // its negative passes through 43, and 45 goes there.
    struct Case {
        int64_t min, max, inc, value, expected;
    } cases[] = {
        {0, 100, 4, 103, 100},   // above the maximum
        {0, 100, 4, 7, 4},       // down onto the step grid
        {0, 100, 0, -5, -5},     // a minimum of 0 never raises
        {10, 100, 4, 3, 10},     // below a non-zero minimum
        {10, 100, 4, 17, 14},    // the grid starts at the minimum
        {0, 0, 0, 123456, 123456},  // no maximum: unchanged
        {-INT64_MAX, INT64_MAX, 1, 42, 42},  // a range wider than 64 bits can subtract
        {-INT64_MAX, INT64_MAX, 10, 45, 43},
    };
    for (const Case& c : cases) {
        _tagHLCAM_ELEMENT e{};
        e.nType = HLCAM_ELEM_INTEGER;
        e.vMin.n = c.min;
        e.vMax.n = c.max;
        e.vInc.n = c.inc;
        e.vValue.n = c.value;
        GenIDeviceCore::ClampElementValue(e);
        EXPECT_EQ(c.expected, e.vValue.n) << c.min << ".." << c.max << " step " << c.inc << " value " << c.value;
    }
    _tagHLCAM_ELEMENT f{};
    f.nType = HLCAM_ELEM_ENUMERATION;
    f.vMax.n = 2;
    f.vValue.n = 7;
    GenIDeviceCore::ClampElementValue(f);
    EXPECT_EQ(7, f.vValue.n) << "only integer features are clamped";
}

TEST(GenIElements, SetIfChangedSkipsUnchangedValuesButRunsCommands)
{
    FakeGenI cam;
    cam.Add("BlackLevel", IntFeature(5, 0, 100, 1));
    cam.Add("DPCGenerate", CommandFeature());
    EXPECT_TRUE(cam.SetElementValue("BlackLevel", 5));
    // The call succeeded without a write, because the camera already has the value 5.
    EXPECT_TRUE(cam.writes.empty());
    cam.SetBlackLevel(6);
    cam.DPCGenerate();
    // A command has no current value to compare with, so the second call must run it again.
    cam.DPCGenerate();
    EXPECT_EQ(std::vector<int64_t>{6}, cam.WritesTo("BlackLevel"));
    EXPECT_EQ(2, cam.At("DPCGenerate").executions);
    EXPECT_FALSE(cam.SetElementValue("Missing", 1));
    EXPECT_FALSE(cam.SetIfChanged("Missing", 1));
    cam.At("BlackLevel").refuse = true;
    EXPECT_FALSE(cam.SetIfChanged("BlackLevel", 9)) << "a refused write is reported";
}

TEST(GenIElements, WriteLogNamesFeatureAndValue)
{
    FakeGenI cam;
    QStringList log;
    QObject::connect(&cam, &DeviceCore::signalAddStringLog, [&log](const QString& s) { log << s; });
    // The fake answers element calls itself, so the family's log is seen
    // through SetGenicamElement of the family: call it on a real record.
    GenIDeviceCore& family = cam;
    _tagHLCAM_ELEMENT e{};
    e.pName = "Gain";
    e.nType = HLCAM_ELEM_FLOAT;
    e.vValue.d = 2.5;
    // Naming the class in the call switches off virtual dispatch, so the family's own method runs
    // and not the fake's. The log line appears although the write is refused. Floats are logged
    // with five decimals and booleans as words.
    family.GenIDeviceCore::SetGenicamElement(&e, HLXML_DEVICE_CAMERA);  // null handle: the SDK refuses
    e.pName = "ReverseX";
    e.nType = HLCAM_ELEM_BOOLEAN;
    e.vValue.n = 1;
    family.GenIDeviceCore::SetGenicamElement(&e, HLXML_DEVICE_CAMERA);
    EXPECT_EQ((QStringList{"Set Gain To 2.50000", "Set ReverseX To Enable"}), log);
}

TEST(GenIElements, ListsAndTextsByFeatureType)
{
    FakeGenI cam;
    cam.Add("Mode", EnumFeature({"Off", "On"}, 1));
    cam.Add("Stages", IntFeature(2, 1, 4));
    cam.Add("Rate", FloatFeature(12.5, 0, 100));
    // The range covers 2 to the power of 32 values, so listing them would need over four billion
    // texts.
    cam.Add("Huge", IntFeature(0, 0, 0xFFFFFFFFll));
    std::vector<char*> list;
    cam.GetElementList(list, "Mode");
    EXPECT_EQ((std::vector<std::string>{"Off", "On"}), Texts(list));
    // An integer feature is listed value by value from minimum to maximum. The same list is passed
    // again, so the result also shows that earlier entries are removed.
    cam.GetElementList(list, "Stages");
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4"}), Texts(list));
    cam.GetElementList(list, "Rate");
    EXPECT_TRUE(list.empty());
    cam.GetElementList(list, "Huge");
    EXPECT_TRUE(list.empty()) << "a full 32-bit range is not listed value by value";
    EXPECT_STREQ("On", cam.GetGenICamElementString("Mode"));
    EXPECT_STREQ("2", cam.GetGenICamElementString("Stages"));
    EXPECT_STREQ("12.50", cam.GetGenICamElementString("Rate"));
    EXPECT_STREQ("", cam.GetGenICamElementString("Missing"));
    // Both ends count: 4 - 1 + 1 = 4 values.
    EXPECT_EQ(4, cam.GetElementValueCount("Stages"));
    EXPECT_EQ(0, cam.GetElementValueCount("Missing"));
    EXPECT_EQ(12, cam.GetElementValue("Rate")) << "a float feature reads as its value";
    EXPECT_DOUBLE_EQ(2.0, cam.GetElementdBValue("Stages"));
}

TEST(GenIElements, RegisterContentsAreBigEndianButTheFloatIsLittleEndian)
{
    FakeGenI cam;
    // The same four bytes read as two halves give 0x0102 and 0x0304, and read as one number give
    // 0x01020304, the highest byte first in both cases.
    cam.Add("Reg", RegisterFeature(Bytes({0x01, 0x02, 0x03, 0x04})));
    unsigned short first = 0, second = 0;
    cam.GetConfigValue("Reg", first, second);
    EXPECT_EQ(0x0102, first);
    EXPECT_EQ(0x0304, second);
    int value = 0;
    cam.GetConfigValue("Reg", value);
    EXPECT_EQ(0x01020304, value);
    EXPECT_EQ(0x01020304, cam.GetRegisterElementValue("Reg"));

    cam.SetConfigValue("Reg", 0x0A0B0C0D);
    EXPECT_EQ(Bytes({0x0A, 0x0B, 0x0C, 0x0D}), cam.At("Reg").bytes);
    // The casts select the overload for two 16-bit halves, each stored with its high byte first.
    cam.SetConfigValue("Reg", static_cast<unsigned short>(0x1122), static_cast<unsigned short>(0x3344));
    EXPECT_EQ(Bytes({0x11, 0x22, 0x33, 0x44}), cam.At("Reg").bytes);
    // A single value is stored as a 32-bit float with the lowest byte first, the reverse of the
    // integer forms.
    cam.SetConfigDoubleValue("Reg", 1.0);  // 0x3F800000
    EXPECT_EQ(Bytes({0x00, 0x00, 0x80, 0x3F}), cam.At("Reg").bytes);
    // With two values each one is cut to a whole number and stored as a 16-bit half: 300.7 gives
    // 300, which is 0x012C, and 2.2 gives 2.
    cam.SetConfigDoubleValue("Reg", 300.7, 2.2);
    EXPECT_EQ(Bytes({0x01, 0x2C, 0x00, 0x02}), cam.At("Reg").bytes);

    // A missing register reads as zeros, never as stale bytes.
    value = 12345;
    cam.GetConfigValue("Missing", value);
    EXPECT_EQ(0, value);
}

TEST(GenIElements, GainModeNodeFollowsTheCamerasFeatures)
{
    FakeGenI cam;
    // Gain is the name used when neither of the other features exists. The features are then added
    // in rising priority: GainMode replaces Gain, and SensorOperationMode makes the answer HDR
    // although GainMode is still there.
    EXPECT_STREQ("Gain", cam.GetGainModeNodeName());
    cam.Add("GainMode", EnumFeature({"HDR", "High", "Low"}, 0));
    EXPECT_STREQ("GainMode", cam.GetGainModeNodeName());
    cam.Add("SensorOperationMode", EnumFeature({"Normal", "HDR"}, 1));
    EXPECT_STREQ("HDR", cam.GetGainModeNodeName());
    EXPECT_STREQ("SensorWidth", cam.GetMaxWidthNodeName());
    cam.Add("WidthMax", IntFeature(2048, 0, 65535));
    EXPECT_STREQ("WidthMax", cam.GetMaxWidthNodeName());
    // None of these features is in the table, so the names are the defaults that the family falls
    // back to.
    EXPECT_STREQ("SDBCEnable", cam.GetSDPCNodeName());
    EXPECT_STREQ("DeviceCoolingMode", cam.GetTecGearNodeName());
    EXPECT_STREQ("BinningSelector", cam.GetResolutionNodeName());
}

// ---- geometry --------------------------------------------------------------------

namespace {

// A sensor of 2048 x 1536 with the whole area in use and both mirrors off. Tests then change rows
// directly, which leaves the write record empty until the camera object itself writes.
void AddSensor(FakeGenI& cam, int64_t widthStep = 4)
{
    cam.Add("WidthMax", IntFeature(2048, 0, 65535));
    cam.Add("HeightMax", IntFeature(1536, 0, 65535));
    cam.Add("OffsetX", IntFeature(0, 0, 2048));
    cam.Add("OffsetY", IntFeature(0, 0, 1536));
    cam.Add("Width", IntFeature(2048, 16, 2048, widthStep));
    cam.Add("Height", IntFeature(1536, 16, 1536, 2));
    cam.Add("ReverseX", BoolFeature(false));
    cam.Add("ReverseY", BoolFeature(false));
}

} // namespace

TEST(GenIGeometry, FullSensorIsNoRegion)
{
    FakeGenI cam;
    AddSensor(cam);
    // Filled with nines so that a field which GetROI leaves untouched would show.
    _tagHLCAM_ROI_ATTR roi{9, 9, 9, 9, 9};
    EXPECT_TRUE(cam.GetROI(&roi));
    EXPECT_EQ(0, roi.bEnable);
    EXPECT_EQ(2048, roi.nWidth);
    EXPECT_EQ(1536, roi.nHeight);
}

TEST(GenIGeometry, MirroredOffsetsAreReportedAndTakenInTheSameFrame)
{
    FakeGenI cam;
    AddSensor(cam);
    cam.At("ReverseX").value = 1;
    cam.At("OffsetX").value = 100;
    cam.At("Width").value = 1000;
    _tagHLCAM_ROI_ATTR roi{};
    cam.GetROI(&roi);
    EXPECT_EQ(1, roi.bEnable);
    // With the horizontal mirror the offset is measured from the other edge: 2048 - 100 - 1000 =
    // 948.
    EXPECT_EQ(948, roi.nHOffset);

    // Both mirrors on: what GetROI reports, SetROI puts back unchanged.
    cam.At("ReverseY").value = 1;
    _tagHLCAM_ROI_ATTR wanted{1, 200, 300, 800, 600};
    EXPECT_TRUE(cam.SetROI(wanted));
    // The same formula backwards: the stored offsets are 1048 and 636, while GetROI below reports
    // the 200 and 300 that were asked for.
    EXPECT_EQ(2048 - 200 - 800, cam.At("OffsetX").value);
    EXPECT_EQ(1536 - 300 - 600, cam.At("OffsetY").value);
    _tagHLCAM_ROI_ATTR back{};
    cam.GetROI(&back);
    EXPECT_EQ(200, back.nHOffset);
    EXPECT_EQ(300, back.nVOffset);
    EXPECT_EQ(800, back.nWidth);
    EXPECT_EQ(600, back.nHeight);
}

// The width is cut to a multiple of the largest power of two not above the step. Step 6 counts as
// 4, so 1001 becomes 1000; step 16 gives 62 x 16 = 992, and steps 0 and 1 change nothing. For step
// 6 the 1000 also lies on the feature's own grid, 16 + 164 x 6, so clamping does not move it.
TEST(GenIGeometry, RegionSizeRoundsToThePowerOfTwoBelowTheStep)
{
    struct Case {
        int64_t step;
        int64_t expected;
    } cases[] = {{4, 1000}, {6, 1000}, {0, 1001}, {1, 1001}, {16, 992}};
    for (const Case& c : cases) {
        FakeGenI cam;
        AddSensor(cam, c.step);
        // Differs from all expected widths, so every case writes Width and the write order below
        // is not empty.
        cam.At("Width").value = 512;
        _tagHLCAM_ROI_ATTR roi{1, 0, 0, 1001, 500};
        EXPECT_TRUE(cam.SetROI(roi));
        EXPECT_EQ(c.expected, cam.At("Width").value) << "step " << c.step;
        EXPECT_EQ("Width", cam.WriteOrder().front()) << "the size before the offsets";
    }
}

// Growing back needs the offsets at 0 first: 64 + 2048 would reach past the sensor. Setting a
// smaller region goes the other way, because the size has to shrink before there is room for an
// offset.
TEST(GenIGeometry, DisablingTheRegionWritesOffsetsFirstAndReturnsTheFullSensor)
{
    FakeGenI cam;
    AddSensor(cam);
    cam.At("OffsetX").value = 64;
    cam.At("OffsetY").value = 32;
    cam.At("Width").value = 512;
    cam.At("Height").value = 256;
    _tagHLCAM_ROI_ATTR roi{0, 64, 32, 512, 256};
    EXPECT_TRUE(cam.SetROI(roi));
    EXPECT_EQ((std::vector<std::string>{"OffsetX", "OffsetY", "Width", "Height"}), cam.WriteOrder());
    // SetROI also puts what it applied into the caller's record, replacing the region that was
    // passed in.
    EXPECT_EQ(0, roi.nHOffset);
    EXPECT_EQ(2048, roi.nWidth);
    EXPECT_EQ(1536, roi.nHeight);
}

TEST(GenIGeometry, MaxSizeFallsBackToTheSensorOverTheBinning)
{
    FakeGenI cam;
    // With no size feature at all the result is 0 and not an error.
    EXPECT_EQ(0, cam.GetMaxWidth());
    cam.Add("SensorWidth", IntFeature(4096, 0, 65535));
    cam.Add("BinningSelector", EnumFeature({"1x1", "2x2", "4x4"}, 1));
    EXPECT_EQ(4096, cam.GetMaxWidth()) << "SensorWidth stands in for WidthMax";
    EXPECT_EQ(0, cam.GetMaxHeight());
}

// ---- exposure and gain ------------------------------------------------------------

TEST(GenIExposure, MicrosecondFeatureMillisecondInterface)
{
    FakeGenI cam;
    cam.Add("ExposureTime", IntFeature(1000, 10, 1000000, 1));
    // 12.3456 ms is 12345.6 microseconds, and the fraction is cut before the write.
    cam.SetExposureTime(12.3456);
    EXPECT_EQ(12345, cam.At("ExposureTime").value);
    EXPECT_DOUBLE_EQ(12.345, cam.GetExposureTime());
    double min = 0, max = 0;
    cam.GetExposureTimeRange(min, max);
    // The feature's limits are converted like its value: 10 microseconds are 0.01 ms, and 1000000
    // are 1000 ms.
    EXPECT_DOUBLE_EQ(0.01, min);
    EXPECT_DOUBLE_EQ(1000.0, max);
    EXPECT_DOUBLE_EQ(0.001, cam.GetExposureTimeStep());
    // Larger than a signed 32-bit number can hold, so the limit has to stay in 64 bits or floating
    // point until it is divided by 1000.
    cam.At("ExposureTime").max = 3600000000ll;  // one hour in microseconds
    EXPECT_DOUBLE_EQ(3600000.0, cam.GetMaxExposureTime());
}

TEST(GenIGain, FloatGainOnlyTakesTenthsOfADecibel)
{
    FakeGenI cam;
    cam.Add("Gain", FloatFeature(2.4, 0.0, 48.0));
    // 2.4 dB is 24 tenths. The result carries a small extra of 0.00005, so cutting it to a whole
    // number gives 24 even where the product falls slightly short.
    EXPECT_NEAR(24.00005, cam.GetGlobalGain(), 1e-9);
    double min = 0, max = 0;
    cam.GetGlobalGainRange(min, max);
    EXPECT_DOUBLE_EQ(0.0, min);
    EXPECT_DOUBLE_EQ(480.0, max);
    cam.SetGlobalGain(36);
    ASSERT_EQ(1u, cam.fwrites.size());
    EXPECT_DOUBLE_EQ(3.6, cam.fwrites[0].second) << "the dB value, not ten times it";
    EXPECT_STREQ("3.6", cam.GetGlobalGainText());
}

TEST(GenIGain, GainModeFeatureTakesTheValueAsItsMode)
{
    FakeGenI cam;
    cam.Add("Gain", FloatFeature(2.4, 0.0, 48.0));
    cam.Add("GainMode", EnumFeature({"HDR", "High Gain", "Low Gain"}, 0));
    // Both features exist, and the mode feature wins: 2 is taken as the entry index for Low Gain,
    // and the dB value in Gain is not written.
    cam.SetGlobalGain(2);
    EXPECT_EQ(std::vector<int64_t>{2}, cam.WritesTo("GainMode"));
    EXPECT_TRUE(cam.fwrites.empty());
    EXPECT_STREQ("Low Gain", cam.GetGlobalGainText());
    EXPECT_EQ(3, cam.GetGainModeCount());
}

TEST(GenIGain, SelectionByText)
{
    FakeGenI cam;
    cam.Add("AnalogGain", EnumFeature({"x1", "x2", "x4"}, 0));
    cam.SetAnalogGain("x4");
    EXPECT_EQ(2, cam.At("AnalogGain").value);
    cam.writes.clear();
    // Neither an unknown text nor a null pointer may change the selection. The cast picks the text
    // overload for the null.
    cam.SetAnalogGain("x3");
    cam.SetAnalogGain(static_cast<const char*>(nullptr));
    EXPECT_TRUE(cam.writes.empty());
    // Started at -1, so the expected 0 shows that the call really filled in the minimum.
    int min = -1, max = -1;
    cam.GetAnalogGainRange(min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(2, max);
}

TEST(GenITrigger, TriggerModesOnTrigMode)
{
    FakeGenI cam;
    cam.Add("TrigMode", IntFeature(0, 0, 2, 1));
    cam.Add("TrigEdge", IntFeature(0, 0, 1));
    cam.Add("TrigExpType", IntFeature(0, 0, 1));
    cam.Add("TrigDelay1 (us)", IntFeature(0, 0, 1000000));
    cam.Add("TrigDelay2 (us)", IntFeature(0, 0, 1000000));
    // Mode 3 has no counterpart here, so nothing is written, not even the edge or the delay. Mode
    // 4 is stored as 2.
    cam.SetTriggerMode(3, 1, 1, 10);
    EXPECT_TRUE(cam.writes.empty());
    cam.SetTriggerMode(4, 1, 1, 10);
    EXPECT_EQ(std::vector<int64_t>{2}, cam.WritesTo("TrigMode"));
    cam.writes.clear();
    // Mode 1 writes the mode first and its details after it. The one delay value goes into both
    // delay features.
    cam.SetTriggerMode(1, 1, 1, 250);
    EXPECT_EQ((std::vector<std::string>{"TrigMode", "TrigEdge", "TrigExpType", "TrigDelay1 (us)", "TrigDelay2 (us)"}),
              cam.WriteOrder());
    EXPECT_EQ(250, cam.At("TrigDelay2 (us)").value);
    cam.writes.clear();
    // The other arguments differ from the stored ones, yet they are not written either: an
    // unchanged mode ends the call early.
    cam.SetTriggerMode(1, 0, 0, 0);  // already in mode 1
    EXPECT_TRUE(cam.writes.empty());
}

// ---- corrections, cooling, colour, HDR values ----------------------------------------

TEST(GenICooling, TargetByFeatureType)
{
    FakeGenI cam;
    // For an enumeration the temperature is the number in the entry text and not the index: index
    // 3 reads as -30, and asking for -20 selects index 2.
    cam.Add("DeviceTemperatureTarget", EnumFeature({"0", "-10", "-20", "-30"}, 3));
    EXPECT_DOUBLE_EQ(-30.0, cam.GetCoolingTemperature());
    cam.SetCoolingTemperature(-20);
    EXPECT_EQ(2, cam.At("DeviceTemperatureTarget").value);
    cam.SetCoolingTemperature(-25);
    EXPECT_EQ(0, cam.At("DeviceTemperatureTarget").value) << "no entry near the request selects entry 0";

    // Adding the same name again replaces the row, so one test goes through all the types. A
    // boolean target has no temperature to report and reads as 0.
    cam.Add("DeviceTemperatureTarget", BoolFeature(true));
    EXPECT_DOUBLE_EQ(0.0, cam.GetCoolingTemperature());
    cam.Add("DeviceTemperatureTarget", IntFeature(-5, -40, 20));
    // An integer feature takes the whole part, cut towards zero: -12.7 becomes -12 and not -13.
    cam.SetCoolingTemperature(-12.7);
    EXPECT_EQ(-12, cam.At("DeviceTemperatureTarget").value);
    EXPECT_DOUBLE_EQ(-12.0, cam.GetCoolingTemperature());
    cam.Add("DeviceTemperatureTarget", FloatFeature(-5, -40, 20));
    cam.SetCoolingTemperature(-12.5);
    EXPECT_DOUBLE_EQ(-12.5, cam.GetCoolingTemperature());
    // The -10 does not come from the row, whose own default is 0.
    EXPECT_DOUBLE_EQ(-10.0, cam.GetDefaultCoolingTemperature());
    cam.Remove("DeviceTemperatureTarget");
    EXPECT_FALSE(cam.IsSupportCooling());
    EXPECT_DOUBLE_EQ(0.0, cam.GetCoolingTemperature());
}

TEST(GenICorrections, DefectLevelIsCappedByTheLevelTexts)
{
    FakeGenI cam;
    cam.Add("DDPCLevel", EnumFeature({"Off", "Low", "High"}, 0, 1));
    double min = -1, max = -1;
    cam.GetDPCLevelRange(min, max);
    EXPECT_DOUBLE_EQ(0.0, min);
    EXPECT_DOUBLE_EQ(2.0, max);
    // ClampElementValue leaves enumerations alone, so the limit has to come from SetDPCLevel
    // itself: three texts allow 0 to 2, and 5 becomes 2.
    cam.SetDPCLevel(5);
    EXPECT_EQ(2, cam.At("DDPCLevel").value);
    // The default comes from the feature, which was set up with entry 1.
    cam.SetDefaultDPCLevel();
    EXPECT_EQ(1, cam.At("DDPCLevel").value);
    EXPECT_STREQ("Low", cam.GetDPCLevelString());
}

TEST(GenICorrections, BackgroundCommandWaitsForTheStatusWithinALimit)
{
    FakeGenI cam;
    FakeFeature& status = cam.Add("BackgroundCorrectStatus", IntFeature(3, 0, 1000));
    (void)status;
    cam.Add("DarkFieldCorrect", CommandFeature());
    int polls = 0;
    // Plays the camera's part: the status goes from 3 to 4 during the third pause. The count of 3
    // afterwards shows that the wait ends as soon as the rise is seen.
    cam.onPoll = [&] {
        if (++polls == 3)
            cam.At("BackgroundCorrectStatus").value = 4;
    };
    EXPECT_TRUE(cam.BackgroundCorrectCommand("DarkFieldCorrect"));
    EXPECT_EQ(1, cam.At("DarkFieldCorrect").executions);
    EXPECT_EQ(3, polls);

    // A camera whose status never rises: false after the time limit.
    cam.onPoll = nullptr;
    cam.pausedMs = 0;
    // The status still stands at 4 from the first run, so success means a rise above the value at
    // the start of the command and not a certain number.
    EXPECT_FALSE(cam.BackgroundCorrectCommand("DarkFieldCorrect"));
    EXPECT_GE(cam.pausedMs, GenIDeviceCore::BackgroundCorrectTimeoutMs());
    // The wait goes in steps, so it may pass the limit slightly. The time is only added up by
    // PollPause, and the test itself does not wait.
    EXPECT_LE(cam.pausedMs, GenIDeviceCore::BackgroundCorrectTimeoutMs() + 500);
    // A command the camera lacks is not waited for.
    cam.pausedMs = 0;
    EXPECT_FALSE(cam.BackgroundCorrectCommand("Missing"));
    EXPECT_EQ(0, cam.pausedMs);
}

TEST(GenIHdr, ValuesFromRegisterFloatOrLegacyRegister)
{
    FakeGenI cam;
    // The low half of the register holds the factor in units of 1/2048: 0x1000 is 4096, which
    // gives 2.0, and 1.5 is stored as 3072, which is 0x0C00.
    cam.Add("ConfigHDRKScaleFactorReg", RegisterFeature(Bytes({0, 0, 0x10, 0})));
    EXPECT_DOUBLE_EQ(2.0, cam.GetConfigHDRKL());
    cam.SetConfigHDRKL(1.5);
    EXPECT_EQ(Bytes({0, 0, 0x0C, 0}), cam.At("ConfigHDRKScaleFactorReg").bytes);
    // Takes away one source at a time, so that the next one in line has to answer.
    cam.Remove("ConfigHDRKScaleFactorReg");

    cam.Add("ConfigHDRHighGainK", FloatFeature(12.5, 0, 1000));
    EXPECT_DOUBLE_EQ(12.5, cam.GetConfigHDRKH());
    cam.Remove("ConfigHDRHighGainK");

    // Only the legacy register: KL in the first half, KH in the second.
    cam.Add("HDR_KReg", RegisterFeature(Bytes({0x00, 0x07, 0x00, 0x64})));
    EXPECT_DOUBLE_EQ(7.0, cam.GetConfigHDRKL());
    EXPECT_DOUBLE_EQ(100.0, cam.GetConfigHDRKH());
    // Both values share this register, so a setter has to keep the other half: 300 is 0x012C in
    // the last two bytes, and the 7 in front stays.
    cam.SetConfigHDRKH(300);
    EXPECT_EQ(Bytes({0x00, 0x07, 0x01, 0x2C}), cam.At("HDR_KReg").bytes);
    cam.SetConfigHDRKL(9);
    EXPECT_EQ(Bytes({0x00, 0x09, 0x01, 0x2C}), cam.At("HDR_KReg").bytes) << "KL writes the first half";
    EXPECT_TRUE(cam.IsSupportConfigHDRKH());

    cam.Add("ConfigHDRHGBlackLevelReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    cam.Add("ConfigHDRLGBlackLevelReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    // Black levels are stored in units of 1/256: 1.5 gives 384, which is 0x0180, and 2.0 gives
    // 512, which is 0x0200.
    cam.SetConfigHDRDarkfieldValue(1.5, 2.0);
    EXPECT_EQ(Bytes({0, 0, 0x01, 0x80}), cam.At("ConfigHDRHGBlackLevelReg").bytes);
    EXPECT_EQ(Bytes({0, 0, 0x02, 0x00}), cam.At("ConfigHDRLGBlackLevelReg").bytes);
    EXPECT_EQ(0, cam.pauses) << "only the Rundo 3K TDI series pauses";
}

TEST(GenIHdr, RegisterWritesPauseOnTheRundo3KTDISeries)
{
    FakeGenI cam;
    // Makes the family take this camera for the series that needs time after a register write.
    cam.pid = 0xE43A;
    cam.Add("ConfigHDRHighGainKReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    cam.Add("ConfigHDRKScaleFactorReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    cam.Add("ConfigHDRHGBlackLevelReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    cam.Add("ConfigHDRLGBlackLevelReg", RegisterFeature(Bytes({0, 0, 0, 0})));
    cam.SetConfigHDRKH(250);
    cam.SetConfigHDRKL(1.0);
    cam.SetConfigHDRDarkfieldValue(1.0, 1.0);
    // One pause of 1000 ms for each setter call. The last call writes two registers but still
    // pauses once.
    EXPECT_EQ(3, cam.pauses);
    EXPECT_EQ(3000, cam.pausedMs);
    EXPECT_DOUBLE_EQ(250.0, cam.GetConfigHDRKH());
    EXPECT_DOUBLE_EQ(1.0, cam.GetConfigHDRKL());
}

TEST(GenIColour, TemperatureMonoGammaAndSwitches)
{
    FakeGenI cam;
    cam.Add("BalanceWhiteTemperature", IntFeature(6500, 2000, 10000, 0, 5000));
    EXPECT_STREQ("6500K", cam.GetColorTemperatureText());
    double min = 0, max = 0;
    cam.GetColorTemperatureRange(min, max);
    EXPECT_DOUBLE_EQ(2000, min);
    EXPECT_DOUBLE_EQ(10000, max);
    cam.SetDefaultColorTemperature();
    EXPECT_EQ(5000, cam.At("BalanceWhiteTemperature").value);
    // The row is now a float. The value is still cut to a whole number, 4200.7 to 4200, but it
    // must be written through the float member.
    cam.Add("BalanceWhiteTemperature", FloatFeature(6500.0, 2000.0, 10000.0));
    cam.SetColorTemperature(4200.7);
    EXPECT_DOUBLE_EQ(4200.0, cam.At("BalanceWhiteTemperature").fvalue) << "a float feature gets the number";
    cam.Add("Gamma", IntFeature(100, 64, 255));
    // The 200 is not taken from the row, which was set up with a default of 0.
    EXPECT_EQ(200, cam.GetDefaultGamma());
    cam.SetGamma(120);
    EXPECT_EQ(120, cam.GetGamma());
    cam.Add("ColorMode", BoolFeature(false, true));
    cam.SetDefaultMono();
    EXPECT_TRUE(cam.GetMono());
    cam.Add("DigitalHDR", BoolFeature(false));
    cam.SetHDR(true);
    EXPECT_TRUE(cam.GetHDR());
    // Neither feature was added to the table, so the support checks have to answer no.
    EXPECT_FALSE(cam.IsSupportRedGain());
    EXPECT_FALSE(cam.IsSupportNegative());
}
