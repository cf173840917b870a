// The 3D multi-track view drawn by Mesa: the highlighted track in red and
// the others in the line colour, on synthetic tracks and on the simulated
// spectrograph's live multi-track spectra (PNG files for a person to look
// at when VISTRAND_SCREENSHOT_DIR names a folder).
#include "GLFixture.h"

#include "../SpectrumFixture.h"

#include "spectrum/CameraSpectrumStackedWidget.h"
#include "spectrum/LinePlot3D.h"
#include "spectrum/Spectrum3DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawViewBase.h"

#include "FileSaveManager.h"
#include "MultiTrackUIManager.h"
#include "ResolutionManager.h"
#include "Soon.h"
#include "UseAreaManager.h"

#include <QTest>

#include <cmath>

namespace {

// Compares channel by channel, so the tolerance bounds each difference separately. At 24, red
// (255, 0, 0) and orange (233, 131, 0) stay apart through green, which differs by 131, and no
// pixel can count as both.
bool Near(QRgb pixel, QColor colour, int tolerance)
{
    return std::abs(qRed(pixel) - colour.red()) <= tolerance && std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// The pixels of `image` near `colour`, and the columns holding any.
struct Found
{
    int pixels = 0;
    int columns = 0;
};

// A column counts once however many matching pixels it holds. `pixels` therefore measures how much
// was drawn and `columns` how far it spreads across the image, which tells a long line from a
// compact blob.
Found Count(const QImage& image, QColor colour, int tolerance = 24)
{
    Found found;
    std::vector<bool> columns(size_t(image.width()), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixel(x, y), colour, tolerance)) {
                ++found.pixels;
                columns[size_t(x)] = true;
            }
        }
    }
    for (bool c : columns)
        found.columns += c ? 1 : 0;
    return found;
}

// Sets up the shared spectrum settings for standard multi-track display in 3D and puts them back
// afterwards. The settings are process-wide singletons, so whatever a test leaves in them would
// reach the next one.
class Spectrum3DRender : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        // The offscreen context only proves that GL is available; the plots draw with contexts of
        // their own.
        context->doneCurrent();
        settings = SpectrumUIManager::GetInstance();
        settings->SetDefault();
        settings->SetMultiTrackModeStandard();
        settings->SetDisplayMode3D();
    }
    void TearDown() override
    {
        // The preview stops before the widgets that show its frames are destroyed, and the camera
        // is released last, in the base.
        LiveView::GetInstance()->StopPreview();
        stack.reset();
        view.reset();
        // Still null when SetUp was skipped, because TearDown runs in that case too.
        if (settings) {
            settings->SetMultiTrackOnFlag(false);
            settings->SetDisplayModeGeneral();
        }
        MultiTrackUIManager::GetInstance()->SetMultiTrackList({});
        UseAreaManager::GetInstance()->useArea = 0;
        GLTest::TearDown();
    }

    SpectrumUIManager* settings = nullptr;
    std::unique_ptr<Spectrum3DDrawViewBase> view;
    std::unique_ptr<CameraSpectrumStackedWidget> stack;
};

TEST_F(Spectrum3DRender, TrackZeroIsDrawnInRedAndTheOthersInTheLineColour)
{
    QList<QRectF> tracks;
    for (int i = 0; i < 8; ++i)
        tracks.append(QRectF(0, 20 * i, 2048, 8));
    // The track list is set before the view is updated, since the view takes the number of lines
    // from it: eight tracks here, although the record has room for kMaxTracks.
    MultiTrackUIManager::GetInstance()->SetMultiTrackList(tracks);
    view = std::make_unique<Spectrum3DDrawViewBase>();
    view->resize(1000, 700);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    if (!view->GetPlot()->isValid())
        GTEST_SKIP() << "QGLWidget has no OpenGL context on this display";

    // Eight tracks: a slow wave on a base that rises with the track.
    HandMadeSpectrum record(2048, Spectrum3DDrawViewBase::kMaxTracks);
    std::vector<int> values(2048 * Spectrum3DDrawViewBase::kMaxTracks);
    // Track t swings 8000 around 20000 + 2000 * t: track 0 spans about 12000 to 28000, track 7
    // about 26000 to 42000. The phase t keeps neighbouring lines from running parallel.
    for (int t = 0; t < 8; ++t)
        for (int x = 0; x < 2048; ++x)
            values[size_t(t * 2048 + x)] = 20000 + 2000 * t + int(8000 * std::sin(x / 150.0 + t));
    record.Publish(values);
    {
        QMutexLocker lock(&record.set.mutex);
        // The display range matches the lowest point of track 0 and the highest of track 7, so all
        // eight waves fit the plot's height.
        record.set.minimum = 12000;
        record.set.maximum = 42000;
    }
    view->SlotUpdateMultiTrack(&record.set);
    ASSERT_EQ(8u, view->GetPlot()->Lines().size());

    const QImage shot = view->GetPlot()->grabFrameBuffer();
    SaveShot(shot, QStringLiteral("spectrum3d-synthetic.png"));
    const Found red = Count(shot, QColor(255, 0, 0));
    const Found orange = Count(shot, QColor(233, 131, 0));
    // One red polyline crossing much of the plot, seven orange ones.
    EXPECT_GT(red.columns, shot.width() / 4) << red.pixels;
    EXPECT_GT(red.pixels, 300);
    // Seven lines against one would give about seven times as many pixels; 2.5 times leaves room
    // for lines that cross or cover each other. With 400 red pixels, more than 1000 orange ones
    // are needed.
    EXPECT_GT(orange.pixels, 5 * red.pixels / 2) << orange.pixels << " orange, " << red.pixels << " red";
    EXPECT_GT(orange.columns, shot.width() / 4);

    // The plot is hidden without tracks.
    MultiTrackUIManager::GetInstance()->SetMultiTrackList({});
    // The same record is sent again, still full of values, so it is the empty track list alone
    // that hides the plot.
    view->SlotUpdateMultiTrack(&record.set);
    EXPECT_FALSE(view->GetPlot()->isVisible());
}

TEST_F(Spectrum3DRender, TheSpectrographsLiveMultiTrackSpectraIn3D)
{
    sdk = std::make_unique<SimSdkOf<GLTestCamera>>("spectra2048");
    camera = sdk->Open(0);
    ASSERT_TRUE(camera);
    GLTestCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RefreshOwnFrame();
    ResolutionManager::GetInstance()->Init();
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    // Set together with the track settings before the stack is built and the preview started;
    // TearDown sets it back to 0.
    UseAreaManager::GetInstance()->useArea = 1;
    settings->SetFrameSize(2048, 512);
    settings->SetStandardTrackHeight(16);
    settings->SetStandardTrackCycle(60);
    settings->SetStandardTrackStart(20);
    settings->SetStandardTrackNumber(8);
    ASSERT_EQ(8, settings->GetMultiTrackList().size());
    settings->SetMultiTrackOnFlag(true);

    stack = std::make_unique<CameraSpectrumStackedWidget>();
    stack->resize(1200, 800);
    stack->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
    // SetUp chose 3D before this stack existed, so the slot is called directly to make it take up
    // the mode.
    stack->slotDisplayModeChange();
    auto* frame = qobject_cast<Spectrum3DDrawFrameBase*>(stack->GetThirdPage());
    ASSERT_TRUE(frame);
    LinePlot3D* plot = frame->GetView()->GetPlot();
    ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
    ASSERT_SOON(plot->Lines().size() == 8u, 30000);
    // Stopped before the lines are read, so that the live stream does not replace them between the
    // checks and the grab.
    LiveView::GetInstance()->StopPreview();
    EXPECT_EQ(2048u, plot->Lines()[0].vertices().size());
    // Checked only after the line data, so the path from camera to plot is tested even where the
    // plot cannot draw.
    if (!plot->isValid())
        GTEST_SKIP() << "QGLWidget has no OpenGL context on this display";
    const QImage shot = plot->grabFrameBuffer();
    SaveShot(shot, QStringLiteral("spectrum3d-spectra2048.png"));
    // Fixed minimum counts instead of the ratio used for the synthetic tracks, because the shape
    // of the live spectra is not set by this test.
    EXPECT_GT(Count(shot, QColor(255, 0, 0)).pixels, 200);
    EXPECT_GT(Count(shot, QColor(233, 131, 0)).pixels, 200);
}

} // namespace
