#pragma once
// The resolutions the user may choose for the open camera, the current
// choice and the largest frame size. A few colour models get one extra
// software-interpolated resolution; two mono models get a fixed list whose
// binned entries map onto the camera's resolution indexes with an offset.
// Only the interpolated choice is persisted ("currentInterpolateResolution
// Index" in group "ResolutionManager").
//
// Singleton; GUI thread only. Init() must run after every camera change.
// SetResolution() blocks for 1000 ms on the network-stream camera.

#include "deviceprofile_export.h"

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

    QStringList GetResolutionList() const { return resolutionList; }
    int GetResolution() const { return currentResolution; }
    void SetResolution(int index);
    QSize GetMaxFrameSize() const { return QSize(maxWidth, maxHeight); }
    // Bytes of a 24-bit frame of the largest size.
    int GetMaxSize() const { return maxWidth * maxHeight * 3; }
    int GetInterpolateWidth() const { return interpolateWidth; }
    int GetInterpolateHeight() const { return interpolateHeight; }
    bool IsInterpolateResolution() const;
    bool IsEnableResolution();
    bool IsShowResolution();
    QString ShowResolution();
    // Empty when the current index lies outside the list.
    QString GetResolutionString();

    // Camera index of list index `index` and back (fixed-list models).
    int ToCameraIndex(int index) const;
    int FromCameraIndex(int cameraIndex) const;
    int GetBinIndexOffset() const { return binIndexOffset; }

private:
    ResolutionManager() = default;
    void SaveConfig();
    // The current resolution from the camera (or the interpolated choice).
    void ReadCurrentResolution();
    static bool IsFixedListModel();

    static ResolutionManager* instance;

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
