/*
 * Shows and edits the output settings of one trigger port at a time. UpdatePanelDeck refills the
 * lists and sets what the camera model offers, then sltUpdate draws the values and enables what
 * currently applies. Each edit slot hands its value to a single setter and finishes with
 * sltUpdate, so the pane shows what was accepted rather than what was typed. Both redraw methods
 * block the signals of the widgets listed in Controls; without that, drawing a value would set it
 * again.
 */
#include "TriggerOutUI.h"

#include "ui_TriggerOutUI.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "PaneControls.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "TriggerOutManager.h"

namespace {
using panes::Camera;
TriggerOutManager* TriggerOut()
{
    return TriggerOutManager::GetInstance();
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
        // The check box is in the list for signal blocking only; it does not react to the wheel
        // and needs no filter.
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

// Used both for the wheel filter and for blocking signals during a redraw. A new control whose
// slot calls a setter must be added here, or each redraw will write its value back.
QList<QWidget*> TriggerOutUI::Controls() const
{
    return {ui->comboBoxPort,
            ui->comboBoxOutputKind,
            ui->comboBoxOutputEdge,
            ui->spnbDSec,
            ui->spnbDMS,
            ui->spnbDUS,
            ui->spnbWSec,
            ui->spnbWMS,
            ui->spnbWUS,
            ui->checkBoxEnable};
}

// The boxes with their labels, so that the whole row is enabled or greyed out together.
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
    // Held until the method returns, so it covers the refilling, where clear and addItems move the
    // current index.
    const SignalsBlocked blocked(Controls());
    ui->comboBoxPort->clear();
    ui->comboBoxPort->addItems(out->GetPortList());
    ui->comboBoxOutputKind->clear();
    ui->comboBoxOutputKind->addItems(out->GetKindList());
    ui->comboBoxOutputEdge->clear();
    // The row number is the edge mode passed to SetEdgeMode, so the order matters: 0 is rising, 1
    // is falling. The trigger input pane lists them the other way round.
    ui->comboBoxOutputEdge->addItems({tr("Rising"), tr("Falling")});

    ui->checkBoxEnable->setVisible(camera->IsSupportTriggerOutEnable());
    ShowWidgets({ui->labelOutputEdge, ui->comboBoxOutputEdge}, out->IsSupportEdge());
    ShowWidgets({ui->labnDSec, ui->spnbDSec}, out->IsSupportS());
    ShowWidgets({ui->labnWidth, ui->spnbWMS, ui->labnWMS, ui->spnbWUS, ui->labnWUS}, out->IsSupportWidth());
    // The seconds box of the width needs both abilities. A camera with width but without seconds
    // shows just the milliseconds and microseconds boxes.
    ShowWidgets({ui->spnbWSec, ui->labnWSec}, out->IsSupportWidth() && out->IsSupportS());
    sltUpdate();
}

void TriggerOutUI::sltUpdate()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    TriggerOutManager* out = TriggerOut();
    // Runs before any getter, so that the values and enabled states below are read after the
    // manager's update.
    out->UpdateTriggerOutAttribute();
    const SignalsBlocked blocked(Controls());

    ui->checkBoxEnable->setChecked(camera->GetTriggerOutEnable());
    ui->comboBoxPort->setCurrentIndex(out->GetTriggerOutPort());
    ShowWidgets({ui->comboBoxPort, ui->labelPort}, out->IsSupportTriggerOutPort());
    ui->comboBoxOutputKind->setCurrentIndex(out->GetTriggerOutIndex());
    EnableWidgets({ui->comboBoxOutputKind, ui->labelOutputKind}, out->IsEnableKind());
    // Every mode other than 0 is shown as falling.
    ui->comboBoxOutputEdge->setCurrentIndex(out->GetEdgeMode() == 0 ? 0 : 1);
    // Delay and width are single microsecond counts spread over three boxes: 2500040 appears as 2
    // s, 500 ms and 40 us.
    ShowDuration(quint32(out->GetDelayTime()), ui->spnbDSec, ui->spnbDMS, ui->spnbDUS);
    ShowDuration(quint32(out->GetWidth()), ui->spnbWSec, ui->spnbWMS, ui->spnbWUS);

    // What applies can change with the settings, so it is asked at each redraw, while most
    // visibility is set once per UpdatePanelDeck.
    EnableWidgets({ui->labelOutputEdge, ui->comboBoxOutputEdge}, out->IsEnableEdge());
    EnableWidgets(DelayWidgets(), out->IsEnableDelayaTime());
    EnableWidgets(WidthWidgets(), out->IsEnableWidth());
}

// The setting name arrives as a plain literal that the caller marks with QT_TR_NOOP, since the
// translation tools cannot see through tr(setting). It must end with a space: "Trigger Output Port
// " gives "Set Trigger Output Port To " and the value.
void TriggerOutUI::AddLog(const char* setting, const QString& value)
{
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr(setting) + tr("To ") + value);
}

void TriggerOutUI::ApplyDelay()
{
    if (!Camera())
        return;
    // The manager keeps the delay within 0..10 s.
    TriggerOut()->SetDelayTime(int(DurationOf(ui->spnbDSec, ui->spnbDMS, ui->spnbDUS)));
    // Replaces the typed numbers with what the manager kept, so an entry of 11 s comes back as 10
    // s.
    sltUpdate();
}

void TriggerOutUI::ApplyWidth()
{
    if (!Camera())
        return;
    // The manager keeps the width within 1 us..10 s.
    TriggerOut()->SetWidth(int(DurationOf(ui->spnbWSec, ui->spnbWMS, ui->spnbWUS)));
    // All three boxes at 0 come back as 1 us, the shortest width.
    sltUpdate();
}

// ---- controls ------------------------------------------------------------------------------------

void TriggerOutUI::on_comboBoxPort_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    // Changes which port is being edited, so the refresh afterwards redraws the other controls
    // with that port's settings.
    TriggerOut()->SetTriggerPort(index);
    AddLog(QT_TR_NOOP("Trigger Output Port "), ui->comboBoxPort->itemText(index));
    sltUpdate();
}

void TriggerOutUI::on_checkBoxEnable_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // Goes straight to the camera object rather than through the manager, and writes no log line.
    camera->SetTriggerOutEnable(checked);
    sltUpdate();
}

void TriggerOutUI::on_comboBoxOutputKind_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    TriggerOut()->SetTriggerIndex(index);
    AddLog(QT_TR_NOOP("Trigger Output Kind "), ui->comboBoxOutputKind->itemText(index));
    // Another kind may allow other settings, so the refresh asks again which rows are enabled.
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

// The six duration slots ignore their argument: the shared methods read all three boxes, so
// changing one resends the complete time.
void TriggerOutUI::on_spnbDSec_valueChanged(int)
{
    ApplyDelay();
}
void TriggerOutUI::on_spnbDMS_valueChanged(int)
{
    ApplyDelay();
}
void TriggerOutUI::on_spnbDUS_valueChanged(int)
{
    ApplyDelay();
}
void TriggerOutUI::on_spnbWSec_valueChanged(int)
{
    ApplyWidth();
}
void TriggerOutUI::on_spnbWMS_valueChanged(int)
{
    ApplyWidth();
}
void TriggerOutUI::on_spnbWUS_valueChanged(int)
{
    ApplyWidth();
}
