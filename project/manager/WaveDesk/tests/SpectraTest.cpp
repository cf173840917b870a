// Binned and multi-track spectra published to the views, their throttle and
// their buffers, on frames of the simulated spectrograph camera and on drawn
// frames.
#include "DeskFixture.h"

#include "../../../model/DeviceCore/tests/SimCamera.h"

#include <QSignalSpy>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Column sums of rows top..bottom of a 16-bit frame.
std::vector<int> ColumnSums(const HVCAM_FRAME& frame, int top, int bottom)
{
    const auto* pixels = reinterpret_cast<const uint16_t*>(frame.buffer + frame.headerSize);
    const int stride = int(frame.widthStep / 2);
    std::vector<int> sums(frame.width, 0);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < frame.width; ++x)
            sums[size_t(x)] += pixels[size_t(y) * size_t(stride) + size_t(x)];
    return sums;
}

} // namespace

class SpectraTest : public DeskTest
{
};

TEST_F(SpectraTest, BinnedSpectrumOfTheSpectrographCameraIsPublishedAtMostEvery500ms)
{
    SimSdk sdk("spectra2048");
    std::unique_ptr<SimCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    HLCAM_FRAME raw{};
    raw.nFormat = HLCAM_FORMAT_RAW;
    ASSERT_TRUE(camera->AllocBuffer(&raw));
    ASSERT_TRUE(camera->StartCapture(0));
    ASSERT_TRUE(camera->WaitForFrame(&raw, 3000));
    HVCAM_FRAME frame{};
    std::memcpy(&frame, &raw, sizeof raw);
    ASSERT_EQ(2048, frame.width);
    ASSERT_EQ(512, frame.height);
    ASSERT_EQ(2, frame.elementBytes);

    desk.InitBuffer(QSize(2048, 512));
    settings->SetFVBOnFlag(1);
    settings->SetFVBModeAuto();
    settings->SetSpeedingUpFlag(false);
    settings->SetTop(100);
    settings->SetBottom(300);
    QSignalSpy published(&desk, &WaveDesk::SignalUpdateFVB);

    desk.DoFVB(frame); // within 500 ms of the engine's start
    EXPECT_EQ(0, published.count());
    Advance(500);
    desk.DoFVB(frame);
    ASSERT_EQ(1, published.count());
    EXPECT_EQ(desk.GetFVBBuffers(), published.at(0).at(0).value<void*>());
    const std::vector<int> expected = ColumnSums(frame, 100, 300);
    EXPECT_EQ(expected, TakeCurve(*desk.GetFVBBuffers(), 0, 2048));
    EXPECT_EQ(*std::max_element(expected.begin(), expected.end()), desk.GetFVBBuffers()->maximum);
    // A spectrograph image is not flat: the band has lines.
    EXPECT_LT(*std::min_element(expected.begin(), expected.end()), desk.GetFVBBuffers()->maximum);

    Advance(400);
    desk.DoFVB(frame);
    EXPECT_EQ(1, published.count()) << "400 ms after the last spectrum";
    Advance(100);
    desk.DoFVB(frame);
    EXPECT_EQ(2, published.count());

    // Mode all, or auto with speeding up: every row.
    for (bool modeAll : {true, false}) {
        if (modeAll) {
            settings->SetFVBModeAll();
        } else {
            settings->SetFVBModeAuto();
            settings->SetSpeedingUpFlag(true);
        }
        Advance(500);
        desk.DoFVB(frame);
        EXPECT_EQ(ColumnSums(frame, 0, 511), TakeCurve(*desk.GetFVBBuffers(), 0, 2048));
    }
    camera->StopCapture();
    camera->ReleaseBuffer();
}

TEST_F(SpectraTest, BuffersAreMadeOncePerSizeAndReleasedToNull)
{
    desk.InitBuffer(QSize(64, 8));
    SPECTRUM_CURVE_BUFFERS* fvb = desk.GetFVBBuffers();
    const int* back = fvb->back;
    ASSERT_NE(nullptr, back);
    EXPECT_EQ(64, fvb->width);
    desk.InitBuffer(QSize(64, 8));
    EXPECT_EQ(back, fvb->back) << "same size: kept";
    desk.InitBuffer(QSize());
    desk.InitBuffer(QSize(0, 8));
    EXPECT_EQ(back, fvb->back) << "invalid size: ignored";
    desk.InitBuffer(QSize(128, 8));
    EXPECT_EQ(128, fvb->width);
    EXPECT_EQ(128, desk.GetMultiTrackBuffers()->width);

    desk.Release();
    for (SPECTRUM_CURVE_BUFFERS* set : {desk.GetFVBBuffers(), desk.GetMultiTrackBuffers()}) {
        EXPECT_EQ(nullptr, set->back);
        EXPECT_EQ(nullptr, set->front);
        EXPECT_EQ(nullptr, set->spare);
    }
    // Without buffers nothing is computed or published.
    settings->SetFVBOnFlag(1);
    QSignalSpy published(&desk, &WaveDesk::SignalUpdateFVB);
    FrameBlock frame(64, 8, 2);
    Advance(1000);
    desk.DoFVB(frame.Frame());
    EXPECT_EQ(0, published.count());
    EXPECT_TRUE(TakeCurve(*desk.GetFVBBuffers(), 0, 64).empty());
    // InitBuffer after Release makes them again.
    desk.InitBuffer(QSize(64, 8));
    EXPECT_NE(nullptr, desk.GetFVBBuffers()->back);
}

TEST_F(SpectraTest, AFrameWiderThanTheBuffersIsSkipped)
{
    desk.InitBuffer(QSize(32, 8));
    settings->SetFVBOnFlag(1);
    settings->SetFVBModeAll();
    QSignalSpy published(&desk, &WaveDesk::SignalUpdateFVB);
    FrameBlock wide(64, 8, 2);
    Advance(500);
    desk.DoFVB(wide.Frame());
    EXPECT_EQ(0, published.count());
    // A narrower frame fills the start of the row.
    FrameBlock narrow(16, 4, 2);
    narrow.Pixels().setTo(3);
    desk.DoFVB(narrow.Frame());
    ASSERT_EQ(1, published.count());
    EXPECT_EQ(std::vector<int>(16, 12), TakeCurve(*desk.GetFVBBuffers(), 0, 16));
}

TEST_F(SpectraTest, EachTrackGetsItsOwnRowAndNoTrackClearsTheBuffer)
{
    desk.InitBuffer(QSize(40, 30));
    settings->SetFrameSize(32, 30);
    settings->SetMultiTrackOnFlag(true);
    settings->SetMultiTrackModeCustom();
    settings->ClearCustomTrack();
    QSignalSpy published(&desk, &WaveDesk::SignalUpdateMultiTrack);
    FrameBlock frame(32, 30, 2);
    cv::Mat pixels = frame.Pixels();
    for (int y = 0; y < 30; ++y)
        pixels.row(y).setTo(y); // every column sums its rows' numbers

    // No track: the published rows are all zero.
    Advance(500);
    desk.DoMultiTrackFVB(frame.Frame());
    ASSERT_EQ(1, published.count());
    EXPECT_EQ(std::vector<int>(40 * WaveDesk::kMaxTracks, 0),
              TakeCurve(*desk.GetMultiTrackBuffers(), 0, 40 * WaveDesk::kMaxTracks));

    for (int start : {2, 20}) {
        settings->SetCustomTrackStart(start);
        settings->SetCustomTrackEnd(start + 3);
        settings->SetCustomTrackHeight(4);
        settings->AddCustomTrack();
    }
    const QList<QRectF> tracks = settings->GetMultiTrackList();
    ASSERT_EQ(2, tracks.size());
    Advance(500);
    desk.DoMultiTrackFVB(frame.Frame());
    ASSERT_EQ(2, published.count());
    for (int t = 0; t < 2; ++t) {
        const int top = int(tracks[t].top());
        const int bottom = int(tracks[t].bottom()) - 1;
        int sum = 0;
        for (int y = top; y <= std::min(bottom, 29); ++y)
            sum += y;
        EXPECT_EQ(std::vector<int>(32, sum), TakeCurve(*desk.GetMultiTrackBuffers(), t, 32)) << "track " << t;
        // The swap above gave the front back; take the same result again.
        std::swap(desk.GetMultiTrackBuffers()->front, desk.GetMultiTrackBuffers()->spare);
    }
    // FVB and multi-track share one throttle.
    QSignalSpy binned(&desk, &WaveDesk::SignalUpdateFVB);
    settings->SetFVBOnFlag(1);
    Advance(499);
    desk.DoFVB(frame.Frame());
    EXPECT_EQ(0, binned.count());
}

TEST_F(SpectraTest, AViewTakingCurvesWhileTheEngineRunsNeverSeesAFreedOrTornCurve)
{
    // The acquisition side publishes flat curves of one value per frame; a
    // view thread keeps exchanging and reading. A reader must see whole
    // curves only (every value the same).
    desk.InitBuffer(QSize(256, 4));
    settings->SetFVBOnFlag(1);
    settings->SetFVBModeAll();
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread view([&] {
        while (!done) {
            const std::vector<int> curve = TakeCurve(*desk.GetFVBBuffers(), 0, 256);
            if (!curve.empty() && std::count(curve.begin(), curve.end(), curve[0]) != 256)
                ++torn;
        }
    });
    FrameBlock frame(256, 4, 2);
    for (int i = 1; i <= 300; ++i) {
        frame.Pixels().setTo(i);
        Advance(500);
        desk.DoFVB(frame.Frame());
    }
    done = true;
    view.join();
    EXPECT_EQ(0, torn.load());
}
