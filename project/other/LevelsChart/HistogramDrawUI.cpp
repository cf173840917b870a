/*
 * Draws a histogram with grid, two draggable level lines and a gamma curve, and turns mouse input
 * into signals. SetData stores bins and ranges, ComputeAxes derives tick positions and emits them,
 * and paintEvent draws from that stored state. Zoom and offset select the visible part, with
 * offset counted in 256ths of the full range; First and Last convert it to values. Level lines are
 * stored as ratios, with leftX and rightX as pixel copies for hit testing. Painting does not
 * recompute the axes, so ComputeAxes must run after a change of zoom, offset, range or size.
 */
#include "HistogramDrawUI.h"

#include "CommonKit.h"
#include "HistogramAxis.h"
#include "LevelsChartLog.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Scale() reaches this value at a bit range of 24. Above it no bars, range label or horizontal
// ticks are produced.
constexpr float MaxScale = 65536.0f;

// Converts with saturation, since casting a double outside the int range is undefined. The negated
// comparison also catches NaN, which gives the smallest int.
int ToInt(double value)
{
    if (!(value > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace

HistogramDrawUI::HistogramDrawUI(QWidget* parent)
    : QWidget(parent)
{
    // Delivers moves without a pressed button. mouseMoveEvent needs them to find the line under
    // the pointer before a press can grab it.
    setMouseTracking(true);
    resize(356, 166);
}

float HistogramDrawUI::Scale() const
{
    // 1/2^(8-R) for 8-bit data and 2^(R-8) for deeper data: the same number.
    return std::ldexp(1.0f, bitRange - 8);
}

// First visible value: offset 64 at a bit range of 10 gives 64 * 4 = 256.
int HistogramDrawUI::First() const
{
    return ToInt(double(offset) * Scale());
}

// Last visible value, inclusive. With offset 64, zoom 2 and a bit range of 10 it is (64 + 128) * 4
// - 1 = 767.
int HistogramDrawUI::Last() const
{
    return ToInt(double(offset + int(256 / zoom)) * Scale() - 1);
}

// Largest offset that keeps the view inside the range: 0 at zoom 1, 192 at zoom 4.
int HistogramDrawUI::MaxOffset() const
{
    return int(256 - 256 / zoom);
}

QString HistogramDrawUI::RangeLabel() const
{
    if (Scale() > MaxScale)
        return QString();
    return QStringLiteral("X%1 [%2, %3]").arg(int(zoom)).arg(First()).arg(Last());
}

// bins must hold BinCount values, or be null to keep the present ones and change just the ranges
// and flags.
void HistogramDrawUI::SetData(const QColor& colour, const int* bins, int depth, int min, int max, int range,
                              bool heldFlag)
{
    barColor = colour;
    if (liveBins.empty())
        liveBins.assign(BinCount, 0);
    if (bins)
        std::copy(bins, bins + BinCount, liveBins.begin());
    // Takes the copy once, when the flag goes from off to on; later calls with the flag set leave
    // it alone. It has to come after the new bins are stored and before held is overwritten.
    if (heldFlag && !held)
        heldBins = liveBins;
    bitRange = range;
    countMin = min;
    countMax = max;
    held = heldFlag;
    dataDepth = depth;
    ComputeAxes();
    update();
}

// Keeps the pixel column in step with the ratio, because mouseMoveEvent compares the pointer with
// leftX and not with the ratio.
void HistogramDrawUI::SetLeftRatio(double ratio)
{
    leftRatio = ratio;
    leftX = int((width() - 1) * ratio);
    update();
}

void HistogramDrawUI::SetRightRatio(double ratio)
{
    rightRatio = ratio;
    rightX = int((width() - 1) * ratio);
    update();
}

void HistogramDrawUI::SetBitRange(int range)
{
    bitRange = range;
    ComputeAxes();
    update();
}

// min and max limit the gamma set by dragging; value is stored as given. No repaint is requested
// here.
void HistogramDrawUI::SetGammaRange(float min, float max, float value, bool show)
{
    gammaMin = min;
    gammaMax = max;
    gamma = value;
    gammaShown = show;
}

// Rebuilds ticks, labels and grid positions from the present size, zoom and counts. Without a
// positive countMax the old lists stay and no signal is sent.
void HistogramDrawUI::ComputeAxes()
{
    if (countMax <= 0)
        return;
    const int w = width();
    const int h = height();
    hTicks.clear();
    hTickPos.clear();
    hMinorPos.clear();
    if (Scale() <= MaxScale) {
        const int first = First();
        const int last = Last();
        hTicks = HistogramAxis::Ticks(first, last, 3);
        if (first == last) {
            hTickPos = {1.0, double(w)};
        } else {
            // Maps first to 1 and last to w + 1. For 0 to 255 on a width of 356, tick 80 lands at
            // about 112.7.
            for (int v : qAsConst(hTicks))
                hTickPos.append((double(v) - first) * w / (double(last) - first) + 1);
        }
        hMinorPos = HistogramAxis::MinorPositions(hTickPos, w);
        // Added after the minor positions are computed, because MinorPositions takes its spacing
        // from the first entries and needs ascending order. Values and positions must stay paired
        // by index for the signal.
        hTicks.append(first);
        hTickPos.append(0.0);
    }
    emit signalPaintHorizontalText(hTicks, hTickPos);

    vTicks = HistogramAxis::Ticks(countMin, countMax, 2);
    vTickPos.clear();
    if (countMin == countMax) {
        vTickPos = {0.0, double(h)};
    } else {
        for (int v : qAsConst(vTicks))
            vTickPos.append((double(v) - countMin) * (h + 1) / (double(countMax) - countMin));
    }
    vMinorPos = HistogramAxis::MinorPositions(vTickPos, w);
    // Turned over at the end, since widget y grows downwards while MinorPositions needs rising
    // values. With counts 0 to 1000 and h = 166, tick 500 moves from 83.5 to 82.5.
    for (double& y : vTickPos)
        y = h - y;
    for (double& y : vMinorPos)
        y = h - y;
    emit signalPaintVerticalText(vTicks, vTickPos);
}

void HistogramDrawUI::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    // Before the first data just the frame is drawn.
    if (ShownBins().empty() || countMax < 0)
        return;
    PaintBars(painter);
    if (countMax != 0 && !hTicks.isEmpty())
        PaintGrid(painter);
    PaintLevelLines(painter);
    PaintGamma(painter);
}

// Draws the bins from First to Last, where a bin value of 1000 fills the plot height, and then the
// range label in the top right corner.
void HistogramDrawUI::PaintBars(QPainter& painter)
{
    if (Scale() > MaxScale)
        return;
    const std::vector<int>& bins = ShownBins();
    const int first = First();
    const int last = Last();
    // Also guarantees that the divisor last - first + 1 below is at least 1.
    if (last < first)
        return;
    painter.save();
    painter.setPen(barColor);
    painter.setBrush(barColor);
    const int zoomInt = int(zoom);
    const float plotHeight = float(height() - 2);
    const float step = float(width() - 3) / float(double(last) - first + 1);
    const float barWidth = dataDepth > 8 ? 16 * step : step;
    float x = 1.0f;
    // Bins beyond the array are empty: only the existing ones are visited.
    const int from = std::max(first, 0);
    // Moves x past the values skipped at the start, so each bar keeps its place on the axis.
    x += step * float(from - first);
    const int to = std::min(last, BinCount - 1);
    // x advances in the loop header, so an empty bin skipped by continue still takes up its space.
    for (int i = from; i <= to; ++i, x += step) {
        const int v = bins[size_t(i)];
        if (v <= 0)
            continue;
        const float barHeight = float(v) * plotHeight / 1000.0f;
        float top = plotHeight - barHeight;
        if (top < 0)
            top = plotHeight;
        painter.fillRect(QRectF(x, top, barWidth, barHeight), barColor);
        // At zoom 1 a bar can be much thinner than a pixel: 65536 values on a width of 356 give
        // about 0.09 even for the 16-fold bar. The line keeps it visible.
        if (zoomInt == 1)
            painter.drawLine(QPointF(x, top), QPointF(x, plotHeight));
    }
    painter.restore();

    const QString label = RangeLabel();
    const int boxWidth = CommonKit::GetActualSize(painter.fontMetrics().horizontalAdvance(label) + 10);
    const int boxHeight = CommonKit::GetActualSize(20);
    painter.setPen(Qt::black);
    painter.drawText(QRect(width() - boxWidth, 4, boxWidth, boxHeight), Qt::AlignCenter, label);
}

void HistogramDrawUI::PaintGrid(QPainter& painter)
{
    painter.save();
    painter.setPen(QPen(QColor(1, 1, 1, 45), 0.9));
    for (const QVector<double>* list : {&hTickPos, &hMinorPos})
        for (double x : *list)
            painter.drawLine(QPointF(x, 1), QPointF(x, height()));
    for (const QVector<double>* list : {&vTickPos, &vMinorPos})
        for (double y : *list)
            painter.drawLine(QPointF(0, y), QPointF(width(), y));
    painter.restore();
}

void HistogramDrawUI::PaintLevelLines(QPainter& painter)
{
    const int w = width();
    if (rightShown) {
        painter.setPen(Qt::darkGray);
        const int x = int((w - 1) * rightRatio);
        painter.drawLine(x, 0, x, height());
    }
    // Drawn after the right line, so the left one is on top where both share a column.
    if (leftShown) {
        painter.setPen(Qt::black);
        const int x = int((w - 1) * leftRatio);
        painter.drawLine(x, 0, x, height());
    }
}

// Draws i to the power of gamma between the two level lines, scaled so that 255 reaches the top.
// Both lines must be shown and have valid ratios, as they set the curve's ends.
void HistogramDrawUI::PaintGamma(QPainter& painter)
{
    if (!gammaShown || std::isnan(leftRatio) || std::isnan(rightRatio) || countMax == 0 || !leftShown
        || !rightShown)
        return;
    const int w = width();
    const int h = height();
    float values[256];
    for (int i = 0; i < 256; ++i)
        values[i] = std::pow(float(i), gamma);
    const float x0 = float((w - 1) * leftRatio);
    const float step = float(int((w - 1) * (rightRatio - leftRatio))) / 256.0f;
    const float yscale = values[255] > 0 ? float(h) / values[255] : 0.0f;
    painter.save();
    painter.setPen(QColor(1, 1, 1, 45));
    painter.setBrush(QColor(1, 1, 1, 45));
    QPolygonF curve;
    float x = x0;
    for (int i = 0; i < 256; ++i, x += step)
        curve.append(QPointF(x, h - yscale * values[i]));
    painter.drawPolyline(curve);
    // The height uses the value at 128, as the hit test in mousePressEvent does; change both
    // together or the handle cannot be grabbed where it is drawn.
    const QPointF handle(double(w - 1) * leftRatio + 127 * step, h - yscale * values[128]);
    painter.drawEllipse(handle, 6, 6);
    painter.restore();
    if (gammaDrag) {
        const int box = dataDepth == 8 ? 80 : 100;
        painter.setPen(Qt::black);
        painter.drawText(QRect(w - box, h - 25, box, 20), Qt::AlignCenter,
                         tr("Gamma:") + QString::number(double(gamma), 'f', 2));
    }
}

// The ratios stay fixed, so the lines keep their relative place while their pixel columns and the
// axis positions are recomputed.
void HistogramDrawUI::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    leftX = int((width() - 1) * leftRatio);
    rightX = int((width() - 1) * rightRatio);
    if (!liveBins.empty()) {
        ComputeAxes();
        update();
    }
}

// Starts one of three drags: a level line, the gamma handle or the visible range. The line is the
// one found by the last mouse move.
void HistogramDrawUI::mousePressEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    buttonDown = true;
    lastX = x;
    if (dragTarget != DragNone)
        linePressed = true;
    if (event->button() == Qt::LeftButton) {
        const float w = float(width());
        const float h = float(height());
        const float hx = w * float(leftRatio) + float(rightRatio - leftRatio) * w * 0.5f;
        const float hy = h - std::pow(128.0f, gamma) * h / std::pow(255.0f, gamma);
        // Accepts presses less than 10 pixels from the centre on each axis, a little more than the
        // drawn radius of 6.
        if (x > hx - 10 && x < hx + 10 && y > hy - 10 && y < hy + 10)
            gammaDrag = true;
    }
}

void HistogramDrawUI::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->pos().x();
    const int y = event->pos().y();
    const int w = width();
    const int h = height();
    if (std::abs(x - leftX) <= 2) {
        dragTarget = DragLeft;
        setCursor(Qt::SizeHorCursor);
    } else if (std::abs(x - rightX) <= 2) {
        dragTarget = DragRight;
        setCursor(Qt::SizeHorCursor);
    } else if (!linePressed) {
        // Reached only with no line held. During a drag the target is kept when the pointer runs
        // ahead of the line by more than 2 pixels.
        dragTarget = DragNone;
        setCursor(Qt::ArrowCursor);
    }

    if (linePressed) {
        if (dragTarget == DragLeft) {
            // Stops one pixel short of the right line, so dragging cannot make the lines meet or
            // cross.
            leftX = std::min(std::max(x, 0), rightX - 1);
            leftRatio = w > 1 ? double(leftX) / (w - 1) : 0.0;
            emit signalMoveLeftPosition(leftRatio);
        } else if (dragTarget == DragRight) {
            rightX = std::min(std::max(x, leftX + 1), w - 1);
            rightRatio = w > 1 ? double(rightX) / (w - 1) : 0.0;
            emit signalMoveRightPosition(rightRatio);
        }
        // A held line takes precedence: neither panning nor a gamma change happens in the same
        // move.
        return;
    }

    if (buttonDown && !gammaDrag) {
        // One pixel shifts the view by one 256th of the range, and dragging left shows higher
        // values. At zoom 1 MaxOffset is 0, so nothing moves.
        offset = std::min(std::max(lastX - x + offset, 0), MaxOffset());
        lastX = x;
        ComputeAxes();
        emit signalZoomChanged();
    }
    // y must be above 0 because its logarithm is taken below.
    if (gammaDrag && y > 0 && y < h) {
        // Both formulas give 1 at the middle. With h = 166, half is 83: y = 123 gives 40 / 20 + 1
        // = 3, and y = 9 gives about 0.5. A half of 1 would divide by log(1) = 0.
        const int half = h / 2;
        if (half <= 1)
            return;
        // Below the middle each 20 pixels add 1 (the logarithm of a power of
        // `half`, taken directly so that no power overflows); above it the
        // gamma falls with the logarithm of the height.
        float value = y > half ? float(y - half) / 20.0f + 1.0f
                               : float(std::log(double(y)) / std::log(double(half)));
        value = std::min(std::max(value, gammaMin), gammaMax);
        gamma = value;
        emit signalSetGamma(gamma);
        qCDebug(lcLevelsChart, "[%s:%d %s] pos().y(): %d", __FILE__, __LINE__, Q_FUNC_INFO, y);
        qCDebug(lcLevelsChart, "[%s:%d %s] gamma: %f", __FILE__, __LINE__, Q_FUNC_INFO, double(gamma));
        update();
    }
}

void HistogramDrawUI::mouseReleaseEvent(QMouseEvent*)
{
    buttonDown = false;
    linePressed = false;
    gammaDrag = false;
}

// Limits the zoom to 1 to 32 and returns to the start of the range, as the old offset could exceed
// the new MaxOffset. Callers must run ComputeAxes themselves.
void HistogramDrawUI::SetZoom(float value)
{
    zoom = std::min(std::max(value, 1.0f), 32.0f);
    offset = 0;
}

void HistogramDrawUI::wheelEvent(QWheelEvent* event)
{
    SetZoom(event->angleDelta().y() > 0 ? zoom * 2 : zoom / 2);
    emit signalZoomChanged();
    ComputeAxes();
    event->accept();
}

// Halves the zoom, down to 1, so more values become visible. Unlike the wheel, it sends no
// signalZoomChanged and requests the repaint itself.
void HistogramDrawUI::SlotZoomIn()
{
    SetZoom(zoom / 2);
    ComputeAxes();
    update();
}

// Doubles the zoom, up to 32: from 1 to 2 the visible part shrinks from 256 to 128 units of
// offset.
void HistogramDrawUI::SlotZoomOut()
{
    SetZoom(zoom * 2);
    ComputeAxes();
    update();
}
