// Construction, the multi-track update and the zoom buttons of the 3D view.
#include "Spectrum3DDrawViewBase.h"

#include "CommonKit.h"
#include "LinePlot3D.h"
#include "Spectrum3DScales.h"
#include "SpectrumCurveBuffers.h"
#include "SpectrumUIManager.h"
#include "SpectrumZoomUI.h"
#include "WaveDesk.h"
#include "view/ShellFrameLog.h"

#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

Spectrum3DDrawViewBase::Spectrum3DDrawViewBase(QWidget* parent) : QWidget(parent)
{
    plot = new LinePlot3D();
    plot->SetLinesOnly();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(CommonKit::GetActualSize(40), CommonKit::GetActualSize(10),
                               CommonKit::GetActualSize(10), CommonKit::GetActualSize(10));
    layout->addWidget(plot);

    zoomUI = new SpectrumZoomUI(this, false);
    PlaceZoomColumn();
    zoomUI->raise();

    connect(plot, &LinePlot3D::rotationChanged, this, &Spectrum3DDrawViewBase::Slot3DViewRotationChanged);
    connect(plot, &LinePlot3D::zoomChanged, this, &Spectrum3DDrawViewBase::Slot3DZoomChanged);
    // Emitted on the acquisition thread.
    connect(WaveDesk::GetInstance(), &WaveDesk::SignalUpdateMultiTrack, this,
            &Spectrum3DDrawViewBase::SlotUpdateMultiTrack, Qt::QueuedConnection);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomIn, this, &Spectrum3DDrawViewBase::SlotZoomIn);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomOut, this, &Spectrum3DDrawViewBase::SlotZoomOut);
    connect(zoomUI, &SpectrumZoomUI::SignalZoomReset, this, &Spectrum3DDrawViewBase::SlotZoomReset);
    connect(zoomUI, &SpectrumZoomUI::SignalHorizontalZoomIn, this, &Spectrum3DDrawViewBase::SlotHorizontalZoomIn);
    connect(zoomUI, &SpectrumZoomUI::SignalHorizontalZoomOut, this, &Spectrum3DDrawViewBase::SlotHorizontalZoomOut);
    connect(SpectrumUIManager::GetInstance(), &SpectrumUIManager::SignalSpectralPropertyChanged, this,
            &Spectrum3DDrawViewBase::SlotSpectralPropertyChanged);
}

Spectrum3DDrawViewBase::~Spectrum3DDrawViewBase()
{
    qCDebug(lcShellFrame) << "~Spectrum3DDrawViewBase";
    ForgetAxes();
    // The plot deletes the line template with its enrichments.
    lineTemplate = nullptr;
    delete plot;
    delete zoomUI;
}

void Spectrum3DDrawViewBase::ForgetAxes()
{
    delete function;
    function = nullptr;
}

void Spectrum3DDrawViewBase::SlotUpdateMultiTrack(void* record)
{
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    // Both spectrum stacks may hold a 3D page, and a record's newest result
    // is taken once: the page that is not shown leaves it to the other.
    if (!settings->IsDisplayMode3D() || !isVisible())
        return;
    const QList<QRectF> tracks = settings->GetMultiTrackList();
    if (tracks.isEmpty()) {
        // The axes are built again when tracks return.
        ForgetAxes();
        plot->hide();
        return;
    }
    if (plot->isHidden())
        plot->show();
    // Takes the newest spectra under the record's mutex into a copy of our
    // own: the arrays may be freed or replaced once the lock is released.
    SPECTRUM_CURVE_COPY spectra;
    const int wanted = std::min(int(tracks.size()), kMaxTracks);
    if (!TakeSpectrumCurve(static_cast<SPECTRUM_CURVE_BUFFERS*>(record), 0, wanted, spectra) ||
        spectra.width <= 0)
        return;

    const int firstWidth = int(std::lround(tracks.first().width()));
    if (!function)
        BuildAxes(tracks.first(), int(tracks.size()), spectra.minimum, spectra.maximum);
    if (!lineTemplate) {
        lineTemplate = static_cast<Line3D*>(plot->addEnrichment(Line3D()));
        lineTemplate->configure(3.0, true);
    }
    const AxisSteps steps = ComputeAxisSteps(firstWidth, spectra.minimum, spectra.maximum);

    // Rows of the record: track t at t x stride (the largest frame width),
    // valid up to the width of the frame the spectra were made from.
    const int stride = spectra.width;
    const int rows = spectra.values.size() / stride;
    const QColor lineColor = settings->GetLineColor();
    std::vector<Line3D> lines;
    for (int i = 0; i < std::min(wanted, rows); ++i) {
        const int w = std::min({int(std::lround(tracks.at(i).width())), spectra.count, stride});
        const int* row = spectra.values.constData() + size_t(i) * size_t(stride);
        for (int j = 0; j < w; ++j)
            lineTemplate->add(Qwt3D::Triple(j, double(steps.spacing) * i, double(row[j] / steps.divisor)));
        if (i == highlightedTrack)
            lineTemplate->setLineColor(Qwt3D::RGBA(1, 0, 0, 1));
        else
            lineTemplate->setLineColor(Qwt3D::RGBA(lineColor.redF(), lineColor.greenF(), lineColor.blueF(), 1));
        lines.push_back(*lineTemplate);
        lineTemplate->clear();
    }
    plot->UpdateLines(std::move(lines));
    plot->update();
}

void Spectrum3DDrawViewBase::Slot3DViewRotationChanged(double x, double y, double z)
{
    qCDebug(lcShellFrame, "Spectrum3DDrawViewBase::Slot3DViewRotationChanged:x:%lf, y:%lf, z:%lf", x, y, z);
}

void Spectrum3DDrawViewBase::Slot3DZoomChanged(double zoom)
{
    qCDebug(lcShellFrame, "Spectrum3DDrawViewBase::Slot3DZoomChanged:zoom:%lf", zoom);
}

void Spectrum3DDrawViewBase::SlotZoomIn()
{
    plot->setScale(plot->xScale(), plot->yScale(), plot->zScale() * 1.1);
}

void Spectrum3DDrawViewBase::SlotZoomOut()
{
    plot->setScale(plot->xScale(), plot->yScale(), plot->zScale() * 0.9);
}

void Spectrum3DDrawViewBase::SlotHorizontalZoomIn()
{
    plot->setScale(plot->xScale() * 1.1, plot->yScale(), plot->zScale());
}

void Spectrum3DDrawViewBase::SlotHorizontalZoomOut()
{
    plot->setScale(plot->xScale() * 0.9, plot->yScale(), plot->zScale());
}

void Spectrum3DDrawViewBase::SlotZoomReset()
{
    // The next update builds the axes again and restores the view.
    ForgetAxes();
}

void Spectrum3DDrawViewBase::SlotSpectralPropertyChanged() {}

void Spectrum3DDrawViewBase::PlaceZoomColumn()
{
    zoomUI->setGeometry(5, height() - CommonKit::GetActualSize(180), CommonKit::GetActualSize(30),
                        CommonKit::GetActualSize(170));
}

void Spectrum3DDrawViewBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceZoomColumn();
    zoomUI->raise();
}
