#include "GenICamExUI.h"

#include "CameraManager.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "HotPlugManager.h"
#include "NodeBrowser.h"

// The tree's frame counter comes from the status poll on its own thread (the
// automatic connection delivers it queued); a device reset in the tree
// rebuilds the camera list and reopens the camera on the camera update
// thread, and the hot-plug manager tells the user that the device went away.
void GenICamExUI::ConnectCoordinator()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    if (auto* update = qobject_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread()))
        connect(nodeBrowser, &NodeBrowser::signalReset, update,
                &CameraUpdateThread::slotUpdateCameraListAndOpen);
    if (auto* poll = qobject_cast<CameraManager*>(coordinator->GetCameraManager()))
        connect(poll, &CameraManager::signalUpdateFrameCount, nodeBrowser,
                &NodeBrowser::slotUpdateFrameCount);
    if (auto* hotPlug = qobject_cast<HotPlugManager*>(coordinator->GetHotPlugManager()))
        connect(nodeBrowser, &NodeBrowser::signalReset, hotPlug,
                qOverload<>(&HotPlugManager::slotDeviceRemoved));
}
