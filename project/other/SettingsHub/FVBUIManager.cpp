/*
 * Keeps the full vertical binning settings in atomics and mirrors the mode and the row band to a
 * settings file. A setter stores its value first, because the save reads it back from the atomics.
 * The on, manual and speeding flags take part in neither load nor save, so they start as false in
 * each run.
 */
#include "FVBUIManager.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QSettings>

FVBUIManager* FVBUIManager::GetInstance()
{
    static FVBUIManager* instance = new FVBUIManager();
    return instance;
}

FVBUIManager::FVBUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

void FVBUIManager::setFvbMode(int mode)
{
    fvbMode = mode;
    SaveConfig();
}

void FVBUIManager::setTop(int row)
{
    top = row;
    SaveConfig();
}

void FVBUIManager::setBottom(int row)
{
    bottom = row;
    SaveConfig();
}

void FVBUIManager::setOnFlag(bool on)
{
    onFlag = on;
    SaveConfig();
}

void FVBUIManager::setManualFlag(bool flag)
{
    manualFlag = flag;
    SaveConfig();
}

void FVBUIManager::setSpeedingFlag(bool flag)
{
    speedingFlag = flag;
    SaveConfig();
}

void FVBUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("FVBUIManager");
    // The current value is the fallback: a file holding only top=50 turns the band 100 to 200 into
    // 50 to 200.
    top = s.value("top", top.load()).toInt();
    bottom = s.value("bottom", bottom.load()).toInt();
    fvbMode = s.value("fvbMode", fvbMode.load()).toInt();
    s.endGroup();
}

void FVBUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("FVBUIManager");
    s.setValue("top", top.load());
    s.setValue("bottom", bottom.load());
    s.setValue("fvbMode", fvbMode.load());
    s.endGroup();
}

void FVBUIManager::SetConfigPath(const QString& path)
{
    // Set before the load, which reads from this member.
    configPath = path;
    LoadConfig();
}

void FVBUIManager::SetDefault()
{
    // Returns to the own file first, so the defaults are not saved into a file set earlier.
    configPath = CommonKit::GetConfigurePath("Spectrum");
    fvbMode = ModeAll;
    onFlag = false;
    manualFlag = false;
    speedingFlag = false;
    top = 100;
    bottom = 200;
    SaveConfig();
}
