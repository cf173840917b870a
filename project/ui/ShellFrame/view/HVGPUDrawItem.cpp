/*
 * Keeps the latest frame and visible region until the scene paints, then hands both to the
 * renderer. SetFrame() and SetViewport() only store state, so a caller follows them with
 * UpdateViewport() to see the change. GL work happens solely inside paint(), between
 * beginNativePainting() and endNativePainting(), where the context is current.
 */
#include "HVGPUDrawItem.h"

#include "DeviceCore.h"
#include "HVCamGPURender.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QOpenGLContext>
#include <QPaintEngine>
#include <QPainter>

#include <cstring>

HVGPUDrawItem::HVGPUDrawItem(unsigned char kind, QGraphicsItem* parent)
    : QGraphicsItem(parent), render(new HVCamGPURender()), kind(kind)
{
    setAcceptDrops(false);
}

HVGPUDrawItem::~HVGPUDrawItem()
{
    // The item owns the renderer; a pointer from GetRender() is dead after this.
    delete render;
}

void HVGPUDrawItem::SetViewport(int width, int height, const QRectF& visible)
{
    // boundingRect() depends on whether the size is zero, and Qt must be told before such a value
    // changes, or the scene's index goes stale.
    if (width != viewportWidth || height != viewportHeight)
        prepareGeometryChange();
    viewportWidth = width;
    viewportHeight = height;
    region = visible;
}

void HVGPUDrawItem::UpdateViewport()
{
    QGraphicsScene* owner = scene();
    if (!owner)
        return;
    // The view is found as the scene's parent object; with any other parent only the item itself
    // is updated.
    if (auto* view = qobject_cast<QGraphicsView*>(owner->parent()))
        view->viewport()->update();
    else
        update();
}

void HVGPUDrawItem::SetFrame(const QImage& image)
{
    // Must be emptied first: paint() prefers packed over frame whenever it holds bytes, so old
    // rows would be drawn.
    packed.clear();
    if (image.isNull()) {
        frame = QImage();
        frameChannels = 0;
        return;
    }
    // These formats store one byte per pixel and are taken as they are; a colour table is not
    // applied, the index itself becomes the grey value.
    if (image.format() == QImage::Format_Grayscale8 || image.format() == QImage::Format_Indexed8 ||
        image.format() == QImage::Format_Alpha8) {
        frame = image;
        frameChannels = 1;
    } else if (image.format() == QImage::Format_RGB888) {
        frame = image;
        frameChannels = 3;
    } else {
        frame = image.convertToFormat(QImage::Format_RGB888);
        frameChannels = 3;
    }
    const int rowBytes = frame.width() * frameChannels;
    // QImage pads rows to 4 bytes: a grey image 6 wide has 8-byte rows, while paintGL() expects 6.
    // Only then are the rows copied together.
    if (frame.bytesPerLine() != rowBytes) {
        packed.resize(size_t(rowBytes) * size_t(frame.height()));
        for (int y = 0; y < frame.height(); ++y)
            std::memcpy(packed.data() + size_t(y) * size_t(rowBytes), frame.constScanLine(y), size_t(rowBytes));
    }
}

QRectF HVGPUDrawItem::boundingRect() const
{
    QGraphicsScene* owner = scene();
    if (!owner)
        return QRectF();
    if (viewportWidth == 0 || viewportHeight == 0)
        return QRectF(0, 0, 200, 200);
    if (auto* view = qobject_cast<QGraphicsView*>(owner->parent()))
        return view->sceneRect();
    return owner->sceneRect();
}

void HVGPUDrawItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!DeviceCore::GetInstance() || viewportWidth < 2 || viewportHeight < 2)
        return;
    // Only a GL painter has a context to draw in: a scene rendered into a
    // picture (a capture of the view's graphics) gets nothing from the item.
    if (!painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::OpenGL2 ||
        !QOpenGLContext::currentContext())
        return;
    painter->beginNativePainting();
    // Done at the first paint, since no context is assured when the item is constructed.
    if (!glInitialised) {
        render->initializeGL();
        glInitialised = true;
    }
    if (!frame.isNull()) {
        render->resizeGL(viewportWidth, viewportHeight, region);
        const unsigned char* data = packed.empty() ? frame.constBits() : packed.data();
        render->paintGL(data, frame.width(), frame.height(), frameChannels);
    }
    painter->endNativePainting();
}
