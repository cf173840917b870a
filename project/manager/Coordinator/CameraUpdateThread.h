#pragma once
// The camera update thread: runs every camera open, close, switch and
// reconnect, opens image files and rebuilds the image models, away from the
// GUI thread. A request stores its parameters and starts the thread;
// starting a running thread does nothing, so a request made while it runs
// is lost, except a reconnect, which is remembered and run once after the
// current run ends. GigE Vision cameras are checked every 100 ms for a lost
// connection.
//
// Threads: the object lives on the GUI thread (requests, timers and the
// finished() handling run there); run() works on the thread itself. The
// request fields and the pending flag are atomics.
#include "coordinator_export.h"

#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QThread>
#include <QTimer>

#include <atomic>

class DeviceCore;
class PictureStore;

class COORDINATOR_EXPORT CameraUpdateThread : public QThread
{
    Q_OBJECT
public:
    enum Mode {
        ModeInitialOpen = 0,
        ModeReconnect = 1,
        ModeSwitchCamera = 2,
        ModeOpenImage = 3,
        ModeRebuildImageModels = 4,
        ModeApplyROI = 5,
    };

    explicit CameraUpdateThread(QObject* parent = nullptr);
    // Waits for a run, then runs the close procedure.
    ~CameraUpdateThread() override;

    // Requests (GUI thread).
    void InitCameraListAndOpen();
    // Dropped while Coordinator::IsCameraChangeAllowed() is false.
    void SwitchCamera(int index);
    void OpenImage(const QString& path);
    void RebuildImageModels();
    // Only when idle; dropped otherwise.
    void SetROI();

    int GetMode() const { return mode.load(); }
    int GetCameraIndex() const { return cameraIndex.load(); }
    void SetCameraIndex(int index) { cameraIndex = index; }
    QString GetCameraName() const;
    bool IsPending() const { return pending.load(); }
    bool IsConnectTimerActive() const { return connectTimer.isActive(); }
    PictureStore* GetPictureStore() const { return pictureStore.load(); }
    void SetPictureStore(PictureStore* store) { pictureStore = store; }

    // Close procedure: stops the connection check, the poll and the preview,
    // saves the unnamed preset and closes the camera list. From another
    // thread it first waits for the run in progress and drops a pending
    // reconnect.
    void CloseCameraList();

    // The decoded-image admission (smaller form of the coordinator's file
    // check): false when the picture may not be opened.
    static bool CheckImageSize(const QImage& image);

signals:
    void signalInitUI();
    void signalUpdateCameraList();
    void signalSetCameraChanged(bool value);
    void signalStartCameraConnectTimer();
    void signalShowCameraDisconnectSystemTrayIcon(QString cameraName);
    void signalThreadRunning(bool running);
    void signalStartUpdateCameraListTimer();

public slots:
    void slotUpdateCameraListAndOpen();
    void slotCameraConnect();
    void slotStartCameraConnectTimer();
    void slotFinishThread();
    void slotStartUpdateCameraListTimer();

protected:
    void run() override;

private:
    void RequestStart(int newMode);
    void OpenCameraList();
    void OpenCamera(int index);
    void ConnectLogSignals(DeviceCore* camera, bool connectThem);
    void RunReconnect();
    void RunOpenImage();
    void RunRebuildImageModels();
    void RunApplyROI();
    void RunTail();
    static void StopPoll();

    std::atomic<int> mode{ModeInitialOpen};
    std::atomic<int> cameraIndex{0};
    QString imagePath; // written before start(), read by run()
    QMap<QString, QObject*> rebuildThumbnails; // likewise: the film strip's tiles at the request,
    QSet<QObject*> rebuildUnread;              // those whose files the run reads,
    PictureStore* rebuildStore = nullptr;      // and the image manager that gets their models
    std::atomic<PictureStore*> pictureStore{nullptr};
    QTimer connectTimer;
    std::atomic<bool> pending{false};
    mutable QMutex nameMutex;
    QString cameraName; // guarded by nameMutex: run() writes it, the GUI thread reads it
    // The preset folder the camera list was opened with (the camera SDK's
    // configuration folder): the cameras' presets are set to it at every
    // open and switch, so a preset's file and its SDK profile stay in one
    // folder. Written and read by run() only.
    QString listFolder;
};
