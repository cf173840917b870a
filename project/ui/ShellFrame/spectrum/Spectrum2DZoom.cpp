// Zoom buttons, drag zoom with its x-range history and the mouse of the 2D
// curve frame.
#include "Spectrum2DDrawFrameBase.h"

#include "view/ShellFrameLog.h"
#include "SpectrumUIManager.h"

#include <qcustomplot.h>

#include <cmath>

namespace {
// A drag shorter than this (horizontally) is a click.
constexpr double kMinDragPixels = 10.0;
} // namespace

// Changes the visible ranges, by fixed steps from the buttons or by dragging with the mouse.
// Press, move and release share pressPos, releasePos and two flags; the release decides between a
// click, which updates the read-out, and a drag, which goes to ApplyRangeZoom. Drags to the right
// push an x range onto rangeHistory and drags to the left take one off, while the button steps
// leave the history alone.
void Spectrum2DDrawFrameBase::SlotZoomIn()
{
    const QCPRange range = plot->yAxis->range();
    // The ends are cut to whole counts before scaling: 0 to 1000 becomes 0 to 900. Zooming out
    // from there gives 990, so the two steps aren't exact inverses.
    plot->yAxis->setRange(int(range.lower), int(range.upper) * 0.9);
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotZoomOut()
{
    const QCPRange range = plot->yAxis->range();
    plot->yAxis->setRange(int(range.lower), int(range.upper) * 1.1);
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotHorizontalZoomIn()
{
    const QCPRange range = plot->xAxis->range();
    const int lo = int(range.lower), hi = int(range.upper);
    // A twentieth of the range goes at each end: 0 to 1000 gives a step of 50 and becomes 50 to
    // 950. Below a range of 20 the step is 0.
    const int g = int((hi - lo) * 0.1 * 0.5);
    plot->xAxis->setRange(std::max(lo + g, int(xLowerLimit)), std::min(hi - g, int(xUpperLimit)));
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotHorizontalZoomOut()
{
    const QCPRange range = plot->xAxis->range();
    const int lo = int(range.lower), hi = int(range.upper);
    const int g = int((hi - lo) * 0.1 * 0.5);
    // Growing stops at the limits of the last plotted curve: 50 to 950 becomes 5 to 995, and a
    // further step ends at the limits.
    plot->xAxis->setRange(std::max(lo - g, int(xLowerLimit)), std::min(hi + g, int(xUpperLimit)));
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotZoomReset()
{
    // Has to run first: it cuts the history to its base and restores that range, and the update
    // after it then fits the data and requests a reset with the next curve.
    ApplyRangeZoom(true);
    SlotDisplayModeUpdate();
}

void Spectrum2DDrawFrameBase::ApplyRangeZoom(bool reset)
{
    if (reset) {
        while (rangeHistory.size() > 1)
            rangeHistory.removeLast();
        if (!rangeHistory.isEmpty())
            plot->xAxis->setRange(rangeHistory.last().first, rangeHistory.last().second);
        plot->rescaleAxes(true);
        ReplotQueued();
        return;
    }
    // Both ends are converted before the range changes, since the conversion depends on the
    // current axis.
    const double c = plot->xAxis->pixelToCoord(pressPos.x());
    const double e = plot->xAxis->pixelToCoord(releasePos.x());
    if (releasePos.x() > pressPos.x()) {
        // With automatic zoom left on, the next live curve would overwrite the dragged range.
        SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
        rangeHistory.append(qMakePair(std::max(c, xLowerLimit), std::min(e, xUpperLimit)));
        plot->xAxis->setRange(c, e);
    } else {
        // With a base and two zooms, the first step back shows the earlier zoom and the second one
        // the whole data. At the base nothing more is removed.
        if (rangeHistory.size() > 1)
            rangeHistory.removeLast();
        if (rangeHistory.size() == 1) {
            plot->rescaleAxes(true);
            SetYRangeWithBlank(plot->yAxis->range().lower, plot->yAxis->range().upper);
        } else if (!rangeHistory.isEmpty()) {
            plot->xAxis->setRange(rangeHistory.last().first, rangeHistory.last().second);
        }
    }
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotCustomPlotMousePress(QMouseEvent* event)
{
    pressPos = event->localPos();
    if (dragRect)
        plot->removeItem(dragRect);
    dragRect = new QCPItemRect(plot);
    // Kept in screen pixels, so a live curve that changes the ranges during the drag doesn't move
    // the rectangle.
    dragRect->topLeft->setType(QCPItemPosition::ptAbsolute);
    dragRect->bottomRight->setType(QCPItemPosition::ptAbsolute);
    dragRect->setPen(QPen(Qt::blue));
    dragRect->setBrush(QBrush(QColor(200, 200, 255, 100)));
    dragRect->topLeft->setCoords(pressPos);
    dragRect->bottomRight->setCoords(pressPos);
    // Shown by the first move only, so a plain click draws no rectangle.
    dragRect->setVisible(false);
    pressed = true;
}

void Spectrum2DDrawFrameBase::SlotCustomPlotMouseMove(QMouseEvent* event)
{
    if (!pressed)
        return;
    dragged = true;
    if (dragRect) {
        dragRect->bottomRight->setCoords(event->localPos());
        dragRect->setVisible(true);
    }
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::SlotCustomPlotMouseRelease(QMouseEvent* event)
{
    releasePos = event->localPos();
    qCDebug(lcShellFrame) << "SlotCustomPlotMouseRelease" << releasePos;
    if (dragRect) {
        dragRect->setVisible(false);
        plot->removeItem(dragRect);
        dragRect = nullptr;
    }
    // Only the horizontal distance counts: a drag 6 pixels wide is a click, however high it is.
    if (dragged && std::abs(releasePos.x() - pressPos.x()) >= kMinDragPixels) {
        SpectrumUIManager::GetInstance()->SetZoomAutoFlag(false);
        ApplyRangeZoom(false);
    } else {
        UpdateCursorReadout();
        ReplotQueued();
    }
    pressed = false;
    dragged = false;
}
