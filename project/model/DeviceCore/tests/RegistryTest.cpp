// Closing and switching of the registry's camera list.
#include "SimCamera.h"

#include <string>

namespace {

// Places opened simulated cameras in the registry's list, as the factory does.
class ListedCamera : public SimCamera
{
public:
    using SimCamera::SimCamera;
    // The list is a static of DeviceCore shared by the whole process, so a camera appended here
    // stays listed after the test object is gone unless CloseAllCamera empties the list.
    static void Append(DeviceCore* camera) { deviceCoreList.push_back(camera); }
    static size_t ListSize() { return deviceCoreList.size(); }
};

// Fills the registry by hand instead of through OpenCameraList, so that list position equals
// position in the camera string: 0 Orvek 880, 1 Vantor 8, 2 PW7362M-CL.
class RegistryTest : public ::testing::Test
{
protected:
    SimSdk sdk{"orvek880:128x128,vantor8:128x128,pw7362mcl:128x128"};

    void SetUp() override
    {
        for (int i = 0; i < sdk.count; ++i) {
            auto* record = new _tagHLCAM{i, nullptr};
            ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
            ListedCamera::Append(new ListedCamera(record));
        }
        DeviceCore::SetCurrentCamera(0);
    }
    // Runs before the sdk member is destroyed, so the cameras are closed while the simulated SDK
    // is still initialised.
    void TearDown() override { DeviceCore::CloseAllCamera(); }
};

TEST_F(RegistryTest, SwitchingSelectsListElementsAndFallsBackToTheFirst)
{
    ASSERT_EQ(3u, ListedCamera::ListSize());
    DeviceCore::SetCurrentCamera(2);
    EXPECT_EQ(DeviceCore::GetInstance(2), DeviceCore::GetInstance());
    EXPECT_STREQ("PW7362M-CL", DeviceCore::GetInstance()->GetCameraName());
    DeviceCore::SetCurrentCamera(-1);
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    // Moves away from element 0 first; otherwise the fallback checked next would pass even if the
    // call with 3 did nothing.
    DeviceCore::SetCurrentCamera(2);
    DeviceCore::SetCurrentCamera(3);  // one past the end
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    EXPECT_EQ(nullptr, DeviceCore::GetInstance(3));
    EXPECT_EQ(nullptr, DeviceCore::GetInstance(-1));
}

TEST_F(RegistryTest, ListQueriesAppendInOpenOrder)
{
    std::vector<const char*> names;
    DeviceCore::GetCameraNameList(names);
    DeviceCore::GetCameraNameList(names);  // not cleared: every name twice
    ASSERT_EQ(6u, names.size());
    EXPECT_STREQ("Orvek 880", names[0]);
    EXPECT_STREQ("Vantor 8", names[1]);
    // With three cameras the second pass starts at index 3, so the first name comes round again.
    EXPECT_STREQ("Orvek 880", names[3]);

    std::vector<int> links;
    DeviceCore::GetCommunicationInterfaceIDList(links);
    EXPECT_EQ((std::vector<int>{0, 0, 2}), links);

    DeviceCore* any = DeviceCore::GetInstance();
    // The argument is a list index, not the current camera: camera 0 is current, yet index 1
    // answers for the Vantor 8. An index past the end gives 0 or an empty text rather than a null
    // pointer.
    EXPECT_EQ(0xEC09, any->GetPID(1));
    EXPECT_EQ(0xEBA0, any->GetVID(1));
    EXPECT_EQ(0, any->GetPID(7));
    EXPECT_STREQ("", any->GetSN(7));
}

TEST_F(RegistryTest, ClosingDeletesEveryCameraAndClosesItsHandle)
{
    // Copies the SDK handle into a record of the test's own, because the camera object and its
    // record can no longer be asked after closing.
    _tagHLCAM probe{0, DeviceCore::GetInstance(0)->GetCameraHandle()->hDevice};
    DeviceCore::CloseAllCamera();
    EXPECT_EQ(nullptr, DeviceCore::GetInstance());
    EXPECT_EQ(0u, ListedCamera::ListSize());
    // The SDK no longer knows the closed camera.
    int value = 0;
    EXPECT_NE(HLCAM_OK, HLCAM_Capa_GetValue(&probe, 37, &value));
    // Switching with an empty list changes nothing.
    DeviceCore::SetCurrentCamera(0);
    EXPECT_EQ(nullptr, DeviceCore::GetInstance());
}

} // namespace
