/*
 * Matches each arriving or removed device to a known camera by the ids in its text and announces
 * it in the tray. The event is then either noted as a pending camera change or turned into a
 * reconnect request, sent as signalUpdateCameraListAndOpen behind a busy dialog. When the update
 * thread reports that it has stopped, the dialog is hidden through the event loop. The shutdown
 * flag is set before teardown, and the event handlers test it so that late events do nothing.
 */
#include "HotPlugManager.h"

#include "CameraUpdateThread.h"
#include "CoordinatorLog.h"
#include "HotplugBusyDialog.h"

#include "CameraNameManager.h"
#include "DeviceCore.h"
#include "LiveView.h"
#include "LogLine.h"
#include "PlugMonitor.h"
#include "PresetVault.h"
#include "SettingsHub.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
constexpr int kTrayMessageMs = 10000;
}

// The update thread is borrowed: it is used without a null check and not deleted here. The monitor
// and the tray icon have no parent and are deleted in Shutdown.
HotPlugManager::HotPlugManager(CameraUpdateThread* thread, QObject* parent) : QObject(parent), updateThread(thread)
{
    monitor = new PlugMonitor();
    monitor->appendEventReceiver(this);
    connect(monitor, &PlugMonitor::deviceAdded, this, &HotPlugManager::slotDeviceAdded, Qt::QueuedConnection);
    connect(monitor, &PlugMonitor::deviceRemoved, this, qOverload<QString>(&HotPlugManager::slotDeviceRemoved),
            Qt::QueuedConnection);
    connect(monitor, &PlugMonitor::deviceSleep, this, &HotPlugManager::slotDeviceSleep, Qt::QueuedConnection);
    connect(monitor, &PlugMonitor::deviceWakeup, this, &HotPlugManager::slotDeviceWakeup, Qt::QueuedConnection);
    // Started only after the connections are made, so that no early event is lost.
    monitor->start();
    trayIcon = new QSystemTrayIcon(QIcon(":/icon.png"));
    // Without a tray (offscreen, a desktop without one) the icon stays
    // hidden; the messages still pass through ShowTrayMessage.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        trayIcon->setVisible(true);
}

HotPlugManager::~HotPlugManager()
{
    Shutdown();
}

void HotPlugManager::Shutdown()
{
    // The exchange lets the first caller through and turns back any later one, so an explicit
    // Shutdown followed by the destructor tears down once.
    if (shutdown.exchange(true))
        return;
    if (monitor) {
        if (monitor->isRunning())
            monitor->stop();
        // Disconnecting does not recall queued events that were already posted. Those still reach
        // the slots, which is why the flag is set before anything is deleted.
        disconnect(monitor, nullptr, this, nullptr);
        delete monitor;
        monitor = nullptr;
    }
    if (busyDialog) {
        busyDialog->hide();
        busyDialog->setParent(nullptr);
        delete busyDialog;
        busyDialog = nullptr;
    }
    if (trayIcon) {
        trayIcon->hide();
        delete trayIcon;
        trayIcon = nullptr;
    }
}

void HotPlugManager::HideSystemTrayIcon()
{
    if (trayIcon)
        trayIcon->hide();
}

bool HotPlugManager::IsBusyDialogVisible() const
{
    return busyDialog && busyDialog->isVisible();
}

void HotPlugManager::ShowTrayMessage(const QString& title, const QString& text)
{
    if (trayObserver)
        trayObserver(title, text);
    if (trayIcon && trayIcon->isVisible())
        trayIcon->showMessage(title, text, QSystemTrayIcon::Information, kTrayMessageMs);
}

void HotPlugManager::SetTrayMessageObserver(std::function<void(const QString&, const QString&)> observer)
{
    trayObserver = std::move(observer);
}

int HotPlugManager::ParseDeviceId(const QString& device, const QString& marker)
{
    const QString text = device.toLower();
    const int at = text.indexOf(marker.toLower());
    if (at < 0)
        return 0;
    const int start = at + marker.size();
    // The four digits may end exactly at the end of the text. For "vid_12ab" the marker is at 0,
    // start is 4, and 4 + 4 equals the size of 8. The loop then builds 1, 18, 298 and 4779, which
    // is 0x12ab.
    if (start + 4 > text.size())
        return 0;
    int value = 0;
    for (int i = start; i < start + 4; ++i) {
        const char c = text.at(i).toLatin1();
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

QString HotPlugManager::CameraNameOf(const QString& dev, int* vid, int* pid) const
{
    *vid = ParseDeviceId(dev, "vid_");
    *pid = ParseDeviceId(dev, "pid_");
    // Zero stands for an id that could not be read, so an id of "0000" is refused in the same way.
    if (*vid == 0 || *pid == 0)
        return QString();
    return CameraNameManager::GetInstance()->GetCameraName(*vid, *pid, false);
}

void HotPlugManager::ShowBusyDialog()
{
    if (shutdown.load())
        return;
    // Created at the first need and then kept; later calls show the same dialog again.
    if (!busyDialog)
        busyDialog = new HotplugBusyDialog(SettingsHub::GetInstance()->GetParentWidget());
    busyDialog->SetText(tr("Please wait while the camera connection is updating."));
    // Sized before the move, because centring uses the final width and height. With an available
    // area starting at 60 and 1860 wide, a dialog 400 wide goes to (1860 - 400) / 2 + 60 = 790.
    busyDialog->adjustSize();
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        busyDialog->move((area.width() - busyDialog->width()) / 2 + area.left(),
                         (area.height() - busyDialog->height()) / 2 + area.top());
    }
    busyDialog->show();
    busyDialog->raise();
    busyDialog->activateWindow();
}

bool HotPlugManager::AnnounceDevice(const QString& dev, const QString& title, int* vid, int* pid)
{
    if (shutdown.load())
        return false;
    const QString name = CameraNameOf(dev, vid, pid);
    if (name.isEmpty())
        return false;
    ShowTrayMessage(title, name);
    return true;
}

void HotPlugManager::slotDeviceAdded(QString dev)
{
    int vid = 0;
    int pid = 0;
    if (!AnnounceDevice(dev, tr("Add device"), &vid, &pid))
        return;
    // With a camera already open the new one does not interrupt it; the change is only noted for
    // IsCameraChanged.
    if (DeviceCore::GetInstance()) {
        cameraChanged = true;
        return;
    }
    if (updateThread->isRunning())
        return;
    ShowBusyDialog();
    emit signalUpdateCameraListAndOpen();
}

void HotPlugManager::slotDeviceChanged(QString) {}

void HotPlugManager::slotDeviceRemoved(QString dev)
{
    int vid = 0;
    int pid = 0;
    if (!AnnounceDevice(dev, tr("Remove device"), &vid, &pid))
        return;
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    // A camera other than the open one was removed: the list has changed, but the open camera goes
    // on working.
    if (pid != camera->GetPID() || vid != camera->GetVID()) {
        cameraChanged = true;
        return;
    }
    if (updateThread->isRunning())
        return;
    ShowBusyDialog();
    // Saved before the reconnect is requested, since a directly connected receiver may replace the
    // camera during the emit.
    if (camera->IsGenICamCustomUI())
        PresetVault::GetInstance()->SaveParameter(QString());
    emit signalUpdateCameraListAndOpen();
}

// The overload without a device text has no ids to compare. It takes the name from
// CameraNameManager and requests the reconnect straight away.
void HotPlugManager::slotDeviceRemoved()
{
    if (shutdown.load())
        return;
    ShowTrayMessage(tr("Remove device"), CameraNameManager::GetInstance()->GetCameraName());
    ShowBusyDialog();
    emit signalUpdateCameraListAndOpen();
}

void HotPlugManager::slotDeviceSleep(QString)
{
    VISTRAND_CDEBUG(lcCoordinator, "HotPlugManager::slotDeviceSleep");
    HandleSleep(true);
}

void HotPlugManager::slotDeviceWakeup(QString)
{
    VISTRAND_CDEBUG(lcCoordinator, "HotPlugManager::slotDeviceWakeup");
    HandleSleep(false);
}

void HotPlugManager::HandleSleep(bool sleep)
{
    if (shutdown.load() || !DeviceCore::GetInstance())
        return;
    // The view is checked on wake-up too, so the preview is not started behind an image view that
    // was opened in the meantime.
    const int view = SettingsHub::GetInstance()->GetViewType();
    if (view != SettingsHub::CameraView && view != SettingsHub::CameraCompareView)
        return;
    if (sleep)
        LiveView::GetInstance()->StopPreview();
    else
        LiveView::GetInstance()->StartPreview();
}

void HotPlugManager::slotSetCameraChanged(bool value)
{
    cameraChanged = value;
}

void HotPlugManager::slotShowCameraDisconnectSystemTrayIcon(QString cameraName)
{
    if (shutdown.load() || !trayIcon)
        return;
    ShowTrayMessage(tr("Remove device"), cameraName);
}

void HotPlugManager::slotCameraUpdateRunning(bool running)
{
    if (shutdown.load() || running)
        return;
    // The report can come while the thread is still finishing and isRunning() is true, so the
    // check is put off to the next turn of the event loop.
    QTimer::singleShot(0, this, &HotPlugManager::slotTryHideBusyDialog);
}

void HotPlugManager::slotTryHideBusyDialog()
{
    // If another update has started by now the dialog stays up, and the next report of a stop
    // tries again.
    if (shutdown.load() || updateThread->isRunning())
        return;
    if (busyDialog)
        busyDialog->hide();
}
