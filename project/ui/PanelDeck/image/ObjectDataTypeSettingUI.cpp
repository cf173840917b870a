/*
 * Edits the feature filters of the counting manager and runs them. Buttons and cell edits change
 * the manager by data-type name, after which slotUpdateUI rebuilds the table from the manager's
 * list, so the table is a copy that can be replaced at any time. The updating flag separates this
 * rebuilding from user edits. OK runs the filter and then explains an empty result from the
 * manager's lists.
 */
#include "ObjectDataTypeSettingUI.h"

#include "ui_ObjectDataTypeSettingUI.h"

#include "CommonKit.h"
#include "NoticeBox.h"
#include "ObjectTally.h"
#include "PanelDeckLog.h"
#include "SaveFileDialog.h"
#include "SignalHub.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QStandardPaths>

ObjectDataTypeSettingUI::ObjectDataTypeSettingUI(QWidget* parent)
    : QWidget(parent), ui(new Ui::ObjectDataTypeSettingUI)
{
    ui->setupUi(this);
    GlobalAttachObserver(this);

    QStringList names;
    ObjectTally::GetInstance()->GetAllDataTypeName(names);
    ui->listWidget->addItems(names);
    ui->listWidget->setFixedHeight(CommonKit::GetActualSize(15) * ui->listWidget->count());

    // The columns follow the order of the texts in each row of the manager's list; slotCellChanged
    // relies on 1 being the minimum and 2 the maximum.
    ui->tableWidget->setColumnCount(3);
    ui->tableWidget->setHorizontalHeaderLabels({tr("Data Type"), tr("Minimum"), tr("Maximum")});
    ui->tableWidget->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    resultNotice = new QLabel(this);
    resultNotice->setObjectName(QStringLiteral("labelResultNotice"));
    resultNotice->setWordWrap(true);
    resultNotice->hide();
    ui->verticalLayout->addWidget(resultNotice);

    connect(ui->tableWidget, &QTableWidget::cellChanged, this, &ObjectDataTypeSettingUI::slotCellChanged);
    connect(ObjectTally::GetInstance(), &ObjectTally::signalPrecisionChanged, this,
            &ObjectDataTypeSettingUI::slotUpdateUI);
}

ObjectDataTypeSettingUI::~ObjectDataTypeSettingUI()
{
    GlobalDetachObserver(this);
    delete ui;
}

void ObjectDataTypeSettingUI::UpdateObserver(int, void*) {}

void ObjectDataTypeSettingUI::slotUpdateUI()
{
    // setItem emits cellChanged. Without the flag every filled limit would count as an edit and
    // write its rounded text back over the whole value in the manager.
    updating = true;
    QList<QStringList> rows;
    ObjectTally::GetInstance()->GetDataRangeList(rows);
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < 3; ++c) {
            // A row with fewer than three texts gives empty cells. The table owns the new item and
            // deletes the one it replaces.
            auto* item = new QTableWidgetItem(rows[r].value(c));
            // The name is the key for changes and deletions, so it cannot be edited.
            if (c == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(r, c, item);
        }
    }
    // One header height per row plus one for the header itself: 4 rows and a 25-pixel header give
    // 125 pixels. The stretched rows share the space below the header.
    table->setFixedHeight((rows.size() + 1) * table->horizontalHeader()->height());
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    updating = false;
}

void ObjectDataTypeSettingUI::slotCellChanged(int row, int column)
{
    if (updating || column == 0)
        return;
    QTableWidgetItem* cell = ui->tableWidget->item(row, column);
    QTableWidgetItem* nameCell = ui->tableWidget->item(row, 0);
    if (!cell || !nameCell)
        return;
    const double value = cell->text().toDouble(); // no number: 0
    const QString name = nameCell->text();
    if (column == 1)
        ObjectTally::GetInstance()->ModifyDataMinValue(name, value);
    else if (column == 2)
        ObjectTally::GetInstance()->ModifyDataMaxValue(name, value);
    // The edited item is still in use by the table's commit: the refill,
    // which replaces every item, runs once the edit has ended.
    QMetaObject::invokeMethod(this, &ObjectDataTypeSettingUI::slotUpdateUI, Qt::QueuedConnection);
}

void ObjectDataTypeSettingUI::on_pushButtonAdd_clicked()
{
    for (QListWidgetItem* item : ui->listWidget->selectedItems())
        ObjectTally::GetInstance()->AddDataType(item->text());
    slotUpdateUI();
}

void ObjectDataTypeSettingUI::on_pushButtonDelete_clicked()
{
    // Three selected cells of one row give three items but a single row number, so each type is
    // deleted once. The names are copied first because they, unlike row numbers, stay valid while
    // types disappear.
    QSet<int> rows;
    for (QTableWidgetItem* item : ui->tableWidget->selectedItems())
        rows.insert(item->row());
    QStringList names;
    for (int row : qAsConst(rows))
        if (QTableWidgetItem* nameCell = ui->tableWidget->item(row, 0))
            names << nameCell->text();
    for (const QString& name : qAsConst(names))
        ObjectTally::GetInstance()->DeleteDataType(name);
    slotUpdateUI();
}

void ObjectDataTypeSettingUI::on_pushButtonDefault_clicked()
{
    ObjectTally::GetInstance()->SetDefaultDataRange();
    slotUpdateUI();
}

void ObjectDataTypeSettingUI::on_pushButtonOK_clicked()
{
    ObjectTally::GetInstance()->TargetDataFilterAndDisplay();
    // The notice reads the result lists, so it must follow the filter.
    ShowResultNotice();
}

void ObjectDataTypeSettingUI::ShowResultNotice()
{
    // The first case that holds decides the text, so the order matters. With 5 objects found and
    // none shown, the ranges are named as the cause; with none found but 3 at the border, the
    // border text appears. A ground mistaken for an object is reported even when objects are
    // shown.
    const ObjectTally* tally = ObjectTally::GetInstance();
    if (tally->IsGroundTakenForObject()) {
        // Whatever the region and whether that object is listed (inside a
        // rectangle) or left out at the image border (the whole image).
        resultNotice->setText(tr("The segmentation took the ground for an object. Choose the other automatic "
                                 "segmentation: Auto Bright finds bright objects on a dark ground, Auto Dark dark "
                                 "objects on a bright ground."));
    } else if (!tally->GetShowParResultList().empty()) {
        resultNotice->hide();
        return;
    } else if (!tally->GetParResultList().empty()) {
        resultNotice->setText(tr("The objects found all lie outside the data ranges."));
    } else if (tally->GetBorderObjectCount() == 0) {
        resultNotice->setText(tr("No objects were found in the region. Try another region or segmentation "
                                 "(Auto Bright finds bright objects on a dark ground)."));
    } else {
        resultNotice->setText(tr("Every object found touches the image border and is left out (Include Boundary "
                                 "keeps them)."));
    }
    resultNotice->show();
}

void ObjectDataTypeSettingUI::ClearResultNotice()
{
    resultNotice->hide();
}

void ObjectDataTypeSettingUI::on_checkBoxDraw_clicked(bool checked)
{
    ObjectTally::GetInstance()->SetDrawChecked(checked);
}

void ObjectDataTypeSettingUI::on_pushButtonExportReport_clicked()
{
    const QStringList desktops = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation);
    // The time is written as 14 digits down to the second, so proposals made in different seconds
    // differ.
    const QString proposal = desktops.value(0) + "/" + tr("AutoCount_")
                             + QDateTime::currentDateTime().toString("yyyyMMddhhmmss");
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("Save As"), proposal, "Excel(*.xlsx)");
    if (path.isEmpty())
        return;
    if (!ObjectTally::GetInstance()->ExportReport(path)) {
        qCWarning(lcPanelDeck, "counting report not written: %s", qUtf8Printable(path));
        NoticeBox::about(this, tr("Warning"), tr("The report could not be written to %1.").arg(path));
    }
}

void ObjectDataTypeSettingUI::on_pushButtonRestartCounting_clicked()
{
    emit signalRestartCounting(this);
}

void ObjectDataTypeSettingUI::on_pushButtonBack_clicked()
{
    emit signalObjectDataTypeSettingUIBack();
}
