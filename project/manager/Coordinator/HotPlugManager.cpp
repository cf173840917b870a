#include "HotPlugManager.h"

#include "CameraUpdateThread.h"
#include "CoordinatorLog.h"

HotPlugManager::HotPlugManager(CameraUpdateThread* thread, QObject* parent) : QObject(parent), updateThread(thread)
{
}

HotPlugManager::~HotPlugManager()
{
    Shutdown();
}

void HotPlugManager::Shutdown()
{
    shutdown = true;
}

void HotPlugManager::HideSystemTrayIcon() {}

void HotPlugManager::HandleSleep(bool) {}

bool HotPlugManager::IsBusyDialogVisible() const
{
    return false;
}

void HotPlugManager::ShowTrayMessage(const QString& title, const QString& text)
{
    if (trayObserver)
        trayObserver(title, text);
}

void HotPlugManager::SetTrayMessageObserver(std::function<void(const QString&, const QString&)> observer)
{
    trayObserver = std::move(observer);
}

int HotPlugManager::ParseDeviceId(const QString&, const QString&)
{
    return 0;
}

QString HotPlugManager::CameraNameOf(const QString&, int*, int*) const
{
    return QString();
}

void HotPlugManager::ShowBusyDialog() {}

void HotPlugManager::slotDeviceAdded(QString) {}
void HotPlugManager::slotDeviceChanged(QString) {}
void HotPlugManager::slotDeviceRemoved(QString) {}
void HotPlugManager::slotDeviceRemoved() {}
void HotPlugManager::slotDeviceSleep(QString) {}
void HotPlugManager::slotDeviceWakeup(QString) {}

void HotPlugManager::slotSetCameraChanged(bool value)
{
    cameraChanged = value;
}

void HotPlugManager::slotShowCameraDisconnectSystemTrayIcon(QString cameraName)
{
    if (!shutdown.load())
        ShowTrayMessage(tr("Remove device"), cameraName);
}

void HotPlugManager::slotCameraUpdateRunning(bool) {}
void HotPlugManager::slotTryHideBusyDialog() {}
