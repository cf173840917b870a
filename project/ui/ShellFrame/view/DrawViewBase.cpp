// Construction, image drawing and the switch between CPU and GL drawing.
#include "DrawViewBase.h"

#include "Coordinator.h"
#include "CoverConfigManager.h"
#include "GPUDrawFrame.h"
#include "GaugeDesk.h"
#include "HVGPUDrawItem.h"
#include "MeasureConfigManager.h"
#include "ObjectTally.h"
#include "ROIManager.h"
#include "SheetWriter.h"
#include "ShellFrameLog.h"
#include "TrimOverlay.h"

#include <QGraphicsScene>
#include <QOpenGLWidget>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QSurfaceFormat>

DrawViewBase::DrawViewBase(QWidget* parent) : QGraphicsView(parent)
{
    drawingFrame = parent ? parent->parentWidget() : nullptr;
    if (auto* frame = qobject_cast<GPUDrawFrame*>(drawingFrame.data())) {
        connect(this, &DrawViewBase::signalSetHorizontalScrollBarVisible, frame,
                &GPUDrawFrame::slotSetHorizontalScrollBarVisible);
        connect(this, &DrawViewBase::signalSetVerticalScrollBarVisible, frame,
                &GPUDrawFrame::slotSetVerticalScrollBarVisible);
        connect(this, &DrawViewBase::signalUpdateHorizontalScrollBar, frame,
                &GPUDrawFrame::slotUpdateHorizontalScrollBar);
        connect(this, &DrawViewBase::signalUpdateVerticalScrollBar, frame,
                &GPUDrawFrame::slotUpdateVerticalScrollBar);
        connect(frame, &GPUDrawFrame::signalHorizontalScrollBarValueChanged, this,
                &DrawViewBase::slotHorizontalScrollBarValueChanged);
        connect(frame, &GPUDrawFrame::signalVerticalScrollBarValueChanged, this,
                &DrawViewBase::slotVerticalScrollBarValueChanged);
    }
    setStyleSheet(QStringLiteral("DrawViewBase{background: transparent;border: 0px;}"));
    setMouseTracking(true);
    auto* scene = new QGraphicsScene(this);
    scene->setSceneRect(0, 0, 1, 1);
    setScene(scene);
    overlay = new TrimOverlay(scene, this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(scene, &QGraphicsScene::sceneRectChanged, this, &DrawViewBase::slotSceneRectChanged);
    connect(overlay, &TrimOverlay::signalUpdateMousePosition, this, &DrawViewBase::slotUpdateMousePosition);
}

DrawViewBase::~DrawViewBase()
{
    disconnect();
    DropGLItem();
    delete overlay;
    overlay = nullptr;
    QGraphicsScene* own = scene();
    setScene(nullptr);
    delete own;
}

QWidget* DrawViewBase::DrawingFrame() const
{
    if (drawingFrame)
        return drawingFrame;
    return parentWidget() ? parentWidget() : const_cast<DrawViewBase*>(this);
}

bool DrawViewBase::CanMove()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    return coordinator && coordinator->IsDrawViewCanMove();
}

bool DrawViewBase::MayPan() const
{
    const ObjectTally* tally = ObjectTally::GetInstance();
    if (tally->IsAutoCountStart() && tally->GetGraphicsScene() && tally->GetGraphicsScene() == scene() &&
        tally->IsConsuming())
        return false;
    return CanMove();
}

void DrawViewBase::slotPaintPreview(QImage image)
{
    if (image.isNull()) {
        ClearImage();
        return;
    }
    if (drawScheduled) {
        // The previous image was never drawn: only the newest counts.
        ++droppedImages;
        pendingImage = std::move(image);
        return;
    }
    pendingImage = std::move(image);
    drawScheduled = true;
    QMetaObject::invokeMethod(this, &DrawViewBase::DrawPendingImage, Qt::QueuedConnection);
}

void DrawViewBase::DrawPendingImage()
{
    if (!drawScheduled)
        return;
    drawScheduled = false;
    const QImage image = std::move(pendingImage);
    pendingImage = QImage();
    DrawImage(image);
}

void DrawViewBase::ClearImage()
{
    // An image still waiting is of the same source: it goes too.
    drawScheduled = false;
    pendingImage = QImage();
    lastImage = QImage();
    imageSize = QSize(0, 0);
    if (glItem) {
        glItem->SetFrame(QImage());
        viewport()->update();
    }
    // The scene keeps its rectangle and its graphics: the next image of the
    // same size takes their place as before.
    scene()->setBackgroundBrush(QBrush());
}

void DrawViewBase::DrawImage(const QImage& image)
{
    ++drawnImages;
    lastImage = image;
    if (glItem) {
        glItem->SetFrame(image);
        glItem->SetViewport(viewport()->width(), viewport()->height(), region);
        viewport()->update();
        if (brushRequest) {
            // Only a pending request needs the image inside the scene.
            scene()->setBackgroundBrush(QBrush(QPixmap::fromImage(image, Qt::NoFormatConversion)));
            brushRequest = false;
            emit signalFinishSetBrush();
        }
    } else {
        scene()->setBackgroundBrush(QBrush(QPixmap::fromImage(image, Qt::NoFormatConversion)));
    }
    imageSize = image.size();
    const QRectF rect = sceneRect();
    if (int(rect.width()) == image.width() && int(rect.height()) == image.height())
        return;
    OnNewImageSize(image);
}

void DrawViewBase::OnNewImageSize(const QImage& image)
{
    if (glItem) {
        overlay->hide();
        CoverConfigManager::GetInstance()->ResetCover();
        ROIManager::GetInstance()->SetManualROIChecked(false);
    }
    if (image.width() != 0 && image.height() != 0) {
        const QRectF rect(0, 0, image.width(), image.height());
        scene()->setSceneRect(rect);
        setSceneRect(rect);
    }
    slotZoomFit();
    emit signalUpdateImageSize(QString::number(image.width()) + QLatin1Char('x') + QString::number(image.height()));
    // The measurements belong to this view's scene: its own manager is the
    // one whose calibration and graphics follow the new size.
    if (viewManager) {
        if (GaugeDesk* desk = viewManager->GetGaugeDesk())
            desk->SetScaleFactor();
        viewManager->ClearAll();
    }
    emit signalImageSizeChanged();
    emit MeasureConfigManager::GetInstance()->signalUpdateScaleUI();
}

void DrawViewBase::slotSetBrush()
{
    if (!glItem) {
        emit signalFinishSetBrush();
        return;
    }
    brushRequest = true;
}

void DrawViewBase::slotSetUpdatesEnabled(bool value)
{
    setUpdatesEnabled(value);
    if (auto* area = qobject_cast<QScrollArea*>(parentWidget() ? parentWidget()->parentWidget() : nullptr))
        area->repaint();
    qCDebug(lcShellFrame, "slotSetUpdatesEnabled %d", int(value));
}

void DrawViewBase::slotSceneRectChanged(QRectF)
{
}

void DrawViewBase::SetCPUDraw(bool cpu)
{
    if (!cpu) {
        SetGPUDrawView();
        return;
    }
    DropGLItem();
    if (glViewport) {
        if (viewport() == glViewport) {
            setViewport(nullptr); // Qt deletes the GL widget
            setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        } else {
            glViewport->setParent(nullptr);
            delete glViewport;
        }
        glViewport = nullptr;
    }
    // GL drawing set the background only on request: show the last image.
    if (!lastImage.isNull())
        scene()->setBackgroundBrush(QBrush(QPixmap::fromImage(lastImage, Qt::NoFormatConversion)));
}

void DrawViewBase::DropGLItem()
{
    if (!glItem)
        return;
    // The renderer's GL objects belong to the viewport's context.
    const bool current = glViewport && glViewport->context();
    if (current)
        glViewport->makeCurrent();
    if (glItem->scene())
        glItem->scene()->removeItem(glItem);
    delete glItem;
    glItem = nullptr;
    if (current)
        glViewport->doneCurrent();
}

void DrawViewBase::SetGPUDrawView()
{
    if (glItem)
        return;
    if (!glViewport) {
        glViewport = new QOpenGLWidget();
        // Attribute/varying shaders and luminance textures need a
        // compatibility context.
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setVersion(2, 1);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setDepthBufferSize(24);
        glViewport->setFormat(format);
        // The item repaints the whole viewport every time: keep the
        // framebuffer between paints (a grab reads what was shown) and
        // never repaint only a part of it.
        glViewport->setUpdateBehavior(QOpenGLWidget::PartialUpdate);
        setViewport(glViewport);
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        // The item covers the viewport: nothing beneath it needs painting
        // (the view's transparent style would otherwise repaint the
        // widgets under it for every frame).
        glViewport->setAutoFillBackground(false);
        glViewport->setAttribute(Qt::WA_OpaquePaintEvent);
        glViewport->setAttribute(Qt::WA_NoSystemBackground);
        qCDebug(lcShellFrame) << "DrawViewBase::SetGPUDrawView()";
    }
    glItem = new HVGPUDrawItem(0);
    glItem->SetFrame(lastImage);
    if (scene()) {
        scene()->addItem(glItem);
        setViewportMargins(0, 0, 0, 0);
        SetGPUViewport(horizontalScrollBar()->value(), verticalScrollBar()->value());
        glItem->SetViewport(viewport()->width(), viewport()->height(), region);
        viewport()->update();
    } else {
        qCWarning(lcShellFrame) << "DrawViewBase::SetGPUDrawView(): Failed to create HVGPUDrawItem";
    }
    overlay->raise();
}
