// The image view with GL drawing on Mesa: what the GL viewport shows after a
// scroll, zoom about the pointer, the brush hand-shake, switching back to
// CPU drawing, and a simulated frame in both modes (saved as screenshots
// when VISTRAND_SCREENSHOT_DIR names a folder).
#include "GLFixture.h"
#include "SimFrames.h"

#include "../ViewHarness.h"
#include "DrawFrameBase.h"
#include "HVCamGPURender.h"
#include "HVGPUDrawItem.h"
#include "TrimOverlay.h"

#include <QApplication>
#include <QDir>
#include <QOpenGLWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Combines the GL context check and simulated camera of GLTest with the view and frame of
// ViewHarness, then switches that view to GL drawing. Each test therefore starts with a current
// camera and an empty selection of CPU drawing.
class GLViewTest : public GLTest, protected ViewHarness
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        if (IsSkipped())
            return;
        // The offscreen context has served its purpose as a check that GL works here. It is
        // released because the view's GL viewport draws with a context of its own.
        context->doneCurrent();
        OpenCamera();
        Build(400, 400);
        // Switched through the frame's slot, and pending events are handled before the mode is
        // asserted, so that a test begins with the change complete.
        frame->slotSetCPUDraw(false);
        QApplication::processEvents();
        ASSERT_FALSE(view->IsCPUDraw());
    }
    void TearDown() override
    {
        // The harness closes its widgets first, while the camera and SDK they draw with still
        // exist; the base then releases both.
        Close();
        GLTest::TearDown();
    }
    // What the GL viewport shows now.
    QImage Grab()
    {
        QApplication::processEvents();
        // repaint() paints at once, where update() would only queue a paint, so the framebuffer
        // read next holds the current state. The RGB32 conversion makes pixels comparable with
        // QImage::pixel() of opaque frames.
        view->viewport()->repaint();
        return view->GetGLViewport()->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(GLViewTest, AScrolledZoomedImageShowsTheRegionUnderTheScrollPosition)
{
    const QImage image = PositionImage(512, 512);
    Show(image);
    // At scale 2 the 512-pixel image is 1024 pixels wide, so view pixel p shows image pixel ((100
    // + x) / 2, (60 + y) / 2). Point (37, 11) therefore shows image pixel (68, 35). The last
    // corner tested would reveal a wrong region size as well as a wrong offset.
    view->slotSetScaleFactor(2.0);
    view->SetGPUViewport(100, 60);
    EXPECT_TRUE(frame->GetHorizontalScrollBar()->isVisible());
    EXPECT_EQ(100, frame->GetHorizontalScrollBar()->value());
    EXPECT_EQ(60, frame->GetVerticalScrollBar()->value());
    const QImage shown = Grab();
    ASSERT_EQ(view->viewport()->size(), shown.size());
    for (QPoint p : {QPoint(0, 0), QPoint(37, 11), QPoint(shown.width() - 1, shown.height() - 1)})
        EXPECT_EQ(image.pixel((100 + p.x()) / 2, (60 + p.y()) / 2), shown.pixel(p)) << p.x() << ", " << p.y();

    // The frame's bar scrolls the drawing.
    frame->GetHorizontalScrollBar()->setValue(300);
    EXPECT_EQ(300, view->horizontalScrollBar()->value());
    // The region is expressed in fractions of the whole image, so its left edge is 300 of 1024
    // scaled pixels, about 0.293.
    EXPECT_NEAR(300.0 / 1024, view->GetRegion().x(), 1e-6);
}

TEST_F(GLViewTest, AWheelStepKeepsTheImagePointUnderThePointer)
{
    Show(PositionImage(2048, 2048));
    view->slotZoom1v1();
    view->SetGPUViewport(700, 600);
    const QPoint pointer(150, 120);
    // Two steps in and two steps out, so the scale has to come back to exactly 1 at the end. The
    // pointer is checked after each step, which keeps an error from cancelling out over the round
    // trip.
    for (int delta : {120, 120, -120, -120}) {
        const QRectF before = view->GetRegion();
        // The rectangle's width() holds the right edge as a fraction, not an extent, so the
        // visible span is width() - x(). At scale 1 with the left edge at column 700, pointer x =
        // 150 gives image column 850.
        const double bx = (before.x() + (before.width() - before.x()) * pointer.x() / view->viewport()->width()) * 2048;
        QWheelEvent wheel(QPointF(pointer), QPointF(view->viewport()->mapToGlobal(pointer)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        const QRectF after = view->GetRegion();
        const double ax = (after.x() + (after.width() - after.x()) * pointer.x() / view->viewport()->width()) * 2048;
        // Allows one screen pixel, expressed in image pixels, plus half an image pixel, since
        // scroll positions are whole numbers. At scale 1 that is 1.5 columns.
        EXPECT_NEAR(bx, ax, 1.0 / view->GetScale() + 0.5) << "delta " << delta << " scale " << view->GetScale();
        const QPointF scenePoint = view->mapToScene(pointer);
        EXPECT_NEAR(ax, scenePoint.x(), 1.0 / view->GetScale() + 0.5) << "region and view agree";
    }
    EXPECT_DOUBLE_EQ(1.0, view->GetScale());
}

TEST_F(GLViewTest, WhileTheSelectionOverlayIsOpenAZoomKeepsTheViewSizeAndRegion)
{
    Show(PositionImage(2048, 2048));
    const QSize size = view->size();
    const QRectF region = view->GetRegion();
    view->GetTrimOverlay()->show();
    view->slotZoomIn();
    // The scale itself does change with the overlay open; only the widget size and the region have
    // to hold. After the overlay is hidden, the next zoom must move the region again.
    EXPECT_NE(700.0 / 2048, view->GetScale());
    EXPECT_EQ(size, view->size());
    EXPECT_EQ(region, view->GetRegion());
    view->GetTrimOverlay()->hide();
    view->slotZoomIn();
    EXPECT_NE(region, view->GetRegion());
}

TEST_F(GLViewTest, ANewImageSizeInGlDrawingClosesTheSelection)
{
    Show(PositionImage(64, 64));
    view->GetTrimOverlay()->show();
    // The spy is attached after the first image, so the count of one covers just the change from
    // 64x64 to 128x64.
    QSignalSpy sizes(view, &DrawViewBase::signalUpdateImageSize);
    Show(PositionImage(128, 64));
    EXPECT_FALSE(view->GetTrimOverlay()->isVisible());
    ASSERT_EQ(1, sizes.count());
    EXPECT_EQ(QStringLiteral("128x64"), sizes.at(0).at(0).toString());
}

TEST_F(GLViewTest, ABrushRequestIsAnsweredByTheNextImage)
{
    frame->ConnectBrush(writer.get());
    Show(GreyRamp(64, 64));
    EXPECT_EQ(Qt::NoBrush, view->scene()->backgroundBrush().style()) << "GL drawing keeps no pixmap";
    // The request alone must finish nothing: the count stays at 0 because GL drawing has no pixmap
    // to hand over. The next image both supplies the brush and completes the request.
    emit writer->signalSetBrush();
    EXPECT_EQ(0, writer->GetFinishedBrushCount());
    Show(GreyRamp(64, 64));
    EXPECT_EQ(1, writer->GetFinishedBrushCount());
    EXPECT_EQ(Qt::TexturePattern, view->scene()->backgroundBrush().style());
}

TEST_F(GLViewTest, SwitchingBackToCpuDrawingDropsTheGlStateAndShowsTheLastImage)
{
    const QImage image = PositionImage(300, 200);
    Show(image);
    // Painting once makes sure the GL viewport has really drawn before the switch, so there is GL
    // state to drop.
    Grab();
    // QPointer turns null when the object is destroyed, so the check below proves that the widget
    // is gone and not merely hidden.
    QPointer<QOpenGLWidget> glViewport = view->GetGLViewport();
    frame->slotSetCPUDraw(true);
    QApplication::processEvents();
    EXPECT_TRUE(view->IsCPUDraw());
    EXPECT_EQ(nullptr, view->GetGPUDrawItem());
    EXPECT_TRUE(glViewport.isNull());
    EXPECT_TRUE(view->scene()->items().isEmpty());
    // At one to one the 300x200 image needs no scaling, so the same coordinates can be compared in
    // the image and in the grab.
    view->slotZoom1v1();
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(123, 45), shown.pixel(123, 45));
    // The return to GL has to build its drawing state anew, since the item was dropped above.
    frame->slotSetCPUDraw(false);
    Show(image);
    EXPECT_EQ(image.pixel(10, 20), Grab().pixel(10, 20));
}

TEST_F(GLViewTest, ASimulatedFrameLooksTheSameInBothModes)
{
    sdk.reset();
    camera.reset();
    GLTestCamera::MakeCurrent(nullptr);
    // Two cameras are simulated: index 0 delivers the frame and is opened and closed inside
    // CaptureDisplayFrames, while index 1 becomes the current camera for the drawing that follows.
    sdk = std::make_unique<SimSdkOf<GLTestCamera>>("pw7362mcl,orvek880");
    const QVector<QImage> frames = CaptureDisplayFrames(0, 1);
    ASSERT_EQ(1, frames.size());
    camera = sdk->Open(1);
    ASSERT_TRUE(camera);
    GLTestCamera::MakeCurrent(camera.get());
    const QImage image = frames[0];
    frame->resize(900, 700);
    // Grabs the whole frame widget by the same route in both modes, so the pictures share one
    // coordinate system. `view` is read at each call.
    auto grabFrame = [&] {
        QApplication::processEvents();
        view->viewport()->repaint();
        return frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    Show(image);
    view->slotZoomFit();
    const QImage gl = grabFrame();
    view->slotSetScaleFactor(1.0);
    view->SetGPUViewport(600, 500);
    const QImage glZoomed = grabFrame();
    frame->slotSetCPUDraw(true);
    view->slotZoomFit();
    const QImage cpu = grabFrame();
    view->slotSetScaleFactor(1.0);
    // A scroll bar clamps its value to its present range, so the events of the zoom are handled
    // before 600 and 500 are set.
    QApplication::processEvents();
    frame->GetDrawFrame()->horizontalScrollBar()->setValue(600);
    frame->GetDrawFrame()->verticalScrollBar()->setValue(500);
    const QImage cpuZoomed = grabFrame();

    // One to one and scrolled alike, both modes show the same pixels.
    for (int y = 0; y < 600; y += 97)
        for (int x = 0; x < 800; x += 131)
            ASSERT_EQ(cpuZoomed.pixel(x, y), glZoomed.pixel(x, y)) << x << ", " << y;
    // Agreement between the modes would not notice an error common to both, so one pixel is tied
    // to the source: view pixel (131, 97) scrolled by (600, 500) is image pixel (731, 597).
    EXPECT_EQ(qGray(image.pixel(600 + 131, 500 + 97)), qGray(glZoomed.pixel(131, 97)));

    // Both fitted views show the frame's centre at the view's centre.
    const QPoint centreGl = view->mapTo(frame.get(), QPoint(view->width() / 2, view->height() / 2));
    const QRgb expected = qRgb(qGray(image.pixel(image.width() / 2, image.height() / 2)),
                               qGray(image.pixel(image.width() / 2, image.height() / 2)),
                               qGray(image.pixel(image.width() / 2, image.height() / 2)));
    // The tolerance is wide because a fitted image is resampled, and the two modes need not blend
    // neighbouring pixels alike.
    EXPECT_NEAR(qGray(expected), qGray(cpu.pixel(centreGl)), 40);
    EXPECT_NEAR(qGray(expected), qGray(gl.pixel(centreGl)), 40);
    const QByteArray folder = qgetenv("VISTRAND_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QDir dir(QString::fromLocal8Bit(folder));
        EXPECT_TRUE(gl.save(dir.filePath(QStringLiteral("view-gl-fit.png"))));
        EXPECT_TRUE(glZoomed.save(dir.filePath(QStringLiteral("view-gl-1to1-scrolled.png"))));
        EXPECT_TRUE(cpu.save(dir.filePath(QStringLiteral("view-cpu-fit.png"))));
        EXPECT_TRUE(cpuZoomed.save(dir.filePath(QStringLiteral("view-cpu-1to1-scrolled.png"))));
    }
}

} // namespace
