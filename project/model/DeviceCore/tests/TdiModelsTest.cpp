// TDI line-scan models and the CoaXPress area-scan model on per-case
// feature tables.
#include "FakeGenICam.h"
#include "Orvek3150DeviceCore.h"
#include "Orvek5KTDIDeviceCore.h"
#include "Rundo12KTDIDeviceCore.h"
#include "Rundo3KTDIA1DeviceCore.h"
#include "Rundo6KTDIDeviceCore.h"
#include "WMR64MMainManager.h"
#include "ZD4KTDIDeviceCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Models take the stage count from the entry's text, not from its index: index 4 means 128 stages,
// index 3 means 64. Index 0 is the text "0", the case that must not be used as a stage count.
std::vector<std::string> Stages() { return {"0", "16", "32", "64", "128", "256"}; }

// Adds the features a TDI model reads, starting in TDI operation. P1 and TDIStages share the given
// index while P2 is fixed at 16 stages, so a result shows which of them the model used. The
// exposure feature holds 3.0, a value that no expected TDI exposure equals, so reading it by
// mistake is noticed.
template <class Model>
void AddTdi(FakeGenICam<Model>& cam, int64_t stageIndex, double lineRate)
{
    cam.Add("OperationMode", EnumFeature({"TDI", "Area"}, 0));
    cam.Add("TDIStagesP1", EnumFeature(Stages(), stageIndex));
    cam.Add("TDIStagesP2", EnumFeature(Stages(), 1));
    cam.Add("TDIStages", EnumFeature(Stages(), stageIndex));
    cam.Add("ReadoutMode", EnumFeature({"Normal", "HighSpeed", "HighDynamic"}, 0));
    cam.Add("AcquisitionLineRate", FloatFeature(lineRate, 1.0, 1e9));
    cam.Add("ExposureTime", FloatFeature(3.0, 0.01, 1000.0));
}

// A camera that keeps a line rate slightly off the one written.
class DriftingRundo6K : public FakeGenICam<Rundo6KTDIDeviceCore>
{
public:
    int rateWrites = 0;
    void SetElementdBValue(const char* name, double value) override
    {
        FakeGenICam<Rundo6KTDIDeviceCore>::SetElementdBValue(name, value);
        if (std::string(name) == "AcquisitionLineRate") {
            ++rateWrites;
            // Shifts the stored rate after the base class has taken the write, so reading it back
            // never matches what was asked.
            At("AcquisitionLineRate").fvalue = value + 0.25;
        }
    }
};

} // namespace

TEST(TdiModels, FirmwareCodeFromHexadecimalVersionCharacters)
{
    // The two models read a different number of leading characters: three for the Orvek 5K, giving
    // 0x2A1, and two for the Rundo 12K, giving 0x2A. Upper and lower case count the same.
    for (const char* version : {"2A1.0.3", "2a1.0.3"}) {
        FakeGenICam<Orvek5KTDIDeviceCore> orvek;
        orvek.Add("DeviceVersion", StringFeature(version));
        EXPECT_EQ(0x2A1, orvek.GetBCD()) << version;
        FakeGenICam<Rundo12KTDIDeviceCore> rundo;
        rundo.Add("DeviceVersion", StringFeature(version));
        EXPECT_EQ(0x2A, rundo.GetBCD()) << version;
    }
    EXPECT_EQ(0x200, Orvek5KTDIDeviceCore::HexDigits("2", 3)) << "missing characters count as 0";
    EXPECT_EQ(0, Orvek5KTDIDeviceCore::HexDigits(nullptr, 3));
}

TEST(TdiModels, ExposureAndLineRateConvertThroughTheStages)
{
    FakeGenICam<Orvek5KTDIDeviceCore> cam;
    AddTdi(cam, 4, 20000.0);  // 128 stages
    // Exposure in ms is stages / line rate * 1000: 128 / 20000 * 1000 = 6.4. The rate is then
    // moved to 1000 so that the next write has to bring it back to 20000.
    EXPECT_DOUBLE_EQ(6.4, cam.GetExposureTime());
    cam.At("AcquisitionLineRate").fvalue = 1000.0;
    cam.SetExposureTime(6.4);
    EXPECT_DOUBLE_EQ(20000.0, cam.At("AcquisitionLineRate").fvalue);

    cam.At("TDIStagesP1").value = 3;  // 64 stages
    cam.SetExposureTime(0);
    // 64 stages / 0.001 ms * 1000 = 64000000 lines per second, so a zero exposure gives a very
    // high but finite rate.
    EXPECT_DOUBLE_EQ(64000000.0, cam.At("AcquisitionLineRate").fvalue) << "zero exposure divides by 0.001";
    cam.At("AcquisitionLineRate").fvalue = 0.0;
    // 64 / 1 * 1000 = 64000 ms, the longest way to read a missing rate without dividing by zero.
    EXPECT_DOUBLE_EQ(64000.0, cam.GetExposureTime()) << "a zero line rate counts as 1";

    // Area operation: the exposure feature itself.
    cam.At("OperationMode").value = 1;
    // Outside TDI operation the stages and the line rate play no part; the value passes through
    // unconverted in both directions.
    cam.SetExposureTime(12.5);
    EXPECT_DOUBLE_EQ(12.5, cam.At("ExposureTime").fvalue);
    EXPECT_DOUBLE_EQ(12.5, cam.GetExposureTime());
}

TEST(TdiModels, Rundo3KA1WritesItsFixedLineRateForZeroStages)
{
    FakeGenICam<Rundo3KTDIA1DeviceCore> cam;
    AddTdi(cam, 0, 20000.0);  // stage text "0"
    // Zero stages would give a rate of 0 by the usual formula, so this model writes 1080000
    // whatever exposure is asked.
    cam.SetExposureTime(5.0);
    EXPECT_DOUBLE_EQ(1080000.0, cam.At("AcquisitionLineRate").fvalue);
    EXPECT_EQ(12, cam.GetBitOfDepth());
}

TEST(TdiModels, Rundo6KUsesSecondStagesInReadoutModeOneAndRetriesTheLineRate)
{
    DriftingRundo6K cam;
    AddTdi(cam, 4, 20000.0);
    cam.At("ReadoutMode").value = 1;  // stages of P2: 16
    cam.At("AcquisitionLineRate").fvalue = 16000.0;
    // 16 stages / 16000 * 1000 = 1.0 ms. Had P1 been used, its 128 stages would have given 8.0.
    EXPECT_DOUBLE_EQ(1.0, cam.GetExposureTime());
    cam.SetExposureTime(2.0);
    EXPECT_EQ(4, cam.rateWrites) << "a camera that never takes the rate exactly gets four attempts";
    // The target is 16 / 2.0 * 1000 = 8000, and the last of the four writes leaves it with the
    // drift of 0.25. The limit on attempts is what ends the loop for such a camera.
    EXPECT_DOUBLE_EQ(8000.25, cam.At("AcquisitionLineRate").fvalue);

    FakeGenICam<Rundo6KTDIDeviceCore> exact;
    AddTdi(exact, 4, 20000.0);
    // The plain fake stores what it is given, so the first reading back matches and no second
    // write follows. The rate asked, 128 / 6.4 * 1000 = 20000, is already set but is written all
    // the same.
    exact.SetExposureTime(6.4);
    EXPECT_EQ(1u, exact.WritesTo("AcquisitionLineRate").size());
}

TEST(TdiModels, DsnuPrnuCommandPollsUntilTheStatusRisesOrTheTimeoutPasses)
{
    FakeGenICam<Orvek5KTDIDeviceCore> cam;
    cam.Add("DSNUGenerateAll", CommandFeature());
    // The status starts at 5 and not at 0: finishing is recognised by a rise over the value found
    // at the start, so a nonzero status alone must not count as done.
    cam.Add("DSNUStatus", IntFeature(5, 0, 1000));
    EXPECT_FALSE(cam.DSNUPRNUCommand("DSNUGenerateAll", true, true, 1000));
    EXPECT_EQ(3, cam.pauses) << "checks at 500, 1000 and 1500 ms; the last one is past the timeout";
    EXPECT_EQ(1, cam.At("DSNUGenerateAll").executions) << "the command is sent all the same";

    cam.pauses = 0;
    int polls = 0;
    // Stands in for the camera finishing its work: the status goes from 5 to 6 during the second
    // poll, long before the 10 s timeout, and the command returns at that check.
    cam.onPoll = [&] {
        if (++polls == 2)
            cam.At("DSNUStatus").value = 6;
    };
    EXPECT_TRUE(cam.DSNUPRNUCommand("DSNUGenerateAll", true, true, 10000));
    EXPECT_EQ(2, cam.pauses);

    cam.pauses = 0;
    // The third argument switches waiting off. The result is then true at once, even with a
    // timeout of 0 and an unchanged status.
    EXPECT_TRUE(cam.DSNUPRNUCommand("DSNUGenerateAll", true, false, 0));
    EXPECT_EQ(0, cam.pauses) << "without waiting nothing is polled";
}

TEST(TdiModels, BufferHeightIsLimitedToTheMemoryBudget)
{
    struct Case {
        int64_t pixelFormat;
        int64_t limit;
    } cases[] = {{1, 4000}, {0, 8000}};  // 16-bit halves the budget
    // The limit depends on the pixel format: entry 0 allows 8000 lines at a width of 8192, entry 1
    // needs twice the memory per pixel and allows 4000.
    for (const Case& c : cases) {
        FakeGenICam<WMR64MMainManager> cam;
        cam.Add("PixelFormat", EnumFeature({"Mono8", "Mono10", "Mono12"}, c.pixelFormat));
        cam.Add("Width", IntFeature(8192, 16, 16384));
        cam.Add("BufferHeight", IntFeature(100000, 1, 1000000), HLXML_DEVICE_GRABBER);
        // Cuts the height already set in the grabber, here from 100000 down to the limit.
        cam.LimitBufferHeight(1000);
        EXPECT_EQ(c.limit, cam.At("BufferHeight", HLXML_DEVICE_GRABBER).value);

        _tagHLCAM_ELEMENT element{};
        element.pName = "SegmentsPerBuffer";
        element.vValue.n = 50000;
        // Works on a value that is about to be written and changes it inside the element, so the
        // caller passes on the limited number. The feature name decides whether the limit applies.
        cam.LimitHeight(element, 1000);
        EXPECT_EQ(c.limit, element.vValue.n);
        element.vValue.n = 0;
        cam.LimitHeight(element, 1000);
        EXPECT_EQ(1, element.vValue.n) << "at least one line";
        element.pName = "Width";
        element.vValue.n = 50000;
        cam.LimitHeight(element, 1000);
        EXPECT_EQ(50000, element.vValue.n) << "other features are left alone";
    }
    // A region width of 0 gives no limit instead of a division by zero.
    FakeGenICam<WMR64MMainManager> cam;
    cam.Add("Width", IntFeature(0, 0, 16384));
    cam.Add("BufferHeight", IntFeature(100000, 1, 1000000), HLXML_DEVICE_GRABBER);
    // With no width there is no line size to divide the budget by, so the height stays as it was.
    cam.LimitBufferHeight(1000);
    EXPECT_EQ(100000, cam.At("BufferHeight", HLXML_DEVICE_GRABBER).value);
}

TEST(TdiModels, RegionWritesAndHeightOfTheScannedBuffer)
{
    FakeGenICam<Orvek5KTDIDeviceCore> cam;
    for (const char* name : {"OffsetX", "OffsetY", "Width", "Height"})
        cam.Add(name, IntFeature(8, 0, 65535));
    cam.Add("WidthMax", IntFeature(8192, 0, 65535));
    cam.Add("HeightMax", IntFeature(1024, 0, 65535));
    // A record with the enable flag 0 asks for the full frame, so its offsets of 100 and size of
    // 10 are ignored in favour of 0, WidthMax and HeightMax.
    _tagHLCAM_ROI_ATTR roi{0, 100, 100, 10, 10};
    EXPECT_TRUE(cam.SetROI(roi));
    // Offsets go first: with OffsetX still at 8, a width of 8192 would reach past the 8192 columns
    // available.
    EXPECT_EQ((std::vector<std::string>{"OffsetX", "OffsetY", "Width", "Height"}), cam.WriteOrder());
    EXPECT_EQ(0, cam.At("OffsetX").value);
    EXPECT_EQ(8192, cam.At("Width").value);
    EXPECT_EQ(1024, cam.At("Height").value);
    cam.writes.clear();
    cam.SetROI(16, 32, 640, 480);
    EXPECT_EQ((std::vector<std::string>{"OffsetX", "Width"}), cam.WriteOrder()) << "horizontal only";

    cam.Add("DeviceScanType", EnumFeature({"Areascan", "Linescan"}, 1));
    cam.Add("SegmentsPerBuffer", IntFeature(0, 0, 65535), HLXML_DEVICE_GRABBER);
    cam.Add("BufferHeight", IntFeature(0, 0, 65535), HLXML_DEVICE_GRABBER);
    // On a line-scan camera the height is the number of lines in the grabber's buffer, not the
    // camera's own Height of 1024. An empty setting of 0 reads as 1, so callers never get a zero
    // height.
    EXPECT_EQ(1, cam.GetHeight());
    cam.At("BufferHeight", HLXML_DEVICE_GRABBER).value = 2048;
    EXPECT_EQ(2048, cam.GetHeight());
}

TEST(TdiModels, BitDepthAndNamesOfTheDerivedModels)
{
    FakeGenICam<ZD4KTDIDeviceCore> zd4k;
    zd4k.Add("ReadoutMode", EnumFeature({"A", "B", "C"}, 2));
    EXPECT_EQ(12, zd4k.GetBitOfDepth());
    zd4k.At("ReadoutMode").value = 0;
    EXPECT_EQ(10, zd4k.GetBitOfDepth());
    EXPECT_STREQ("ZD4KTDI", zd4k.GetCameraName());
    EXPECT_TRUE(zd4k.IsRundoTDISeries());
    EXPECT_STREQ("TDIStagesP1", zd4k.GetTDIStagesP1NodeName());

    FakeGenICam<WMR64MMainManager> wmr;
    wmr.Add("PixelFormat", EnumFeature({"a", "b", "c"}, 1));
    // The entry texts hold no digits here, so the depth must come from the entry's index and not
    // from its name.
    EXPECT_EQ(9, wmr.GetBitOfDepth());
    EXPECT_FALSE(wmr.IsRundoTDISeries());
    EXPECT_STREQ("TDIStages", wmr.GetTDIStagesP1NodeName());
}

TEST(Orvek3150, BinningTextSensorModeTriggerAndRegion)
{
    FakeGenICam<Orvek3150DeviceCore> cam;
    cam.Add("BinningHorizontal", EnumFeature({"X1", "X2", "X4"}, 0));
    cam.Add("BinningVertical", EnumFeature({"X1", "X2", "X4"}, 0));
    EXPECT_STREQ("BinOff", cam.GetBinningString());
    cam.At("BinningHorizontal").value = 1;
    cam.At("BinningVertical").value = 1;
    EXPECT_STREQ("Bin2X2", cam.GetBinningString());

    cam.Add("SensorOperationMode", IntFeature(0, 0, 3));
    cam.Add("SensorMode", IntFeature(0, 0, 3));
    cam.Add("PixelFormat", EnumFeature({"Mono8", "Mono10", "Mono12"}, 0));
    // The pixel format is moved to entry 2, Mono12, before the sensor mode is written.
    // SensorOperationMode is present too but must not be touched, as the write order shows.
    cam.SetSensorMode(1);
    EXPECT_EQ((std::vector<std::string>{"PixelFormat", "SensorMode"}), cam.WriteOrder());
    EXPECT_EQ(2, cam.At("PixelFormat").value);

    for (const char* name : {"TriggerMode", "TriggerSource", "ExposureMode", "TriggerActivation"})
        cam.Add(name, IntFeature(0, 0, 2));
    cam.writes.clear();
    // Trigger mode 4 does not fit the features, which end at 2. It is expressed as TriggerMode 1
    // with TriggerSource 1, and GetTrigger has to turn that back into 4.
    _tagHLCAM_TRIGGER_ATTR software{4, 1, 1, 0, 1, 0};
    EXPECT_TRUE(cam.SetTrigger(software));
    EXPECT_EQ(1, cam.At("TriggerMode").value);
    EXPECT_EQ(0, cam.At("ExposureMode").value);
    EXPECT_EQ(1, cam.At("TriggerSource").value);
    _tagHLCAM_TRIGGER_ATTR back{};
    EXPECT_TRUE(cam.GetTrigger(&back));
    EXPECT_EQ(4, back.nTgrMode);

    for (const char* name : {"OffsetX", "OffsetY", "Width", "Height"})
        cam.Add(name, IntFeature(0, 0, 65535));
    cam.writes.clear();
    cam.SetROI(10, 20, 640, 480);
    // This model finishes the horizontal pair before the vertical one and writes all four values,
    // unlike the TDI model above, which leaves the vertical pair out of this call.
    EXPECT_EQ((std::vector<std::string>{"OffsetX", "Width", "OffsetY", "Height"}), cam.WriteOrder());
    EXPECT_DOUBLE_EQ(-1.0, cam.GetLineTime());
}
