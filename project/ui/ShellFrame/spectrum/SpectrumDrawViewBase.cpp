// Construction, the images and the mouse of the spectral image's view.
#include "SpectrumDrawViewBase.h"

#include "CommonKit.h"
#include "ShellFrameLog.h"
#include "UseAreaManager.h"

#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>

#include <cmath>

SpectrumDrawViewBase::SpectrumDrawViewBase(QWidget* parent) : QGraphicsView(parent)
{
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("SpectrumDrawViewBase{border: 0px;}"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view is as large as the scaled image: its top-left is the image's.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    auto* own = new QGraphicsScene(this);
    own->setSceneRect(0, 0, imageWidth, imageHeight);
    setScene(own);
    setSceneRect(0, 0, imageWidth, imageHeight);
}

SpectrumDrawViewBase::~SpectrumDrawViewBase() = default;

void SpectrumDrawViewBase::ReservedMargins(int& w, int& h)
{
    UseAreaManager* area = UseAreaManager::GetInstance();
    w = CommonKit::GetActualSize(140);
    h = CommonKit::GetActualSize(180);
    if (!area->IsAxisVisible()) {
        w -= CommonKit::GetActualSize(60);
        h -= CommonKit::GetActualSize(50);
    }
    if (!area->IsCurveVisible()) {
        w -= CommonKit::GetActualSize(50);
        h -= CommonKit::GetActualSize(50);
    }
    if (!area->IsColorCardVisible())
        h -= CommonKit::GetActualSize(55);
}

QSize SpectrumDrawViewBase::AvailableSize() const
{
    if (!parentView)
        return QSize();
    int w = 0, h = 0;
    ReservedMargins(w, h);
    return QSize(parentView->width() - w, parentView->height() - h);
}

QSize SpectrumDrawViewBase::TextureSize() const
{
    return scene()->backgroundBrush().texture().size();
}

bool SpectrumDrawViewBase::SetBackground(const QImage& image)
{
    scene()->setBackgroundBrush(QBrush(QPixmap::fromImage(image, Qt::NoFormatConversion)));
    // The size as the brush holds it.
    const QSize size = TextureSize();
    if (realImage && size == QSize(imageWidth, imageHeight))
        return false;
    realImage = true;
    imageWidth = size.width();
    imageHeight = size.height();
    const QRectF rect(0, 0, imageWidth, imageHeight);
    scene()->setSceneRect(rect);
    setSceneRect(rect);
    return true;
}

void SpectrumDrawViewBase::slotPaintPreview(QImage image)
{
    // The live source's null image: what is shown is the camera's before
    // (another one was opened), and goes; the scene keeps its size, so the
    // next image of that size is shown without a refit.
    if (image.isNull()) {
        if (UseAreaManager::GetInstance()->IsPhysicsArea())
            scene()->setBackgroundBrush(QBrush());
        return;
    }
    ShowImage(image);
}

void SpectrumDrawViewBase::slotPaintStaticPreview(QImage image)
{
    // Static mode fits only real images: SetBackground tells a first image
    // (even one of the placeholder's size) and one after a reset apart.
    ShowImage(image);
}

void SpectrumDrawViewBase::ShowImage(const QImage& image)
{
    // A closed image paints a null picture: the reset signals hide the view.
    if (!UseAreaManager::GetInstance()->IsPhysicsArea() || image.isNull())
        return;
    if (!SetBackground(image))
        return;
    emit SignalNewRect(0, imageWidth, 0, imageHeight);
    FitToView(false);
}

void SpectrumDrawViewBase::SlotDisplayModeChange()
{
    if (!staticMode || !released)
        return;
    const QPointF point = ViewToScene(releasePos);
    emit SignalPressPosChange(point, region);
    emit SignalPressPosChangeStatic(point, region, true);
}

void SpectrumDrawViewBase::slotResetImageInfo()
{
    ClearHistory();
    imageWidth = 0;
    realImage = false;
    fitted = false;
}

void SpectrumDrawViewBase::slotSetUpdatesEnabled(bool value)
{
    setUpdatesEnabled(value);
}

QPointF SpectrumDrawViewBase::ViewToScene(QPointF viewPoint) const
{
    return viewportTransform().inverted().map(viewPoint);
}

QPointF SpectrumDrawViewBase::SceneToView(QPointF scenePoint) const
{
    return viewportTransform().map(scenePoint);
}

QPointF SpectrumDrawViewBase::ToParent(QPointF scenePoint) const
{
    return QPointF(pos()) + QPointF(viewport()->pos()) + SceneToView(scenePoint);
}

void SpectrumDrawViewBase::mousePressEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton) {
        pressPos = event->localPos();
        pressed = true;
        emit SignalDrawArea(ViewToScene(pressPos), true, true);
    }
    QGraphicsView::mousePressEvent(event);
}

void SpectrumDrawViewBase::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::LeftButton && pressed) {
        dragging = true;
        emit SignalDrawArea(ViewToScene(event->localPos()), false, false);
    }
    QGraphicsView::mouseMoveEvent(event);
}

void SpectrumDrawViewBase::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the release of a press of the left button selects or zooms.
    if (pressed) {
        releasePos = event->localPos();
        const QPointF point = ViewToScene(releasePos);
        if (dragging && std::abs(releasePos.x() - pressPos.x()) > kClickDistance &&
            std::abs(releasePos.y() - pressPos.y()) > kClickDistance) {
            emit SignalDrawArea(point, true, false);
            SetViewGeometry();
        } else {
            released = true;
            emit SignalPressPosChange(point, region);
            emit SignalPressPosChangeStatic(point, region, true);
            emit SignalDrawArea(point, true, false);
            emit SignalAnchorPosChange(ToParent(point));
        }
    }
    pressed = false;
    dragging = false;
    QGraphicsView::mouseReleaseEvent(event);
}

void SpectrumDrawViewBase::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcShellFrame, "SpectrumDrawViewBase::resizeEvent :[%d,%d]", width(), height());
    QGraphicsView::resizeEvent(event);
}

void SpectrumDrawViewBase::showEvent(QShowEvent* event)
{
    QGraphicsView::showEvent(event);
    if (!staticMode)
        setUpdatesEnabled(true);
    else if (!fitted)
        FitToView(false);
}
