#pragma once
// The template pane ("Template"): the report templates of the templates
// folder (add, delete, open), the current view's report exported through
// the chosen template, and a batch of files, checked in a table, exported
// one workbook each into a folder. GUI thread.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QString>

namespace Ui {
class TemplateReportUI;
}

class PANELDECK_EXPORT TemplateReportUI : public DockShell
{
    Q_OBJECT
public:
    explicit TemplateReportUI(QWidget* parent = nullptr);
    ~TemplateReportUI() override;

    void UpdatePanelDeck() override;
    // The folder of the next export: the save folder at first, then the
    // last folder exported to.
    QString GetExportFolder() const { return exportFolder; }

public slots:
    void slotUpdateUI();
    void slotTableWidgetCellClicked(int row, int column);

private slots:
    void on_pushButtonAdd_clicked();
    void on_pushButtonDelete_clicked();
    void on_pushButtonOpen_clicked();
    void on_pushButtonExportReport_clicked();
    void on_checkBoxBatchExport_clicked(bool checked);
    void on_pushButtonBatchExport_clicked();
    void on_lineEditImageName_textChanged(const QString& text);

private:
    void fillTemplateList();
    void fillFileTable();

    Ui::TemplateReportUI* ui; // owned
    QString exportFolder;
};
