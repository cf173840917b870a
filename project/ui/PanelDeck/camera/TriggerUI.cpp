/*
 * Edits how the camera is triggered, with TriggerManager holding the settings. UpdatePanelDeck
 * rebuilds lists, ranges and per-model rows, then sltUpdate draws the current values;
 * DeviceProfile can request the second step alone. Most edits call one setter and redraw with
 * signals blocked, but a change of trigger mode is also wrapped in a stop and restart of the live
 * preview. The delay boxes are the exception: ApplyDelay limits the sum itself and does not redraw
 * the pane.
 */
#include "TriggerUI.h"

#include "ui_TriggerUI.h"

#include "CameraLogManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "LiveView.h"
#include "PaneControls.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "TriggerManager.h"

#include <QIntValidator>

namespace {
using panes::Camera;
TriggerManager* Trigger()
{
    return TriggerManager::GetInstance();
}
// Compared with GetTriggerMode, which is a different number from the list row given by
// GetTriggerIndex.
constexpr int kSoftwareTriggerMode = 4;
constexpr int kSignalFilterCapa = 71;
constexpr int kMaxFrames = 99999;
} // namespace

TriggerUI::TriggerUI(QWidget* parent) : DockShell(parent), ui(new Ui::TriggerUI)
{
    ui->setupUi(this);
    paneType = PANE_TRIGGER_IN;
    SetFrameLayout(ui->gridLayout, true);
    // The pane base swallows the wheel over these, so that scrolling the
    // pane never changes the trigger by accident.
    for (QWidget* watched : {ui->comboBoxKind, ui->comboBoxExposure, ui->comboBoxEdge})
        watched->installEventFilter(this);
    // The line edit does not take ownership of its validator; having the pane as parent is what
    // frees it.
    ui->lineEditFrames->setValidator(new QIntValidator(0, kMaxFrames, this));
    // Refreshes values only. The exposure and level lists and the filter range stay as the last
    // UpdatePanelDeck left them.
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateTriggerUI, this, &TriggerUI::sltUpdate);
}

TriggerUI::~TriggerUI()
{
    delete ui;
}

bool TriggerUI::IsSupport()
{
    DeviceCore* camera = Camera();
    return !camera || camera->IsSupportTriggerExtend();
}

void TriggerUI::UpdatePanelDeck()
{
    if (!Camera())
        return;
    qCDebug(lcPanelDeck, "TriggerUI::UpdatePanelDeck()");
    // Ranges and lists must be in place before the values: a spin box clamps to its range, and a
    // combo box cannot select a row it lacks.
    RebuildLists();
    sltUpdate();
}

QList<QWidget*> TriggerUI::Controls() const
{
    // The delay and filter boxes are blocked too: a redraw sets their values
    // and must not write them back to the camera.
    return {ui->comboBoxKind,        ui->comboBoxExposure,    ui->comboBoxEdge,
            ui->comboBoxLevelSelect, ui->spinBoxSecond,       ui->spinBoxMillisecond,
            ui->spinBoxMicrosecond,  ui->spinBoxSignalFilter, ui->lineEditFrames};
}

// Labels and boxes of the delay row, kept together because RebuildLists shows or hides them and
// sltUpdate enables or greys them as one.
QList<QWidget*> TriggerUI::DelayWidgets() const
{
    return {ui->labelDelay,       ui->spinBoxSecond,      ui->labelSec, ui->spinBoxMillisecond,
            ui->labelMillisecond, ui->spinBoxMicrosecond, ui->labelUS};
}

// Needs a connected camera; UpdatePanelDeck, its caller, has checked that.
void TriggerUI::RebuildLists()
{
    DeviceCore* camera = Camera();
    const SignalsBlocked blocked(Controls());
    // Whole seconds belong in the seconds box, so the two smaller boxes stop at 999.
    ui->spinBoxMillisecond->setRange(0, 999);
    ui->spinBoxMicrosecond->setRange(0, 999);

    ui->comboBoxKind->clear();
    ui->comboBoxKind->addItems(Trigger()->GetTriggerKindList());

    ui->comboBoxExposure->clear();
    // The row number is the exposure mode: 0 is timed, and 1 exists only where the camera supports
    // width exposure.
    ui->comboBoxExposure->addItem(tr("Timed"));
    if (camera->IsSupportTriggerExposureWidth())
        ui->comboBoxExposure->addItem(tr("Width"));

    ui->comboBoxEdge->clear();
    // Row numbers are passed to SetEdgeMode as they are, so this order is fixed: 0 is falling, 1
    // is rising.
    ui->comboBoxEdge->addItems({tr("Falling"), tr("Rising")});

    const QStringList levels = Trigger()->GetTriggerLevelList();
    ui->comboBoxLevelSelect->clear();
    ui->comboBoxLevelSelect->addItems(levels);
    // A single level leaves nothing to choose, so the row appears only from two levels up.
    const bool levelRow = camera->IsSupportTriggerLevelSelect() && levels.size() > 1;
    ui->labelLevelSelect->setVisible(levelRow);
    ui->widgetLevelSelect->setVisible(levelRow);

    ShowWidgets(DelayWidgets(), Trigger()->IsSupportDelayTime());

    int min = 0;
    int max = 0;
    camera->GetCapaRange(kSignalFilterCapa, min, max);
    ui->spinBoxSignalFilter->setRange(min, max);
}

void TriggerUI::sltUpdate()
{
    if (!Camera())
        return;
    TriggerManager* trigger = Trigger();
    const SignalsBlocked blocked(Controls());

    // The kinds are read afresh at each redraw. Clearing the list loses the selection, so
    // setCurrentIndex has to come after this.
    ui->comboBoxKind->clear();
    ui->comboBoxKind->addItems(trigger->GetTriggerKindList());

    ShowWidgets({ui->labelFrames, ui->widget, ui->lineEditFrames, ui->pushButtonFramesStop},
                trigger->IsSupportTriggerStartMode());
    // Never in free run or software trigger mode.
    ShowWidgets({ui->labelSignalFilter, ui->widgetFilter, ui->spinBoxSignalFilter, ui->labelFilterUnit},
                trigger->IsSupportTriggerSignalFilter());
    ui->spinBoxSignalFilter->setValue(trigger->GetTriggerSignalFilter());

    ui->lineEditFrames->setText(QString::number(trigger->GetFrames()));

    ui->comboBoxKind->setCurrentIndex(trigger->GetTriggerIndex());
    ui->comboBoxExposure->setCurrentIndex(trigger->GetExposureMode());
    ui->comboBoxEdge->setCurrentIndex(trigger->GetEdgeMode());
    ui->comboBoxLevelSelect->setCurrentIndex(trigger->GetLevelSelect());

    EnableWidgets({ui->labelExposure, ui->comboBoxExposure}, trigger->GetExposureModeEnable());
    EnableWidgets({ui->labelEdge, ui->comboBoxEdge}, trigger->GetEdgeModeEnable());
    EnableWidgets(DelayWidgets(), trigger->GetDelayTimeEnable());

    // Depends on the mode just read, so Snap appears or disappears with the redraw that follows a
    // change of kind.
    ui->pushButtonSnap->setVisible(trigger->GetTriggerMode() == kSoftwareTriggerMode);
    ShowDelay(quint32(trigger->GetDelayTime()));
}

void TriggerUI::ShowDelay(quint32 microseconds)
{
    ShowDuration(microseconds, ui->spinBoxSecond, ui->spinBoxMillisecond, ui->spinBoxMicrosecond);
}

void TriggerUI::ApplyDelay()
{
    if (!Camera())
        return;
    // Kept in 64 bits until the limit has been checked; only a value known to fit is narrowed to
    // int.
    const qint64 delay = DurationOf(ui->spinBoxSecond, ui->spinBoxMillisecond, ui->spinBoxMicrosecond);
    // Exactly 10 s passes. 10 s, 0 ms and 1 us make 10000001, so the boxes go back to 10 s and the
    // limit is sent instead.
    if (delay > kMaxDelayUs) {
        ShowDelay(kMaxDelayUs);
        Trigger()->SetDelayTime(kMaxDelayUs);
        return;
    }
    // The boxes already show what is sent, so no redraw follows.
    Trigger()->SetDelayTime(int(delay));
}

// The setting must be marked with QT_TR_NOOP by the caller and end with a space, as the parts are
// joined without separators.
void TriggerUI::AddLog(const char* setting, const QString& value)
{
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr(setting) + tr("To ") + value);
}

// ---- controls ------------------------------------------------------------------------------------

void TriggerUI::on_comboBoxKind_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    // Read first, because sltUpdate clears and refills this very list, after which the row may
    // hold another text.
    const QString text = ui->comboBoxKind->itemText(index);
    LiveView* live = LiveView::GetInstance();
    // The mode is changed while the preview is stopped. RestorePreview must come after the setter,
    // so that the preview resumes under the new mode.
    live->StopPreview();
    Trigger()->SetTriggerIndex(index);
    sltUpdate();
    live->RestorePreview();
    AddLog(QT_TR_NOOP("Trigger Mode "), text);
}

void TriggerUI::on_comboBoxLevelSelect_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    Trigger()->SetLevelSelect(index);
    sltUpdate();
}

void TriggerUI::on_lineEditFrames_editingFinished()
{
    if (!Camera())
        return;
    // The validator lets only whole numbers 0..99999 finish the edit; the
    // manager keeps what it stores within 1..65535.
    Trigger()->SetFrames(ui->lineEditFrames->text().toInt());
    // Shows the number the manager kept: 0 comes back as 1, and 99999 as 65535.
    sltUpdate();
}

void TriggerUI::on_pushButtonFramesStop_clicked()
{
    if (Camera())
        Trigger()->StopFrames();
}

void TriggerUI::on_comboBoxExposure_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    const QString text = ui->comboBoxExposure->itemText(index);
    // The chosen row is sent unchanged as the mode, which relies on the item order set up in
    // RebuildLists.
    Trigger()->SetExposureMode(index);
    sltUpdate();
    AddLog(QT_TR_NOOP("Exposure Mode "), text);
}

void TriggerUI::on_comboBoxEdge_currentIndexChanged(int index)
{
    if (!Camera())
        return;
    const QString text = ui->comboBoxEdge->itemText(index);
    Trigger()->SetEdgeMode(index);
    sltUpdate();
    AddLog(QT_TR_NOOP("Edge "), text);
}

// Each delay slot ignores its own value, since ApplyDelay reads the three boxes as one time.
void TriggerUI::on_spinBoxSecond_valueChanged(int)
{
    ApplyDelay();
}
void TriggerUI::on_spinBoxMillisecond_valueChanged(int)
{
    ApplyDelay();
}
void TriggerUI::on_spinBoxMicrosecond_valueChanged(int)
{
    ApplyDelay();
}

void TriggerUI::on_pushButtonSnap_clicked()
{
    // Fires a trigger without changing a setting, so nothing is redrawn or logged.
    if (DeviceCore* camera = Camera())
        camera->SoftwareTriggerSnap();
}

void TriggerUI::on_spinBoxSignalFilter_valueChanged(int value)
{
    if (!Camera())
        return;
    Trigger()->SetTriggerSignalFilter(value);
    // Puts the manager's value into the box; the redraw blocks the box's signal, so this slot is
    // not entered again.
    sltUpdate();
}
