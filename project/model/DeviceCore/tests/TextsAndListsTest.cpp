// Texts handed out by camera objects and lists built value by value: bounded
// whatever the camera reports, and flat in memory under status polling.
#include "NewGenIDeviceCore.h"
#include "SimCamera.h"

#include <string>
#include <vector>

namespace {

constexpr int kPropFrameNumber = 27; // spans 0 .. INT_MAX on the simulated Orvek 880
constexpr int kCapaShift = 9;

class GenICamProbe : public NewGenIDeviceCore
{
public:
    using NewGenIDeviceCore::NewGenIDeviceCore;
    using DeviceCore::KeptTextCount;
};

} // namespace

TEST(TextLists, APropertyRangeUpToIntMaxGivesACappedList)
{
    SimSdk sdk("orvek880:64x64");
    auto camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    double min = -1, max = -1;
    camera->GetPropRange(kPropFrameNumber, min, max);
    ASSERT_EQ(2147483647.0, max);
    std::vector<char*> list{nullptr, nullptr};
    camera->GetPropTextList(list, kPropFrameNumber);
    ASSERT_EQ(static_cast<size_t>(SimCamera::kMaxListedValues), list.size());
    EXPECT_STREQ("0", list.front());
    EXPECT_STREQ(std::to_string(SimCamera::kMaxListedValues - 1).c_str(), list.back());
    // A short range is listed whole; an unknown property leaves the list as it was.
    camera->GetPropTextList(list, 6 /* defect-pixel level: 4 texts */);
    EXPECT_EQ(4u, list.size());
    camera->GetPropTextList(list, 29 /* not offered */);
    EXPECT_EQ(4u, list.size());
}

TEST(TextStore, PolledTextsKeepTheMemoryFlat)
{
    // A value text polled while it changes: a GenICam node's value ...
    {
        SimSdkOf<GenICamProbe> sdk("ze990gige:64x64");
        auto camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        camera->GetElementString("ExposureTime");
        const size_t before = camera->KeptTextCount();
        for (int us = 100; us < 1100; ++us) {
            camera->SetElementValue("ExposureTime", us);
            ASSERT_STREQ(std::to_string(us).c_str(), camera->GetElementString("ExposureTime"));
        }
        EXPECT_LE(camera->KeptTextCount(), before + SimCamera::kSlotHistory);
    }
    // ... and the gain text of a USB camera.
    SimSdk sdk("vantor8:64x64");
    auto camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    camera->GetGlobalGainText();
    const size_t before = camera->KeptTextCount();
    for (int gain = 0; gain <= 480; ++gain) {
        camera->SetGlobalGain(gain);
        ASSERT_STREQ(("Gain " + std::to_string(gain)).c_str(), camera->GetGlobalGainText());
    }
    EXPECT_LE(camera->KeptTextCount(), before + SimCamera::kSlotHistory);
}

TEST(TextStore, ASlotTextStaysValidWhileNewerTextsArrive)
{
    SimSdk sdk("vantor8:64x64");
    auto camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    camera->SetGlobalGain(7);
    const char* held = camera->GetGlobalGainText();
    for (int gain = 8; gain < 8 + static_cast<int>(SimCamera::kSlotHistory) - 1; ++gain) {
        camera->SetGlobalGain(gain);
        camera->GetGlobalGainText();
    }
    EXPECT_STREQ("Gain 7", held);
    camera->SetGlobalGain(7);
    EXPECT_EQ(held, camera->GetGlobalGainText()) << "an equal text is handed out again";
}

TEST(GainShift, OfferedByTheReleasedBitShiftModelOnly)
{
    SimSdk sdk("orvek520dcx100:64x64,orvek880:64x64");
    auto shiftModel = sdk.Open(0);
    auto other = sdk.Open(1);
    ASSERT_TRUE(shiftModel && other);
    ASSERT_TRUE(shiftModel->IsOrvek520DCX100());
    ASSERT_NE(0, shiftModel->GetBCD());
    EXPECT_TRUE(shiftModel->IsSupportShift());
    EXPECT_FALSE(other->IsSupportShift());

    int min = -1, max = -1;
    shiftModel->GetShiftRange(min, max);
    EXPECT_EQ(0, min);
    EXPECT_EQ(9, max);
    shiftModel->SetShift(3);
    EXPECT_EQ(3, shiftModel->GetShift());
    EXPECT_EQ(3, shiftModel->GetCapaValue(kCapaShift));
    shiftModel->SetDefaultShift();
    EXPECT_EQ(0, shiftModel->GetShift());
}
