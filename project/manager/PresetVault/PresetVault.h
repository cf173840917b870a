#pragma once
// Named parameter groups ("presets") per camera.
//
// A preset is one INI file per camera and group in the preset folder, with a
// section per camera setting manager (written and read by the manager's own
// SaveConfig/LoadConfig) and the section "PresetVault" of the group list,
// plus a parameter profile that the camera SDK keeps itself. The unnamed
// preset (empty group name) is the camera's base file: every setting manager
// saves its own changes there, and only its copy of the group list is read.
//
// The built-in groups "Default" (factory reset), "Fluorescence" (CMOS
// cameras) and "Industry" (CMOS colour cameras) come first in the list, the
// user groups after them in the order in which they were first saved.
//
// One instance, created by GetInstance() and never deleted. Every operation
// may run on any thread (the coordinator's camera update thread, the
// parameter-group pane's worker); one mutex serialises them, so two preset
// operations never interleave. The operations that act on the camera expect
// an open camera (DeviceCore::GetInstance()); without one they do nothing.
//
// Group names and the camera's name and serial number become parts of file
// names. A group name that is not a plain name (a path separator, a NUL or
// "..") is refused: the operation does nothing and logs it. The camera's own
// texts are reduced to plain names instead.
#include "presetvault_export.h"

#include <QObject>
#include <QRecursiveMutex>
#include <QString>
#include <QStringList>

#include <functional>

class PRESETVAULT_EXPORT PresetVault : public QObject
{
    Q_OBJECT

public:
    static PresetVault* GetInstance();

    // Stops and restarts the live preview around changes that need the
    // stream stopped. `stop` returns false when the preview could not be
    // stopped; `restore` restarts it only when it had been running. The
    // acquisition loop installs its StopPreview/RestorePreview here; until
    // then the preview counts as stopped. Not thread-safe against a running
    // preset operation: set it once at start-up.
    struct PreviewControl
    {
        std::function<bool()> stop;
        std::function<void()> restore;
    };
    void SetPreviewControl(PreviewControl control);

    // The preset folder of the current use area: the writable application
    // configuration folder + "/CamConfig" + "_General" (use area 0),
    // "_Physics" (1) or nothing (any other). It is also the configuration
    // folder the camera SDK was started with, where the SDK keeps the
    // presets' profiles: a preset's file and its profile are only whole in
    // the folder of the camera list's opening, so the folder set here is
    // always that one (a use area chosen later takes effect when the
    // cameras are opened again).
    static QString GetCameraConfigPath();
    // Stores the folder and points every camera setting manager at the
    // camera's base file; with a camera open, then applies the use-area
    // camera parameters. A camera without a base file of its own there yet
    // is new to this folder: its first load of the unnamed preset starts
    // the setting managers from their defaults, not from the settings of
    // the camera open before it, and its first-use defaults apply.
    void SetConfigPath(const QString& folder);
    QString GetConfigPath();

    // "<name>_PID=0x<PID>_VID=0x<VID>_<SN>config<group>.ini" for the open
    // camera, "config<group>.ini" without one.
    static QString GetCameraConfigFileName(const QString& group);
    // The same from its parts (hexadecimal ids in upper case without leading
    // zeros); the name and serial number are reduced to plain names.
    static QString MakeConfigFileName(bool camera, const QString& cameraName, int pid, int vid,
                                      const QString& serial, const QString& group);
    // `text` with path separators and NULs replaced by "_" and every ".."
    // by "_".
    static QString PlainName(const QString& text);
    static bool IsPlainName(const QString& text) { return PlainName(text) == text; }

    // Re-reads the list from the base file; empty without a camera.
    QStringList GetParameterGroupNameList();
    // The current group after clamping the index into the list; empty for an
    // empty list.
    QString GetCurrentGroup();
    int GetCurrentGroupID();

    // Saves the current settings as the named preset (empty: the unnamed
    // preset). The current index becomes the name's position in the list.
    void SaveParameter(const QString& name);
    // Applies "Default", "Fluorescence", "Industry" or a saved preset.
    void LoadParameter(const QString& name);
    // Stores the index, writes the list, clamps the index and loads that
    // group; nothing with an empty list.
    void LoadParameterID(int index);
    // Re-applies the built-in mode of the current group after a camera open.
    void LoadParameterMode();
    void LoadFluorescenceMode();
    // Factory defaults of the camera and of every setting manager.
    void ResetAll();
    // Built-in groups are refused; otherwise the index becomes 0, the name
    // leaves the list and its file is removed (also when it was not listed).
    void DeleteParameter(const QString& name);
    // Copies the files of `folder` (whose path must contain "config_file")
    // into the preset folder and loads the unnamed preset.
    void ImportParameter(const QString& folder);
    // Saves the unnamed preset and copies the preset folder into
    // folder + "/config_file".
    void ExportParameter(const QString& folder);
    // Applies the first-use camera defaults when the base file says so.
    void SetFirstTimeUseParameter();

    // The translated built-in group names.
    static QString DefaultGroupName();
    static QString FluorescenceGroupName();
    static QString IndustryGroupName();

private:
    PresetVault() = default;

    bool IsFirstTimeUse();
    void SetCameraDefault();
    void SetUseAreaCameraParameter();
    void SaveConfig();
    void SaveConfig(const QString& path);
    // Folder + "/" + the group's file name; empty (and logged) when the
    // group is not a plain name, no folder is set or the path would leave
    // the folder.
    QString GetCameraConfigFilePath(const QString& group);
    int BuiltInGroupCount();
    void ClampIndex();
    bool StopPreview();
    void RestorePreview();
    void FinishCameraChange();
    void ResetCameraCapabilities();
    void LoadSavedPreset(const QString& name);

    // Guards every field below and serialises the operations; recursive
    // because operations call each other (LoadParameterID -> LoadParameter
    // -> ResetAll, ExportParameter -> SaveParameter).
    QRecursiveMutex mutex;
    QString folder;
    QStringList groupNameList;
    bool firstUseFlag = true;
    // The current camera had no base file when the folder was set, and
    // neither was its unnamed preset loaded nor its list written since.
    bool newCamera = false;
    int currentGroupIndex = 0;
    PreviewControl preview;
};
