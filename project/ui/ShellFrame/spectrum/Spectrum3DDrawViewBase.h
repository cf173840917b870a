#pragma once
// The 3D multi-track view (display mode 3D): one polyline per track in a
// rotatable 3D plot. x is the pixel number along the track, y the series
// position (track number x spacing), z the counts divided by a divisor; the
// axis labels undo spacing and divisor. A placeholder surface sets the
// plot's domain, z range and axes; the axes are built at the first update,
// after a reset and after the track list was empty, and not for a new value
// range or track count otherwise. Track 0 is drawn in red, the others in
// the settings hub's line colour.
//
// The multi-track spectra arrive queued from the acquisition thread as the
// address of their hand-over record (SpectrumCurveBuffers.h); outside
// display mode 3D, and while the view is not shown, the record is left as it
// is. GUI thread only.
#include "shellframe_export.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class LinePlot3D;
class Line3D;
class Rosenbrock;
class SpectrumZoomUI;

class SHELLFRAME_EXPORT Spectrum3DDrawViewBase : public QWidget
{
    Q_OBJECT
public:
    // The record holds at most this many tracks.
    static constexpr int kMaxTracks = 20;

    struct AxisSteps
    {
        int spacing = 0; // series positions between neighbouring tracks
        int divisor = 0; // counts per z unit
    };
    // Spacing from the first track's width, divisor from the value spread
    // of the spectrum (maximum - minimum).
    static AxisSteps ComputeAxisSteps(int firstTrackWidth, int minimum, int maximum);

    explicit Spectrum3DDrawViewBase(QWidget* parent = nullptr);
    ~Spectrum3DDrawViewBase() override;

    LinePlot3D* GetPlot() const { return plot; }
    SpectrumZoomUI* GetZoomUI() const { return zoomUI; }
    // The axes are built (else they are built at the next update).
    bool HasAxes() const { return function != nullptr; }
    int GetHighlightedTrack() const { return highlightedTrack; }

public slots:
    void SlotUpdateMultiTrack(void* record);
    void Slot3DViewRotationChanged(double x, double y, double z);
    void Slot3DZoomChanged(double zoom);
    void SlotZoomIn();
    void SlotZoomOut();
    void SlotZoomReset();
    void SlotHorizontalZoomIn();
    void SlotHorizontalZoomOut();
    // The line colour is read at every update.
    void SlotSpectralPropertyChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Placeholder surface, axes, labels, scales and the initial view.
    void BuildAxes(const QRectF& firstTrack, int trackCount, int minimum, int maximum);
    void PlaceZoomColumn();
    void ForgetAxes();

    LinePlot3D* plot = nullptr;
    Rosenbrock* function = nullptr;
    // The plot's copy of the line enrichment (owned by the plot).
    Line3D* lineTemplate = nullptr;
    SpectrumZoomUI* zoomUI = nullptr;
    int highlightedTrack = 0;
};
