/*
 * Paints a profile as a curve with grid, marks and labels. SetData stores the samples already
 * scaled to the plot's height, together with the raw extremes; paintEvent takes the left margin
 * from the width of the maximum's label, lays out both axes from it and draws the curve last, on
 * top. Widget y grows downwards, so heights are flipped as plotHeight minus value. The tick
 * functions are static and use no widget state, which lets both axes share them.
 */
#include "HistogramDrawUI.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <limits>

namespace {

const QColor kGridColour(250, 250, 250, 200);
const QColor kCurveColour(40, 128, 140, 255);

// A point with its coordinates truncated toward zero, as the plot draws them.
QPoint Truncated(double x, double y)
{
    return QPoint(int(x), int(y));
}

} // namespace

LineProfileDrawUI::LineProfileDrawUI(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HistogramDrawUI"));
    resize(400, 196);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumSize(0, 100);
    setWindowTitle(QCoreApplication::translate("HistogramDrawUI", "Form"));
    // The height has to be fixed before the lines below read it: 200 gives bottom 180 and, with
    // top 1, plotHeight 180. Painting recomputes only the horizontal values, so these two stay as
    // set here.
    setFixedHeight(200);
    bottom = height() - 20;
    plotHeight = bottom - top + 1;
    right = width() - 3;
    plotWidth = right - left + 1;
}

LineProfileDrawUI::~LineProfileDrawUI() = default;

void LineProfileDrawUI::SetData(const double* values, int n)
{
    if (!values || n < 4)
        return;
    // This only queues a repaint, which runs after the method has returned and so sees the new
    // fields complete.
    update();
    count = n;
    scaled.reset(new double[size_t(n)]);
    const auto range = std::minmax_element(values, values + n);
    minimum = *range.first;
    maximum = *range.second;
    // The 1 added to the spread keeps the divisor above zero for a flat profile and the peak just
    // under the full height: for values from 0 to 99 and a height of 180, 99 becomes 99 * 180 /
    // 100 = 178.2.
    for (int i = 0; i < n; ++i)
        scaled[i] = (values[i] - minimum) * plotHeight / (maximum - minimum + 1.0);
}

void LineProfileDrawUI::Clear()
{
    scaled.reset();
    count = 0;
    update();
}

int LineProfileDrawUI::MajorStep(int raw)
{
    raw = std::max(raw, 1);
    int power = 1;
    int lead = raw;
    // Each pass drops one digit: 341 becomes 34, then 3, while power grows to 100, so the result
    // is 300.
    while (lead >= 10) {
        lead /= 10;
        power *= 10;
    }
    // 10 to the number of digits of raw, times the leading digit, over 10.
    return power * lead;
}

QVector<int> LineProfileDrawUI::CalcMajorTicks(int lo, int hi, int n)
{
    QVector<int> ticks;
    if (n <= 0)
        return ticks;
    // A profile of a 32-bit still may span the whole int range.
    const qint64 raw = (qint64(hi) - lo + 1) / n;
    const int step = MajorStep(int(std::min<qint64>(raw, std::numeric_limits<int>::max())));
    // Steps past lo and then back to a multiple of step: lo 100, hi 900 and n 3 give raw 267 and
    // step 200, so first is 300 - 100 = 200 and the ticks are 200, 400, 600, 800. The 64-bit t can
    // pass hi without overflowing near the top of the int range.
    const qint64 first = (qint64(lo) + step) - (qint64(lo) + step) % step;
    for (qint64 t = first; t < hi; t += step)
        ticks.append(int(t));
    return ticks;
}

QVector<double> LineProfileDrawUI::CalcMinorTicks(const QVector<double>& majors, double low, double high)
{
    QVector<double> minors;
    if (majors.isEmpty())
        return minors;
    // A single major has no neighbour to measure a gap to, so its distance from zero is divided
    // instead. For majors 100 and 200, s is 20; with low 30 the marks before the first are 80, 60
    // and 40, as 20 is already out of range.
    const double s = majors.size() > 1 ? (majors[1] - majors[0]) / 5 : majors[0] / 5;
    for (int k = 1; k <= 4 && majors[0] - k * s > low; ++k)
        minors.append(majors[0] - k * s);
    for (int i = 0; i + 1 < majors.size(); ++i)
        for (int k = 1; k <= 4; ++k)
            minors.append(majors[i] + k * s);
    if (majors.size() > 1)
        for (int k = 1; k <= 4 && majors.last() + k * s < high; ++k)
            minors.append(majors.last() + k * s);
    return minors;
}

void LineProfileDrawUI::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    // Comes first because right-hand labels, plot width and tick positions all build on left.
    // Without data the previous margin stays.
    if (scaled)
        left = metrics.horizontalAdvance(QString::number(int(maximum))) + 5;
    right = width() - 3;
    plotWidth = right - left + 1;
    painter.drawRect(left - 1, top - 1, width() - left, plotHeight + 2);
    if (!scaled)
        return;
    const QPen gridPen(kGridColour);
    const QPen markPen(Qt::black);

    // X axis: sample indices.
    const QVector<int> xTicks = CalcMajorTicks(0, count - 1, 3);
    QVector<double> xs;
    for (int t : xTicks)
        xs.append(double(t) * (right - left + 1) / (count - 1) + left);
    const QVector<double> xMinors = CalcMinorTicks(xs, left, right);
    painter.setPen(gridPen);
    for (double x : xs)
        painter.drawLine(Truncated(x, top), Truncated(x, bottom));
    painter.setPen(markPen);
    for (double x : xs) {
        painter.drawLine(Truncated(x, top), Truncated(x, top + 5));
        painter.drawLine(Truncated(x, bottom + 1), Truncated(x, bottom - 5));
    }
    for (double x : xMinors) {
        painter.drawLine(Truncated(x, top), Truncated(x, top + 2));
        painter.drawLine(Truncated(x, bottom + 1), Truncated(x, bottom - 2));
    }
    QVector<int> xLabels = xTicks;
    QVector<double> xLabelAt = xs;
    // The ticks start above index 0, so the origin is added here as a label only, without grid
    // line or mark.
    xLabels.append(0);
    xLabelAt.append(left);
    for (int i = 0; i < xLabels.size(); ++i) {
        const QString text = QString::number(xLabels[i]);
        const int w = metrics.horizontalAdvance(text);
        double centre = xLabelAt[i];
        if (centre + w / 2.0 > right)
            centre = right - w / 2.0;
        painter.drawText(Truncated(centre - w / 2.0, height()), text);
    }

    // Y axis: values.
    const int lo = int(minimum);
    const int hi = int(maximum);
    // If both extremes truncate to the same integer there is no tick, so the division by hi - lo
    // in the loop below is not reached.
    const QVector<int> yTicks = CalcMajorTicks(lo, hi, 3);
    QVector<double> ys;
    for (int t : yTicks)
        ys.append((double(t) - lo) * (bottom - top + 1) / (double(hi) - lo) + top);
    // Has to run before the flip: CalcMinorTicks needs majors in ascending order and bounds
    // measured the same way.
    QVector<double> yMinors = CalcMinorTicks(ys, top, bottom);
    for (double& y : ys)
        y = plotHeight - y;
    for (double& y : yMinors)
        y = plotHeight - y;
    painter.setPen(gridPen);
    for (double y : ys)
        painter.drawLine(Truncated(left, y), Truncated(right, y));
    painter.setPen(markPen);
    for (double y : ys) {
        painter.drawLine(Truncated(left, y), Truncated(left + 5, y));
        painter.drawLine(Truncated(right + 1, y), Truncated(right - 5, y));
    }
    for (double y : yMinors) {
        painter.drawLine(Truncated(left, y), Truncated(left + 2, y));
        painter.drawLine(Truncated(right + 1, y), Truncated(right - 2, y));
    }
    const int half = metrics.height() / 2;
    for (int i = 0; i < yTicks.size(); ++i) {
        const QString text = QString::number(yTicks[i]);
        // The clamp keeps the text's baseline from rising above the widget's upper edge.
        double y = ys[i];
        if (y + half < 0)
            y = -half;
        painter.drawText(Truncated(left - metrics.horizontalAdvance(text) - 5, y + half), text);
    }

    // The curve.
    painter.setPen(QPen(kCurveColour));
    if (count <= plotWidth) {
        for (int i = 0; i + 1 < count; ++i) {
            const int x0 = i * plotWidth / (count - 1) + left;
            const int x1 = (i + 1) * plotWidth / (count - 1) + left;
            painter.drawLine(Truncated(x0, plotHeight - scaled[i]), Truncated(x1, plotHeight - scaled[i + 1]));
        }
    } else {
        // With more samples than pixels each column joins two picked samples and skips those
        // between: for 1000 samples on 400 pixels, column 1 runs from sample 2 to sample 5.
        // Stopping before right keeps d + 1 below plotWidth and the index below count; the 64-bit
        // d keeps the product from overflowing.
        for (int x = left; x < right; ++x) {
            const qint64 d = x - left;
            const double from = scaled[d * count / plotWidth];
            const double to = scaled[(d + 1) * count / plotWidth];
            painter.drawLine(Truncated(x, plotHeight - from), Truncated(x + 1, plotHeight - to));
        }
    }
}
