// The OpenGL item and renderer on Mesa: what the framebuffer holds after a
// paint (region, orientation, row layout), when the texture is re-specified,
// and when nothing is painted.
#include "GLFixture.h"

#include "HVCamGPURender.h"
#include "HVGPUDrawItem.h"

#include <QGraphicsScene>
#include <QOpenGLFunctions>
#include <QOpenGLPaintDevice>
#include <QPainter>

namespace {

// Paints the item into `target` (cleared to pure red first) and reads it back.
QImage PaintInto(HVGPUDrawItem& item, QOpenGLFramebufferObject& target)
{
    // Needs a current context. Red serves as the mark of untouched pixels: the grey frames used
    // here can never produce it, so a red pixel afterwards means that the item painted nothing
    // there.
    target.bind();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    gl->glClearColor(1, 0, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    {
        // The inner scope ends the painter before the framebuffer is read, so its drawing is
        // complete by then.
        QOpenGLPaintDevice device(target.size());
        QPainter painter(&device);
        item.paint(&painter, nullptr, nullptr);
    }
    return target.toImage().convertToFormat(QImage::Format_RGB32);
}

TEST_F(GLTest, TheMiddleHalfOfAGreyRampFillsTheViewportUpright)
{
    OpenCamera();
    auto target = MakeTarget(256, 256);
    HVGPUDrawItem item(0);
    item.SetFrame(GreyRamp(256, 256));
    // Mark the top rows so that a flipped image shows.
    QImage ramp = GreyRamp(256, 256);
    for (int y = 0; y < 80; ++y)
        std::fill(ramp.scanLine(y), ramp.scanLine(y) + 256, uchar(255));
    item.SetFrame(ramp);
    // The rectangle holds left, top, right and bottom as fractions, so this is the middle half:
    // image columns and rows 64 to 191. Each image pixel covers two viewport pixels, which puts
    // image row 80, the first without white, at viewport row 32.
    item.SetViewport(256, 256, QRectF(0.25, 0.25, 0.75, 0.75));
    const QImage out = PaintInto(item, *target);
    // Image rows 64..79 are white: the top 32 rows of the viewport.
    for (int y : {0, 31})
        EXPECT_EQ(qRgb(255, 255, 255), out.pixel(100, y)) << "row " << y;
    for (int y : {32, 128, 255}) {
        // Viewport column c shows image column 64 + c / 2, whose grey value equals its number.
        // Column 17, for example, must read 72.
        for (int c = 0; c < 256; c += 17)
            ASSERT_EQ(64 + c / 2, qGray(out.pixel(c, y))) << "column " << c << " row " << y;
    }
    // The first SetFrame was replaced before any paint, so only one frame reached the texture.
    EXPECT_EQ(1, item.GetRender()->GetSpecifyCount());
}

TEST_F(GLTest, AnOddWidthRgbFrameReadsBackUnskewed)
{
    OpenCamera();
    auto target = MakeTarget(255, 17);
    HVGPUDrawItem item(0);
    const QImage frame = PositionImage(255, 17);
    // A row holds 255 * 3 = 765 bytes, which QImage pads to 768. An upload that ignored the
    // padding would shift each row by three more bytes, and the comparison of all pixels below
    // would show the skew.
    ASSERT_NE(frame.bytesPerLine(), 255 * 3) << "the frame's rows are padded";
    item.SetFrame(frame);
    item.SetViewport(255, 17, QRectF(0, 0, 1, 1));
    const QImage out = PaintInto(item, *target);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 255; ++x)
            ASSERT_EQ(PositionColour(x, y), out.pixel(x, y) | 0xff000000u) << x << ", " << y;
}

TEST_F(GLTest, TheTextureIsRespecifiedOnlyWhenTheFrameGeometryChanges)
{
    OpenCamera();
    auto target = MakeTarget(64, 64);
    HVGPUDrawItem item(0);
    item.SetViewport(64, 64, QRectF(0, 0, 1, 1));
    const HVCamGPURender* render = item.GetRender();
    // Both expected numbers are running totals over the steps, not counts per step. A change of
    // format or size adds to `specified`; a frame of unchanged geometry adds to `replaced`. "new
    // size" thus takes 2, 1 to 3, 1.
    struct Step
    {
        const char* what;
        QImage frame;
        int specified;
        int replaced;
    } steps[] = {
        {"first frame", GreyRamp(64, 64), 1, 0},
        {"same grey frame", GreyRamp(64, 64), 1, 1},
        {"grey to colour", PositionImage(64, 64), 2, 1},
        {"new size", PositionImage(32, 64), 3, 1},
        {"same colour frame", PositionImage(32, 64), 3, 2},
    };
    for (const Step& step : steps) {
        item.SetFrame(step.frame);
        const QImage out = PaintInto(item, *target);
        EXPECT_EQ(step.specified, render->GetSpecifyCount()) << step.what;
        EXPECT_EQ(step.replaced, render->GetReplaceCount()) << step.what;
        // The counters alone would not show a failed draw, so the red clear colour must also be
        // gone.
        EXPECT_NE(qRgb(255, 0, 0), out.pixel(10, 10)) << step.what;
    }
    // The last frame fills the viewport: its column 31 is at the right edge.
    const QImage out = PaintInto(item, *target);
    // The 32-pixel width is stretched over 64 viewport pixels, so viewport column 63 shows image
    // column 31.
    EXPECT_EQ(PositionColour(31, 63), out.pixel(63, 63) | 0xff000000u);
}

TEST_F(GLTest, NothingIsPaintedIntoANarrowViewportOrWithoutACamera)
{
    auto target = MakeTarget(16, 16);
    HVGPUDrawItem item(0);
    item.SetFrame(GreyRamp(16, 16));
    item.SetViewport(16, 16, QRectF(0, 0, 1, 1));
    EXPECT_EQ(qRgb(255, 0, 0), PaintInto(item, *target).pixel(8, 8)) << "no camera";
    EXPECT_EQ(0, item.GetRender()->GetDrawCount());

    // With a camera present, the viewport size is the sole remaining reason not to paint; a side
    // of 1 already counts as too narrow.
    OpenCamera();
    for (QSize viewport : {QSize(1, 16), QSize(16, 1), QSize(0, 0)}) {
        item.SetViewport(viewport.width(), viewport.height(), QRectF(0, 0, 1, 1));
        EXPECT_EQ(qRgb(255, 0, 0), PaintInto(item, *target).pixel(8, 8)) << viewport.width() << "x"
                                                                         << viewport.height();
    }
    EXPECT_EQ(0, item.GetRender()->GetDrawCount());
    // The counter-check: the same item and frame do paint once the viewport is large enough.
    // Column 8 of the ramp is grey 8.
    item.SetViewport(16, 16, QRectF(0, 0, 1, 1));
    EXPECT_EQ(qRgb(8, 8, 8), PaintInto(item, *target).pixel(8, 8));
}

TEST_F(GLTest, AFrameOfAnotherChannelCountIsShownAsGrey)
{
    OpenCamera();
    auto target = MakeTarget(8, 8);
    HVGPUDrawItem item(0);
    item.SetViewport(8, 8, QRectF(0, 0, 1, 1));
    item.SetFrame(GreyRamp(8, 8)); // builds the GL state
    // The renderer is called directly further down, past the item's paint(), so the GL state it
    // needs is built by this ordinary paint first.
    PaintInto(item, *target);
    // Two samples per pixel: the renderer reads the first 8 x 8 bytes.
    std::vector<unsigned char> data(8 * 8 * 2, 0);
    // Values run from 0 to 63 * 4 = 252 and so fit a byte; the second half of the buffer stays
    // zero.
    for (int i = 0; i < 64; ++i)
        data[size_t(i)] = uchar(i * 4);
    target->bind();
    item.GetRender()->resizeGL(8, 8, QRectF(0, 0, 1, 1));
    item.GetRender()->paintGL(data.data(), 8, 8, 2);
    const QImage out = target->toImage().convertToFormat(QImage::Format_RGB32);
    // Pixel (1, 1) is byte 1 * 8 + 1 = 9, with value 36. Reading two bytes per pixel would give
    // byte 18 and value 72 instead.
    EXPECT_EQ(qRgb(4 * 9, 4 * 9, 4 * 9), out.pixel(1, 1));
}

TEST_F(GLTest, ASceneRenderedIntoAPictureGetsNothingFromTheItem)
{
    OpenCamera();
    QGraphicsScene scene(0, 0, 32, 32);
    // The scene owns the item once it is added, so it is allocated here and not deleted by the
    // test.
    auto* item = new HVGPUDrawItem(0);
    scene.addItem(item);
    item->SetFrame(GreyRamp(32, 32));
    item->SetViewport(32, 32, QRectF(0, 0, 1, 1));
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    {
        QPainter painter(&picture);
        scene.render(&painter);
    }
    // A painter on a QImage has no GL context behind it, so the blue fill must survive and the
    // draw count must stay at 0.
    EXPECT_EQ(qRgb(0, 0, 255), picture.pixel(16, 16));
    EXPECT_EQ(0, item->GetRender()->GetDrawCount());
}

} // namespace
