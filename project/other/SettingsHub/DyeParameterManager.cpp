/*
 * Builds the list of pseudo-colour palettes once and keeps the user's named dyes in step with an
 * ini file. Palettes are addressed by their position in the list. Custom dyes live in a map sorted
 * by name, and each addition or removal writes the whole map back as numbered groups.
 */
#include "DyeParameterManager.h"

#include "IniValue.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QSettings>

DyeParameterManager* DyeParameterManager::GetInstance()
{
    static DyeParameterManager* instance = new DyeParameterManager();
    return instance;
}

DyeParameterManager::DyeParameterManager()
{
    // LoadConfig reads configPath, so the path has to come first.
    configPath = CommonKit::GetConfigurePath("DyeParameterManager");
    InitPseudoColorList();
    LoadConfig();
}

// The order fixes the indexes: 0 is the grey ramp, then red, green, blue and color as 1 to 4.
// DyeConfigManager::PseudoColorCount has to match this number of palettes, as it limits the stored
// index.
void DyeParameterManager::InitPseudoColorList()
{
    QVector<QColor> grey;
    grey.reserve(256);
    for (int i = 0; i < 256; ++i)
        grey.append(QColor(i, i, i, 255));
    pseudoColorList.append(grey);
    for (const char* file : {":/pal/red.pal", ":/pal/green.pal", ":/pal/blue.pal", ":/pal/color.pal"})
        AddPseudoColor(QLatin1String(file), pseudoColorList);
    qCDebug(lcSettings, "[DyeParameterManager] pseudoColorList count: %d", int(pseudoColorList.size()));
}

void DyeParameterManager::AddPseudoColor(const QString& file, QVector<QVector<QColor>>& list)
{
    // A missing palette still takes its slot (empty) so that indexes keep
    // their meaning.
    QVector<QColor> colors;
    CommonKit::ReadColorsFromFile(file, colors);
    if (colors.isEmpty())
        qCWarning(lcSettings, "palette %s holds no colours", qUtf8Printable(file));
    list.append(colors);
}

QVector<QColor> DyeParameterManager::GetPseudoColor(int index) const
{
    if (pseudoColorList.isEmpty())
        return {};
    // The fallback covers only a bad index; a valid slot whose palette could not be read returns
    // an empty vector.
    if (index < 0 || index >= pseudoColorList.size())
        return pseudoColorList.first();
    return pseudoColorList[index];
}

void DyeParameterManager::AddCustomDye(const QString& name, const QColor& color)
{
    // An existing dye of the same name is replaced, since the map holds one colour per name.
    customDyeMap.insert(name, color);
    SaveConfig();
}

void DyeParameterManager::DeleteCustomDye(const QString& name)
{
    customDyeMap.remove(name);
    SaveConfig();
}

void DyeParameterManager::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    const int number = IniValue::ReadCount(s, "number");
    for (int k = 1; k <= number; ++k) {
        const QString group = QStringLiteral("customDye%1/").arg(k);
        const QString name = s.value(group + "name", QString()).toString();
        // Entries are merged into the map, and if a name occurs twice the higher-numbered group
        // wins.
        customDyeMap.insert(name, IniValue::ReadColor(s, group + "color", QColor()));
    }
}

void DyeParameterManager::SaveConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    // LoadConfig reads groups 1 to this number, so a higher group left from a longer map is
    // ignored.
    s.setValue("number", customDyeMap.size());
    int k = 1;
    // Numbers follow the sorted names and may shift: adding "A" to a map holding "B" makes "A"
    // customDye1 and "B" customDye2.
    for (auto it = customDyeMap.cbegin(); it != customDyeMap.cend(); ++it, ++k) {
        const QString group = QStringLiteral("customDye%1/").arg(k);
        s.setValue(group + "name", it.key());
        s.setValue(group + "color", it.value());
    }
}
