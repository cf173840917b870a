#include "TriggerOutUI.h"

#include "ui_TriggerOutUI.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "PanelDeckLog.h"
#include "TriggerOutManager.h"

#include <QSignalBlocker>

#include <vector>

namespace {
DeviceCore* Camera() { return DeviceCore::GetInstance(); }
TriggerOutManager* TriggerOut() { return TriggerOutManager::GetInstance(); }

// Blocks the signals of a list of widgets for its own lifetime.
class SignalsBlocked
{
public:
    explicit SignalsBlocked(const QList<QWidget*>& widgets)
    {
        blockers.reserve(size_t(widgets.size()));
        for (QWidget* widget : widgets)
            blockers.emplace_back(widget);
    }

private:
    std::vector<QSignalBlocker> blockers;
};

// (s x 1,000 + ms) x 1,000 + us, as the manager takes it (it limits the value).
int Microseconds(const QSpinBox* seconds, const QSpinBox* milliseconds, const QSpinBox* microseconds)
{
    return (seconds->value() * 1000 + milliseconds->value()) * 1000 + microseconds->value();
}

void ShowMicroseconds(quint32 value, QSpinBox* seconds, QSpinBox* milliseconds, QSpinBox* microseconds)
{
    seconds->setValue(int(value / 1000000 % 60));
    milliseconds->setValue(int(value / 1000 % 1000));
    microseconds->setValue(int(value % 1000));
}

void ShowWidgets(const QList<QWidget*>& widgets, bool visible)
{
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

void EnableWidgets(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}
} // namespace

TriggerOutUI::TriggerOutUI(QWidget* parent) : DockShell(parent), ui(new Ui::TriggerOutUI)
{
    ui->setupUi(this);
    paneType = PANE_TRIGGER_OUT;
    SetFrameLayout(ui->verticalLayout, true);
    connect(this, &TriggerOutUI::sglUpdate, this, &TriggerOutUI::sltUpdate);
    // The pane base swallows the wheel over these, so that scrolling the
    // pane never changes an output by accident.
    for (QWidget* watched : Controls()) {
        if (watched != ui->checkBoxEnable)
            watched->installEventFilter(this);
    }
    ui->pushButtonTriggerReady->hide();
}

TriggerOutUI::~TriggerOutUI()
{
    delete ui;
}

bool TriggerOutUI::IsSupport()
{
    DeviceCore* camera = Camera();
    return !camera || camera->IsSupportTriggerOut();
}

QList<QWidget*> TriggerOutUI::Controls() const
{
    return {ui->comboBoxPort, ui->comboBoxOutputKind, ui->comboBoxOutputEdge, ui->spnbDSec, ui->spnbDMS,
            ui->spnbDUS,      ui->spnbWSec,           ui->spnbWMS,            ui->spnbWUS,  ui->checkBoxEnable};
}

QList<QWidget*> TriggerOutUI::DelayWidgets() const
{
    return {ui->labnDelay, ui->spnbDSec, ui->labnDSec, ui->spnbDMS, ui->labnDMS, ui->spnbDUS, ui->labnDUS};
}

QList<QWidget*> TriggerOutUI::WidthWidgets() const
{
    return {ui->labnWidth, ui->spnbWSec, ui->labnWSec, ui->spnbWMS, ui->labnWMS, ui->spnbWUS, ui->labnWUS};
}

void TriggerOutUI::UpdatePanelDeck()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    qCDebug(lcPanelDeck, "TriggerOutUI::UpdatePanelDeck()");
    TriggerOutManager* out = TriggerOut();
    const SignalsBlocked blocked(Controls());
    ui->comboBoxPort->clear();
    ui->comboBoxPort->addItems(out->GetPortList());
    ui->comboBoxOutputKind->clear();
    ui->comboBoxOutputKind->addItems(out->GetKindList());
    ui->comboBoxOutputEdge->clear();
    ui->comboBoxOutputEdge->addItems({tr("Rising"), tr("Falling")});

    ui->checkBoxEnable->setVisible(camera->IsSupportTriggerOutEnable());
    ShowWidgets({ui->labelOutputEdge, ui->comboBoxOutputEdge}, out->IsSupportEdge());
    ShowWidgets({ui->labnDSec, ui->spnbDSec}, out->IsSupportS());
    ShowWidgets({ui->labnWidth, ui->spnbWMS, ui->labnWMS, ui->spnbWUS, ui->labnWUS}, out->IsSupportWidth());
    ShowWidgets({ui->spnbWSec, ui->labnWSec}, out->IsSupportWidth() && out->IsSupportS());
    sltUpdate();
}

void TriggerOutUI::sltUpdate()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    TriggerOutManager* out = TriggerOut();
    out->UpdateTriggerOutAttribute();
    const SignalsBlocked blocked(Controls());

    ui->checkBoxEnable->setChecked(camera->GetTriggerOutEnable());
    ui->comboBoxPort->setCurrentIndex(out->GetTriggerOutPort());
    ShowWidgets({ui->comboBoxPort, ui->labelPort}, out->IsSupportTriggerOutPort());
    ui->comboBoxOutputKind->setCurrentIndex(out->GetTriggerOutIndex());
    EnableWidgets({ui->comboBoxOutputKind, ui->labelOutputKind}, out->IsEnableKind());
    ui->comboBoxOutputEdge->setCurrentIndex(out->GetEdgeMode() == 0 ? 0 : 1);
    ShowMicroseconds(quint32(out->GetDelayTime()), ui->spnbDSec, ui->spnbDMS, ui->spnbDUS);
    ShowMicroseconds(quint32(out->GetWidth()), ui->spnbWSec, ui->spnbWMS, ui->spnbWUS);

    EnableWidgets({ui->labelOutputEdge, ui->comboBoxOutputEdge}, out->IsEnableEdge());
    EnableWidgets(DelayWidgets(), out->IsEnableDelayaTime());
    EnableWidgets(WidthWidgets(), out->IsEnableWidth());
}

void TriggerOutUI::AddLog(const char* setting, const QString& value)
{
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr(setting) + tr("To ") + value);
}

void TriggerOutUI::ApplyDelay()
{
    if (!Camera())
        return;
    TriggerOut()->SetDelayTime(Microseconds(ui->spnbDSec, ui->spnbDMS, ui->spnbDUS));
    sltUpdate();
}

void TriggerOutUI::ApplyWidth()
{
    if (!Camera())
        return;
    TriggerOut()->SetWidth(Microseconds(ui->spnbWSec, ui->spnbWMS, ui->spnbWUS));
    sltUpdate();
}

// ---- controls ------------------------------------------------------------------------------------

void TriggerOutUI::on_comboBoxPort_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    TriggerOut()->SetTriggerPort(index);
    AddLog(QT_TR_NOOP("Trigger Output Port "), ui->comboBoxPort->itemText(index));
    sltUpdate();
}

void TriggerOutUI::on_checkBoxEnable_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    camera->SetTriggerOutEnable(checked);
    sltUpdate();
}

void TriggerOutUI::on_comboBoxOutputKind_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    TriggerOut()->SetTriggerIndex(index);
    AddLog(QT_TR_NOOP("Trigger Output Kind "), ui->comboBoxOutputKind->itemText(index));
    sltUpdate();
}

void TriggerOutUI::on_comboBoxOutputEdge_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    TriggerOut()->SetEdgeMode(index);
    AddLog(QT_TR_NOOP("Trigger Output Edge "), ui->comboBoxOutputEdge->itemText(index));
    sltUpdate();
}

void TriggerOutUI::on_spnbDSec_valueChanged(int) { ApplyDelay(); }
void TriggerOutUI::on_spnbDMS_valueChanged(int) { ApplyDelay(); }
void TriggerOutUI::on_spnbDUS_valueChanged(int) { ApplyDelay(); }
void TriggerOutUI::on_spnbWSec_valueChanged(int) { ApplyWidth(); }
void TriggerOutUI::on_spnbWMS_valueChanged(int) { ApplyWidth(); }
void TriggerOutUI::on_spnbWUS_valueChanged(int) { ApplyWidth(); }
