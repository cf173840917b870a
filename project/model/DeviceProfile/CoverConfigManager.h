#pragma once
// The cover: a semi-transparent mask rectangle over the live image. Holds
// the cover state (not persisted), the rectangle and the opacity (group
// "CoverConfigManager" of the per-camera file) and relays between the cover
// pane, which arms a mode and sets the opacity, and the live view, which
// draws the rectangle and reports where the user drew it.
//
// Singleton, used on the GUI thread; a camera switch or hot plug loads it
// and resets the cover on the camera update thread, so the state is stored
// whole under a lock (signals are emitted outside it).

#include "deviceprofile_export.h"

#include "LockedState.h"

#include <QObject>
#include <QRect>
#include <QString>

class DEVICEPROFILE_EXPORT CoverConfigManager : public QObject
{
    Q_OBJECT

public:
    // Cover states.
    enum CoverState {
        NonCover = 0,
        ManualCoverChecked = 1,
        ManualCoverFinished = 2,
        FillCoverChecked = 3,
        FillCoverFinished = 4,
    };

    static CoverConfigManager* GetInstance();

    void SetConfigPath(const QString& path);
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SaveConfig();

    QRect GetCoverRect() const { return state.Get().coverRect; }
    float GetOpacity() const { return state.Get().opacity; }

    bool IsNonCover() const { return CoverStateNow() == NonCover; }
    bool IsManualCoverChecked() const { return CoverStateNow() == ManualCoverChecked; }
    bool IsManualCoverFinished() const { return CoverStateNow() == ManualCoverFinished; }
    bool IsFillCoverChecked() const { return CoverStateNow() == FillCoverChecked; }
    bool IsFillCoverFinished() const { return CoverStateNow() == FillCoverFinished; }

    void SetManualCoverChecked(bool checked);
    void SetFillCoverChecked(bool checked);
    void SetFillCoverFinished(const QRect& rect);
    void SetOpacity(float value);
    // Back to no cover; the rectangle and the opacity stay.
    void ResetCover();

public slots:
    void slotStopManualCover();
    // Stores the rectangle the user drew; the state stays as it was.
    void slotManualCoverFinished(QRect rect);
    void slotScaleFactorChanged(double value);

signals:
    void signalSetCoverFrameVisible(bool visible);
    void signalFinishFillCover(QRect rect);
    void signalUpdateCoverUI();
    void signalSetOpacity(float value);

private:
    CoverConfigManager() = default;
    int CoverStateNow() const { return state.Get().coverState; }

    struct State {
        QString configPath;
        int coverState = NonCover;
        QRect coverRect{0, 0, 32, 32};
        float opacity = 0.7f;
    };
    LockedState<State> state;
};
