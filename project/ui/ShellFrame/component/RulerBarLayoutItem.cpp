/*
 * Turns a visible stretch of an axis into tick lines and label texts, and paints them from cached
 * lists. The size, rect and value range slots store their input; all but the size slot then
 * rebuild the lists and ask for a repaint. The shared base works in distances along the ruler,
 * while the horizontal and vertical classes supply the axis length and offset, the tick direction,
 * the label positions and the title. Spacing has to be computed before ticks are built, because
 * the tick list is placed by the pixel step left in minorStepPixels.
 */
#include "RulerBarLayoutItem.h"

#include "CommonKit.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace {
// Far more ticks than any ruler can show: a bound for malformed steps.
constexpr int kMaxTicks = 100000;
} // namespace

// The ruler starts without ticks: the pixel step is zero until ApplyGeometry, or a visible rect of
// another size, computes the spacing.
RulerBarLayoutItem::RulerBarLayoutItem(const QString& title, QWidget* parent) : ComponentItem(parent), title(title)
{
}

int RulerBarLayoutItem::NiceCeil(double x)
{
    // Written as a negated comparison so that NaN is rejected too; infinity would not survive the
    // integer conversion below.
    if (!(x > 0.0) || !std::isfinite(x))
        return 0;
    const long long b = (long long)std::ceil(x);
    long long c = 1;
    // Finds the largest power of ten not above b. For x = 15.2, b is 16 and c ends at 10.
    while (c * 10 <= b)
        c *= 10;
    // Integer division rounds the multiple up: 16 gives 10 * (25 / 10) = 20, while 80 gives 10 *
    // (89 / 10) = 80 and is kept.
    return int(c * ((b + c - 1) / c));
}

void RulerBarLayoutItem::ApplyGeometry(QRect r)
{
    // Stored before the spacing is computed, since ItemLength reads itemSize for the pixels per
    // unit.
    itemSize = r.size();
    setGeometry(r);
    ComputeTickSpacing();
    BuildTicks();
    update();
}

// Changes only the length that a value range is spread over. The tick lists stay as they are until
// the next rect, range or geometry call rebuilds them.
void RulerBarLayoutItem::changedActualSize(QSize size)
{
    actualSize = size;
    UpdateAxisLength();
}

void RulerBarLayoutItem::changedActualRect(QRectF rect, bool change)
{
    const QRect old = actualRect;
    actualRect = rect.toRect();
    // Has to come before ComputeTickSpacing, which reads the visible length set here.
    UpdateAxisOffset();
    // Panning at a constant zoom keeps the steps and only moves the ticks; `change` forces new
    // steps even when the rounded size is the same.
    if (!qFuzzyCompare(double(old.width()), double(actualRect.width())) ||
        !qFuzzyCompare(double(old.height()), double(actualRect.height())) || change)
        ComputeTickSpacing();
    BuildTicks();
    update();
}

void RulerBarLayoutItem::changedActualRect(QRectF rect)
{
    changedActualRect(rect, false);
}

void RulerBarLayoutItem::changedTitleName(QString name)
{
    title = name;
    update();
}

void RulerBarLayoutItem::changedShowValueRange(double min, double max)
{
    if (min < 0 || max < 0) {
        // The pair -1, -1 marks "no range", and BuildTickList then labels with axis positions.
        valueMinimum = valueMaximum = -1;
    } else {
        valueMaximum = max;
        // Keeps the range at least 5 wide: 98 to 100 is stored as 95 to 100.
        valueMinimum = min < max - 5 ? min : max - 5;
    }
    BuildTicks();
    update();
}

void RulerBarLayoutItem::ComputeTickSpacing()
{
    const int v = visibleLength;
    if (v <= 0) {
        // Nothing visible: no step, no ticks.
        majorStep = minorStep = minorsPerMajor = 0;
        pixelsPerUnit = minorStepPixels = 0.0;
        return;
    }
    // With 400 units visible on an 800 pixel item, the major step is 80, the minor step goes from
    // 16 up to 20, four minor steps make a major one, and a minor step covers 40 pixels.
    majorStep = NiceCeil(double(v) / majorDivisions);
    minorStep = NiceCeil(std::ceil(double(majorStep) / minorDivisions));
    minorsPerMajor = minorStep > 0 ? int(std::ceil(double(majorStep) / minorStep)) : 0;
    pixelsPerUnit = double(ItemLength()) / v;
    minorStepPixels = minorStep * pixelsPerUnit;
}

void RulerBarLayoutItem::BuildTickList(double offsetPixels, double end)
{
    tickLines.clear();
    labelTickLines.clear();
    labelTexts.clear();
    const double s = minorStepPixels;
    // No visible length or no step: no tick can be placed.
    if (!(s > 0.0) || !std::isfinite(s) || minorsPerMajor <= 0)
        return;
    // The index of the first tick at or after the visible start, counted from axis zero. With a
    // step of 40 pixels and an offset of 130, e is 4 and the first tick lies at 160 - 130 = 30.
    const long long e = (long long)std::ceil(offsetPixels / s);
    const double t0 = double(e) * s - offsetPixels;
    double unit = minorStep, base = 0.0;
    if (valueMinimum >= 0 && valueMaximum >= 0 && axisLength > 0) {
        // The axis mapped linearly onto the value range.
        unit = minorStep * (valueMaximum - valueMinimum) / axisLength;
        base = valueMinimum;
    }
    for (int j = 0; j < kMaxTicks; ++j) {
        // Computed from j each time, so rounding errors do not add up along the ruler.
        const double t = t0 + j * s;
        if (!(t < end))
            break;
        const long long i = e + j;
        // Tested on the index from axis zero, not on j, so major ticks stay at the same axis
        // positions while the view pans.
        const bool major = minorsPerMajor > 0 && i % minorsPerMajor == 0;
        const QLineF line = TickLine(t, major ? majorTickLength : minorTickLength);
        tickLines.append(line);
        if (major && IsLabelled(j, t)) {
            labelTickLines.append(line);
            labelTexts.append(QString::number(double(i) * unit + base, 'f', 0));
        }
    }
}

int RulerBarLayoutItem::LabelPixelSize() const
{
    return CommonKit::GetActualSize(12);
}

void RulerBarLayoutItem::DrawContent(QPainter* painter)
{
    painter->setPen(QPen(color, penWidth));
    painter->drawLines(tickLines);
    QFont font = painter->font();
    // The font is set before the labels and the title are drawn because both are placed by the
    // painter's current font metrics.
    font.setPixelSize(LabelPixelSize());
    painter->setFont(font);
    DrawTickLabels(painter);
    DrawTitle(painter);
}

void RulerBarLayoutItem::DrawTickLabels(QPainter* painter)
{
    for (const Label& label : LabelPlacements(painter->fontMetrics()))
        painter->drawText(label.position, label.text);
}

// ---- horizontal

RulerBarHorizontal::RulerBarHorizontal(const QString& title, QWidget* parent) : RulerBarLayoutItem(title, parent)
{
    setStyleSheet("background-color:rgb(255,0,0)");
}

void RulerBarHorizontal::UpdateAxisLength()
{
    axisLength = actualSize.width();
}

void RulerBarHorizontal::UpdateAxisOffset()
{
    visibleOffset = actualRect.left();
    visibleLength = actualRect.width();
}

void RulerBarHorizontal::BuildTicks()
{
    // A negative left edge counts as zero, so the first tick then stands at the item's left edge.
    BuildTickList(std::max(0, visibleOffset) * pixelsPerUnit, itemSize.width());
}

QLineF RulerBarHorizontal::TickLine(double t, int length) const
{
    return QLineF(t, 0, t, length);
}

bool RulerBarHorizontal::IsLabelled(int, double t) const
{
    // A major tick within the first minor step stays unlabelled, which keeps the centred text away
    // from the left edge.
    return t > minorStepPixels;
}

QVector<RulerBarLayoutItem::Label> RulerBarHorizontal::LabelPlacements(const QFontMetrics& metrics) const
{
    QVector<Label> labels;
    for (int j = 0; j < labelTickLines.size(); ++j) {
        const QPointF end = labelTickLines[j].p2();
        const int tw = metrics.horizontalAdvance(labelTexts[j]);
        // Labels stop at the first one that the right edge would cut.
        if (end.x() + tw / 2.0 > width())
            break;
        // Centres the text under the tick's lower end; drawText takes the baseline, hence half the
        // font height on top of the gap of 6.
        labels.append({QPoint(int(end.x() - tw / 2.0), int(end.y() + 6 + metrics.height() / 2.0)), labelTexts[j]});
    }
    return labels;
}

void RulerBarHorizontal::DrawTitle(QPainter* painter)
{
    if (title.isEmpty())
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const int tw = metrics.horizontalAdvance(title);
    painter->drawText(int((itemSize.width() - tw) / 2.0), int(itemSize.height() - metrics.height()), title);
}

// ---- vertical

RulerBarVertical::RulerBarVertical(const QString& title, QWidget* parent) : RulerBarLayoutItem(title, parent) {}

void RulerBarVertical::UpdateAxisLength()
{
    axisLength = actualSize.height();
}

void RulerBarVertical::UpdateAxisOffset()
{
    visibleOffset = actualRect.top();
    visibleLength = actualRect.height();
}

void RulerBarVertical::BuildTicks()
{
    // Ticks down to and including the last pixel row.
    BuildTickList(visibleOffset * pixelsPerUnit, itemSize.height() + 1);
}

QLineF RulerBarVertical::TickLine(double t, int length) const
{
    // Ticks hang from the right edge.
    return QLineF(itemSize.width(), t, itemSize.width() - length, t);
}

bool RulerBarVertical::IsLabelled(int j, double) const
{
    // The first tick in view gets no label, however far it lies from the top edge.
    return j > 0;
}

QVector<RulerBarLayoutItem::Label> RulerBarVertical::LabelPlacements(const QFontMetrics& metrics) const
{
    QVector<Label> labels;
    // The distance from the tick down to the text baseline, which centres the text roughly on the
    // tick: a font height of 14 gives 6.
    const int d = metrics.height() / 2 - 1;
    for (int j = 0; j < labelTickLines.size(); ++j) {
        const QPointF end = labelTickLines[j].p2();
        // Single labels that the top or bottom edge would cut are skipped.
        if (end.y() + d > height() || end.y() - d < 0)
            continue;
        const int tw = metrics.horizontalAdvance(labelTexts[j]);
        // p2 is the tick's left end, so the text finishes 4 pixels to the left of it.
        labels.append({QPoint(int(end.x() - tw - 4), int(end.y() + d)), labelTexts[j]});
    }
    return labels;
}

void RulerBarVertical::DrawTitle(QPainter* painter)
{
    if (title.isEmpty())
        return;
    const QFontMetrics metrics = painter->fontMetrics();
    const int tw = metrics.horizontalAdvance(title);
    painter->save();
    painter->rotate(270);
    // After the rotation x runs up the item and y runs to the right. With a height of 400 and a
    // title 60 wide, x = -230 starts the text at 230 from the top and ends it at 170, centred. The
    // rotation is undone by restore.
    painter->drawText(int(-(itemSize.height() + tw) / 2.0), int(metrics.height() + 4), title);
    painter->restore();
}
