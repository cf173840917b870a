// The selection overlay on an offscreen view at scale 1 (scene pixel = view
// pixel): drawing, snapping, the hand-out signals of the three kinds, the
// rectangle's move, edge resize and wheel, and the clamps at the view edges.
#include "CoverConfigManager.h"
#include "CropRect.h"
#include "OKCancelUI.h"
#include "ROIManager.h"
#include "TrimOverlay.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Puts the overlay on a view of 400 by 300 pixels. Without frame, scroll bars and centring, view
// pixel (x, y) shows scene pixel (x, y), so the tests can compare widget geometry and regions
// directly.
struct OverlayFixture
{
    explicit OverlayFixture(QSizeF sceneSize = QSizeF(400, 300))
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The scene and the overlay are children of the view, whose destructor deletes them, so
        // the raw pointers below own nothing.
        scene = new QGraphicsScene(&view);
        scene->setSceneRect(QRectF(QPointF(0, 0), sceneSize));
        view.setScene(scene);
        view.resize(400, 300);
        view.show();
        // A child widget counts as visible only while its ancestors are, so the view has to be
        // shown before a test asks the overlay for isVisible().
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        overlay = new TrimOverlay(scene, &view);
    }

    // Delivers a mouse event directly and synchronously to the target, even where a child widget
    // covers that point. The position is in the target's own coordinates. A move carries a pressed
    // button only while held is true; otherwise it acts as a hover.
    void Send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, pos, target->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button,
                          type == QEvent::MouseMove && !held ? Qt::NoButton : buttons, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    // Press, two moves by way of the midpoint, and release. held is cleared before the release,
    // when the button is up again.
    void Drag(QPoint from, QPoint to)
    {
        held = true;
        Send(overlay, QEvent::MouseButtonPress, from);
        Send(overlay, QEvent::MouseMove, (from + to) / 2);
        Send(overlay, QEvent::MouseMove, to);
        held = false;
        Send(overlay, QEvent::MouseButtonRelease, to);
    }
    // click() emits clicked() without mouse events, so this also exercises the name-based
    // connections made by OKCancelUI.
    void Finish() { overlay->GetOKCancelUI()->FinishButton()->click(); }
    void LeftButton() { overlay->GetOKCancelUI()->LeftButton()->click(); }

    QGraphicsView view;
    QGraphicsScene* scene;
    TrimOverlay* overlay;
    bool held = false;
};

// Returns x, y, width, height and the take-effect flag (1 or 0) of one signal, so that a single
// comparison covers them. A negative index means the latest signal; the spy must hold at least
// one.
QList<int> Region(const QSignalSpy& spy, int index = -1)
{
    const QList<QVariant> args = spy.at(index < 0 ? spy.size() - 1 : index);
    return {args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toBool() ? 1 : 0};
}

} // namespace

TEST(TrimOverlaySnapping, CornerAndSizeSnapToFourWithinTheScene)
{
    struct Row { int kind; QSizeF scene; QList<int> in; QList<int> out; };
    // In the 402 wide scene, x 398 drops to 396 and width 30 to 28, but 402 - 396 leaves 6, which
    // overrides the minimum of 8. For negative values clearing the low two bits goes downwards, so
    // -3 becomes -4 and -6 becomes -8.
    const Row rows[] = {
        {0, {400, 300}, {10, 10, 100, 50}, {8, 8, 100, 48}},
        {0, {400, 300}, {13, 7, 3, 2}, {12, 4, 8, 8}},            // the minimum 8
        {2, {400, 300}, {13, 7, 3, 2}, {12, 4, 32, 32}},          // the cover minimum 32
        {0, {402, 300}, {398, 10, 30, 30}, {396, 8, 6, 28}},      // width limited below the minimum
        {0, {400, 300}, {399, 299, 50, 50}, {396, 296, 4, 4}},
        {0, {400, 300}, {-3, -6, 20, 20}, {-4, -8, 20, 20}},      // negative goes further from zero
        {0, {1, 300}, {13, 7, 3, 2}, {13, 7, 3, 2}},              // no snapping on a tiny scene
        {0, {400, 1.5}, {13, 7, 3, 2}, {13, 7, 3, 2}},
    };
    for (const Row& row : rows) {
        OverlayFixture f(row.scene);
        // Sets the kind, on which the minimum size in CheckValue depends; nothing is drawn in this
        // test.
        f.overlay->slotSetCropState(row.kind, true);
        int x = row.in[0], y = row.in[1], w = row.in[2], h = row.in[3];
        f.overlay->CheckValue(x, y, w, h);
        EXPECT_EQ((QList<int>{x, y, w, h}), row.out) << row.in[0] << "," << row.in[1];
    }
}

TEST(TrimOverlayDraw, DragShowsTheLabelAndFinishHandsOutTheSnappedRegion)
{
    OverlayFixture f;
    QSignalSpy regions(f.overlay, &TrimOverlay::signalSetSelectRegion);
    QSignalSpy positions(f.overlay, &TrimOverlay::signalUpdateMousePosition);
    f.overlay->slotSetROIFrameVisible(true, true);
    EXPECT_TRUE(f.overlay->isVisible());
    EXPECT_FALSE(f.overlay->GetOKCancelUI()->isVisible());
    // Columns 10 to 110 and rows 10 to 60, both ends included, give the 101 by 51 expected below.
    f.Drag(QPoint(10, 10), QPoint(110, 60));
    EXPECT_EQ(f.overlay->InfoText(), QStringLiteral("x:10, y:10 \n101 x 51"));
    EXPECT_EQ(f.overlay->GetCropRect()->geometry(), QRect(10, 10, 101, 51));
    EXPECT_TRUE(f.overlay->GetOKCancelUI()->isVisible());
    // Each of the two moves in Drag reports its position; the press and the release do not.
    EXPECT_GE(positions.size(), 2);
    // The panel sits right-aligned under the rectangle.
    f.overlay->grab();
    // Valid only after the grab, because paintEvent moves the panel. Its last column is 10 + 101 -
    // 1 = 110 and its top is 10 + 51 + 2 = 63.
    const QRect panel = f.overlay->GetOKCancelUI()->geometry();
    EXPECT_EQ(panel.right(), 110);
    EXPECT_EQ(panel.top(), 63);
    EXPECT_FALSE(f.overlay->GetOKCancelUI()->isWindow()); // a panel inside the overlay

    f.Finish();
    ASSERT_EQ(regions.size(), 1);
    // The size is measured between the first and last pixel, 100 by 50; snapping then turns 50
    // into 48 and the corner 10 into 8.
    EXPECT_EQ(Region(regions), (QList<int>{8, 8, 100, 48, 1}));
    EXPECT_FALSE(f.overlay->isVisible());
}

// Press and release on one pixel give a size of 1, raised to 8 while drawing. The hand-out
// measures 57 - 50 = 7, snaps that to 4 and raises it to 8 again. For the cover the same steps run
// 32, 31, 28 and 32.
TEST(TrimOverlayDraw, ClickWithoutDragGivesTheMinimumRegion)
{
    struct Row { int kind; QList<int> region; };
    for (const Row& row : {Row{0, {48, 48, 8, 8}}, Row{2, {48, 48, 32, 32}}}) {
        OverlayFixture f;
        QSignalSpy regions(f.overlay, &TrimOverlay::signalSetSelectRegion);
        QSignalSpy covers(f.overlay, &TrimOverlay::signalManualCoverFinished);
        f.overlay->slotSetCropState(row.kind, true);
        f.Drag(QPoint(50, 50), QPoint(50, 50));
        f.Finish();
        // The cover kind reports through its own signal, so the region signal has to stay silent.
        if (row.kind == 2) {
            ASSERT_EQ(covers.size(), 1);
            EXPECT_EQ(covers.last().at(0).toRect(), QRect(48, 48, 32, 32));
            EXPECT_TRUE(regions.isEmpty());
        } else {
            ASSERT_EQ(regions.size(), 1);
            EXPECT_EQ(Region(regions).mid(0, 4), row.region);
        }
    }
}

TEST(TrimOverlayDraw, DragsLeavingTheViewClampAtZeroAndAtTheScene)
{
    struct Row { QPoint from, to; QRectF expected; };
    // In the first row the raw width is 151, but left is raised to 0 and the width cut to the 100
    // pixels up to the press point. In the last row only 2 columns remain, the minimum makes them
    // 8, and x moves back from 398 to 392.
    const Row rows[] = {
        {{100, 100}, {-50, -70}, QRectF(0, 0, 100, 100)},  // left and top: clamped at 0
        {{300, 100}, {900, 120}, QRectF(300, 100, 100, 21)}, // right: limited to the scene
        {{398, 290}, {399, 299}, QRectF(392, 290, 8, 10)},   // near the corner: kept inside
    };
    for (const Row& row : rows) {
        OverlayFixture f;
        f.overlay->slotSetCropState(0, true);
        f.Drag(row.from, row.to);
        EXPECT_EQ(f.overlay->CropRectF(), row.expected) << row.to.x() << "," << row.to.y();
        const QRectF scene = f.scene->sceneRect();
        EXPECT_TRUE(scene.contains(f.overlay->CropRectF()));
    }
}

TEST(TrimOverlayKinds, RightClickCancelsOrContinuesByKind)
{
    struct Row { int kind; bool stopRegion; bool stopCover; bool visibleAfter; };
    // Kind 1 stays visible because its cancel path hands out the region and starts the next
    // selection, which shows the overlay again. The other two hide it, each with its own stop
    // signal.
    const Row rows[] = {{0, true, false, false}, {2, false, true, false}, {1, false, false, true}};
    for (const Row& row : rows) {
        OverlayFixture f;
        QSignalSpy stopRegion(f.overlay, &TrimOverlay::signalStopRegionSelected);
        QSignalSpy stopCover(f.overlay, &TrimOverlay::signalStopManualCover);
        QSignalSpy regions(f.overlay, &TrimOverlay::signalSetSelectRegion);
        f.overlay->slotSetCropState(row.kind, true);
        f.Drag(QPoint(40, 40), QPoint(140, 100));
        // Sent straight to the overlay although the point lies inside the drawn rectangle, where
        // the CropRect widget would get a real click.
        f.Send(f.overlay, QEvent::MouseButtonPress, QPoint(60, 60), Qt::RightButton);
        EXPECT_EQ(stopRegion.size(), row.stopRegion ? 1 : 0) << row.kind;
        EXPECT_EQ(stopCover.size(), row.stopCover ? 1 : 0) << row.kind;
        EXPECT_EQ(f.overlay->isVisible(), row.visibleAfter) << row.kind;
        if (row.kind == 1) {
            ASSERT_EQ(regions.size(), 1);
            // The final 0 is the take-effect flag: a continued region is handed out with false.
            EXPECT_EQ(Region(regions), (QList<int>{40, 40, 100, 60, 0}));
            EXPECT_EQ(f.overlay->RoiList().size(), 1);
        }
    }
}

TEST(TrimOverlayKinds, SeveralRegionsContinueWithFalseAndFinishWithTrue)
{
    OverlayFixture f;
    QSignalSpy regions(f.overlay, &TrimOverlay::signalSetSelectRegion);
    f.overlay->slotSetROIFrameVisible(false, true);
    EXPECT_EQ(f.overlay->GetOKCancelUI()->LeftButton()->objectName(), QStringLiteral("pushButtonContinue"));
    EXPECT_EQ(f.overlay->GetOKCancelUI()->LeftButton()->toolTip(), QStringLiteral("Continue"));
    f.Drag(QPoint(20, 20), QPoint(120, 80));
    f.LeftButton(); // Continue
    ASSERT_EQ(regions.size(), 1);
    EXPECT_EQ(Region(regions), (QList<int>{20, 20, 100, 60, 0}));
    EXPECT_TRUE(f.overlay->isVisible());
    // The restart clears the selection flag, although a rectangle of the minimum size is in place.
    EXPECT_FALSE(f.overlay->HasSelection());
    ASSERT_EQ(f.overlay->RoiList().size(), 1);
    // The outline keeps the drawn 101 by 61, while the region handed out above is 100 by 60.
    EXPECT_EQ(f.overlay->RoiList()[0], QRectF(20, 20, 101, 61)); // the outline kept

    f.Drag(QPoint(200, 150), QPoint(300, 250));
    f.Finish();
    ASSERT_EQ(regions.size(), 2);
    // Only y changes by snapping, from 150 to 148; the flag is 1 because this region finishes the
    // series.
    EXPECT_EQ(Region(regions), (QList<int>{200, 148, 100, 100, 1}));
    EXPECT_TRUE(f.overlay->RoiList().isEmpty());
    EXPECT_FALSE(f.overlay->isVisible());

    // Single region again: the button cancels.
    f.overlay->slotSetROIFrameVisible(true, true);
    EXPECT_EQ(f.overlay->GetOKCancelUI()->LeftButton()->objectName(), QStringLiteral("pushButtonCancelROI"));
    // Hiding the several-regions kind forgets the outlines without a signal.
    f.overlay->slotSetROIFrameVisible(false, true);
    f.Drag(QPoint(20, 20), QPoint(120, 80));
    f.LeftButton();
    // The list holds one outline from the continue above, so the check for an empty list proves
    // that hiding clears it.
    f.overlay->slotSetROIFrameVisible(false, false);
    EXPECT_TRUE(f.overlay->RoiList().isEmpty());
    EXPECT_FALSE(f.overlay->isVisible());
}

TEST(TrimOverlayKinds, FinishedCoverIgnoresInputUntilStarted)
{
    OverlayFixture f;
    QSignalSpy covers(f.overlay, &TrimOverlay::signalManualCoverFinished);
    QSignalSpy positions(f.overlay, &TrimOverlay::signalUpdateMousePosition);
    f.overlay->slotSetCoverFrameVisible(true);
    f.Drag(QPoint(50, 50), QPoint(150, 130));
    f.Finish();
    ASSERT_EQ(covers.size(), 1);
    EXPECT_EQ(covers.last().at(0).toRect(), QRect(48, 48, 100, 80));
    EXPECT_TRUE(f.overlay->IsLocked());
    EXPECT_TRUE(f.overlay->isVisible()); // keeps darkening around the cover
    EXPECT_FALSE(f.overlay->GetCropRect()->isVisible());

    // Taken before further input, to show that a locked overlay leaves the rectangle as it was.
    const QRectF kept = f.overlay->CropRectF();
    const int moves = positions.size();
    f.Drag(QPoint(200, 200), QPoint(260, 260));
    QTest::mouseDClick(f.overlay, Qt::LeftButton, Qt::NoModifier, QPoint(220, 220));
    EXPECT_EQ(covers.size(), 1);
    EXPECT_EQ(f.overlay->CropRectF(), kept);
    // Moves emit their position before the lock is tested, so the count grows although nothing
    // else reacts.
    EXPECT_GT(positions.size(), moves); // the position is still reported

    f.overlay->slotSetCoverFrameVisible(true);
    // Starting again is what releases the lock after a finished cover.
    EXPECT_FALSE(f.overlay->IsLocked());
    QSignalSpy stop(f.overlay, &TrimOverlay::signalStopManualCover);
    f.overlay->slotSetCoverFrameVisible(false);
    EXPECT_EQ(stop.size(), 1);
    EXPECT_FALSE(f.overlay->isVisible());
}

TEST(TrimOverlayKinds, FilledCoverAndOutsideRectanglesAreSnapped)
{
    OverlayFixture f;
    QSignalSpy covers(f.overlay, &TrimOverlay::signalManualCoverFinished);
    QSignalSpy regions(f.overlay, &TrimOverlay::signalSetSelectRegion);
    f.overlay->slotFinishFillCover(QRect(10, 10, 50, 50));
    ASSERT_EQ(covers.size(), 1);
    // The corner 10 snaps to 8 and the size 50 to 48, which is above the cover minimum of 32.
    EXPECT_EQ(covers.last().at(0).toRect(), QRect(8, 8, 48, 48));
    EXPECT_TRUE(f.overlay->IsLocked());
    EXPECT_TRUE(f.overlay->HasSelection());
    EXPECT_EQ(f.overlay->CropType(), 2);

    f.overlay->slotSetCropRect(0, 398, 10, 30, 30);
    ASSERT_EQ(regions.size(), 1);
    // x 398 snaps to 396 and leaves 4 columns of the 400, fewer than the minimum of 8; the height
    // 30 becomes 28.
    EXPECT_EQ(Region(regions), (QList<int>{396, 8, 4, 28, 1}));
}

TEST(TrimOverlayRect, WheelGrowsAroundTheCentreAndEdgesMayCross)
{
    OverlayFixture f;
    QSignalSpy changed(f.overlay, &TrimOverlay::signalCropRectChanged);
    f.overlay->slotSetCropState(0, true);
    CropRect* rect = f.overlay->GetCropRect();
    // Sets the widget directly, past the overlay's own rectangle; the later signal from the wheel
    // makes the overlay take the geometry over.
    rect->setGeometry(100, 100, 100, 50);
    const QPoint centre = rect->rect().center();
    QWheelEvent up(centre, rect->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(rect, &up);
    EXPECT_EQ(rect->geometry(), QRect(89, 94, 121, 61));
    // Columns 89 to 209 and rows 94 to 154 have the centre (149, 124), the same as the rectangle
    // before the wheel.
    EXPECT_EQ(rect->geometry().center(), QRect(100, 100, 100, 50).center());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.last().at(1).toRect(), QRect(89, 94, 121, 61));
    EXPECT_EQ(f.overlay->InfoText(), QStringLiteral("x:89, y:94 \n121 x 61"));

    // The left edge dragged across the right one: a valid, flipped rectangle.
    rect->setGeometry(100, 100, 100, 50);
    f.held = false;
    f.Send(rect, QEvent::MouseMove, QPoint(2, 25)); // hover: near the left edge
    f.held = true;
    f.Send(rect, QEvent::MouseButtonPress, QPoint(2, 25));
    f.Send(rect, QEvent::MouseMove, QPoint(152, 25));
    f.held = false;
    f.Send(rect, QEvent::MouseButtonRelease, QPoint(152, 25));
    // The pointer travels 150 pixels, which takes the left edge from 100 to 250, past the right
    // edge at 199. The columns 199 to 250 make a width of 52.
    EXPECT_EQ(rect->geometry(), QRect(199, 100, 52, 50));
    EXPECT_TRUE(rect->geometry().isValid());

    // A move inside stays inside the overlay.
    f.Send(rect, QEvent::MouseMove, QPoint(20, 25));
    f.held = true;
    f.Send(rect, QEvent::MouseButtonPress, QPoint(20, 25));
    f.Send(rect, QEvent::MouseMove, QPoint(1020, 1025));
    f.held = false;
    f.Send(rect, QEvent::MouseButtonRelease, QPoint(1020, 1025));
    // The pointer goes far beyond the view, so the corner stops where the rectangle of 52 by 50
    // still fits, at (348, 250).
    EXPECT_EQ(rect->geometry().topLeft(), QPoint(400 - 52, 300 - 50));
    EXPECT_EQ(f.overlay->CropRectF(), QRectF(348, 250, 52, 50));
}

TEST(TrimOverlayRect, ClickKindsCentreTheRectangleOnThePress)
{
    OverlayFixture f;
    QSignalSpy changed(f.overlay, &TrimOverlay::signalCropRectChanged);
    f.overlay->slotSetCropState(3, true);
    // Gives the rectangle its 64 by 64 size; a press in this kind only moves it.
    f.overlay->slotSetCropRect(3, 0, 0, 64, 64);
    f.overlay->show();
    f.Send(f.overlay, QEvent::MouseButtonPress, QPoint(200, 150));
    EXPECT_EQ(f.overlay->GetCropRect()->geometry().center(), QPoint(200, 150));
    f.Send(f.overlay, QEvent::MouseButtonPress, QPoint(395, 295)); // kept inside
    // Centring on x 395 would pass the right edge, so x becomes 400 - 64 = 336, and y likewise 300
    // - 64 = 236.
    EXPECT_EQ(f.overlay->CropRectF(), QRectF(336, 236, 64, 64));
    // One signal for each press; placing the rectangle through slotSetCropRect does not emit this
    // one.
    EXPECT_EQ(changed.size(), 2);
}

TEST(TrimOverlayScale, ZeroViewScaleCountsAsOne)
{
    OverlayFixture f;
    // Makes the horizontal scale 0, by which SetCropRectF would divide if Scale() passed it on.
    f.view.setTransform(QTransform(0, 0, 0, 0, 0, 0));
    EXPECT_EQ(f.overlay->Scale(), 1.0);
    f.overlay->slotSetCropState(0, true);
    f.Drag(QPoint(10, 10), QPoint(60, 60));
    EXPECT_TRUE(std::isfinite(f.overlay->CropRectF().width()));
    // With the scale taken as 1, the drag from 10 to 60 gives 51 pixels with both ends counted.
    EXPECT_EQ(f.overlay->CropRectF(), QRectF(10, 10, 51, 51));
}

// Wired to the real ROI and cover managers as the camera view wires them.
TEST(TrimOverlayManagers, RoiAndCoverManagersDriveTheOverlayAndGetItsRegions)
{
    OverlayFixture f;
    ROIManager* roi = ROIManager::GetInstance();
    CoverConfigManager* cover = CoverConfigManager::GetInstance();
    // Qt drops these connections when the fixture deletes the overlay, so the managers keep no
    // link to it after the test.
    QObject::connect(roi, &ROIManager::signalSetROIFrameVisible, f.overlay, &TrimOverlay::slotSetROIFrameVisible);
    QObject::connect(f.overlay, &TrimOverlay::signalStopRegionSelected, roi, &ROIManager::slotStopManualROI);
    QObject::connect(cover, &CoverConfigManager::signalSetCoverFrameVisible, f.overlay,
                     &TrimOverlay::slotSetCoverFrameVisible);
    QObject::connect(cover, &CoverConfigManager::signalFinishFillCover, f.overlay, &TrimOverlay::slotFinishFillCover);
    QObject::connect(cover, &CoverConfigManager::signalSetOpacity, f.overlay, &TrimOverlay::slotSetOpacity);
    QObject::connect(f.overlay, &TrimOverlay::signalStopManualCover, cover, &CoverConfigManager::slotStopManualCover);
    QObject::connect(f.overlay, &TrimOverlay::signalManualCoverFinished, cover,
                     &CoverConfigManager::slotManualCoverFinished);

    // Manual ROI: started by the manager, cancelled by a right click.
    roi->SetManualROIChecked(true);
    EXPECT_TRUE(roi->IsStartManualROI());
    EXPECT_TRUE(f.overlay->isVisible());
    EXPECT_EQ(f.overlay->CropType(), 0);
    // In kind 0 a right press emits signalStopRegionSelected, which reaches slotStopManualROI and
    // ends the manual mode in the manager.
    f.Send(f.overlay, QEvent::MouseButtonPress, QPoint(30, 30), Qt::RightButton);
    EXPECT_FALSE(roi->IsStartManualROI());
    EXPECT_FALSE(f.overlay->isVisible());

    // Manual cover: the drawn rectangle lands snapped in the manager.
    cover->SetManualCoverChecked(true);
    EXPECT_EQ(f.overlay->CropType(), 2);
    f.Drag(QPoint(102, 70), QPoint(301, 229));
    f.Finish();
    // The drag covers 200 by 160 pixels, measured as 199 by 159 and snapped to 196 by 156; the
    // corner (102, 70) becomes (100, 68).
    EXPECT_EQ(cover->GetCoverRect(), QRect(100, 68, 196, 156));
    EXPECT_TRUE(f.overlay->IsLocked());

    // The darkening outside the cover follows the manager's opacity.
    auto outside = [&f] { return qGray(f.view.grab().toImage().pixel(20, 20)); };
    // The grey of the empty view. Black painted over it with opacity a leaves base * (1 - a), so
    // 255 at 0.3 would give about 178; the tolerance of 4 absorbs rounding.
    const int base = qGray(f.view.palette().color(QPalette::Base).rgb());
    for (float opacity : {0.3f, 0.9f}) {
        cover->SetOpacity(opacity);
        EXPECT_NEAR(outside(), base * (1 - opacity), 4) << opacity;
    }
    // The point (200, 150) lies inside the drawn cover, which is cut out of the darkening, while
    // (20, 20) lies outside.
    EXPECT_EQ(qGray(f.view.grab().toImage().pixel(200, 150)), base); // inside: clear

    // A filled cover from elsewhere is snapped with the cover minimum.
    cover->SetFillCoverFinished(QRect(13, 13, 20, 20));
    // 13 snaps to 12, and the size 20 is raised to the cover minimum of 32.
    EXPECT_EQ(cover->GetCoverRect(), QRect(12, 12, 32, 32));
    cover->ResetCover();
    EXPECT_FALSE(f.overlay->isVisible());
    EXPECT_TRUE(cover->IsNonCover());
}

// With VISTRAND_SCREENSHOT_DIR set (run under Xvfb) a selection with its
// handles and a finished cover over a frame are written as PNG files.
TEST(TrimOverlayScreenshot, SelectionAndCover)
{
    const QString out = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (out.isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    OverlayFixture f;
    // A gradient with sine bands gives the pictures some content. The channels stay within 0 to
    // 255: red 60 to 193, green 90 to 164, blue 80 to 200.
    QImage frame(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            frame.setPixel(x, y, qRgb(60 + x / 3, 90 + y / 4, 140 + int(60 * std::sin((x + y) / 25.0))));
    f.scene->addPixmap(QPixmap::fromImage(frame));
    f.overlay->slotSetCropState(0, true);
    f.Drag(QPoint(80, 70), QPoint(260, 190));
    // Lets the event loop handle pending paint events before the picture is taken.
    QTest::qWait(50);
    EXPECT_TRUE(f.view.grab().save(out + QStringLiteral("/trimoverlay-selection.png")));
    // Reuses the same overlay: the call switches it to the cover kind and locks it, so the blue
    // frame and handles are gone from the second picture. These values are multiples of 4, so
    // snapping leaves them unchanged.
    f.overlay->slotFinishFillCover(QRect(120, 60, 160, 140));
    QTest::qWait(50);
    EXPECT_TRUE(f.view.grab().save(out + QStringLiteral("/trimoverlay-cover.png")));
}
