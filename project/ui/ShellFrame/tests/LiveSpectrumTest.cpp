// The 2D curve frame on the live stream of the simulated spectrograph
// camera: binned and multi-track spectra made by the acquisition thread
// arrive through the queued hand-over and are plotted.
#include "spectrum/Spectrum2DDrawFrameBase.h"

#include "SpectrographSim.h"
#include "SpectrumUIManager.h"
#include "WaveDesk.h"

#include <QScrollBar>
#include <QTest>
#include <qcustomplot.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LiveSpectrum : public ::testing::Test
{
protected:
    void Open(const char* cameras)
    {
        live = sim.Open(cameras);
        ASSERT_TRUE(live);
        settings = SpectrumUIManager::GetInstance();
        settings->SetDirectionHorizontal();
        frame = std::make_unique<Spectrum2DDrawFrameBase>();
        frame->resize(1200, 600);
        frame->show();
        WaveDesk* desk = WaveDesk::GetInstance();
        QObject::connect(desk, &WaveDesk::SignalUpdateFVB, frame.get(), &Spectrum2DDrawFrameBase::SlotUpdateFVB,
                         Qt::QueuedConnection);
        QObject::connect(desk, &WaveDesk::SignalUpdateMultiTrack, frame.get(),
                         &Spectrum2DDrawFrameBase::SlotUpdateMultiTrack, Qt::QueuedConnection);
    }
    void TearDown() override
    {
        if (live)
            live->StopPreview();
        frame.reset();
        if (settings) {
            settings->SetFVBOnFlag(0);
            settings->SetMultiTrackOnFlag(false);
        }
        sim.Close();
    }
    // Waits until the plot shows `count` points whose largest value is
    // positive and that differ from `before`.
    std::vector<double> NextCurve(int count, const std::vector<double>& before = {})
    {
        std::vector<double> shown;
        // On time-out the last curve seen goes back: the caller's checks fail.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                shown.clear();
                auto data = frame->GetPlot()->graph(0)->data();
                for (auto it = data->constBegin(); it != data->constEnd(); ++it)
                    shown.push_back(it->value);
                return int(shown.size()) == count && *std::max_element(shown.begin(), shown.end()) > 0 &&
                       shown != before;
            },
            30000));
        return shown;
    }

    SpectrographSim sim;
    LiveView* live = nullptr;
    SpectrumUIManager* settings = nullptr;
    std::unique_ptr<Spectrum2DDrawFrameBase> frame;
};

} // namespace

TEST_F(LiveSpectrum, MultiTrackSpectraArePlottedPerTrackOrPerPosition)
{
    Open("spectra2048:512x128");
    settings->SetDisplayMode2D();
    settings->SetFrameSize(512, 128);
    settings->SetMultiTrackModeStandard();
    settings->SetStandardTrackHeight(8);
    settings->SetStandardTrackCycle(32);
    settings->SetStandardTrackStart(10);
    settings->SetStandardTrackNumber(3);
    ASSERT_EQ(3, settings->GetMultiTrackList().size());
    settings->SetMultiTrackOnFlag(true);
    frame->SlotMultitrackOnFlagChanged();
    ASSERT_EQ(2, frame->GetTrackScrollBar()->maximum());
    frame->GetTrackScrollBar()->setValue(2);
    ASSERT_TRUE(live->StartPreview());

    // Horizontal: the whole of track 2, one point per pixel.
    const std::vector<double> track = NextCurve(512);
    ASSERT_EQ(512u, track.size());

    // Vertical: one point per track at the bar's position.
    settings->SetDirectionVertical();
    frame->SlotMultitrackOnFlagChanged();
    EXPECT_EQ(511, frame->GetTrackScrollBar()->maximum());
    frame->GetTrackScrollBar()->setValue(100);
    const std::vector<double> across = NextCurve(3);
    ASSERT_EQ(3u, across.size());
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the live binned
// spectrum of the full spectrograph frame is drawn in the 2DPeak mode and
// written as a PNG for a person to look at.
TEST_F(LiveSpectrum, ScreenshotOfTheBinnedSpectrumIn2DPeak)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    Open("spectra2048");
    settings->SetPeakNumber(5);
    settings->SetDisplayMode2DPeak();
    settings->SetFVBModeAll();
    settings->SetFVBOnFlag(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ASSERT_TRUE(live->StartPreview());
    const int width = ShotStore::GetInstance()->CurrentFrameSize().width();
    const std::vector<double> first = NextCurve(width);
    ASSERT_EQ(size_t(width), first.size());
    NextCurve(width, first); // one more spectrum
    live->StopPreview();
    EXPECT_FALSE(frame->GetPeaks().empty());
    EXPECT_GT(frame->GetPeakMarkCount(), 0);
    frame->GetPlot()->replot();
    EXPECT_TRUE(frame->grab().save(out + QStringLiteral("/spectrum2d-spectra2048.png")));
}
