// The spectrometer guides over the live image: focus assistance, the
// full-vertical-binning band lines and the multi-track shade.
#include "CameraStackedWidget.h"

#include "CrossLineItem.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "LiveView.h"
#include "SharpnessMeter.h"
#include "ShellFrameLog.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "TrackItems.h"
#include "WaveDesk.h"

#include <QGraphicsScene>

#include <algorithm>

QGraphicsScene* CameraStackedWidget::LiveScene() const
{
    return drawFrame->GetDrawView()->scene();
}

// Takes the member by reference, so the caller's pointer itself becomes null. That makes a second
// call harmless and lets the next signal build a fresh guide.
void CameraStackedWidget::Drop(SharpnessMeter*& overlay)
{
    if (!overlay)
        return;
    overlay->Clear();
    delete overlay;
    overlay = nullptr;
}

namespace {

// The settings refuse a top below the stored bottom and a bottom above the
// stored top; a band that lies wholly below the stored one therefore moves
// its bottom first.
void ApplyBand(SpectrumUIManager* spectrum, int top, int bottom)
{
    // With 100 to 200 stored, a new band 300 to 400 has its top above 200, so the bottom goes to
    // 400 first and the top to 300 after it. A band 10 to 50 takes the other branch: top 10, then
    // bottom 50.
    if (top > spectrum->GetBottom()) {
        spectrum->SetBottom(bottom);
        spectrum->SetTop(top);
    } else {
        spectrum->SetTop(top);
        spectrum->SetBottom(bottom);
    }
}

} // namespace

bool CameraStackedWidget::FVBBandOf(const QList<QPointF>& endPoints, int& top, int& bottom)
{
    if (endPoints.size() < 2)
        return false;
    const QPointF p0 = endPoints.at(0);
    const QPointF p1 = endPoints.at(1);
    // The order of the points does not matter and fractions are cut off: y values 40.9 and 12.7
    // give top 12 and bottom 40.
    top = int(std::min(p0.y(), p1.y()));
    bottom = int(std::max(p0.y(), p1.y()));
    return true;
}

void CameraStackedWidget::SlotSpectralineAutoDetectFinish()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    WaveDesk* desk = WaveDesk::GetInstance();
    // The guide is made on the first finished detection, even with focus assistance switched off.
    // Its cross line is connected only here, so later detections do not add the same connections
    // again.
    if (!focusOverlay) {
        focusOverlay = new SharpnessMeter(LiveScene(), FOCUS_ASSISTANCE);
        if (auto* cross = qobject_cast<CrossLineItem*>(focusOverlay->GetCrossLineObject())) {
            connect(LiveView::GetInstance(), &LiveView::signalImageSizeChanged, cross,
                    &CrossLineItem::SlotImageSizeChanged);
            connect(spectrum, &SpectrumUIManager::SignalFocusOnChanged, cross, &CrossLineItem::SlotCrossLineVisiable);
            connect(spectrum, &SpectrumUIManager::SignalFocusCrossLineFlagChanged, cross,
                    &CrossLineItem::SlotCrossLineEnable);
        }
    }
    if (spectrum->GetFocusAssitanceFlag()) {
        const QList<float> angles = desk->GetAngleList();
        // No angles means there is nothing to draw: the old meter is cleared but the guide object
        // stays for the next detection.
        if (!angles.isEmpty()) {
            // Selection and show mode are set before the meter is added, so they are already in
            // place when it is built.
            focusOverlay->SetSpectrumLineManualSelection(spectrum->GetSpeSelectionFlag());
            focusOverlay->SetShowMode(spectrum->GetSpectrumSelectionMode());
            focusOverlay->AddSharpnessMeter(desk->GetExtendRectList(), desk->GetLinePointList(),
                                            desk->GetDistanceList(), angles);
        } else {
            focusOverlay->ClearSharpnessMeter();
        }
    } else {
        // With assistance off both sides are emptied, the guide in the scene and the results held
        // by the desk.
        focusOverlay->ClearSharpnessMeter();
        focusOverlay->AddCrossLine(false);
        desk->ClearSharpnessMeter();
    }
}

void CameraStackedWidget::SlotAssitanceFocusClose()
{
    // The next detection that finishes creates the guide again together with its connections.
    Drop(focusOverlay);
}

void CameraStackedWidget::SlotSpectralineFVB()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const QList<QPointF> endPoints = WaveDesk::GetInstance()->GetEndPointList();
    // These cases leave an existing band as it is; taking it away is the job of SlotFVBClose.
    if (endPoints.isEmpty() || !spectrum->GetFVBOnFlag() || spectrum->IsFVBModeAll())
        return;
    if (!fvbOverlay) {
        fvbOverlay = new SharpnessMeter(LiveScene(), FOCUS_TRACKS);
        // A manual band is drawn from the stored top and bottom once, when the guide is created.
        // The block below skips manual mode, so later detections do not overwrite the user's band.
        if (spectrum->GetManualFlag()) {
            fvbOverlay->AddFVBInfo({QPointF(0, spectrum->GetTop()), QPointF(0, spectrum->GetBottom())}, true);
            ConnectFVBLine();
            GlobalNotifyObserver(NotifyId::FvbAreaChanged, nullptr);
        }
    }
    int top = 0;
    int bottom = 0;
    // The band needs two end points; a detection that found fewer leaves it.
    if (spectrum->IsFVBModeAuto() && !spectrum->GetManualFlag() && FVBBandOf(endPoints, top, bottom)) {
        // FVBBandOf is the last operand of the condition, so top and bottom are filled whenever
        // this line is reached. The settings get the band before the guide and the observers do.
        ApplyBand(spectrum, top, bottom);
        fvbOverlay->AddFVBInfo(endPoints, false);
        ConnectFVBLine();
        GlobalNotifyObserver(NotifyId::FvbAreaChanged, nullptr);
    }
}

void CameraStackedWidget::ConnectFVBLine()
{
    // Called after each AddFVBInfo. The unique connections make repeated calls on the same line
    // object harmless, while a new one gets its full set.
    auto* line = qobject_cast<LineItem*>(fvbOverlay ? fvbOverlay->GetFVBLineObject() : nullptr);
    if (!line)
        return;
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The band is tied both ways: a change of the line reaches the settings through
    // SlotTopBottomChanged, and a change of the settings comes back to the line through
    // SetFVBArea.
    connect(line, &LineItem::SignalTopBottomChanged, this, &CameraStackedWidget::SlotTopBottomChanged,
            Qt::UniqueConnection);
    connect(spectrum, &SpectrumUIManager::SignalTopBottomChanged, line, &LineItem::SetFVBArea, Qt::UniqueConnection);
    connect(spectrum, &SpectrumUIManager::SignalFVBManualFlagChanged, line, &LineItem::SlotFVBManualFlagChanged,
            Qt::UniqueConnection);
    connect(spectrum, &SpectrumUIManager::SignalFVBSpeedingFlagChanged, line, &LineItem::SlotFVBSpeedingFlagChanged,
            Qt::UniqueConnection);
}

void CameraStackedWidget::SlotTopBottomChanged(int top, int bottom)
{
    ApplyBand(SpectrumUIManager::GetInstance(), top, bottom);
    // Sent once after both limits are stored, so observers do not see a half-changed band.
    GlobalNotifyObserver(NotifyId::FvbAreaChanged, nullptr);
}

void CameraStackedWidget::SlotMultiTrackFlagChanged()
{
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    if (!multiTrackOverlay)
        multiTrackOverlay = new SharpnessMeter(LiveScene(), FOCUS_TRACKS);
    // Switching on again hands the current track list to the existing guide. Switching off deletes
    // it, even one created just above.
    if (spectrum->GetMultiTrackOnFlag())
        multiTrackOverlay->AddMultiTrackInfo(spectrum->GetMultiTrackList());
    else
        Drop(multiTrackOverlay);
}

void CameraStackedWidget::SlotFVBClose()
{
    qCDebug(lcShellFrame) << "CameraStackedWidget::SlotFVBClose";
    // The constructor connects both the close signal and the change to the "all" mode to this
    // slot; SlotSpectralineFVB in turn refuses to draw in that mode.
    Drop(fvbOverlay);
}
