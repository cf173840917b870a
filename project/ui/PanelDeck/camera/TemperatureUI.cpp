/*
 * Connects the cooling controls to TemperatureManager, with DeviceCore telling which of them the
 * connected camera offers. UpdatePanelDeck first lets Rebuild set visibility, list and range, then
 * sltUpdate fills in the values. A user edit goes the other way: its slot may ask for
 * confirmation, calls one setter and ends in sltUpdate, which also puts a refused control back.
 * Temperature readings enter through slotUpdateCurrentTemperature, which updates the read-out and
 * then decides on the alarm using two flags shared with sltAlarmFPGA.
 */
#include "TemperatureUI.h"

#include "ui_TemperatureUI.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "TemperatureManager.h"

#include <QSignalBlocker>

#include <cmath>

namespace {
using panes::Camera;
TemperatureManager* Temperature() { return TemperatureManager::GetInstance(); }

constexpr int kHighTemperatureAlarmInfo = 14; // device information item: 1 while the camera is too hot
constexpr int kFogWarningBelow = -25;
} // namespace

TemperatureUI::TemperatureUI(QWidget* parent) : DockShell(parent), ui(new Ui::TemperatureUI)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget in the
    // form or a slot here cuts the link without a compile error.
    ui->setupUi(this);
    paneType = PANE_TEMPERATURE;
    SetFrameLayout(ui->gridLayout, true);

    connect(this, &TemperatureUI::sglUpdate, this, &TemperatureUI::sltUpdate);
    // Sender and receiver are the same object, so the slot runs inside the emit, and the emit
    // returns only once the alarm message is closed.
    connect(this, &TemperatureUI::sglAlarmFPGA, this, &TemperatureUI::sltAlarmFPGA);
    // The pane base swallows the wheel there, so scrolling the pane never
    // changes the fan gear.
    ui->comboBoxFan->installEventFilter(this);
    // A typed target applies on Enter or when the box loses focus, not at
    // every keystroke (each would be sent to the camera).
    ui->spinBoxCool->setKeyboardTracking(false);

    connect(Temperature(), &TemperatureManager::signalUpdateCurrentTemperature, this,
            &TemperatureUI::slotUpdateCurrentTemperature);
}

TemperatureUI::~TemperatureUI()
{
    qCDebug(lcPanelDeck, "TemperatureUI::~DockShell()");
    delete ui;
}

bool TemperatureUI::IsSupport()
{
    // With no camera connected the pane counts as supported; only a connected camera can rule it
    // out.
    if (!Camera())
        return true;
    return Temperature()->IsShowTemperatureUI();
}

void TemperatureUI::UpdatePanelDeck()
{
    if (!Camera() || !Temperature()->IsShowTemperatureUI())
        return;
    // Rebuild has to come first: setValue is clamped to the box's current range, and
    // setCurrentIndex needs the gear list to be filled.
    Rebuild();
    sltUpdate();
}

// Needs a connected camera, which UpdatePanelDeck has checked; the pointer is used here without a
// test.
void TemperatureUI::Rebuild()
{
    DeviceCore* camera = Camera();
    TemperatureManager* temperature = Temperature();
    const bool typedTarget = temperature->IsSupportspinBoxCool();
    const bool fanGears = camera->IsSupportFanSpeedSwitch();
    ui->labelCool->setVisible(typedTarget);
    ui->spinBoxCool->setVisible(typedTarget);
    ui->labelCoolT->setVisible(typedTarget);
    ui->checkBoxTec->setVisible(camera->IsSupportTecGear());
    ui->comboBoxFan->setVisible(fanGears);
    ui->labelFanstatus->setVisible(fanGears);
    ui->checkBoxFan->setVisible(camera->IsOnlySupportFanOnOff());

    if (fanGears) {
        // Clearing and refilling the list moves the current index. Unblocked, that would run
        // on_comboBoxFan_currentIndexChanged and set a gear nobody picked.
        const QSignalBlocker blocker(ui->comboBoxFan);
        ui->comboBoxFan->clear();
        ui->comboBoxFan->addItems(temperature->GetFanGearList());
    }
    if (typedTarget) {
        double min = 0;
        double max = 0;
        temperature->GetTemperatureRange(min, max);
        // setRange may clamp the value still in the box and signal the change, which would send
        // the clamped number as a new target.
        const QSignalBlocker blocker(ui->spinBoxCool);
        // The box holds whole degrees, so the fraction is cut toward zero: limits of -30.5 and
        // 20.7 become -30 and 20.
        ui->spinBoxCool->setRange(static_cast<int>(std::trunc(min)), static_cast<int>(std::trunc(max)));
        ui->spinBoxCool->setSingleStep(5);
    }
}

void TemperatureUI::sltUpdate()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    TemperatureManager* temperature = Temperature();
    // setChecked does not emit clicked, the signal the slot listens to, so the check boxes need no
    // blocker.
    ui->checkBoxTec->setChecked(temperature->GetTec() != 0);
    if (temperature->IsSupportspinBoxCool()) {
        {
            // An unblocked setValue would enter on_spinBoxCool_valueChanged, which sets the target
            // and calls this refresh again.
            const QSignalBlocker blocker(ui->spinBoxCool);
            ui->spinBoxCool->setValue(temperature->GetTargrtTemperature());
        }
        const bool coolEnabled = temperature->IsCoolEnable();
        ui->spinBoxCool->setEnabled(coolEnabled);
        ui->labelCoolT->setEnabled(coolEnabled);
    }
    if (camera->IsSupportFanSpeedSwitch()) {
        {
            const QSignalBlocker blocker(ui->comboBoxFan);
            // The gear number doubles as the row in the list. Blocked, because the slot could
            // otherwise open the water cooling question during a plain refresh.
            ui->comboBoxFan->setCurrentIndex(temperature->GetFan());
        }
        ui->comboBoxFan->setEnabled(temperature->IsFanEnable());
    }
    if (camera->IsOnlySupportFanOnOff()) {
        ui->checkBoxFan->setChecked(temperature->GetFanStatus());
        ui->checkBoxFan->setEnabled(temperature->IsFanEnable());
    }
}

// Only a result of 1 counts as consent; any other way of leaving the box is treated as a refusal.
bool TemperatureUI::ConfirmWaterCooling()
{
    return NoticeBox::information(this, tr("Water Cooling"),
                                  tr("Please make sure that water circulator is working normally,otherwise the fan "
                                     "will be reopened to avoid to burn the camera after several minutes."))
           == 1;
}

void TemperatureUI::on_checkBoxFan_clicked(bool checked)
{
    if (!Camera())
        return;
    // Only switching the fan off asks. The click has already cleared the box, so after a refusal
    // the refresh ticks it again from GetFanStatus.
    if (!checked && !ConfirmWaterCooling()) {
        sltUpdate();
        return;
    }
    Temperature()->SetFanStatus(checked);
    sltUpdate();
}

void TemperatureUI::on_comboBoxFan_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    // IsFanTipCamera decides by gear whether to ask. The list already shows the new gear here, so
    // a refusal needs the refresh to bring the old one back.
    if (Temperature()->IsFanTipCamera(index) && !ConfirmWaterCooling()) {
        sltUpdate();
        return;
    }
    Temperature()->SetFan(index);
    // Logged before the refresh, while the list still shows the gear the user picked; sltUpdate
    // may move it to what the manager reports.
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr("Fan Status ") + tr("To ")
                                                  + ui->comboBoxFan->currentText());
    sltUpdate();
}

void TemperatureUI::on_checkBoxTec_clicked(bool checked)
{
    if (!Camera())
        return;
    // Only switching on asks; switching off is applied at once.
    if (checked
        && NoticeBox::information(this, tr("Tec Status"),
                                  tr("Please confirm whether to place the camera in the vacuum chamber"))
               != 1) {
        sltUpdate();
        return;
    }
    Temperature()->SetTec(checked ? 1 : 0);
    sltUpdate();
}

void TemperatureUI::on_spinBoxCool_valueChanged(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // The target is applied first and stays applied; the warning only informs.
    Temperature()->SetTemperature(value);
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr("Temperature Control"));
    sltUpdate();
    // Compares the value just entered, and strictly: -25 gives no warning, -26 does.
    if (camera->IsFogWarning() && value < kFogWarningBelow)
        NoticeBox::about(this, tr("Warning"), tr("There is a risk of fogging."));
}

void TemperatureUI::slotUpdateCurrentTemperature(double value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    TemperatureManager* temperature = Temperature();
    if (temperature->IsShowTemperatureUI()) {
        ui->labelValueTemp->setText(QString::number(value, 'f', 2));
        // Checked once per reading, and only for cameras that show this pane's controls. A true
        // result means the fan controls are out of date, hence the redraw.
        if (temperature->highTemperatureProtect())
            emit sglUpdate(); // the fan was switched back on
    }

    // The alarm works whether or not the read-out is shown.
    const bool tooHot =
        camera->GetIntInfo(kHighTemperatureAlarmInfo) == 1 || temperature->IsFPGATemperatureTooHigh();
    // One reading that is not too hot ends the episode and rearms the alarm, even while the
    // message is still open.
    if (!tooHot) {
        alarmRaised = false;
        return;
    }
    // alarmRaised stops repeats within one episode. alarmShowing covers hot, cool, hot while the
    // message is open: the cool reading has cleared alarmRaised, so only alarmShowing holds back a
    // second box. The latch then stays clear, and the next hot reading after closing raises the
    // alarm again.
    if (alarmRaised || alarmShowing)
        return;
    // Set before the emit, because readings that arrive while the message is open must already
    // find the latch set.
    alarmRaised = true;
    emit sglAlarmFPGA();
}

void TemperatureUI::sltAlarmFPGA()
{
    alarmShowing = true;
    NoticeBox::about(this, tr("Temperature Alarm"),
                     tr("Camera temperature is too high. Please check the environment around the camera and shut "
                        "down the camera as soon as possible!"));
    alarmShowing = false;
}
