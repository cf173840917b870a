/*
 * Lists the report templates in a combo box and exports through the chosen one, either the current
 * view's report to one workbook or a checked set of files to a folder. The template travels by its
 * name alone, from the combo box to the report settings or the SheetWriter. The file table is
 * filled only while batch export is switched on, and its check states are the only record of which
 * files are wanted. Both exports start from exportFolder and move it to the folder the user
 * picked.
 */
#include "TemplateReportUI.h"

#include "ui_TemplateReportUI.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "FileSaveManager.h"
#include "ImageConfigManager.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ReportConfigManager.h"
#include "SaveFileDialog.h"
#include "SheetWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStandardPaths>
#include <QTableWidgetItem>

namespace {
using panes::Report;
} // namespace

TemplateReportUI::TemplateReportUI(QWidget* parent) : DockShell(parent), ui(new Ui::TemplateReportUI)
{
    ui->setupUi(this);
    paneType = PANE_REPORT_TEMPLATE;
    SetFrameLayout(ui->verticalLayout, true);
    // Template names come from the folder listing and become paths: the
    // user picks one, never types one.
    ui->comboBoxTemplates->setEditable(false);
    // The batch group starts hidden and is then shown or hidden by clicks on its check box.
    ui->groupBoxBatchExport->hide();
    fillTemplateList();
    connect(ui->tableWidget, &QTableWidget::cellClicked, this, &TemplateReportUI::slotTableWidgetCellClicked);
    ui->tableWidget->horizontalHeader()->hide();
    ui->tableWidget->setColumnCount(1);
    ui->tableWidget->setColumnWidth(0, 400);
    exportFolder = FileSaveManager::GetInstance()->GetSavePath();
    connect(ImageConfigManager::GetInstance(), &ImageConfigManager::signalImageNameChanged, this,
            &TemplateReportUI::slotUpdateUI);
}

TemplateReportUI::~TemplateReportUI() { delete ui; }

void TemplateReportUI::fillTemplateList()
{
    QStringList names;
    Report()->GetTemplateList(names);
    // The names are replaced as a whole, so a selection made before the refill is not kept.
    ui->comboBoxTemplates->clear();
    ui->comboBoxTemplates->addItems(names);
}

void TemplateReportUI::fillFileTable()
{
    QStringList names;
    if (SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter())
        writer->GetFileNameList(names);
    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(names.size());
    // Each refill builds new items, so check marks set earlier are lost, also when a changed image
    // name triggers it. The table owns the items once setItem has taken them.
    for (int row = 0; row < names.size(); ++row) {
        auto* item = new QTableWidgetItem(names.at(row));
        item->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, item);
        table->setRowHeight(row, CommonKit::GetActualSize(25));
    }
}

void TemplateReportUI::UpdatePanelDeck()
{
    // The table is hidden while batch export is off, and switching it on fills it, so a refresh
    // can skip it until then.
    if (ui->checkBoxBatchExport->isChecked())
        fillFileTable();
}

void TemplateReportUI::slotUpdateUI() { UpdatePanelDeck(); }

void TemplateReportUI::on_checkBoxBatchExport_clicked(bool checked)
{
    ui->groupBoxBatchExport->setVisible(checked);
    if (checked)
        fillFileTable();
}

void TemplateReportUI::slotTableWidgetCellClicked(int row, int)
{
    // Row 0 acts as the master for the rows below it; a click on another row changes no other row.
    if (row != 0)
        return;
    QTableWidget* table = ui->tableWidget;
    const QTableWidgetItem* all = table->item(0, 0);
    if (!all)
        return;
    // The state of row 0 is copied, not inverted, so rows with mixed marks end up alike. A click
    // on the text of row 0 copies it as well and overwrites single choices.
    for (int other = 1; other < table->rowCount(); ++other)
        if (QTableWidgetItem* item = table->item(other, 0))
            item->setCheckState(all->checkState());
}

void TemplateReportUI::on_lineEditImageName_textChanged(const QString& text)
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() < 2)
        return;
    for (int row = 1; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        // The first match from row 1 on wins: with "a1", "b1" and "b2" in rows 1 to 3, typing "b"
        // selects row 2. An empty text is contained in every name and selects row 1. Only the
        // selection moves; the check marks stay.
        if (item && item->text().contains(text, Qt::CaseSensitive)) {
            table->selectRow(row);
            return;
        }
    }
}

void TemplateReportUI::on_pushButtonAdd_clicked()
{
    const QString file =
        QFileDialog::getOpenFileName(this, QString(), QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).value(0),
                                     QStringLiteral("Excel(*.xlsx)"));
    if (file.isEmpty())
        return;
    Report()->AddTemplate(file);
    fillTemplateList();
}

void TemplateReportUI::on_pushButtonDelete_clicked()
{
    // DeleteTemplate returning false is shown to the user as the default template being protected,
    // and the list is then left as it is.
    if (Report()->DeleteTemplate(ui->comboBoxTemplates->currentText()))
        fillTemplateList();
    else
        NoticeBox::about(this, tr("Warning"), tr("Default template cannot be deleted."));
}

void TemplateReportUI::on_pushButtonOpen_clicked() { Report()->OpenTemplate(ui->comboBoxTemplates->currentText()); }

void TemplateReportUI::on_pushButtonExportReport_clicked()
{
    // The time stamp gives each proposal its own name down to the second: 3 May 2024, 14:07:09
    // ends in 20240503140709.
    const QString proposed =
        exportFolder + "//" + tr("Report_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss"));
    const QString file = SaveFileDialog::GetSaveFileName(this, QString(), proposed, QStringLiteral("Excel(*.xlsx)"));
    if (file.isEmpty())
        return;
    // Remembered before the export runs, so the next dialog starts here even if this one fails.
    exportFolder = QFileInfo(file).absolutePath();
    SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter();
    // A missing writer and a failed write end in the same log entry and the same warning.
    if (!writer || !writer->TemplateExportReport(ui->comboBoxTemplates->currentText(), file)) {
        qCWarning(lcPanelDeck, "report not exported to %s", qUtf8Printable(file));
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(file)));
    }
}

void TemplateReportUI::on_pushButtonBatchExport_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), exportFolder, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    exportFolder = folder;
    QStringList names;
    const QTableWidget* table = ui->tableWidget;
    // The names are taken from the table as last filled, not asked from the writer again.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        if (item && item->checkState() == Qt::Checked)
            names << item->text();
    }
    if (SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter())
        writer->BatchExportReport(names, folder, ui->comboBoxTemplates->currentText());
}
