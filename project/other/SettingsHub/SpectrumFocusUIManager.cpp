/*
 * Keeps the settings of the focus overlay in atomics and mirrors them in one group of an ini file.
 * A setter stores its value first and then writes the whole group to configPath, so the file
 * follows each change. The focus assistance switch is the exception: it is neither read nor
 * written, and so starts as false in each run.
 */
#include "SettingsFileCheck.h"
#include "SpectrumFocusUIManager.h"

#include <CommonKit.h>

#include <QSettings>

SpectrumFocusUIManager* SpectrumFocusUIManager::GetInstance()
{
    static SpectrumFocusUIManager* instance = new SpectrumFocusUIManager();
    return instance;
}

// configPath is set in the initialiser because LoadConfig without an argument reads from it.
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
    // Without a usable settings file the members keep their present values.
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumFocusUIManager");
    // The current value is the fallback, so an absent key changes nothing. The key's spelling has
    // to match the one in SaveConfig, or stored values are no longer found.
    assistanceLines = s.value("assitanceLinesFlag", assistanceLines.load()).toBool();
    speSelection = s.value("speSelectionFlag", speSelection.load()).toBool();
    thresholdValue = s.value("thresholdValue", thresholdValue.load()).toInt();
    selectionMode = s.value("spectrumSelectionMode", selectionMode.load()).toInt();
    measurementPosition = s.value("measurementPosition", measurementPosition.load()).toInt();
    s.endGroup();
}

void SpectrumFocusUIManager::SaveConfig(const QString& path)
{
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("SpectrumFocusUIManager");
    s.setValue("assitanceLinesFlag", assistanceLines.load());
    s.setValue("speSelectionFlag", speSelection.load());
    s.setValue("thresholdValue", thresholdValue.load());
    s.setValue("spectrumSelectionMode", selectionMode.load());
    s.setValue("measurementPosition", measurementPosition.load());
    s.endGroup();
}

void SpectrumFocusUIManager::SetConfigPath(const QString& path)
{
    configPath = path;
    // Loads at once, so that the next setter does not write the former file's values over the new
    // one. Keys absent from the new file keep their present values.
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
    // Reset before saving, so the defaults go to the standard file and a file chosen through
    // SetConfigPath is left untouched.
    configPath = CommonKit::GetConfigurePath("Spectrum");
    SaveConfig();
}
