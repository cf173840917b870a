#pragma once
// The 2D curve plot of one spectrum (display modes 2D and 2DPeak).
//
// Live side: the full-vertical-binning and multi-track spectra of the
// spectrum manager and the row or column curve of the intensity manager
// arrive queued from the acquisition thread as the addresses of their
// hand-over records (SpectrumCurveBuffers.h); the frame takes the newest
// result under the record's mutex and plots its own copy. Still-image side:
// row and column curves of the opened image arrive as plain arrays.
//
// The x axis shows pixel numbers converted through the settings hub's
// x-axis formula, the y axis counts. A click shows a read-out at the cursor,
// a drag to the right zooms the x axis in (the ranges are kept in a
// history), a drag to the left steps back; the zoom button column adds fixed
// zoom steps. GUI thread only.
#include "shellframe_export.h"

#include "HVObserver.h"

#include <QFont>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QVector>
#include <QWidget>

#include <vector>

class QCPItemRect;
class QCPItemText;
class QCPItemTracer;
class QCPAbstractItem;
class QCustomPlot;
class QMouseEvent;
class QScrollBar;
class QVBoxLayout;
class SpectrumZoomUI;

class SHELLFRAME_EXPORT Spectrum2DDrawFrameBase : public QWidget, public HVObserver
{
    Q_OBJECT
public:
    static constexpr int kMaxTracks = 20;
    // Shown this wide or narrower, the frame draws no new spectra (the old
    // curve stays until there is room for one).
    static constexpr int kMinPlotWidth = 300;

    explicit Spectrum2DDrawFrameBase(QWidget* parent = nullptr);
    ~Spectrum2DDrawFrameBase() override;

    void UpdateObserver(int message, void* param) override;

    // The still-image side re-ranges on every curve and searches peaks in
    // both 2D modes.
    void SetStillImage(bool still) { stillImage = still; }
    bool IsStillImage() const { return stillImage; }

    // Plots `count` values of `data` (pixel i at converted x of i). Ignored
    // while the frame is shown kMinPlotWidth pixels wide or narrower; a
    // hidden frame keeps the curve for when it is shown.
    void PlotCurve(int* data, int count);

    QCustomPlot* GetPlot() const { return plot; }
    SpectrumZoomUI* GetZoomUI() const { return zoomUI; }
    QScrollBar* GetTrackScrollBar() const { return trackScrollBar; }
    const std::vector<int>& GetPeaks() const { return peaks; }
    int GetPeakMarkCount() const { return peakItems.size(); }
    const QVector<QPair<double, double>>& GetRangeHistory() const { return rangeHistory; }
    // The read-out text; empty while none is shown.
    QString GetCursorText() const;
    bool IsRangeResetPending() const { return rangeResetPending; }

public slots:
    void SlotUpdateCurve(void* record);
    void SlotUpdateFVB(void* record);
    void SlotUpdateMultiTrack(void* record);
    void SlotUpdateImageHorizontalCurve(int* data, int size, int offset, int count);
    void SlotUpdateImageVerticalCurve(int* data, int size, int offset, int count);
    void SlotDisplayModeUpdate();
    void SlotSpectralPropertyChanged();
    void SlotMultitrackOnFlagChanged();
    void SlotScrollValueChanged(int value);
    void SlotZoomIn();
    void SlotZoomOut();
    void SlotZoomReset();
    void SlotHorizontalZoomIn();
    void SlotHorizontalZoomOut();
    void SlotUpdateResetFlag(bool flag);
    void SlotUpdateResetFlag();
    void SlotCustomPlotMousePress(QMouseEvent* event);
    void SlotCustomPlotMouseMove(QMouseEvent* event);
    void SlotCustomPlotMouseRelease(QMouseEvent* event);
    void SlotUnitRulesChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePlot();
    void PlaceZoomColumn();
    void ClearCurve();
    void UpdatePeakMarks();
    void RemovePeakMarks();
    void UpdateCursorReadout();
    void RemoveCursorReadout();
    void RescaleToData();
    void ApplyRangeZoom(bool reset);
    // The live spectra are plotted in display modes 2D and 2DPeak only.
    bool IsCurveMode() const;
    // The y range from `lower` to `upper` with the blank share left above.
    void SetYRangeWithBlank(double lower, double upper);
    static double Converted(int pixel);
    // "Segoe UI" (or its fontconfig substitute) at the scaled label size.
    static QFont LabelFont();
    // The current frame's width: while the preview runs the geometry of its
    // start (the live record itself belongs to the acquisition thread).
    static int FrameWidth();
    void ReplotQueued();

    QVBoxLayout* layout = nullptr;
    QCustomPlot* plot = nullptr;
    bool rangeResetPending = true;
    SpectrumZoomUI* zoomUI = nullptr;
    QCPItemRect* dragRect = nullptr;
    QPointF pressPos;
    QPointF releasePos;
    QVector<QPair<double, double>> rangeHistory;
    QScrollBar* trackScrollBar = nullptr;
    int trackValues[kMaxTracks] = {};
    std::vector<int> peaks;
    bool stillImage = false;
    bool pressed = false;
    bool dragged = false;
    QCPItemText* cursorText = nullptr;
    QCPItemTracer* cursorTracer = nullptr;
    QList<QCPAbstractItem*> peakItems;
    double xUpperLimit = 0.0;
    double xLowerLimit = 0.0;
    QMap<double, double> samples;
};
