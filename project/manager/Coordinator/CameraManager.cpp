/*
 * Polls the current camera in a loop on its own thread and turns what it reads into signals and
 * updates of other managers. Start sets the flag that the loop tests; Stop clears it and waits, so
 * a round in progress finishes first. Each round fetches the camera afresh and does nothing when
 * there is none. The mirror and rotate command runs outside that loop and stops the preview around
 * its change.
 */
#include "CameraManager.h"

#include "CoordinatorLog.h"

#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "ExposureControlManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "LogLine.h"
#include "NodeWorker.h"
#include "ShotPipeline.h"
#include "TemperatureManager.h"

namespace {
constexpr int kCapabilityRotateRight = 26;
constexpr int kCapabilityAutoFocus = 33;
constexpr int kCapabilityAutoFocusStatus = 34;
constexpr int kCapabilityFocusCMountMode = 39;
constexpr int kPropertyFocusPosition = 24;
} // namespace

CameraManager* CameraManager::GetInstance()
{
    static CameraManager* const instance = new CameraManager();
    return instance;
}

CameraManager::CameraManager() = default;

CameraManager::~CameraManager()
{
    Stop();
}

void CameraManager::Start()
{
    // The flag is set before the thread starts, since run() returns at once when it reads false.
    polling = true;
    start();
}

void CameraManager::Stop()
{
    // Clearing the flag is what ends the loop: run() never enters an event loop, so quit() alone
    // would not stop it.
    polling = false;
    quit();
    wait();
}

void CameraManager::run()
{
    while (polling.load()) {
        PollOnce();
        // Sleep in short steps so that a stop is seen at once; a round still
        // comes only once per pause.
        const int pause = roundPauseMs.load();
        // With a pause of 120 the steps are 50, 50 and 20; a pause of 0 starts the next round
        // directly.
        for (int slept = 0; slept < pause && polling.load(); slept += 50)
            QThread::msleep(unsigned(qMin(50, pause - slept)));
    }
}

QString CameraManager::FocusStatusText(int status)
{
    switch (status) {
    case 1:
        return tr("Focusing");
    case 2:
        return tr("Focus completed");
    case 3:
        return tr("Defocus");
    default:
        return QString();
    }
}

void CameraManager::PollOnce()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    if (!camera->IsTalsiUV())
        TemperatureManager::GetInstance()->SetCurrentTemperature(camera->GetTemperature(),
                                                                 camera->GetFPGATemperature());

    const int depth = camera->GetBitOfDepth();
    // Storing a newly opened camera's depth through SetLastBitDepth before Start keeps the first
    // round from resetting the levels, as long as the depth has not changed since.
    if (depth != lastBitDepth.load()) {
        VISTRAND_CDEBUG(lcCoordinator, "depth old: %d new: %d", lastBitDepth.load(), depth);
        lastBitDepth = depth;
        DeviceProfile* profile = DeviceProfile::GetInstance();
        profile->SetDefaultLevel();
        profile->SetAxisShowBit(depth);
        emit profile->signalUpdateLevelsChart();
    }

    ExposureControlManager* exposure = ExposureControlManager::GetInstance();
    if (camera->GetAutoExposure() != 0) {
        if (!(camera->IsSupportVantorAutoExposureConfig() && camera->GetAutoExposureAjustType() == 2))
            emit signalUpdateExposureTime();
        if (exposure->IsSupportUpdateGain())
            emit signalUpdateGlobalGain();
    }
    if (camera->IsGenICamCustomUI() && exposure->GetExposureMode() != 0 && exposure->IsSupportUpdateGain())
        emit signalUpdateGlobalGain();

    // The count is read before the camera's state. If it is 3 here and another one-shot makes it 4
    // after the reading, 3 is stored as answered and the request stays pending. Several requests
    // made before this line share one signal.
    const unsigned asked = aeOnceAsked.load();
    if (asked != aeOnceAnswered.load() && exposure->IsSupportOnceAE()) {
        const int ae = camera->GetAutoExposure();
        if (oneShotReadHook)
            oneShotReadHook();
        if (ae == 0) {
            // A one-shot started after `asked` was read may have begun after
            // this reading too: it stays pending.
            aeOnceAnswered = asked;
            emit signalUpdateAEOnce();
        }
        VISTRAND_CDEBUG(lcCoordinator, "AE = %d", ae);
    }

    if (camera->IsSupportCapa(kCapabilityAutoFocus)) {
        if (camera->IsSupportCapa(kCapabilityAutoFocusStatus))
            emit signalUpdateAutoFocusStatus(FocusStatusText(camera->GetCapaValue(kCapabilityAutoFocusStatus)));
        if ((camera->GetCapaValue(kCapabilityAutoFocus) != 0 || camera->GetCapaValue(kCapabilityFocusCMountMode) != 0) &&
            camera->IsSupportProp(kPropertyFocusPosition))
            emit signalUpdateFocusPosition(int(camera->GetPropValue(kPropertyFocusPosition)));
    }

    if (camera->IsSupportAutoWhiteBalance() && camera->GetAutoWhiteBalance())
        emit signalUpdateWhiteBalance();

    if (camera->IsSupportGenicamCamera()) {
        emit signalUpdateFrameCount(FrameCountCalculateManager::GetInstance()->GetFrameCount());
        NodeWorker::GetInstance()->UpdateGenICam();
    }
}

void CameraManager::slotSetMirrorRotate(int type)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // The refusals all come before the preview is stopped, so an early return does not leave it
    // stopped.
    if (!camera || ShotPipeline::GetInstance()->isRunning())
        return;
    if (type == 0 &&
        (!camera->IsSupportCapa(kCapabilityRotateRight) || FrameSaveManager::GetInstance()->IsSaving()))
        return;
    LiveView* live = LiveView::GetInstance();
    live->StopPreview();
    if (type == 1) {
        // With the image turned by 90 degrees the camera's axes are swapped on screen, so the
        // mirror the user sees as horizontal is the camera's vertical one.
        if (camera->IsRotate90Degree())
            camera->SetVerticalMirror(!camera->GetVerticalMirror());
        else
            camera->SetHorizontalMirror(!camera->GetHorizontalMirror());
    } else if (type == 2) {
        if (camera->IsRotate90Degree())
            camera->SetHorizontalMirror(!camera->GetHorizontalMirror());
        else
            camera->SetVerticalMirror(!camera->GetVerticalMirror());
    } else {
        camera->SetRightRotate();
        emit signalUpdateRotateDegree(camera->GetRotateDegree());
    }
    live->RestorePreview();
}
