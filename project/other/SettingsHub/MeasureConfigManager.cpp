/*
 * Holds the measurement display settings in memory and mirrors them to one ini file. Construction
 * sets defaults first and then lets stored values replace them; after that the setters change a
 * member and write the whole set again through SaveConfig. Name prefixes live in the same file, in
 * a group chosen by the current LanguageManager country. Changes of either precision are also
 * signalled, while the tool and metrics-flow modes stay in memory only.
 */
#include "MeasureConfigManager.h"

#include "IniValue.h"
#include "LanguageManager.h"
#include "SettingsFileCheck.h"

#include <CommonKit.h>

#include <QSettings>

MeasureConfigManager* MeasureConfigManager::GetInstance()
{
    static MeasureConfigManager* instance = new MeasureConfigManager();
    return instance;
}

MeasureConfigManager::MeasureConfigManager()
{
    configPath = CommonKit::GetConfigurePath("MeasureConfigManager");
    // Set here and not in Init(), so SetDefault() leaves the scale precision alone.
    scalePrecision = 3;
    Init();
    // Has to run before LoadConfig, so that stored prefixes replace the initial ones and not the
    // other way round.
    InitNamePrefix();
    LoadConfig();
}

// Shared by the constructor and SetDefault(). It also switches off the unsaved tool and
// metrics-flow modes, but does not touch the name prefixes.
void MeasureConfigManager::Init()
{
    dataPrecision = 3;
    graphicsNameVisible = false;
    dataTypeNameVisible = true;
    linkLineVisible = false;
    realtimeSave = false;
    measureToolMode = 0;
    measureToolParameter = MEASURE_TOOL_PARAMETER();
    metricsFlowMode = 0;
    metricsFlowTemplateNameList.clear();
    metricsFlowCurrentTemplateName.clear();
    // tr() uses the translators installed at this moment, so LanguageManager has to be created
    // earlier for this default to be translated.
    metricsFlowNewTemplateName = tr("MetricsFlow");
}

void MeasureConfigManager::LoadConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    // Each read falls back to the member's present value, so a missing key keeps what was set
    // before. The key strings are the file format and some differ from the member names; renaming
    // one would lose the user's stored setting.
    dataPrecision = s.value("dataPrecision", dataPrecision).toInt();
    scalePrecision = s.value("scalePrecision", scalePrecision).toInt();
    graphicsNameVisible = s.value("graphicsNameVisibleFlag", graphicsNameVisible).toBool();
    dataTypeNameVisible = s.value("dataTypeNameVisibleFlag", dataTypeNameVisible).toBool();
    linkLineVisible = s.value("linkLineVisibleFlag", linkLineVisible).toBool();
    realtimeSave = s.value("realtimeSaveFlag", realtimeSave).toBool();
    MEASURE_TOOL_PARAMETER& m = measureToolParameter;
    m.rulerVisible = s.value("measureToolParameter.rulerVisible", m.rulerVisible).toBool();
    m.scaleVisible = s.value("measureToolParameter.scaleVisible", m.scaleVisible).toBool();
    m.gridVisible = s.value("measureToolParameter.gridVisible", m.gridVisible).toBool();
    m.combineGraphicsFlag = s.value("measureToolParameter.combineGraphicsFlag", m.combineGraphicsFlag).toBool();
    metricsFlowCurrentTemplateName =
        s.value("metricsFlowCurrentTemplateName", metricsFlowCurrentTemplateName).toString();
    metricsFlowNewTemplateName = s.value("metricsFlowNewTemplateName", metricsFlowNewTemplateName).toString();
    LoadNamePrefixConfig();
    RefreshMetricsFlowTemplateNameList();
}

void MeasureConfigManager::SaveConfig()
{
    {
        // The block ends the use of this handle before SaveNamePrefixConfig opens the same file
        // again.
        const auto opened = CommonKitSettingsFile::Open(configPath);
        if (!opened)
            return;
        QSettings& s = *opened;
        s.setValue("dataPrecision", dataPrecision);
        s.setValue("scalePrecision", scalePrecision);
        s.setValue("graphicsNameVisibleFlag", graphicsNameVisible);
        s.setValue("dataTypeNameVisibleFlag", dataTypeNameVisible);
        s.setValue("linkLineVisibleFlag", linkLineVisible);
        s.setValue("realtimeSaveFlag", realtimeSave);
        const MEASURE_TOOL_PARAMETER& m = measureToolParameter;
        s.setValue("measureToolParameter.rulerVisible", m.rulerVisible);
        s.setValue("measureToolParameter.scaleVisible", m.scaleVisible);
        s.setValue("measureToolParameter.gridVisible", m.gridVisible);
        s.setValue("measureToolParameter.combineGraphicsFlag", m.combineGraphicsFlag);
        s.setValue("metricsFlowCurrentTemplateName", metricsFlowCurrentTemplateName);
        s.setValue("metricsFlowNewTemplateName", metricsFlowNewTemplateName);
    }
    SaveNamePrefixConfig();
}

QString MeasureConfigManager::LanguageGroup() const
{
    // A country value of 74 gives the group "language74". The country is asked for at each call,
    // not remembered.
    return QStringLiteral("language%1").arg(int(LanguageManager::GetInstance()->GetLanguage()));
}

void MeasureConfigManager::LoadNamePrefixConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(LanguageGroup());
    // Graphics prefixes are numbered from 0: a count of 3 reads keys 0, 1 and 2. A key missing
    // inside that range replaces the initial prefix with an empty string.
    const int graphicsCount = IniValue::ReadCount(s, "graphicsNamePrefix/count");
    for (int k = 0; k < graphicsCount; ++k)
        graphicsNamePrefixMap[k] = s.value(QStringLiteral("graphicsNamePrefix/%1").arg(k), QString()).toString();
    const int dataCount = IniValue::ReadCount(s, "dataTypeNamePrefix/count");
    // Data type prefixes are numbered from 2: a count of 3 reads keys 2, 3 and 4. The bounds here
    // must change together with the map's first key.
    for (int k = 2; k <= dataCount + 1; ++k)
        dataTypeNamePrefixMap[k] = s.value(QStringLiteral("dataTypeNamePrefix/%1").arg(k), QString()).toString();
    s.endGroup();
}

void MeasureConfigManager::SaveNamePrefixConfig()
{
    const auto opened = CommonKitSettingsFile::Open(configPath);
    if (!opened)
        return;
    QSettings& s = *opened;
    s.beginGroup(LanguageGroup());
    // Only the map's size is stored as the count, while each entry is stored under its own key.
    // Loading therefore depends on keys without gaps, starting at 0 here and at 2 for the data
    // types; an entry outside that run would be written but not read back. Groups of other
    // languages stay unchanged.
    s.setValue("graphicsNamePrefix/count", graphicsNamePrefixMap.size());
    for (auto it = graphicsNamePrefixMap.cbegin(); it != graphicsNamePrefixMap.cend(); ++it)
        s.setValue(QStringLiteral("graphicsNamePrefix/%1").arg(it.key()), it.value());
    s.setValue("dataTypeNamePrefix/count", dataTypeNamePrefixMap.size());
    for (auto it = dataTypeNamePrefixMap.cbegin(); it != dataTypeNamePrefixMap.cend(); ++it)
        s.setValue(QStringLiteral("dataTypeNamePrefix/%1").arg(it.key()), it.value());
    s.endGroup();
}

void MeasureConfigManager::SetDataPrecision(int precision)
{
    // The member is set and saved before the signal, so a listener that calls GetDataPrecision()
    // gets the new value. Both precisions share this signal, which does not say which one changed.
    dataPrecision = precision;
    SaveConfig();
    emit signalPrecisionChanged();
}

void MeasureConfigManager::SaveDataPrecision(const QString& path) const
{
    // Writes just this key, so other settings in the caller's file remain.
    const auto opened = CommonKitSettingsFile::Open(path);
    if (opened)
        opened->setValue("dataPrecision", dataPrecision);
}

bool MeasureConfigManager::LoadDataPrecision(const QString& path)
{
    bool read = false;
    int precision = 0;
    {
        const auto opened = CommonKitSettingsFile::Open(path);
        if (!opened)
            return false;
        // toInt sets read to false for a missing key or for text that is not a number, which
        // separates these cases from a stored 0. The handle goes out of scope before
        // SetDataPrecision writes the manager's own file.
        precision = opened->value("dataPrecision").toInt(&read);
    }
    // The precisions the drawing properties offer; a value outside them
    // would make every label as long as it says.
    if (!read || precision < 0 || precision > 6)
        return false;
    SetDataPrecision(precision);
    return true;
}

void MeasureConfigManager::SetScalePrecision(int precision)
{
    scalePrecision = precision;
    SaveConfig();
    emit signalPrecisionChanged();
}

// These setters save at once but emit no signal, so the caller has to refresh its own display.
// Code that writes the public measureToolParameter directly skips the save; such a value reaches
// the file with the next SaveConfig.
void MeasureConfigManager::SetGraphicsNameVisible(bool visible) { graphicsNameVisible = visible; SaveConfig(); }
void MeasureConfigManager::SetDataTypeNameVisible(bool visible) { dataTypeNameVisible = visible; SaveConfig(); }
void MeasureConfigManager::SetLinkLineVisible(bool visible) { linkLineVisible = visible; SaveConfig(); }
void MeasureConfigManager::SetRealtimeSave(bool save) { realtimeSave = save; SaveConfig(); }
void MeasureConfigManager::SetRulerVisible(bool visible) { measureToolParameter.rulerVisible = visible; SaveConfig(); }
void MeasureConfigManager::SetScaleVisible(bool visible) { measureToolParameter.scaleVisible = visible; SaveConfig(); }
void MeasureConfigManager::SetGridVisible(bool visible) { measureToolParameter.gridVisible = visible; SaveConfig(); }

void MeasureConfigManager::SetCombineGraphics(bool combine)
{
    measureToolParameter.combineGraphicsFlag = combine;
    SaveConfig();
}

void MeasureConfigManager::SetMetricsFlowCurrentTemplateName(const QString& name)
{
    metricsFlowCurrentTemplateName = name;
    SaveConfig();
}

void MeasureConfigManager::SetMetricsFlowNewTemplateName(const QString& name)
{
    metricsFlowNewTemplateName = name;
    SaveConfig();
}

void MeasureConfigManager::SetDefault()
{
    // Init() empties the template list and clears the current template name, so the list has to be
    // read again afterwards.
    Init();
    // The saved templates are files, not settings: they stay listed.
    RefreshMetricsFlowTemplateNameList();
    SaveConfig();
}

// The manager keeps no graphics list and no scale view of its own; it passes these notices from
// whoever makes the change to the connected listeners.
void MeasureConfigManager::NotifyMeasureGraphicsListChanged() { emit signalMeasureGraphicsListChanged(); }
void MeasureConfigManager::UpdateScaleUI() { emit signalUpdateScaleUI(); }
