// The live spectrum stack on the simulated spectrograph camera: with the
// multi-track analysis on, every spectrum page receives the acquisition
// thread's results as the display mode moves through Physics, 2D, 2DPeak
// and 3D.
#include "spectrum/CameraSpectrumStackedWidget.h"
#include "spectrum/LinePlot3D.h"
#include "spectrum/Spectrum2DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawFrameBase.h"
#include "spectrum/Spectrum3DDrawViewBase.h"
#include "spectrum/SpectrumDrawViewBase.h"
#include "spectrum/SpectrumView.h"

#include "Soon.h"
#include "SpectrographSim.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"

#include <QTest>
#include <qcustomplot.h>

#include <gtest/gtest.h>

namespace {

class SpectrumStackLive : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (live)
            live->StopPreview();
        stack.reset();
        if (settings) {
            settings->SetMultiTrackOnFlag(false);
            settings->SetDisplayModeGeneral();
        }
        UseAreaManager::GetInstance()->useArea = 0;
        sim.Close();
    }
    // Points of the curve page's graph.
    int CurvePoints() const { return stack->GetCurveFrame()->GetPlot()->graph(0)->data()->size(); }

    SpectrographSim sim;
    LiveView* live = nullptr;
    SpectrumUIManager* settings = nullptr;
    std::unique_ptr<CameraSpectrumStackedWidget> stack;
};

} // namespace

TEST_F(SpectrumStackLive, TheStackFollowsPhysics2D2DPeakAnd3DOnTheSpectrograph)
{
    live = sim.Open("spectra2048:512x128");
    ASSERT_TRUE(live);
    UseAreaManager::GetInstance()->useArea = 1;
    settings = SpectrumUIManager::GetInstance();
    settings->SetDefault();
    settings->SetDirectionHorizontal();
    settings->SetFrameSize(512, 128);
    settings->SetMultiTrackModeStandard();
    settings->SetStandardTrackHeight(8);
    settings->SetStandardTrackCycle(24);
    settings->SetStandardTrackStart(4);
    settings->SetStandardTrackNumber(5);
    ASSERT_EQ(5, settings->GetMultiTrackList().size());
    settings->SetMultiTrackOnFlag(true);

    stack = std::make_unique<CameraSpectrumStackedWidget>();
    stack->resize(1100, 700);
    stack->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stack.get()));
    settings->SetDisplayModePhysics();
    stack->slotDisplayModeChange();
    ASSERT_TRUE(live->StartPreview());

    // Physics: the preview image reaches the spectral image page.
    SpectrumDrawViewBase* draw = stack->GetSpectrumView()->GetDrawView();
    ASSERT_SOON(draw->IsRealImageShown(), 30000);
    EXPECT_EQ(0, stack->currentIndex());

    // 2D and 2DPeak: one track's spectrum on the curve page.
    for (bool peaks : {false, true}) {
        stack->GetCurveFrame()->GetPlot()->graph(0)->data()->clear();
        if (peaks)
            settings->SetDisplayMode2DPeak();
        else
            settings->SetDisplayMode2D();
        stack->slotDisplayModeChange();
        EXPECT_EQ(1, stack->currentIndex());
        ASSERT_SOON(CurvePoints() == 512, 30000);
    }

    // 3D: one line per track on the page made now.
    settings->SetDisplayMode3D();
    stack->slotDisplayModeChange();
    EXPECT_EQ(2, stack->currentIndex());
    auto* frame = qobject_cast<Spectrum3DDrawFrameBase*>(stack->GetThirdPage());
    ASSERT_TRUE(frame);
    LinePlot3D* plot = frame->GetView()->GetPlot();
    ASSERT_SOON(plot->Lines().size() == 5u, 30000);
    EXPECT_EQ(512u, plot->Lines()[0].vertices().size());
    EXPECT_TRUE(frame->GetView()->HasAxes());
    EXPECT_DOUBLE_EQ(20.0 * 5, plot->hull().maxVertex.y) << "five tracks 512 wide: spacing 20";
}
