#pragma once
// The process-wide camera coordinator. It owns the camera update thread
// (every camera open, close, switch and reconnect runs there), the hot-plug
// manager and, through its singleton, the status poll; it keeps the view
// managers of the three graphics scenes (live camera view, main image view,
// second image view of the image-compare layout) and names the current one;
// it admits still images before they are opened, routes the live view's
// mouse presses and the F-keys, and writes the joined image of the two
// compare views on its own thread.
//
// Threads: the coordinator lives on the GUI thread and is called there;
// Notify() may be called from any thread. Its own run() only joins and
// writes the compare image, from pictures grabbed on the GUI thread.
#include "coordinator_export.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

#include <atomic>
#include <functional>

class CameraUpdateThread;
class GaugeDesk;
class HotPlugManager;
class PictureStore;
class PixelModel;
class QGraphicsScene;
class QMouseEvent;
class QWidget;
class SheetWriter;

class COORDINATOR_EXPORT Coordinator : public QThread
{
    Q_OBJECT
public:
    // The single coordinator: created on the first call, never destroyed.
    static Coordinator* GetInstance();
    ~Coordinator() override;

    // --- Camera control -------------------------------------------------------
    void InitCameraListAndOpen();
    void UpdateCameraList();
    // Called when the user has chosen another use area. Each use area keeps
    // its own presets, the cameras' settings files and the camera SDK's
    // profiles in one folder, and the SDK takes its folder only when the
    // camera list is opened: with cameras open in another area's folder,
    // the camera list is opened again (as a reconnect does), which saves
    // the unnamed preset into the area left and loads the one of the area
    // chosen. While a capture or live processing runs, that waits until it
    // has ended. Nothing without a camera.
    void FollowUseArea();
    // Whether the cameras may be changed now (switched, or the list opened
    // again by the user): not while a capture or record runs (it takes the
    // current camera's frames, and a record's video is that camera's
    // recorder's) nor while live processing works on them.
    static bool IsCameraChangeAllowed();
    // Switches to camera `index` on the camera update thread. Refused while
    // IsCameraChangeAllowed() is false, for every caller (nothing is
    // emitted and the camera stays).
    void SwitchCamera(int index);
    void SetROI();
    void CloseCameraList();
    int GetCameraIndex() const;
    QStringList GetCameraNameList() const;
    QObject* GetCameraUpdateThread() const;
    QObject* GetHotPlugManager() const;
    // The status poll (a CameraManager), created on demand.
    QObject* GetCameraManager() const;
    bool IsCameraChanged() const;
    void StartAEOnce();
    void ShutdownHotPlug();
    void HideSystemTrayIcon();
    void SetWidget(QWidget* widget);
    // Relays a numbered notification to the notification hub on the GUI
    // thread; callable from any thread.
    void Notify(int message);

    // --- Views and their managers -----------------------------------------------
    void SetCameraGraphicsScene(QGraphicsScene* scene);
    void SetImageGraphicsScene(QGraphicsScene* scene);
    void SetImageGraphicsSceneEx(QGraphicsScene* scene);
    void QuitCompare();
    void UpdateSheetWriter();
    SheetWriter* GetSheetWriter() const { return sheetWriter; }
    SheetWriter* GetCameraSheetWriter() const { return cameraSheetWriter; }
    GaugeDesk* GetGaugeDesk() const;
    GaugeDesk* GetCameraGaugeDesk() const;
    PictureStore* GetPictureStore() const { return pictureStore; }
    PictureStore* GetPictureStoreMain() const { return mainPictureStore; }
    PictureStore* GetPictureStoreEx() const { return comparePictureStore; }
    bool IsCameraView() const;
    bool IsColorImage(SheetWriter* manager) const;
    bool IsImageEnabled() const;
    bool IsMeasureEnabled() const;
    bool IsDrawViewCanMove() const;
    void MousePressEvent(QMouseEvent* event, const QPointF& scenePos);
    void CameraShortcut(int key);
    int GetOpenImageCount() const { return 1; }
    void UpdateROIAnalysisFlag();

    // --- Still images ---------------------------------------------------------------
    // Opens the file of a strip's tile in the current image manager (read on
    // the update thread). A tile whose image is open already is shown again
    // from its model instead: its file is not read a second time into a
    // second image, and the tile of a picture made here (no file) shows it.
    void OpenImage(const QString& path, QObject* thumbnail);
    // The strip's checks (a select button, Select All) land on their images
    // on the update thread's runs: a still opened or read there, a request
    // waiting for the thread. True while a request waits or a run has not
    // ended here (its images handed over and checked). GUI thread.
    bool AreImageChecksPending() const;
    // Runs `then` once no check is pending (at once when none is); dropped
    // when `context` is gone before. GUI thread.
    void AfterPendingImageChecks(QObject* context, std::function<void()> then);
    // Whether the last compare image reached its file.
    bool IsCompareWritten() const { return compareWritten.load(); }

    // The view managers, read directly by the views and panes (null until the
    // main window hands its scenes over). Change them only through the
    // coordinator.
    QGraphicsScene* cameraScene = nullptr;
    SheetWriter* cameraSheetWriter = nullptr;
    SheetWriter* sheetWriter = nullptr; // current report manager
    QGraphicsScene* imageScene = nullptr;
    PictureStore* pictureStore = nullptr; // current image manager
    PictureStore* mainPictureStore = nullptr;
    QGraphicsScene* compareScene = nullptr;
    PictureStore* comparePictureStore = nullptr;

signals:
    void signalNotify(int message);
    void signalStopAreaWhiteBalance();
    void signalUpdateImageCompareFrame();
    void signalSwitchCamera();

public slots:
    void slotOpenImage(QString path, QObject* thumbnail);
    void slotSetGraphicsScene(QGraphicsScene* scene);
    void slotRename(QObject* thumbnail, QString path);
    void slotCloseAllImage();
    void slotCloseImage(QObject* thumbnail);
    void slotSetImageChecked(QObject* thumbnail, bool checked);
    void slotSetAllImageChecked(bool checked);
    void slotSetCompareView();
    void slotSaveCompare();
    void slotFinishLineProfileGraphics();
    void slotSetLineProfileState(bool value);
    void slotROIAnalysisIndexChange();
    void slotExportAllROIAnalysisInfo(QVector<QRectF> rects);
    void slotClearROIItems();
    void slotUpdateAreaExposureItem(bool value);
    void slotUpdateAreaWhiteBalanceItem(bool value);
    void slotUpdateAreaFocusItem(bool value);
    void slotStopAreaWhiteBalance();
    void slotUpdateStitchArea(bool addItemToSceneFlag);
    void slotFinishFrameProcess();
    // true on system suspend, false on resume.
    void slotOperatingSystemSleep(bool value);
    void slotNotify(int message);

protected:
    // Joins the two grabbed compare pictures and writes them.
    void run() override;

private:
    Coordinator();
    bool CheckImageSizeBeforeOpen(const QString& path);
    void SetCurrentPictureStore(PictureStore* store);

    // The cameras wait for a capture or live processing to end before they
    // are opened again in the use area chosen (GUI thread).
    void FollowUseAreaOnceIdle();

    // A strip's request that came while the update thread was busy (a file
    // opened from a tile or the file view, a select button's check, Select
    // All): kept and carried out in turn once the thread is free, where it
    // was lost before (GUI thread).
    // The requests run in the order asked: a later choice of a tile's check
    // is made after an earlier Select All or Deselect All.
    struct WaitingImageRequest
    {
        enum Kind { Open, Check, CheckAll };
        Kind kind = Open;
        QString path;
        QPointer<QObject> thumbnail;
        bool withThumbnail = false;
        // Open: the select button's state once opened, -1 none; Check: the
        // tile's state; CheckAll: 1 Select All, 0 Deselect All.
        int checked = -1;
    };
    void RunWaitingImageRequests();
    QList<WaitingImageRequest> waitingImageRequests;
    // What waits for the pending checks (AfterPendingImageChecks), run once
    // none is left (GUI thread).
    void RunAfterImageChecks();
    // The still read on the update thread: its manager, the model made
    // current for it, the model current before and the manager current
    // before (the compare view opens a still on its empty side). Once the
    // run has ended, a read that gave no image leaves the tile without a
    // model and the image before current (GUI thread).
    struct OpeningStill
    {
        QPointer<PictureStore> store;
        QPointer<PixelModel> model;
        QPointer<PixelModel> previous;
        QPointer<PictureStore> previousStore;
    };
    void EndStillOpen();
    OpeningStill openingStill;
    // A run of the update thread asked for whose end has not been handled
    // yet (it may still be handing images over). GUI thread.
    bool IsUpdateRunPending() const;
    QList<QPair<QPointer<QObject>, std::function<void()>>> afterImageChecks;
    // The update thread's runs started (counted on that thread) and those
    // whose end has been handled on the GUI thread.
    std::atomic<int> runsStarted{0};
    int runsEnded = 0;

    CameraUpdateThread* updateThread = nullptr;
    HotPlugManager* hotPlugManager = nullptr;
    bool useAreaWaiting = false;
    QString compareSavePath;
    QImage compareLeft;
    QImage compareRight;
    std::atomic<bool> compareWritten{false};
};
