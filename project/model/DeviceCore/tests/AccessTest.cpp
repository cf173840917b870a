// Generic capability, property and device-information access on the
// simulated cameras.
#include "SimCamera.h"

#include <QSignalSpy>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kCapaAutoExposure = 3;
constexpr int kCapaAutoWhiteBalance = 6;
constexpr int kCapaBinning = 37;
constexpr int kCapaRollingScan = 54;
constexpr int kPropGlobalGain = 0;
constexpr int kPropExposure = 1;
constexpr int kPropLeftLevels = 10;
constexpr int kPropFocus = 24;

class AccessTest : public ::testing::Test
{
protected:
    // A mono USB camera (index 0) and a colour USB camera (index 1).
    SimSdk sdk{"orvek880:256x256,vantor8:256x192"};
    std::unique_ptr<SimCamera> mono = sdk.Open(0);
    std::unique_ptr<SimCamera> colour = sdk.Open(1);

    void TearDown() override { DeviceCore::SetApplyType(0); }
};

TEST_F(AccessTest, CapabilitySetterSkipsUnchangedValuesAndLogsOnlyWritesTheCameraTook)
{
    ASSERT_TRUE(mono);
    QSignalSpy log(mono.get(), &DeviceCore::signalAddCapabilityLog);

    // Unchanged binning: neither written nor logged.
    ASSERT_EQ(1, mono->GetCapaValue(kCapaBinning));
    mono->SetCapaValue(kCapaBinning, 1);
    EXPECT_EQ(0, log.count());

    // A change is written and logged once.
    mono->SetCapaValue(kCapaBinning, 2);
    EXPECT_EQ(2, mono->GetCapaValue(kCapaBinning));
    ASSERT_EQ(1, log.count());
    EXPECT_EQ(kCapaBinning, log.at(0).at(0).toInt());
    EXPECT_EQ(2, log.at(0).at(1).toInt());

    // Automatic exposure and white balance are written even when unchanged.
    const int ae = mono->GetCapaValue(kCapaAutoExposure);
    mono->SetCapaValue(kCapaAutoExposure, ae);
    EXPECT_EQ(2, log.count());
    colour->SetCapaValue(kCapaAutoWhiteBalance, colour->GetCapaValue(kCapaAutoWhiteBalance));

    // A value the camera refuses (no such binning entry) is not logged as set.
    mono->SetCapaValue(kCapaBinning, 9);
    EXPECT_EQ(2, mono->GetCapaValue(kCapaBinning));
    EXPECT_EQ(2, log.count());

    // A capability the camera lacks is neither set nor logged.
    mono->SetCapaValue(kCapaRollingScan, 1);
    EXPECT_EQ(2, log.count());
    EXPECT_FALSE(mono->IsSupportCapa(kCapaRollingScan));
}

TEST_F(AccessTest, FactoryTestWritesWithoutComparisonOrLog)
{
    QSignalSpy log(mono.get(), &DeviceCore::signalAddCapabilityLog);
    DeviceCore::SetApplyType(1);
    EXPECT_TRUE(DeviceCore::IsFactoryTest());
    mono->SetCapaValue(kCapaBinning, 3);
    EXPECT_EQ(3, mono->GetCapaValue(kCapaBinning));
    EXPECT_EQ(0, log.count());
}

TEST_F(AccessTest, PropertySetterWritesChannelZeroOnMonoButLogsTheCallersChannel)
{
    QSignalSpy monoLog(mono.get(), &DeviceCore::signalAddPropertyLog);
    mono->SetPropValue(kPropLeftLevels, 100.0, 2);
    EXPECT_DOUBLE_EQ(100.0, mono->GetPropValue(kPropLeftLevels, 0));
    ASSERT_EQ(1, monoLog.count());
    EXPECT_EQ(2, monoLog.at(0).at(2).toInt());

    // A colour camera writes the channel it is given.
    colour->SetPropValue(kPropLeftLevels, 50.0, 2);
    EXPECT_DOUBLE_EQ(50.0, colour->GetPropValue(kPropLeftLevels, 2));
    EXPECT_DOUBLE_EQ(0.0, colour->GetPropValue(kPropLeftLevels, 0));

    // A property the camera lacks is neither written nor logged.
    mono->SetPropValue(kPropFocus, 10.0);
    EXPECT_EQ(1, monoLog.count());
    EXPECT_DOUBLE_EQ(0.0, mono->GetPropValue(kPropFocus));

    // A value the camera refuses (no such gain entry) is not logged.
    mono->SetPropValue(kPropGlobalGain, 7.0);
    EXPECT_EQ(1, monoLog.count());
}

TEST_F(AccessTest, RangesComeFromTheAttributeRecords)
{
    int min = -1, max = -1;
    mono->GetCapaRange(kCapaBinning, min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(4, max);
    EXPECT_EQ(5, mono->GetCapaCount(kCapaBinning));
    EXPECT_EQ(1, mono->GetCapaDefaultValue(kCapaBinning));
    EXPECT_EQ(1, mono->GetCapaStep(kCapaBinning));

    double dmin = -1, dmax = -1;
    mono->GetPropRange(kPropExposure, dmin, dmax);
    EXPECT_DOUBLE_EQ(0.01, dmin);
    EXPECT_DOUBLE_EQ(3600000.0, dmax);
    EXPECT_DOUBLE_EQ(0.001, mono->GetPropStep(kPropExposure));
    EXPECT_DOUBLE_EQ(10.0, mono->GetPropDefaultValue(kPropExposure));

    // Unsupported ids give zeros, not stale record contents.
    mono->GetCapaRange(kCapaRollingScan, min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(0, max);
    EXPECT_EQ(0, mono->GetCapaCount(kCapaRollingScan));
    mono->GetPropRange(kPropFocus, dmin, dmax);
    EXPECT_DOUBLE_EQ(0.0, dmin);
    EXPECT_DOUBLE_EQ(0.0, dmax);
}

TEST_F(AccessTest, TextListsAndCurrentEntryTexts)
{
    std::vector<char*> list;
    mono->GetCapaTextList(list, kCapaBinning);
    ASSERT_EQ(5u, list.size());
    EXPECT_STREQ("1x1", list[1]);
    EXPECT_STREQ("4x4", list[4]);

    // An unsupported capability leaves the caller's vector as it was.
    std::vector<char*> untouched{list[2]};
    mono->GetCapaTextList(untouched, kCapaRollingScan);
    ASSERT_EQ(1u, untouched.size());
    EXPECT_STREQ("2x2", untouched[0]);

    // Repeated calls hand out the same stored texts (status polling must not grow memory).
    std::vector<char*> again;
    mono->GetCapaTextList(again, kCapaBinning);
    EXPECT_EQ(list, again);
    EXPECT_EQ(mono->GetCameraName(), mono->GetCameraName());

    EXPECT_STREQ("1x1", mono->GetBinningString());
    mono->SetBinning(2);
    EXPECT_STREQ("2x2", mono->GetBinningString());
    // The base class has no resolution list: the current entry is the empty text.
    EXPECT_STREQ("", mono->GetResolutionString());

    // Global gain: a small range names the entry, a wide one the number.
    mono->SetGlobalGain(1);
    EXPECT_STREQ("High Gain", mono->GetGlobalGainText());
    colour->SetGlobalGain(12);
    EXPECT_STREQ("Gain 12", colour->GetGlobalGainText());

    std::vector<char*> gains;
    mono->GetPropTextList(gains, kPropGlobalGain);
    ASSERT_EQ(3u, gains.size());
    EXPECT_STREQ("Low Gain", gains[2]);
}

TEST_F(AccessTest, IdentityAndDeviceInformation)
{
    EXPECT_STREQ("Orvek 880", mono->GetCameraName());
    EXPECT_EQ(0xE40E, mono->GetPID());
    EXPECT_EQ(0xEBA0, mono->GetVID());
    EXPECT_TRUE(mono->IsCameraConnected());
    EXPECT_FALSE(mono->IsHighTemperatureAlarm());
    EXPECT_EQ(16, mono->GetBitOfDepth());
    EXPECT_STRNE("", mono->GetSDKVersion());
    EXPECT_FALSE(mono->IsColorCamera());
    EXPECT_TRUE(colour->IsColorCamera());

    // Vendor properties: present on the scientific camera only.
    EXPECT_TRUE(mono->IsSupportVendorProp(19));
    EXPECT_FALSE(colour->IsSupportVendorProp(19));
    mono->SetVendorPropValue(19, -3);
    EXPECT_DOUBLE_EQ(-3.0, mono->GetVendorPropValue(19));
}

TEST(CameraWithoutSdk, EveryAccessFailsQuietly)
{
    SimCamera camera(nullptr);
    EXPECT_EQ(0, camera.GetCapaValue(kCapaBinning));
    EXPECT_FALSE(camera.IsSupportCapa(kCapaBinning));
    EXPECT_DOUBLE_EQ(0.0, camera.GetPropValue(kPropExposure));
    EXPECT_EQ(0, camera.GetPID());
    EXPECT_STREQ("", camera.GetCameraName());
    // An unreadable connection item counts as connected.
    EXPECT_TRUE(camera.IsCameraConnected());
    EXPECT_FALSE(camera.IsHighTemperatureAlarm());
    std::vector<char*> list;
    camera.GetCapaTextList(list, kCapaBinning);
    EXPECT_TRUE(list.empty());
}

struct LinkCase {
    const char* camera;
    const char* text;
    int id;
};

TEST(LinkType, EachTransportNamesItsLink)
{
    const LinkCase cases[] = {
        {"orvek880:128x128", "USB 3.0", 0},
        {"pw7362mcl:128x128", "CameraLink", 2},
        {"ze990gige:128x128", "GigE", 1},
        {"pemba7302:128x128", "CoaXPress", 3},
        {"brisel5krtsp:128x128", "GigE", 1},  // the network-stream camera
    };
    for (const LinkCase& c : cases) {
        SimSdk sdk(c.camera);
        auto camera = sdk.Open(0);
        ASSERT_TRUE(camera) << c.camera;
        EXPECT_STREQ(c.text, camera->GetCommunicationInterface()) << c.camera;
        EXPECT_EQ(c.id, camera->GetCommunicationInterfaceID()) << c.camera;
        EXPECT_EQ(c.id == 2, camera->IsCameraLinkConnect()) << c.camera;
    }
}

TEST(HandleStatics, GenICamProductIdAndTransportOfARawHandle)
{
    SimSdk sdk("ze990gige:128x128,orvek880:128x128");
    auto gige = sdk.Open(0);
    auto usb = sdk.Open(1);
    ASSERT_TRUE(gige && usb);
    EXPECT_TRUE(DeviceCore::IsGigECamera(gige->GetCameraHandle()));
    EXPECT_FALSE(DeviceCore::IsCXPCamera(gige->GetCameraHandle()));
    EXPECT_EQ(0xE43D, DeviceCore::GetGenICamPID(gige->GetCameraHandle()));
    EXPECT_EQ(5, DeviceCore::GetPID(gige->GetCameraHandle()));
    // The product-id register is big-endian.
    int productRegister = 0;
    EXPECT_TRUE(DeviceCore::ReadRegister(gige->GetCameraHandle(), 0x80000, productRegister));
    EXPECT_EQ(0xE43D, productRegister);
    EXPECT_EQ(0xE40E, DeviceCore::GetPID(usb->GetCameraHandle()));
    // A USB camera has no GenICam tree and no GenICam registers.
    EXPECT_EQ(0, DeviceCore::GetGenICamPID(usb->GetCameraHandle()));
    int value = -1;
    EXPECT_FALSE(DeviceCore::ReadRegister(usb->GetCameraHandle(), 0x80000, value));
    EXPECT_FALSE(DeviceCore::IsGigECamera(nullptr));
    EXPECT_EQ(0, DeviceCore::GetIntInfo(nullptr, 3, -1));
}

} // namespace

namespace {

// Every camera of the simulated camera table, seen through the base class
// (which reports the transport as product id for GenICam cameras; the
// GenICam families answer with the GenICam product id instead).
struct SimulatedModel {
    const char* key;
    int pid;
    bool (DeviceCore::*model)();
    const char* modelName;
    bool colour;
    int link;
};

TEST(SimulatedCameraTable, ModelTestsMatchEachSimulatedCamera)
{
    const SimulatedModel table[] = {
        {"orvek880", 0xE40E, &DeviceCore::IsOrvek880, "IsOrvek880", false, 0},
        {"vantor8", 0xEC09, &DeviceCore::IsVantor8, "IsVantor8", true, 0},
        {"vantoraf12", 0x7610, &DeviceCore::IsVantorAF12, "IsVantorAF12", true, 0},
        {"orvek520bsiv3", 0xE419, &DeviceCore::IsOrvek520BSIV3New, "IsOrvek520BSIV3New", false, 0},
        {"pw7362mcl", 0xE00F, &DeviceCore::IsPW7362MCL, "IsPW7362MCL", false, 2},
        {"ze990gige", 5, nullptr, "", false, 1},
        {"pemba7302", 6, nullptr, "", false, 3},
        {"brisel5krtsp", 1, &DeviceCore::IsBrisel5KRTSP, "IsBrisel5KRTSP", true, 1},
        {"spectra2048", 0xE45A, nullptr, "", false, 0},
        {"orvek5ktdi", 6, nullptr, "", false, 3},
        {"mq3", 0x7601, &DeviceCore::IsMQ3, "IsMQ3", true, 0},
    };
    for (const SimulatedModel& m : table) {
        const std::string list = std::string(m.key) + ":128x128";
        SimSdk sdk(list.c_str());
        auto camera = sdk.Open(0);
        ASSERT_TRUE(camera) << m.key;
        EXPECT_EQ(m.pid, camera->GetPID()) << m.key;
        if (m.model) {
            EXPECT_TRUE(((*camera).*m.model)()) << m.key << " " << m.modelName;
        }
        EXPECT_EQ(m.colour, camera->IsColorCamera()) << m.key;
        EXPECT_EQ(m.link, camera->GetCommunicationInterfaceID()) << m.key;
        EXPECT_EQ(!m.colour, camera->IsSupportDarkfieldCorrect()) << m.key;
    }
}

} // namespace
