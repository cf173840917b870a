// USB model classes on the simulated SDK, built by the factory.
#include "Orvek990DeviceCore.h"
#include "RegistrySim.h"
#include "SimSdkOf.h"

#include <QSignalSpy>

#include <cmath>
#include <vector>

namespace {

// Opens models through the registry, so each camera is an object of the class the factory picks
// for it. The tests call it through DeviceCore pointers and thereby check the overrides.
class UsbModels : public RegistrySim
{
protected:
    // Opens the cameras `keys` (comma-separated) through the registry.
    void Open(const std::string& keys)
    {
        std::string list;
        size_t start = 0;
        // Gives every key the same small frame size, for example "a,b" becomes
        // "a:128x128,b:128x128". The last key has no comma after it and leaves through the break.
        while (start <= keys.size()) {
            const size_t comma = keys.find(',', start);
            const std::string key = keys.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            list += (list.empty() ? "" : ",") + key + ":128x128";
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        // Must come before OpenCameraList, which finds only the cameras named in the environment
        // at that time.
        UseCameras(list.c_str());
        // A fatal failure here returns from this helper only; GoogleTest does not end the calling
        // test body with it.
        ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    }
    DeviceCore* Camera(int index) { return DeviceCore::GetInstance(index); }
};

// The capability ids a camera writes, in order.
std::vector<int> CapabilityWrites(DeviceCore* camera, const std::function<void()>& action)
{
    std::vector<int> ids;
    // Without a receiver object Qt calls the lambda directly inside the emitting call, so the ids
    // are complete and in write order once the action returns.
    auto connection = QObject::connect(camera, &DeviceCore::signalAddCapabilityLog,
                                       [&ids](int id, int) { ids.push_back(id); });
    action();
    // The lambda holds a reference to the local vector, so the connection has to end before this
    // function does.
    QObject::disconnect(connection);
    return ids;
}

constexpr int kCapaResolution = 0;
constexpr int kCapaBitDepth = 2;
constexpr int kCapaImageMode = 22;
constexpr int kUsbCapaBinning = 37;

} // namespace

TEST_F(UsbModels, ImageModeGainEntriesMapOntoImageModeAndGain)
{
    Open("orvek520bsiv2,orvek73v2,orvek520dcx100,orvek520d");
    DeviceCore* v2 = Camera(0);
    // An exposure set beforehand must survive the change of image mode, which is checked after
    // entry 2 is chosen.
    v2->SetExposureTime(37.5);
    v2->SetImageModeGain(1);
    EXPECT_EQ(1, v2->GetImageMode());
    EXPECT_EQ(1, v2->GetImageModeGain());
    // Entry numbers are not image modes: on this model entry 1 is image mode 1, while entry 2 is
    // image mode 0 with gain 0.
    v2->SetImageModeGain(2);
    EXPECT_EQ(0, v2->GetImageMode());
    EXPECT_DOUBLE_EQ(0.0, v2->GetGlobalGain());
    EXPECT_EQ(2, v2->GetImageModeGain()) << "image mode 0 reads as \"High Sensitivity\"";
    EXPECT_NEAR(37.5, v2->GetExposureTime(), 1e-9);
    std::vector<const char*> texts;
    v2->GetImageModeGainList(texts);
    ASSERT_EQ(3u, texts.size());
    EXPECT_STREQ("High Sensitivity", texts[2]);

    DeviceCore* v73 = Camera(1);
    v73->SetImageModeGain(1);
    EXPECT_EQ(0, v73->GetImageMode());
    EXPECT_DOUBLE_EQ(1.0, v73->GetGlobalGain());
    // Gain 1 is left over from entry 1. Since the high-speed entries do not set the gain, entries
    // 3 and 4 can only be told apart by something else, the image mode.
    v73->SetImageModeGain(4);
    EXPECT_EQ(2, v73->GetImageMode());
    EXPECT_DOUBLE_EQ(1.0, v73->GetGlobalGain()) << "the high-speed entries leave the gain";
    EXPECT_EQ(4, v73->GetImageModeGain());
    v73->SetImageModeGain(3);
    EXPECT_EQ(3, v73->GetImageModeGain());
    texts.clear();
    v73->GetImageModeGainList(texts);
    ASSERT_EQ(5u, texts.size());
    EXPECT_STREQ("Low Gain_HS", texts[4]);

    EXPECT_FALSE(Camera(2)->IsSupportImageModeGain());
    EXPECT_TRUE(Camera(3)->IsSupportImageModeGain());
    texts.clear();
    Camera(2)->GetImageModeGainList(texts);
    // The list is still filled although the camera reports the setting as unsupported, so callers
    // must ask IsSupportImageModeGain and not judge by an empty list.
    EXPECT_EQ(2u, texts.size()) << "the 520 DC keeps the 520 D's list";
}

TEST_F(UsbModels, KR38BitDepthIsChosenThroughResolutionAndBinningInItsOwnOrder)
{
    Open("kr38bw");
    DeviceCore* cam = Camera(0);
    cam->SetCapaValue(kCapaBitDepth, 8);
    cam->SetResolution(0);
    cam->SetBinning(1);
    EXPECT_EQ(2, cam->GetBitOfDepthIndex());
    // From resolution 0 and binning 1, depth 16 writes binning first and resolution second; the
    // call with 0 further down takes the opposite order. Both start from the same state, which is
    // why resolution and binning are set again in between.
    EXPECT_EQ((std::vector<int>{kUsbCapaBinning, kCapaResolution}), CapabilityWrites(cam, [&] { cam->SetBitOfDepth(16); }));
    EXPECT_EQ(0, cam->GetBitOfDepthIndex());

    cam->SetResolution(0);
    cam->SetBinning(1);
    EXPECT_EQ((std::vector<int>{kCapaResolution, kUsbCapaBinning}), CapabilityWrites(cam, [&] { cam->SetBitOfDepth(0); }));
    EXPECT_TRUE(CapabilityWrites(cam, [&] { cam->SetBitOfDepth(8); }).empty()) << "the current depth writes nothing";
    EXPECT_FALSE(cam->IsSupportImageMode());
    EXPECT_TRUE(cam->IsFogWarning());
}

// The HDR K values follow the shutter of the camera asked, whichever camera
// is current.
TEST_F(UsbModels, Pemba14HdrKValuesFollowItsOwnShutter)
{
    Open("orvek880,pemba14");
    // Keeps the Orvek 880 current while the other camera is asked, so a value taken from the
    // current camera's shutter would show up as wrong.
    ASSERT_EQ(Camera(0), DeviceCore::GetInstance());
    DeviceCore* pemba = Camera(1);
    ASSERT_TRUE(pemba->IsSupportShutter());
    pemba->SetShutter(0);
    EXPECT_DOUBLE_EQ(280.0, pemba->GetConfigHDRKH());
    EXPECT_DOUBLE_EQ(16.0, pemba->GetConfigHDRKL());
    // With shutter 0 the pair is 280 and 16. With shutter 1 it comes from vendor items 31 and 32,
    // and only the high value has a replacement for zero.
    pemba->SetShutter(1);
    EXPECT_DOUBLE_EQ(300.0, pemba->GetConfigHDRKH()) << "a zero item 31 reads as 300";
    EXPECT_DOUBLE_EQ(0.0, pemba->GetConfigHDRKL()) << "a zero item 32 stays 0";

    pemba->SetDSNU(true);
    EXPECT_EQ(1, pemba->GetCapaValue(50));
    EXPECT_TRUE(pemba->IsDSNUOn());
}

TEST_F(UsbModels, SmallerModelDifferences)
{
    Open("orvek990,kr14bw,pw7362mcl,pw8812mcl,kr32bw,orvek880,orvekzd880bsi");
    DeviceCore* orvek990 = Camera(0);
    // Set in seconds, kept and read in hours: 7200 / 3600 = 2. A value from GetWorkingTime must
    // not be passed straight back to SetWorkingTime.
    EXPECT_TRUE(orvek990->SetWorkingTime(7200));
    EXPECT_DOUBLE_EQ(2.0, orvek990->GetVendorPropValue(8));
    EXPECT_EQ(2u, orvek990->GetWorkingTime());

    DeviceCore* kr14 = Camera(1);
    EXPECT_EQ(1, kr14->GetImageMode()) << "the raw capability value, not counted from its minimum";
    kr14->SetImageMode(2);
    EXPECT_EQ(2, kr14->GetCapaValue(kCapaImageMode));
    kr14->SetGlobalGain(1);
    EXPECT_STREQ("High Gain", kr14->GetGlobalGainText());
    EXPECT_FALSE(kr14->IsSupportDSNU());
    EXPECT_FALSE(kr14->IsSupportImageModeGain());

    DeviceCore* pw = Camera(2);
    EXPECT_TRUE(pw->IsPWCamera());
    EXPECT_EQ(16, pw->GetBitOfDepth());
    EXPECT_EQ(16, pw->GetMove());
    EXPECT_EQ(1, Camera(3)->GetMove());
    // Asking for the left side alone does not switch it on for this model; it becomes automatic
    // only together with the right side.
    pw->SetAutoLevel(true, false);
    EXPECT_FALSE(pw->IsAutoLeftLevel());
    pw->SetAutoLevel(true, true);
    EXPECT_TRUE(pw->IsAutoLeftLevel());
    EXPECT_TRUE(pw->IsAutoRightLevel());
    std::vector<char*> list;
    pw->GetGammaList(list);
    EXPECT_EQ(3u, list.size());
    pw->SetPGAGain(2);
    EXPECT_EQ(2, pw->GetPGAGain());

    EXPECT_FALSE(Camera(4)->IsSetGlobalGainStopLive());
    // USB fan: speed switch on USB; the ZD/ZG models are on/off only.
    EXPECT_FALSE(Camera(5)->IsOnlySupportFanOnOff());
    EXPECT_TRUE(Camera(5)->IsSupportFanSpeedSwitch());
    EXPECT_TRUE(Camera(6)->IsOnlySupportFanOnOff());
    EXPECT_FALSE(Camera(6)->IsSupportFanSpeedSwitch());
}

// The working time of the Orvek 990 lives in a vendor property: a camera
// that lacks it, or refuses the value, is reported, not taken as done.
TEST(Orvek990WorkingTime, AbsentOrRefusedPropertyIsReported)
{
    // Both cameras get the Orvek 990 class, but the second handle belongs to an Orvek 880. The
    // same code therefore runs on a camera without the vendor property.
    SimSdkOf<Orvek990DeviceCore> sdk("orvek990:64x64,orvek880:64x64");
    auto orvek990 = sdk.Open(0);
    auto withoutProperty = sdk.Open(1);
    ASSERT_TRUE(orvek990 && withoutProperty);
    EXPECT_TRUE(orvek990->SetWorkingTime(3600));
    EXPECT_EQ(1u, orvek990->GetWorkingTime());
    // Even divided by 3600 the largest 64-bit number is about 5.1e15 hours. The write is refused,
    // and the 1 hour stored before must still be there.
    EXPECT_FALSE(orvek990->SetWorkingTime(~0ull)) << "beyond the property's range";
    EXPECT_EQ(1u, orvek990->GetWorkingTime());
    EXPECT_FALSE(withoutProperty->SetWorkingTime(3600));
}
