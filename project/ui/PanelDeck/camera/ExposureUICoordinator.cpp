#include "ExposureUI.h"

#include "CameraManager.h"
#include "Coordinator.h"

// The status poll emits on its own thread: the automatic connections reach
// the pane queued, on the GUI thread.
void ExposureUI::ConnectCoordinator()
{
    auto* poll = qobject_cast<CameraManager*>(Coordinator::GetInstance()->GetCameraManager());
    if (!poll)
        return;
    connect(poll, &CameraManager::signalUpdateExposureTime, this, &ExposureUI::slotUpdateExposureTime);
    connect(poll, &CameraManager::signalUpdateGlobalGain, this, &ExposureUI::slotUpdateGlobalGain);
    connect(poll, &CameraManager::signalUpdateAEOnce, this, &ExposureUI::slotUpdateAEOnce);
}

void ExposureUI::StartCoordinatorAEOnce() { Coordinator::GetInstance()->StartAEOnce(); }
