#pragma once
// The sensor region of interest of the open camera: whether a region is
// active and its rectangle, single or multiple regions (multi-ROI done by the
// camera), the centred preset sizes, and the state of drawing a region by
// hand on the live image. Every change is written to the camera, logged in
// the camera's operation log and persisted in the group "ROIManager".
//
// Singleton. The panes change it on the GUI thread; a camera open, switch or
// reconnect loads and re-applies it on the camera update thread while the
// panes and views keep reading it. The stored state is a LockedState, which
// every call reads or changes in one step (a load replaces it whole); the
// camera is called, and signals are emitted, outside the lock. The
// live-view loop stops the preview around the setters that change the
// camera's region.

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT ROIManager : public QObject
{
    Q_OBJECT

public:
    static ROIManager* GetInstance();

    QStringList GetPresetSizeList() const;
    QStringList GetManualOpList();
    // The region in effect: the stored one in multi-region mode or when
    // switched off, otherwise the camera's, with the stored offsets as bound.
    HLCAM_ROI_ATTR GetROIAttr();
    // The stored region as last set or loaded.
    HLCAM_ROI_ATTR GetStoredROIAttr() const;
    bool IsROIChecked();
    bool GetROIMode() const;
    int GetPresetSizeIndex() const;
    int GetManualOperationIndex() const;
    bool IsSingleROI() const { return GetManualOperationIndex() == 0; }
    bool IsMultiROI() const { return GetManualOperationIndex() == 1; }
    bool IsStartManualROI() const;
    bool GetPresetSizeEnable();
    bool IsEnableManualROI();
    bool IsEnableManualStartY();
    bool IsEnableROI();
    bool IsSupportFastROI();
    bool IsSupportROISetting();

    void SetROIAttr(HLCAM_ROI_ATTR attr, bool resetManual);
    // Stores the rectangle only.
    void SetROIRect(const HLCAM_ROI_ATTR attr);
    // Re-applies the stored region after a preset load.
    void SetROI();
    void CloseROI();
    void SetPresetSizeIndex(int index, int frameWidth, int frameHeight);
    void SetROIMode(bool on);
    void SetManualROIChecked(bool flag);
    void SetManualOperationIndex(int index);
    void SetMultiROIFastEnable(bool on);
    void SetMultiROIFastAttr(HLCAM_ROI_ATTR attr);
    void SetDefault();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

signals:
    void signalSetROIFrameVisible(bool singleROIFlag, bool visible);
    void signalQuitManualROI();
    void signalUpdateROIUI();

public slots:
    void slotStopManualROI();
    void slotScaleFactorChanged(double value);

private:
    struct State {
        int manualROIFlag = 0;    // 1 while a region is drawn by hand
        bool roiMode = false;     // the pane's manual-ROI switch
        int presetSizeIndex = 0;  // 0 full, 1 half, 2 quarter, 3 eighth
        int manualOpIndex = 0;    // 0 single region, 1 multiple regions
        HLCAM_ROI_ATTR roiAttr{}; // the stored region
        QStringList presetSizeList;
        QString configPath;
    };

    ROIManager();
    void Init();
    State Snapshot() const;
    void SaveConfig();
    void SetMultiROIManulAttr(HLCAM_ROI_ATTR attr, bool apply);
    void SetMultiROIPos(int h, int v, int w, int ht);
    void SetMultiROI(bool on);
    // Frame size of the current resolution.
    static void CurrentFrameSize(int& width, int& height);

    LockedState<State> state;
};
