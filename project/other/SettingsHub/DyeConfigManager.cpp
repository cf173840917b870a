#include "DyeConfigManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <ImageDye.h>

#include <QSettings>

namespace {

struct BuiltInDye
{
    const char* name;
    int red, green, blue;
};

const BuiltInDye kBuiltInDyes[] = {
    {"7-ADD(7-amino-actinomycin D)", 255, 0, 0},
    {"Fluoro-Jade", 0, 255, 0},
    {"Calcofluor White", 0, 0, 255},
    {"POPO-3", 255, 255, 0},
    {"Dibromobimane", 0, 255, 255},
    {"FuraZin-1 Em375", 255, 0, 255},
    {"Brightfield", 255, 255, 255},
};

} // namespace

DyeConfigManager::DyeConfigManager()
{
    Init();
}

DyeConfigManager::~DyeConfigManager() = default;

void DyeConfigManager::Init()
{
    dyeCheckedFlag = false;
    dyeMode = FluorescenceMode;
    dyeColor = QColor(255, 255, 255, 255);
    pseudoColor = QColor();
    pseudoIndex = 0;
    dyeTypeName = QStringLiteral("Brightfield");
}

void DyeConfigManager::Save()
{
    if (!configPath.isEmpty())
        SaveConfig(configPath);
}

void DyeConfigManager::SetDyeMode(int mode)
{
    if (dyeMode == mode)
        return;
    dyeMode = mode;
    Save();
}

void DyeConfigManager::SetDyeColor(const QColor& color)
{
    QColor& target = dyeMode == FluorescenceMode ? dyeColor : pseudoColor;
    if (target == color)
        return;
    target = color;
    Save();
}

void DyeConfigManager::SetPseudoIndex(int index)
{
    if (!dyeCheckedFlag || pseudoIndex == index)
        return;
    pseudoIndex = index;
    Save();
}

void DyeConfigManager::SetDyeChecked(bool checked)
{
    const bool changed = dyeCheckedFlag != checked || (!checked && pseudoIndex != 0);
    dyeCheckedFlag = checked;
    if (!checked)
        pseudoIndex = 0;
    if (changed)
        Save();
}

void DyeConfigManager::SetDyeIndex(int index)
{
    if (index < 1 || index > int(sizeof(kBuiltInDyes) / sizeof(kBuiltInDyes[0])))
        return;
    const BuiltInDye& dye = kBuiltInDyes[index - 1];
    const QColor color(dye.red, dye.green, dye.blue, 255);
    const QString name = QLatin1String(dye.name);
    if (dyeColor == color && dyeTypeName == name)
        return;
    dyeColor = color;
    dyeTypeName = name;
    Save();
}

void DyeConfigManager::SetDyeTypeName(const QString& name)
{
    const QString oldName = dyeTypeName;
    const QColor oldDye = dyeColor;
    const QColor oldPseudo = pseudoColor;
    dyeTypeName = name;
    if (ImageDye::dyeNameTypeMap.isEmpty())
        ImageDye::InitFluoDyeType();
    const auto it = ImageDye::dyeNameTypeMap.constFind(name);
    if (it != ImageDye::dyeNameTypeMap.constEnd()) {
        const QColor color(it->red, it->green, it->blue, 255);
        if (dyeMode == FluorescenceMode)
            dyeColor = color;
        else
            pseudoColor = color;
    }
    if (oldName != dyeTypeName || oldDye != dyeColor || oldPseudo != pseudoColor)
        Save();
}

void DyeConfigManager::SetCustomDyeTypeName(const QString& name)
{
    if (customDyeTypeName == name)
        return;
    customDyeTypeName = name;
    Save();
}

void DyeConfigManager::LoadConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("DyeConfigManager");
    dyeCheckedFlag = s.value("dyeCheckedFlag", dyeCheckedFlag).toBool();
    dyeMode = s.value("dyeMode", dyeMode).toInt();
    pseudoIndex = s.value("pseudoIndex", pseudoIndex).toInt();
    dyeColor = IniValue::ReadColor(s, "dyeColor", dyeColor);
    pseudoColor = IniValue::ReadColor(s, "pseudoColor", pseudoColor);
    dyeTypeName = s.value("dyeTypeName", dyeTypeName).toString();
    customDyeTypeName = s.value("customDyeTypeName", customDyeTypeName).toString();
    s.endGroup();
    // The index selects one of the palettes; a stored value that no longer
    // fits the list falls back to the grey ramp.
    if (pseudoIndex < 0 || pseudoIndex >= PseudoColorCount) {
        qCWarning(lcSettings, "DyeConfigManager: stored pseudoIndex %d out of range, using 0", pseudoIndex);
        pseudoIndex = 0;
    }
}

void DyeConfigManager::SaveConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("DyeConfigManager");
    s.setValue("dyeCheckedFlag", dyeCheckedFlag);
    s.setValue("dyeMode", dyeMode);
    s.setValue("pseudoIndex", pseudoIndex);
    s.setValue("dyeColor", dyeColor);
    s.setValue("pseudoColor", pseudoColor);
    s.setValue("dyeTypeName", dyeTypeName);
    s.setValue("customDyeTypeName", customDyeTypeName);
    s.endGroup();
}
