// Counting I: steps, region, segmentation, mask clean-up, histogram, mouse,
// object items and the drawing settings file.
#include "CountingFixture.h"

#include "CountingAlgorithms.h"

#include "CommonKit.h"
#include "SettingsHub.h"

#include <QGraphicsPolygonItem>
#include <QGuiApplication>
#include <QScreen>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>

namespace {

cv::Mat Grey(const cv::Mat& bgr)
{
    cv::Mat grey;
    cv::cvtColor(bgr, grey, cv::COLOR_BGR2GRAY);
    return grey;
}

bool Same(const cv::Mat& a, const cv::Mat& b)
{
    return a.size() == b.size() && a.type() == b.type() && cv::countNonZero(a != b) == 0;
}

} // namespace

TEST_F(CountingFixture, StepsBuildTheirWorkAndLeavingCleansUp)
{
    SettingsHub::GetInstance()->SetImageCompareView();
    tally->SetAutoCountStep(1);
    EXPECT_TRUE(tally->IsAutoCountStart());
    EXPECT_EQ(tally->GetSourceMat().type(), CV_8UC3);
    tally->SetRegionType(1);
    Press(10, 10);
    Press(60, 60);
    ASSERT_EQ(tally->GetRegionRectList().size(), 1);
    tally->SetAutoCountStep(1); // the same step again: nothing happens
    EXPECT_EQ(tally->GetRegionRectList().size(), 1);

    tally->SetRegionType(0);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    EXPECT_EQ(cv::countNonZero(tally->GetRegionMat()), picture.rows * picture.cols);
    tally->SetAutoCountStep(3);
    tally->SetAutoCountStep(4);
    EXPECT_EQ(tally->GetParResultList().size(), 3u);
    tally->TargetDataFilterAndDisplay();
    ASSERT_EQ(tally->GetTargetItemList().size(), 3);
    EXPECT_EQ(tally->GetTargetTextList().size(), 3);
    tally->HighlightObject(0);
    EXPECT_NE(tally->GetHighlightItem(), nullptr);
    EXPECT_EQ(origin.items().size(), 1);

    QSignalSpy changed(tally, &ObjectTally::signalAutoCountDataChanged);
    tally->SetAutoCountStep(3); // leaving 4 drops objects, items and highlight
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(tally->GetShowContourList().empty());
    EXPECT_TRUE(tally->GetTargetItemList().isEmpty());
    EXPECT_EQ(tally->GetHighlightItem(), nullptr);
    EXPECT_EQ(origin.items().size(), 0);
    EXPECT_EQ(tally->GetHighlightIndex(), -1);

    // Back to 2 segments again and shows the mask; back to 1 shows the picture.
    NotifyRecorder notes;
    tally->MorphologyOperation(0);
    tally->Back(2);
    int level = 0;
    counting::OtsuLevel(Grey(tally->GetSourceMat()), level);
    EXPECT_TRUE(Same(tally->GetObjectMat(), Grey(tally->GetSourceMat()) > level));
    const int shown = notes.Count(NotifyId::ImageRepainted);
    EXPECT_GE(shown, 2);
    tally->Back(1);
    EXPECT_EQ(tally->GetAutoCountStep(), 1);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), shown + 1);

    tally->SetRegionType(2);
    tally->SetAutoCountStep(1);
    Press(5, 5);
    Press(30, 5);
    tally->SetAutoCountStep(0);
    EXPECT_FALSE(tally->IsAutoCountStart());
    EXPECT_EQ(SettingsHub::GetInstance()->GetViewType(), 1); // back to the image view
    EXPECT_TRUE(tally->GetRegionPolygonList().isEmpty());
    EXPECT_EQ(scene->items().size(), 1); // only the picture
}

TEST_F(CountingFixture, RegionRectanglesAndPolygonsBecomeTheRegionMask)
{
    tally->SetAutoCountStep(1);
    tally->SetRegionType(1);
    // Finished up and to the left of its start.
    Press(60, 50);
    Move(20, 10);
    Press(20, 10);
    ASSERT_EQ(tally->GetRegionRectList().size(), 1);
    const QRectF drawnRect = tally->GetRegionRectList().front()->rect();
    EXPECT_EQ(drawnRect, QRectF(60, 50, -40, -40));
    Press(100, 100); // a second rectangle still being drawn does not count
    tally->SetAutoCountStep(2);
    cv::Mat expected = cv::Mat::zeros(picture.size(), CV_8UC1);
    cv::fillPoly(expected, std::vector<std::vector<cv::Point>>{{{60, 50}, {20, 50}, {20, 10}, {60, 10}}},
                 cv::Scalar(255));
    EXPECT_TRUE(Same(tally->GetRegionMat(), expected));
    EXPECT_EQ(cv::countNonZero(tally->GetObjectMat() & ~expected), 0);

    // Two overlapping polygons go through one fillPoly call.
    tally->SetAutoCountStep(1);
    tally->SetRegionType(2);
    const std::vector<std::vector<cv::Point>> polygons = {{{10, 10}, {80, 10}, {80, 80}, {10, 80}},
                                                          {{40, 40}, {120, 40}, {120, 110}, {40, 110}}};
    for (const auto& polygon : polygons) {
        Press(polygon[0].x, polygon[0].y);
        for (size_t i = 1; i < polygon.size(); ++i)
            Move(polygon[i].x, polygon[i].y);
        Press(polygon.back().x, polygon.back().y);
    }
    ASSERT_EQ(tally->GetRegionPolygonList().size(), 2);
    tally->SetAutoCountStep(2);
    expected.setTo(0);
    cv::fillPoly(expected, polygons, cv::Scalar(255));
    EXPECT_TRUE(Same(tally->GetRegionMat(), expected));

    // Nothing finished: empty region, empty masks.
    tally->SetAutoCountStep(1);
    tally->SetRegionType(2);
    tally->SetAutoCountStep(2);
    EXPECT_EQ(cv::countNonZero(tally->GetRegionMat()), 0);
    EXPECT_EQ(cv::countNonZero(tally->GetObjectMat()), 0);
}

// A drag draws a shape as two presses do: the release finishes it where the
// mouse lets go, and the pointer's later path leaves it alone. A shape the
// user left in progress still counts when the region step is left.
TEST_F(CountingFixture, DraggedShapesAndShapesLeftInProgressBecomeTheRegion)
{
    const auto rectangleMask = [this](int left, int top, int right, int bottom) {
        cv::Mat mask = cv::Mat::zeros(picture.size(), CV_8UC1);
        cv::fillPoly(mask, std::vector<std::vector<cv::Point>>{{{left, top}, {right, top}, {right, bottom},
                                                                {left, bottom}}},
                     cv::Scalar(255));
        return mask;
    };
    tally->SetAutoCountStep(1);
    tally->SetRegionType(1);
    Press(20, 15);
    Move(60, 50);
    Release(90, 70);
    ASSERT_EQ(tally->GetRegionRectList().size(), 1) << "the drag left the rectangle unfinished";
    Move(150, 110); // on the way to the console
    EXPECT_EQ(tally->GetRegionRectList().front()->rect(), QRectF(20, 15, 70, 55));
    tally->SetAutoCountStep(2);
    EXPECT_FALSE(tally->IsRegionEmpty());
    EXPECT_TRUE(Same(tally->GetRegionMat(), rectangleMask(20, 15, 90, 70)));

    // A click that does not move keeps the two-press way of drawing.
    tally->SetAutoCountStep(1);
    tally->SetRegionType(1);
    Press(30, 20);
    Release(31, 20);
    EXPECT_TRUE(tally->GetRegionRectList().isEmpty());
    Move(100, 80);
    // Left in progress: the next step takes it as drawn so far.
    tally->SetAutoCountStep(2);
    EXPECT_EQ(tally->GetRegionRectList().size(), 1);
    EXPECT_TRUE(Same(tally->GetRegionMat(), rectangleMask(30, 20, 100, 80)));

    // A polygon dragged around an area is closed by the release.
    tally->SetAutoCountStep(1);
    tally->SetRegionType(2);
    const std::vector<cv::Point> path{{10, 10}, {120, 10}, {120, 100}, {10, 100}};
    Press(path[0].x, path[0].y);
    for (size_t i = 1; i + 1 < path.size(); ++i)
        Move(path[i].x, path[i].y);
    Release(path.back().x, path.back().y);
    ASSERT_EQ(tally->GetRegionPolygonList().size(), 1);
    Move(150, 110);
    tally->SetAutoCountStep(2);
    cv::Mat expected = cv::Mat::zeros(picture.size(), CV_8UC1);
    cv::fillPoly(expected, std::vector<std::vector<cv::Point>>{path}, cv::Scalar(255));
    EXPECT_TRUE(Same(tally->GetRegionMat(), expected));

    // A polygon left open after a few clicks closes at the step change; a
    // press alone draws nothing and the region stays empty.
    tally->SetAutoCountStep(1);
    tally->SetRegionType(2);
    Press(20, 20);
    Release(20, 20);
    Move(60, 20);
    Move(60, 60);
    tally->SetAutoCountStep(2);
    EXPECT_EQ(tally->GetRegionPolygonList().size(), 1);
    EXPECT_GT(cv::countNonZero(tally->GetRegionMat()), 700);
    tally->SetAutoCountStep(1);
    tally->SetRegionType(1);
    Press(40, 40);
    tally->SetAutoCountStep(2);
    EXPECT_TRUE(tally->GetRegionRectList().isEmpty());
    EXPECT_TRUE(tally->IsRegionEmpty());
    tally->SetAutoCountStep(1);
    tally->SetRegionType(0);
    tally->SetAutoCountStep(2);
    EXPECT_FALSE(tally->IsRegionEmpty());
}

TEST_F(CountingFixture, AutomaticAndManualSegmentation)
{
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2); // segment mode 1: dark objects
    const cv::Mat grey = Grey(tally->GetSourceMat());
    int level = -1;
    ASSERT_TRUE(counting::OtsuLevel(grey, level));
    int low = -1, high = -1;
    tally->GetThreshold(low, high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, level);
    EXPECT_TRUE(Same(tally->GetObjectMat(), grey <= level));

    // A mask someone still holds keeps its pixels when the image is
    // segmented again.
    const cv::Mat held = tally->GetObjectMat();
    tally->SetSegmentMode(0);
    tally->GetThreshold(low, high);
    EXPECT_EQ(low, level);
    EXPECT_EQ(high, 255);
    EXPECT_TRUE(Same(tally->GetObjectMat(), grey > level));
    EXPECT_TRUE(Same(held, grey <= level));
    EXPECT_NE(held.data, tally->GetObjectMat().data);

    tally->SetSegmentMode(2);
    int histogram[65536];
    int unused = 0, peak = 0, depth = 0;
    tally->GetHistogramData(1, histogram, unused, peak, depth); // component 1: red
    std::vector<cv::Mat> planes;
    cv::split(tally->GetSourceMat(), planes);
    tally->SetLowThreshold(225);
    tally->SetHighThreshold(235);
    EXPECT_TRUE(Same(tally->GetObjectMat(), (planes[2] >= 225) & (planes[2] <= 235)));
    EXPECT_GT(cv::countNonZero(tally->GetObjectMat()), 0);
    tally->SetLowThreshold(230);
    tally->SetHighThreshold(230);
    EXPECT_TRUE(Same(tally->GetObjectMat(), planes[2] == 230));
    tally->SetLowThreshold(231);
    EXPECT_EQ(cv::countNonZero(tally->GetObjectMat()), 0);

    // Hue, saturation and intensity come from the HSI planes.
    cv::Mat hsi[3];
    ASSERT_TRUE(counting::ConvertBgrToHsi(tally->GetSourceMat(), hsi[0], hsi[1], hsi[2]));
    tally->SetLowThreshold(60);
    tally->SetHighThreshold(200);
    for (int type = 4; type <= 6; ++type) {
        tally->GetHistogramData(type, histogram, unused, peak, depth);
        EXPECT_TRUE(Same(tally->GetObjectMat(), (hsi[type - 4] >= 60) & (hsi[type - 4] <= 200))) << type;
    }
}

// Dark-object segmentation of bright discs on a dark ground takes the ground
// for one object; it reaches the border and is left out, and the count of
// what was left out there says so until the objects are discarded.
TEST_F(CountingFixture, ObjectsLeftOutAtTheBorderAreCounted)
{
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2); // segment mode 1: dark objects
    tally->SetAutoCountStep(3);
    tally->SetAutoCountStep(4);
    EXPECT_TRUE(tally->GetParResultList().empty());
    EXPECT_EQ(tally->GetBorderObjectCount(), 1);
    EXPECT_GT(2 * cv::countNonZero(tally->GetObjectMat()), cv::countNonZero(tally->GetRegionMat()));

    // "Include Boundary" keeps it: nothing is left out.
    tally->SetAutoCountStep(3);
    tally->SetBoundProcessState(0);
    tally->SetAutoCountStep(4);
    EXPECT_EQ(tally->GetParResultList().size(), 1u);
    EXPECT_EQ(tally->GetBorderObjectCount(), 0);
    tally->SetBoundProcessState(1);

    tally->SetAutoCountStep(3);
    EXPECT_EQ(tally->GetBorderObjectCount(), 0) << "leaving the objects' step keeps a count of objects left out";
    tally->SetAutoCountStep(4);
    EXPECT_EQ(tally->GetBorderObjectCount(), 1);
    CountBrightObjects();
    EXPECT_EQ(tally->GetShowParResultList().size(), 3u);
    EXPECT_EQ(tally->GetBorderObjectCount(), 0);
}

TEST_F(CountingFixture, HistogramIsPerMilleOfItsPeak)
{
    tally->SetAutoCountStep(1);
    int histogram[65536];
    histogram[40000] = 5;
    int third = 1234, peak = 0, depth = 0;
    tally->GetHistogramData(1, histogram, third, peak, depth);
    EXPECT_EQ(third, 1234);
    EXPECT_EQ(depth, 8);
    std::vector<cv::Mat> planes;
    cv::split(tally->GetSourceMat(), planes);
    int counts[256] = {};
    for (int y = 0; y < planes[2].rows; ++y)
        for (int x = 0; x < planes[2].cols; ++x)
            ++counts[planes[2].at<uchar>(y, x)];
    const int top = *std::max_element(counts, counts + 256);
    EXPECT_EQ(peak, top);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(histogram[v], int(qint64(counts[v]) * 1000 / top)) << v;
    EXPECT_EQ(histogram[40000], 0);
    EXPECT_EQ(*std::max_element(histogram, histogram + 256), 1000);

    // A working image without pixels: every entry 0, no division.
    PixelModel empty;
    tally->SetPixelModel(&empty);
    tally->SetAutoCountStep(0);
    tally->SetAutoCountStep(1);
    tally->GetHistogramData(0, histogram, third, peak, depth);
    EXPECT_EQ(peak, 0);
    EXPECT_EQ(*std::max_element(histogram, histogram + 65536), 0);
    tally->SetPixelModel(&model);
}

TEST_F(CountingFixture, MorphologyAndHoleFillingChangeTheMaskAndShowIt)
{
    tally->SetAutoCountStep(1);
    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(5, 5));
    NotifyRecorder notes;
    const int operations[] = {cv::MORPH_DILATE, cv::MORPH_ERODE, cv::MORPH_OPEN, cv::MORPH_CLOSE};
    for (int type = 0; type < 4; ++type) {
        const cv::Mat before = tally->GetObjectMat().clone();
        cv::Mat expected;
        cv::morphologyEx(before, expected, operations[type], kernel);
        tally->MorphologyOperation(type);
        EXPECT_TRUE(Same(tally->GetObjectMat(), expected)) << type;
    }
    const cv::Mat before = tally->GetObjectMat().clone();
    tally->MorphologyOperation(4);
    EXPECT_TRUE(Same(tally->GetObjectMat(), before));
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 5);

    tally->SetSegmentMode(0);
    cv::Mat holed = tally->GetObjectMat().clone();
    const int filledBefore = cv::countNonZero(holed);
    tally->FillHole();
    EXPECT_GE(cv::countNonZero(tally->GetObjectMat()), filledBefore);
    EXPECT_EQ(notes.Count(NotifyId::ImageRepainted), 7);
}

TEST_F(CountingFixture, MouseEventsAreConsumedOnlyWhereTheStepUsesThem)
{
    NotifyRecorder notes;
    tally->SetAutoCountStep(1);
    tally->SetRegionType(0);
    Press(10, 10);
    EXPECT_TRUE(tally->GetRegionRectList().isEmpty());
    DoubleClick(10, 10);
    EXPECT_FALSE(view.consumedDoubleClick);

    tally->SetAutoCountStep(2);
    tally->SetSegmentMode(0);
    tally->SetAutoCountStep(3);
    for (int mode : {0, 2, 3}) {
        if (mode != 0) // mode 0 starts the worker; the handlers do not care
            tally->SetObjectCutMode(mode);
        DoubleClick(10, 10);
        EXPECT_FALSE(view.consumedDoubleClick) << mode;
    }

    // Mode 1: a polyline across the first disc cuts it with a line of 0.
    tally->SetAutoCountStep(2);
    tally->SetAutoCountStep(3);
    tally->SetObjectCutMode(1);
    const cv::Mat before = tally->GetObjectMat().clone();
    Press(20, 40);
    Release(20, 40);
    Move(40, 38);
    Press(60, 40);
    Release(60, 40);
    DoubleClick(60, 40);
    EXPECT_TRUE(view.consumedDoubleClick);
    cv::Mat expected = before.clone();
    cv::line(expected, {20, 40}, {60, 40}, cv::Scalar(0), 2, cv::LINE_8);
    cv::line(expected, {60, 40}, {60, 40}, cv::Scalar(0), 2, cv::LINE_8);
    EXPECT_TRUE(Same(tally->GetObjectMat(), expected));
    EXPECT_GT(cv::countNonZero(before != expected), 20);
    EXPECT_FALSE(tally->GetCutLineList().isEmpty()); // the segments stay until the mode changes
    tally->SetObjectCutMode(2);
    EXPECT_TRUE(tally->GetCutLineList().isEmpty());

    // Step 4 without objects: notification 26 with the scene point.
    tally->SetAutoCountStep(4);
    tally->DeleteTargetItem();
    const int before26 = notes.Count(NotifyId::CountViewPointClicked);
    Press(33, 44);
    EXPECT_EQ(notes.Count(NotifyId::CountViewPointClicked), before26 + 1);
    EXPECT_EQ(notes.lastPoint, QPointF(33, 44));
    EXPECT_EQ(tally->GetHighlightIndex(), -1);

    // No scene: nothing is consumed and nothing crashes.
    tally->SetGraphicsScene(nullptr);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_FALSE(tally->mousePressEvent(&press));
    EXPECT_FALSE(tally->mouseMoveEvent(&press));
    EXPECT_FALSE(tally->mouseReleaseEvent(&press));
    EXPECT_FALSE(tally->mouseDoubleClickEvent(&press));
    tally->SetGraphicsScene(scene);
}

// What the counting view has painted (its window's backing store) in the
// outline colour.
static int OutlinePixels(QGraphicsView& view)
{
    const QImage shown = QGuiApplication::primaryScreen()->grabWindow(view.winId()).toImage();
    const QRgb outline = QColor(0, 0, 255).rgb();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, y) == outline;
    return count;
}

// The objects join the scene in one go and the view repaints the whole
// scene: they must still appear on screen, and vanish when step 4 is left.
TEST_F(CountingFixture, TheCountingViewShowsTheObjectsUntilStepFourIsLeft)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(OutlinePixels(view), 0);
    CountBrightObjects();
    ASSERT_EQ(tally->GetTargetItemList().size(), 3);
    for (const QGraphicsItem* item : tally->GetTargetItemList())
        EXPECT_EQ(item->scene(), scene);
    for (const QGraphicsItem* item : tally->GetTargetTextList())
        EXPECT_EQ(item->scene(), scene);
    QTRY_VERIFY(OutlinePixels(view) > 100);
    tally->SetAutoCountStep(3);
    EXPECT_TRUE(tally->GetTargetItemList().isEmpty());
    QTRY_COMPARE(OutlinePixels(view), 0);
}

TEST_F(CountingFixture, ObjectItemsHighlightAndFollowTheDrawingSettings)
{
    CountBrightObjects();
    ASSERT_EQ(tally->GetTargetItemList().size(), 3);
    // Numbers sit on the object centres.
    for (int i = 0; i < 3; ++i) {
        const QPointF centre(tally->GetShowParResultList()[size_t(i)].centerX,
                             tally->GetShowParResultList()[size_t(i)].centerY);
        EXPECT_LT(QLineF(tally->GetTargetTextList()[i]->sceneBoundingRect().center(), centre).length(), 0.01);
        EXPECT_EQ(tally->GetTargetTextList()[i]->toPlainText(), QString::number(i + 1));
    }
    // A press picks the nearest object on both scenes.
    QSignalSpy picked(tally, &ObjectTally::signalAutoCountHighlightObject);
    int target = -1;
    for (int i = 0; i < 3; ++i)
        if (std::abs(tally->GetShowParResultList()[size_t(i)].centerX - 110) < 2)
            target = i;
    ASSERT_GE(target, 0);
    Press(112, 52);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().at(0).toInt(), target);
    EXPECT_EQ(tally->GetHighlightIndex(), target);
    EXPECT_EQ(tally->GetTargetItemList()[target]->brush().color(), QColor(255, 190, 0));
    ASSERT_NE(tally->GetHighlightItem(), nullptr);
    EXPECT_EQ(tally->GetHighlightItem()->scene(), &origin);
    tally->HighlightObject(99); // ignored
    EXPECT_EQ(tally->GetHighlightIndex(), target);

    QSignalSpy precision(tally, &ObjectTally::signalPrecisionChanged);
    TARGET_DRAW_PROPERTY property = tally->GetTargetDrawProperty();
    property.targetColor = QColor(10, 20, 30);
    property.contourWidth = 3;
    property.precision = 2;
    tally->SetDisplayMode(1);
    tally->SetTargetDrawProperty(property);
    EXPECT_EQ(precision.count(), 1);
    property.fontColor = QColor(1, 2, 3);
    tally->SetTargetDrawProperty(property); // same precision: no signal
    EXPECT_EQ(precision.count(), 1);
    const QGraphicsPolygonItem* other = tally->GetTargetItemList()[(target + 1) % 3];
    EXPECT_EQ(other->pen().color(), QColor(10, 20, 30));
    EXPECT_EQ(other->pen().width(), 3);
    EXPECT_EQ(other->brush().color(), QColor(10, 20, 30));
    EXPECT_EQ(tally->GetTargetTextList()[(target + 1) % 3]->defaultTextColor(), QColor(1, 2, 3));

    // The five keys as Python's configparser reads them.
    const QString out = RunPython(R"(
import sys, configparser
c = configparser.ConfigParser()
c.read(sys.argv[1])
t = c['Target']
print(t['ContourWidth'], t['Precision'], t['Font'][:9], t['FontColor'][:9], t['TargetColor'][:9])
)",
                                  {CommonKit::GetConfigurePath("autocount")});
    EXPECT_EQ(out.trimmed(), "3 2 @Variant( @Variant( @Variant(");
    tally->SetDefaultTargetDrawProperty();
    EXPECT_EQ(precision.count(), 2);
    EXPECT_EQ(tally->GetTargetDrawProperty().font.family(), "Arial");
    EXPECT_EQ(tally->GetTargetDrawProperty().targetColor, QColor(0, 0, 255));
    tally->SetDisplayMode(0);

    // A snapshot of the counting scene for a look by eye.
    QImage shot(picture.cols * 3, picture.rows * 3, QImage::Format_RGB888);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    scene->render(&painter);
    painter.end();
    const QString snapshot = qEnvironmentVariable("VISTRAND_COUNTING_SNAPSHOT");
    if (!snapshot.isEmpty())
        shot.save(snapshot);
}

namespace {

// What the counting scene shows, item by item in stacking order, and the
// scene painted at twice its size.
struct SceneLook
{
    std::string items; // a line per item
    QImage painted;
};

SceneLook LookOf(QGraphicsScene& scene)
{
    SceneLook look;
    for (const QGraphicsItem* item : scene.items(Qt::AscendingOrder)) {
        const QPointF at = item->pos();
        QString line = QStringLiteral("%1 %2 ").arg(at.x(), 0, 'g', 17).arg(at.y(), 0, 'g', 17);
        QDebug(&line) << item->type() << item->zValue() << item->isVisible() << item->hasCursor();
        if (const auto* outline = dynamic_cast<const QGraphicsPolygonItem*>(item))
            QDebug(&line) << outline->polygon() << outline->pen() << outline->brush();
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item))
            QDebug(&line) << text->toPlainText() << text->font().toString() << text->defaultTextColor()
                          << text->boundingRect();
        look.items += line.toStdString() + "\n";
    }
    look.painted = QImage(scene.sceneRect().size().toSize() * 2, QImage::Format_RGB32);
    look.painted.fill(Qt::white);
    QPainter painter(&look.painted);
    scene.render(&painter);
    return look;
}

} // namespace

// The number items of a drawing are kept when it goes and serve the next
// one: whatever they were left with (the highlight's colour, another font,
// the measuring tool's cursor) a drawing made with them shows the very items
// and picture of the first drawing, and its objects are picked, deleted and
// drawn by hand through the view as on the first.
TEST_F(CountingFixture, ADrawingWithKeptNumberItemsLooksAndBehavesAsTheFirst)
{
    tally->SetDefaultDataRange();
    const TARGET_DRAW_PROPERTY property = tally->GetTargetDrawProperty();
    CountBrightObjects();
    ASSERT_EQ(tally->GetTargetTextList().size(), 3);
    const SceneLook first = LookOf(*scene);

    tally->HighlightObject(1);
    for (QGraphicsItem* item : tally->GetTargetTextList())
        item->setCursor(Qt::CrossCursor); // as a measuring tool sets it on the scene's items
    TARGET_DRAW_PROPERTY other = property;
    other.font = QFont(QStringLiteral("Courier"), 31);
    other.fontColor = QColor(200, 10, 10);
    tally->SetTargetDrawProperty(other);
    tally->SetAutoCountStep(3);
    tally->SetTargetDrawProperty(property);
    tally->SetAutoCountStep(4);
    tally->TargetDataFilterAndDisplay();
    const SceneLook again = LookOf(*scene);
    EXPECT_EQ(again.items, first.items);
    EXPECT_TRUE(again.painted == first.painted) << "the second drawing paints another picture";

    // Picked through the view: the largest disc, centred near (110, 50).
    int target = -1;
    for (int i = 0; i < 3; ++i)
        if (std::abs(tally->GetShowParResultList()[size_t(i)].centerX - 110) < 2)
            target = i;
    ASSERT_GE(target, 0);
    Press(112, 52);
    EXPECT_EQ(tally->GetHighlightIndex(), target);
    EXPECT_EQ(tally->GetTargetTextList()[target]->defaultTextColor(), property.targetColor);
    tally->DeleteObjectData(target);
    tally->SetDrawChecked(true);
    Press(10, 100);
    Move(30, 100);
    Move(30, 115);
    Press(10, 115);
    tally->SetDrawChecked(false);
    ASSERT_EQ(tally->GetTargetTextList().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QGraphicsTextItem* number = tally->GetTargetTextList()[i];
        const parResult& object = tally->GetShowParResultList()[size_t(i)];
        EXPECT_EQ(number->toPlainText(), QString::number(i + 1));
        EXPECT_EQ(number->scene(), scene);
        EXPECT_EQ(number->defaultTextColor(), property.fontColor);
        EXPECT_LT(
            QLineF(number->sceneBoundingRect().center(), QPointF(object.centerX, object.centerY)).length(),
            0.01);
    }
}

// More objects than number items are kept: every count numbers all of them
// in order on their centres, with kept items and new ones.
TEST_F(CountingFixture, CountsOfMoreObjectsThanTheKeptNumbersAreNumberedWhole)
{
    cv::Mat dots(700, 700, CV_8UC3, cv::Scalar::all(20));
    for (int y = 10; y < 690; y += 10)
        for (int x = 10; x < 690; x += 10)
            cv::rectangle(dots, {x, y}, {x + 2, y + 2}, cv::Scalar::all(220), cv::FILLED);
    model.SetImage(QString(), QImage(), &dots);
    tally->SetDefaultDataRange();
    for (int round = 0; round < 2; ++round) {
        CountBrightObjects();
        ASSERT_EQ(tally->GetTargetTextList().size(), 68 * 68);
        for (int i = 0; i < 68 * 68; ++i) {
            const QGraphicsTextItem* number = tally->GetTargetTextList()[i];
            const parResult& object = tally->GetShowParResultList()[size_t(i)];
            ASSERT_EQ(number->toPlainText(), QString::number(i + 1));
            ASSERT_EQ(number->scene(), scene);
            ASSERT_LT(QLineF(number->sceneBoundingRect().center(), QPointF(object.centerX, object.centerY))
                          .length(),
                      0.01);
        }
        tally->SetAutoCountStep(3);
        EXPECT_TRUE(scene->items().size() == 1) << "only the picture stays";
    }
}

// An outline is bounded by its polygon grown by half its pen: whatever the
// pen's width, what it paints (smoothed, at four times its size) stays
// inside that rectangle, sharp corners included, so that the view repaints
// it whole.
TEST_F(CountingFixture, EveryOutlinePaintsWithinItsBoundingRectangle)
{
    cv::Mat wedge = DiscPicture();
    cv::fillConvexPoly(wedge, std::vector<cv::Point>{{95, 96}, {155, 100}, {95, 104}}, cv::Scalar::all(230));
    model.SetImage(QString(), QImage(), &wedge);
    tally->SetDefaultDataRange();
    CountBrightObjects();
    ASSERT_EQ(tally->GetTargetItemList().size(), 4);
    const TARGET_DRAW_PROPERTY property = tally->GetTargetDrawProperty();
    for (int width : {1, 3, 8}) {
        TARGET_DRAW_PROPERTY thick = property;
        thick.contourWidth = width;
        tally->SetTargetDrawProperty(thick);
        for (const QGraphicsPolygonItem* item : tally->GetTargetItemList()) {
            constexpr int scale = 4;
            QImage painted(picture.cols * scale, picture.rows * scale, QImage::Format_ARGB32_Premultiplied);
            painted.fill(Qt::transparent);
            QPainter painter(&painted);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            QStyleOptionGraphicsItem option;
            const_cast<QGraphicsPolygonItem*>(item)->paint(&painter, &option, nullptr);
            painter.end();
            const QRectF r = item->boundingRect();
            const QRect bounds =
                QRectF(r.topLeft() * scale, r.bottomRight() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
            int outside = 0;
            for (int y = 0; y < painted.height(); ++y)
                for (int x = 0; x < painted.width(); ++x)
                    outside += qAlpha(painted.pixel(x, y)) != 0 && !bounds.contains(x, y);
            EXPECT_EQ(outside, 0) << "width " << width << ", outline bounded by " << r.x() << "," << r.y()
                                  << " " << r.width() << " x " << r.height();
        }
    }
    tally->SetTargetDrawProperty(property);
}
