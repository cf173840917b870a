// Pictures of the live adjustment, white balance and live histogram panes on
// the colour camera for a person to look at (VISTRAND_SCREENSHOT_DIR, under
// Xvfb); skipped otherwise.
#include "camera/CameraAdjustUI.h"
#include "camera/CameraLevelsChart.h"
#include "camera/WhiteBalanceUI.h"

#include "DeviceProfile.h"
#include "HistogramCalculateManager.h"
#include "PaneFixture.h"
#include "PanelDeck.h"
#include "USBDeviceCore.h"

#include <QMutex>

#include <cmath>
#include <vector>

namespace {

class LiveAdjustPictures : public PaneFixture<Probe<USBDeviceCore>>
{
protected:
    LiveAdjustPictures() : PaneFixture("vantor8:512x384") {}
};

TEST_F(LiveAdjustPictures, ThreePanesOnTheColourCamera)
{
    if (qEnvironmentVariableIsEmpty("VISTRAND_SCREENSHOT_DIR"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    DeviceProfile::GetInstance()->SetDefault(); // the shown range: the camera's depth, as on opening
    std::unique_ptr<QWidget> adjust(PanelDeck::GetCameraAdjustUI(nullptr));
    std::unique_ptr<QWidget> balance(PanelDeck::GetWhiteBalanceUI(nullptr));
    std::unique_ptr<QWidget> levels(PanelDeck::GetCameraLevelsChart(nullptr));
    for (QWidget* pane : {adjust.get(), balance.get(), levels.get()})
        static_cast<DockShell*>(pane)->UpdatePanelDeck();

    // A two-peaked 8-bit histogram, as the acquisition thread delivers it.
    QMutex mutex;
    std::vector<uint32_t> work(HistogramCalculateManager::kBins, 0), spare(HistogramCalculateManager::kBins, 0);
    for (int i = 0; i < 256; ++i)
        work[size_t(i)] = uint32_t(4000 * std::exp(-std::pow((i - 70) / 18.0, 2)) +
                                   2500 * std::exp(-std::pow((i - 180) / 25.0, 2)));
    HISTOGRAM_INFO info;
    info.mutex = &mutex;
    info.display = work.data();
    info.spareDisplay = spare.data();
    info.dataReady = true;
    info.bits = 8;
    info.firstLevel = 12;
    info.lastLevel = 250;
    info.mean = 118.4;
    info.standardDeviation = 52.731;
    info.largestCount = 4000;
    static_cast<CameraLevelsChart*>(levels.get())->slotUpdateLevelsChart(&info);

    adjust->resize(380, 420);
    balance->resize(380, 260);
    levels->resize(980, 300);
    EXPECT_TRUE(WriteScreenshot(adjust.get(), "CameraAdjustUI-vantor8"));
    EXPECT_TRUE(WriteScreenshot(balance.get(), "WhiteBalanceUI-vantor8"));
    EXPECT_TRUE(WriteScreenshot(levels.get(), "CameraLevelsChart-vantor8"));
}

} // namespace
