/*
 * Holds one set of colouring choices and writes it to the configured file whenever a setter really
 * changes something. The mode decides which of two stored colours GetDyeColor and SetDyeColor work
 * on, so each mode keeps its own colour. The switch, mode and palette index are atomics, while the
 * colours, names and path share one mutex. Setters close their locked scope before calling Save,
 * because Save takes the same non-recursive mutex again and would otherwise deadlock.
 */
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

// The order matters: SetDyeIndex addresses these rows by position, counting from 1.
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

// Restores the defaults in memory only. The configuration path and the custom dye name are kept,
// and nothing is saved.
void DyeConfigManager::Init()
{
    dyeCheckedFlag = false;
    dyeMode = FluorescenceMode;
    pseudoIndex = 0;
    QMutexLocker lock(&valueMutex);
    dyeColor = QColor(255, 255, 255, 255);
    pseudoColor = QColor();
    dyeTypeName = QStringLiteral("Brightfield");
}

// Only remembers the path; reading the file takes a separate LoadConfig call.
void DyeConfigManager::SetConfigPath(const QString& path)
{
    QMutexLocker lock(&valueMutex);
    configPath = path;
}

QString DyeConfigManager::GetConfigPath() const
{
    QMutexLocker lock(&valueMutex);
    return configPath;
}

void DyeConfigManager::Save()
{
    // GetConfigPath returns a copy and releases the mutex, which SaveConfig then locks for itself.
    // An empty path means that changes stay in memory.
    const QString path = GetConfigPath();
    if (!path.isEmpty())
        SaveConfig(path);
}

QColor DyeConfigManager::GetDyeColor() const
{
    QMutexLocker lock(&valueMutex);
    return dyeMode.load() == FluorescenceMode ? dyeColor : pseudoColor;
}

QString DyeConfigManager::GetDyeTypeName() const
{
    QMutexLocker lock(&valueMutex);
    return dyeTypeName;
}

QString DyeConfigManager::GetCustomDyeTypeName() const
{
    QMutexLocker lock(&valueMutex);
    return customDyeTypeName;
}

void DyeConfigManager::SetDyeMode(int mode)
{
    // The exchange stores the new mode and returns the old one in a single atomic step, so an
    // unchanged mode causes no file access.
    if (dyeMode.exchange(mode) == mode)
        return;
    Save();
}

void DyeConfigManager::SetDyeColor(const QColor& color)
{
    {
        QMutexLocker lock(&valueMutex);
        // The reference picks the colour of the current mode, so the comparison and the assignment
        // below act on the same field.
        QColor& target = dyeMode.load() == FluorescenceMode ? dyeColor : pseudoColor;
        if (target == color)
            return;
        target = color;
    }
    Save();
}

void DyeConfigManager::SetPseudoIndex(int index)
{
    // While colouring is off the test stops at its first half, so the index is neither stored nor
    // saved.
    if (!dyeCheckedFlag.load() || pseudoIndex.exchange(index) == index)
        return;
    Save();
}

void DyeConfigManager::SetDyeChecked(bool checked)
{
    // This has to be worked out before the stores below overwrite the old values. Switching off
    // also resets the palette: if colouring is already off but the index is 3, the call still
    // counts as a change and saves.
    const bool changed = dyeCheckedFlag.load() != checked || (!checked && pseudoIndex.load() != 0);
    dyeCheckedFlag = checked;
    if (!checked)
        pseudoIndex = 0;
    if (changed)
        Save();
}

void DyeConfigManager::SetDyeIndex(int index)
{
    // Valid positions are 1 to 7; 0 and anything beyond the table leave the state alone. Index 2,
    // for example, selects Fluoro-Jade with pure green.
    if (index < 1 || index > int(sizeof(kBuiltInDyes) / sizeof(kBuiltInDyes[0])))
        return;
    const BuiltInDye& dye = kBuiltInDyes[index - 1];
    const QColor color(dye.red, dye.green, dye.blue, 255);
    const QString name = QLatin1String(dye.name);
    {
        QMutexLocker lock(&valueMutex);
        if (dyeColor == color && dyeTypeName == name)
            return;
        // The fluorescence colour is set whatever the mode is, unlike in SetDyeColor.
        dyeColor = color;
        dyeTypeName = name;
    }
    Save();
}

void DyeConfigManager::SetDyeTypeName(const QString& name)
{
    // The name table is filled on first need. An unknown name is still stored, but both colours
    // then stay as they were.
    if (ImageDye::dyeNameTypeMap.isEmpty())
        ImageDye::InitFluoDyeType();
    const auto it = ImageDye::dyeNameTypeMap.constFind(name);
    const bool known = it != ImageDye::dyeNameTypeMap.constEnd();
    const QColor color = known ? QColor(it->red, it->green, it->blue, 255) : QColor();
    {
        QMutexLocker lock(&valueMutex);
        const QString oldName = dyeTypeName;
        const QColor oldDye = dyeColor;
        const QColor oldPseudo = pseudoColor;
        dyeTypeName = name;
        if (known) {
            if (dyeMode.load() == FluorescenceMode)
                dyeColor = color;
            else
                pseudoColor = color;
        }
        // Comparing name and both colours with the old values covers either mode, and a repeated
        // call ends here without saving.
        if (oldName == dyeTypeName && oldDye == dyeColor && oldPseudo == pseudoColor)
            return;
    }
    Save();
}

void DyeConfigManager::SetCustomDyeTypeName(const QString& name)
{
    {
        QMutexLocker lock(&valueMutex);
        if (customDyeTypeName == name)
            return;
        customDyeTypeName = name;
    }
    Save();
}

// Current values serve as defaults, so keys missing from the file change nothing. The given file
// does not become the configuration path, and nothing is written back.
void DyeConfigManager::LoadConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("DyeConfigManager");
    const bool checked = s.value("dyeCheckedFlag", dyeCheckedFlag.load()).toBool();
    const int mode = s.value("dyeMode", dyeMode.load()).toInt();
    int index = s.value("pseudoIndex", pseudoIndex.load()).toInt();
    {
        QMutexLocker lock(&valueMutex);
        dyeColor = IniValue::ReadColor(s, "dyeColor", dyeColor);
        pseudoColor = IniValue::ReadColor(s, "pseudoColor", pseudoColor);
        dyeTypeName = s.value("dyeTypeName", dyeTypeName).toString();
        customDyeTypeName = s.value("customDyeTypeName", customDyeTypeName).toString();
    }
    s.endGroup();
    // The index selects one of the palettes; a stored value that no longer
    // fits the list falls back to the grey ramp.
    if (index < 0 || index >= PseudoColorCount) {
        qCWarning(lcSettings, "DyeConfigManager: stored pseudoIndex %d out of range, using 0", index);
        index = 0;
    }
    // The order serves threads that read without the lock: the index is in place before the mode,
    // and the switch comes last. A reader that sees colouring go from off to on therefore finds
    // the loaded mode and index.
    pseudoIndex = index;
    dyeMode = mode;
    dyeCheckedFlag = checked;
}

void DyeConfigManager::SaveConfig(const QString& file)
{
    const auto opened = CommonKitSettingsFile::Open(file);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup("DyeConfigManager");
    s.setValue("dyeCheckedFlag", dyeCheckedFlag.load());
    s.setValue("dyeMode", dyeMode.load());
    s.setValue("pseudoIndex", pseudoIndex.load());
    {
        // One lock spans all four values, so a colour is written together with the name that
        // belongs to it.
        QMutexLocker lock(&valueMutex);
        s.setValue("dyeColor", dyeColor);
        s.setValue("pseudoColor", pseudoColor);
        s.setValue("dyeTypeName", dyeTypeName);
        s.setValue("customDyeTypeName", customDyeTypeName);
    }
    s.endGroup();
}
