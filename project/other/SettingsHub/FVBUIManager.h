#pragma once
// Full vertical binning: on/off, all rows (mode All) or the band between a
// top and a bottom row (mode Auto), and the manual and speeding-up flags the
// spectrum panes and views watch. The band order is kept by the spectrum
// facade, not here.
//
// One instance, never deleted; group "FVBUIManager" of Spectrum.ini.
// Threads: the panes change the settings on the GUI thread while the
// live-view thread reads the switch, the mode and the band with every frame:
// those are atomics. The configuration path is GUI-thread only.
#include "settingshub_export.h"

#include <QObject>
#include <QString>

#include <atomic>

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

    int getFvbMode() const { return fvbMode.load(); }
    int getTop() const { return top.load(); }
    int getBottom() const { return bottom.load(); }
    bool getOnFlag() const { return onFlag.load(); }
    bool getManualFlag() const { return manualFlag.load(); }
    bool getSpeedingFlag() const { return speedingFlag.load(); }
    bool isFVBModeAll() const { return fvbMode.load() == ModeAll; }
    bool isFVBModeAuto() const { return fvbMode.load() == ModeAuto; }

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
    std::atomic<int> fvbMode{ModeAll};
    std::atomic<bool> onFlag{false};
    std::atomic<bool> manualFlag{false};
    std::atomic<bool> speedingFlag{false};
    std::atomic<int> top{100};
    std::atomic<int> bottom{200};
};
