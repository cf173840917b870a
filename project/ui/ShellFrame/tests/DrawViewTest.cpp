// The image view with CPU drawing, offscreen: what is shown, what a new image
// size does, panning, zoom about the pointer, zoom requests for other
// managers, the brush hand-shake and the newest-image-only drawing.
#include "DrawFrameBase.h"
#include "ViewHarness.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Wraps each channel at 256 with different steps for x and y, so a shift of even one pixel changes
// the colour. Pixel (123, 45), for example, gets red 861 & 255 = 93, green 225 and blue 123 ^ 45 =
// 86.
QImage Pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) & 255, (y * 5) & 255, (x ^ y) & 255));
    return image;
}

// The view, its frame, the writer and Show() come from the harness, which is rebuilt for every
// test. No scale, scroll position or image count carries over from one test to the next.
class DrawViewTest : public ::testing::Test, protected ViewHarness
{
protected:
    // The fit expectations below depend on this size: a 2048 x 2048 image is limited by the
    // height, 700 / 2048, and not by 1000 / 2048.
    void SetUp() override { Build(1000, 700); }
    void TearDown() override { Close(); }
    // The image pixel under a point of the scroll area's viewport.
    QPointF ImagePointAt(QPoint inViewport) const
    {
        // Two mappings are needed because the outer scroll area moves the whole view: first from
        // the scroll area's viewport into the view, then from the view through its scale to image
        // coordinates.
        const QPoint inView = view->mapFrom(frame->GetDrawFrame()->viewport(), inViewport);
        return view->mapToScene(inView);
    }
};

TEST_F(DrawViewTest, TheImageIsShownAtTheOriginOfTheScaledView)
{
    const QImage image = Pattern(400, 300);
    Show(image);
    view->slotZoom1v1();
    QApplication::processEvents();
    EXPECT_EQ(QSize(400, 300), view->size());
    // RGB32 makes pixel() return an opaque colour, as it does for the RGB888 source, so the two
    // values can be compared directly.
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The first and the last pixel (399, 299) are included so that an offset or a slightly wrong
    // scale shows up at an edge.
    for (QPoint p : {QPoint(0, 0), QPoint(123, 45), QPoint(399, 299)})
        EXPECT_EQ(image.pixel(p), shown.pixel(p)) << p.x() << ", " << p.y();
}

TEST_F(DrawViewTest, ANewSizeFitsAndClearsButTheSameSizeKeepsScaleAndManager)
{
    // The spies and the writer's rectangle have to be in place before the first Show(), since that
    // call is what sends the signals and clears the graphics.
    QSignalSpy sizes(view, &DrawViewBase::signalUpdateImageSize);
    QSignalSpy changed(view, &DrawViewBase::signalImageSizeChanged);
    writer->SetROIRectVector({QRectF(1, 2, 3, 4)});
    Show(Pattern(2048, 2048));
    ASSERT_EQ(1, sizes.count());
    EXPECT_EQ(QStringLiteral("2048x2048"), sizes.at(0).at(0).toString());
    EXPECT_EQ(1, changed.count());
    EXPECT_TRUE(writer->GetROIRectVector().isEmpty()) << "ClearAll on a new size";
    EXPECT_DOUBLE_EQ(700.0 / 2048, view->GetScale()) << "fitted into 1000 x 700";
    EXPECT_FLOAT_EQ(float(700.0 / 2048), writer->scale);
    EXPECT_EQ(QRectF(0, 0, 2048, 2048), view->sceneRect());

    // One step in takes the scale from the fitted 0.34 to 1.0. A refit on the second image would
    // bring back 0.34 and so be noticed.
    view->slotZoomIn();
    writer->SetROIRectVector({QRectF(1, 2, 3, 4)});
    Show(Pattern(2048, 2048));
    EXPECT_EQ(1, sizes.count());
    EXPECT_EQ(1, changed.count());
    EXPECT_DOUBLE_EQ(1.0, view->GetScale()) << "no refit";
    EXPECT_EQ(1, writer->GetROIRectVector().size()) << "no ClearAll";
}

TEST_F(DrawViewTest, ZoomBeforeTheFirstImageKeepsTheScale)
{
    // With no image there is nothing to fit or scale, so each of the four codes and a direct
    // factor must leave the initial 1.0.
    for (int code : {0, 1, 2, 3})
        view->slotScale(code);
    view->slotSetScaleFactor(4.0);
    EXPECT_DOUBLE_EQ(1.0, view->GetScale());
}

TEST_F(DrawViewTest, ZoomRequestsForAnotherManagerAreIgnored)
{
    Show(Pattern(512, 512));
    const double fitted = view->GetScale();
    // A second manager object: the requests carry it as the sender, and the view has to tell it
    // from its own writer.
    SheetWriter other(nullptr);
    view->slotScaleView(&other, 0);
    view->slotSetScaleFactor(&other, 8.0);
    EXPECT_DOUBLE_EQ(fitted, view->GetScale());
    // The same two slots with the view's own writer do change the scale, which shows that the
    // requests above were refused because of their sender.
    view->slotScaleView(writer.get(), 2);
    EXPECT_DOUBLE_EQ(1.0, view->GetScale());
    view->slotSetScaleFactor(writer.get(), 8.0);
    EXPECT_DOUBLE_EQ(8.0, view->GetScale());
}

TEST_F(DrawViewTest, ADragPansOnlyWhileTheCoordinatorAllowsIt)
{
    Show(Pattern(2048, 2048));
    view->slotZoom1v1();
    // The scroll bars clamp to their range, so the enlarged view must be laid out before 500 can
    // be set.
    QApplication::processEvents();
    QScrollBar* h = frame->GetDrawFrame()->horizontalScrollBar();
    QScrollBar* v = frame->GetDrawFrame()->verticalScrollBar();
    h->setValue(500);
    v->setValue(500);
    QWidget* target = view->viewport();

    // A pressed item forbids panning.
    writer->SetItemIsPressed(true);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
    QTest::mouseMove(target, QPoint(650, 630));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(650, 630));
    EXPECT_FALSE(view->IsDragging());
    EXPECT_EQ(500, h->value());
    EXPECT_EQ(500, v->value());

    writer->SetItemIsPressed(false);
    QSignalSpy presses(view, &DrawViewBase::signalMousePressEvent);
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(600, 600));
    ASSERT_EQ(1, presses.count());
    // The view itself is moved by the scroll area, so at scale 1 a position in it equals the image
    // point, whatever the scroll bars say.
    EXPECT_EQ(QPointF(600, 600), presses.at(0).at(1).toPointF()) << "scene position at scale 1";
    EXPECT_TRUE(view->IsDragging());
    // The view moves under the pointer: each step is in the parent's terms.
    QMouseEvent move(QEvent::MouseMove, QPointF(640, 630), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The event is built by hand so that it carries the held left button. Moving 40 right and 30
    // down takes the bars from 500 to 460 and 470, as the picture follows the pointer.
    QApplication::sendEvent(target, &move);
    EXPECT_EQ(460, h->value());
    EXPECT_EQ(470, v->value());
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(640, 630));
    EXPECT_FALSE(view->IsDragging());
}

TEST_F(DrawViewTest, AWheelStepKeepsTheImagePointUnderThePointer)
{
    Show(Pattern(2048, 2048));
    view->slotZoom1v1();
    QApplication::processEvents();
    // Far enough from the edges that every step can keep the point.
    frame->GetDrawFrame()->horizontalScrollBar()->setValue(800);
    frame->GetDrawFrame()->verticalScrollBar()->setValue(700);
    const QPoint pointer(420, 310); // in the scroll area's viewport
    // Two steps in and two out. The -1 checks that the size of the delta does not matter, only its
    // sign, so the scale ends exactly where it began.
    for (int delta : {120, 120, -1, -120}) {
        const QPointF before = ImagePointAt(pointer);
        // Worked out anew for each step, because the previous step has resized and moved the view
        // under the fixed pointer.
        const QPoint inView = view->mapFrom(frame->GetDrawFrame()->viewport(), pointer);
        QWheelEvent wheel(QPointF(inView), QPointF(view->viewport()->mapToGlobal(inView)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        QApplication::processEvents();
        const QPointF after = ImagePointAt(pointer);
        // Truncations to whole view pixels: at most one view pixel off.
        const double tolerance = 1.0 / view->GetScale() + 0.5;
        // The tolerance is in image pixels and uses the scale after the step: at scale 1 it is
        // 1.5, and it shrinks towards 0.5 as the view is enlarged.
        EXPECT_NEAR(before.x(), after.x(), tolerance) << "delta " << delta << " scale " << view->GetScale();
        EXPECT_NEAR(before.y(), after.y(), tolerance) << "delta " << delta << " scale " << view->GetScale();
    }
    EXPECT_DOUBLE_EQ(1.0, view->GetScale()) << "in, in, out (any non-positive delta), out";
}

TEST_F(DrawViewTest, TheCompareViewsSharedPanMovesTheScrollAreaBack)
{
    Show(Pattern(2048, 2048));
    view->slotZoom1v1();
    QApplication::processEvents();
    QScrollBar* h = frame->GetDrawFrame()->horizontalScrollBar();
    QScrollBar* v = frame->GetDrawFrame()->verticalScrollBar();
    h->setValue(400);
    v->setValue(300);
    // A positive offset lowers the bar and a negative one raises it. The fractions show that the
    // result is truncated after the subtraction: 374.3 becomes 374 and 340.2 becomes 340.
    frame->MoveBy(QPointF(25.7, -40.2));
    EXPECT_EQ(374, h->value()); // (int)(400 - 25.7)
    EXPECT_EQ(340, v->value()); // (int)(300 + 40.2)
}

TEST_F(DrawViewTest, OnlyTheNewestWaitingImageIsDrawn)
{
    Show(Pattern(64, 64));
    // Show() has already drawn an image, so the drawn count is compared with this baseline. The
    // dropped count is compared with a plain 4, which also requires that Show() dropped none.
    const int drawn = view->GetDrawnImageCount();
    // No events are processed inside the loop, so each image replaces the one still waiting. The
    // widths run from 64 to 68, which lets the final size tell that the last one was drawn.
    for (int i = 0; i < 5; ++i)
        view->slotPaintPreview(Pattern(64 + i, 64));
    QApplication::processEvents();
    EXPECT_EQ(drawn + 1, view->GetDrawnImageCount());
    EXPECT_EQ(4, view->GetDroppedImageCount());
    EXPECT_EQ(QSize(68, 64), view->GetImageSize());
}

// Nothing to show (another camera was opened): the picture shown goes, an
// image still waiting with it, while the scene keeps its size and graphics;
// the next image of that size is shown as before.
TEST_F(DrawViewTest, ANullImageClearsThePictureButKeepsTheSceneAndItsGraphics)
{
    const QImage image = Pattern(400, 300);
    Show(image);
    view->slotZoom1v1();
    writer->SetROIRectVector({QRectF(1, 2, 3, 4)});
    const int drawn = view->GetDrawnImageCount();
    view->slotPaintPreview(Pattern(400, 300)); // waiting, never drawn
    // The null image must also discard the one waiting, otherwise the event loop would draw it
    // afterwards and raise the count.
    view->slotPaintPreview(QImage());
    QApplication::processEvents();
    EXPECT_EQ(drawn, view->GetDrawnImageCount());
    EXPECT_TRUE(view->GetImageSize().isEmpty());
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The corner (0, 0) is left out because the pattern is black there, and a dark background
    // could equal it.
    for (QPoint p : {QPoint(123, 45), QPoint(399, 299)})
        EXPECT_NE(image.pixel(p), shown.pixel(p)) << "still shown at " << p.x() << ", " << p.y();
    EXPECT_EQ(QRectF(0, 0, 400, 300), view->sceneRect());
    EXPECT_EQ(1, writer->GetROIRectVector().size()) << "the graphics stay";

    // The scene kept its size, so this counts as the same size and the scale stays at 1. A refit
    // to another scale would move pixel (123, 45) away from where it is read.
    Show(image);
    EXPECT_EQ(QSize(400, 300), view->GetImageSize());
    const QImage again = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(123, 45), again.pixel(123, 45));
}

TEST_F(DrawViewTest, CpuDrawingAnswersABrushRequestAtOnce)
{
    frame->ConnectBrush(writer.get());
    // No event loop runs between the signal and the check, so the answer must come within the emit
    // itself; a queued one would leave the count at 0.
    emit writer->signalSetBrush();
    EXPECT_EQ(1, writer->GetFinishedBrushCount());
}

TEST_F(DrawViewTest, ThePointerPositionReachesTheManager)
{
    Show(Pattern(512, 512));
    view->slotSetScaleFactor(2.0);
    QApplication::processEvents();
    QSignalSpy positions(view, &DrawViewBase::signalUpdateMousePosition);
    // Odd coordinates at scale 2 fall on half image pixels, which separates rounding (51, 31) from
    // truncation (50, 30).
    QTest::mouseMove(view->viewport(), QPoint(101, 61));
    // One move may be reported more than once, so only a minimum is asked for.
    ASSERT_GE(positions.count(), 1);
    EXPECT_EQ(QPoint(51, 31), writer->pos); // 50.5, 30.5 rounded
}

} // namespace
