/*
 * Keeps the ROI rectangles, the selection, the line profile and the underlying picture of one
 * graphics scene, and renders that scene into images. The state has no lock and belongs to the
 * scene's thread. Only the two image calls hand their work over to that thread: called there they
 * draw directly, called elsewhere they post the drawing and block until it is done. With a picture
 * present, both end in DrawOver.
 */
#include "SheetWriter.h"

#include "BoxShapes.h"
#include "GaugeDesk.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QImage>
#include <QPainter>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <memory>

SheetWriter::SheetWriter(QGraphicsScene* scene, GaugeDesk* desk, QObject* parent)
    : QObject(parent), scene(scene), desk(desk), ownsDesk(false)
{
    // A desk made here is deleted in the destructor, while one passed in stays the caller's.
    if (!this->desk && scene) {
        this->desk = new GaugeDesk(scene);
        ownsDesk = true;
    }
    roiItems = new BoxShapes(scene);
    // As a child, the ROI items object moves along in moveToThread below and is deleted with this
    // object.
    roiItems->setParent(this);
    instances.append(this);
    if (scene) {
        // Qt does not move an object that has a parent, so a manager given a parent has to be
        // created on the scene's thread already.
        moveToThread(scene->thread());
        scene->installEventFilter(this);
        // The scene deletes its items, the profile graphic among them.
        connect(scene, &QObject::destroyed, this, [this] { lineProfileItem = nullptr; });
    }
}

SheetWriter::~SheetWriter()
{
    instances.removeAll(this);
    RemoveLineProfileGraphic();
    if (ownsDesk)
        delete desk;
}

QVector<QRectF> SheetWriter::GetROIRectVector() const
{
    return roiRects;
}

void SheetWriter::SetROIRectVector(const QVector<QRectF>& rects)
{
    roiRects = rects;
    // The selection is kept by index, not by rectangle: index 2 survives a new list of three but
    // becomes -1 with a list of two.
    if (selectedIndex >= roiRects.size())
        selectedIndex = -1;
}

// The signal goes out even when the index is unchanged or was out of range and became -1.
void SheetWriter::SetSelectedIndex(int index)
{
    selectedIndex = index >= 0 && index < roiRects.size() ? index : -1;
    emit signalROIAnalysisIndexChange();
}

bool SheetWriter::GetSelectedItemInfo(int& index, QRectF& rect, int& value) const
{
    // Index and option are filled in even when the call returns false; only the rectangle is then
    // empty.
    index = selectedIndex;
    value = roiOption;
    if (selectedIndex < 0 || selectedIndex >= roiRects.size()) {
        rect = QRectF();
        return false;
    }
    rect = roiRects.at(selectedIndex);
    return true;
}

void SheetWriter::ClearROIItems()
{
    roiItems->destroy();
    roiItems->SetSelectedNone();
    roiItems->updateItemNames();
    roiRects.clear();
    selectedIndex = -1;
}

void SheetWriter::ClearAll()
{
    ClearROIItems();
    RemoveLineProfileGraphic();
    lineProfileLine = QLineF();
    mouseHover = false;
    itemPressed = false;
}

void SheetWriter::SetLineProfileLine(const QLineF& line)
{
    lineProfileLine = line;
    emit signalFinishLineProfileGraphics();
}

void SheetWriter::LineProfileMousePressEvent(QMouseEvent* event)
{
    if (!lineProfileChecked || !event)
        return;
    const QPointF at = event->localPos();
    // Both ends start at the press, so the line has zero length until its end point is moved.
    lineProfileLine = QLineF(at, at);
}

void SheetWriter::slotSetViewPicture(QImage picture)
{
    viewPicture = picture;
}

void SheetWriter::slotFinishSetBrush()
{
    ++finishedBrushes;
}

namespace {

// Runs `work` on the thread of `owner` and waits for it. The hand-back goes
// through a mutex and a wait condition of our own, so that the caller sees
// everything `work` wrote.
void RunOnOwnerThread(QObject* owner, const std::function<void()>& work)
{
    struct Handoff
    {
        QMutex mutex;
        QWaitCondition done;
        bool finished = false;
    };
    // Shared ownership keeps the mutex alive for the lambda, which may still be unlocking it when
    // the caller has already returned. `work` can be captured by reference because the caller
    // stays blocked until it has run.
    auto handoff = std::make_shared<Handoff>();
    QMetaObject::invokeMethod(
        owner,
        [handoff, &work] {
            work();
            QMutexLocker lock(&handoff->mutex);
            handoff->finished = true;
            handoff->done.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&handoff->mutex);
    // The flag covers work that finished before the wait began, and wake-ups without cause.
    while (!handoff->finished)
        handoff->done.wait(&handoff->mutex);
}

} // namespace

bool SheetWriter::GetGraphicsViewImageSynchronous(QImage& image)
{
    if (image.isNull() || !scene)
        return false;
    if (QThread::currentThread() == thread())
        return DrawOver(&image);
    // Without an application or with a finished thread no event loop would run the queued call,
    // and the wait would never end.
    if (!QCoreApplication::instance() || thread()->isFinished())
        return false;
    bool drawn = false;
    RunOnOwnerThread(this, [&] { drawn = DrawOver(&image); });
    return drawn;
}

bool SheetWriter::DrawOver(QImage* image)
{
    // Other formats are converted so that coloured graphics can be painted: a Grayscale8 image
    // comes back to the caller as RGB888.
    if (image->format() != QImage::Format_RGB888 && image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        *image = image->convertToFormat(QImage::Format_RGB888);
    const QBrush background = scene->backgroundBrush();
    // The scene's background would be painted over the picture, so it is taken away for the
    // rendering and put back after the painter has ended.
    scene->setBackgroundBrush(Qt::NoBrush);
    {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(0, 0, image->width(), image->height());
        // Source and target are the same rectangle, so one scene unit is one pixel, and graphics
        // outside the picture are cut off.
        scene->render(&painter, area, area);
    }
    scene->setBackgroundBrush(background);
    return true;
}

QImage SheetWriter::GetGraphicsViewImageSynchronous()
{
    if (!scene)
        return QImage();
    if (QThread::currentThread() == thread())
        return RenderView();
    if (!QCoreApplication::instance() || thread()->isFinished())
        return QImage();
    QImage image;
    RunOnOwnerThread(this, [&] { image = RenderView(); });
    return image;
}

QImage SheetWriter::RenderView()
{
    // QImage copies on write, so drawing here leaves the stored view picture without graphics.
    QImage picture = ViewPicture();
    if (!picture.isNull()) {
        DrawOver(&picture);
        return picture;
    }
    // Without a picture the scene rectangle sets the size: (-10, -10, 100, 80) gives a 100x80
    // image with scene point (-10, -10) at its top left. The scene keeps its background brush
    // here, over black.
    const QRectF area = scene->sceneRect();
    const QSize size = area.size().toSize();
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    scene->render(&painter, QRectF(0, 0, size.width(), size.height()), area);
    return image;
}
