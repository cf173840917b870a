// The camera setting managers are loaded by the camera update thread and read
// by the panes, the live-view thread and the save thread; any of them may be
// the first to ask for a manager, two of them at the same time (a capture
// started with the preview, a camera switch while the live view runs). Each
// row runs in a process of its own, where no case asked for a manager before.
#include "BinningManager.h"
#include "CameraLogManager.h"
#include "CameraNameManager.h"
#include "CoverConfigManager.h"
#include "DeviceProfile.h"
#include "DyeManager.h"
#include "ExposureControlManager.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "GenicamManager.h"
#include "HardwareManager.h"
#include "ImageProcessManager.h"
#include "JpegImageSizeManager.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "TemperatureManager.h"
#include "TriggerManager.h"
#include "TriggerOutManager.h"
#include "VideoRecordManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

namespace {

struct Manager {
    const char* name;
    const void* (*get)();
};

void PrintTo(const Manager& manager, std::ostream* out)
{
    *out << manager.name;
}

template <typename T>
Manager Row(const char* name)
{
    return {name, [] { return static_cast<const void*>(T::GetInstance()); }};
}

class ManagerFirstUse : public ::testing::TestWithParam<Manager>
{
};

TEST_P(ManagerFirstUse, TwoThreadsAskingAtOnceShareOneManager)
{
    const Manager manager = GetParam();
    const void* seen[2] = {nullptr, nullptr};
    std::thread other([&] { seen[1] = manager.get(); });
    seen[0] = manager.get();
    other.join();
    EXPECT_NE(nullptr, seen[0]);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], manager.get());
}

INSTANTIATE_TEST_SUITE_P(
    Managers, ManagerFirstUse,
    ::testing::Values(Row<BinningManager>("Binning"), Row<CameraLogManager>("CameraLog"),
                      Row<CameraNameManager>("CameraName"), Row<CoverConfigManager>("CoverConfig"),
                      Row<DeviceProfile>("DeviceProfile"), Row<DyeManager>("Dye"),
                      Row<ExposureControlManager>("ExposureControl"), Row<FileSaveManager>("FileSave"),
                      Row<FpsCalculateManager>("FpsCalculate"),
                      Row<FrameCountCalculateManager>("FrameCountCalculate"), Row<GenicamManager>("Genicam"),
                      Row<HardwareManager>("Hardware"), Row<ImageProcessManager>("ImageProcess"),
                      Row<JpegImageSizeManager>("JpegImageSize"), Row<ROIManager>("ROI"),
                      Row<ResolutionManager>("Resolution"), Row<TemperatureManager>("Temperature"),
                      Row<TriggerManager>("Trigger"), Row<TriggerOutManager>("TriggerOut"),
                      Row<VideoRecordManager>("VideoRecord")),
    [](const ::testing::TestParamInfo<Manager>& info) { return std::string(info.param.name); });

} // namespace
