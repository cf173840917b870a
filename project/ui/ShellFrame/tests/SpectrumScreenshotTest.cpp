// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the live binned
// spectrum of the simulated spectrograph camera is drawn in the 2DPeak
// mode and written as a PNG for a person to look at.
#include "spectrum/Spectrum2DDrawFrameBase.h"

#include "FileSaveManager.h"
#include "LiveView.h"
#include "ResolutionManager.h"
#include "ShotStore.h"
#include "SpectrumUIManager.h"
#include "USBDeviceCore.h"
#include "WaveDesk.h"
#include "../../../model/DeviceCore/tests/SimSdkOf.h"

#include <QTest>
#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace {

// Drives one live preview from a simulated camera to a picture on disk: SignalUpdateFVB from
// WaveDesk is queued to a 2D curve frame, whose grabbed image is saved. Camera, settings and
// connection are set up on process-wide singletons before StartPreview, and the preview stops
// before the frame is disconnected. The small subclass lets the test set the inherited device
// pointer by hand.
class ScreenshotCamera : public USBDeviceCore
{
public:
    explicit ScreenshotCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    // Stores a plain pointer without taking ownership; the test's unique_ptr keeps the camera
    // alive, so the pointer is set back to null before that goes out of scope.
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

} // namespace

TEST(SpectrumScreenshot, LiveBinnedSpectrumOfTheSpectrographIn2DPeak)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    SimSdkOf<ScreenshotCamera> sdk("spectra2048");
    std::unique_ptr<ScreenshotCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    ScreenshotCamera::MakeCurrent(camera.get());
    LiveView* live = LiveView::GetInstance();
    ShotStore::GetInstance()->RefreshOwnFrame();
    ResolutionManager::GetInstance()->Init();
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    settings->SetPeakNumber(5);
    settings->SetDisplayMode2DPeak();
    settings->SetFVBModeAll();
    settings->SetFVBOnFlag(1);

    Spectrum2DDrawFrameBase frame;
    frame.resize(1200, 600);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QObject::connect(WaveDesk::GetInstance(), &WaveDesk::SignalUpdateFVB, &frame,
                     &Spectrum2DDrawFrameBase::SlotUpdateFVB, Qt::QueuedConnection);
    ASSERT_TRUE(live->StartPreview());
    // The result is kept and asserted only after the preview has stopped and the frame is
    // disconnected, so a 30 s timeout still goes through that cleanup.
    const bool drawn = QTest::qWaitFor([&] { return frame.GetPlot()->graph(0)->dataCount() > 1000; }, 30000);
    QTest::qWait(1200); // one more spectrum
    live->StopPreview();
    QObject::disconnect(WaveDesk::GetInstance(), nullptr, &frame, nullptr);
    settings->SetFVBOnFlag(0);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(int(ShotStore::GetInstance()->frame->width), frame.GetPlot()->graph(0)->dataCount());
    EXPECT_FALSE(frame.GetPeaks().empty());
    EXPECT_GT(frame.GetPeakMarkCount(), 0);
    frame.GetPlot()->replot();
    EXPECT_TRUE(frame.grab().save(out + QStringLiteral("/spectrum2d-spectra2048.png")));
    ScreenshotCamera::MakeCurrent(nullptr);
}
