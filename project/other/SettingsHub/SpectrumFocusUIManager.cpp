#include "SettingsFileCheck.h"
#include "SpectrumFocusUIManager.h"

#include <CommonKit.h>

#include <QSettings>

SpectrumFocusUIManager* SpectrumFocusUIManager::GetInstance()
{
    static SpectrumFocusUIManager* instance = new SpectrumFocusUIManager();
    return instance;
}

SpectrumFocusUIManager::SpectrumFocusUIManager() : configPath(CommonKit::GetConfigurePath("Spectrum"))
{
    LoadConfig();
}

void SpectrumFocusUIManager::SetFocusAssitanceFlag(bool on)
{
    focusAssistance = on;
    SaveConfig();
}

void SpectrumFocusUIManager::SetAssitanceLinesFlag(bool on)
{
    assistanceLines = on;
    SaveConfig();
}

void SpectrumFocusUIManager::SetSpeSelectionFlag(bool on)
{
    speSelection = on;
    SaveConfig();
}

void SpectrumFocusUIManager::SetSpectrumSelectionMode(int mode)
{
    selectionMode = mode;
    SaveConfig();
}

void SpectrumFocusUIManager::SetMeasurementPosition(int position)
{
    measurementPosition = position;
    SaveConfig();
}

void SpectrumFocusUIManager::SetThresholdValue(int value)
{
    thresholdValue = value;
    SaveConfig();
}

void SpectrumFocusUIManager::LoadConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumFocusUIManager");
    assistanceLines = s.value("assitanceLinesFlag", assistanceLines).toBool();
    speSelection = s.value("speSelectionFlag", speSelection).toBool();
    thresholdValue = s.value("thresholdValue", thresholdValue).toInt();
    selectionMode = s.value("spectrumSelectionMode", selectionMode).toInt();
    measurementPosition = s.value("measurementPosition", measurementPosition).toInt();
    s.endGroup();
}

void SpectrumFocusUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumFocusUIManager");
    s.setValue("assitanceLinesFlag", assistanceLines);
    s.setValue("speSelectionFlag", speSelection);
    s.setValue("thresholdValue", thresholdValue);
    s.setValue("spectrumSelectionMode", selectionMode);
    s.setValue("measurementPosition", measurementPosition);
    s.endGroup();
}

void SpectrumFocusUIManager::SetConfigPath(const QString& path)
{
    configPath = path;
    LoadConfig();
}

void SpectrumFocusUIManager::SetDefault()
{
    focusAssistance = false;
    assistanceLines = false;
    speSelection = false;
    selectionMode = SelectionAll;
    measurementPosition = 25;
    thresholdValue = 25;
    configPath = CommonKit::GetConfigurePath("Spectrum");
    SaveConfig();
}
