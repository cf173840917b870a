#pragma once
// Settings of live stitching and live focus merging on the camera stream:
// a speed from which the matching parameters follow, the panorama's
// background colour and the pyramid layers of focus merging. They belong to
// the camera: the presets library points the manager at the current camera's
// parameter file and loads and saves it with the other managers.
//
// One instance, never deleted. Set on the GUI thread and loaded on the
// camera update thread; the panes and the live-processing thread read them:
// the settings are stored whole under a lock.
#include "settingshub_export.h"

#include "LockedState.h"

#include <QString>

class SETTINGSHUB_EXPORT ImageStitchManager
{
public:
    static ImageStitchManager* GetInstance();

    int GetSpeed() const { return state.Get().speed; }
    void SetSpeed(int value);
    // 8 below speed 2, otherwise 15.
    int GetMatchFactor() const { return GetSpeed() < 2 ? 8 : 15; }
    // 1 from speed 1 on, otherwise 0.
    int GetStitchMode() const { return GetSpeed() >= 1 ? 1 : 0; }
    int GetStitchScale() const { return 1; }

    void GetBackgroundColor(int& r, int& g, int& b) const;
    void SetBackgroundColor(int r, int g, int b);

    int GetEDFPyramidLayer() const { return state.Get().pyramidLayer; }
    int GetEDFPyramidLayerIndex() const { return GetEDFPyramidLayer() - 1; }
    void SetEDFPyramidLayerIndex(int index);

    void SetDefault();
    // The file every setter writes to; empty: setters store nothing.
    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& file);
    void SaveConfig(const QString& file);

private:
    ImageStitchManager() = default;

    struct State {
        QString configPath;
        int speed = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
        int pyramidLayer = 3;
    };
    // Stores `change` applied to the state, then saves to the config path.
    template <typename F>
    void Change(F&& change);

    LockedState<State> state;
};
