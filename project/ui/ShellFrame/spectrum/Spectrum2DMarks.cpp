// Peak marks and the click read-out of the 2D curve frame.
#include "Spectrum2DDrawFrameBase.h"

#include "CommonKit.h"
#include "SpectrumUIManager.h"

#include <qcustomplot.h>

// Draws the peak marks and the click read-out as plot items over the curve, from state that other
// methods leave behind: PlotCurve stores the peaks and samples, the mouse release stores
// releasePos. Both kinds of items are removed and built anew on each update, so they can be
// refreshed after a new curve or a settings change. The plot owns the items, and the frame's
// pointers to them are dropped as soon as they are removed.
void Spectrum2DDrawFrameBase::RemovePeakMarks()
{
    for (QCPAbstractItem* item : peakItems)
        plot->removeItem(item);
    peakItems.clear();
}

void Spectrum2DDrawFrameBase::UpdatePeakMarks()
{
    RemovePeakMarks();
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    if (!settings->IsDisplayMode2DPeak() || peaks.empty())
        return;
    QCPGraph* graph = plot->graph(0);
    for (int p : peaks) {
        // A peak is a sample index and may stem from an earlier, longer curve. After ClearCurve
        // the graph has one point, so only index 0 would pass.
        if (p < 0 || p >= graph->dataCount())
            continue;
        const double x = Converted(p);
        auto* tracer = new QCPItemTracer(plot);
        tracer->setGraph(graph);
        tracer->setGraphKey(x);
        tracer->setInterpolating(true);
        tracer->setStyle(QCPItemTracer::tsCircle);
        tracer->setPen(settings->GetPeakPen());
        tracer->setBrush(QBrush(settings->GetPeakColor()));
        tracer->setSize(settings->GetPeakSize());

        auto* text = new QCPItemText(plot);
        text->position->setType(QCPItemPosition::ptPlotCoords);
        text->position->setCoords(x, graph->data()->at(p)->value);
        // The position is the lower right corner of the text, which puts the label up and to the
        // left of the peak.
        text->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
        text->setText(QString::number(x, 'g', 6));
        text->setTextAlignment(Qt::AlignCenter);
        text->setPadding(QMargins(0, 0, 5, 0));
        text->setColor(Qt::black);
        text->setFont(LabelFont());
        peakItems.append(tracer);
        peakItems.append(text);
    }
}

QString Spectrum2DDrawFrameBase::GetCursorText() const
{
    return cursorText ? cursorText->text() : QString();
}

void Spectrum2DDrawFrameBase::RemoveCursorReadout()
{
    if (cursorText)
        plot->removeItem(cursorText);
    if (cursorTracer)
        plot->removeItem(cursorTracer);
    cursorText = nullptr;
    cursorTracer = nullptr;
}

void Spectrum2DDrawFrameBase::UpdateCursorReadout()
{
    RemoveCursorReadout();
    if (releasePos.isNull())
        return; // no read-out before the first click
    // Converted afresh from the stored screen position, so after a zoom the read-out stays under
    // the same pixel and shows that pixel's new coordinate.
    const double m = plot->xAxis->pixelToCoord(releasePos.x());

    // The sample nearest to m among the two that bracket it, so that the
    // value belongs to the position shown; outside the samples the nearest
    // end (left of the first: the sample at the whole position, if any).
    double value = 0.0;
    if (!samples.isEmpty()) {
        if (m < samples.firstKey()) {
            value = samples.value(double(int(m)), 0.0);
        } else if (m > samples.lastKey()) {
            value = samples.last();
        } else {
            // m is at least the first key here, so there is always a sample before the upper
            // bound. If m equals the last key, above is the end and must not be read, hence the
            // test for it first. With samples at 10 and 11, m = 10.4 takes the one at 10; a tie
            // also takes the lower.
            auto above = samples.upperBound(m);
            auto below = std::prev(above);
            value = (above != samples.end() && above.key() - m < m - below.key()) ? above.value() : below.value();
        }
    }

    cursorText = new QCPItemText(plot);
    cursorText->setColor(Qt::black);
    cursorText->position->setType(QCPItemPosition::ptPlotCoords);
    cursorText->position->setCoords(m, value);
    const int lift = -CommonKit::GetActualSize(20);
    // Keeps the text inside the plot: on an axis from 0 to 1000, a click at 700 puts it left of
    // the cursor, one at 300 right of it.
    if (m > plot->xAxis->range().upper / 2) {
        cursorText->setPositionAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cursorText->setPadding(QMargins(0, lift, 15, 0));
    } else {
        cursorText->setPositionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        cursorText->setPadding(QMargins(15, lift, 0, 0));
    }
    // Positions above 1 are shown whole, smaller ones with six decimals: 512.4 reads 512, and 0.25
    // reads 0.250000.
    cursorText->setText("[" + tr("Pos : ") + QString::number(m, 'f', m > 1 ? 0 : 6) + ", " + tr("Value : ") +
                        QString::number(value, 'f', 0) + "]");
    cursorText->setFont(LabelFont());

    cursorTracer = new QCPItemTracer(plot);
    cursorTracer->setGraph(plot->graph(0));
    cursorTracer->setGraphKey(m);
    // The cross sits on the line between two samples, whereas the text gives the value of the
    // nearest sample.
    cursorTracer->setInterpolating(true);
    cursorTracer->setStyle(QCPItemTracer::tsCrosshair);
    cursorTracer->setPen(QPen(Qt::red, CommonKit::GetActualSize(2)));
    cursorTracer->setSize(CommonKit::GetActualSize(40));
}
