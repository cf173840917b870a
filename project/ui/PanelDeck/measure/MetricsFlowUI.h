#pragma once
// The metrics flow pane ("Metrics Flow"): an inspection recipe recorded from
// the graphics of a reference sample ("New Template", "Save") and run
// against new measurements ("Apply Template", "Run"), where the pane selects
// the measuring tool of each row in turn and fills in the actual value and
// whether it lies within the tolerance of the standard; the table exports to
// PDF or to a workbook. The recipe state and the template files belong to
// MeasureConfigManager, the graphics to the current view's measurement
// manager.
//
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QList>
#include <QStringList>

struct METRICS_FLOW_DATA;
class QPainter;

namespace Ui {
class MetricsFlowUI;
}

class PANELDECK_EXPORT MetricsFlowUI : public DockShell
{
    Q_OBJECT
public:
    explicit MetricsFlowUI(QWidget* parent = nullptr);
    ~MetricsFlowUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int message, void* param) override;

private slots:
    void on_tableWidgetMetricsFlow_cellChanged(int row, int column);
    void on_checkBoxCreateTemplate_clicked(bool checked);
    void on_lineEditTemplateName_textChanged(const QString& text);
    void on_pushButtonSave_clicked();
    void on_checkBoxApplyTemplate_clicked(bool checked);
    void on_comboBoxTemplateName_currentTextChanged(const QString& templateName);
    void on_pushButtonRun_clicked(bool checked);
    void on_pushButtonDelete_clicked();
    void on_pushButtonExport_clicked();
    void slotDataTypeChanged(const QString& dataTypeString);
    void slotMeasureGraphicsListChanged();
    void slotUpdateUI();

private:
    void InitTable();
    void BlockControlSignals(bool block);
    void AdjustTableHeight();
    void ClearTable();
    void FillTable(const QList<METRICS_FLOW_DATA*>& records, bool editable);
    void updateApplyTableWidget();
    QList<QStringList> GetTableRows() const;
    bool ExportPdf(const QList<QStringList>& rows, const QString& path);

    Ui::MetricsFlowUI* ui; // owned
};
