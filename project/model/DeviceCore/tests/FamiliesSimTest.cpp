// The camera families on simulated cameras, through the camera SDK: USB on
// numbered capabilities, GenICam on a GigE Vision camera, CoaXPress behind a
// frame grabber.
#include "CXPDeviceCore.h"
#include "NewGenIDeviceCore.h"
#include "SimCamera.h"
#include "USBDeviceCore.h"

#include <QStringList>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the simulated camera at the given index and wraps it in the family under test. A SimSdk
// has to exist first, and the result is null when the camera does not open, so callers assert on
// it before use.
template <class Family>
std::unique_ptr<Family> OpenAs(int index)
{
    auto* record = new _tagHLCAM{index, nullptr};
    // Success needs both the return code and a device handle. Until the family object is built
    // nothing else holds the record, so the failure path deletes it here.
    if (HLCAM_Dev_Open(record) != HLCAM_OK || !record->hDevice) {
        delete record;
        return nullptr;
    }
    return std::make_unique<Family>(record);
}

// Reads four bytes and joins them with the highest byte first, so 00 00 00 03 gives 3. A failed
// read is reported as a test failure, and the zeroed buffer keeps the result defined.
unsigned Register32(GenIDeviceCore& cam, quint64 address)
{
    unsigned char b[4] = {0, 0, 0, 0};
    EXPECT_TRUE(cam.ReadRegister(address, reinterpret_cast<char*>(b), 4));
    // The first byte is made unsigned before the shift by 24, since as an int a value of 0x80 or
    // more would reach the sign bit.
    return unsigned(b[0]) << 24 | unsigned(b[1]) << 16 | unsigned(b[2]) << 8 | b[3];
}

} // namespace

// ---- GenICam on a GigE Vision camera ------------------------------------------------

TEST(GenISim, IdentityAndSerialNumberRegisters)
{
    // Declared before the camera object, so it is destroyed after it and the simulation outlives
    // its user. The other tests in this file keep the same order.
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    EXPECT_EQ(0xE43D, cam->GetPID());
    // The repeated call checks that a second request gives the same id as the first.
    EXPECT_EQ(0xE43D, cam->GetPID());
    EXPECT_EQ(0x2000, cam->GetBCD());
    EXPECT_STREQ("1.2.3", cam->GetFirmwareVersion());
    EXPECT_GT(std::strlen(cam->GetSN()), 0u);
    char sn[] = "ZE990SN-12345678";
    EXPECT_TRUE(cam->WriteSN(sn));
    EXPECT_STREQ("ZE990SN-12345678", cam->GetSN());
    // Shorter than the number written before: reading back exactly AB1 proves that no tail of the
    // 16 characters is left behind.
    char shortSn[] = "AB1";
    EXPECT_TRUE(cam->WriteSN(shortSn));
    EXPECT_STREQ("AB1", cam->GetSN());
    EXPECT_TRUE(cam->IsSupportGenicamCamera());
    EXPECT_FALSE(cam->IsSupportGenicamCameralink());
}

TEST(GenISim, WritesAreClampedAndOnlyChangesAreWritten)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    QStringList log;
    // Connected before the first write, so the log holds a line for every write that the test
    // causes.
    QObject::connect(cam.get(), &DeviceCore::signalAddStringLog, [&log](const QString& s) { log << s; });
    cam->SetWidth(301);
    EXPECT_EQ(300, cam->GetWidth()) << "down onto the width step of 4";
    cam->SetExposureTime(5.0);
    // The value is already set, so this call must not write: the filter below finds one line for
    // two calls. The log shows 5000 because the interface takes milliseconds and the feature holds
    // microseconds.
    cam->SetExposureTime(5.0);
    EXPECT_EQ(1, log.filter("Set ExposureTime").size());
    EXPECT_TRUE(log.contains("Set ExposureTime To 5000"));
    // 12.3456 ms is 12345.6 microseconds. The fraction is cut, not rounded, so 12.345 comes back
    // and not 12.346.
    cam->SetExposureTime(12.3456);
    EXPECT_DOUBLE_EQ(12.345, cam->GetExposureTime());
    double min = 0, max = 0;
    cam->GetExposureTimeRange(min, max);
    EXPECT_GT(max, min);
}

TEST(GenISim, MirroredRegionRoundTrip)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    const int maxW = cam->GetMaxWidth();
    const int maxH = cam->GetMaxHeight();
    // The region below ends at column 40 + 200 = 240 and must fit the sensor, otherwise clamping
    // would change the numbers that the test compares.
    ASSERT_GT(maxW, 300);
    cam->SetHorizontalMirror(true);
    cam->SetVerticalMirror(true);
    _tagHLCAM_ROI_ATTR wanted{1, 40, 24, 200, 100};
    EXPECT_TRUE(cam->SetROI(wanted));
    // With the mirror on, the offset counts from the opposite edge: what remains of the sensor
    // after the requested offset and width. GetROI applies the same formula backwards, so the
    // caller sees 40 again.
    EXPECT_EQ(maxW - 40 - 200, cam->GetElementValue("OffsetX"));
    EXPECT_EQ(maxH - 24 - 100, cam->GetElementValue("OffsetY"));
    _tagHLCAM_ROI_ATTR back{};
    EXPECT_TRUE(cam->GetROI(&back));
    EXPECT_EQ(1, back.bEnable);
    EXPECT_EQ(40, back.nHOffset);
    EXPECT_EQ(24, back.nVOffset);
    EXPECT_EQ(200, back.nWidth);
    EXPECT_EQ(100, back.nHeight);
    // A disabled region carries no useful numbers. SetROI goes to the full sensor and writes the
    // size it used into the record, which is why full.nWidth is checked at the end.
    _tagHLCAM_ROI_ATTR full{0, 0, 0, 0, 0};
    EXPECT_TRUE(cam->SetROI(full));
    EXPECT_TRUE(cam->GetROI(&back));
    EXPECT_EQ(0, back.bEnable);
    EXPECT_EQ(maxW, full.nWidth);
}

TEST(GenISim, GainTriggerCoolingAndTemperatures)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    // Fatal on failure, because the checks after it hold just for a camera whose global gain is a
    // gain mode; with a plain Gain feature the 1 would mean a tenth of a decibel.
    ASSERT_STREQ("GainMode", cam->GetGainModeNodeName());
    cam->SetGlobalGain(1);
    EXPECT_EQ(1, cam->GetGainMode());
    EXPECT_STREQ(cam->GetGainModeString(), cam->GetGlobalGainText());

    // Mode 4 of the interface is stored as 2 in TrigMode; the numbers of the two sides differ.
    cam->SetTriggerMode(4, 1, 0, 0);
    EXPECT_EQ(2, cam->GetElementValue("TrigMode"));
    cam->SetStreamMode();
    EXPECT_EQ(0, cam->GetElementValue("TriggerMode"));

    ASSERT_TRUE(cam->IsSupportCooling());
    cam->SetCoolingTemperature(-20);
    EXPECT_DOUBLE_EQ(-20.0, cam->GetCoolingTemperature());
    EXPECT_DOUBLE_EQ(42.5, cam->GetFPGATemperature());
    EXPECT_NE(0.0, cam->GetTemperature());
}

TEST(GenISim, RegistersAndHdrValues)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    cam->SetBackgroundType(3);
    EXPECT_EQ(3u, Register32(*cam, 0xAC04));
    // Uses the same register as the background type. Flash mode 2 is stored as 4, and reading 4
    // instead of 7 shows that the new value replaces the earlier 3 and is not combined with it.
    cam->SetFlashMode(2);
    EXPECT_EQ(4u, Register32(*cam, 0xAC04));
    cam->SetConfigHDRKL(2.0);
    EXPECT_DOUBLE_EQ(2.0, cam->GetConfigHDRKL());
    cam->SetConfigHDRKH(300);
    EXPECT_DOUBLE_EQ(300.0, cam->GetConfigHDRKH());
    EXPECT_TRUE(cam->BackgroundCorrectCommand("DSNUGenerateAll"));
}

TEST(NewGenISim, SensorTemperatureRegisterAndOffsetFeature)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<NewGenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    // Compares two ways of getting the same temperature, so half a degree of difference is
    // allowed.
    EXPECT_NEAR(cam->GetElementdBValue("SensorTemperature"), cam->GetTemperature(), 0.5);
    ASSERT_TRUE(cam->IsSupportTemperatureOffset());
    cam->SetTemperatureOffset(5);
    EXPECT_EQ(5, cam->GetTemperatureOffset());
    // A negative offset checks that the sign survives the way to the camera and back.
    cam->SetTemperatureOffset(-3);
    EXPECT_EQ(-3, cam->GetTemperatureOffset());
}

// Four threads share one camera object and set 1, 2, 3 and 4 ms. Another thread may write between
// a thread's own set and get, so a reading is checked against the range 1 to 4 and not against the
// value just set.
TEST(GenISim, ElementCallsFromSeveralThreads)
{
    SimSdk sdk("ze990gige:512x512");
    auto cam = OpenAs<GenIDeviceCore>(0);
    ASSERT_TRUE(cam);
    std::atomic<int> bad{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < 4; ++k) {
        // The loop counter is captured by value because it changes while the threads run. The rest
        // is captured by reference, which holds because the threads are joined before those locals
        // end.
        threads.emplace_back([&, k] {
            for (int i = 0; i < 100; ++i) {
                cam->SetExposureTime(1.0 + k);
                const double ms = cam->GetExposureTime();
                if (ms < 1.0 || ms > 4.0)
                    ++bad;
                _tagHLCAM_ROI_ATTR roi{};
                cam->GetROI(&roi);
                if (std::strlen(cam->GetPixelFormatString()) == 0)
                    ++bad;
                cam->GetFPGATemperature();
            }
        });
    }
    // Joining comes before the count is read, and a std::thread that is destroyed while still
    // joinable would end the program.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(0, bad.load());
}

// ---- CoaXPress -------------------------------------------------------------------------

TEST(CXPSim, RegistersSizeAndMissingTriggerFeatures)
{
    SimSdk sdk("pemba7302:512x512");
    auto cam = OpenAs<CXPDeviceCore>(0);
    ASSERT_TRUE(cam);
    EXPECT_EQ(0xE440, cam->GetPID());
    char sn[] = "PEMBA-CXP-01";
    EXPECT_TRUE(cam->WriteSN(sn));
    EXPECT_STREQ("PEMBA-CXP-01", cam->GetSN());
    char name[] = "Renamed";
    EXPECT_TRUE(cam->WriteCameraName(name));
    EXPECT_EQ(cam->GetSensorWidth(), cam->GetWidth());
    EXPECT_TRUE(cam->IsSupportGenicamCameralink());
    // The argument is an index into the depths and not a number of bits: index 0 gives 8 bits
    // here, and index 1 gives 10 on the line-scan camera below.
    cam->SetBitOfDepth(0);
    EXPECT_EQ(8, cam->GetBitOfDepth());
    // This camera has no acquisition trigger features: nothing is taken and
    // the setters say so.
    _tagHLCAM_TRIGGER_ATTR t{1, 0, 1, 0, 1, 2};
    EXPECT_FALSE(cam->IsSupportTrigger());
    EXPECT_FALSE(cam->SetTrigger(t));
    _tagHLCAM_ROI_ATTR roi{1, 0, 0, 128, 128};
    EXPECT_FALSE(cam->SetROI(roi));
}

TEST(CXPSim, LineScanCameraTriggerRegionAndScanSettings)
{
    // Opens ReadInteger, which takes the feature tree as an argument, so that the test can look at
    // the frame grabber's features too. The inherited constructors let OpenAs build it from a
    // record.
    struct LineScan : CXPDeviceCore {
        using CXPDeviceCore::CXPDeviceCore;
        using GenIDeviceCore::ReadInteger;
    };
    SimSdk sdk("orvek5ktdi");
    auto cam = OpenAs<LineScan>(0);
    ASSERT_TRUE(cam);
    EXPECT_TRUE(cam->IsOrvek5KTDI());
    ASSERT_TRUE(cam->IsSupportTrigger());
    // Mode 4 is stored as AcquisitionTrigMode 2, and GetTrigger must turn it back into 4. Exposure
    // mode 1 and edge 0 differ on purpose, so swapped fields would show.
    _tagHLCAM_TRIGGER_ATTR t{4, 1, 0, 50, 1, 2};
    EXPECT_TRUE(cam->SetTrigger(t));
    EXPECT_EQ(2, cam->GetElementValue("AcquisitionTrigMode"));
    _tagHLCAM_TRIGGER_ATTR back{};
    EXPECT_TRUE(cam->GetTrigger(&back));
    EXPECT_EQ(4, back.nTgrMode);
    EXPECT_EQ(0, back.nEdgeMode);
    EXPECT_EQ(1, back.nExpMode);
    EXPECT_EQ(50, back.nDelayTm);

    _tagHLCAM_TRGOUT_ATTR out{1, 3, 1, 20, 100};
    EXPECT_TRUE(cam->SetTriggerOut(out));
    _tagHLCAM_TRGOUT_ATTR outBack{};
    EXPECT_TRUE(cam->GetTriggerOut(&outBack));
    EXPECT_EQ(3, outBack.nTgrOutMode);
    EXPECT_EQ(100, outBack.nWidth);

    _tagHLCAM_ROI_ATTR roi{1, 64, 0, 4096, 128};
    EXPECT_TRUE(cam->SetROI(roi));
    _tagHLCAM_ROI_ATTR roiBack{};
    EXPECT_TRUE(cam->GetROI(&roiBack));
    EXPECT_EQ(64, roiBack.nHOffset);
    EXPECT_EQ(4096, roiBack.nWidth);
    // The same numbers as before but with the region disabled: they must be ignored, giving offset
    // 0 and the full sensor.
    _tagHLCAM_ROI_ATTR full{0, 64, 0, 4096, 128};
    EXPECT_TRUE(cam->SetROI(full));
    EXPECT_TRUE(cam->GetROI(&roiBack));
    EXPECT_EQ(0, roiBack.nHOffset);
    EXPECT_EQ(cam->GetSensorWidth(), roiBack.nWidth);
    EXPECT_EQ(cam->GetSensorHeight(), roiBack.nHeight);
    // 70000 columns are requested. SetROI still reports success, since the clamped width counts as
    // a valid result.
    _tagHLCAM_ROI_ATTR outside{1, 0, 0, 70000, 256};
    EXPECT_TRUE(cam->SetROI(outside));
    EXPECT_TRUE(cam->GetROI(&roiBack));
    EXPECT_EQ(cam->GetSensorWidth(), roiBack.nWidth) << "a width beyond the sensor is clamped to it";

    // 2.5 ms becomes 2500 in the microsecond feature. One microsecond is also the step, hence the
    // 0.001 ms expected below.
    cam->SetExposureTime(2.5);
    EXPECT_EQ(2500, cam->GetElementValue("AcquisitionExpTime"));
    EXPECT_DOUBLE_EQ(2.5, cam->GetExposureTime());
    double min = 0, max = 0, step = 0;
    EXPECT_TRUE(cam->GetExposureAttr(min, max, step));
    EXPECT_DOUBLE_EQ(0.001, step);
    EXPECT_LT(min, max);

    // Selected by its text, while GetTDIStagesP1 gives the position in the entry list: the text
    // 128 stands at index 3.
    cam->SetTDIStagesP1("128");
    EXPECT_EQ(3, cam->GetTDIStagesP1());
    EXPECT_STREQ("128", cam->GetTDIStagesP1String());
    cam->SetScanDirection(1);
    EXPECT_STREQ("Backward", cam->GetScanDirectionString());
    cam->SetLineRate(25000);
    EXPECT_DOUBLE_EQ(25000, cam->GetLineRate());
    // The 128 lines become the camera's Height with the scan type Areascan, while the grabber's
    // BufferHeight is 1. BufferHeight lives in the grabber's tree, so the read has to name that
    // tree.
    cam->SetScanLength(128);
    EXPECT_EQ(1, cam->ReadInteger("BufferHeight", HLXML_DEVICE_GRABBER));
    EXPECT_STREQ("Areascan", cam->GetElementString("DeviceScanType"));
    EXPECT_EQ(128, cam->GetElementValue("Height"));

    cam->SetBitOfDepth(1);
    EXPECT_EQ(10, cam->GetBitOfDepth());
    EXPECT_EQ(64, cam->GetMove());

    ASSERT_TRUE(cam->IsSupportCooling());
    cam->SetCoolingTemperature(-20);
    EXPECT_DOUBLE_EQ(-20.0, cam->GetCoolingTemperature());
    EXPECT_DOUBLE_EQ(-20.0, cam->GetDefaultCoolingTemperature());
    cam->SetDSNU(false);
    EXPECT_FALSE(cam->IsDSNUOn());
    // Levels above the highest one are capped, so 7 is stored as 3.
    cam->SetDPCLevel(7);
    EXPECT_EQ(3, cam->GetDPCLevel());
    // Setting a speed writes two features: the operation mode becomes 1 and the duty factor takes
    // the 60.
    cam->SetFanSpeed(60);
    EXPECT_EQ(1, cam->GetElementValue("FanOperationMode"));
    EXPECT_EQ(60, cam->GetElementValue("FanDutyFactor"));
}

// ---- USB ---------------------------------------------------------------------------------

TEST(USBSim, ResolutionTextsGiveTheImageSize)
{
    SimSdk sdk("orvek880");
    auto cam = OpenAs<USBDeviceCore>(0);
    ASSERT_TRUE(cam);
    std::vector<char*> list;
    cam->GetResolutionList(list);
    ASSERT_EQ(3u, list.size());
    EXPECT_STREQ("1024x1024", list[1]);
    // The size comes from the list text at that index, so 1024x1024 gives a width of 1024. After
    // SetResolution, index -1 asks for the current selection.
    EXPECT_EQ(1024, cam->GetWidth(1));
    EXPECT_EQ(512, cam->GetHeight(2));
    cam->SetResolution(1);
    EXPECT_EQ(1024, cam->GetWidth(-1));
    EXPECT_EQ(cam->GetIntInfo(10, 7), cam->GetWidth(7)) << "an index outside the list falls back";
    EXPECT_STREQ("01020003", cam->GetFirmwareVersion());
}

TEST(USBSim, BitDepthFormImageModeAndCorrections)
{
    SimSdk sdk("orvek880");
    auto cam = OpenAs<USBDeviceCore>(0);
    ASSERT_TRUE(cam);
    // Capability 2 ranges 8 to 16: the bit-depth form.
    EXPECT_EQ(2, cam->GetBitOfDepthCount());
    std::vector<char*> list;
    cam->GetBitOfDepthList(list);
    ASSERT_EQ(2u, list.size());
    EXPECT_STREQ("8bit", list[0]);
    EXPECT_STREQ("16bit", list[1]);
    // The list index is translated into the capability's own value: index 0 writes 8 and index 1
    // writes 16.
    cam->SetBitOfDepth(0);
    EXPECT_EQ(8, cam->GetCapaValue(2));
    EXPECT_EQ(0, cam->GetBitOfDepthIndex());
    cam->SetBitOfDepth(1);
    EXPECT_EQ(16, cam->GetCapaValue(2));
    EXPECT_EQ(1, cam->GetBitOfDepthIndex());

    cam->SetImageMode(1);
    EXPECT_EQ(1, cam->GetImageMode());
    EXPECT_EQ(1, cam->GetCapaValue(22));

    // Capability 29 holds the corrections as bits. 14 is binary 1110 and 10 is binary 1010, so
    // PRNU is the bit worth 4, and switching it must leave the other bits alone. Switching image
    // processing off clears them all.
    cam->SetPRNU(true);
    EXPECT_EQ(14, cam->GetCapaValue(29));
    EXPECT_TRUE(cam->IsPRNUOn());
    cam->SetPRNU(false);
    EXPECT_EQ(10, cam->GetCapaValue(29)) << "switching PRNU off keeps DSNU";
    EXPECT_FALSE(cam->IsPRNUOn());
    cam->SetImageProcessOff(true);
    EXPECT_EQ(0, cam->GetCapaValue(29));

    // Three gain values: DSNU does not move the gain.
    cam->SetGlobalGain(1);
    // Off and then on, so that at least one of the calls really changes the state, whatever it was
    // before.
    cam->SetDSNU(false);
    cam->SetDSNU(true);
    EXPECT_DOUBLE_EQ(1.0, cam->GetGlobalGain());
    EXPECT_EQ(3, cam->GetGlobalGainCount());

    cam->SetExposureTime(25.0);
    EXPECT_DOUBLE_EQ(25.0, cam->GetExposureTime());
    // Starts with one text in the list: 1 plus the 3 gain texts gives the 4 expected below.
    std::vector<const char*> gains{"x"};
    cam->GetImageModeGainList(gains);
    EXPECT_EQ(4u, gains.size()) << "appended, not replaced";
}

TEST(USBSim, TriggerModeBuildsTheRecord)
{
    SimSdk sdk("orvek880");
    auto cam = OpenAs<USBDeviceCore>(0);
    ASSERT_TRUE(cam);
    // Just the mode is given, so the family fills the other fields of the record itself: exposure
    // mode 0, edge 1 and one frame.
    cam->SetTriggerMode(1);
    _tagHLCAM_TRIGGER_ATTR t{};
    ASSERT_TRUE(cam->GetTrigger(&t));
    EXPECT_EQ(1, t.nTgrMode);
    EXPECT_EQ(0, t.nExpMode);
    EXPECT_EQ(1, t.nEdgeMode);
    EXPECT_EQ(1, t.nFrames);
    cam->SetStreamMode();
    ASSERT_TRUE(cam->GetTrigger(&t));
    EXPECT_EQ(0, t.nTgrMode);
}

TEST(USBSim, MQSeriesGetsPictureDefaultsAndSixGainDSNU)
{
    // Two cameras in one simulation: index 0 is the mq3 and index 1 the orvek880 opened at the end
    // for comparison.
    SimSdk sdk("mq3,orvek880");
    auto mq = OpenAs<USBDeviceCore>(0);
    ASSERT_TRUE(mq);
    ASSERT_TRUE(mq->IsMQ());
    EXPECT_DOUBLE_EQ(7.0, mq->GetPropValue(2));
    EXPECT_DOUBLE_EQ(7.0, mq->GetPropValue(13));
    EXPECT_DOUBLE_EQ(1.0, mq->GetPropValue(5));
    EXPECT_DOUBLE_EQ(10.0, mq->GetPropValue(22));
    EXPECT_STREQ("", mq->GetSN()) << "this vendor keeps no serial number";

    EXPECT_EQ(6, mq->GetGlobalGainCount());
    // With six gain values the DSNU state is part of the gain number. Gain 4 is High Gain OFF and
    // gain 1 is High Gain, so switching DSNU on moves 4 to 1 and switching it off moves 1 back to
    // 4. Repeating the same state must not move the number again.
    mq->SetGlobalGain(4);
    EXPECT_STREQ("High Gain OFF", mq->GetGlobalGainText()) << "six gain values name the gain modes";
    mq->SetDSNU(true);
    EXPECT_DOUBLE_EQ(1.0, mq->GetGlobalGain());
    EXPECT_STREQ("High Gain", mq->GetGlobalGainText());
    EXPECT_TRUE(mq->IsDSNUOn());
    mq->SetDSNU(true);  // already on: nothing
    EXPECT_DOUBLE_EQ(1.0, mq->GetGlobalGain());
    mq->SetDSNU(false);
    EXPECT_DOUBLE_EQ(4.0, mq->GetGlobalGain());
    EXPECT_FALSE(mq->IsDSNUOn());

    // Any other USB camera is constructed without picture writes.
    auto other = OpenAs<USBDeviceCore>(1);
    ASSERT_TRUE(other);
    EXPECT_DOUBLE_EQ(other->GetPropDefaultValue(5), other->GetPropValue(5));
}
