// The painted widgets around the spectral image: ruler tick spacing and
// labels, intensity strips and the colour bar.
#include "component/GradientColorLayoutItem.h"
#include "component/IntensityCurveLayoutItem.h"
#include "component/RulerBarLayoutItem.h"

#include "CommonKit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <limits>

// The result is the first digit, raised by one if anything follows it, times its power of ten: 82
// becomes 90, 101 becomes 200 and 16 becomes 20, while 80, 10 and 7 stay. A positive value below 1
// gives 1; zero and negative values give 0.
TEST(RulerBar, NiceCeilRoundsUpToTheLeadingDigit)
{
    const struct
    {
        double x;
        int expected;
    } cases[] = {{82, 90}, {80, 80}, {101, 200}, {7, 7}, {16, 20}, {10, 10}, {0.2, 1}, {0, 0}, {-3, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, RulerBarLayoutItem::NiceCeil(c.x)) << c.x;
}

namespace {

// The labels as the ruler must place them with the painter's font.
QVector<RulerBarLayoutItem::Label> Placements(const RulerBarLayoutItem& ruler)
{
    QFont font = ruler.font();
    font.setPixelSize(CommonKit::GetActualSize(12));
    return ruler.LabelPlacements(QFontMetrics(font));
}

QStringList Texts(const QVector<RulerBarLayoutItem::Label>& labels)
{
    QStringList texts;
    for (const auto& label : labels)
        texts << label.text;
    return texts;
}

} // namespace

// The whole axis of 400 units is shown on 400 pixels, so a unit is a pixel and ticks can be
// checked by their position. Each major step of 80 holds four minor steps of 20.
TEST(RulerBar, AFullyVisibleAxisOf400PixelsTicksEvery20WithLabelsEvery80)
{
    RulerBarHorizontal ruler("Pixel Number");
    ruler.changedActualSize(QSize(400, 400));
    ruler.ApplyGeometry(QRect(0, 0, 400, 50));
    ruler.changedActualRect(QRectF(0, 0, 400, 400));
    EXPECT_EQ(80, ruler.GetMajorStep());
    EXPECT_EQ(20, ruler.GetMinorStep());
    EXPECT_EQ(4, ruler.GetMinorsPerMajor());
    EXPECT_DOUBLE_EQ(1.0, ruler.GetPixelsPerUnit());
    EXPECT_DOUBLE_EQ(20.0, ruler.GetMinorStepPixels());

    const QVector<QLineF>& ticks = ruler.GetTickLines();
    // Ticks run from 0 to 380. The one at 400 would lie on the right edge and is left out, while
    // the vertical ruler below keeps it.
    ASSERT_EQ(20, ticks.size());
    for (int j = 0; j < ticks.size(); ++j) {
        EXPECT_DOUBLE_EQ(20.0 * j, ticks[j].x1());
        // Every fourth tick is a major one, 6 pixels long; the others are 3.
        EXPECT_DOUBLE_EQ(j % 4 == 0 ? 6.0 : 3.0, ticks[j].y2()) << j;
    }
    // The major tick at 0 is not labelled (not right of the first step).
    EXPECT_EQ(QVector<QString>({"80", "160", "240", "320"}), ruler.GetLabelTexts());

    // The value range 400 .. 700 relabels the same ticks.
    ruler.changedShowValueRange(400, 700);
    // A label is now the value at its tick: 400 + 80 / 400 * 300 = 460 for the first, and 60 more
    // for each one after it.
    EXPECT_EQ(QVector<QString>({"460", "520", "580", "640"}), ruler.GetLabelTexts());
    EXPECT_EQ(20, ruler.GetTickLines().size());
}

TEST(RulerBar, ValueRangesAreNormalisedOrRemoved)
{
    RulerBarHorizontal ruler("");
    // A minimum nearer than 5 to the maximum, equal to it or above it moves to 5 below the
    // maximum, so 698 .. 700 becomes 695 .. 700. A negative limit on either side removes the
    // range, stored as -1 for both.
    const struct
    {
        double min, max, storedMin, storedMax;
    } cases[] = {
        {400, 700, 400, 700}, {698, 700, 695, 700}, {700, 700, 695, 700}, {800, 700, 695, 700},
        {-1, 700, -1, -1},    {400, -2, -1, -1},
    };
    for (const auto& c : cases) {
        ruler.changedShowValueRange(c.min, c.max);
        EXPECT_EQ(c.storedMin, ruler.GetValueMinimum()) << c.min << " " << c.max;
        EXPECT_EQ(c.storedMax, ruler.GetValueMaximum()) << c.min << " " << c.max;
    }
}

TEST(RulerBar, AShiftedVisiblePartLabelsTheAxisPositions)
{
    RulerBarHorizontal ruler("");
    ruler.changedActualSize(QSize(800, 400));
    ruler.ApplyGeometry(QRect(0, 0, 400, 50));
    ruler.changedActualRect(QRectF(100, 0, 400, 400));
    EXPECT_DOUBLE_EQ(0.0, ruler.GetTickLines().first().x1());
    // The visible part is 100 .. 500, so the labels are the multiples of 80 within it. 80 itself
    // lies to the left and 560 to the right.
    EXPECT_EQ(QVector<QString>({"160", "240", "320", "400", "480"}), ruler.GetLabelTexts());
    // Label 160 sits at 160 - 100 = 60 pixels. The first tick above is at 0, because 100 is itself
    // a multiple of the minor step of 20.
    EXPECT_DOUBLE_EQ(60.0, ruler.GetLabelTickLines().first().x1());
}

TEST(RulerBar, HorizontalLabelsStopAtTheFirstOneCutAtTheRightEdge)
{
    RulerBarHorizontal ruler("");
    ruler.changedActualSize(QSize(400, 400));
    ruler.ApplyGeometry(QRect(0, 0, 400, 50));
    ruler.changedActualRect(QRectF(0, 0, 400, 400));
    QFont font = ruler.font();
    font.setPixelSize(CommonKit::GetActualSize(12));
    const QFontMetrics metrics(font);

    QVector<RulerBarLayoutItem::Label> labels = Placements(ruler);
    ASSERT_EQ(4, labels.size());
    for (int j = 0; j < 4; ++j) {
        const int tw = metrics.horizontalAdvance(labels[j].text);
        const double x = 80.0 * (j + 1);
        // Each text is centred on its tick. Its height is counted from the 6 pixels of the major
        // tick, 6 more, and half the text height.
        EXPECT_EQ(QPoint(int(x - tw / 2.0), int(6 + 6 + metrics.height() / 2.0)), labels[j].position);
    }
    // A narrower widget cuts "320": it and everything after it are dropped.
    const int cut = 320 + metrics.horizontalAdvance("320") / 2 - 1;
    ruler.resize(cut, 50);
    EXPECT_EQ(QStringList({"80", "160", "240"}), Texts(Placements(ruler)));
}

TEST(RulerBar, VerticalLabelsHangFromTheRightEdgeAndSkipCutOnes)
{
    RulerBarVertical ruler("");
    ruler.changedActualSize(QSize(400, 400));
    ruler.ApplyGeometry(QRect(0, 0, 60, 400));
    ruler.changedActualRect(QRectF(0, 0, 400, 400));
    const QVector<QLineF>& ticks = ruler.GetTickLines();
    ASSERT_EQ(21, ticks.size()) << "ticks down to and including the last pixel row";
    // Ticks start at the right edge, x = 60, and run left: minor ones to 57, major ones to 54.
    EXPECT_EQ(QLineF(60, 20, 57, 20), ticks[1]);
    EXPECT_EQ(QLineF(60, 80, 54, 80), ticks[4]);
    // Every major tick but the first is labelled; the one at the bottom edge
    // would be cut and is skipped.
    EXPECT_EQ(QVector<QString>({"80", "160", "240", "320", "400"}), ruler.GetLabelTexts());
    QFont font = ruler.font();
    font.setPixelSize(CommonKit::GetActualSize(12));
    const QFontMetrics metrics(font);
    const int d = metrics.height() / 2 - 1;
    const QVector<RulerBarLayoutItem::Label> labels = Placements(ruler);
    // Five texts but four placements: "400" belongs to the tick on the bottom edge and does not
    // fit.
    ASSERT_EQ(4, labels.size());
    // Texts are right-aligned, ending 4 pixels left of the major tick's end at 54, so a longer
    // number starts further left.
    EXPECT_EQ(QPoint(54 - metrics.horizontalAdvance("80") - 4, 80 + d), labels[0].position);
    EXPECT_EQ("320", labels[3].text);
}

TEST(RulerBar, NothingVisibleGivesNoTicksInsteadOfAnEndlessLoop)
{
    // With no visible width there is no usable step, and a loop that advances by such a step would
    // not end. The second case has an offset as well, so the start is not zero.
    for (QRectF visible : {QRectF(0, 0, 0, 0), QRectF(50, 0, 0, 0)}) {
        RulerBarHorizontal horizontal("");
        horizontal.ApplyGeometry(QRect(0, 0, 400, 50));
        horizontal.changedActualRect(visible, true);
        EXPECT_TRUE(horizontal.GetTickLines().isEmpty());
        RulerBarVertical vertical("");
        vertical.ApplyGeometry(QRect(0, 0, 60, 400));
        vertical.changedActualRect(visible, true);
        EXPECT_TRUE(vertical.GetTickLines().isEmpty());
        // Painting the empty rulers draws only their titles.
        QImage image(400, 400, QImage::Format_ARGB32);
        horizontal.render(&image);
        vertical.render(&image);
    }
}

TEST(IntensityCurve, BadRangesLeaveTheCurveUnchanged)
{
    IntensityCurveHorizontal curve;
    int data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Takes four values from index 2 on, that is 3, 4, 5 and 6. This is the state each refused
    // call below must leave as it was.
    curve.updateCurve(data, 8, 2, 4);
    ASSERT_EQ(4, curve.GetSampleCount());
    const QVector<QLineF> before = curve.GetSegments();
    const struct
    {
        int* data;
        int size, offset, counts;
    } refused[] = {
        {nullptr, 8, 0, 4}, {data, 0, 0, 0}, {data, -1, 0, 0}, {data, 8, -1, 2},
        {data, 8, 9, 0},    {data, 8, 0, -1}, {data, 8, 5, 4},  {data, 8, 8, 1},
    };
    for (const auto& r : refused) {
        curve.updateCurve(r.data, r.size, r.offset, r.counts);
        EXPECT_EQ(4, curve.GetSampleCount()) << r.size << " " << r.offset << " " << r.counts;
        EXPECT_EQ(3, curve.GetSamples()[0]);
        EXPECT_EQ(before, curve.GetSegments());
    }
    // The last samples of the array are accepted.
    curve.updateCurve(data, 8, 5, 3);
    EXPECT_EQ(3, curve.GetSampleCount());
    EXPECT_EQ(8, curve.GetSamples()[2]);
}

TEST(IntensityCurve, SamplesMapOntoTheStripFromTheLevels)
{
    int data[3] = {0, 5, 10};

    IntensityCurveHorizontal horizontal;
    horizontal.SetItemSize(6, 14);
    EXPECT_EQ(QSize(7, 15), horizontal.size()) << "the border is added to the geometry";
    horizontal.setLeftAndRightLevel(0, 10);
    horizontal.updateCurve(data, 3, 0, 3);
    // b 1, f 0.5, base 12, k 1: x = 1, 2, 3, 4, 5 show samples 0, 0, 1, 2, 2.
    EXPECT_EQ(QVector<QLineF>({QLineF(1, 12, 2, 12), QLineF(2, 12, 3, 7), QLineF(3, 7, 4, 2), QLineF(4, 2, 5, 2)}),
              horizontal.GetSegments());

    IntensityCurveVertical vertical;
    vertical.SetItemSize(14, 6);
    vertical.setLeftAndRightLevel(0, 10);
    vertical.updateCurve(data, 3, 0, 3);
    // b 1, f 3 / 5, right edge 12, k 1: y = 1, 2, 3, 4 show samples 0, 0, 1, 2.
    EXPECT_EQ(QVector<QLineF>({QLineF(1, 1, 1, 2), QLineF(1, 2, 6, 3), QLineF(6, 3, 11, 4)}), vertical.GetSegments());

    // Values below the left level stay on the base line, down to the
    // lowest int (a 32-bit still's) below a level above zero.
    int low[3] = {-20, -20, -20};
    horizontal.updateCurve(low, 3, 0, 3);
    for (const QLineF& segment : horizontal.GetSegments())
        EXPECT_EQ(12.0, segment.y1());
    horizontal.setLeftAndRightLevel(10, 20);
    // The lowest int minus the level of 10 does not fit into an int. If such a difference wrapped
    // round to a large positive number, the sample would be drawn at the top and not on the base
    // line.
    int lowest[3] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), 20};
    horizontal.updateCurve(lowest, 3, 0, 3);
    ASSERT_FALSE(horizontal.GetSegments().isEmpty());
    // Only the first segment is checked, as the last sample, 20, equals the right level and lifts
    // the curve.
    EXPECT_EQ(12.0, horizontal.GetSegments().first().y1());
}

// With equal levels the span to scale by is zero, so there is no height to compute and no segment
// is made. Both strips are still rendered, to run the painting without a curve.
TEST(IntensityCurve, EqualLevelsDrawNothing)
{
    int data[4] = {3, 3, 3, 3};
    IntensityCurveHorizontal horizontal;
    horizontal.setLeftAndRightLevel(100, 100);
    horizontal.updateCurve(data, 4, 0, 4);
    EXPECT_TRUE(horizontal.GetSegments().isEmpty());
    IntensityCurveVertical vertical;
    vertical.setLeftAndRightLevel(7, 7);
    vertical.updateCurve(data, 4, 0, 4);
    EXPECT_TRUE(vertical.GetSegments().isEmpty());
    QImage image(500, 500, QImage::Format_ARGB32);
    horizontal.render(&image);
    vertical.render(&image);
}

TEST(ColorBar, A100PixelBarShows33SegmentsAtEveryStepOfThePalette)
{
    GradientColorLayoutItem bar;
    bar.SetItemSize(100, 10);
    const QVector<QRectF>& segments = bar.GetSegments();
    // 100 pixels hold 33 whole segments of 3, behind a border of one pixel. The last starts at 32
    // * 3 + 1 = 97 and is 4 wide, which uses up the pixel left over.
    ASSERT_EQ(33, segments.size());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(QRectF(i * 3 + 1, 1, 3, 10), segments[i]) << i;
    EXPECT_EQ(QRectF(97, 1, 4, 10), segments[32]);

    // 256 colours over 33 segments: step 7.
    bar.resize(102, 12);
    const QImage image = bar.grab().toImage();
    for (int i = 0; i < 33; ++i) {
        const int x = int(segments[i].center().x());
        // 256 / 33 gives 7 as a whole number, so segment i shows grey i * 7 and the last one stops
        // at 224, short of white.
        EXPECT_EQ(qRgb(i * 7, i * 7, i * 7), image.pixel(x, 5)) << i;
    }

    // A palette of its own replaces the greys; an empty one fills nothing.
    QVector<QColor> red(66, QColor(255, 0, 0));
    red[2] = QColor(0, 0, 255);
    bar.changedPalette(red);
    const QImage coloured = bar.grab().toImage();
    EXPECT_EQ(qRgb(255, 0, 0), coloured.pixel(2, 5));
    EXPECT_EQ(qRgb(0, 0, 255), coloured.pixel(5, 5)) << "segment 1 shows colour 2";
    bar.changedPalette({});
    EXPECT_TRUE(bar.GetColors().isEmpty());
    const QImage empty = bar.grab().toImage();
    // The red of the palette before must be gone: an empty palette neither keeps the old colours
    // nor stops the painting.
    EXPECT_NE(qRgb(255, 0, 0), empty.pixel(2, 5));
}
