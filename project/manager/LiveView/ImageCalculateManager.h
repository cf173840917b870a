#pragma once
// Live background subtraction and image math. The camera library does the
// pixel work on every frame; this manager loads the stored background (and
// reference) image into a buffer sized for the current frame and hands the
// camera the background record, or reads, changes and writes back the
// camera's image-math record. Used on the GUI thread; a camera switch loads
// the stored paths on the camera update thread, so the paths and the apply
// switches are kept under a lock.
#include "HLCam.h"
#include "LockedState.h"
#include "liveview_export.h"

#include <QString>

#include <vector>

class LIVEVIEW_EXPORT ImageCalculateManager
{
public:
    // Results of SetSubtractBackground.
    enum Result {
        PreviewStopped = 0,
        BackgroundUnreadable = 1, // or the camera refused the record
        BackgroundMissing = 2,
        ReferenceUnreadable = 3,
        ReferenceMissing = 4,
        Applied = 5,
    };

    static ImageCalculateManager* GetInstance();
    ImageCalculateManager();

    int SetBackgroundApply(bool on);
    int SetReferenceApply(bool on);
    int SetBackgroundPath(const QString& path);
    int SetReferencePath(const QString& path);
    bool GetBackgroundApply() const { return state.Get().backgroundApply; }
    bool GetReferenceApply() const { return state.Get().referenceApply; }
    QString GetBackgroundPath() const { return state.Get().backgroundPath; }
    QString GetReferencePath() const { return state.Get().referencePath; }

    int SetSubtractBackground();
    void StopSubtractBackground();

    void SetMathApply(bool on);
    void SetMathMode(int mode);
    void SetMathValue(int value);
    bool GetMathApply();
    int GetMathMode();
    int GetMathValue();

    void SetDefault();
    void Init();
    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void LoadConfig() { LoadConfig(state.Get().configPath); }
    void SaveConfig() { SaveConfig(state.Get().configPath); }

    // The record last handed to the camera.
    const HLCAM_IMG_BACKGROUND& GetBackgroundRecord() const { return record; }

private:
    void WriteMath(int field, int value);

    struct State {
        QString configPath;
        bool backgroundApply = false;
        bool referenceApply = false;
        QString backgroundPath;
        QString referencePath;
    };
    void SetApply(bool background, bool reference);

    LockedState<State> state;
    bool mathApply = false;
    int mathMode = 0;
    int mathValue = 0;
    std::vector<unsigned char> buffer;
    HLCAM_IMG_BACKGROUND record{};
};
