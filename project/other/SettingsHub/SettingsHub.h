#pragma once
// The UI state hub: dock flags and tabs, the current central view and the
// view before it, the save folder, drawing and processing choices, the Ctrl
// toggle and a relay that brings message boxes to the GUI thread.
//
// One instance, created by GetInstance() on the GUI thread and never deleted.
// Persisted in SettingsHub.ini of the configuration folder.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

class BatchProcessingUI;
class ConvertToCSVThread;
class ModifyImageDPI;
class QThread;
class QWidget;

class SETTINGSHUB_EXPORT SettingsHub : public QObject
{
    Q_OBJECT
public:
    // View types.
    enum ViewType { CameraView = 0, ImageView = 1, FileView = 2, CameraCompareView = 3, ImageCompareView = 4 };

    // The instance; the first call must happen on the GUI thread because the
    // message-box relay delivers to the thread that owns the hub.
    static SettingsHub* GetInstance();

    // Dock state. Every setter stores and saves the file.
    bool IsLeftUIVisible() const { return leftUIVisible; }
    bool IsRightUIVisible() const { return rightUIVisible; }
    bool IsBottomUIVisible() const { return bottomUIVisible; }
    bool IsLeftUIChecked() const { return leftUIChecked; }
    bool IsRightUIChecked() const { return rightUIChecked; }
    bool IsBottomUIChecked() const { return bottomUIChecked; }
    int GetCameraUIIndex() const { return cameraUIIndex; }
    int GetLeftUIIndex() const { return leftUIIndex; }
    int GetRightUIIndex() const { return rightUIIndex; }
    int GetBottomUIIndex() const { return bottomUIIndex; }
    void SetLeftUIVisible(bool visible);
    void SetRightUIVisible(bool visible);
    void SetBottomUIVisible(bool visible);
    void SetLeftUIChecked(bool checked);
    void SetRightUIChecked(bool checked);
    void SetBottomUIChecked(bool checked);
    void SetCameraUIIndex(int index);
    void SetLeftUIIndex(int index);
    void SetRightUIIndex(int index);
    void SetBottomUIIndex(int index);

    // Views.
    int GetViewType() const { return viewType; }
    bool IsCameraView() const { return viewType == CameraView; }
    bool IsImageView() const { return viewType == ImageView; }
    bool IsFileView() const { return viewType == FileView; }
    bool IsCameraCompareView() const { return viewType == CameraCompareView; }
    bool IsImageCompareView() const { return viewType == ImageCompareView; }
    void SetViewType(int type);
    void SetCameraView();
    void SetImageView();
    void SetFileView();
    void SetCameraCompareView();
    void SetImageCompareView();
    void SetCompareView();
    void SetImageOpenView();
    void FileViewReturn();
    void SwitchView();
    int GetCenterStackedWidgetIndex() const;
    int GetLeftStackedWidgetIndex() const;

    // Paths and settings; each setter stores and saves, without range checks.
    QString GetSavePath() const { return savePath; }
    void SetSavePath(const QString& path);
    bool IsCPUDraw() const { return cpuDrawFlag; }
    void SetCPUDraw(bool cpuDraw, bool notify);
    int GetInterationsNumber() const { return interationsNumber; }
    void SetInterationsNumber(int number);
    int GetKernelSize() const { return kernelSize; }
    void SetKernelSize(int size);
    int GetEDFQuality() const { return edfQuality; }
    void SetEDFQuality(int quality);
    int GetTargetDPI() const { return targetDPI; }
    void SetTargetDPI(int dpi);
    QString GetModifyDPIPath() const { return modifyDPIPath; }
    void SetModifyDPIPath(const QString& path);
    bool GetExportDuringAcquireFlag() const { return exportDuringAcquire; }
    void SetExportDuringAcquireFlag(bool flag);

    // Runs the save dialog for an image named `name` at the save folder;
    // returns the chosen path (the folder becomes the save folder) or an
    // empty string when cancelled.
    QString GetImageFileDialogSavePath(const QString& name);
    // The filter preselected for `name` (by its case-sensitive suffix).
    static QString ImageSaveFilterFor(const QString& name);

    // Parent of every dialog and message box the hub opens (not owned).
    void SetParentWidget(QWidget* widget) { parentWidget = widget; }
    QWidget* GetParentWidget() const { return parentWidget; }

    // The target resolution typed into the DPI tool: a whole number from 1 to
    // 600, anything else 300.
    static int ParseTargetDPI(const QString& text);

    // Ctrl toggle.
    void CtrlPressed();
    bool IsCtrlPressed() const { return ctrlPressed; }

    // Message boxes. ShowMessageBox may be called from any thread; the box
    // opens on the GUI thread. The other two open on the calling thread,
    // which must be the GUI thread.
    void ShowMessageBox(const QString& title, const QString& text);
    void ShowFadeMessageBox(const QString& text);
    bool ShowInfoMessageBox(const QString& title, const QString& text);

    // Relays that only emit.
    void UpdateCameraPanelDeck();
    void UpdateImagePanelDeck();
    void UpdateMeasurePanelDeck();
    void NotifyImageInfoChanged();
    void AddToFilmStrip(const QString& path);
    void SetMergeButtonVisible(bool visible);
    void SetSelectButtonVisible(bool visible);
    void SetMainWindowEnabled(bool enabled);

    // Plain fields read directly by the views and panes; written on the GUI
    // thread only.
    int viewType = CameraView;
    int previousViewType = CameraView;
    QWidget* parentWidget = nullptr;

signals:
    void signalSwitchView();
    void signalMessageBox(QString title, QString text);
    void signalSetMergeButtonVisible(bool value);
    void signalSetSelectButtonVisible(bool value);
    void signalUpdateImagePanelDeck();
    void signalUpdateCameraPanelDeck();
    void signalUpdateMeasurePanelDeck();
    void signalStopAreaWhiteBalance();
    void signalSetCPUDraw(bool cpuFlag);
    void signalAddToFilmStrip(QString path);
    void signalModifyImageDPI(QStringList filesPath, int targetDPI);
    void signalUpdateCtrlLabel();
    void signalImageInfoChanged();
    void signalSetMainWindowEnabled(bool enabled);

public slots:
    void slotSetImageView();
    void slotSetFileView();
    void slotFileViewReturn();
    void slotMessageBox(QString title, QString text);

    // Batch file tools, each working on a thread of its own.
    void slotBatchProcessing();
    void slotConvertToCSV();
    void slotConvertToCSVFinished();
    void slotModifyDPI();
    void slotModifyDPIFinished();

private:
    SettingsHub();
    void Init();
    void LoadConfig();
    void SaveConfig();
    void RememberView();

    bool leftUIVisible = true;
    bool rightUIVisible = true;
    bool bottomUIVisible = true;
    bool leftUIChecked = true;
    bool rightUIChecked = false;
    bool bottomUIChecked = true;
    int cameraUIIndex = 0;
    int leftUIIndex = 0;
    int rightUIIndex = 0;
    int bottomUIIndex = 0;
    QString savePath;
    bool cpuDrawFlag = true;
    int interationsNumber = 3;
    int kernelSize = 7;
    int edfQuality = 0;
    int targetDPI = 300;
    QString modifyDPIPath;
    bool ctrlPressed = false;
    bool exportDuringAcquire = false;
    QString configPath;

    BatchProcessingUI* batchProcessingUI = nullptr;   // child of the parent widget
    ConvertToCSVThread* convertToCSVThread = nullptr; // child of the hub
    ModifyImageDPI* modifyImageDPI = nullptr;         // lives on modifyDPIThread
    QThread* modifyDPIThread = nullptr;               // owned
};
