/*
 * Keeps the chosen use area and the visibility of the preview elements in memory and mirrors them
 * in an INI file. The first GetInstance call builds the object, setting defaults and then reading
 * the stored values over them. The area and visibility setters rewrite the file at once, and
 * changes of the area or of a spectrum element are also announced by signal. The industry and
 * colour-camera flags are not stored and start as false.
 */
#include "UseAreaManager.h"

#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QSettings>

UseAreaManager* UseAreaManager::GetInstance()
{
    static UseAreaManager* instance = new UseAreaManager();
    return instance;
}

UseAreaManager::UseAreaManager()
{
    Init();
    LoadConfig();
}

// Has to run before LoadConfig, which needs configPath and falls back on the current field values
// for missing keys.
void UseAreaManager::Init()
{
    useArea = 0;
    firstUseFlag = true;
    industryFlag = false;
    colorCameraFlag = false;
    InitPreviewWindow();
    configPath = CommonKit::GetConfigurePath("UseAreaManager");
}

void UseAreaManager::InitPreviewWindow()
{
    axisVisible = curveVisible = colorCardVisible = true;
    shortCutToolVisible = statusModuleVisible = true;
}

void UseAreaManager::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    useArea = s.value("useArea", useArea.load()).toInt();
    firstUseFlag = s.value("firstUseFlag", firstUseFlag).toBool();
    axisVisible = s.value("axisVisible", axisVisible).toBool();
    curveVisible = s.value("curveVisible", curveVisible).toBool();
    colorCardVisible = s.value("colorCardVisible", colorCardVisible).toBool();
    shortCutToolVisible = s.value("shortCutToolVisible", shortCutToolVisible).toBool();
    statusModuleVisible = s.value("statusModuleVisible", statusModuleVisible).toBool();
}

void UseAreaManager::SaveConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.setValue("useArea", useArea.load());
    // Any save marks the first start as over.
    s.setValue("firstUseFlag", false);
    s.setValue("axisVisible", axisVisible);
    s.setValue("curveVisible", curveVisible);
    s.setValue("colorCardVisible", colorCardVisible);
    s.setValue("shortCutToolVisible", shortCutToolVisible);
    s.setValue("statusModuleVisible", statusModuleVisible);
}

// Both fields change before the signal, so a directly connected listener already reads the new
// area and a cleared industry flag.
void UseAreaManager::SetUseArea(int area)
{
    useArea = area;
    industryFlag = false;
    emit signalUpdateUseArea();
    SaveConfig();
}

void UseAreaManager::UpdateUseArea() { emit signalUpdateUseArea(); }

void UseAreaManager::SetAxisVisible(bool visible)
{
    axisVisible = visible;
    SaveConfig();
    emit signalSpectrumUIUpdate();
}

void UseAreaManager::SetCurveVisible(bool visible)
{
    curveVisible = visible;
    SaveConfig();
    emit signalSpectrumUIUpdate();
}

void UseAreaManager::SetColorCardVisible(bool visible)
{
    colorCardVisible = visible;
    SaveConfig();
    emit signalSpectrumUIUpdate();
}

// Unlike the three setters above, these two emit no signal.
void UseAreaManager::SetShortCutToolVisible(bool visible) { shortCutToolVisible = visible; SaveConfig(); }
void UseAreaManager::SetStatusModuleVisible(bool visible) { statusModuleVisible = visible; SaveConfig(); }

void UseAreaManager::SetPreviewWindowDefault()
{
    InitPreviewWindow();
    SaveConfig();
}

// SaveConfig stores false but leaves the member as loaded, so the copy taken afterwards is still
// right: with true loaded, the first call returns true and the second false.
bool UseAreaManager::IsFirstTimeUse()
{
    SaveConfig();
    const bool first = firstUseFlag;
    firstUseFlag = false;
    return first;
}
