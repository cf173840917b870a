#pragma once
// The cover: a semi-transparent mask rectangle over the live image. Holds
// the cover state (not persisted), the rectangle and the opacity (group
// "CoverConfigManager" of the per-camera file) and relays between the cover
// pane, which arms a mode and sets the opacity, and the live view, which
// draws the rectangle and reports where the user drew it.
//
// Singleton; GUI thread only.

#include "deviceprofile_export.h"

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

    QRect GetCoverRect() const { return coverRect; }
    float GetOpacity() const { return opacity; }

    bool IsNonCover() const { return coverState == NonCover; }
    bool IsManualCoverChecked() const { return coverState == ManualCoverChecked; }
    bool IsManualCoverFinished() const { return coverState == ManualCoverFinished; }
    bool IsFillCoverChecked() const { return coverState == FillCoverChecked; }
    bool IsFillCoverFinished() const { return coverState == FillCoverFinished; }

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

    static CoverConfigManager* instance;

    QString configPath;
    int coverState = NonCover;
    QRect coverRect{0, 0, 32, 32};
    float opacity = 0.7f;
};
