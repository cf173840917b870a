#pragma once
// Trigger-input settings of the open camera: mode, exposure mode, edge,
// delay, frames per trigger, acquisition buffer frames, the GenICam trigger
// level selection and the trigger signal filter, with the list of trigger
// kinds that the camera model offers and the map from list position to the
// camera's mode number.
//
// Singleton; changed on the GUI thread and loaded on the camera update
// thread on a camera switch or hot plug, while other managers, the panes and
// the live-view thread read it: the record and the lists are stored whole
// under a lock, camera calls and signals stay outside it.

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT TriggerManager : public QObject
{
    Q_OBJECT

public:
    static TriggerManager* GetInstance();

    int GetTriggerMode() const { return GetTrigger().nTgrMode; }
    int GetExposureMode() const { return GetTrigger().nExpMode; }
    int GetEdgeMode() const { return GetTrigger().nEdgeMode; }
    int GetDelayTime() const { return GetTrigger().nDelayTm; }
    int GetFrames() const { return GetTrigger().nFrames; }
    int GetTriggerFrameNumber() const { return GetTrigger().nFrames; }
    // The acquire-buffer count is written by the buffer worker while the GUI
    // may read it.
    int GetAcquireBufferFrames() const { return GetTrigger().nBufferFrames; }
    int GetLevelSelect() const { return state.Get().levelSelect; }
    bool IsStreamMode() const { return GetTriggerMode() == 0; }
    bool IsSoftwareTrigger() const { return GetTriggerMode() == 4; }
    // The record written to and read from the camera.
    HLCAM_TRIGGER_ATTR GetTrigger() const { return state.Get().trigger; }
    // Stores a record (or only its mode) without writing it to the camera
    // or the file, as a preset load does before InitTrigger applies it.
    void StoreTrigger(const HLCAM_TRIGGER_ATTR& record);
    void StoreTriggerMode(int mode);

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

signals:
    void signalTriggerModeChanged();

private:
    TriggerManager();
    struct State {
        QString configPath;
        HLCAM_TRIGGER_ATTR trigger{};
        int modeBeforeSoftwareTrigger = 0;
        bool triggerStartModeFlag = false;
        bool cc1Flag = false;
        int levelSelect = 0;
        QMap<int, int> modeMap;
    };
    // The defaults (the file's path kept).
    static State Defaults(const QString& configPath);
    // Applies `change` under the lock and returns the state after it.
    template <typename F>
    State Change(F&& change);

    void Init();
    void InitTriggerModeMap();
    static QMap<int, int> TriggerModeMap();
    // Whether the current camera offers the synchronization kind.
    static bool IsSupportSynchronization();
    static bool IsNewStandardModel();
    static bool IsCameraLinkCC1();
    // Writes the record and emits; SetTriggerAndSaveConfig also saves.
    void SetTrigger();
    void SaveConfig();

    LockedState<State> state;
};
