#pragma once
// The centre page of the live camera stream: the drawing frame of the live
// view with its read-out and toolbar, the capture progress panel in the top
// left corner, the selection overlay tied to the ROI and cover settings, and
// the spectrometer guides laid over the live image (focus assistance, the
// full-vertical-binning band lines and the multi-track shade).
//
// The drawing mode (CPU or OpenGL) is the stored choice, read once when the
// stack is built. The live images and the spectrometer signals come from
// the acquisition thread and arrive queued; everything here runs on the GUI
// thread. The three guide objects are created on first need and deleted
// when their feature ends.
#include "StackedWidgetBase.h"

#include <QList>
#include <QPointF>

class AcquireProgressUI;
class QGraphicsScene;
class SharpnessMeter;

class SHELLFRAME_EXPORT CameraStackedWidget : public StackedWidgetBase
{
    Q_OBJECT
public:
    explicit CameraStackedWidget(QWidget* parent = nullptr);
    ~CameraStackedWidget() override;

    // Enables the view and the toolbar when a camera is open and shows the
    // camera's rotate and flip buttons; runs after every camera change.
    void UpdateUI() override;

    // The band of the automatic full vertical binning from the first two line
    // end points: top = (int) min(y), bottom = (int) max(y). False (and the
    // values untouched) with fewer than two points.
    static bool FVBBandOf(const QList<QPointF>& endPoints, int& top, int& bottom);

    AcquireProgressUI* GetAcquireProgressUI() const { return acquireProgressUI; }
    SharpnessMeter* GetFocusOverlay() const { return focusOverlay; }
    SharpnessMeter* GetFVBOverlay() const { return fvbOverlay; }
    SharpnessMeter* GetMultiTrackOverlay() const { return multiTrackOverlay; }

public slots:
    void SlotSpectralineAutoDetectFinish();
    void SlotAssitanceFocusClose();
    void SlotSpectralineFVB();
    void SlotTopBottomChanged(int top, int bottom);
    void SlotMultiTrackFlagChanged();
    void SlotFVBClose();
    void slotUpdateImageInfoUI() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QGraphicsScene* LiveScene() const;
    // Ties the band line object of the FVB overlay to this stack and to the
    // spectrometer settings, each connection at most once.
    void ConnectFVBLine();
    // Clears and deletes a guide object and nulls the member.
    static void Drop(SharpnessMeter*& overlay);

    AcquireProgressUI* acquireProgressUI = nullptr;
    SharpnessMeter* focusOverlay = nullptr;
    SharpnessMeter* fvbOverlay = nullptr;
    SharpnessMeter* multiTrackOverlay = nullptr;
};
