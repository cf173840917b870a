/*
 * Draws a scene's graphics over a caller's picture on the thread the scene belongs to, and keeps
 * the ROI rectangles. The constructor moves the object to that thread, which lets the capture call
 * compare threads and either draw directly or queue DrawOver and wait.
 */
#include "SheetWriter.h"

#include "GaugeDesk.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QThread>

SheetWriter::SheetWriter(QGraphicsScene* scene, GaugeDesk* desk, QObject* parent)
    : QObject(parent), scene(scene), desk(desk), ownsDesk(false)
{
    // Only a desk made here is deleted by the destructor; one passed in stays the caller's.
    if (!this->desk && scene) {
        this->desk = new GaugeDesk(scene);
        ownsDesk = true;
    }
    if (scene)
        moveToThread(scene->thread());
}

SheetWriter::~SheetWriter()
{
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
}

bool SheetWriter::GetGraphicsViewImageSynchronous(QImage& image)
{
    if (image.isNull() || !scene)
        return false;
    // A blocking queued call to the own thread would deadlock, so this case draws directly.
    if (QThread::currentThread() == thread())
        return DrawOver(&image);
    if (!QCoreApplication::instance() || thread()->isFinished())
        return false;
    bool drawn = false;
    // Passing the address of the caller's image works because the caller is blocked until DrawOver
    // returns.
    QMetaObject::invokeMethod(this, "DrawOver", Qt::BlockingQueuedConnection, Q_RETURN_ARG(bool, drawn),
                              Q_ARG(QImage*, &image));
    return drawn;
}

bool SheetWriter::DrawOver(QImage* image)
{
    // Other formats are converted before painting, so the caller may get its image back in a
    // different format.
    if (image->format() != QImage::Format_RGB888 && image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        *image = image->convertToFormat(QImage::Format_RGB888);
    // The scene's background would paint over the picture, so it is taken off for the rendering
    // and put back afterwards.
    const QBrush background = scene->backgroundBrush();
    scene->setBackgroundBrush(Qt::NoBrush);
    {
        QPainter painter(image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area(0, 0, image->width(), image->height());
        scene->render(&painter, area, area);
    }
    scene->setBackgroundBrush(background);
    return true;
}
