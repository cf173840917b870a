#pragma once
// Keeps the program in step with cameras plugged in and out: takes the
// device watcher's arrival, removal, sleep and wake-up events, shows them as
// tray messages, shows a busy dialog while the camera list is rebuilt, asks
// the camera update thread for a reconnect, and stops or restarts the
// preview on device sleep and wake-up and on system suspend and resume.
//
// Threads: lives on the GUI thread; the watcher's signals arrive queued, so
// every slot, the tray and the dialog run there. The shut-down and
// camera-changed flags are atomics (the update thread's signal and the
// menu bar read them).
#include "coordinator_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class CameraUpdateThread;
class HotplugBusyDialog;
class PlugMonitor;
class QSystemTrayIcon;

class COORDINATOR_EXPORT HotPlugManager : public QObject
{
    Q_OBJECT
public:
    explicit HotPlugManager(CameraUpdateThread* updateThread, QObject* parent = nullptr);
    ~HotPlugManager() override;

    bool IsCameraChanged() const { return cameraChanged.load(); }
    bool IsShutdown() const { return shutdown.load(); }
    // Stops watching and removes the tray icon and the busy dialog; once.
    void Shutdown();
    void HideSystemTrayIcon();
    // Suspend (true) or resume (false); device sleep and wake-up likewise.
    void HandleSleep(bool sleep);

    PlugMonitor* GetPlugMonitor() const { return monitor; }
    HotplugBusyDialog* GetBusyDialog() const { return busyDialog; }
    QSystemTrayIcon* GetTrayIcon() const { return trayIcon; }
    bool IsBusyDialogVisible() const;

    // Every tray message goes through here: (title, text).
    void ShowTrayMessage(const QString& title, const QString& text);
    // Observer of the tray messages (tests, logs); null to remove.
    void SetTrayMessageObserver(std::function<void(const QString&, const QString&)> observer);

    // Vendor and product id from a device text ("vid_XXXX", "pid_XXXX", any
    // case); 0 when the marker is missing or not followed by four
    // hexadecimal digits.
    static int ParseDeviceId(const QString& device, const QString& marker);

signals:
    void signalUpdateCameraListAndOpen();

public slots:
    void slotDeviceAdded(QString dev);
    void slotDeviceChanged(QString dev);
    void slotDeviceRemoved(QString dev);
    void slotDeviceRemoved();
    void slotDeviceSleep(QString dev);
    void slotDeviceWakeup(QString dev);
    void slotSetCameraChanged(bool value);
    void slotShowCameraDisconnectSystemTrayIcon(QString cameraName);
    void slotCameraUpdateRunning(bool running);
    void slotTryHideBusyDialog();

private:
    // The display name of a camera of the maker, or empty for other devices.
    QString CameraNameOf(const QString& dev, int* vid, int* pid) const;
    void ShowBusyDialog();
    // Unless shut down: for a camera of the maker, shows the tray message
    // `title` with its name and gives its ids; false for any other device.
    bool AnnounceDevice(const QString& dev, const QString& title, int* vid, int* pid);

    PlugMonitor* monitor = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    HotplugBusyDialog* busyDialog = nullptr;
    CameraUpdateThread* updateThread = nullptr;
    std::atomic<bool> cameraChanged{false};
    std::atomic<bool> shutdown{false};
    std::function<void(const QString&, const QString&)> trayObserver;
};
