#pragma once
// The optional size change of images saved as JPEG: off, or a new width and
// height as percentages of the frame or as pixel counts, with an optional
// lock of the aspect ratio. Group "JpegImageSizeManager" of the per-camera
// file (seven keys).
//
// Singleton; the saving pane changes it on the GUI thread, a camera switch
// loads it on the camera update thread, the capture pipeline reads the output
// size per JPEG: the settings are stored whole under a lock.

#include "deviceprofile_export.h"

#include "LockedState.h"

#include <QString>

class DEVICEPROFILE_EXPORT JpegImageSizeManager
{
public:
    static JpegImageSizeManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    // The defaults, saved.
    void SetDefault();

    bool IsResize() const { return state.Get().resizeFlag; }
    void SetResizeChecked(bool checked);
    bool IsPercentageResize() const { return state.Get().percentageFlag; }
    void SetPercentageResize(bool percentage);
    bool IsKeepAspectRatio() const { return state.Get().keepAspectRatioFlag; }
    // Switching the lock on copies the width values to the height values.
    void SetKeepAspectRatio(bool keep);

    int GetWidthPercentage() const { return state.Get().widthPercentage; }
    int GetHeightPercentage() const { return state.Get().heightPercentage; }
    // Unchecked; saved.
    void SetWidthPercentage(int value);
    void SetHeightPercentage(int value);
    void SetWidthPixels(int value);
    void SetHeightPixels(int value);
    // The stored pixel value, or the frame size when it is 0.
    int GetWidthPixels(int frameWidth) const;
    int GetHeightPixels(int frameHeight) const;
    // The value the pane shows: the percentage, or the pixel value.
    int GetWidth(int frameWidth) const;
    int GetHeight(int frameHeight) const;

    // A typed value, clamped (1..200 %, or 8..10000 pixels on a multiple of
    // 4); with the ratio locked the other edge follows. Not saved.
    void SetWidth(int value, int frameWidth, int frameHeight);
    void SetHeight(int value, int frameWidth, int frameHeight);

    // Size of the written JPEG for a frame edge.
    int GetResizeWidth(int frameWidth) const;
    int GetResizeHeight(int frameHeight) const;

    // The nearest multiple of 4 (halves upwards), at least 4.
    static int Snap4(int value);

private:
    struct State {
        QString configPath;
        bool resizeFlag = false;
        bool keepAspectRatioFlag = false;
        bool percentageFlag = false;
        int widthPercentage = 100;
        int heightPercentage = 100;
        int widthPixels = 0;
        int heightPixels = 0;
    };

    JpegImageSizeManager() = default;
    void LoadConfig();
    void SaveConfig();
    // Stores `change` applied to the state, then saves.
    template <typename F>
    void Change(F&& change);
    static int CheckValue(const State& st, int value);
    static int ResizeEdge(const State& st, int frameEdge, int percentage, int pixels);

    LockedState<State> state;
};
