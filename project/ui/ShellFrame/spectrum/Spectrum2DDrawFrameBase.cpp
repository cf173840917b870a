// Construction, the spectrum slots and plotting of the 2D curve frame.
#include "Spectrum2DDrawFrameBase.h"

#include "CommonKit.h"
#include "IntensityManager.h"
#include "LiveView.h"
#include "SettingsHub.h"
#include "view/ShellFrameLog.h"
#include "ShotStore.h"
#include "SignalHub.h"
#include "SpectrumCurveBuffers.h"
#include "SpectrumUIManager.h"
#include "SpectrumZoomUI.h"
#include "WaveCalc.h"

#include <QScrollBar>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>

// Builds the curve frame, connects it to the settings, the zoom buttons, the scroll bar and the
// mouse, and turns incoming spectra into one plotted line. The live slots first take their own
// copy out of the record, the still-image slots get plain arrays, and both end in PlotCurve.
// PlotCurve fills the graph and also the samples, peaks and x limits that the marks, the read-out
// and the zoom steps work from. Settings slots mostly don't re-range the axes themselves: they set
// rangeResetPending, which the next plotted curve consumes.
Spectrum2DDrawFrameBase::Spectrum2DDrawFrameBase(QWidget* parent) : QWidget(parent)
{
    layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    // The wide left margin leaves room for the zoom column, which lies outside the layout. At a
    // scale of 1 the column covers x 5 to 35 inside a margin of 40.
    layout->setContentsMargins(CommonKit::GetActualSize(40), CommonKit::GetActualSize(10),
                               CommonKit::GetActualSize(10), CommonKit::GetActualSize(10));
    // Needs the layout, since it adds the plot to it, and has to precede the mouse connections
    // below, which use the plot pointer.
    CreatePlot();

    zoomUI = new SpectrumZoomUI(this, true);
    PlaceZoomColumn();
    zoomUI->raise();

    trackScrollBar = new QScrollBar(Qt::Horizontal, this);
    trackScrollBar->setFixedHeight(CommonKit::GetActualSize(20));
    // Stays hidden until SlotMultitrackOnFlagChanged shows it and gives it a range.
    trackScrollBar->hide();
    layout->addWidget(trackScrollBar);

    connect(trackScrollBar, &QScrollBar::valueChanged, this, &Spectrum2DDrawFrameBase::SlotScrollValueChanged);
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    connect(settings, &SpectrumUIManager::signalDisplayModeChange, this,
            &Spectrum2DDrawFrameBase::SlotDisplayModeUpdate);
    connect(settings, &SpectrumUIManager::signalDisplayModePropertyChange, this,
            &Spectrum2DDrawFrameBase::SlotDisplayModeUpdate);
    // Both flag signals only request a new range with the next curve; the value they carry is
    // ignored. The slot is overloaded, so qOverload has to pick the bool form.
    connect(settings, &SpectrumUIManager::SignalFVBManualFlagChanged, this,
            qOverload<bool>(&Spectrum2DDrawFrameBase::SlotUpdateResetFlag));
    connect(settings, &SpectrumUIManager::SignalFVBOnFlagChanged, this,
            qOverload<bool>(&Spectrum2DDrawFrameBase::SlotUpdateResetFlag));
    connect(settings, &SpectrumUIManager::SignalUnitRulesChanged, this,
            &Spectrum2DDrawFrameBase::SlotUnitRulesChanged);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomIn, this, &Spectrum2DDrawFrameBase::SlotZoomIn);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomOut, this, &Spectrum2DDrawFrameBase::SlotZoomOut);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomReset, this, &Spectrum2DDrawFrameBase::SlotZoomReset);
    connect(zoomUI, &SpectrumZoomUI::SignalHorizontalZoomIn, this, &Spectrum2DDrawFrameBase::SlotHorizontalZoomIn);
    connect(zoomUI, &SpectrumZoomUI::SignalHorizontalZoomOut, this,
            &Spectrum2DDrawFrameBase::SlotHorizontalZoomOut);
    connect(plot, &QCustomPlot::mousePress, this, &Spectrum2DDrawFrameBase::SlotCustomPlotMousePress);
    connect(plot, &QCustomPlot::mouseMove, this, &Spectrum2DDrawFrameBase::SlotCustomPlotMouseMove);
    connect(plot, &QCustomPlot::mouseRelease, this, &Spectrum2DDrawFrameBase::SlotCustomPlotMouseRelease);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck, this,
            qOverload<>(&Spectrum2DDrawFrameBase::SlotUpdateResetFlag));
    // Attached last, when every member the frame works with has been created.
    GlobalAttachObserver(this);
}

Spectrum2DDrawFrameBase::~Spectrum2DDrawFrameBase()
{
    // Detached before anything is torn down, so that no notification reaches a partly destroyed
    // frame.
    GlobalDetachObserver(this);
    // Cuts the connections from this frame's own signals; those into its slots end with the
    // QObject base.
    disconnect();
}

void Spectrum2DDrawFrameBase::UpdateObserver(int, void*) {}

void Spectrum2DDrawFrameBase::CreatePlot()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    plot = new QCustomPlot(this);
    layout->addWidget(plot, 1);
    // This is the frame's one curve; every later access goes through graph(0).
    plot->addGraph(plot->xAxis, plot->yAxis);
    plot->graph(0)->setPen(settings->GetLinePen());
    plot->setBackground(QBrush(settings->GetBackgroundColor()));
    // The general number format with powers of ten typeset as such, which keeps the labels of
    // large counts short.
    plot->yAxis->setNumberFormat("gb");
    plot->yAxis->setNumberPrecision(4);

    const QFont font = LabelFont();
    plot->xAxis->setLabelFont(font);
    plot->yAxis->setLabelFont(font);
    plot->xAxis->setTickLabelFont(font);
    plot->yAxis->setTickLabelFont(font);
    plot->xAxis->setLabel(settings->GetTitleName());
    plot->yAxis->setLabel(tr("Counts"));
    plot->xAxis->setTicks(true);
    plot->xAxis->setTickLabels(true);
    plot->xAxis2->setVisible(false);
    plot->xAxis2->setTickLabels(false);
    plot->yAxis2->setVisible(false);

    // The first entry is the base of the zoom history: stepping back and resetting remove entries
    // only down to this one.
    rangeHistory = {qMakePair(Converted(0), Converted(FrameWidth()))};
    plot->replot(QCustomPlot::rpRefreshHint);
}

void Spectrum2DDrawFrameBase::PlaceZoomColumn()
{
    // The top lies 215 scaled units above the lower edge and the column is 205 high, which leaves
    // a gap of 10 below it. Because the position depends on the height, it has to be set again on
    // each resize.
    zoomUI->setGeometry(5, height() - CommonKit::GetActualSize(215), CommonKit::GetActualSize(30),
                        CommonKit::GetActualSize(205));
}

void Spectrum2DDrawFrameBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // With true the ranges only grow until the whole curve fits; they don't shrink.
    plot->graph(0)->rescaleAxes(true);
    PlaceZoomColumn();
}

QFont Spectrum2DDrawFrameBase::LabelFont()
{
    QFont font("Segoe UI");
    font.setPixelSize(CommonKit::GetActualSize(12));
    return font;
}

double Spectrum2DDrawFrameBase::Converted(int pixel)
{
    // Preset to the pixel number, which stands as the result if Calculate writes nothing.
    double value = pixel;
    SpectrumUIManager::GetInstance()->Calculate(pixel, value);
    return value;
}

int Spectrum2DDrawFrameBase::FrameWidth()
{
    LiveView* live = LiveView::GetInstance();
    if (live->IsPreviewRunning())
        return int(live->GetStartFrame().width);
    return ShotStore::GetInstance()->CurrentFrameSize().width();
}

bool Spectrum2DDrawFrameBase::IsCurveMode() const
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    return settings->IsDisplayMode2D() || settings->IsDisplayMode2DPeak();
}

void Spectrum2DDrawFrameBase::ReplotQueued()
{
    // Queued requests are merged, so several changes in one pass of the event loop cost one
    // drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void Spectrum2DDrawFrameBase::SetYRangeWithBlank(double lower, double upper)
{
    // The settings keep the ratio at most 0.9; a stray value never divides
    // by zero here.
    const double ratio = std::clamp(SpectrumUIManager::GetInstance()->GetBlankRatio(), 0.0, 0.9);
    // Dividing by the remaining share leaves the blank at the top: with a lower end of 0, an upper
    // end of 800 and a ratio of 0.2, the axis reaches 1000 and the data fills 80 percent of it.
    plot->yAxis->setRange(lower, upper / (1.0 - ratio));
}

// ---- live and still spectra

void Spectrum2DDrawFrameBase::SlotUpdateCurve(void* record)
{
    if (!plot || !IsCurveMode())
        return;
    LINE_CURVE_COPY curves;
    // Without a result to take, the curve on screen stays as it is.
    if (!TakeLineCurves(static_cast<INTENSITY_INFO*>(record), curves))
        return;
    if (SpectrumUIManager::GetInstance()->IsDirectionHorinzontal())
        PlotCurve(curves.horizontal.data(), curves.horizontal.size());
    else
        PlotCurve(curves.vertical.data(), curves.vertical.size());
}

void Spectrum2DDrawFrameBase::SlotUpdateFVB(void* record)
{
    if (!plot || !IsCurveMode())
        return;
    SPECTRUM_CURVE_COPY spectrum;
    if (!TakeSpectrumCurve(static_cast<SPECTRUM_CURVE_BUFFERS*>(record), 0, 1, spectrum))
        return;
    // The local copy may end with this call, because PlotCurve copies the values into the graph.
    PlotCurve(spectrum.values.data(), spectrum.count);
}

void Spectrum2DDrawFrameBase::SlotUpdateMultiTrack(void* record)
{
    if (!plot || !IsCurveMode())
        return;
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    auto* set = static_cast<SPECTRUM_CURVE_BUFFERS*>(record);
    // The bar has two meanings: the track number in the horizontal direction, the pixel position
    // within each track in the vertical one. SlotMultitrackOnFlagChanged sets the range to match.
    const int v = trackScrollBar->value();
    SPECTRUM_CURVE_COPY spectrum;
    if (settings->IsDirectionHorinzontal()) {
        // Track v: one row of the record.
        if (v < 0 || v >= kMaxTracks || !TakeSpectrumCurve(set, v, 1, spectrum))
            return;
        PlotCurve(spectrum.values.data(), spectrum.count);
        return;
    }
    // Vertical: one value per track, all at position v. The track list may
    // be longer than the tracks the record holds.
    const int n = std::min(int(settings->GetMultiTrackList().size()), kMaxTracks);
    if (!TakeSpectrumCurve(set, 0, n, spectrum))
        return;
    // Cleared first, so that tracks the record doesn't hold show 0 and not the value of an earlier
    // record.
    std::fill(std::begin(trackValues), std::end(trackValues), 0);
    // Counts the complete rows actually copied: 6144 values at a width of 2048 make 3 rows, and
    // with 5 tracks in the list the last two stay 0. A width of 0 gives no rows instead of a
    // division by zero.
    const int rows = spectrum.width > 0 ? spectrum.values.size() / spectrum.width : 0;
    if (v >= 0 && v < spectrum.count)
        for (int i = 0; i < std::min(n, rows); ++i)
            trackValues[i] = spectrum.values[v + i * spectrum.width];
    PlotCurve(trackValues, n);
}

void Spectrum2DDrawFrameBase::SlotUpdateImageHorizontalCurve(int* data, int size, int, int count)
{
    if (!SpectrumUIManager::GetInstance()->IsDirectionHorinzontal())
        return;
    // Never reads past the array: a count of 1200 with a size of 1000 plots 1000 values. A
    // negative size becomes 0, which PlotCurve treats as no data.
    PlotCurve(data, std::min(count, std::max(size, 0)));
    // Has to follow PlotCurve, since it measures the data just set.
    if (stillImage)
        RescaleToData();
}

void Spectrum2DDrawFrameBase::SlotUpdateImageVerticalCurve(int* data, int size, int, int count)
{
    // The opposite test to the horizontal slot, so for a given direction only one of the two
    // plots.
    if (SpectrumUIManager::GetInstance()->IsDirectionHorinzontal())
        return;
    PlotCurve(data, std::min(count, std::max(size, 0)));
    if (stillImage)
        RescaleToData();
}

void Spectrum2DDrawFrameBase::PlotCurve(int* data, int count)
{
    // The room the plot has, not the size of the camera frame: spectra of
    // narrow frames (a small region, strong binning) and curves of still
    // images without a camera are drawn like any other.
    if (isVisible() && width() <= kMinPlotWidth)
        return;
    if (!data || count <= 0) {
        ClearCurve();
        return;
    }
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // Zooming by button or drag is held within these limits. The upper one lies one pixel past the
    // last sample: 1024 values end at Converted(1024), while the last point is at Converted(1023).
    xUpperLimit = Converted(count);
    xLowerLimit = Converted(0);
    QVector<double> x(count), y(count);
    // Sorted by converted x, which the nearest-sample search of the read-out relies on. If two
    // pixels convert to the same x, the later one stays.
    QMap<double, double> newSamples;
    int smallest = data[0], largest = data[0];
    for (int i = 0; i < count; ++i) {
        x[i] = Converted(i);
        y[i] = data[i];
        smallest = std::min(smallest, data[i]);
        largest = std::max(largest, data[i]);
        newSamples.insert(x[i], y[i]);
    }
    plot->graph(0)->setData(x, y);
    samples = newSamples;

    // A still image is searched in plain 2D mode too. UpdatePeakMarks draws nothing then, but the
    // peaks are ready when the mode changes to 2DPeak.
    if (settings->IsDisplayMode2DPeak() || stillImage) {
        peaks.clear();
        // The spectra are 32-bit signed values; the peak search reads them
        // as such.
        WaveCalc::Findcurvepeak(reinterpret_cast<unsigned int*>(data), count, settings->GetPeakNumber(), peaks, 15,
                                10.0f, 0);
        // Has to come after setData, because the marks take their heights from the graph by sample
        // index.
        UpdatePeakMarks();
    }
    // The read-out keeps its place on the screen and gets the value of the new curve, so samples
    // must already be replaced.
    UpdateCursorReadout();
    // Without a pending reset or automatic zoom the ranges stay untouched, which keeps a zoomed
    // view steady while live curves arrive.
    if (rangeResetPending || settings->GetZoomAutoFlag()) {
        plot->xAxis->setRange(x[0], x[count - 1]);
        SetYRangeWithBlank(smallest, largest);
        // Only enlarges, so the blank share just added above the curve isn't lost.
        plot->graph(0)->rescaleAxes(true);
        rangeResetPending = false;
    }
    ReplotQueued();
}

void Spectrum2DDrawFrameBase::ClearCurve()
{
    // A single point at the origin stands for no curve, so the graph is never left empty here.
    plot->graph(0)->setData(QVector<double>{0.0}, QVector<double>{0.0});
    plot->replot();
}

// ---- settings changes

void Spectrum2DDrawFrameBase::SlotDisplayModeUpdate()
{
    // Redraws from the stored peaks, so the marks follow the mode without waiting for another
    // curve.
    UpdatePeakMarks();
    // While the live view runs, the next curve picks up the pending reset below; otherwise none
    // may come, so the range is set now.
    if (stillImage || !LiveView::GetInstance()->isRunning())
        RescaleToData();
    rangeResetPending = true;
    // The queued drawing runs once control is back in the event loop, so it includes the label and
    // read-out set below.
    ReplotQueued();
    plot->xAxis->setLabel(SpectrumUIManager::GetInstance()->GetTitleName());
    UpdateCursorReadout();
}

void Spectrum2DDrawFrameBase::SlotSpectralPropertyChanged()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    plot->graph(0)->setPen(settings->GetLinePen());
    plot->setBackground(QBrush(settings->GetBackgroundColor()));
    UpdatePeakMarks();
    RescaleToData();
    plot->replot(QCustomPlot::rpRefreshHint);
}

void Spectrum2DDrawFrameBase::SlotMultitrackOnFlagChanged()
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    trackScrollBar->setVisible(settings->GetMultiTrackOnFlag());
    // Only the first tracks are computed; the bar never points past them.
    const int tracks = std::min(int(settings->GetMultiTrackList().size()), kMaxTracks);
    // With 5 tracks the bar runs from 0 to 4. In the vertical direction it runs over the pixels, 0
    // to 2047 for a frame 2048 wide. An empty list or frame gives 0 to 0.
    if (settings->IsDirectionHorinzontal())
        trackScrollBar->setRange(0, std::max(tracks - 1, 0));
    else
        trackScrollBar->setRange(0, std::max(FrameWidth() - 1, 0));
    trackScrollBar->setValue(0);
}

// Moving the bar draws nothing itself; SlotUpdateMultiTrack reads the new value when the next
// record arrives.
void Spectrum2DDrawFrameBase::SlotScrollValueChanged(int) {}

void Spectrum2DDrawFrameBase::SlotUpdateResetFlag(bool)
{
    rangeResetPending = true;
}

void Spectrum2DDrawFrameBase::SlotUpdateResetFlag()
{
    rangeResetPending = true;
}

void Spectrum2DDrawFrameBase::SlotUnitRulesChanged()
{
    if (!rangeHistory.isEmpty())
        rangeHistory = {qMakePair(plot->xAxis->range().lower, plot->xAxis->range().upper)};
}

void Spectrum2DDrawFrameBase::RescaleToData()
{
    // Takes away marks left over from 2DPeak mode.
    if (SpectrumUIManager::GetInstance()->IsDisplayMode2D())
        RemovePeakMarks();
    plot->rescaleAxes(true);
    const QCPRange range = plot->yAxis->range();
    qCDebug(lcShellFrame, "custom plot range[%lf, %lf]", range.lower, range.upper);
    SetYRangeWithBlank(range.lower, range.upper);
}
