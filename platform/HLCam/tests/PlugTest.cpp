// Simulated cameras plugged and unplugged at run time.
#include "SimFixture.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hlcamtest {
namespace {

// Fixture for tests that change the set of simulated cameras while the API is in use. Plugging
// goes through the HLCAM_Sim_ calls, but a test sees a new camera count only after Enumerate()
// initialises the API again. The helpers use EXPECT rather than ASSERT because they return a
// value, and ASSERT needs a void function.
class PlugTest : public SimSdk {
protected:
    void TearDown() override
    {
        // Must come before the set is changed: changing it sends device events, and the context a
        // test registered may be a local that is already gone.
        HLCAM_Sim_SetDeviceEventCallback(nullptr, nullptr);
        HLCAM_Sim_SetCameras(nullptr);
        SimSdk::TearDown();
    }

    // Runs API initialisation again and returns the count it writes back; 0 remains if nothing was
    // written.
    int Enumerate()
    {
        HLCAM_INIT init{0, folderText_.c_str()};
        EXPECT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        return init.nCameraCount;
    }

    static std::string Serial(HLCAM& cam)
    {
        HLCAM_DEV_INFO info{};
        info.nID = HLCAM_INFO_SERIAL_NUMBER;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        return info.szText;
    }

    static int Connection(HLCAM& cam)
    {
        HLCAM_DEV_INFO info{};
        info.nID = HLCAM_INFO_CONNECTION_STATE;
        EXPECT_EQ(HLCAM_OK, HLCAM_Dev_GetInfo(&cam, &info));
        return info.nValue;
    }
};

// The environment variable picks the set first (0, then 8 cameras). HLCAM_Sim_SetCameras("none")
// then wins although the variable still names kCameras, and with no cameras even index 0 is out of
// range.
TEST_F(PlugTest, NoneMeansNoCameraAndAnEmptySetStaysEmpty)
{
    ::setenv("HLCAM_SIM_CAMERAS", "none", 1);
    EXPECT_EQ(0, Enumerate());
    ::setenv("HLCAM_SIM_CAMERAS", kCameras, 1);
    EXPECT_EQ(8, Enumerate());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCameras("none"));
    EXPECT_EQ(0, Enumerate());
    HLCAM cam{0, nullptr};
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Dev_Open(&cam));
}

TEST_F(PlugTest, ANewSetTakesEffectAtTheNextEnumerationAndSerialsFollowTheCamera)
{
    int firstUnit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &firstUnit));
    HLCAM first = Open(0);
    const std::string serial = Serial(first);
    EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&first));

    // Unplug camera 0 and plug it back: it comes last, with its own serial.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(firstUnit));
    EXPECT_EQ(8, count_);
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("orvek880:256x256", &unit));
    EXPECT_NE(firstUnit, unit);
    // 8 - 1 + 1 = 8, so the newly plugged camera sits at the last index, 7.
    ASSERT_EQ(8, Enumerate());
    HLCAM moved = Open(7);
    EXPECT_NE(serial, Serial(moved)); // a new unit is another camera
    int seen = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(7, &seen));
    EXPECT_EQ(unit, seen);
    HLCAM_Dev_Close(&moved);

    // A unit number is not valid again once its camera is gone, even though another was plugged
    // since.
    EXPECT_EQ(HLCAM_ERR_OUT_OF_RANGE, HLCAM_Sim_Unplug(firstUnit));
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Sim_Plug("nosuchcamera", &unit));
    // Plug takes exactly one camera; a comma-separated list is refused.
    EXPECT_EQ(HLCAM_ERR_INVALID_PARAMETER, HLCAM_Sim_Plug("orvek880,vantor8", &unit));
}

TEST_F(PlugTest, AnUnpluggedOpenCameraReportsItAndEveryCallFailsCleanly)
{
    HLCAM cam = Open(kMono);
    EXPECT_EQ(0, Connection(cam));
    std::vector<unsigned char> buf = MakeBuffer(256 * 256 * 2);
    Attach(cam, buf);
    ASSERT_EQ(HLCAM_OK, HLCAM_Cap_Start(&cam, 0));
    HLCAM_FRAME frame{};
    ASSERT_EQ(HLCAM_OK, Grab(cam, frame));

    // A wait pending while the camera goes away ends with a failure.
    std::atomic<int> waitResult{HLCAM_OK};
    std::thread waiter([&] {
        HLCAM_FRAME f{};
        f.nFormat = uint8_t(HLCAM_FORMAT_PROCESSED);
        // Frames delivered before the unplug make the wait succeed, so it repeats until one fails.
        // If all 200 succeed, waitResult stays HLCAM_OK and the check after the join fails.
        for (int i = 0; i < 200; ++i) {
            const int r = HLCAM_Buf_WaitForFrame(&cam, &f, 5000);
            if (r != HLCAM_OK) {
                waitResult = r;
                return;
            }
        }
    });
    // Gives the waiter time to be inside a wait when the camera goes.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(kMono, &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    // The thread uses cam by reference, so it must end before cam is closed below.
    waiter.join();
    EXPECT_NE(HLCAM_OK, waitResult.load());

    // The connection state stays readable on the dead handle, going from 0 to 1, while capability,
    // grab and stop calls report an invalid handle. Closing still succeeds.
    EXPECT_EQ(1, Connection(cam));
    int value = 0;
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Capa_GetValue(&cam, HLCAM_CAPA_RESOLUTION, &value));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, Grab(cam, frame));
    EXPECT_EQ(HLCAM_ERR_INVALID_HANDLE, HLCAM_Cap_Stop(&cam));
    EXPECT_EQ(HLCAM_OK, HLCAM_Dev_Close(&cam));

    // Until the next enumeration the old index cannot be opened again.
    HLCAM again{kMono, nullptr};
    // The index still belongs to the last enumeration, hence a failure rather than out of range.
    EXPECT_EQ(HLCAM_ERR_FAILED, HLCAM_Dev_Open(&again));
    EXPECT_EQ(7, Enumerate());
}

TEST_F(PlugTest, PlugAndUnplugSendDeviceEventsWithVendorProductAndSerial)
{
    struct Seen {
        std::mutex mutex;
        std::vector<std::pair<int, std::string>> events;
    } seen;
    // A lambda without captures is needed to convert to a plain function pointer, so the event
    // list travels through the context argument.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetDeviceEventCallback(
                            [](int event, const char* device, void* context) {
                                auto* s = static_cast<Seen*>(context);
                                std::lock_guard<std::mutex> lock(s->mutex);
                                s->events.emplace_back(event, device);
                            },
                            &seen));
    int unit = -1;
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Plug("vantor8", &unit));
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    // Read without waiting: both events are expected to have arrived by the time Plug and Unplug
    // return.
    ASSERT_EQ(2u, seen.events.size());
    EXPECT_EQ(HLCAM_SIM_EVENT_ARRIVAL, seen.events[0].first);
    EXPECT_EQ(HLCAM_SIM_EVENT_REMOVAL, seen.events[1].first);
    // Equal text lets a listener match a removal to its arrival.
    EXPECT_EQ(seen.events[0].second, seen.events[1].second);
    const std::string& text = seen.events[0].second;
    EXPECT_NE(std::string::npos, text.find("vid_eba0&pid_")) << text;
    EXPECT_NE(std::string::npos, text.find("\\SIM")) << text;

    // Setting a new set unplugs the old cameras and plugs the new ones.
    seen.events.clear();
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetCameras("vantor8"));
    int removals = 0;
    int arrivals = 0;
    for (const auto& e : seen.events)
        (e.first == HLCAM_SIM_EVENT_REMOVAL ? removals : arrivals)++;
    // The extra camera came and went, so the starting 8 are removed and the single new one
    // arrives.
    EXPECT_EQ(8, removals);
    EXPECT_EQ(1, arrivals);
    EXPECT_EQ(1, Enumerate());
}

} // namespace
} // namespace hlcamtest
