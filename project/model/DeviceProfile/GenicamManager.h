#pragma once
// Settings of cameras that describe their features as a GenICam node tree:
// single nodes read and written by name for the GenICam pane, the entries of
// enumeration nodes, the vendor/product id text, the frame-grabber buffer
// cap of the line-scan models, and the node values saved to and restored
// from group "GenicamManager" of a parameter file (one key per node name;
// only on the camera class with its own GenICam pane).
//
// Singleton. Called on the GUI thread and, while a camera opens, on the
// coordinator's worker thread; each element call of the camera layer holds
// that layer's lock for its duration, and the manager's own settings (the
// file, the visibility switch) are kept under a lock.

#include "deviceprofile_export.h"

#include "HLCam.h"
#include "LockedState.h"

#include <QString>
#include <QStringList>

class QSettings;

class DEVICEPROFILE_EXPORT GenicamManager
{
public:
    static GenicamManager* GetInstance();

    // Device tree 0 (the camera). A missing node gives 0 / 0.0 / false /
    // an empty list, and the setters write nothing.
    int GetCurrentValue(const QString& name);
    double GetCurrentdbValue(const QString& name);
    void SetCurrentValue(int value, const QString& name);
    void SetCurrentdbValue(double value, const QString& name);
    bool GetNodeEnable(const QString& name);
    QStringList GetEnumNameList(const QString& name);
    // "vid_<hex>&pid_<hex>", lower case, no leading zeros.
    QString GetDeviceVIDPID();

    // Caps "SegmentsPerBuffer" (else "BufferHeight") of the grabber to the
    // lines the free memory can hold, on the four line-scan models.
    void LimitBufferHeight();
    void UpdateDepth() { LimitBufferHeight(); }
    // Clamps a buffer-node record to 1..limit in place.
    void LimitHeight(HLCAM_ELEMENT& element);
    // Lines of the current ROI width the free memory can hold; -1 when the
    // width is unknown (0), so that nothing is capped.
    int GetMaxHeight();

    bool GetVisibilityCheck() const { return state.Get().visibilityCheck; }
    // Stores the switch, then saves the node values to the config path.
    void SetVisibilityCheck(bool check);
    QStringList GetVisibilityList() const { return state.Get().visibilityList; }

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    // Whether a node takes part in saving and restoring.
    static bool IsLoadableNode(const HLCAM_ELEMENT& element);
    // Splits the group's keys (in order) into the enumeration nodes and the
    // other value nodes, keeping only loadable nodes the camera has, with
    // "SensorBinning" first and "AcquisitionFrameRate" last.
    void CollectLoadNodeGroups(const QStringList& keys, QStringList& enumNodes, QStringList& valueNodes);

private:
    GenicamManager();
    void Init();
    void LoadConfig();
    void SaveConfig();
    // Fills `element` for node `name`; `nameCopy` keeps the name alive for
    // the SDK call. True when the node exists.
    static bool GetNode(HLCAM_ELEMENT& element, QByteArray& nameCopy, const QString& name, HLXML_DEVICE device);
    static void SetNode(HLCAM_ELEMENT& element, HLXML_DEVICE device);
    void ApplyLoadNodeGroup(QSettings& settings, const QStringList& names);
    void ApplyNodeFromSettings(QSettings& settings, const QString& name);
    void ConfigSetting(QSettings& settings, bool save);
    // Caps one grabber node; true when it was above the limit.
    bool LimitGrabberNode(const char* name, int limit, bool& exists);

    // Set on the GUI thread; the file is also set on the camera update thread
    // on a camera switch or hot plug.
    struct State {
        QString configPath;
        bool visibilityCheck = true;
        QStringList visibilityList;
    };
    LockedState<State> state;
};
