// Metrics-flow templates: one INI file per template in the "metricsFlow"
// sub-folder of the configuration folder.
#include "MeasureConfigManager.h"

#include "IniValue.h"
#include "PlainFileName.h"
#include "SettingsFileCheck.h"
#include "SettingsHubLog.h"

#include <CommonKit.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString MeasureConfigManager::MetricsFlowFolder()
{
    QString path = CommonKit::GetConfigurePath("metricsFlow");
    path.chop(4); // ".ini"
    return path;
}

QString MeasureConfigManager::TemplatePath(const QString& name)
{
    return CommonKit::GetConfigurePath("metricsFlow/" + name);
}

void MeasureConfigManager::RefreshMetricsFlowTemplateNameList()
{
    metricsFlowTemplateNameList.clear();
    const QDir folder(MetricsFlowFolder());
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // The name of a template is its file name without the ".ini" ending, so
    // that names holding dots ("v1.2") list as they were saved.
    for (const QFileInfo& file : files)
        metricsFlowTemplateNameList << file.completeBaseName();

    if (!metricsFlowCurrentTemplateName.isEmpty()
        && !metricsFlowTemplateNameList.contains(metricsFlowCurrentTemplateName)) {
        metricsFlowCurrentTemplateName =
            metricsFlowTemplateNameList.isEmpty() ? QString() : metricsFlowTemplateNameList.first();
        SaveConfig();
    }
}

bool MeasureConfigManager::IsMetricsFlowNewTemplateExists() const
{
    if (!CommonKitFileName::IsPlainFileName(metricsFlowNewTemplateName))
        return false;
    return QFileInfo::exists(TemplatePath(metricsFlowNewTemplateName));
}

bool MeasureConfigManager::LoadMetricsFlowTemplate(const QString& name, QList<METRICS_FLOW_DATA*>& rows)
{
    if (!CommonKitFileName::IsPlainFileName(name)) {
        if (!name.isEmpty())
            qCWarning(lcSettings, "metrics flow: refusing template name %s", qUtf8Printable(name));
        return false;
    }
    const QString path = TemplatePath(name);
    if (!QFileInfo::exists(path))
        return false;
    const auto opened = CommonKitSettingsFile::Open(path);
    if (!opened)
        return false;
    QSettings& s = *opened;
    const int n = IniValue::ReadCount(s, "Number");
    if (n <= 0)
        return false;
    for (int i = 0; i < n; ++i) {
        s.beginGroup(QStringLiteral("Number%1").arg(i));
        auto* row = new METRICS_FLOW_DATA;
        row->item = nullptr;
        row->type = s.value("Type", QString()).toString();
        row->typeNo = s.value("TypeNo", 0).toInt();
        row->dataType = s.value("DataType", 0).toInt();
        row->tolerance = s.value("Tolerance", 0.0).toDouble();
        row->standard = s.value("Standard", QString()).toString();
        s.endGroup();
        rows.append(row);
    }
    return true;
}

bool MeasureConfigManager::SaveMetricsFlowTemplate(const QString& name, const QList<METRICS_FLOW_DATA*>& rows)
{
    if (rows.isEmpty() || !CommonKitFileName::IsPlainFileName(name)) {
        if (!name.isEmpty() && !CommonKitFileName::IsPlainFileName(name))
            qCWarning(lcSettings, "metrics flow: refusing template name %s", qUtf8Printable(name));
        return false;
    }
    QDir().mkpath(MetricsFlowFolder());
    const auto opened = CommonKitSettingsFile::Open(TemplatePath(name));
    if (!opened)
        return false;
    QSettings& s = *opened;
    s.setValue("Number", rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        const METRICS_FLOW_DATA* row = rows[i];
        if (!row)
            continue;
        s.beginGroup(QStringLiteral("Number%1").arg(i));
        s.setValue("Type", row->type);
        s.setValue("TypeNo", row->typeNo);
        s.setValue("DataType", row->dataType);
        s.setValue("Tolerance", row->tolerance);
        s.setValue("Standard", row->standard);
        s.endGroup();
    }
    s.sync();
    return s.status() == QSettings::NoError;
}
