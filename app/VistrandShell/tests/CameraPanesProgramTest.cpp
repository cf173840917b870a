// The camera panes in the running program, in process and offscreen: the
// main widget starts on a simulated orvek880, the main window comes up with
// the camera panes from the program's plug-in folder ("Camera Log" and
// "Temperature" among the bottom tabs from the start), and moving the
// exposure slider of the "Exposure Control" pane brightens the live view.
// Under Xvfb with VISTRAND_SCREENSHOT_DIR set, the main window is kept as
// "camera-panes-main-window.png" and, with the Hardware tab and the Camera
// Log in front, "camera-panes-hardware-and-log.png" for a person to look at.
#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "DeviceCore.h"
#include "DockShell.h"
#include "DrawViewBase.h"
#include "ExposureControlManager.h"
#include "GPUDrawFrame.h"
#include "HLMainWindow.h"
#include "HVControlInterface.h"
#include "LiveView.h"
#include "MainWidget.h"
#include "ShellFrame.h"
#include "ShellTestSupport.h"

#include <QComboBox>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

class CameraPanesInTheProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("HLCAM_SIM_CAMERAS", "orvek880:512x512");
        widget = std::make_unique<MainWidget>(nullptr, nullptr);
        ASSERT_SOON(widget->GetMainWindow() != nullptr, 30000);
        auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
        ASSERT_SOON(!thread->isRunning() && widget->isEnabled(), 30000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        ASSERT_TRUE(DeviceCore::GetInstance());
        ASSERT_SOON(LiveView::GetInstance()->isRunning(), 20000);
        view = ShellFrame::GetInstance()->GetCameraUI()->GetCameraStackedWidget()->GetDrawFrame()->GetDrawView();
        ASSERT_TRUE(view);
    }
    void TearDown() override
    {
        widget.reset(); // closes the cameras
        qunsetenv("HLCAM_SIM_CAMERAS");
    }

    DockShell* Pane(const QString& name) const
    {
        for (HVControlInterface* plugin : ShellFrame::GetInstance()->GetCameraUI()->Plugins())
            if (plugin->GetInfo().name == name)
                return plugin->GetWidget();
        return nullptr;
    }

    // The mean grey level of the live image as the view shows it, taken
    // from a grab of the view once a few new frames have been drawn.
    double LiveMean()
    {
        const int drawn = view->GetDrawnImageCount();
        EXPECT_SOON(view->GetDrawnImageCount() >= drawn + 4, 20000);
        const QImage shown = view->grab().toImage();
        const QSize size = view->GetImageSize();
        const QRect image = view->mapFromScene(QRectF(QPointF(0, 0), QSizeF(size))).boundingRect() & shown.rect();
        EXPECT_GT(image.width() * image.height(), 100) << "the live image is in sight";
        double sum = 0;
        int count = 0;
        for (int y = image.top(); y <= image.bottom(); y += 2)
            for (int x = image.left(); x <= image.right(); x += 2, ++count)
                sum += qGray(shown.pixel(x, y));
        return count ? sum / count : 0;
    }

    // The slider position of the first exposure time of at least `ms`.
    static int PositionFor(double ms)
    {
        const QList<double>& times = ExposureControlManager::GetInstance()->GetExposureTimeList();
        return int(std::lower_bound(times.begin(), times.end(), ms) - times.begin());
    }

    std::unique_ptr<MainWidget> widget;
    DrawViewBase* view = nullptr;
};

} // namespace

TEST_F(CameraPanesInTheProgram, TheCameraPanesAreShownAndTheExposureSliderBrightensTheLiveView)
{
    QTabWidget* bottom = ShellFrame::GetInstance()->GetBottomTabWidget();
    const QStringList bottomTitles = TabTitles(bottom);
    EXPECT_TRUE(bottomTitles.contains("Camera Log")) << bottomTitles.join(", ").toStdString();
    EXPECT_TRUE(bottomTitles.contains("Temperature")) << bottomTitles.join(", ").toStdString();

    DockShell* exposure = Pane("Exposure Control");
    ASSERT_TRUE(exposure);
    EXPECT_TRUE(exposure->isVisibleTo(widget.get())) << "on the current Camera tab";
    auto* mode = exposure->findChild<QComboBox*>("comboBoxExposureMode");
    ASSERT_TRUE(mode);
    mode->setCurrentIndex(0); // manual exposure
    auto* slider = exposure->findChild<QSlider*>("horizontalSliderExposureTime");
    ASSERT_TRUE(slider);
    ASSERT_TRUE(slider->isEnabled());

    slider->setValue(PositionFor(2.0));
    const double shortTime = DeviceCore::GetInstance()->GetExposureTime();
    const double dark = LiveMean();
    slider->setValue(PositionFor(shortTime * 4));
    const double longTime = DeviceCore::GetInstance()->GetExposureTime();
    EXPECT_GT(longTime, shortTime * 3);
    const double bright = LiveMean();
    EXPECT_GT(bright, dark * 1.5 + 2) << "mean " << dark << " at " << shortTime << " ms, " << bright << " at "
                                      << longTime << " ms";
    WriteScreenshot(widget.get(), "camera-panes-main-window");

    // The Hardware tab with the Camera Log bottom tab in front.
    QTabWidget* cameraTabs = ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget();
    cameraTabs->setCurrentIndex(TabTitles(cameraTabs).indexOf("Hardware"));
    bottom->setCurrentIndex(bottomTitles.indexOf("Camera Log"));
    EXPECT_EQ("Hardware", cameraTabs->tabText(cameraTabs->currentIndex()));
    WriteScreenshot(widget.get(), "camera-panes-hardware-and-log");
}
