/*
 * Makes a new calibration from a line drawn in the view or from typed numbers. The draw button
 * only sends a notification; the measured pixel length arrives later in UpdateObserver(), which
 * fills the two number fields, and Apply reads the fields and builds the record. UpdatePanelDeck()
 * proposes the next name and matches the check box to the table pane.
 */
#include "CalibrationUI.h"

#include "ui_CalibrationUI.h"

#include "CalibrationForm.h"

#include "CalibrationManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "ViewRegistry.h"

#include <QDoubleValidator>

CalibrationUI::CalibrationUI(QWidget* parent) : DockShell(parent), ui(new Ui::CalibrationUI)
{
    ui->setupUi(this);
    paneType = PANE_CALIBRATION;
    SetFrameLayout(ui->gridLayout, true);

    ui->comboBoxUnit->addItems(calibration_form::Units());
    auto* validator = new QDoubleValidator(this);
    validator->setLocale(calibration_form::TypingLocale());
    ui->lineEditLength->setValidator(validator);
    ui->lineEditPixels->setValidator(validator);
    const int icon = CommonKit::GetActualSize(20);
    ui->pushButtonCalibration->setIconSize(QSize(icon, icon));
    ui->comboBoxUnit->installEventFilter(this);
}

CalibrationUI::~CalibrationUI()
{
    delete ui;
}

void CalibrationUI::UpdatePanelDeck()
{
    // The proposed name is the prefix followed by the present count, so three calibrations give
    // the prefix and "3".
    ui->lineEditName->setText(MeasureConfigManager::GetInstance()->GetCalibrationNamePrefix()
                              + QString::number(CalibrationManager::GetInstance()->GetCalibrationCount()));
    ui->checkBoxDataTable->setChecked(DockShell::IsPaneVisible(PANE_CALIBRATION_TABLE));
}

void CalibrationUI::UpdateObserver(int message, void* param)
{
    if (message == NotifyId::CalibrationLengthMeasured && param) {
        const int precision = CalibrationManager::GetInstance()->GetPrecision();
        // 100 only fills the field until the real length is typed. A line of 250 pixels at
        // precision 2 shows "100.00" and "250.00"; applied unchanged, that is 0.4 units per pixel.
        ui->lineEditLength->setText(QString::number(100.0, 'f', precision));
        ui->lineEditPixels->setText(QString::number(*static_cast<const double*>(param), 'f', precision));
    } else if (message == NotifyId::PaneConfigChanged) {
        UpdatePanelDeck();
    }
}

void CalibrationUI::on_pushButtonCalibration_clicked(bool)
{
    SheetWriter::SetAnalysisType(3);
    // The notification carries an untyped pointer, so the button is converted to QAbstractButton*
    // first; a receiver must cast back to exactly this type.
    QAbstractButton* button = ui->pushButtonCalibration;
    GlobalNotifyObserver(NotifyId::StartCalibrationLine, button);
}

void CalibrationUI::on_pushButtonApply_clicked()
{
    if (!GaugeDesk::PasswordCheck(this))
        return;
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    const QString name = ui->lineEditName->text();
    if (calibrations->IsCalibrationNameExist(name)) {
        NoticeBox::about(this, tr("Calibration"), tr("Name already exists, please re-fill in a name!"));
        return; // the drawn line stays for another try
    }
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    CalibrationManager::HVCALIBRATION* record =
        calibration_form::CreateRecord(name, ui->lineEditLength->text(), ui->lineEditPixels->text(),
                                       ui->comboBoxUnit->currentText(), desk,
                                       calibration_form::FieldLocale(ui->lineEditLength));
    // Unlike a name clash, this case runs on to the end of the method and removes the drawn line.
    if (!record) {
        NoticeBox::about(this, tr("Calibration"), tr("The length or pixels of calibration can't be zero."));
    } else {
        calibrations->AddCalibration(record); // the manager owns it now and makes it current
        // Sent after the record is added, because the table pane rebuilds its rows from the
        // manager on this message.
        GlobalNotifyObserver(NotifyId::CalibrationAdded, nullptr);
        NoticeBox::about(this, tr("Calibration"), tr("Apply success!"));
    }
    // The message ran its own event loop: ask for the view's manager again.
    if (GaugeDesk* current = Coordinator::GetInstance()->GetGaugeDesk())
        current->DeleteCalibrationGraphics();
}

void CalibrationUI::on_checkBoxDataTable_clicked(bool checked)
{
    ViewRegistry::SetVisible(PANE_CALIBRATION_TABLE, checked);
}
