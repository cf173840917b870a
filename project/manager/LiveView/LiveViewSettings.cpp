// Camera settings that need the stream stopped: stop (joining the preview
// thread), change, restart when the preview had been running. The
// lifecycle mutex is held throughout, so a worker's start or stop cannot
// come in between.
#include "LiveView.h"

#include "BinningManager.h"
#include "CalculateROIManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "ROIManager.h"
#include "ResolutionManager.h"
#include "TriggerManager.h"

#include "LiveViewLog.h"

#include <QMutexLocker>

namespace {

// The lock is taken before the stop and let go after the restart, so the stop, the change and the
// restart are one step for other threads using these setters. The mutex has to be recursive:
// SetResolution already holds it when it calls in here.
template <typename Change>
void StoppedChange(LiveView* view, QRecursiveMutex& mutex, Change change)
{
    QMutexLocker lock(&mutex);
    view->StopPreview();
    change();
    view->RestorePreview();
}

} // namespace

void LiveView::SetAnyBin(int horizontal, int vertical)
{
    StoppedChange(this, lifecycleMutex, [&] { BinningManager::GetInstance()->SetAnyBin(horizontal, vertical); });
}

void LiveView::SetBinModeIndex(int index)
{
    StoppedChange(this, lifecycleMutex, [&] { BinningManager::GetInstance()->SetBinModeIndex(index); });
}

void LiveView::SetBinning(int index)
{
    StoppedChange(this, lifecycleMutex, [&] { BinningManager::GetInstance()->SetBinning(index); });
}

void LiveView::SetExtendDynamicRange(bool on)
{
    StoppedChange(this, lifecycleMutex, [&] { BinningManager::GetInstance()->SetExtendDynamicRange(on); });
}

void LiveView::SetSquare(bool on)
{
    StoppedChange(this, lifecycleMutex, [&] { BinningManager::GetInstance()->SetSquare(on); });
}

void LiveView::SetManualOperationIndex(int index)
{
    StoppedChange(this, lifecycleMutex, [&] { ROIManager::GetInstance()->SetManualOperationIndex(index); });
}

void LiveView::SetMultiROIFastEnable(bool on)
{
    StoppedChange(this, lifecycleMutex, [&] { ROIManager::GetInstance()->SetMultiROIFastEnable(on); });
}

void LiveView::SetPresetSizeIndex(int index)
{
    StoppedChange(this, lifecycleMutex, [&] {
        // The preview is stopped here: its record may be read directly.
        ROIManager::GetInstance()->SetPresetSizeIndex(index, frame.width, frame.height);
    });
}

void LiveView::CloseROI()
{
    StoppedChange(this, lifecycleMutex, [] { ROIManager::GetInstance()->CloseROI(); });
}

void LiveView::SetShutter(int mode)
{
    // Without a camera the change does nothing, yet the stop and the restart are still gone
    // through.
    StoppedChange(this, lifecycleMutex, [&] {
        if (DeviceCore* camera = DeviceCore::GetInstance())
            camera->SetShutter(mode);
    });
}

void LiveView::SetTimeStampValue(bool on)
{
    StoppedChange(this, lifecycleMutex, [&] {
        if (DeviceCore* camera = DeviceCore::GetInstance())
            camera->SetTimeStampEnable(on);
    });
}

void LiveView::SetResolution(int index)
{
    // Locked before the comparison, so that no other setter can change the resolution between the
    // check and the change. Choosing the current index again returns here and leaves the stream
    // uninterrupted.
    QMutexLocker lock(&lifecycleMutex);
    if (index == ResolutionManager::GetInstance()->GetResolution())
        return;
    StoppedChange(this, lifecycleMutex, [&] { ResolutionManager::GetInstance()->SetResolution(index); });
}

// `roi` must point to an HLCAM_ROI_ATTR, as the cast cannot check it. Null is ignored without
// touching the preview.
void LiveView::SetROIAttr(void* roi, bool takeEffect)
{
    if (!roi)
        return;
    // Copied before the stop, so the values set are those at the time of the call, whatever
    // happens to the caller's struct during the stop.
    const HLCAM_ROI_ATTR attr = *static_cast<const HLCAM_ROI_ATTR*>(roi);
    StoppedChange(this, lifecycleMutex, [&] {
        CalculateROIManager::GetExposureTimeROI()->SetStartPoint();
        DeviceCore* camera = DeviceCore::GetInstance();
        if (camera && camera->IsSupportAreaWhiteBalance())
            CalculateROIManager::GetWhiteBalanceROI()->SetROIChecked(false);
        ROIManager::GetInstance()->SetROIAttr(attr, takeEffect);
    });
}

void LiveView::slotManualROI(int x, int y, int width, int height, bool takeEffectFlag)
{
    // A local is enough here, since SetROIAttr copies the struct and is done with it on return.
    // The signal follows that return, so receivers find the change already made.
    HLCAM_ROI_ATTR attr{1, x, y, width, height};
    SetROIAttr(&attr, takeEffectFlag);
    emit signalUpdateROIUI();
}

// Does not go through StoppedChange because the stop depends on the camera: just the
// IsPemba14Series cameras are stopped, others get the new gain while streaming.
void LiveView::SetGain(int gain)
{
    QMutexLocker lock(&lifecycleMutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const bool stop = camera->IsPemba14Series();
    if (stop)
        StopPreview();
    camera->SetGlobalGain(double(gain));
    // Done between the stop and the restart, so the stream starts again with the exposure range
    // already updated.
    if (stop)
        ExposureControlManager::GetInstance()->UpdateExposureControlRange();
    DeviceProfile::GetInstance()->SetDefaultLevel();
    // Only a preview stopped here is restarted: a mark left by an earlier
    // stop (the user's, or a caller's batch) is not this change's to redeem.
    if (stop)
        RestartWhenMarked();
}

// Decides from the camera model and the modes involved whether the stream has to stop, changes the
// mode, and restarts only what it stopped itself.
void LiveView::SetGainMode(int mode)
{
    QMutexLocker lock(&lifecycleMutex);
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
    bool stop = false;
    if (camera->IsOrvek73V2() || camera->IsOrvekZD73()) {
        const int current = exposure->GetGainMode();
        // Here both the old and the new mode count: going from 1 to 2 keeps the stream running
        // unless IsOrvek73V2New holds, while 1 to 3 and 3 to 0 both stop it.
        stop = current > 2 || mode > 2 || camera->IsOrvek73V2New();
    }
    // Kept in a variable because it is needed twice: for the stop and for the default level at the
    // end.
    const bool cameraLink880 = camera->IsOrvek880Series() && camera->GetCommunicationInterfaceID() == 2;
    stop = stop || camera->IsOrvek520BSIV3New() || camera->IsKR14BW() || camera->IsOrvek521DNew() ||
           camera->IsOrvek307DNew() || cameraLink880 || camera->IsGenICamCustomUI();
    if (stop)
        StopPreview();
    TriggerManager* trigger = TriggerManager::GetInstance();
    // The trigger index is moved before the gain mode is set, so mode 3 is not requested on these
    // cameras while trigger mode 2 is still selected.
    if (camera->IsOrvek520BSIV3() && trigger->GetTriggerMode() == 2 && mode == 3)
        trigger->SetTriggerIndex(1);
    exposure->SetGainMode(mode);
    if (stop)
        RestartWhenMarked();
    // Not the same list as for the stop: IsKR14BW cameras are stopped but keep their level, and so
    // does an IsOrvek73V2 camera that is not IsOrvek73V2New, even when going from mode 1 to 3
    // stopped it.
    if (camera->IsOrvek520BSIV3New() || camera->IsOrvek73V2New() || camera->IsOrvek521DNew() ||
        camera->IsOrvek307DNew() || cameraLink880 || camera->IsGenICamCustomUI())
        DeviceProfile::GetInstance()->SetDefaultLevel();
}
