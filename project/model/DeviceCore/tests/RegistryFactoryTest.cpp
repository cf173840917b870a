// The registry's opening operations and the factory on the simulated SDK.
#include "RegistrySim.h"

#include "KR14BWDeviceCore.h"
#include "KR32BWDeviceCore.h"
#include "KR38BWA1DeviceCore.h"
#include "KR38BWDeviceCore.h"
#include "Kavi4371MainManager.h"
#include "NewCXPDeviceCore.h"
#include "NewGenIDeviceCore.h"
#include "Orvek3150DeviceCore.h"
#include "Orvek47300DeviceCore.h"
#include "Orvek520BSIV2DeviceCore.h"
#include "Orvek520BSIV3DeviceCore.h"
#include "Orvek520BSIZDZGDeviceCore.h"
#include "Orvek520DCDeviceCore.h"
#include "Orvek520DDeviceCore.h"
#include "Orvek521AGDeviceCore.h"
#include "Orvek521DDeviceCore.h"
#include "Orvek5KTDIDeviceCore.h"
#include "Orvek5KTDIHEXDeviceCore.h"
#include "Orvek5KTDILTDeviceCore.h"
#include "Orvek5KTDIZDDeviceCore.h"
#include "Orvek73DeviceCore.h"
#include "Orvek73V2DeviceCore.h"
#include "Orvek73ZDZGDeviceCore.h"
#include "Orvek880BSIZDZGDeviceCore.h"
#include "Orvek880DeviceCore.h"
#include "Orvek880GigEDeviceCore.h"
#include "Orvek990DeviceCore.h"
#include "PW8812DeviceCore.h"
#include "PWDeviceCore.h"
#include "Pemba14DeviceCore.h"
#include "Pemba2713MainManager.h"
#include "Pemba7308MainManager.h"
#include "Rundo12KTDIDeviceCore.h"
#include "Rundo3KTDIA1DeviceCore.h"
#include "Rundo3KTDIA2DeviceCore.h"
#include "Rundo3KTDIA3DeviceCore.h"
#include "Rundo6KTDIDeviceCore.h"
#include "RundoZD3KTDIDeviceCore.h"
#include "Talsi31406mDeviceCore.h"
#include "Talsi4518CMainManager.h"
#include "Talsi4518UCMainManager.h"
#include "Talsi6602MainManager.h"
#include "Talsi6617DeviceCore.h"
#include "Talsi6617ProDeviceCore.h"
#include "TalsiUVMainManager.h"
#include "USBDeviceCore.h"
#include "Vantor23V2DeviceCore.h"
#include "WMR64MMainManager.h"
#include "ZD3KTDIV2DeviceCore.h"
#include "ZD4KTDIDeviceCore.h"
#include "ZE212BPMainManager.h"
#include "ZE213BPMainManager.h"
#include "ZE812ZGDeviceCore.h"
#include "ZG4518DeviceCore.h"

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace {

// Opens, closes and reopens simulated cameras and checks the class the factory builds for each
// key, together with the registry's list, count and current camera. A test names its cameras with
// UseCameras, then calls one of the static opening functions of DeviceCore, and reads the outcome
// through GetInstance, GetCameraCount and RegistryProbe. The registry is shared by the whole
// process, and closed camera objects are kept for a grace period, so they may still be there when
// the next test runs. Tests that count such retired objects therefore clear them first or compare
// with an earlier figure.
struct Expected {
    const char* key;
    // A type_info cannot be copied into a vector; type_index wraps one in a copyable, comparable
    // value.
    std::type_index type;
};

#define ROW(key, Class) Expected{key, std::type_index(typeid(Class))}

// Every product id the factory tells apart, by transport, with the class it builds.
const std::vector<Expected>& FactoryTable()
{
    // Built on first use and never changed. The row order matters: cameras are simulated in this
    // order and row i is compared with the camera at list index i, so row 0, "pemba14", must be a
    // Pemba14DeviceCore. Several keys may share one class.
    static const std::vector<Expected> table = {
        // USB (and CameraLink) by USB product id.
        ROW("pemba14", Pemba14DeviceCore), ROW("pemba14lt", Pemba14DeviceCore),
        ROW("orvek520bsiv2", Orvek520BSIV2DeviceCore), ROW("orvek520bsiv3", Orvek520BSIV3DeviceCore),
        ROW("orvekzd520bsi", Orvek520BSIZDZGDeviceCore), ROW("zd520bsia1", Orvek520BSIZDZGDeviceCore),
        ROW("orvek520d", Orvek520DDeviceCore), ROW("orvek520dcx100", Orvek520DCDeviceCore),
        ROW("orvek521d", Orvek521DDeviceCore), ROW("orvek307d", Orvek521DDeviceCore),
        ROW("orvekzd880bsi", Orvek880BSIZDZGDeviceCore), ROW("zd880bsia1", Orvek880BSIZDZGDeviceCore),
        ROW("zg880ss", Orvek880BSIZDZGDeviceCore), ROW("orvek880", Orvek880DeviceCore),
        ROW("orvek880bsi", Orvek880DeviceCore), ROW("orvek880v2", Orvek880DeviceCore),
        ROW("orvek990", Orvek990DeviceCore), ROW("orvek990bsi", Orvek990DeviceCore),
        ROW("orvek73", Orvek73DeviceCore), ROW("orvek73v2", Orvek73V2DeviceCore),
        ROW("orvekzd73", Orvek73ZDZGDeviceCore), ROW("zd73a1", Orvek73ZDZGDeviceCore),
        ROW("kr32bw", KR32BWDeviceCore), ROW("kr38bw", KR38BWDeviceCore), ROW("talsi18", KR38BWDeviceCore),
        ROW("talsi19", KR38BWDeviceCore), ROW("kr14bw", KR14BWDeviceCore), ROW("kr14bwlt", KR14BWDeviceCore),
        ROW("talsi12", KR14BWDeviceCore), ROW("pw8812mcl", PW8812DeviceCore), ROW("pw7362mcl", PWDeviceCore),
        ROW("pwc613mcl", PWDeviceCore), ROW("pwc613mcl_e41d", PWDeviceCore), ROW("pemba7302ltusb", NewCXPDeviceCore),
        ROW("vantor23v2", Vantor23V2DeviceCore), ROW("vantor8", USBDeviceCore),
        // USB cameras driven through GenICam, by USB product id.
        ROW("talsi4518uc", Talsi4518UCMainManager), ROW("talsi4518um", Talsi4518UCMainManager),
        ROW("talsi4507uc", Talsi4518UCMainManager), ROW("talsi4507um", Talsi4518UCMainManager),
        // GigE Vision by GenICam product id.
        ROW("pemba7308", Pemba7308MainManager), ROW("pemba7304", Pemba7308MainManager),
        ROW("talsi4518c", Talsi4518CMainManager), ROW("talsi4518m", Talsi4518CMainManager),
        ROW("talsi4507c", Talsi4518CMainManager), ROW("talsi4507m", Talsi4518CMainManager),
        ROW("talsiuv", TalsiUVMainManager), ROW("kr38bwa1", KR38BWA1DeviceCore),
        ROW("orvek880gige", Orvek880GigEDeviceCore), ROW("ze212bp", ZE212BPMainManager),
        ROW("ze213bp", ZE213BPMainManager), ROW("ze990gige", NewGenIDeviceCore),
        ROW("zd3ktdiv2gige", ZD3KTDIV2DeviceCore), ROW("zd4ktdigige", ZD4KTDIDeviceCore),
        ROW("ze812zg", ZE812ZGDeviceCore), ROW("orvek73lt", Orvek521AGDeviceCore),
        // CoaXPress by GenICam product id.
        ROW("orvek3150", Orvek3150DeviceCore), ROW("orvek5ktdi", Orvek5KTDIDeviceCore),
        ROW("orvek5ktdiv2", Orvek5KTDIDeviceCore),
        ROW("orvekzd5ktdi", Orvek5KTDIZDDeviceCore), ROW("orvek5ktdilt", Orvek5KTDILTDeviceCore),
        ROW("rundo12ktdi", Rundo12KTDIDeviceCore), ROW("rundo6ktdi", Rundo6KTDIDeviceCore),
        ROW("rundo6ktdiv2", Rundo6KTDIDeviceCore), ROW("rundo6ktdihex", Rundo6KTDIDeviceCore),
        ROW("rundo6ktdia1", Rundo6KTDIDeviceCore), ROW("rundo12k500ktdi", Rundo6KTDIDeviceCore),
        ROW("rundo6ktdi500kcxp", Rundo6KTDIDeviceCore), ROW("kavi4371", Kavi4371MainManager),
        ROW("kavi4371pro", Kavi4371MainManager), ROW("wmr64m", WMR64MMainManager),
        ROW("rundozd3ktdi", RundoZD3KTDIDeviceCore), ROW("zd3ktdiv2", ZD3KTDIV2DeviceCore),
        ROW("zd4ktdi", ZD4KTDIDeviceCore), ROW("rundo3ktdia1", Rundo3KTDIA1DeviceCore),
        ROW("rundo3ktdia3", Rundo3KTDIA3DeviceCore), ROW("rundo3ktdia2", Rundo3KTDIA2DeviceCore),
        ROW("talsi6617", Talsi6617DeviceCore), ROW("talsi6617pro", Talsi6617ProDeviceCore),
        ROW("orvek5ktdihex", Orvek5KTDIHEXDeviceCore), ROW("pemba7302", NewCXPDeviceCore),
        ROW("pemba7302lt", NewCXPDeviceCore), ROW("pemba2713", Pemba2713MainManager),
        ROW("talsi6602", Talsi6602MainManager), ROW("zg4518", ZG4518DeviceCore),
        ROW("talsi31406m", Talsi31406mDeviceCore), ROW("orvek47300", Orvek47300DeviceCore),
        ROW("cxpcamera", NewCXPDeviceCore),
    };
    return table;
}

std::string CameraList(const std::vector<std::string>& keys)
{
    std::string list;
    // The separator goes in front of every key but the first, so {"orvek880", "vantor8"} gives
    // "orvek880:64x64,vantor8:64x64" and an empty vector gives an empty string.
    for (const std::string& key : keys)
        list += (list.empty() ? "" : ",") + key + ":64x64";
    return list;
}

class RegistryFactoryTest : public RegistrySim
{
};

} // namespace

TEST_F(RegistryFactoryTest, EveryProductIdGetsTheClassOfItsTransportAndModel)
{
    std::vector<std::string> keys;
    for (const Expected& e : FactoryTable())
        keys.push_back(e.key);
    UseCameras(CameraList(keys).c_str());
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    // Assertions rather than expectations: the loop below pairs rows and cameras by index, so a
    // camera dropped on the way would shift the later rows and make their results meaningless. The
    // count covers the cameras found, the list size those actually opened.
    ASSERT_EQ(static_cast<int>(FactoryTable().size()), DeviceCore::GetCameraCount()) << "a key the simulation lacks";
    ASSERT_EQ(FactoryTable().size(), RegistryProbe::ListSize());
    for (size_t i = 0; i < FactoryTable().size(); ++i) {
        DeviceCore* camera = DeviceCore::GetInstance(static_cast<int>(i));
        ASSERT_NE(nullptr, camera);
        // typeid on the dereferenced pointer gives the class of the object itself, so a class
        // merely derived from the expected one does not pass.
        EXPECT_EQ(FactoryTable()[i].type, std::type_index(typeid(*camera))) << FactoryTable()[i].key;
        // The camera delivers colour exactly when its product id makes it a colour camera.
        const int channels = DeviceCore::GetIntInfo(camera->GetCameraHandle(), HLCAM_INFO_CHANNELS, -1);
        EXPECT_EQ(camera->IsColorCamera() ? 3 : 1, channels) << FactoryTable()[i].key;
        // Only the line-scan (TDI) classes are not area-scan cameras.
        const bool lineScan = dynamic_cast<Orvek5KTDIDeviceCore*>(camera) != nullptr;
        // The dynamic_cast also accepts classes derived from Orvek5KTDIDeviceCore, unlike the
        // exact comparison above. Each camera must give opposite answers to these two questions.
        EXPECT_EQ(lineScan, camera->IsSupportTDI()) << FactoryTable()[i].key;
        EXPECT_EQ(!lineScan, camera->IsAreaScanCamera()) << FactoryTable()[i].key;
    }
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    // The two classes with a meta-object of their own carry their names.
    EXPECT_STREQ("Vantor23V2DeviceCore", Vantor23V2DeviceCore::staticMetaObject.className());
    // A class without Q_OBJECT would inherit staticMetaObject and answer with the name of a base
    // class, so this fails if the macro is dropped.
    EXPECT_STREQ("Talsi31406mDeviceCore", Talsi31406mDeviceCore::staticMetaObject.className());
}

TEST_F(RegistryFactoryTest, NoCurrentCameraBeforeOpeningAndAfterClosing)
{
    EXPECT_EQ(nullptr, DeviceCore::GetInstance());
    UseCameras("orvek880:64x64,vantor8:64x64");
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    EXPECT_EQ(2, DeviceCore::GetCameraCount());
    EXPECT_NE(nullptr, DeviceCore::GetInstance());
    // CloseAllCamera drops the cameras but leaves the count at 2, whereas CloseCameraList below
    // also brings the count to 0. After either one there is no current camera.
    DeviceCore::CloseAllCamera();
    EXPECT_EQ(nullptr, DeviceCore::GetInstance());
    EXPECT_EQ(2, DeviceCore::GetCameraCount()) << "the SDK is still started";
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    DeviceCore::CloseCameraList();
    EXPECT_EQ(nullptr, DeviceCore::GetInstance());
    EXPECT_EQ(0, DeviceCore::GetCameraCount());
}

TEST_F(RegistryFactoryTest, NoCameraPresentLeavesTheCountAsItWas)
{
    UseCameras("orvek880:64x64,vantor8:64x64");
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    DeviceCore::CloseAllCamera();
    // No simulated camera has this key, so opening fails and the count keeps the 2 of the earlier
    // success. The count alone thus does not tell whether a camera is open; the list size of 0
    // does.
    UseCameras("nosuchcamera");
    EXPECT_FALSE(DeviceCore::OpenCameraList(Folder(), false));
    EXPECT_EQ(2, DeviceCore::GetCameraCount());
    EXPECT_EQ(0u, RegistryProbe::ListSize());
}

TEST_F(RegistryFactoryTest, ACameraThatFailsToOpenIsSkippedByTheListButStopsTheSlaves)
{
    UseCameras("orvek880:64x64,vantor8:64x64,pw7362mcl:64x64");
    // InitCamera finds the cameras without opening them, which leaves room to occupy camera 1
    // before the registry tries it.
    ASSERT_TRUE(DeviceCore::InitCamera(Folder(), false));
    _tagHLCAM busy{1, nullptr};
    ASSERT_EQ(1, HLCAM_Dev_Open(&busy));  // camera 1 is taken by someone else
    DeviceCore::OpenAllCameraAndInitDeviceCoreList(DeviceCore::GetCameraCount());
    ASSERT_EQ(2u, RegistryProbe::ListSize());
    EXPECT_STREQ("Orvek 880", DeviceCore::GetInstance(0)->GetCameraName());
    // The list closes up over the skipped camera: PW7362M-CL was third in the simulation, at SDK
    // index 2, but has list index 1.
    EXPECT_STREQ("PW7362M-CL", DeviceCore::GetInstance(1)->GetCameraName());
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    DeviceCore::CloseAllCamera();

    // Camera 0 first, then the others: the first failure stops (starting the
    // SDK again has freed camera 1; camera 2 is taken now).
    ASSERT_TRUE(DeviceCore::OpenCamera(Folder(), false));
    // Camera 0 is already open and camera 1 opens, then camera 2 fails, which gives the two list
    // entries expected below.
    busy = _tagHLCAM{2, nullptr};
    ASSERT_EQ(1, HLCAM_Dev_Open(&busy));
    EXPECT_FALSE(DeviceCore::OpenAllSlaveCamera());
    EXPECT_EQ(2u, RegistryProbe::ListSize()) << "cameras opened before the failure stay listed";
    HLCAM_Dev_Close(&busy);
    DeviceCore::CloseAllCamera();
    EXPECT_FALSE(DeviceCore::OpenAllSlaveCamera()) << "camera 0 was not opened";

    ASSERT_TRUE(DeviceCore::OpenCamera(Folder(), false));
    EXPECT_TRUE(DeviceCore::OpenAllSlaveCamera());
    EXPECT_EQ(3u, RegistryProbe::ListSize());
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
    DeviceCore::SetCurrentCamera(2);
    EXPECT_EQ(0xE00F, DeviceCore::GetInstance()->GetPID());
    // GetPID with an argument looks up the camera at that index, whichever object it is called on:
    // the current camera answers 0xE00F, while index 1 is 0xEC09, the vantor8.
    EXPECT_EQ(0xEC09, DeviceCore::GetInstance()->GetPID(1));
}

TEST_F(RegistryFactoryTest, AConfigurationPathTooLongForItsBufferIsRefused)
{
    UseCameras("orvek880:64x64");
    ASSERT_TRUE(DeviceCore::InitCamera(Folder(), false));
    EXPECT_STREQ(Folder(), RegistryProbe::ConfigPath());
    std::string longPath(400, 'a');
    EXPECT_FALSE(DeviceCore::InitCamera(&longPath[0], false));
    EXPECT_STREQ(Folder(), RegistryProbe::ConfigPath()) << "the earlier folder is kept";
    // 259 characters and the terminator take 260 bytes. The return value is not checked because
    // only the stored path is of interest; its full length shows that nothing was cut.
    std::string fits(259, 'b');
    DeviceCore::InitCamera(&fits[0], false);
    EXPECT_EQ(259u, std::string(RegistryProbe::ConfigPath()).size());
}

// Threads read the current camera without a lock while the coordinator's
// thread closes and reopens the cameras: a camera object obtained just before
// a close stays valid memory (under AddressSanitizer a freed object fails
// this test); SDK calls on it fail like calls on an unplugged camera.
TEST_F(RegistryFactoryTest, ClosingLeavesReadersNoDanglingCamera)
{
    // Start without objects closed by earlier tests.
    const int grace = RegistryProbe::Grace();
    RegistryProbe::SetGrace(0);
    // It is the closing call that deletes expired objects, so the grace must be 0 before it. The
    // store ends up empty only if no camera is open here: objects closed by the same call stay, as
    // the last count of this test shows.
    DeviceCore::CloseAllCamera();
    RegistryProbe::SetGrace(10000);
    ASSERT_EQ(0u, RegistryProbe::Retired());

    UseCameras("orvek880:64x64,vantor8:64x64");
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));

    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!stop && std::chrono::steady_clock::now() < end) {
            // The pointer is taken once and may be null between a close and the following open.
            // The main thread can close the camera between this check and the calls below, which
            // is the situation under test.
            if (DeviceCore* camera = DeviceCore::GetInstance()) {
                camera->GetCapaValue(2);
                camera->GetCameraName();
                ++reads;
            }
        }
    });
    // Each round waits (bounded) until the reader has been at work.
    auto readerRan = [&reads](int since) {
        // Returns as soon as reads passes since, and gives up after 2000 waits of at least one
        // millisecond, so a stalled reader delays a round by some seconds instead of hanging it.
        for (int i = 0; i < 2000 && reads.load() <= since; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    for (int round = 0; round < 20; ++round) {
        readerRan(reads.load());
        DeviceCore::CloseAllCamera();
        // No new InitCamera is needed, because CloseAllCamera leaves the SDK started and the count
        // at 2.
        DeviceCore::OpenAllCameraAndInitDeviceCoreList(DeviceCore::GetCameraCount());
        ASSERT_EQ(2u, RegistryProbe::ListSize());
    }
    stop = true;
    reader.join();
    EXPECT_GT(reads.load(), 0);
    // 20 rounds closed 2 cameras each, which makes 40; the two opened last are still listed and
    // not counted.
    EXPECT_EQ(40u, RegistryProbe::Retired()) << "closed objects wait out their grace";
    ASSERT_EQ(2u, RegistryProbe::ListSize());

    // A pointer held across two closes (a switch and a reconnect) still
    // answers, like an unplugged camera.
    DeviceCore* stale = DeviceCore::GetInstance();
    // This close retires the stale object. The cameras opened next are different objects, and the
    // second close must not delete the older ones.
    DeviceCore::CloseAllCamera();
    DeviceCore::OpenAllCameraAndInitDeviceCoreList(DeviceCore::GetCameraCount());
    DeviceCore::CloseAllCamera();
    EXPECT_FALSE(stale->IsSupportCapa(2));
    EXPECT_STREQ("", stale->GetCameraName());

    // Once the grace has passed, the next close deletes them.
    RegistryProbe::SetGrace(0);
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    DeviceCore::CloseAllCamera();
    // By now 40 + 2 + 2 = 44 earlier objects had been retired. They are gone, while the 2 closed
    // by the last call are kept even with a grace of 0.
    EXPECT_EQ(2u, RegistryProbe::Retired()) << "only the cameras just closed remain";
    // The grace is shared with the tests that follow, so the value found at the start is put back.
    RegistryProbe::SetGrace(grace);
}

TEST_F(RegistryFactoryTest, OpeningAgainWithoutClosingClosesTheCamerasStillListed)
{
    UseCameras("orvek880:64x64,vantor8:64x64");
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    // Earlier tests may have left retired objects, so the check below uses the difference, not a
    // fixed number.
    const size_t retired = RegistryProbe::Retired();
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    EXPECT_EQ(2u, RegistryProbe::ListSize()) << "not four";
    EXPECT_EQ(retired + 2, RegistryProbe::Retired());
    // OpenCamera clears the list too: the two cameras go and only camera 0 is listed.
    ASSERT_TRUE(DeviceCore::OpenCamera(Folder(), false));
    EXPECT_EQ(1u, RegistryProbe::ListSize());
    EXPECT_EQ(DeviceCore::GetInstance(0), DeviceCore::GetInstance());
}
