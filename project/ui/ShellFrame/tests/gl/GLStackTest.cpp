// The live stack on the simulated camera's stream in both drawing modes, as
// the stored choice sets them, and the FVB band lines the spectrometer's
// line detection lays over a simulated spectrograph (PNG files for a person
// to look at when VISTRAND_SCREENSHOT_DIR names a folder).
#include "GLFixture.h"

#include "CameraStackedWidget.h"
#include "DrawViewBase.h"
#include "FileSaveManager.h"
#include "GPUDrawFrame.h"
#include "LiveView.h"
#include "ResolutionManager.h"
#include "SettingsHub.h"
#include "SharpnessMeter.h"
#include "ShotStore.h"
#include "SpectrumUIManager.h"
#include "TrackItems.h"

#include "Soon.h"

#include <QApplication>
#include <QDir>
#include <QOpenGLWidget>
#include <QTest>

namespace {

// Pixels of `image` whose grey value is above 8.
int LitPixels(const QImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            lit += qGray(image.pixel(x, y)) > 8 ? 1 : 0;
    return lit;
}

class GLStackTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        context->doneCurrent();
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    }
    void TearDown() override
    {
        LiveView::GetInstance()->StopPreview();
        stack.reset();
        SettingsHub::GetInstance()->SetCPUDraw(true, false);
        GLTest::TearDown();
    }
    void Start(const char* cameras, bool cpu)
    {
        sdk = std::make_unique<SimSdkOf<GLTestCamera>>(cameras);
        camera = sdk->Open(0);
        ASSERT_TRUE(camera);
        GLTestCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RefreshOwnFrame();
        ResolutionManager::GetInstance()->Init();
        // Stored without a signal, as the configuration dialog does: the stack
        // reads it when it is built.
        SettingsHub::GetInstance()->SetCPUDraw(cpu, false);
        stack = std::make_unique<CameraStackedWidget>();
        stack->resize(900, 700);
        stack->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
        view = stack->GetDrawFrame()->GetDrawView();
        ASSERT_EQ(cpu, view->IsCPUDraw());
        ASSERT_TRUE(LiveView::GetInstance()->StartPreview());
        ASSERT_SOON(view->GetDrawnImageCount() >= 3, 20000);
    }
    QImage Grab()
    {
        QApplication::processEvents();
        if (view->IsCPUDraw())
            return view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        view->viewport()->repaint();
        return view->GetGLViewport()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<CameraStackedWidget> stack;
    DrawViewBase* view = nullptr;
};

// One drawing mode per test: the coordinator keeps the scene of the first
// live stack of a process.
class GLStackModes : public GLStackTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GLStackModes, TheLiveStreamShowsInTheStoredDrawingMode)
{
    const bool cpu = GetParam();
    Start("orvek880:512x384", cpu);
    const QImage shown = Grab();
    EXPECT_GT(LitPixels(shown), shown.width() * shown.height() / 4 / 4);
    SaveShot(shown, cpu ? QStringLiteral("live-stack-cpu.png") : QStringLiteral("live-stack-gl.png"));
    // A later change of the stored choice waits for the next start.
    SettingsHub::GetInstance()->SetCPUDraw(!cpu, false);
    QApplication::processEvents();
    EXPECT_EQ(cpu, view->IsCPUDraw());
}

INSTANTIATE_TEST_SUITE_P(Modes, GLStackModes, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Cpu" : "Gl"; });

TEST_F(GLStackTest, TheFvbBandLinesLieOverTheSimulatedSpectrograph)
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetManualFlag(false);
    spectrum->SetSpeedingUpFlag(false);
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAuto();
    // Above the slit's glow: the emission lines are found one by one.
    spectrum->SetThresholdValue(150);
    Start("spectra2048:1024x256", false);
    ASSERT_SOON(stack->GetFVBOverlay() != nullptr, 20000);
    auto* line = qobject_cast<LineItem*>(stack->GetFVBOverlay()->GetFVBLineObject());
    ASSERT_TRUE(line);
    EXPECT_EQ(spectrum->GetTop(), int(line->Top().y()));
    EXPECT_EQ(spectrum->GetBottom(), int(line->Bottom().y()));
    EXPECT_LT(spectrum->GetTop() + 20, spectrum->GetBottom()) << "the band spans an emission line";
    // The GL item draws the frame; the scene's line items lie over it.
    SaveShot(Grab(), QStringLiteral("live-stack-fvb-gl.png"));
    SaveShot(stack->grab().toImage(), QStringLiteral("live-stack-fvb-stack.png"));
    spectrum->SetFVBModeAll();
    EXPECT_FALSE(stack->GetFVBOverlay());
    spectrum->SetFVBOnFlag(0);
}

} // namespace
