#pragma once
// The resolutions the user may choose for the open camera, the current
// choice and the largest frame size. A few colour models get one extra
// software-interpolated resolution; two mono models get a fixed list whose
// binned entries map onto the camera's resolution indexes with an offset.
// Only the interpolated choice is persisted ("currentInterpolateResolution
// Index" in group "ResolutionManager").
//
// Singleton. Init() must run after every camera change: the camera update
// thread runs it and the loads on a camera switch or hot plug while the
// panes read the lists on the GUI thread, so the state is stored whole
// under a lock (camera calls outside it). SetResolution() blocks for 1000 ms
// on the network-stream camera.

#include "deviceprofile_export.h"

#include "LockedState.h"

#include <QSize>
#include <QString>
#include <QStringList>

class DEVICEPROFILE_EXPORT ResolutionManager
{
public:
    static ResolutionManager* GetInstance();

    void Init();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetDefault();

    QStringList GetResolutionList() const { return state.Get().resolutionList; }
    int GetResolution() const { return state.Get().currentResolution; }
    void SetResolution(int index);
    QSize GetMaxFrameSize() const;
    // Bytes of a 24-bit frame of the largest size.
    int GetMaxSize() const;
    int GetInterpolateWidth() const { return state.Get().interpolateWidth; }
    int GetInterpolateHeight() const { return state.Get().interpolateHeight; }
    bool IsInterpolateResolution() const;
    bool IsEnableResolution();
    bool IsShowResolution();
    QString ShowResolution();
    // Empty when the current index lies outside the list.
    QString GetResolutionString();

    // Camera index of list index `index` and back (fixed-list models).
    int ToCameraIndex(int index) const;
    int FromCameraIndex(int cameraIndex) const;
    int GetBinIndexOffset() const { return state.Get().binIndexOffset; }

private:
    ResolutionManager() = default;
    struct State {
        QString configPath;
        QStringList resolutionList;
        int maxWidth = 0;
        int maxHeight = 0;
        int currentResolution = 0;
        int currentInterpolateResolutionIndex = -1;
        int lastCameraIndex = 0;
        int lastListIndex = 0;
        int interpolateWidth = 0;
        int interpolateHeight = 0;
        int binIndexOffset = 3;
    };

    void SaveConfig();
    // The current resolution from the camera (or the interpolated choice).
    static int CurrentResolution(const State& st);
    static int FromCameraIndex(const State& st, int cameraIndex);
    static bool IsFixedListModel();

    LockedState<State> state;
};
