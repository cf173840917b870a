#pragma once
// How measurements are shown and named: decimals, label flags, the overlays
// and mode of the measuring tool, the metrics-flow mode and templates, and
// the display names of the measuring tools and measured quantities with their
// units and the user's name prefixes (kept per interface language).
// One instance, never deleted; MeasureConfigManager.ini and the template
// files in the "metricsFlow" configuration sub-folder. GUI thread only.
#include "settingshub_export.h"

#include "MetricsFlowData.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

class SETTINGSHUB_EXPORT MeasureConfigManager : public QObject
{
    Q_OBJECT
public:
    struct MEASURE_TOOL_PARAMETER
    {
        bool rulerVisible = false;
        bool scaleVisible = false;
        bool gridVisible = false;
        bool combineGraphicsFlag = false; // measurement graphics are burnt into saved images
    };

    static MeasureConfigManager* GetInstance();

    int GetDataPrecision() const { return dataPrecision; }
    void SetDataPrecision(int precision);
    // The data precision in a file of saved measurement settings (a group or
    // an exported file), under the key of the own file, "dataPrecision".
    // Load takes a value of 0 to 6 as SetDataPrecision does (saved, signalled);
    // a file without the key or with another value keeps the precision.
    // True when the precision was taken.
    void SaveDataPrecision(const QString& path) const;
    bool LoadDataPrecision(const QString& path);
    int GetScalePrecision() const { return scalePrecision; }
    void SetScalePrecision(int precision);
    bool IsGraphicsNameVisible() const { return graphicsNameVisible; }
    void SetGraphicsNameVisible(bool visible);
    bool IsDataTypeNameVisible() const { return dataTypeNameVisible; }
    void SetDataTypeNameVisible(bool visible);
    bool IsLinkLineVisible() const { return linkLineVisible; }
    void SetLinkLineVisible(bool visible);
    bool IsRealtimeSave() const { return realtimeSave; }
    void SetRealtimeSave(bool save);
    bool IsRulerVisible() const { return measureToolParameter.rulerVisible; }
    void SetRulerVisible(bool visible);
    bool IsScaleVisible() const { return measureToolParameter.scaleVisible; }
    void SetScaleVisible(bool visible);
    bool IsGridVisible() const { return measureToolParameter.gridVisible; }
    void SetGridVisible(bool visible);
    bool IsCombineGraphics() const { return measureToolParameter.combineGraphicsFlag; }
    void SetCombineGraphics(bool combine);
    QString GetMetricsFlowCurrentTemplateName() const { return metricsFlowCurrentTemplateName; }
    void SetMetricsFlowCurrentTemplateName(const QString& name);
    QString GetMetricsFlowNewTemplateName() const { return metricsFlowNewTemplateName; }
    void SetMetricsFlowNewTemplateName(const QString& name);

    // Measuring-tool mode (0 none, 1 draw, 2 select, 3 delete); not saved.
    bool IsMeasureToolChecked() const { return measureToolMode != 0; }
    bool IsGraphicsDrawChecked() const { return measureToolMode == 1; }
    bool IsGraphicsSelectChecked() const { return measureToolMode == 2; }
    bool IsGraphicsDeleteChecked() const { return measureToolMode == 3; }
    void SetGraphicsDrawChecked(bool checked) { measureToolMode = checked ? 1 : 0; }
    void SetGraphicsSelectChecked(bool checked) { measureToolMode = checked ? 2 : 0; }
    void SetGraphicsDeleteChecked(bool checked) { measureToolMode = checked ? 3 : 0; }

    // Metrics-flow mode (0 None, 1 Create, 2 Apply); not saved.
    bool IsMetricsFlowNone() const { return metricsFlowMode == 0; }
    bool IsMetricsFlowCreate() const { return metricsFlowMode == 1; }
    bool IsMetricsFlowApply() const { return metricsFlowMode == 2; }
    void SetMetricsFlowNone() { metricsFlowMode = 0; }
    void SetMetricsFlowCreate(bool create) { metricsFlowMode = create ? 1 : 0; }
    void SetMetricsFlowApply(bool apply) { metricsFlowMode = apply ? 2 : 0; }

    // Names and units.
    QString GetGraphicsTypeName(int type) const { return graphicsTypeNameMap.value(type); }
    QString GetGraphicsNamePrefix(int type) const { return graphicsNamePrefixMap.value(type); }
    QString GetDataTypeName(int type) const { return dataTypeNameMap.value(type); }
    QString GetDataTypeNamePrefix(int type) const { return dataTypeNamePrefixMap.value(type); }
    QString GetCalibrationNamePrefix() const { return GetGraphicsNamePrefix(0); }
    QString GetDataTypeUnit(int type) const;
    QStringList GetDataTypeNameList() const;
    QStringList GetDataTypeNameAndUnitList() const;
    int GetDataTypeNameIndex(const QString& name) const;
    int GetDataTypeNameEnIndex(const QString& name) const;
    bool IsDateTypeNameEnExisted(const QString& name) const;
    QList<QStringList> GetGraphicsNamePrefixModifyTable() const;
    QList<QStringList> GetDataTypeNamePrefixModifyTable() const;
    void SetGraphicsNamePrefix(int type, const QString& prefix);
    void SetGraphicsNamePrefixByTypeName(const QString& typeName, const QString& prefix);
    void SetDataTypeNamePrefix(int row, const QString& prefix);

    // Metrics-flow templates.
    void RefreshMetricsFlowTemplateNameList();
    QStringList GetMetricsFlowTemplateNameList() const { return metricsFlowTemplateNameList; }
    bool IsMetricsFlowNewTemplateExists() const;
    // Appends the rows of template `name` (owned by the caller from then on);
    // false for an empty or unusable name or a template without rows.
    bool LoadMetricsFlowTemplate(const QString& name, QList<METRICS_FLOW_DATA*>& rows);
    // false, writing nothing, for an empty or unusable name or an empty list.
    bool SaveMetricsFlowTemplate(const QString& name, const QList<METRICS_FLOW_DATA*>& rows);
    // The folder of the template files.
    static QString MetricsFlowFolder();
    // The file of template `name` (check the name with
    // CommonKitFileName::IsPlainFileName first).
    static QString TemplatePath(const QString& name);

    void SetDefault();
    void NotifyMeasureGraphicsListChanged();
    void UpdateScaleUI();

    // Plain fields, read and written directly by the measurement graphics.
    MEASURE_TOOL_PARAMETER measureToolParameter;
    int measureToolMode = 0;

signals:
    void signalPrecisionChanged();
    void signalMeasureGraphicsListChanged();
    void signalUpdateScaleUI();

private:
    MeasureConfigManager();
    void Init();
    void InitGraphicsTypeNameMap(QMap<int, QString>& map) const;
    void InitDataTypeNameMap(QMap<int, QString>& map, bool withoutName) const;
    void InitDataTypeNameEnMap(QMap<int, QString>& map) const;
    void InitNamePrefix();
    void LoadConfig();
    void SaveConfig();
    void LoadNamePrefixConfig();
    void SaveNamePrefixConfig();
    static QStringList GetMapStringList(const QMap<int, QString>& map);
    QString LanguageGroup() const;

    int dataPrecision = 3;
    int scalePrecision = 3;
    bool graphicsNameVisible = false;
    bool dataTypeNameVisible = true;
    bool linkLineVisible = false;
    QMap<int, QString> graphicsTypeNameMap;
    QMap<int, QString> graphicsNamePrefixMap;
    QMap<int, QString> dataTypeNameMap;
    QMap<int, QString> dataTypeNameEnMap;
    QMap<int, QString> dataTypeNamePrefixMap;
    bool realtimeSave = false;
    int metricsFlowMode = 0;
    QStringList metricsFlowTemplateNameList;
    QString metricsFlowCurrentTemplateName;
    QString metricsFlowNewTemplateName;
    QString configPath;
};
