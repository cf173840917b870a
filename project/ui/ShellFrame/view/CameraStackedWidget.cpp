// Construction of the live stack, its camera-dependent state and the
// placement of its overlays.
#include "CameraStackedWidget.h"

#include "AcquireProgressUI.h"
#include "CameraManager.h"
#include "Coordinator.h"
#include "CoverConfigManager.h"
#include "DeviceCore.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ImageInfoUI.h"
#include "LiveView.h"
#include "PixelInfoManager.h"
#include "ROIManager.h"
#include "SettingsHub.h"
#include "SharpnessMeter.h"
#include "SheetWriter.h"
#include "ShellFrameLog.h"
#include "SpectrumUIManager.h"
#include "TrimOverlay.h"
#include "ViewToolBar.h"
#include "WaveDesk.h"

#include <QResizeEvent>

namespace {

// The camera capability of the 90-degree rotation.
constexpr int kCapabilityRotate = 26;

} // namespace

// The order matters: the drawing frame must exist before its view is wired, each connection must
// stand before a call that relies on its signal, and UpdateUI comes last because it touches the
// frame, the read-out and the toolbar.
CameraStackedWidget::CameraStackedWidget(QWidget* parent) : StackedWidgetBase(parent)
{
    imageInfoUI = new ImageInfoUI(this, false);
    viewToolBar = new ViewToolBar(this, true);
    InitDrawFrame();
    qCDebug(lcShellFrame) << "CameraStackedWidget";

    acquireProgressUI = new AcquireProgressUI(this);

    DrawViewBase* view = drawFrame->GetDrawView();
    LiveView* live = LiveView::GetInstance();
    connect(live, &LiveView::signalPreviewImage, view, &DrawViewBase::slotPaintPreview);
    connect(live, &LiveView::signalSetUpdatesEnabled, view, &DrawViewBase::slotSetUpdatesEnabled);

    // The stored drawing mode, re-emitted once: a later change of the
    // setting is stored without a signal and takes effect at the next start.
    SettingsHub* hub = SettingsHub::GetInstance();
    // Connected before SetCPUDraw is called, otherwise the drawing frame would miss the one
    // emission that tells it the stored mode.
    connect(hub, &SettingsHub::signalSetCPUDraw, drawFrame, &GPUDrawFrame::slotSetCPUDraw);
    hub->SetCPUDraw(hub->IsCPUDraw(), true);

    Coordinator* coordinator = Coordinator::GetInstance();
    coordinator->SetCameraGraphicsScene(view->scene());
    // The view and the brush work on the coordinator's camera sheet writer, the same one
    // slotUpdateImageInfoUI takes position and scale from.
    view->SetSheetWriter(coordinator->GetCameraSheetWriter());
    drawFrame->ConnectBrush(coordinator->GetCameraSheetWriter());

    // The cast gives null when there is no manager or it is of another class. Rotation then stays
    // unconnected and the rest of the stack is built as usual.
    auto* poll = qobject_cast<CameraManager*>(coordinator->GetCameraManager());
    PixelInfoManager* pixelInfo = PixelInfoManager::GetInstance();
    if (poll) {
        connect(viewToolBar, &ViewToolBar::signalRotateImage, poll, &CameraManager::slotSetMirrorRotate);
        connect(poll, &CameraManager::signalUpdateRotateDegree, imageInfoUI, &ImageInfoUI::slotUpdateRotateDegree);
    }
    // The mouse position goes from the view to PixelInfoManager, and its answer goes on to the
    // read-out; the view and the read-out do not know each other.
    connect(view, &DrawViewBase::signalUpdateMousePosition, pixelInfo, &PixelInfoManager::slotUpdateMousePosition);
    connect(pixelInfo, &PixelInfoManager::signalUpdatePixelInfo, imageInfoUI, &ImageInfoUI::slotUpdatePixelInfo);

    WaveDesk* desk = WaveDesk::GetInstance();
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    // The desk's signals create or refresh the focus and band guides, while the settings' signals
    // below switch the track shade and remove guides.
    connect(desk, &WaveDesk::SignalSpectralineFVB, this, &CameraStackedWidget::SlotSpectralineFVB);
    connect(desk, &WaveDesk::SignalSpectralineAutoDetectFinish, this,
            &CameraStackedWidget::SlotSpectralineAutoDetectFinish);
    connect(spectrum, &SpectrumUIManager::SignalAssitanceFocusClose, this, &CameraStackedWidget::SlotAssitanceFocusClose);
    connect(spectrum, &SpectrumUIManager::SignalMultiTrackOnFlagChanged, this,
            &CameraStackedWidget::SlotMultiTrackFlagChanged);
    connect(spectrum, &SpectrumUIManager::SignalFVBClose, this, &CameraStackedWidget::SlotFVBClose);
    // Binning over the whole height needs no band lines, so this mode ends the guide just as
    // closing the feature does.
    connect(spectrum, &SpectrumUIManager::SignalFVBModeAll, this, &CameraStackedWidget::SlotFVBClose);

    TrimOverlay* overlay = view->GetTrimOverlay();
    CoverConfigManager* cover = CoverConfigManager::GetInstance();
    ROIManager* roi = ROIManager::GetInstance();
    // The wiring runs both ways: the managers tell the overlay what to show, and the overlay
    // reports back when a selection by hand is finished or stopped.
    connect(cover, &CoverConfigManager::signalSetCoverFrameVisible, overlay, &TrimOverlay::slotSetCoverFrameVisible);
    connect(cover, &CoverConfigManager::signalFinishFillCover, overlay, &TrimOverlay::slotFinishFillCover);
    connect(cover, &CoverConfigManager::signalSetOpacity, overlay, &TrimOverlay::slotSetOpacity);
    connect(overlay, &TrimOverlay::signalStopManualCover, cover, &CoverConfigManager::slotStopManualCover);
    connect(overlay, &TrimOverlay::signalManualCoverFinished, cover, &CoverConfigManager::slotManualCoverFinished);
    connect(roi, &ROIManager::signalSetROIFrameVisible, overlay, &TrimOverlay::slotSetROIFrameVisible);
    // The selected region goes straight to LiveView; ROIManager only hears that the selection has
    // stopped.
    connect(overlay, &TrimOverlay::signalSetSelectRegion, live, &LiveView::slotManualROI);
    connect(overlay, &TrimOverlay::signalStopRegionSelected, roi, &ROIManager::slotStopManualROI);

    connect(view, &DrawViewBase::signalScaleFactorChanged, roi, &ROIManager::slotScaleFactorChanged);
    connect(view, &DrawViewBase::signalScaleFactorChanged, cover, &CoverConfigManager::slotScaleFactorChanged);

    // A virtual call inside a constructor resolves to this class's own version, so a further
    // subclass would have to call its override itself.
    UpdateUI();
}

// This body runs before the base class and the child widgets are destroyed, which is why the
// guides can still be taken out here.
CameraStackedWidget::~CameraStackedWidget()
{
    // The guides' items live in the view's scene: take them out first.
    Drop(focusOverlay);
    Drop(fvbOverlay);
    Drop(multiTrackOverlay);
}

void CameraStackedWidget::UpdateUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // A null instance means no camera is open; the frame and toolbar are then disabled rather than
    // hidden.
    drawFrame->setEnabled(camera != nullptr);
    viewToolBar->setEnabled(camera != nullptr);
    StackedWidgetBase::UpdateUI();
    // The base class is updated in both cases; only the queries below need a camera. Without one,
    // the buttons keep the visibility of the last camera.
    if (!camera)
        return;
    const bool rotation = camera->IsSupportCapa(kCapabilityRotate);
    // A camera without rotation shows 0, so the angle of a previous camera does not linger in the
    // read-out.
    imageInfoUI->slotUpdateRotateDegree(rotation ? camera->GetRotateDegree() : 0);
    viewToolBar->SetRotateVisible(rotation);
    viewToolBar->SetHorizontalMirrorVisible(camera->IsSupportHorizontalMirror());
    viewToolBar->SetVerticalMirrorVisible(camera->IsSupportVerticalMirror());
    // Rotation is blocked only by an ROI and binning together: an ROI without binning, or binning
    // without an ROI, leaves the button enabled.
    viewToolBar->SetRotateEnabled(!(ROIManager::GetInstance()->IsROIChecked() && camera->IsAnyBinOpen()));
    viewToolBar->SetCloseCompareVisible(SettingsHub::GetInstance()->GetViewType() ==
                                        SettingsHub::CameraCompareView);
}

void CameraStackedWidget::slotUpdateImageInfoUI()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    SheetWriter* camera = coordinator->GetCameraSheetWriter();
    if (!camera)
        return;
    // Outside the compare view the read-out follows the camera only while its sheet is the current
    // one; in the compare view it is updated whichever sheet is current.
    if (camera != coordinator->GetSheetWriter() &&
        SettingsHub::GetInstance()->GetViewType() != SettingsHub::CameraCompareView)
        return;
    imageInfoUI->UpdatePosition(camera->pos);
    imageInfoUI->slotUpdateScaleFactor(camera->scale);
}

void CameraStackedWidget::resizeEvent(QResizeEvent* event)
{
    StackedWidgetBase::resizeEvent(event);
    // The pointer is null until the constructor has made the panel, and a resize can come earlier.
    // A hidden panel is left alone.
    if (acquireProgressUI && acquireProgressUI->isVisible()) {
        // Keeps the panel's own size, which UpdateLayout sets, and pins it to the top left corner;
        // raise() puts it back above its siblings.
        acquireProgressUI->setGeometry(0, 0, acquireProgressUI->width(), acquireProgressUI->height());
        acquireProgressUI->raise();
    }
}
