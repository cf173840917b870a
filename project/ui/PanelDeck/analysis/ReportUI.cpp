/*
 * Fills the report fields from the stored settings and sends each edit straight back to them. The
 * on_ slots are connected by name inside setupUi, so no connect call for them appears here.
 * loadReportFields is the one path from the settings to the fields and runs at construction and
 * after Cancel. The image name comes instead from the current SheetWriter and is read again on
 * signalImageNameChanged. Export and print go through that writer too and do nothing when there is
 * none.
 */
#include "ReportUI.h"

#include "ui_ReportUI.h"

#include "Coordinator.h"
#include "ImageConfigManager.h"
#include "PaneManagers.h"
#include "ReportConfigManager.h"
#include "SheetWriter.h"

#include <QPixmap>
#include <QSignalBlocker>

namespace {
using panes::Report;
} // namespace

ReportUI::ReportUI(QWidget* parent) : DockShell(parent), ui(new Ui::ReportUI)
{
    ui->setupUi(this);
    paneType = PANE_REPORT;
    SetFrameLayout(ui->verticalLayout, true);
    // One fixed layout: the combo names it and drives nothing.
    ui->comboBoxTemplates->addItem(tr("Report_1Image"));
    ui->pushButtonLoad->hide();
    const QPixmap picture(QStringLiteral(":/iconEx/report/Report.png"));
    if (!picture.isNull())
        ui->labelImage->setPixmap(picture.scaledToWidth(ui->pushButtonExportReport->width(), Qt::FastTransformation));
    connect(ImageConfigManager::GetInstance(), &ImageConfigManager::signalImageNameChanged, this,
            &ReportUI::slotUpdateUI);
    loadReportFields();
}

ReportUI::~ReportUI() { delete ui; }

void ReportUI::loadReportFields()
{
    const ReportConfigManager* report = Report();
    {
        // Setting the texts emits textChanged, which would send the values just read back to their
        // setters. The blockers stop that and lift at the end of this block.
        const QSignalBlocker project(ui->lineEditProjectName);
        const QSignalBlocker sample(ui->lineEditSampleName);
        const QSignalBlocker user(ui->lineEditUserName);
        const QSignalBlocker notes(ui->textEditNotes);
        ui->lineEditProjectName->setText(report->GetProjectName());
        ui->lineEditSampleName->setText(report->GetSampleName());
        ui->lineEditUserName->setText(report->GetUserNameEx());
        ui->textEditNotes->setPlainText(report->GetNotes());
    }
    // These need no blockers: their slots listen to clicked, which setChecked does not emit.
    ui->checkBoxImageInfo->setChecked(report->IsImageInfoExport());
    ui->checkBoxMeasureData->setChecked(report->IsMeasureDataExport());
    ui->checkBoxClassCounting->setChecked(report->IsClassCountExport());
}

void ReportUI::UpdatePanelDeck()
{
    // Without a writer the name shown last stays in the field.
    if (SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter())
        ui->lineEditImageName->setText(writer->GetFileName());
}

void ReportUI::slotUpdateUI() { UpdatePanelDeck(); }

void ReportUI::on_lineEditProjectName_textChanged(const QString& text) { Report()->SetProjectName(text); }

void ReportUI::on_lineEditSampleName_textChanged(const QString& text) { Report()->SetSampleName(text); }

void ReportUI::on_lineEditUserName_textChanged(const QString& text) { Report()->SetUserName(text); }

void ReportUI::on_textEditNotes_textChanged() { Report()->SetNotes(ui->textEditNotes->toPlainText()); }

void ReportUI::on_checkBoxImageInfo_clicked(bool checked) { Report()->SetImageInfoChecked(checked); }

void ReportUI::on_checkBoxMeasureData_clicked(bool checked) { Report()->SetMeasureDataChecked(checked); }

void ReportUI::on_checkBoxClassCounting_clicked(bool checked) { Report()->SetClassCountChecked(checked); }

void ReportUI::on_pushButtonExportReport_clicked()
{
    if (SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter())
        writer->ExportReport();
}

void ReportUI::on_pushButtonPrint_clicked()
{
    if (SheetWriter* writer = Coordinator::GetInstance()->GetSheetWriter())
        writer->PrintReport();
}

void ReportUI::on_pushButtonCancel_clicked()
{
    // The settings are cleared first because the reload takes its texts from them. The three check
    // box flags are not reset, so the reload shows them as they were.
    ReportConfigManager* report = Report();
    report->SetProjectName(QString());
    report->SetSampleName(QString());
    report->SetUserName(QString());
    report->SetNotes(QString());
    loadReportFields();
}
