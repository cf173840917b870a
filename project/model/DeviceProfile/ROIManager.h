#pragma once
// The sensor region of interest of the open camera: whether a region is
// active and its rectangle, single or multiple regions (multi-ROI done by the
// camera), the centred preset sizes, and the state of drawing a region by
// hand on the live image. Every change is written to the camera, logged in
// the camera's operation log and persisted in the group "ROIManager".
//
// Singleton; GUI thread only. The live-view loop stops the preview around
// the setters that change the camera's region. The ROI pane reads the public
// fields below directly.

#include "deviceprofile_export.h"

#include "HLCam.h"

#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT ROIManager : public QObject
{
    Q_OBJECT

public:
    static ROIManager* GetInstance();

    QStringList GetPresetSizeList() const { return presetSizeList; }
    QStringList GetManualOpList();
    HLCAM_ROI_ATTR GetROIAttr();
    bool IsROIChecked();
    bool GetROIMode() const { return roiMode; }
    int GetPresetSizeIndex() const { return presetSizeIndex; }
    int GetManualOperationIndex() const { return manualOpIndex; }
    bool IsSingleROI() const { return manualOpIndex == 0; }
    bool IsMultiROI() const { return manualOpIndex == 1; }
    bool IsStartManualROI() const { return manualROIFlag == 1; }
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

    // Fields read directly by the panes.
    int manualROIFlag = 0;    // 1 while a region is drawn by hand
    bool roiMode = false;     // the pane's manual-ROI switch
    int presetSizeIndex = 0;  // 0 full, 1 half, 2 quarter, 3 eighth
    int manualOpIndex = 0;    // 0 single region, 1 multiple regions
    HLCAM_ROI_ATTR roiAttr{}; // the stored region

signals:
    void signalSetROIFrameVisible(bool singleROIFlag, bool visible);
    void signalQuitManualROI();
    void signalUpdateROIUI();

public slots:
    void slotStopManualROI();
    void slotScaleFactorChanged(double value);

private:
    ROIManager();
    void Init();
    void SaveConfig();
    void SetMultiROIManulAttr(HLCAM_ROI_ATTR attr, bool apply);
    void SetMultiROIPos(int h, int v, int w, int ht);
    void SetMultiROI(bool on);
    // Frame size of the current resolution.
    static void CurrentFrameSize(int& width, int& height);

    static ROIManager* instance;

    QString configPath;
    QStringList presetSizeList;
};
