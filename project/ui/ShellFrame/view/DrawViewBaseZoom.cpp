// The zoom model applied to the view, the view's size after a scale change
// and the visible region of GL drawing.
#include "DrawViewBase.h"

#include "HVGPUDrawItem.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "TrimOverlay.h"
#include "ZoomModel.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

double DrawViewBase::GetScale() const
{
    // ApplyScale sets the same factor on both axes, so the horizontal one stands for both.
    return transform().m11();
}

double DrawViewBase::MinimumScale() const
{
    return ZoomModel::MinimumScale(imageSize.width(), imageSize.height());
}

void DrawViewBase::ApplyScale(double target)
{
    // Written as a negated comparison so that a NaN target is refused along with zero and negative
    // ones.
    if (imageSize.width() == 0 || imageSize.height() == 0 || !(target > 0.0))
        return;
    // Set, not multiplied: the power-of-two steps compare exactly.
    setTransform(QTransform::fromScale(target, target));
    // Must follow setTransform, because UpdateView reads the scale back from the transform.
    UpdateView();
}

void DrawViewBase::slotScale(int type)
{
    switch (type) {
    case 0:
        slotZoomIn();
        break;
    case 1:
        slotZoomOut();
        break;
    case 3:
        slotZoomFit();
        break;
    // Any other number, 2 included, shows the image at 1:1.
    default:
        slotZoom1v1();
        break;
    }
}

void DrawViewBase::slotZoomIn()
{
    ApplyScale(ZoomModel::ZoomIn(GetScale(), MinimumScale()));
}

void DrawViewBase::slotZoomOut()
{
    ApplyScale(ZoomModel::ZoomOut(GetScale(), MinimumScale()));
}

void DrawViewBase::ZoomStep(int delta)
{
    // Unlike wheelEvent this emits no signalCompareScale, so a zoom repeated from the other pane
    // does not bounce back.
    if (delta > 0)
        slotZoomIn();
    else
        slotZoomOut();
}

void DrawViewBase::slotZoom1v1()
{
    ApplyScale(ZoomModel::OneToOne(MinimumScale()));
}

void DrawViewBase::slotZoomFit()
{
    // Measured against the drawing frame and not the view, whose own size is a result of the
    // scale.
    const QWidget* frame = DrawingFrame();
    ApplyScale(ZoomModel::Fit(frame->width(), frame->height(), imageSize.width(), imageSize.height(),
                              MinimumScale()));
}

void DrawViewBase::slotSetScaleFactor(double scaleFactor)
{
    ApplyScale(ZoomModel::Typed(scaleFactor, MinimumScale()));
}

void DrawViewBase::slotScaleView(SheetWriter* manager, int type)
{
    // A request naming another manager is ignored, so one signal can be connected to several
    // views.
    if (manager == viewManager)
        slotScale(type);
}

void DrawViewBase::slotSetScaleFactor(SheetWriter* manager, double scaleFactor)
{
    if (manager == viewManager)
        slotSetScaleFactor(scaleFactor);
}

void DrawViewBase::UpdateView()
{
    // While the selection overlay is shown in GL drawing, size and region stay as they are,
    // although ApplyScale has already set the transform. OnNewImageSize therefore hides the
    // overlay before it fits a new image.
    if (overlay->isVisible() && glItem)
        return;
    const double scale = GetScale();
    int w = int(imageSize.width() * scale);
    int h = int(imageSize.height() * scale);
    if (glItem) {
        const QWidget* frame = DrawingFrame();
        // An image scaled to 2000 x 500 in a 1000 x 800 frame needs only the horizontal bar. With
        // a 16 pixel bar the width becomes min(2000, 1000) = 1000 and the height min(500, 784) =
        // 500.
        const bool showHorizontal = w > frame->width();
        const bool showVertical = h > frame->height();
        emit signalSetHorizontalScrollBarVisible(showHorizontal);
        emit signalSetVerticalScrollBarVisible(showVertical);
        // The frame's visible bars take their room from the view.
        const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        w = std::min(w, frame->width() - (showVertical ? barExtent : 0));
        h = std::min(h, frame->height() - (showHorizontal ? barExtent : 0));
        // A frame smaller than a bar would give a negative size: 10 - 16 = -6 becomes 0.
        w = std::max(w, 0);
        h = std::max(h, 0);
        emit signalUpdateHorizontalScrollBar(horizontalScrollBar());
        emit signalUpdateVerticalScrollBar(verticalScrollBar());
    }
    // In CPU drawing this is the full scaled image, which the surrounding area scrolls; in GL
    // drawing it is at most the frame.
    setFixedSize(w, h);
    const QRectF rect(0, 0, imageSize.width(), imageSize.height());
    if (!rect.isEmpty())
        setSceneRect(rect);
    if (imageSize.width() != 0 && imageSize.height() != 0) {
        // Stored before the two signals, so that their listeners already read the new scale.
        if (viewManager)
            viewManager->scale = float(scale);
        emit SettingsHub::GetInstance()->signalImageInfoChanged();
        emit signalScaleFactorChanged(scale);
    }
    overlay->resize(size());
    // Comes last because the region depends on the viewport size, scene rectangle and scroll
    // ranges set above.
    SetGPUViewport(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void DrawViewBase::SetGPUViewport(int x, int y)
{
    if (!glItem)
        return;
    // With a maximum of 200, -10 becomes 0 and 250 becomes 200. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp requires.
    x = std::clamp(x, 0, std::max(0, horizontalScrollBar()->maximum()));
    y = std::clamp(y, 0, std::max(0, verticalScrollBar()->maximum()));
    const QRectF rect = sceneRect();
    const ZoomModel::Region visible = ZoomModel::VisibleRegion(
        x, y, float(GetScale()), rect.width(), rect.height(), viewport()->width(), viewport()->height());
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
    emit signalUpdateHorizontalScrollBar(horizontalScrollBar());
    emit signalUpdateVerticalScrollBar(verticalScrollBar());
    // Without a valid region the item keeps the last one, though the bars have already moved.
    if (visible.valid) {
        region = visible.edges;
        glItem->SetViewport(viewport()->width(), viewport()->height(), region);
        glItem->UpdateViewport();
    }
}

void DrawViewBase::slotHorizontalScrollBarValueChanged(int value)
{
    // The frame's bar moved along one axis; the other keeps the view's current value.
    SetGPUViewport(value, verticalScrollBar()->value());
}

void DrawViewBase::slotVerticalScrollBarValueChanged(int value)
{
    SetGPUViewport(horizontalScrollBar()->value(), value);
}
