#pragma once
// The camera settings hub: relays the "refresh" signals that tell the panes
// to reload camera values, and holds the camera-wide defaults that no single
// feature owns (display levels, image adjustment, gamma, black balance, the
// histogram axis width, the flat-field flag).
//
// A process-wide singleton created on first use and never deleted. Used on
// the GUI thread and, on a camera switch or hot plug, on the camera update
// thread: the stored settings are kept whole under a lock. The camera
// operations need an open camera (DeviceCore::GetInstance() not null) and do
// nothing without one.

#include "deviceprofile_export.h"

#include "LockedState.h"

#include <QObject>
#include <QString>

class DEVICEPROFILE_EXPORT DeviceProfile : public QObject
{
    Q_OBJECT

public:
    static DeviceProfile* GetInstance();

    // Per-camera INI file (group "DeviceProfile", key "histogramAxisShowBit").
    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);

    bool IsFlatFieldCorrectEnabled() const { return state.Get().flatFieldCorrectEnabled; }
    void SetFlatFieldCorrectEnabled(bool enabled);

    int GetAxisShowBit() const { return state.Get().axisShowBit; }
    // 0 is stored as 8.
    void SetAxisShowBit(int bits);
    // The axis width := the camera's bit depth as reported (0 stays 0).
    void SetDefault();

    void UpdateAcquireUI();
    void UpdateAdjustUI();
    void UpdateBinningUI();
    void UpdateNodeBrowser();
    void UpdateLevelsChart();
    void UpdateTriggerUI();
    void NotifyMonoChanged();
    void NotifyPreviewStateChanged();

    // After a bit-depth change: resets the levels, takes the new axis width
    // and emits signalDepthChanged, unless the camera's automatic left level
    // is on (then nothing at all happens).
    void DepthChanged();
    // Axis width from the camera's depth, levels reset unless automatic,
    // then signalUpdateLevelsChart and signalUpdateExposureUI.
    void SetDefaultLevel();
    // Hue, saturation, light, contrast, gamma, sharpness, strength, black
    // level, HDR, negative and mono back to the camera defaults. No signal.
    void SetDefaultAdjust();
    int GetDefaultGamma();
    void SetDefaultGamma();
    bool GetDefaultAutoWhiteBalance();
    void SetBlackBalance(int value);

    // Re-synchronises the regions of the automatic functions with what the
    // current camera supports (after a camera change, preset load or reset).
    void UpdateZoneShapes();

public slots:
    void UpdateExposureUI();

signals:
    void signalUpdateAcquireUI();
    void signalUpdateAdjustUI();
    void signalUpdateBinningUI();
    void signalUpdateExposureUI();
    void signalUpdateTriggerUI();
    void signalUpdateLevelsChart();
    void signalUpdateNodeBrowser();
    void signalDepthChanged();
    void signalMonoChanged();
    void signalPreviewStateChanged();

private:
    DeviceProfile() = default;
    // Writes the group to configPath; kept for symmetry with the other
    // managers (no operation of the hub saves by itself).
    void SaveConfig();
    // Left and right levels back to the channel-0 default on all four
    // channels, when the camera supports them.
    void ResetLevels();
    // The hub's idea of the camera's default gamma.
    static bool IsIndustryVantor();

    struct State {
        QString configPath;
        bool flatFieldCorrectEnabled = false;
        int axisShowBit = 0;
    };
    LockedState<State> state;
};
