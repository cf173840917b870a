// Fitting and the zoom history of the spectral image's view.
#include "SpectrumDrawViewBase.h"

#include "ShellFrameLog.h"

#include <QGraphicsScene>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

void SpectrumDrawViewBase::ApplyScale(float s)
{
    setTransform(QTransform::fromScale(s, s));
    // The view's own scrolling stays at the image's top-left: the frame pans.
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void SpectrumDrawViewBase::FitToView(bool getSpectrum)
{
    // Static mode neither fits nor reports before its first image or after
    // a reset, whatever the background still holds.
    if (staticMode && !realImage)
        return;
    const QSize texture = TextureSize();
    if (texture.isNull() || !texture.isValid() || imageWidth <= 0 || imageHeight <= 0)
        return;
    qCDebug(lcShellFrame) << "parentSize:" << (parentView ? parentView->size() : QSize());
    const QSize available = AvailableSize();
    if (available.width() <= 0 || available.height() <= 0)
        return;
    if (staticMode)
        fitted = true;

    const float f = std::min(float(available.width()) / float(imageWidth),
                             float(available.height()) / float(imageHeight));
    const QSize viewSize(int(float(imageWidth) * f), std::max(int(float(imageHeight) * f), 1));
    const QSize viewport(std::min(available.width(), viewSize.width()),
                         std::min(available.height(), viewSize.height()));

    resetTransform();
    scale = f;
    const bool remember = history.size() > 1;
    const QPointF remembered = remember ? history.last().centre : QPointF();
    ClearHistory();
    const QRectF whole = sceneRect();
    current = ZOOM_STATE{f, remember ? remembered : whole.center(), whole};
    history.append(current);
    zoomed = false;
    // The whole image is shown again.
    region = QRectF(0, 0, 1, 1);

    setFixedSize(viewSize);
    emit SignalImageChange(viewport);
    ApplyScale(f);

    releasePos = SceneToView(current.centre);
    released = true;
    emit SignalPressPosChange(current.centre, region);
    emit SignalPressPosChangeStatic(current.centre, region, getSpectrum);

    const double x = remember && remembered.x() <= imageWidth ? remembered.x() : double(imageWidth / 2);
    const double y = remember && remembered.y() <= imageHeight ? remembered.y() : 0.0;
    emit SignalAnchorPosChange(ToParent(QPointF(x, y)));
}

bool SpectrumDrawViewBase::ComputeZoomState(QRectF rect, bool zoomIn)
{
    if (zoomIn) {
        const QSize available = AvailableSize();
        if (available.width() <= 0 || available.height() <= 0)
            return false;
        // A rectangle narrower than a pixel counts as one pixel.
        const int w = std::max(qRound(rect.width()), 1);
        const int h = std::max(qRound(rect.height()), 1);
        float f = std::min(float(available.width()) / float(w), float(available.height()) / float(h));
        f = std::min(f, kMaxScale);
        current = ZOOM_STATE{f, rect.center(), rect};
        history.append(current);
    } else {
        if (history.isEmpty())
            return false;
        if (zoomed && history.size() > 1)
            history.removeLast();
        current = history.last();
        if (history.size() > 1)
            history.removeLast();
    }
    zoomed = zoomIn;
    return true;
}

void SpectrumDrawViewBase::ApplyZoomState(QRectF rect, const ZOOM_STATE& state)
{
    const QSize available = AvailableSize();
    if (available.width() <= 0 || available.height() <= 0 || imageWidth <= 0 || imageHeight <= 0)
        return;
    resetTransform();
    const float s = state.scale;
    scale = s;

    const int viewW = int(float(imageWidth) * s);
    const int viewH = std::max(int(float(imageHeight) * s), 1);
    int vpW = available.width(), vpH = available.height();
    if (rect.width() * s >= available.width() || rect.height() * s >= available.height() || history.size() < 2) {
        vpW = std::min(vpW, int(rect.width() * s));
        vpH = std::min(vpH, int(rect.height() * s));
    }
    // Never more than the scaled image.
    vpW = std::clamp(vpW, 1, std::max(viewW, 1));
    vpH = std::clamp(vpH, 1, viewH);
    const QSize viewport(vpW, vpH);

    emit SignalImageChange(viewport);
    setFixedSize(viewW, viewH);
    ApplyScale(s);

    // The state's centre in view pixels, and where the frame can pan to
    // bring it to the middle (the frame stops at the image's edges).
    const QPointF c(state.centre.x() / imageWidth * viewW, state.centre.y() / imageHeight * viewH);
    const double left = std::round(std::clamp(c.x() - vpW / 2.0, 0.0, double(viewW - vpW)));
    const double top = std::round(std::clamp(c.y() - vpH / 2.0, 0.0, double(viewH - vpH)));
    emit SignalSetSliderPosition(QPointF(left, top));

    // The part of the image the frame shows, in image pixels.
    double xmin = 0, xmax = imageWidth, ymin = 0, ymax = imageHeight;
    if (vpW < viewW) {
        xmin = left / s;
        xmax = std::min((left + vpW) / s, double(imageWidth));
    }
    if (vpH < viewH) {
        ymin = top / s;
        ymax = std::min((top + vpH) / s, double(imageHeight));
    }
    emit SignalNewRect(xmin, xmax, ymin, ymax);
    region = QRectF(xmin / imageWidth, ymin / imageHeight, xmax / imageWidth, ymax / imageHeight);

    const QPointF point = c / s;
    releasePos = SceneToView(point);
    released = true;
    emit SignalPressPosChange(point, region);
    emit SignalPressPosChangeStatic(point, region, true);
    emit SignalAnchorPosChange(ToParent(point));
}

void SpectrumDrawViewBase::SetViewGeometry()
{
    qCDebug(lcShellFrame) << "SpectrumDrawViewBase::SetViewGeometry"
                          << "pressPoint:" << pressPos << ",releasePoint:" << releasePos;
    if (releasePos.x() >= pressPos.x()) {
        // From the top-left to the bottom-right corner, whichever way the
        // drag went vertically.
        const QRectF rect = QRectF(ViewToScene(pressPos), ViewToScene(releasePos)).normalized();
        if (ComputeZoomState(rect, true))
            ApplyZoomState(rect, current);
    } else if (ComputeZoomState(QRectF(), false)) {
        ApplyZoomState(QRectF(0, 0, imageWidth, imageHeight), current);
    }
}

void SpectrumDrawViewBase::Refit()
{
    if (staticMode && !realImage)
        return;
    if (history.size() >= 2) {
        const ZOOM_STATE last = history.last();
        current = last;
        // The same rectangle at the scale the new room gives, in place of
        // the last entry: resizing while zoomed adds no zoom step.
        history.removeLast();
        if (ComputeZoomState(last.rect, true))
            ApplyZoomState(last.rect, current);
        else
            history.append(last);
        return;
    }
    ClearHistory();
    FitToView(true);
}
