/*
 * Joins the histogram plot to the two slider handles and translates between levels and positions.
 * A position travels as a ratio of the visible window. A dragged line or a moved handle sends its
 * ratio to a slot, ValueOf turns it into a level, and a signal offers that level to the owner. The
 * owner's answer through SetLeftVal or SetRightVal becomes a ratio again and places line and
 * handle. The last levels are stored, so that a zoom can place them anew. Tick values and
 * positions arrive from the plot by signal and are painted here, in the margins around it.
 */
#include "LevelsChart.h"

#include "CommonKit.h"
#include "HistogramDrawUI.h"
#include "LevelsChartLog.h"
#include "SliderControl.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

LevelsChart::LevelsChart(QWidget* parent)
    : QWidget(parent)
{
    InitUI();
}

LevelsChart::~LevelsChart() = default;

void LevelsChart::InitUI()
{
    // The plot comes first: the slider creates its handles only when given a plot, and the loop at
    // the end of this method needs both handles.
    plot = new HistogramDrawUI(this);
    slider = new DoubleSliderControl(plot, this);
    slider->setFixedHeight(CommonKit::GetActualSize(22));
    auto* plotRow = new QHBoxLayout;
    plotRow->setContentsMargins(CommonKit::GetActualSize(6), 0, CommonKit::GetActualSize(6), 0);
    plotRow->addWidget(plot);
    auto* column = new QVBoxLayout(this);
    column->addLayout(plotRow);
    column->addWidget(slider);
    column->setSpacing(1);
    // The 30 pixels on the left hold the vertical labels, which are drawn from x 0.
    // PaintHorizontalText adds the same 30 to the tick positions.
    column->setContentsMargins(30, 0, 0, 0);

    connect(plot, &HistogramDrawUI::signalMoveLeftPosition, this, &LevelsChart::slotMoveLeftPosition);
    connect(plot, &HistogramDrawUI::signalMoveRightPosition, this, &LevelsChart::slotMoveRightPosition);
    connect(plot, &HistogramDrawUI::signalPaintHorizontalText, this, &LevelsChart::slotHorizontalText);
    connect(plot, &HistogramDrawUI::signalPaintVerticalText, this, &LevelsChart::slotVerticalText);
    connect(plot, &HistogramDrawUI::signalZoomChanged, this, &LevelsChart::slotZoomChange);
    // The slot is looked up by name at run time, so the parent's class need not be known here, and
    // a parent without it gets a warning, not a compile error. The link is made once, for the
    // parent given to the constructor.
    if (parent())
        connect(plot, SIGNAL(signalSetGamma(float)), parent(), SLOT(slotSetGamma(float)));
    for (SliderControl* handle : {LeftHandle(), RightHandle()}) {
        connect(handle, &SliderControl::signalMousePressed, this, &LevelsChart::slotMousePressed);
        connect(handle, &SliderControl::signalMouseRelease, this, &LevelsChart::slotMouseRelease);
        connect(handle, &SliderControl::signalMoveSliderControl, this, &LevelsChart::slotMoveCtrl);
    }
}

SliderControl* LevelsChart::LeftHandle() const
{
    return slider->LeftHandle();
}

SliderControl* LevelsChart::RightHandle() const
{
    return slider->RightHandle();
}

void LevelsChart::SetHistogramData(int* bins, int countMin, int countMax, int bitDepth, QColor colour,
                                   int range)
{
    bitRange = range;
    // handleHeld is true only between press and release of a slider handle; the drag slots of the
    // lines leave it alone.
    plot->SetData(colour, bins, bitDepth, countMin, countMax, range, handleHeld);
}

int LevelsChart::ValueOf(double ratio) const
{
    const int lo = plot->First();
    const int hi = plot->Last();
    // Truncates, so ratio 0.5 gives 127 in the window 0 to 255 and 50 + 31 = 81 in the window 50
    // to 113. Ratio 1 gives the last visible bin.
    return lo + int((double(hi) - lo) * ratio);
}

void LevelsChart::SetLeftVal(int value)
{
    // Stored before the window check: a level of 200 is hidden while the window is 0 to 63, and
    // slotZoomChange brings it back once the window reaches it again.
    leftLevel = value;
    const int lo = plot->First();
    const int hi = plot->Last();
    if (value < lo || value > hi) {
        LeftHandle()->hide();
        plot->SetLeftLineShown(false);
        return;
    }
    LeftHandle()->show();
    plot->SetLeftLineShown(true);
    // A window of a single bin has no width to divide by, so the level sits at the left end.
    const double r = hi > lo ? (double(value) - lo) / (double(hi) - lo) : 0.0;
    plot->SetLeftRatio(r);
    LeftHandle()->Place(r);
    // The new position also limits the other handle, which keeps the right handle from being
    // dragged past the left one.
    RightHandle()->SetLowerBound(r);
}

void LevelsChart::SetRightVal(int value)
{
    rightLevel = value;
    const int lo = plot->First();
    const int hi = plot->Last();
    if (value < lo || value > hi) {
        RightHandle()->hide();
        plot->SetRightLineShown(false);
        return;
    }
    // Undoes an earlier hide(), so a level that returns to the window gets both its handle and its
    // line back.
    RightHandle()->show();
    plot->SetRightLineShown(true);
    const double r = hi > lo ? (double(value) - lo) / (double(hi) - lo) : 0.0;
    plot->SetRightRatio(r);
    RightHandle()->Place(r);
    LeftHandle()->SetUpperBound(r);
}

void LevelsChart::SetGammaRange(float min, float max, float gamma, bool show)
{
    gammaMin = min;
    gammaMax = max;
    gammaShown = show;
    plot->SetGammaRange(min, max, gamma, show);
}

void LevelsChart::SetShowBitRange(int range)
{
    plot->SetBitRange(range);
}

void LevelsChart::SetIsDynamicHistogram(bool dynamic)
{
    plot->SetIsDynamicHistogram(dynamic);
}

void LevelsChart::EnabledSlider(int which, bool enabled)
{
    (which != 0 ? RightHandle() : LeftHandle())->setEnabled(enabled);
}

void LevelsChart::EnabledUI(bool enabled)
{
    slider->setEnabled(enabled);
    plot->setEnabled(enabled);
}

void LevelsChart::slotMousePressed()
{
    handleHeld = true;
}

void LevelsChart::slotMouseRelease()
{
    handleHeld = false;
}

// Serves both handles, told apart by controlID. The handle is not placed here: that is left to the
// owner's answer, which may be another level.
void LevelsChart::slotMoveCtrl(int controlID, double ratio)
{
    const int value = ValueOf(ratio);
    if (controlID == 0)
        emit sglSetLeftValue(value);
    else if (controlID == 1)
        emit sglSetRightValue(value);
    plot->update();
}

void LevelsChart::slotMoveLeftPosition(double ratio)
{
    const int value = ValueOf(ratio);
    qCDebug(lcLevelsChart, "LevelsChart::slotMoveLeftPosition:%d", value);
    // Placed before the signal, so an owner that answers at once has the last word on where the
    // handle stands.
    LeftHandle()->Place(ratio);
    emit sglSetLeftValue(value);
}

void LevelsChart::slotMoveRightPosition(double ratio)
{
    const int value = ValueOf(ratio);
    qCDebug(lcLevelsChart, "LevelsChart::slotMoveRightPosition:%d", value);
    emit sglSetRightValue(value);
    // Placed after the signal, so the handle ends at the ratio of the drag itself, not at the one
    // worked out from the truncated level.
    RightHandle()->Place(ratio);
}

// Only stores the lists; of the two label slots, slotVerticalText is the one that asks for a
// repaint.
void LevelsChart::slotHorizontalText(QVector<int> list, QVector<double> posList)
{
    horizontalValues = list;
    horizontalPositions = posList;
}

void LevelsChart::slotVerticalText(QVector<int> list, QVector<double> posList)
{
    // A list of four or more is dropped whole, and the earlier labels stay.
    if (list.size() > 3)
        return;
    verticalValues = list;
    verticalPositions = posList;
    update();
}

void LevelsChart::slotZoomChange()
{
    // The levels are unchanged, but their ratios depend on the window. Both setters therefore work
    // out ratio, visibility and drag limits again; they emit no level signal, so the owner hears
    // nothing.
    SetLeftVal(leftLevel);
    SetRightVal(rightLevel);
}

void LevelsChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (SliderControl* handle : {LeftHandle(), RightHandle()}) {
        // The track width must be set before Place, which computes the pixel from it: ratio 0.5 on
        // a track of 353 lands on 176. The ratio is kept, so the level does not change.
        handle->SetTrackWidth(plot->width());
        handle->Place(handle->Ratio());
    }
}

void LevelsChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::black);
    if (!horizontalValues.isEmpty() && !horizontalPositions.isEmpty())
        PaintHorizontalText(painter, horizontalValues, horizontalPositions, height() - 5, width() - 25);
    if (!verticalValues.isEmpty() && !verticalPositions.isEmpty())
        PaintVerticalText(painter, verticalValues, verticalPositions);
}

namespace {

// Paints into a scratch image with the widget's font, to learn what is drawn.
template <typename Paint> QStringList DrawScratch(const QWidget* widget, Paint paint)
{
    // An image without width or height would be null and could not be painted on, hence the
    // minimum of 1.
    QImage scratch(qMax(1, widget->width()), qMax(1, widget->height()), QImage::Format_ARGB32);
    QPainter painter(&scratch);
    painter.setFont(widget->font());
    return paint(painter);
}

} // namespace

QStringList LevelsChart::DrawnHorizontalLabels() const
{
    return DrawScratch(this, [this](QPainter& painter) {
        return PaintHorizontalText(painter, horizontalValues, horizontalPositions, height() - 5, width() - 25);
    });
}

QStringList LevelsChart::DrawnVerticalLabels() const
{
    return DrawScratch(this, [this](QPainter& painter) {
        return PaintVerticalText(painter, verticalValues, verticalPositions);
    });
}

QStringList LevelsChart::PaintHorizontalText(QPainter& painter, const QVector<int>& list,
                                             const QVector<double>& posList, int y, int xLimit) const
{
    QStringList drawn;
    const QFontMetrics metrics = painter.fontMetrics();
    bool any = false;
    int previousRight = 0;
    const int count = qMin(list.size(), posList.size());
    for (int i = 0; i < count; ++i) {
        const QString text = QString::number(list[i]);
        const int half = metrics.horizontalAdvance(text) / 2;
        // Each label is centred on its tick. One that would pass xLimit is shifted left to end
        // there: with a limit of 395, half a width of 10 and x 390, x becomes 385.
        int x = int(posList[i]) + 30;
        if (x + half > xLimit)
            x = xLimit - half;
        // Labels that merely touch count as overlapping. The first label is exempt, since
        // previousRight holds no real label edge yet.
        if (any && previousRight >= x - half)
            break;
        painter.drawText(x - half, y, text);
        drawn.append(text);
        previousRight = x + half;
        any = true;
    }
    return drawn;
}

QStringList LevelsChart::PaintVerticalText(QPainter& painter, const QVector<int>& list,
                                           const QVector<double>& posList) const
{
    QStringList drawn;
    const int fontHeight = painter.fontMetrics().height();
    const int count = qMin(list.size(), posList.size());
    for (int i = 0; i < count; ++i) {
        const int value = list[i];
        if (value < 0)
            break;
        // The division drops the remainder, so 1999 is shown as "1k" and 2500 as "2k".
        const QString text = value < 1000 ? QString::number(value) : QString::number(value / 1000) + QLatin1Char('k');
        const int y = int(posList[i]);
        // Skips labels near the top edge but goes on with the next one, unlike a negative value,
        // which ends the column. With a font height of 16, y 18 is left out and y 19 is drawn.
        if (y - fontHeight / 2 > 10) {
            painter.drawText(0, y, text);
            drawn.append(text);
        }
    }
    return drawn;
}
