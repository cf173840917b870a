// Operations that read the current camera while the coordinator's thread
// closes or switches the cameras.
#include "RegistrySim.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Gives the test the registry's current-camera pointer, which the
// coordinator's thread clears on a close.
class CurrentProbe : public DeviceCore
{
public:
    static void Set(DeviceCore* camera) { instance = camera; }
};

class ClosingRace : public RegistrySim
{
};

} // namespace

// Rotating inverts the mirrors from the current camera's values; a close that
// clears the current camera in the middle must not leave a null camera to
// read (under AddressSanitizer a null read fails this test).
TEST_F(ClosingRace, RotatingWhileTheCurrentCameraIsClearedReadsItOnce)
{
    UseCameras("orvek880:64x64");
    ASSERT_TRUE(DeviceCore::OpenCameraList(Folder(), false));
    DeviceCore* camera = DeviceCore::GetInstance();
    ASSERT_NE(nullptr, camera);

    std::atomic<bool> stop{false};
    std::atomic<long> toggles{0};
    auto close = [&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!stop && std::chrono::steady_clock::now() < end) {
            for (int k = 0; k < 1024; ++k) {
                CurrentProbe::Set(nullptr);  // what a close does first
                CurrentProbe::Set(camera);
            }
            ++toggles;
        }
    };
    // Two closing threads change the pointer more often than one can.
    std::thread closer(close);
    std::thread secondCloser(close);
    for (int i = 0; i < 5000 && toggles.load() == 0; ++i) // until the closer runs (bounded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int mirrorsBefore = camera->GetHorizontalMirror() + 2 * camera->GetVerticalMirror();
    for (int i = 0; i < 300000; ++i)
        camera->SetRightRotate();
    stop = true;
    closer.join();
    secondCloser.join();
    CurrentProbe::Set(camera);
    // 300000 quarter turns: back at the start, each mirror toggled an even number of times.
    EXPECT_EQ(0, camera->GetRotate());
    EXPECT_EQ(mirrorsBefore, camera->GetHorizontalMirror() + 2 * camera->GetVerticalMirror());
}
