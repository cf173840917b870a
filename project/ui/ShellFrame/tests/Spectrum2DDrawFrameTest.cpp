// The 2D curve frame fed by hand-made hand-over records: peaks, ranges,
// zoom, the read-out and the cases in which spectra are ignored.
#include "SpectrumFixture.h"

#include "CommonKit.h"
#include "WaveCalc.h"
#include "spectrum/SpectrumZoomUI.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

std::vector<int> Reference(std::vector<int> values, int count)
{
    std::vector<int> peaks;
    WaveCalc::Findcurvepeak(reinterpret_cast<unsigned int*>(values.data()), int(values.size()), count, peaks, 15,
                            10.0f, 0);
    return peaks;
}

// Drags on the plot from x0 to x1 at mid height.
void Drag(QCustomPlot* plot, int x0, int x1)
{
    const int y = plot->height() / 2;
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(x0, y));
    // Moves with the button held, sent as the window system would.
    for (int x : {(x0 + x1) / 2, x1}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(plot, &move);
    }
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(x1, y));
}

} // namespace

TEST_F(SpectrumFrameTest, PeaksAreMarkedOnlyIn2DPeakWhereThePeakSearchFindsThem)
{
    const std::vector<int> values = TwoPeaks(1024);
    const std::vector<int> expected = Reference(values, 2);
    ASSERT_EQ(2u, expected.size());
    for (int p : expected)
        EXPECT_TRUE(std::abs(p - 300) <= 2 || std::abs(p - 700) <= 2) << p;

    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(expected, frame->GetPeaks());
    EXPECT_EQ(4, frame->GetPeakMarkCount()) << "a tracer and a text per peak";

    // 2D: the marks go with the mode change and no new ones come.
    settings->SetDisplayMode2D();
    EXPECT_EQ(0, frame->GetPeakMarkCount());
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(0, frame->GetPeakMarkCount());

    // A still image searches peaks in 2D too, but marks them only in 2DPeak.
    frame->SetStillImage(true);
    std::vector<int> still = values;
    frame->SlotUpdateImageHorizontalCurve(still.data(), 1024, 0, 1024);
    EXPECT_EQ(expected, frame->GetPeaks());
    EXPECT_EQ(0, frame->GetPeakMarkCount());
    settings->SetDisplayMode2DPeak();
    EXPECT_EQ(4, frame->GetPeakMarkCount());
}

TEST_F(SpectrumFrameTest, ThePeakIsDrawnInTheLineColour)
{
    const std::vector<int> values = TwoPeaks(1024);
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    ASSERT_FALSE(frame->GetPeaks().empty());
    QCustomPlot* plot = frame->GetPlot();
    plot->replot();
    const QImage image = plot->toPixmap().toImage();
    for (int p : frame->GetPeaks()) {
        const QPoint at(int(plot->xAxis->coordToPixel(p)), int(plot->yAxis->coordToPixel(values[size_t(p)])));
        EXPECT_EQ(QColor(233, 131, 0), QColor(image.pixel(at))) << p;
    }
}

TEST_F(SpectrumFrameTest, TheFirstSpectrumSetsTheRangesWithTheBlankShareOnTop)
{
    std::vector<int> values = TwoPeaks(1024);
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    const double low = *std::min_element(values.begin(), values.end());
    const double high = *std::max_element(values.begin(), values.end());
    QCustomPlot* plot = frame->GetPlot();
    EXPECT_DOUBLE_EQ(0.0, plot->xAxis->range().lower);
    EXPECT_DOUBLE_EQ(1023.0, plot->xAxis->range().upper);
    EXPECT_DOUBLE_EQ(low, plot->yAxis->range().lower);
    EXPECT_NEAR(high / 0.95, plot->yAxis->range().upper, 1e-9);
    EXPECT_FALSE(frame->IsRangeResetPending());

    // Zoom-auto off: a larger spectrum keeps the ranges; on: re-ranged.
    for (int& v : values)
        v *= 2;
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_NEAR(high / 0.95, plot->yAxis->range().upper, 1e-9);
    settings->SetZoomAutoFlag(true);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_NEAR(2 * high / 0.95, plot->yAxis->range().upper, 1e-9);
}

TEST_F(SpectrumFrameTest, ZoomButtonsStepTheRangesAndStayInsideThePixels)
{
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(TwoPeaks(1024));
    frame->SlotUpdateFVB(&fvb.set);
    QCustomPlot* plot = frame->GetPlot();

    frame->SlotHorizontalZoomIn();
    // (1023 - 0) x 0.05 = 51 on each side.
    EXPECT_EQ(QCPRange(51, 972), plot->xAxis->range());
    for (int i = 0; i < 30; ++i) {
        frame->SlotHorizontalZoomOut();
        EXPECT_GE(plot->xAxis->range().lower, 0.0);
        EXPECT_LE(plot->xAxis->range().upper, 1024.0);
    }
    EXPECT_EQ(QCPRange(0, 1024), plot->xAxis->range());
    for (int i = 0; i < 40; ++i)
        frame->SlotHorizontalZoomIn();
    EXPECT_GE(plot->xAxis->range().lower, 0.0);
    EXPECT_LE(plot->xAxis->range().upper, 1024.0);
    EXPECT_LT(plot->xAxis->range().size(), 100.0);

    plot->yAxis->setRange(10.5, 1000.7);
    frame->SlotZoomIn();
    EXPECT_EQ(10.0, plot->yAxis->range().lower) << "bounds truncated, the lower one kept";
    EXPECT_NEAR(900.0, plot->yAxis->range().upper, 1e-9);
    frame->SlotZoomOut();
    EXPECT_EQ(10.0, plot->yAxis->range().lower);
    EXPECT_NEAR(990.0, plot->yAxis->range().upper, 1e-9);
}

TEST_F(SpectrumFrameTest, DragsZoomInAndRightToLeftDragsStepBackThroughTheHistory)
{
    settings->SetZoomAutoFlag(true);
    HandMadeSpectrum fvb(1024, 1);
    const std::vector<int> values = TwoPeaks(1024);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    QCustomPlot* plot = frame->GetPlot();
    plot->replot();
    ASSERT_EQ(1, frame->GetRangeHistory().size());

    const int left = int(plot->xAxis->coordToPixel(200)), right = int(plot->xAxis->coordToPixel(800));
    const double c = plot->xAxis->pixelToCoord(left), e = plot->xAxis->pixelToCoord(right);
    Drag(plot, left, right);
    EXPECT_FALSE(settings->GetZoomAutoFlag()) << "a drag zoom turns automatic ranges off";
    ASSERT_EQ(2, frame->GetRangeHistory().size());
    EXPECT_EQ(qMakePair(c, e), frame->GetRangeHistory().last());
    EXPECT_EQ(QCPRange(c, e), plot->xAxis->range());
    plot->replot();

    const int a = int(plot->xAxis->coordToPixel(400)), b = int(plot->xAxis->coordToPixel(500));
    const double c2 = plot->xAxis->pixelToCoord(a), e2 = plot->xAxis->pixelToCoord(b);
    Drag(plot, a, b);
    ASSERT_EQ(3, frame->GetRangeHistory().size());
    EXPECT_EQ(QCPRange(c2, e2), plot->xAxis->range());

    // A drag shorter than 10 pixels is a click: no zoom, a read-out.
    Drag(plot, 300, 305);
    EXPECT_EQ(3, frame->GetRangeHistory().size());
    EXPECT_FALSE(frame->GetCursorText().isEmpty());

    Drag(plot, 500, 300);
    ASSERT_EQ(2, frame->GetRangeHistory().size());
    EXPECT_EQ(QCPRange(c, e), plot->xAxis->range());
    Drag(plot, 500, 300);
    ASSERT_EQ(1, frame->GetRangeHistory().size());
    // Back at the first entry: the whole data.
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    EXPECT_EQ(QCPRange(0, 1023), plot->xAxis->range());
    EXPECT_DOUBLE_EQ(*low, plot->yAxis->range().lower);
    EXPECT_NEAR(*high / 0.95, plot->yAxis->range().upper, 1e-9);
    Drag(plot, 500, 300);
    EXPECT_EQ(1, frame->GetRangeHistory().size());

    // Reset keeps the first entry and turns automatic ranges on again.
    Drag(plot, left, right);
    QTest::mouseClick(frame->findChild<QPushButton*>("pushButton2DScaleReset"), Qt::LeftButton);
    EXPECT_EQ(1, frame->GetRangeHistory().size());
    EXPECT_TRUE(settings->GetZoomAutoFlag());
}

TEST_F(SpectrumFrameTest, AClickShowsThePositionAndValueUnderTheCursor)
{
    std::vector<int> values = TwoPeaks(1024);
    std::fill(values.begin() + 500, values.begin() + 525, 1000);
    values.back() = 4321;
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_TRUE(frame->GetCursorText().isEmpty()) << "no read-out before the first click";

    QCustomPlot* plot = frame->GetPlot();
    // One axis unit per pixel, so that the click lands on the position.
    plot->xAxis->setRange(0, plot->axisRect()->width());
    plot->replot();
    const int y = plot->height() / 2;
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(int(plot->xAxis->coordToPixel(512)), y));
    EXPECT_EQ("[Pos : 512, Value : 1000]", frame->GetCursorText());

    // Right of the last sample: the last sample's value.
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(int(plot->xAxis->coordToPixel(1023)) + 3, y));
    EXPECT_TRUE(frame->GetCursorText().endsWith("Value : 4321]")) << frame->GetCursorText().toStdString();

    // The read-out follows new spectra at the same place.
    std::fill(values.begin() + 500, values.begin() + 525, 777);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_TRUE(frame->GetCursorText().endsWith("Value : 4321]"));
    QTest::mouseClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(int(plot->xAxis->coordToPixel(512)), y));
    EXPECT_EQ("[Pos : 512, Value : 777]", frame->GetCursorText());
}

TEST_F(SpectrumFrameTest, SpectraAreIgnoredInANarrowPlotAndInOtherModes)
{
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(std::vector<int>(1024, 5));
    frame->SlotUpdateFVB(&fvb.set);
    ASSERT_EQ(std::vector<double>(1024, 5.0), Shown());

    // Narrow frames are spectra like any other: a region of 256 columns,
    // 4 x 4 binning of 1024.
    for (int width : {256, 300, 64}) {
        fvb.Publish(std::vector<int>(size_t(width), width), width);
        frame->SlotUpdateFVB(&fvb.set);
        EXPECT_EQ(std::vector<double>(size_t(width), double(width)), Shown()) << "a frame " << width << " wide";
    }
    // Still-image curves without a camera (no frame at all).
    SetFrameSize(0, 0);
    std::vector<int> still(1024, 4);
    frame->SlotUpdateImageHorizontalCurve(still.data(), 1024, 0, 1024);
    EXPECT_EQ(std::vector<double>(1024, 4.0), Shown());
    SetFrameSize(1024, 256);

    // The plot shown 300 pixels wide or narrower keeps its old curve; a
    // hidden one takes the new one for when it is shown.
    frame->resize(300, 500);
    fvb.Publish(std::vector<int>(1024, 9));
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(1024, 4.0), Shown()) << "shown 300 wide";
    frame->resize(301, 500);
    fvb.Publish(std::vector<int>(1024, 9));
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(1024, 9.0), Shown()) << "shown 301 wide";
    frame->hide();
    frame->resize(100, 30);
    fvb.Publish(std::vector<int>(512, 8), 512);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(512, 8.0), Shown()) << "hidden";
    frame->resize(900, 500);
    frame->show();

    // Another display mode leaves the record's buffers where they are.
    for (int mode : {1, 4, 0}) {
        if (mode == 1)
            settings->SetDisplayModePhysics();
        else if (mode == 4)
            settings->SetDisplayMode3D();
        else
            settings->SetDisplayModeGeneral();
        fvb.Publish(std::vector<int>(1024, 11), 301);
        int* front = fvb.set.front;
        int* spare = fvb.set.spare;
        const unsigned taken = fvb.set.takenSequence;
        frame->SlotUpdateFVB(&fvb.set);
        EXPECT_EQ(front, fvb.set.front);
        EXPECT_EQ(spare, fvb.set.spare);
        EXPECT_EQ(taken, fvb.set.takenSequence);
        EXPECT_EQ(std::vector<double>(512, 8.0), Shown());
    }
    settings->SetDisplayMode2D();
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(301, 11.0), Shown());

    // No samples at all: the single point (0, 0).
    frame->PlotCurve(nullptr, 0);
    EXPECT_EQ(std::vector<double>{0.0}, Shown());
}

TEST_F(SpectrumFrameTest, LateDeliveriesAfterReleaseOrReallocationDrawNothingStale)
{
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(std::vector<int>(1024, 5));
    frame->SlotUpdateFVB(&fvb.set);
    ASSERT_EQ(std::vector<double>(1024, 5.0), Shown());

    // A second delivery of the same result changes nothing (the taken
    // result is not swapped back).
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(1024, 5.0), Shown());

    // Published, then released before the queued delivery ran.
    fvb.Publish(std::vector<int>(1024, 6));
    fvb.Free();
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(1024, 5.0), Shown());

    // Re-allocated narrower (a new frame size) before the delivery: nothing
    // new to take; the next result is read with the new stride.
    fvb.Allocate(512, 1);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(1024, 5.0), Shown());
    fvb.Publish(std::vector<int>(512, 7));
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(std::vector<double>(512, 7.0), Shown()) << "never more than the record's stride";
    frame->SlotUpdateFVB(nullptr);
}

TEST_F(SpectrumFrameTest, MultiTrackPlotsOneTrackOrOneValuePerTrack)
{
    settings->SetFrameSize(1024, 256);
    settings->SetMultiTrackModeStandard();
    settings->SetStandardTrackHeight(4);
    settings->SetStandardTrackCycle(8);
    settings->SetStandardTrackStart(0);
    settings->SetStandardTrackNumber(25);
    ASSERT_EQ(25, settings->GetMultiTrackList().size());
    settings->SetMultiTrackOnFlag(true);

    HandMadeSpectrum tracks(1024, Spectrum2DDrawFrameBase::kMaxTracks);
    std::vector<int> values(size_t(1024) * 20);
    for (int t = 0; t < 20; ++t)
        for (int x = 0; x < 1024; ++x)
            values[size_t(t) * 1024 + x] = 10000 * t + x;

    // Horizontal: the bar picks one of the 20 computed tracks.
    frame->SlotMultitrackOnFlagChanged();
    QScrollBar* bar = frame->GetTrackScrollBar();
    EXPECT_FALSE(bar->isHidden());
    EXPECT_EQ(0, bar->minimum());
    EXPECT_EQ(19, bar->maximum()) << "25 tracks in the list, 20 computed";
    bar->setValue(19);
    tracks.Publish(values);
    frame->SlotUpdateMultiTrack(&tracks.set);
    std::vector<double> shown = Shown();
    ASSERT_EQ(1024u, shown.size());
    EXPECT_EQ(190000.0, shown[0]);
    EXPECT_EQ(191023.0, shown[1023]);

    // Vertical: one point per track, all at the bar's position.
    settings->SetDirectionVertical();
    frame->SlotMultitrackOnFlagChanged();
    EXPECT_EQ(1023, bar->maximum());
    bar->setValue(1023);
    tracks.Publish(values);
    frame->SlotUpdateMultiTrack(&tracks.set);
    shown = Shown();
    ASSERT_EQ(20u, shown.size());
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(10000.0 * i + 1023, shown[size_t(i)]);

    // The bar may point past a narrower record's stride: zeros, no reads
    // outside the arrays.
    tracks.Allocate(512, Spectrum2DDrawFrameBase::kMaxTracks);
    tracks.Publish(std::vector<int>(size_t(512) * 20, 3));
    frame->SlotUpdateMultiTrack(&tracks.set);
    EXPECT_EQ(std::vector<double>(20, 0.0), Shown());

    settings->SetMultiTrackOnFlag(false);
    frame->SlotMultitrackOnFlagChanged();
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(SpectrumFrameTest, LineCurvesFollowTheSpectrumDirection)
{
    QMutex mutex;
    INTENSITY_INFO info;
    info.mutex = &mutex;
    std::vector<int> arrays[6];
    for (int i = 0; i < 3; ++i) {
        arrays[i].assign(1024, 0);
        arrays[3 + i].assign(256, 0);
    }
    info.horizontalWork = arrays[0].data();
    info.horizontal = arrays[1].data();
    info.horizontalSpare = arrays[2].data();
    info.verticalWork = arrays[3].data();
    info.vertical = arrays[4].data();
    info.verticalSpare = arrays[5].data();
    info.horizontalSize = 1024;
    info.verticalSize = 256;
    auto publish = [&](int rowValue, int rowCount, int columnValue, int columnCount) {
        std::fill(info.horizontalWork, info.horizontalWork + 1024, rowValue);
        std::fill(info.verticalWork, info.verticalWork + 256, columnValue);
        QMutexLocker lock(&mutex);
        info.horizontalCount = rowCount;
        info.verticalCount = columnCount;
        std::swap(info.horizontalWork, info.horizontal);
        std::swap(info.verticalWork, info.vertical);
        ++info.sequence;
    };

    settings->SetDisplayMode2D();
    publish(40, 1024, 50, 256);
    frame->SlotUpdateCurve(&info);
    EXPECT_EQ(std::vector<double>(1024, 40.0), Shown());

    settings->SetDirectionVertical();
    publish(41, 1024, 51, 200);
    frame->SlotUpdateCurve(&info);
    EXPECT_EQ(std::vector<double>(200, 51.0), Shown()) << "the column of a frame 200 rows high";

    // A frame narrower than the largest one: its row only.
    settings->SetDirectionHorizontal();
    publish(42, 600, 52, 100);
    frame->SlotUpdateCurve(&info);
    EXPECT_EQ(std::vector<double>(600, 42.0), Shown());
    // A row of 300 pixels (a small region) is a curve like any other.
    publish(43, 300, 53, 100);
    frame->SlotUpdateCurve(&info);
    EXPECT_EQ(std::vector<double>(300, 43.0), Shown());
}

TEST_F(SpectrumFrameTest, TheXAxisShowsPixelsConvertedByTheSelectedFormula)
{
    settings->AddConversation("0.5*x+400");
    settings->SetXAxisMode(1);
    settings->SetSelectedConversationIndex(settings->getConversationList().size() - 1);
    double converted = 0;
    settings->Calculate(10, converted);
    ASSERT_EQ(405.0, converted) << "the formula is in use";

    HandMadeSpectrum fvb(1024, 1);
    const std::vector<int> values = TwoPeaks(1024);
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    QCustomPlot* plot = frame->GetPlot();
    EXPECT_EQ(QCPRange(400, 911.5), plot->xAxis->range());
    EXPECT_EQ(settings->GetTitleName(), plot->xAxis->label());
    auto data = plot->graph(0)->data();
    EXPECT_EQ(400.0 + 0.5 * 300, data->at(300)->key);
    EXPECT_EQ(double(values[300]), data->at(300)->value);

    // Zooming out stops at the converted ends of the pixels.
    for (int i = 0; i < 10; ++i)
        frame->SlotHorizontalZoomOut();
    EXPECT_EQ(QCPRange(400, 912), plot->xAxis->range());

    // A drag zoom, then another formula: the history restarts with one entry,
    // the range shown after the change (the preview is off, so the display
    // update has re-ranged to the data).
    plot->replot();
    const QPoint from(int(plot->xAxis->coordToPixel(500)), plot->height() / 2);
    const QPoint to(int(plot->xAxis->coordToPixel(700)), plot->height() / 2);
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(plot, &move);
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, to);
    ASSERT_EQ(2, frame->GetRangeHistory().size());
    settings->AddConversation("2*x");
    settings->SetSelectedConversationIndex(settings->getConversationList().size() - 1);
    ASSERT_EQ(1, frame->GetRangeHistory().size());
    EXPECT_EQ(qMakePair(400.0, 911.5), frame->GetRangeHistory().first());
    fvb.Publish(values);
    frame->SlotUpdateFVB(&fvb.set);
    EXPECT_EQ(2.0 * 300, plot->graph(0)->data()->at(300)->key);
}

TEST_F(SpectrumFrameTest, TheZoomColumnStaysInTheLowerLeftCornerAndDrivesThePlot)
{
    for (QSize size : {QSize(900, 500), QSize(640, 700)}) {
        frame->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(QRect(5, size.height() - CommonKit::GetActualSize(215), CommonKit::GetActualSize(30),
                        CommonKit::GetActualSize(205)),
                  frame->GetZoomUI()->geometry());
    }
    HandMadeSpectrum fvb(1024, 1);
    fvb.Publish(TwoPeaks(1024));
    frame->SlotUpdateFVB(&fvb.set);
    settings->SetZoomAutoFlag(true);
    QTest::mouseClick(frame->findChild<QPushButton*>("pushButton2DHZoomIn"), Qt::LeftButton);
    EXPECT_EQ(QCPRange(51, 972), frame->GetPlot()->xAxis->range());
    EXPECT_FALSE(settings->GetZoomAutoFlag());
}
