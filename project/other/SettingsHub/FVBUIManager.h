#pragma once
// Full vertical binning: on/off, all rows (mode All) or the band between a
// top and a bottom row (mode Auto), and the manual and speeding-up flags the
// spectrum panes and views watch. The band order is kept by the spectrum
// facade, not here.
//
// One instance, never deleted; group "FVBUIManager" of Spectrum.ini. No lock.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

class SETTINGSHUB_EXPORT FVBUIManager : public QObject
{
    Q_OBJECT
public:
    enum FvbMode
    {
        ModeAll = 0,
        ModeAuto = 1
    };

    static FVBUIManager* GetInstance();

    int getFvbMode() const { return fvbMode; }
    int getTop() const { return top; }
    int getBottom() const { return bottom; }
    bool getOnFlag() const { return onFlag; }
    bool getManualFlag() const { return manualFlag; }
    bool getSpeedingFlag() const { return speedingFlag; }
    bool isFVBModeAll() const { return fvbMode == ModeAll; }
    bool isFVBModeAuto() const { return fvbMode == ModeAuto; }

    // Each stores and saves the group.
    void setFvbMode(int mode);
    void SetFVBModeAll() { setFvbMode(ModeAll); }
    void SetFVBModeAuto() { setFvbMode(ModeAuto); }
    void setTop(int row);
    void setBottom(int row);
    void setOnFlag(bool on);
    void setManualFlag(bool flag);
    void setSpeedingFlag(bool flag);

    void LoadConfig() { LoadConfig(configPath); }
    void SaveConfig() { SaveConfig(configPath); }
    void LoadConfig(const QString& path);
    void SaveConfig(const QString& path);
    void SetConfigPath(const QString& path);
    void SetDefault();

private:
    FVBUIManager();

    QString configPath;
    int fvbMode = ModeAll;
    bool onFlag = false;
    bool manualFlag = false;
    bool speedingFlag = false;
    int top = 100;
    int bottom = 200;
};
