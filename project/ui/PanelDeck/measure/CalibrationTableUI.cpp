/*
 * Shows the calibrations of CalibrationManager as table rows and turns form input, menu choices
 * and clicks into calls on that manager. A row number is also the index of the calibration in the
 * manager, so UpdatePanelDeck() has to rebuild the table after the list changes and before a row
 * number is used again. Adding, editing, deleting and loading run in the same order: password and
 * checks, the manager call, then the rebuild. Row 0 is kept from editing and deleting.
 */
#include "CalibrationTableUI.h"

#include "ui_CalibrationTableUI.h"

#include "CalibrationForm.h"
#include "PasswordSettingDialog.h"

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "SaveFileDialog.h"
#include "SignalHub.h"

#include <QCursor>
#include <QDir>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QTableWidgetItem>

#include <memory>

namespace {

// Makes entry `index` current and rescales the graphics of every view (the
// view's manager does both; without a view the same two steps run here).
void MakeCurrent(int index)
{
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk()) {
        desk->SetCurrentCalibration(index);
    } else {
        CalibrationManager::GetInstance()->SetCurrentCalibration(index);
        GaugeDesk::SetAllGraphicsScaleFactor();
    }
}

} // namespace

CalibrationTableUI::CalibrationTableUI(QWidget* parent) : DockShell(parent), ui(new Ui::CalibrationTableUI)
{
    ui->setupUi(this);
    CommonKit::WidenButtonMinimumsToTexts(this);
    paneType = PANE_CALIBRATION_TABLE;
    SetVisible(false);

    QTableWidget* table = ui->tableWidget;
    CommonKit::SetTableWidgetHeaderAndColumnWidth(
        table, {tr("Current"), tr("Name"), tr("Length"), tr("TotalPixel"), tr("Unit"), tr("Unit/Pixel"), tr("Resolution")},
        2.0);
    CommonKit::StretchColumnsOverTitles(table);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setMouseTracking(true);
    table->setContextMenuPolicy(Qt::CustomContextMenu);

    // setupUi() has already connected the unit slot by its name, so adding the first entry would
    // run it; the block keeps it quiet while the box is filled.
    const bool blocked = ui->comboBoxUnit->blockSignals(true);
    ui->comboBoxUnit->addItems(calibration_form::Units());
    ui->comboBoxUnit->blockSignals(blocked);
    ui->comboBoxUnit->installEventFilter(this);

    // One validator serves both number fields. Its locale is the one FieldLocale() later hands to
    // CreateRecord(), so it must be set here and not left at the default.
    auto* validator = new QDoubleValidator(this);
    validator->setLocale(calibration_form::TypingLocale());
    ui->lineEditLength->setValidator(validator);
    ui->lineEditPixels->setValidator(validator);

    menu = new QMenu(this);
    // This action is kept in a member because the popup slot switches it on or off for the row
    // under the mouse; the other two apply to the whole list and need no such state.
    deleteAction = menu->addAction(QIcon(QStringLiteral(":/iconEx/otherMenu/delete.png")), tr("Delete"), this,
                                   &CalibrationTableUI::slotDeleteCalibration);
    menu->addAction(QIcon(QStringLiteral(":/iconEx/otherMenu/Load.png")), tr("Load"), this,
                    &CalibrationTableUI::slotLoadCalibrationTable);
    menu->addAction(QIcon(QStringLiteral(":/iconEx/otherMenu/SaveCalibration.png")), tr("Save As..."), this,
                    &CalibrationTableUI::slotSaveCalibrationTableAs);

    connect(table, &QTableWidget::customContextMenuRequested, this, &CalibrationTableUI::slotTableWidgetPopupMenu);
    connect(table, &QTableWidget::cellClicked, this, &CalibrationTableUI::slotTableWidgetCellClicked);
    // The cells hold finished text from the manager, not numbers, so a change of precision calls
    // for a rebuild.
    connect(CalibrationManager::GetInstance(), &CalibrationManager::signalPrecisionChanged, this,
            &CalibrationTableUI::slotUpdateUI);

    SetLayoutSpacing();
    ui->pushButtonElectricNoseWheelConfig->hide();
}

CalibrationTableUI::~CalibrationTableUI()
{
    // The ui object is outside Qt's parent tree and has to be deleted by hand; the widgets it
    // points to are children of the pane and go with it.
    delete ui;
}

void CalibrationTableUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

void CalibrationTableUI::UpdatePanelDeck()
{
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    QList<QStringList> rows;
    calibrations->GetCalibrationList(rows);

    QTableWidget* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(rows.size());
    const int rowHeight = table->horizontalHeader()->height();
    for (int row = 0; row < rows.size(); ++row) {
        // The manager's six values move one column to the right, because column 0 holds the tick:
        // value 0, the name, goes to column 1 and value 5, the resolution, to column 6. value()
        // gives an empty text when a row has fewer entries.
        for (int column = 0; column < 6; ++column)
            table->setItem(row, column + 1, new QTableWidgetItem(rows.at(row).value(column)));
        // The tick shows the current calibration; it is set by clicking the
        // cell, never toggled on its own.
        auto* current = new QTableWidgetItem;
        // Leaving out Qt::ItemIsUserCheckable is what stops a click from flipping the box by
        // itself.
        current->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        current->setCheckState(Qt::Unchecked);
        table->setItem(row, 0, current);
        table->setRowHeight(row, rowHeight);
    }
    const int current = calibrations->GetCurrentCalibrationIndex();
    // An index outside the list leaves all rows without a tick.
    if (current >= 0 && current < rows.size())
        table->item(current, 0)->setCheckState(Qt::Checked);
}

void CalibrationTableUI::UpdateObserver(int message, void* param)
{
    switch (message) {
    case NotifyId::CalibrationAdded:
    case NotifyId::DrawPropertiesReloaded:
        UpdatePanelDeck();
        break;
    case NotifyId::ScaleBarMoved:
        // For this message param must point to a QPointF, as the cast cannot check it. A null
        // pointer leaves the scale bar where it is.
        if (param) {
            CalibrationManager::GetInstance()->SetScalePosition(*static_cast<const QPointF*>(param));
            GaugeDesk::UpdateAllScalePosition();
        }
        break;
    default:
        break;
    }
}

void CalibrationTableUI::slotTableWidgetPopupMenu(QPoint pos)
{
    QTableWidget* table = ui->tableWidget;
    QTableWidgetItem* item = table->itemAt(pos);
    // The space below the last row has no item, so the menu opens only on a row.
    if (!item)
        return;
    // The row under the mouse is the one the menu acts on.
    const int row = item->row();
    // This also sets the table's current row, which slotDeleteCalibration() reads when Delete is
    // chosen.
    table->selectRow(row);
    const QTableWidgetItem* name = table->item(row, 1);
    // The current calibration is recognised by its name here, while slotDeleteCalibration()
    // compares the index once more before it deletes.
    deleteAction->setEnabled(row != 0 && name
                             && name->text() != CalibrationManager::GetInstance()->GetCurrentCalibration().Name);
    menu->exec(QCursor::pos());
}

void CalibrationTableUI::slotTableWidgetCellClicked(int row, int column)
{
    QTableWidget* table = ui->tableWidget;
    // Only a click on the tick column changes the current calibration; a click on another column
    // just fills the form.
    if (column == 0) {
        MakeCurrent(row);
        UpdatePanelDeck();
        GaugeDesk::UpdateAllGraphicsViews();
    }
    table->selectRow(row);
    // The items are looked up here, after the possible rebuild above, because UpdatePanelDeck()
    // deletes the old ones and a pointer taken earlier would dangle.
    auto text = [table, row](int c) { return table->item(row, c) ? table->item(row, c)->text() : QString(); };
    ui->lineEditName->setText(text(1));
    ui->lineEditLength->setText(text(2));
    ui->lineEditPixels->setText(text(3));
    // Without the block the new unit would run the conversion slot, which would write the length
    // field a second time.
    const bool blocked = ui->comboBoxUnit->blockSignals(true);
    ui->comboBoxUnit->setCurrentText(text(4));
    ui->comboBoxUnit->blockSignals(blocked);
    ui->pushButtonEdit->setEnabled(row != 0);
}

// The conversion starts from the stored length of the selected row, not from the typed text, so
// switching units back and forth adds up no rounding errors. A stored 2 mm becomes 2000 for μm and
// is 2 again on the way back. A length typed but not yet saved is replaced.
void CalibrationTableUI::on_comboBoxUnit_currentTextChanged(const QString& unit)
{
    const int row = ui->tableWidget->currentRow();
    // currentRow() is -1 when the table has no current row, and then there is no stored length to
    // start from.
    if (ui->lineEditLength->text().isEmpty() || ui->lineEditPixels->text().isEmpty() || row < 0)
        return;
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    const CalibrationManager::HVCALIBRATION* calibration = calibrations->GetCalibration(row);
    if (!calibration)
        return;
    const double factor = CalibrationManager::UnitsConvert(calibration->Unit, unit);
    // QString::number() writes a decimal point in any locale. ReadPositive() still takes such a
    // text in a German field through its second try.
    ui->lineEditLength->setText(QString::number(factor * calibration->Length, 'f', calibrations->GetPrecision()));
}

void CalibrationTableUI::ShowNameExists()
{
    NoticeBox::about(this, tr("Calibration"), tr("Name already exists, please re-fill in a name!"));
}

void CalibrationTableUI::on_pushButtonAdd_clicked()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    // The name is tested before the record is made, so a refusal leaves nothing to free.
    if (calibrations->IsCalibrationNameExist(ui->lineEditName->text())) {
        ShowNameExists();
        return;
    }
    CalibrationManager::HVCALIBRATION* record =
        calibration_form::CreateRecord(ui->lineEditName->text(), ui->lineEditLength->text(),
                                       ui->lineEditPixels->text(), ui->comboBoxUnit->currentText(), Coordinator::GetInstance()->GetGaugeDesk(),
                                       calibration_form::FieldLocale(ui->lineEditLength));
    if (!record)
        return;
    calibrations->AddCalibration(record); // the manager owns it now
    GaugeDesk::UpdateAllGraphicsViews();
    ui->lineEditName->setText(MeasureConfigManager::GetInstance()->GetCalibrationNamePrefix()
                              + QString::number(ui->tableWidget->rowCount()));
    // The form now proposes a name that belongs to no row, so Edit stays off until a row is
    // clicked.
    ui->pushButtonEdit->setEnabled(false);
    UpdatePanelDeck();
}

void CalibrationTableUI::on_pushButtonEdit_clicked()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    QTableWidget* table = ui->tableWidget;
    const int row = table->currentRow();
    // Row 0 is the built-in "default" calibration: it stays in pixels, even
    // when keyboard navigation made it current while Edit was enabled.
    if (row <= 0)
        return;
    const QString name = ui->lineEditName->text();
    // The row's own name is skipped; otherwise an edit that changes only the length or the unit
    // would be refused as a duplicate.
    for (int other = 0; other < table->rowCount(); ++other) {
        if (other != row && table->item(other, 1) && table->item(other, 1)->text() == name) {
            ShowNameExists();
            return;
        }
    }
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    // Unlike in Add, the manager does not take over this record: it is passed by reference below,
    // and the unique_ptr frees it on every return.
    std::unique_ptr<CalibrationManager::HVCALIBRATION> record(
        calibration_form::CreateRecord(name, ui->lineEditLength->text(), ui->lineEditPixels->text(),
                                       ui->comboBoxUnit->currentText(), Coordinator::GetInstance()->GetGaugeDesk(),
                                       calibration_form::FieldLocale(ui->lineEditLength)));
    if (!record)
        return;
    // The edit corrects the measurement; the scale bar keeps the look the
    // user gave it.
    if (const CalibrationManager::HVCALIBRATION* stored = calibrations->GetCalibration(row))
        record->ScaleDrawProperty = stored->ScaleDrawProperty;
    calibrations->EditCalibration(row, *record);
    // The views are scaled by the current calibration. Making the entry current again passes the
    // corrected values on to them; an edit of another row does not concern them.
    if (row == calibrations->GetCurrentCalibrationIndex()) {
        MakeCurrent(row);
        GaugeDesk::UpdateAllGraphicsViews();
    }
    UpdatePanelDeck();
    // Selected again after the rebuild, so that a second press of Edit works on the same
    // calibration.
    table->selectRow(row);
}

void CalibrationTableUI::slotDeleteCalibration()
{
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    const int row = ui->tableWidget->currentRow();
    // Neither "default" nor the current calibration can be deleted.
    if (row <= 0 || row == calibrations->GetCurrentCalibrationIndex())
        return;
    // The password comes after the row test, so nobody is asked for it when the row cannot be
    // deleted anyway.
    if (!GaugeDesk::PasswordCheck(this))
        return;
    // Any answer other than 1 keeps the calibration.
    if (NoticeBox::information(this, tr("Calibration"), tr("Are you sure to delete the calibration?")) != 1)
        return;
    calibrations->DeleteCalibration(row);
    UpdatePanelDeck();
    // The rows below the deleted one move up: after row 2 is deleted, the former row 3 is row 2.
    // With Edit left on, the old form values could be written over that other calibration.
    ui->pushButtonEdit->setEnabled(false);
}

void CalibrationTableUI::slotLoadCalibrationTable()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    QString filter = tr("INI File(*.ini)");
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Load Calibration Table"),
                                     calibration_form::DesktopFile(QStringLiteral("Calibration.ini")), filter, &filter);
    if (path.isEmpty())
        return;
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    // A failed load returns before SaveCalibrationInfo(), so it does not lead to a save.
    if (!calibrations->LoadCalibrationList(path)) {
        // A measurement-settings file or any other INI file without a list.
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 holds no calibration table.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    calibrations->SaveCalibrationInfo();
    UpdatePanelDeck();
}

void CalibrationTableUI::slotSaveCalibrationTableAs()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    QString filter = tr("INI File(*.ini)");
    // A name typed without a suffix takes the filter's: the Load dialog lists only INI files.
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("Save Calibration Table"),
                                                         calibration_form::DesktopFile(QStringLiteral("Calibration")),
                                                         filter, &filter);
    if (path.isEmpty())
        return;
    CalibrationManager::GetInstance()->SaveCalibrationList(path);
}

void CalibrationTableUI::on_pushButtonPasswordSetting_clicked()
{
    // A password that is set must be entered before it can be changed.
    if (!GaugeDesk::PasswordCheck(this))
        return;
    PasswordSettingDialog dialog(tr("Password Setting"), this);
    // Has to be set before exec(), which returns only when the dialog is closed.
    dialog.gaugeDesk = Coordinator::GetInstance()->GetGaugeDesk();
    dialog.exec();
}

void CalibrationTableUI::on_pushButtonReset_clicked()
{
    // Asks for the present password (when one is set), then removes it.
    GaugeDesk::PasswordReset(this);
}

void CalibrationTableUI::on_pushButtonElectricNoseWheelConfig_clicked()
{
}
