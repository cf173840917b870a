/*
 * Draws a record's counts as vertical bars in a frame. SetData keeps a copy of the counts, and
 * paintEvent fits them to the current size and leaves the result in bars, so new data shows up in
 * GetBars only after the next paint.
 */
#include "LevelsChartEx.h"

#include "PanelDeckLog.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

LevelsChartEx::LevelsChartEx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LevelsChartEx"));
    resize(400, 300);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumSize(0, 200);
    setWindowTitle(QCoreApplication::translate("LevelsChartEx", "Form"));
    qCDebug(lcPanelDeck) << "LevelsChartEx init" << static_cast<void*>(this);
}

void LevelsChartEx::SetData(const double* values, int count, int lo, int hi)
{
    if (!values)
        return;
    // The record's length bounds what may be read, whatever its range says.
    // A range of a 32-bit still spans more values than an int counts.
    const int n = int(std::max<qint64>(0, std::min<qint64>(count, qint64(hi) - lo + 1)));
    // With count 65536, lo 100 and hi 299 this takes the first 200 counts; a hi below lo takes
    // none and empties the chart.
    bins = QVector<double>(values, values + n);
    update();
}

void LevelsChartEx::Clear()
{
    bins.clear();
    bars.clear();
    update();
}

void LevelsChartEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF frame(5, 3, width() - 10, height() - 10);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(frame);
    bars.clear();
    if (bins.isEmpty())
        return;
    const auto range = std::minmax_element(bins.cbegin(), bins.cend());
    const double low = *range.first;
    // Heights are measured from the smallest count: 10, 20 and 30 give no height, half and the
    // full height.
    const double spread = *range.second - low;
    const double w = frame.width() - 2;
    const double h = frame.height() - 2;
    const double x0 = frame.left() + 1;
    const double base = frame.top() + 1 + h;
    const int n = bins.size();
    bars.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Each bar stands at the right end of its slot: 4 bins over a width of 200 lie 50, 100,
        // 150 and 200 from x0.
        const double x = x0 + (i + 1) * w / n;
        // All counts equal: every bar has no height.
        const double height = spread > 0.0 ? (bins[i] - low) * h / spread : 0.0;
        bars.append(QLineF(x, base - height, x, base));
    }
    painter.setPen(QPen(barColour, 1));
    painter.drawLines(bars);
}
