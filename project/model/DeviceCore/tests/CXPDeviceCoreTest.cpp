// CoaXPress and newer GenICam/CoaXPress families on per-case feature tables.
#include "CXPDeviceCore.h"
#include "FakeGenICam.h"
#include "NewCXPDeviceCore.h"
#include "NewGenIDeviceCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using FakeCXP = FakeGenICam<CXPDeviceCore>;
using FakeNewGenI = FakeGenICam<NewGenIDeviceCore>;
using FakeNewCXP = FakeGenICam<NewCXPDeviceCore>;

namespace {

// Adds the four features that SetTrigger and GetTrigger work on, each with value 0 followed by its
// lowest and highest value.
void AddTrigger(FakeCXP& cam)
{
    cam.Add("AcquisitionTrigMode", IntFeature(0, 0, 2));
    cam.Add("TrigEdge", IntFeature(0, 0, 1));
    cam.Add("TrigExpType", IntFeature(0, 0, 1));
    cam.Add("TrigDelay", IntFeature(0, 0, 100000));
}

} // namespace

// Caller modes 0 and 1 reach the camera unchanged; 4 and 2 both become camera mode 2, which reads
// back as 4. The edge is inverted both ways: caller edge 1 is stored as 0 and comes back as 1.
TEST(CXPTrigger, ModesAndEdgeAreTranslated)
{
    struct Case {
        int mode, edge;
        int64_t cameraMode, cameraEdge;
        int readMode;
    } cases[] = {
        {0, 1, 0, 0, 0},
        {1, 1, 1, 0, 1},
        {4, 0, 2, 1, 4},  // software trigger
        {2, 0, 2, 1, 4},  // any other mode becomes the software trigger
    };
    for (const Case& c : cases) {
        FakeCXP cam;
        AddTrigger(cam);
        // An expected edge of 0 starts at 1 and the reverse, so the check below cannot pass unless
        // SetTrigger really writes the edge.
        cam.At("TrigEdge").value = 1 - c.cameraEdge;  // force a change
        _tagHLCAM_TRIGGER_ATTR t{c.mode, 1, c.edge, 50, 1, 2};
        EXPECT_TRUE(cam.SetTrigger(t));
        EXPECT_EQ(c.cameraMode, cam.At("AcquisitionTrigMode").value) << "mode " << c.mode;
        EXPECT_EQ(c.cameraEdge, cam.At("TrigEdge").value) << "edge " << c.edge;
        EXPECT_EQ(50, cam.At("TrigDelay").value);
        // Starts zeroed, so the exposure mode 1 and delay 50 checked below must come from the
        // camera's features.
        _tagHLCAM_TRIGGER_ATTR back{};
        EXPECT_TRUE(cam.GetTrigger(&back));
        EXPECT_EQ(c.readMode, back.nTgrMode);
        EXPECT_EQ(c.edge, back.nEdgeMode);
        EXPECT_EQ(1, back.nExpMode);
        EXPECT_EQ(50, back.nDelayTm);
    }
}

// The return values must tell missing features and refused writes apart from success, for the
// trigger input and the trigger output alike.
TEST(CXPTrigger, WritesReportWhatTheCameraDid)
{
    FakeCXP cam;
    _tagHLCAM_TRIGGER_ATTR t{1, 0, 1, 0, 1, 2};
    EXPECT_FALSE(cam.IsSupportTrigger());
    EXPECT_FALSE(cam.SetTrigger(t)) << "a camera without the features took nothing";
    EXPECT_FALSE(cam.GetTrigger(&t));
    AddTrigger(cam);
    cam.At("TrigDelay").refuse = true;
    // Moves the delay away from the 0 that AddTrigger stored, so the call has a real change for
    // the camera to refuse.
    t.nDelayTm = 10;
    EXPECT_FALSE(cam.SetTrigger(t)) << "a refused delay is reported";

    _tagHLCAM_TRGOUT_ATTR out{1, 3, 1, 20, 100};
    EXPECT_FALSE(cam.SetTriggerOut(out));
    for (const char* name : {"TrigOutputPort", "TrigOutputKind", "TrigOutputEdge", "TrigOutputDelay", "TrigOutputWidth"})
        cam.Add(name, IntFeature(0, 0, 100000));
    EXPECT_TRUE(cam.SetTriggerOut(out));
    // The log is not cleared in this test, so the exact list also requires that the refused
    // SetTrigger above left no entry in it.
    EXPECT_EQ((std::vector<std::string>{"TrigOutputPort", "TrigOutputKind", "TrigOutputEdge", "TrigOutputDelay",
                                        "TrigOutputWidth"}),
              cam.WriteOrder());
    _tagHLCAM_TRGOUT_ATTR back{};
    EXPECT_TRUE(cam.GetTriggerOut(&back));
    EXPECT_EQ(3, back.nTgrOutMode);
    EXPECT_EQ(100, back.nWidth);
    // The five-argument form builds the record in field order.
    EXPECT_TRUE(cam.SetTriggerOut(2, 4, 0, 30, 200));
    EXPECT_EQ(2, cam.At("TrigOutputPort").value);
    EXPECT_EQ(200, cam.At("TrigOutputWidth").value);
}

// SoftwareTriggerSnap fails while TriggerSoftware is absent, then executes the command once per
// call.
TEST(CXPTrigger, SoftwareTriggerAndTriggerModeFeatures)
{
    FakeCXP cam;
    EXPECT_FALSE(cam.SoftwareTriggerSnap());
    cam.Add("TriggerSoftware", CommandFeature());
    cam.Add("TriggerMode", EnumFeature({"Off", "On"}, 0));
    cam.Add("TriggerSource", EnumFeature({"Line0", "Software"}, 1));
    EXPECT_TRUE(cam.SoftwareTriggerSnap());
    EXPECT_TRUE(cam.SoftwareTriggerSnap());
    EXPECT_EQ(2, cam.At("TriggerSoftware").executions);
    // Mode 1 switches TriggerMode to entry 1, "On", and moves TriggerSource from entry 1,
    // "Software", to entry 0, "Line0".
    cam.SetTriggerMode(1);
    EXPECT_EQ(1, cam.At("TriggerMode").value);
    EXPECT_EQ(0, cam.At("TriggerSource").value);
    // Emptied so that the check below sees mode 4 alone, which must leave both features untouched.
    cam.writes.clear();
    cam.SetTriggerMode(4);
    EXPECT_TRUE(cam.writes.empty());
}

// A disabled region is written as the full sensor at offset 0, and reading a region succeeds only
// when all four ROI features can be read.
TEST(CXPGeometry, RegionOnTheROIFeatures)
{
    FakeCXP cam;
    cam.Add("SensorWidth", IntFeature(8192, 0, 65535));
    cam.Add("SensorHeight", IntFeature(256, 0, 65535));
    for (const char* name : {"ROIOffsetX", "ROIOffsetY", "ROIWidth", "ROIHeight"})
        cam.Add(name, IntFeature(64, 0, 65535));
    // The fields are enable, horizontal and vertical offset, width and height. With enable 0 the
    // 64 and 128 values are ignored in favour of 0, 0, 8192 and 256.
    _tagHLCAM_ROI_ATTR off{0, 64, 64, 128, 128};
    EXPECT_TRUE(cam.SetROI(off));
    EXPECT_EQ((std::vector<std::string>{"ROIOffsetX", "ROIOffsetY", "ROIWidth", "ROIHeight"}), cam.WriteOrder());
    EXPECT_EQ(8192, cam.At("ROIWidth").value);
    EXPECT_EQ(256, cam.At("ROIHeight").value);
    EXPECT_EQ(64, off.nHOffset) << "the caller's record is left as it was";
    _tagHLCAM_ROI_ATTR roi{};
    EXPECT_TRUE(cam.GetROI(&roi));
    // The flag reads back as 1 although the region was set with 0, so it does not tell a full
    // frame from a smaller region.
    EXPECT_EQ(1, roi.bEnable);
    EXPECT_EQ(0, roi.nHOffset);
    EXPECT_EQ(8192, roi.nWidth);
    cam.writes.clear();
    // This form writes axis by axis, offset before size, whereas the record form writes both
    // offsets before both sizes.
    cam.SetROI(8, 4, 1024, 128);
    EXPECT_EQ((std::vector<std::string>{"ROIOffsetX", "ROIWidth", "ROIOffsetY", "ROIHeight"}), cam.WriteOrder());
    cam.At("ROIHeight").refuse = true;
    _tagHLCAM_ROI_ATTR on{1, 0, 0, 512, 64};
    EXPECT_FALSE(cam.SetROI(on)) << "a refused height is reported";
    cam.Remove("ROIHeight");
    EXPECT_FALSE(cam.GetROI(&roi));
    // A partly readable region is reported as unread and leaves the record alone.
    _tagHLCAM_ROI_ATTR kept{0, 11, 12, 13, 14};
    EXPECT_FALSE(cam.GetROI(&kept));
    EXPECT_EQ(0, kept.bEnable);
    EXPECT_EQ(11, kept.nHOffset);
    EXPECT_EQ(13, kept.nWidth);
    EXPECT_EQ(14, kept.nHeight);
    // These give the sensor size, not the region: the region width was set to 1024 above and would
    // show here otherwise.
    EXPECT_EQ(8192, cam.GetWidth());
    EXPECT_EQ(256, cam.GetHeight());
}

// The PixelFormat entry index selects both results, so index 1 gives depth 10 and move 64;
// GetBitOfDepthIndex returns the index itself.
TEST(CXPGeometry, BitDepthAndMoveFollowThePixelFormat)
{
    struct Case {
        int64_t format;
        int depth, move;
    } cases[] = {{0, 8, 1}, {1, 10, 64}, {2, 12, 16}};
    for (const Case& c : cases) {
        FakeCXP cam;
        cam.Add("PixelFormat", EnumFeature({"Mono8", "Mono10", "Mono12"}, c.format));
        EXPECT_EQ(c.depth, cam.GetBitOfDepth());
        EXPECT_EQ(c.move, cam.GetMove());
        EXPECT_EQ(c.format, cam.GetBitOfDepthIndex());
    }
    FakeCXP cam;
    cam.Add("PixelFormat", EnumFeature({"Mono8", "Mono10", "Mono12"}, 0));
    // The argument is the entry index, not a number of bits: 2 selects "Mono12".
    cam.SetBitOfDepth(2);
    EXPECT_EQ(2, cam.At("PixelFormat").value);
    std::vector<char*> list;
    cam.GetBitOfDepthList(list);
    EXPECT_EQ(3u, list.size());
}

// The camera feature counts in thousandths of the caller's exposure unit, so limits and step are
// divided by 1000 on reading and values multiplied by 1000 on writing.
TEST(CXPExposure, FeaturesAndLineScanSettings)
{
    FakeCXP cam;
    cam.Add("AcquisitionExpTime", IntFeature(500, 10, 1000000, 1));
    double min = 0, max = 0, step = 0;
    EXPECT_TRUE(cam.GetExposureAttr(min, max, step));
    // The raw lowest value 10 becomes 0.01, the highest 1000000 becomes 1000, and the step 1
    // becomes 0.001.
    EXPECT_DOUBLE_EQ(0.01, min);
    EXPECT_DOUBLE_EQ(1000.0, max);
    EXPECT_DOUBLE_EQ(0.001, step);
    cam.SetExposureTime(2.5);
    EXPECT_EQ(2500, cam.At("AcquisitionExpTime").value) << "exposure moves to AcquisitionExpTime";
    cam.Add("DPCLevel", EnumFeature({"Off", "Low", "High"}, 0));
    cam.SetDPCLevel(1);
    EXPECT_EQ(1, cam.At("DPCLevel").value);
    cam.Add("DSNUMode", BoolFeature(false));
    cam.SetDSNU(true);
    EXPECT_TRUE(cam.IsDSNUOn());

    cam.Add("TDIStagesP1", EnumFeature({"16", "32", "64", "128"}, 0));
    // Stages are chosen by entry text and read back as an index: "64" is entry 2. The unknown text
    // "48" below leaves that entry selected.
    cam.SetTDIStagesP1("64");
    EXPECT_EQ(2, cam.GetTDIStagesP1());
    EXPECT_STREQ("64", cam.GetTDIStagesP1String());
    cam.SetTDIStagesP1("48");
    EXPECT_EQ(2, cam.GetTDIStagesP1());

    cam.Add("AcquisitionLineRate", FloatFeature(10000, 100, 200000));
    cam.SetLineRate(25000.5);
    EXPECT_DOUBLE_EQ(25000.5, cam.GetLineRate());

    // Without the feature the range cannot be read, yet exposure still counts as supported, so
    // IsSupportExposureTime is no proof that GetExposureAttr will succeed.
    cam.Remove("AcquisitionExpTime");
    EXPECT_FALSE(cam.GetExposureAttr(min, max, step));
    EXPECT_TRUE(cam.IsSupportExposureTime());
    EXPECT_FALSE(cam.IsSupportImageMode());
}

TEST(CXPExposure, ScanLengthSwitchesGrabberAndCameraToAreaScan)
{
    FakeCXP cam;
    // The last argument, 1, puts these features in a different table from the camera's own, and At
    // needs the same number to find them.
    for (const char* name : {"BufferHeight", "ScanLength", "SegmentsPerBuffer"})
        cam.Add(name, IntFeature(8, 0, 100000), 1);
    cam.Add("DeviceScanType", EnumFeature({"Areascan", "Linescan"}, 1));
    cam.Add("Height", IntFeature(1, 1, 100000));
    cam.SetScanLength(2048);
    // The three features of table 1 come first, then the scan type, and the height last. The
    // requested 2048 lands in Height while BufferHeight drops to 1.
    EXPECT_EQ((std::vector<std::string>{"BufferHeight", "ScanLength", "SegmentsPerBuffer", "DeviceScanType", "Height"}),
              cam.WriteOrder());
    EXPECT_EQ(1, cam.At("BufferHeight", 1).value);
    EXPECT_EQ(0, cam.At("DeviceScanType").value);
    EXPECT_EQ(2048, cam.At("Height").value);
}

// The target is read from CoolOperationTemperature but written to SetSensorTemperature, which also
// supplies the range: the upper limit is its 20, not the other feature's 40.
TEST(CXPCooling, TargetWrittenOneFeatureReadBackFromAnother)
{
    FakeCXP cam;
    EXPECT_FALSE(cam.IsSupportCooling());
    cam.Add("CoolOperationTemperature", IntFeature(-15, -40, 40));
    cam.Add("SetSensorTemperature", FloatFeature(-15, -40, 20));
    EXPECT_DOUBLE_EQ(-15.0, cam.GetCoolingTemperature());
    EXPECT_DOUBLE_EQ(cam.GetCoolingTemperature(), cam.GetDefaultCoolingTemperature());
    double min = 0, max = 0;
    cam.GetCoolingRange(min, max);
    EXPECT_DOUBLE_EQ(-40, min);
    EXPECT_DOUBLE_EQ(20, max);
    cam.SetCoolingTemperature(-20);
    EXPECT_DOUBLE_EQ(-20, cam.At("SetSensorTemperature").fvalue);
    // Adds the same name again as a boolean; the reading is then 0 instead of -15.
    cam.Add("CoolOperationTemperature", BoolFeature(true));
    EXPECT_DOUBLE_EQ(0.0, cam.GetCoolingTemperature());

    cam.Add("FanOperationMode", EnumFeature({"Auto", "Manual"}, 0));
    cam.Add("FanDutyFactor", IntFeature(0, 0, 100));
    cam.SetFanSpeed(70);
    // The mode must be written before the duty factor. The first entry is left from
    // SetCoolingTemperature, since the log was not cleared in between.
    EXPECT_EQ((std::vector<std::string>{"SetSensorTemperature", "FanOperationMode", "FanDutyFactor"}), cam.WriteOrder());
    EXPECT_EQ(70, cam.At("FanDutyFactor").value);
}

// Both texts are written at full register width whatever their length: 16 bytes for the serial
// number and 32 for the name.
TEST(CXPIdentity, SerialNumberAndNameRegisters)
{
    FakeCXP cam;
    char sn[] = "CXP123";
    EXPECT_TRUE(cam.WriteSN(sn));
    ASSERT_EQ(16u, cam.registers[0x20B0].size()) << "a short serial number is padded to the register";
    EXPECT_STREQ("CXP123", cam.GetSN());
    char name[] = "Line camera";
    EXPECT_TRUE(cam.WriteCameraName(name));
    EXPECT_EQ(32u, cam.registers[0x2020].size());
}

// Without TemperatureCompensation the offset goes to a register that is not read back, so the
// getter stays 0 and support is denied; with the feature, writing and reading both use it.
TEST(NewGenI, TemperatureOffsetOnFeatureOrRegister)
{
    FakeNewGenI cam;
    cam.SetTemperatureOffset(-3);
    ASSERT_EQ(1u, cam.registerWrites.size());
    EXPECT_EQ(0x10008u, cam.registerWrites[0].first);
    // The offset occupies the last byte alone, in two's complement: -3 is 256 - 3 = 253, or 0xFD.
    // The sign is not extended into the other three bytes.
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 0, 0xFD}), cam.registerWrites[0].second);
    EXPECT_EQ(0, cam.GetTemperatureOffset());
    EXPECT_FALSE(cam.IsSupportTemperatureOffset());

    cam.Add("TemperatureCompensation", FloatFeature(0, -20, 20));
    cam.SetTemperatureOffset(5);
    EXPECT_DOUBLE_EQ(5.0, cam.At("TemperatureCompensation").fvalue);
    EXPECT_EQ(5, cam.GetTemperatureOffset());
    EXPECT_TRUE(cam.IsSupportTemperatureOffset());
}

TEST(NewGenI, SensorTemperatureRegisterAndSensorMode)
{
    FakeNewGenI cam;
    EXPECT_DOUBLE_EQ(0.0, cam.GetTemperature()) << "an unreadable register gives 0";
    // A big-endian IEEE 754 float: 0x41C80000 has exponent 131 - 127 = 4 and fraction 1.5625,
    // giving 1.5625 * 16 = 25.
    cam.registers[0xA050] = {0x41, 0xC8, 0x00, 0x00};
    EXPECT_DOUBLE_EQ(25.0, cam.GetTemperature());
    cam.Add("SensorMode", EnumFeature({"A", "B"}, 0));
    // With both features present this one wins: index 2, "Fast" and a count of 3 could not come
    // from the two-entry SensorMode.
    cam.Add("SensorOperationMode", EnumFeature({"Normal", "HDR", "Fast"}, 2));
    EXPECT_EQ(2, cam.GetSensorMode());
    EXPECT_STREQ("Fast", cam.GetSensorModeString());
    EXPECT_EQ(3, cam.GetSensorModeCount());
}

TEST(NewCXP, SerialNumberRegisterWithGenICamTriggerAndRegion)
{
    FakeNewCXP cam;
    cam.registers[0x20B0] = std::vector<uint8_t>(16, 0);
    const char text[] = "NEWCXP0001";
    // The minus 1 leaves out the terminator, so ten characters are copied and the six zero bytes
    // that remain end the string.
    std::copy(text, text + sizeof text - 1, cam.registers[0x20B0].begin());
    EXPECT_STREQ("NEWCXP0001", cam.GetSN());
    char sn[] = "X";
    EXPECT_TRUE(cam.WriteSN(sn));
    EXPECT_EQ(16u, cam.registers[0x20B0].size());
    // Region and trigger stay those of the GenICam family.
    cam.Add("WidthMax", IntFeature(1024, 0, 65535));
    cam.Add("HeightMax", IntFeature(1024, 0, 65535));
    cam.Add("Width", IntFeature(1024, 0, 1024));
    cam.Add("Height", IntFeature(1024, 0, 1024));
    cam.Add("OffsetX", IntFeature(0, 0, 1024));
    cam.Add("OffsetY", IntFeature(0, 0, 1024));
    // An enabled region goes to OffsetX and its companions here, not to the ROI-prefixed features
    // that CXPDeviceCore uses.
    _tagHLCAM_ROI_ATTR roi{1, 100, 100, 256, 256};
    EXPECT_TRUE(cam.SetROI(roi));
    EXPECT_EQ(100, cam.At("OffsetX").value);
    cam.Add("TrigMode", IntFeature(0, 0, 2));
    // Caller mode 4 is again stored as camera mode 2, but in TrigMode instead of
    // AcquisitionTrigMode.
    cam.SetTriggerMode(4, 0, 0, 0);
    EXPECT_EQ(2, cam.At("TrigMode").value);
}
