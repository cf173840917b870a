// The histogram widget: axis ticks, the value window with zoom and pan, the
// level lines and handles (answered by an owner as the panes do), the gamma
// drag, the labels, the held snapshot and degenerate data.
#include "CommonKit.h"
#include "HistogramAxis.h"
#include "HistogramDrawUI.h"
#include "LevelsChart.h"
#include "SliderControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The owner of a histogram: parent of the widget, receiver of the gamma and,
// as the panes do, the answer to every level signal.
class Owner : public QWidget
{
    Q_OBJECT
public:
    Owner()
    {
        // Created in the constructor's body, where the meta object is already that of Owner, so
        // the chart's lookup of slotSetGamma by name succeeds.
        chart = new LevelsChart(this);
        // The lambda runs inside the emit. Once a sent event returns, the level is therefore both
        // recorded and, with answer on, set.
        connect(chart, &LevelsChart::sglSetLeftValue, this, [this](int v) {
            left.append(v);
            if (answer)
                chart->SetLeftVal(v);
        });
        connect(chart, &LevelsChart::sglSetRightValue, this, [this](int v) {
            right.append(v);
            if (answer)
                chart->SetRightVal(v);
        });
        resize(420, 220);
        // No layout manages the chart, so it needs its own size.
        chart->resize(420, 220);
    }

    LevelsChart* chart;
    // When off, levels are recorded but not set, which leaves lines and handles where the widget
    // itself put them.
    bool answer = true;
    QList<int> left;
    QList<int> right;
    QList<float> gammas;

public slots:
    // Connected by its name as text: a rename here would still compile, but no gamma would arrive.
    void slotSetGamma(float gamma) { gammas.append(gamma); }
};

// Fills every seventh bin, starting with bin 0, which the held-data test reads. The full BinCount
// is needed because the plot copies that many.
std::vector<int> Bins(int value = 300)
{
    std::vector<int> bins(HistogramDrawUI::BinCount, 0);
    for (int i = 0; i < HistogramDrawUI::BinCount; i += 7)
        bins[size_t(i)] = value;
    return bins;
}

void Mouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    // A move has no causing button, only the buttons held down. The global position must be right
    // as well, since the slider handles compute with it. Sending directly to the widget lets a
    // test use points far outside it.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void Wheel(QWidget* widget, int delta)
{
    const QPoint centre = widget->rect().center();
    // The angle delta carries the step; 120 is one notch of a common wheel.
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// A shown owner with 8-bit data at bit range 8 and the levels 0 and 255.
struct Shown
{
    Shown()
    {
        owner.show();
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow. The wait lets the layout give the plot its final width, from which tests
        // compute pixels.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&owner));
        bins = Bins();
        // The data come before the levels, since they set the window in which the levels are
        // placed.
        owner.chart->SetHistogramData(bins.data(), 0, 1000, 8, Qt::blue, 8);
        owner.chart->SetLeftVal(0);
        owner.chart->SetRightVal(255);
    }
    HistogramDrawUI* plot() const { return owner.chart->Plot(); }
    Owner owner;
    std::vector<int> bins;
};

} // namespace

TEST(HistogramAxisTicks, StepsTicksAndMinorPositions)
{
    // The step is q with all digits after the first set to zero, so 1999 gives 1000. Zero and
    // negative input give 1, which keeps a step usable as a divisor.
    struct StepRow { int q, step; };
    for (const StepRow& row : {StepRow{85, 80}, {2500, 2000}, {7, 7}, {1999, 1000}, {10, 10}, {0, 1}, {-4, 1}})
        EXPECT_EQ(HistogramAxis::LeadingStep(row.q), row.step) << row.q;

    struct TickRow { int a, b, n; QVector<int> ticks; };
    // Ticks are multiples of the step inside the range. In the first row 85 becomes the step 80,
    // and the next multiple, 320, is past 254. In the third row the step is 7, and 21 is already
    // past 20, so only two ticks remain.
    const TickRow rows[] = {
        {0, 254, 3, {80, 160, 240}},         // q 85
        {0, 7499, 3, {2000, 4000, 6000}},    // q 2500
        {0, 20, 3, {7, 14}},                 // q 7
        {5, 5, 3, {0, 5}},                   // a == b
        {100, 1099, 2, {500, 1000}},         // q 500: multiples of the step above a
        {10, 5, 3, {}},                      // reversed: nothing, no division by zero
    };
    for (const TickRow& row : rows)
        EXPECT_EQ(HistogramAxis::Ticks(row.a, row.b, row.n), row.ticks) << row.a << " " << row.b;

    using V = QVector<double>;
    // Minor positions lie a fifth of the tick distance apart: 10 for ticks at 50 and 100. They run
    // down from the first tick, fill the gap and go four steps past the last.
    EXPECT_EQ(HistogramAxis::MinorPositions({50, 100}, 300),
              (V{40, 30, 20, 10, 60, 70, 80, 90, 110, 120, 130, 140}));
    // The spacing is 20 here: 3 - 20 is below 0 and 103 + 20 is past 120, so only the gap between
    // the ticks is filled.
    EXPECT_EQ(HistogramAxis::MinorPositions({3, 103}, 120), (V{23, 43, 63, 83})); // none before 0 or past the limit
    EXPECT_EQ(HistogramAxis::MinorPositions({12.5}, 100).size(), 4);             // one tick: only before it
    EXPECT_TRUE(HistogramAxis::MinorPositions({}, 100).isEmpty());
}

TEST(LevelsChartWindow, BitDepthAndRangeChooseTheVisibleBins)
{
    struct Row { int depth, range, last; float scale; const char* label; };
    // The scale is the number of bins per base unit and follows the bit range, not the depth:
    // range 12 gives 16, and 256 * 16 - 1 = 4095 is the last bin. Range 6 gives 0.25 and ends at
    // 63.
    const Row rows[] = {
        {8, 8, 255, 1.0f, "X1 [0, 255]"},
        {16, 12, 4095, 16.0f, "X1 [0, 4095]"},
        {16, 16, 65535, 256.0f, "X1 [0, 65535]"},
        {8, 6, 63, 0.25f, "X1 [0, 63]"},
    };
    for (const Row& row : rows) {
        // A fresh owner for each row, and never shown: the labels checked below must come from
        // SetHistogramData itself, without a paint.
        Owner owner;
        std::vector<int> bins = Bins();
        owner.chart->SetHistogramData(bins.data(), 0, 1000, row.depth, Qt::black, row.range);
        HistogramDrawUI* plot = owner.chart->Plot();
        EXPECT_EQ(plot->First(), 0);
        EXPECT_EQ(plot->Last(), row.last) << row.range;
        EXPECT_FLOAT_EQ(plot->Scale(), row.scale);
        EXPECT_EQ(plot->RangeLabel(), QString::fromLatin1(row.label));
        // The first visible value is appended after the ticks, at position 0.
        ASSERT_FALSE(owner.chart->HorizontalLabels().isEmpty());
        EXPECT_EQ(owner.chart->HorizontalLabels().last(), 0);
    }
}

TEST(LevelsChartWindow, DeepDataBarsAreSixteenStepsWide)
{
    // One bar at bin 10 in a 256-bin window; count the bar's pixels on a row.
    auto barWidth = [](int depth) {
        HistogramDrawUI plot;
        plot.resize(356, 166);
        std::vector<int> bins(HistogramDrawUI::BinCount, 0);
        bins[10] = 500;
        plot.SetData(Qt::red, bins.data(), depth, 0, 1000, 8, false);
        // grab() renders the plot without a window. A bar of 500 thousandths covers the lower half
        // of the 166 pixels, so row 150 crosses it.
        const QImage image = plot.grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, 150) == QColor(Qt::red);
        return count;
    };
    // One bin is about 1.4 pixels wide, so the bar should measure about 1.4 pixels at depth 8 and
    // about 22 at depth 16. The tolerance of 2.5 allows for rounding at the edges and still tells
    // the two apart.
    const double step = (356.0 - 3) / 256;
    EXPECT_NEAR(barWidth(8), step, 2.5);
    EXPECT_NEAR(barWidth(16), 16 * step, 2.5);
}

TEST(LevelsChartWindow, WheelZoomsAndDragPansWithinLimits)
{
    Shown s;
    HistogramDrawUI* plot = s.plot();
    Wheel(plot, 120);
    Wheel(plot, 120);
    // Each notch doubles the zoom, from 1 to 2 to 4, and 256 / 4 leaves 64 visible units.
    EXPECT_FLOAT_EQ(plot->Zoom(), 4.0f);
    EXPECT_EQ(plot->Last(), 63); // 64 base units from the left end
    EXPECT_EQ(plot->RangeLabel(), QStringLiteral("X4 [0, 63]"));

    // Low in the plot, because the gamma handle lies near the middle of both axes and a press on
    // it would start a gamma drag instead of a pan.
    const int y = plot->height() - 5;
    Mouse(plot, QEvent::MouseButtonPress, QPoint(200, y));
    Mouse(plot, QEvent::MouseMove, QPoint(150, y));
    // One pixel of drag is one unit of offset; 50 pixels to the left move the window 50 to the
    // right.
    EXPECT_EQ(plot->Offset(), 50);
    EXPECT_EQ(plot->First(), 50);
    Mouse(plot, QEvent::MouseMove, QPoint(-2000, y));
    // The largest offset is 256 - 64 = 192, at which the window ends exactly at the last bin, 255.
    EXPECT_EQ(plot->Offset(), 192);
    EXPECT_EQ(plot->Last(), 255);
    Mouse(plot, QEvent::MouseMove, QPoint(2000, y));
    EXPECT_EQ(plot->Offset(), 0);
    Mouse(plot, QEvent::MouseButtonRelease, QPoint(2000, y), Qt::NoButton);

    // Three notches go from 4 to 32; the other two show that 32 is the limit.
    for (int i = 0; i < 5; ++i)
        Wheel(plot, 120);
    EXPECT_FLOAT_EQ(plot->Zoom(), 32.0f);
    Mouse(plot, QEvent::MouseButtonPress, QPoint(200, y));
    Mouse(plot, QEvent::MouseMove, QPoint(100, y));
    Mouse(plot, QEvent::MouseButtonRelease, QPoint(100, y), Qt::NoButton);
    EXPECT_EQ(plot->Offset(), 100);
    plot->SlotZoomOut(); // doubling at 32 changes nothing but the window
    EXPECT_FLOAT_EQ(plot->Zoom(), 32.0f);
    EXPECT_EQ(plot->Offset(), 0);
    // Five notches bring 32 down to 1, and the remaining three must change nothing.
    for (int i = 0; i < 8; ++i)
        Wheel(plot, -120);
    EXPECT_FLOAT_EQ(plot->Zoom(), 1.0f);
    // SlotZoomOut raises the factor and SlotZoomIn lowers it, so 1 is the limit that holds here.
    plot->SlotZoomIn();
    EXPECT_FLOAT_EQ(plot->Zoom(), 1.0f);
}

TEST(LevelsChartLevels, OutsideTheWindowHidesAndZoomingBackShows)
{
    Shown s;
    LevelsChart* chart = s.owner.chart;
    HistogramDrawUI* plot = s.plot();
    chart->SetLeftVal(10);
    chart->SetRightVal(200);
    const int w = plot->width();
    // With the window 0 to 255 the ratio is simply level / 255; the pixel is truncated, as the
    // code does it.
    EXPECT_EQ(plot->RightX(), int((w - 1) * (200.0 / 255)));

    Wheel(plot, 120);
    Wheel(plot, 120); // window 0..63
    // Level 200 is outside 0 to 63 and loses both line and handle. Level 10 stays and moves from
    // 10/255 to 10/63 of the width.
    EXPECT_FALSE(plot->IsRightLineShown());
    EXPECT_TRUE(chart->RightHandle()->isHidden());
    EXPECT_TRUE(plot->IsLeftLineShown());
    EXPECT_EQ(plot->LeftX(), int((w - 1) * (10.0 / 63)));

    // After the first notch the window is 0 to 127, still without level 200; the second brings it
    // back. No level is set in between, so the chart must have kept 200 itself.
    Wheel(plot, -120);
    Wheel(plot, -120);
    EXPECT_TRUE(plot->IsRightLineShown());
    EXPECT_FALSE(chart->RightHandle()->isHidden());
    EXPECT_EQ(plot->RightX(), int((w - 1) * (200.0 / 255)));
    EXPECT_EQ(chart->RightHandle()->X(), int((chart->RightHandle()->TrackWidth() - 1) * (200.0 / 255)));
}

TEST(LevelsChartLevels, LeftLineStopsShortOfTheRightAndHandsOverNearIt)
{
    Shown s;
    // An answer would put the line at the pixel of the truncated level and hide the exact position
    // checked here.
    s.owner.answer = false;
    LevelsChart* chart = s.owner.chart;
    HistogramDrawUI* plot = s.plot();
    chart->SetLeftVal(0);
    chart->SetRightVal(100);
    const int w = plot->width();
    const int rightX = plot->RightX();
    QSignalSpy leftMoves(plot, &HistogramDrawUI::signalMoveLeftPosition);
    QSignalSpy rightMoves(plot, &HistogramDrawUI::signalMoveRightPosition);

    // A move with no button down already picks the line under the pointer; the press then drags
    // that one.
    Mouse(plot, QEvent::MouseMove, QPoint(1, 50), Qt::NoButton);
    EXPECT_EQ(plot->GetDragTarget(), HistogramDrawUI::DragLeft);
    Mouse(plot, QEvent::MouseButtonPress, QPoint(1, 50));
    Mouse(plot, QEvent::MouseMove, QPoint(rightX + 40, 50));
    ASSERT_EQ(leftMoves.size(), 1);
    // The pointer is 40 pixels beyond the right line, too far for a handover, so the left line
    // stops one pixel short of it.
    EXPECT_DOUBLE_EQ(leftMoves.last().at(0).toDouble(), double(rightX - 1) / (w - 1));
    EXPECT_EQ(plot->LeftX(), rightX - 1);
    EXPECT_EQ(s.owner.left.size(), 1);
    // Repeats the truncation of ValueOf: in a plot 378 pixels wide the right line is at 147, and
    // 146 / 377 of 255 gives level 98.
    EXPECT_EQ(s.owner.left.last(), int(255 * (double(rightX - 1) / (w - 1))));

    // Within 2 pixels of the right line the drag goes on with the right line.
    Mouse(plot, QEvent::MouseMove, QPoint(rightX + 2, 50));
    EXPECT_EQ(plot->GetDragTarget(), HistogramDrawUI::DragRight);
    ASSERT_EQ(rightMoves.size(), 1);
    EXPECT_EQ(plot->RightX(), rightX + 2);
    Mouse(plot, QEvent::MouseMove, QPoint(w + 50, 50));
    // Beyond the plot's edge the line stays on the last pixel, which is ratio 1.
    EXPECT_EQ(plot->RightX(), w - 1);
    Mouse(plot, QEvent::MouseButtonRelease, QPoint(w + 50, 50), Qt::NoButton);
    EXPECT_EQ(plot->Offset(), 0); // a line drag never pans
}

TEST(LevelsChartLevels, HandlesKeepTheirBoundsAndKeysMoveOnePixel)
{
    Shown s;
    s.owner.answer = false;
    LevelsChart* chart = s.owner.chart;
    chart->SetLeftVal(100);
    chart->SetRightVal(200);
    SliderControl* left = chart->LeftHandle();
    SliderControl* right = chart->RightHandle();
    const int track = right->TrackWidth();
    // Levels 100 and 200 need clearly separate pixels, or the limits checked below would run into
    // each other.
    ASSERT_GT(track, 100);
    QSignalSpy rightSpy(right, &SliderControl::signalMoveSliderControl);
    QSignalSpy leftSpy(left, &SliderControl::signalMoveSliderControl);

    // The right handle dragged far left stops 2 pixels right of the left bound.
    Mouse(right, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_TRUE(chart->IsHandleHeld());
    Mouse(right, QEvent::MouseMove, QPoint(-1000, 5));
    Mouse(right, QEvent::MouseButtonRelease, QPoint(-1000, 5), Qt::NoButton);
    EXPECT_FALSE(chart->IsHandleHeld());
    // The lower bound was set by SetLeftVal(100). On a track of 378 that is pixel 147, plus 2
    // makes 149, and the level reported is 100.
    const int lowest = int((track - 1) * (100.0 / 255)) + 2;
    ASSERT_EQ(rightSpy.size(), 1);
    EXPECT_EQ(rightSpy.last().at(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(rightSpy.last().at(1).toDouble(), double(lowest) / (track - 1));
    EXPECT_EQ(s.owner.right.last(), int(255 * (double(lowest) / (track - 1))));
    // Not moved until the owner answers.
    EXPECT_EQ(right->X(), lowest);
    // X() already holds the pixel the user asked for, while pos() is still that of level 200.
    EXPECT_EQ(right->pos().x(), int((track - 1) * (200.0 / 255)));

    // The left handle may reach the right handle's position.
    Mouse(left, QEvent::MouseButtonPress, QPoint(5, 5));
    Mouse(left, QEvent::MouseMove, QPoint(5000, 5));
    Mouse(left, QEvent::MouseButtonRelease, QPoint(5000, 5), Qt::NoButton);
    // The left handle has no gap of 2 pixels. The expected ratio goes through the truncated pixel,
    // so it can be slightly below 200/255.
    EXPECT_DOUBLE_EQ(leftSpy.last().at(1).toDouble(), double(int((track - 1) * (200.0 / 255))) / (track - 1));

    // Keys: one pixel within bounds; any key re-emits.
    chart->SetLeftVal(100);
    // SetLeftVal has just placed the handle again, since the unanswered drag had left X() at the
    // right handle's pixel.
    const int x0 = left->X();
    QTest::keyClick(left, Qt::Key_Right);
    EXPECT_EQ(left->X(), x0 + 1);
    // A key moves the button itself, without waiting for the owner, who does not answer in this
    // test.
    EXPECT_EQ(left->pos().x(), x0 + 1);
    QTest::keyClick(left, Qt::Key_A);
    EXPECT_EQ(left->X(), x0 + 1);
    EXPECT_DOUBLE_EQ(leftSpy.last().at(1).toDouble(), double(x0 + 1) / (track - 1));
    chart->SetLeftVal(0);
    QTest::keyClick(left, Qt::Key_Left);
    // Already at the lowest pixel, so the step to -1 is held at 0.
    EXPECT_EQ(left->X(), 0);
}

TEST(LevelsChartLevels, DoubleClickLowersTheUpperOfTwoOverlappingHandles)
{
    Shown s;
    LevelsChart* chart = s.owner.chart;
    chart->SetLeftVal(128);
    chart->SetRightVal(128);
    QWidget* slider = chart->LeftHandle()->parentWidget();
    const QPoint spot = chart->RightHandle()->geometry().center();
    ASSERT_EQ(chart->LeftHandle()->geometry().center(), spot);
    // Siblings created later lie on top, so the right handle covers the left one until lower()
    // puts it beneath. A double click without a move reports no level, and both stay on the spot.
    EXPECT_EQ(slider->childAt(spot), chart->RightHandle());
    QTest::mouseDClick(chart->RightHandle(), Qt::LeftButton);
    EXPECT_EQ(slider->childAt(spot), chart->LeftHandle());
}

TEST(LevelsChartGamma, DragFromTheHandleSetsGammaWithinTheOwnersLimits)
{
    Shown s;
    LevelsChart* chart = s.owner.chart;
    HistogramDrawUI* plot = s.plot();
    chart->SetGammaRange(0.1f, 5.0f, 1.0f, true);
    const int w = plot->width();
    const int h = plot->height();
    const int half = h / 2;
    // The handle sits at half the width and at value 128 of 255, measured from the bottom; with a
    // height of 200 that is y 100.
    const QPoint handle(int(w * 0.5f), int(std::lround(h - 128.0f * h / 255.0f)));

    Mouse(plot, QEvent::MouseButtonPress, handle);
    EXPECT_TRUE(plot->IsGammaDragging());
    struct Row { int y; float gamma; };
    // Below the middle gamma grows by 1 for every 20 pixels, so 10 pixels give 1.5. Above it gamma
    // is ln(y) / ln(half): with half at 90, y 45 gives about 0.85.
    const Row rows[] = {
        {half, 1.0f},
        {half + 20, 2.0f},
        {half + 10, 1.5f},
        {h - 1, 5.0f}, // capped at the owner's maximum
        {1, 0.1f},     // ln 1 = 0, raised to the minimum
        {half / 2, float(std::log(double(half / 2)) / std::log(double(half)))},
    };
    // All rows belong to one drag without a release, which shows that gamma depends on the
    // pointer's present height and not on the path to it.
    for (const Row& row : rows) {
        Mouse(plot, QEvent::MouseMove, QPoint(handle.x(), row.y));
        EXPECT_NEAR(plot->Gamma(), row.gamma, 1e-4) << row.y;
        ASSERT_FALSE(s.owner.gammas.isEmpty());
        EXPECT_NEAR(s.owner.gammas.last(), row.gamma, 1e-4);
    }
    const int received = s.owner.gammas.size();
    Mouse(plot, QEvent::MouseMove, QPoint(handle.x(), h + 10)); // outside: ignored
    EXPECT_EQ(s.owner.gammas.size(), received);
    Mouse(plot, QEvent::MouseButtonRelease, QPoint(handle.x(), h + 10), Qt::NoButton);
    // A release outside the plot must still end the drag.
    EXPECT_FALSE(plot->IsGammaDragging());
    EXPECT_EQ(plot->Offset(), 0); // a gamma drag never pans
}

TEST(LevelsChartGamma, HiddenCurveStillGrabsAndNoRangeMeansNoChange)
{
    struct Row { bool setRange; float expected; };
    // Both rows drag to 20 pixels below the middle, which stands for gamma 2. In the second row no
    // range was set, both limits are still 1, and the result is held at 1.
    for (const Row& row : {Row{true, 2.0f}, Row{false, 1.0f}}) {
        Shown s;
        HistogramDrawUI* plot = s.plot();
        if (row.setRange)
            s.owner.chart->SetGammaRange(0.1f, 5.0f, 1.0f, false);
        const int h = plot->height();
        const QPoint handle(int(plot->width() * 0.5f), int(std::lround(h - 128.0f * h / 255.0f)));
        Mouse(plot, QEvent::MouseButtonPress, handle);
        EXPECT_TRUE(plot->IsGammaDragging());
        Mouse(plot, QEvent::MouseMove, QPoint(handle.x(), h / 2 + 20));
        EXPECT_NEAR(plot->Gamma(), row.expected, 1e-4) << row.setRange;
        Mouse(plot, QEvent::MouseButtonRelease, QPoint(handle.x(), h / 2 + 20), Qt::NoButton);
    }
}

TEST(LevelsChartLabels, HorizontalLabelsStopAtTheFirstOverlapAndLongVerticalListsAreIgnored)
{
    Shown s;
    LevelsChart* chart = s.owner.chart;
    // Real data: ticks 80, 160, 240, then the first value 0 at position 0,
    // which overlaps and ends the row.
    EXPECT_EQ(chart->HorizontalLabels(), (QVector<int>{80, 160, 240, 0}));
    EXPECT_EQ(chart->DrawnHorizontalLabels(), (QStringList{"80", "160", "240"}));

    // Calls the slot directly to choose the positions: the centres of "6" and "7" are 2 pixels
    // apart, so the second of them ends the row.
    chart->slotHorizontalText({5, 6, 7}, {0.0, 100.0, 102.0});
    EXPECT_EQ(chart->DrawnHorizontalLabels(), (QStringList{"5", "6"}));

    const QVector<int> before = chart->VerticalLabels();
    ASSERT_FALSE(before.isEmpty());
    chart->slotVerticalText({1, 2, 3, 4}, {1, 2, 3, 4});
    // Four entries are one too many, so the labels from the real data must still be there.
    EXPECT_EQ(chart->VerticalLabels(), before);
    chart->slotVerticalText({10, 20}, {30, 60});
    EXPECT_EQ(chart->VerticalLabels(), (QVector<int>{10, 20}));

    // Thousands as "k"; none close to the top; a negative value ends the column.
    chart->slotVerticalText({2500, 999, 7}, {150.0, 90.0, 1.0});
    // 2500 loses its remainder, and the 7 is dropped because y 1 is too close to the top.
    EXPECT_EQ(chart->DrawnVerticalLabels(), (QStringList{"2k", "999"}));
    chart->slotVerticalText({1000, -1, 40}, {150.0, 120.0, 90.0});
    // The 40 at y 90 has room enough; it is missing only because the -1 before it ends the column.
    EXPECT_EQ(chart->DrawnVerticalLabels(), (QStringList{"1k"}));
}

TEST(LevelsChartData, HeldHandleFreezesTheFirstDataUntilRelease)
{
    Shown s;
    LevelsChart* chart = s.owner.chart;
    std::vector<int> a = Bins(100);
    std::vector<int> b = Bins(900);
    Mouse(chart->LeftHandle(), QEvent::MouseButtonPress, QPoint(3, 3));
    chart->SetHistogramData(a.data(), 0, 1000, 8, Qt::blue, 8);
    chart->SetHistogramData(b.data(), 0, 1000, 8, Qt::blue, 8);
    // The held bins are the first data to arrive after the press, neither the 300 shown before it
    // nor the later 900.
    EXPECT_EQ(s.plot()->ShownBins()[0], 100);
    Mouse(chart->LeftHandle(), QEvent::MouseButtonRelease, QPoint(3, 3), Qt::NoButton);
    EXPECT_EQ(s.plot()->ShownBins()[0], 100); // until the first data after the release
    chart->SetHistogramData(b.data(), 0, 1000, 8, Qt::blue, 8);
    EXPECT_EQ(s.plot()->ShownBins()[0], 900);
    // The caller's array may be reused at once.
    b[0] = 5;
    EXPECT_EQ(s.plot()->ShownBins()[0], 900);
}

TEST(LevelsChartData, DegenerateRangesPaintWithoutFaults)
{
    struct Row { int depth, range, countMin, countMax; bool axes; };
    // With a scale of 2 to the power of range - 8, range 0 leaves 256 / 256 = 1 bin. Range 25
    // gives a scale of 131,072, above the limit of 65,536. Range 17 gives 512, and a window of
    // 131,072 bins is twice what exists.
    const Row rows[] = {
        {8, 8, 0, 0, false},     // count maximum 0: lists untouched, no grid
        {8, 8, 0, -5, false},    // below 0: not even bars
        {8, 8, 7, 7, true},      // equal count limits
        {8, 0, 0, 100, true},    // one visible bin: first == last
        {8, -12, 0, 100, true},  // a window below one bin
        {16, 25, 0, 100, true},  // scale above 65,536: no bars, no range label
        {16, 40, 0, 100, true},
        {16, 17, 0, 100, true},  // window past the last bin
    };
    for (const Row& row : rows) {
        Owner owner;
        owner.show();
        std::vector<int> bins = Bins(1000);
        owner.chart->SetHistogramData(bins.data(), row.countMin, row.countMax, row.depth, Qt::black, row.range);
        // At range 0 the window is bin 0 alone: level 0 takes the branch that avoids dividing by
        // zero, and level 10 is hidden.
        owner.chart->SetLeftVal(0);
        owner.chart->SetRightVal(10);
        owner.chart->SetGammaRange(0.1f, 5.0f, 1.0f, true);
        EXPECT_EQ(owner.chart->VerticalLabels().isEmpty(), !row.axes) << row.range << " " << row.countMax;
        // Painting runs here, with labels, bars, lines and gamma curve all working from the odd
        // window.
        const QImage image = owner.grab().toImage();
        EXPECT_FALSE(image.isNull());
        // Sends the same window through the zoom as well, where its limits are worked out again.
        Wheel(owner.chart->Plot(), 120);
        if (row.range >= 25) {
            EXPECT_TRUE(owner.chart->Plot()->RangeLabel().isEmpty());
        }
    }
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) the widget with both
// level lines and the gamma curve is written as a PNG for a person to look at.
TEST(LevelsChartScreenshot, HistogramWithLinesAndGamma)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    Owner owner;
    owner.resize(420, 230);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    std::vector<int> bins(HistogramDrawUI::BinCount, 0);
    // A bell curve around bin 110 with a peak of 900 thousandths, so it stays below the top of the
    // plot; 35 bins to either side the height is 331.
    for (int i = 0; i < 256; ++i)
        bins[size_t(i)] = int(900 * std::exp(-std::pow((i - 110) / 35.0, 2)));
    owner.chart->SetHistogramData(bins.data(), 0, 5000, 8, QColor(40, 90, 200), 8);
    owner.chart->SetLeftVal(40);
    owner.chart->SetRightVal(210);
    owner.chart->SetGammaRange(0.1f, 5.0f, 1.6f, true);
    owner.update();
    // Runs the event loop for a moment, so that pending updates are done before the picture is
    // taken.
    QTest::qWait(50);
    EXPECT_TRUE(owner.grab().save(out + QStringLiteral("/levelschart.png")));
}

#include "LevelsChartTest.moc"
