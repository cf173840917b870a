#pragma once
// Trigger-input settings of the open camera: mode, exposure mode, edge,
// delay, frames per trigger, acquisition buffer frames, the GenICam trigger
// level selection and the trigger signal filter, with the list of trigger
// kinds that the camera model offers and the map from list position to the
// camera's mode number.
//
// Singleton; changed on the GUI thread. Other managers and the live-view
// thread read `trigger.nTgrMode` directly (plain int, written whole).

#include "deviceprofile_export.h"

#include "HLCam.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT TriggerManager : public QObject
{
    Q_OBJECT

public:
    static TriggerManager* GetInstance();

    int GetTriggerMode() const { return trigger.nTgrMode; }
    int GetExposureMode() const { return trigger.nExpMode; }
    int GetEdgeMode() const { return trigger.nEdgeMode; }
    int GetDelayTime() const { return trigger.nDelayTm; }
    int GetFrames() const { return trigger.nFrames; }
    int GetTriggerFrameNumber() const { return trigger.nFrames; }
    // The acquire-buffer count is written by the buffer worker while the GUI
    // may read it: both sides go through atomic accesses.
    int GetAcquireBufferFrames() const { return __atomic_load_n(&trigger.nBufferFrames, __ATOMIC_ACQUIRE); }
    int GetLevelSelect() const { return levelSelect; }
    bool IsStreamMode() const { return trigger.nTgrMode == 0; }
    bool IsSoftwareTrigger() const { return trigger.nTgrMode == 4; }

    // The kinds of the current camera; sets the CC1 flag and rebuilds the
    // mode map.
    QStringList GetTriggerKindList();
    int GetTriggerIndex() const;
    void SetTriggerIndex(int index);
    QString GetTriggerModeString();
    QStringList GetTriggerLevelList();
    void SetLevelSelect(int value);

    void SetExposureMode(int value);
    void SetEdgeMode(int value);
    void SetDelayTime(int value);
    // Limited to 1..65535.
    void SetFrames(int value);
    void SetSoftwareTriggerChecked(bool on);
    // Writes the whole record with the new buffer frames; not saved. Called
    // by the buffer worker with the preview stopped and the main window
    // disabled (no other writer of the record meanwhile).
    void SetAcquireBufferFrames(int value);
    void StopFrames();
    void SetTriggerAndSaveConfig();

    int GetTriggerSignalFilter();
    void SetTriggerSignalFilter(int value);
    bool IsSupportTriggerSignalFilter();
    bool IsSupportDelayTime();
    bool GetEdgeModeEnable() const;
    bool GetDelayTimeEnable() const;
    bool GetExposureModeEnable();
    bool IsCommandExposureTimeValid() const;
    bool IsFrameHeaderExposureTimeValid();
    bool IsSupportTriggerStartMode();

    // Re-applies the stored record after a preset load.
    void InitTrigger();
    void SetDefault();

    void SetConfigPath(const QString& path);
    // Resets every field to its default first (the mode map too), then reads.
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

    // The record written to and read from the camera.
    HLCAM_TRIGGER_ATTR trigger{};

signals:
    void signalTriggerModeChanged();

private:
    TriggerManager();
    void Init();
    void InitTriggerModeMap();
    // Whether the current camera offers the synchronization kind.
    static bool IsSupportSynchronization();
    static bool IsNewStandardModel();
    static bool IsCameraLinkCC1();
    // Writes the record and emits; SetTriggerAndSaveConfig also saves.
    void SetTrigger();
    void SaveConfig();

    static TriggerManager* instance;

    QString configPath;
    int modeBeforeSoftwareTrigger = 0;
    bool triggerStartModeFlag = false;
    bool cc1Flag = false;
    int levelSelect = 0;
    QMap<int, int> modeMap;
};
