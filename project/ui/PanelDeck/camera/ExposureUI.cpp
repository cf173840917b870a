/*
 * Shows the camera's exposure settings as sliders, boxes and lists and passes edits on to the
 * managers, LiveView or the camera. A full refresh goes through UpdatePanelDeck: InitControls sets
 * visibility, ranges and list entries, then UpdateUI reads the current values and enabled states.
 * Many edit slots call one setter and then UpdateUI, so the pane shows what was accepted, not what
 * was asked for. The status poll uses narrower slots for the exposure time and the gain. Changes
 * made by the program must run with signals blocked, or the edit slots would send them to the
 * camera.
 */
#include "ExposureUI.h"

#include "ui_ExposureUI.h"

#include "PanelDeckLog.h"
#include "BinningManager.h"
#include "CameraLogManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "DyeManager.h"
#include "ExposureControlManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "MeteringAutoExposureConfigDialog.h"
#include "PaneManagers.h"
#include "ResolutionManager.h"
#include "ShotPipeline.h"
#include "TriggerManager.h"
#include "VantorAutoExposureConfigDialog.h"

#include <QDoubleValidator>
#include <QSignalBlocker>

namespace {
using panes::Camera;
ExposureControlManager* Exposure() { return ExposureControlManager::GetInstance(); }
bool IsSaveOrProcessRunning()
{
    return FrameSaveManager::GetInstance()->isRunning() || ShotPipeline::GetInstance()->isRunning();
}
} // namespace

ExposureUI::ExposureUI(QWidget* parent) : DockShell(parent), ui(new Ui::ExposureUI)
{
    ui->setupUi(this);
    paneType = PANE_EXPOSURE;
    SetFrameLayout(ui->gridLayout, false);

    // The connection type is automatic, so an emit from another thread is queued to the GUI
    // thread, while one from the GUI thread refreshes at once.
    connect(this, &ExposureUI::sglUpdate, this, &ExposureUI::slotUpdateUI);
    connect(ui->lineEditFrameRate, &HVQLineEdit::signalMouseMove, this,
            &ExposureUI::slotMouseMoveOnLineEditFrameRate);

    // The pane base swallows the wheel over these, so that scrolling the pane
    // never changes an exposure, target or gain by accident.
    for (QWidget* watched : {static_cast<QWidget*>(ui->spinBoxSecond), static_cast<QWidget*>(ui->spinBoxMillisecond),
                             static_cast<QWidget*>(ui->spinBoxMicrosecond),
                             static_cast<QWidget*>(ui->horizontalSliderBrightness),
                             static_cast<QWidget*>(ui->horizontalSliderExposureTime),
                             static_cast<QWidget*>(ui->horizontalSliderGain)})
        watched->installEventFilter(this);

    // QLineEdit emits returnPressed only while its validator accepts the text, so an empty box or
    // a lone minus sign does not reach the frame-rate slot.
    ui->lineEditFrameRate->setValidator(new QDoubleValidator(this));
    // Typed values apply on Enter or when the box loses focus; arrow steps at once.
    ui->spinBoxSecond->setKeyboardTracking(false);
    ui->spinBoxMillisecond->setKeyboardTracking(false);
    ui->spinBoxMicrosecond->setKeyboardTracking(false);

    ConnectCoordinator();
    // These signals ask for the full refresh, not just for new values, because ranges, list
    // entries and visibility are set only in InitControls.
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateExposureUI, this, &ExposureUI::slotUpdateUI);
    connect(BinningManager::GetInstance(), &BinningManager::signalBinningChanged, this, &ExposureUI::slotUpdateUI);
    connect(TriggerManager::GetInstance(), &TriggerManager::signalTriggerModeChanged, this, &ExposureUI::slotUpdateUI);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalDepthChanged, this, &ExposureUI::slotUpdateUI);
    connect(LiveView::GetInstance(), &LiveView::signalUpdateROIUI, this, &ExposureUI::slotUpdateUI);
    // Queued even within one thread: the slot runs from the event loop after the emitter has gone
    // on, with the running flag as it was at the emit.
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &ExposureUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

ExposureUI::~ExposureUI()
{
    qCDebug(lcPanelDeck, "ExposureUI::~DockShell()");
    delete ui;
}

// The order of the two calls matters. InitControls refills lists, which leaves their first entry
// selected, and sets ranges, which can clamp a slider; UpdateUI then puts the real values in.
// Without a camera the pane keeps its last contents.
void ExposureUI::UpdatePanelDeck()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    if (camera->IsSupportGenicamCamera() && !camera->IsVantor23V2())
        return;
    qCDebug(lcPanelDeck, "ExposureUI::UpdatePanelDeck()");
    InitControls();
    UpdateUI();
}

// With no camera open the pane counts as supported; only an open camera can rule it out.
bool ExposureUI::IsSupport()
{
    if (!Camera())
        return true;
    return Exposure()->IsSupportExposureControl();
}

void ExposureUI::slotUpdateUI() { UpdatePanelDeck(); }

// Changes just the enabled state of the pane. The save state is taken from the signal's argument,
// while the pipeline is asked at the moment the slot runs, so the pane stays disabled until both
// are idle.
void ExposureUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    if (!Camera())
        return;
    setEnabled(!ShotPipeline::GetInstance()->isRunning() && !saveRunning);
}

// The maximum is read again at each mouse move, so the tip needs no refresh when another setting
// changes the limit.
void ExposureUI::slotMouseMoveOnLineEditFrameRate()
{
    DeviceCore* camera = Camera();
    if (!camera || !camera->IsSupportMaxFrameRate())
        return;
    ui->lineEditFrameRate->setToolTip(tr("Parameter max: ") + QString::number(camera->GetMaxFrameRate(), 'f', 2) +
                                      ui->labelFrameRateUnit->text());
}

// The narrow refresh for the status poll. The slider is blocked because its valueChanged slot
// would write the position just read back to the manager; ShowExposureTime blocks the three boxes
// itself.
void ExposureUI::slotUpdateExposureTime()
{
    DeviceCore* camera = Camera();
    if (!camera || !camera->IsSupportExposureTime())
        return;
    {
        const QSignalBlocker blocker(ui->horizontalSliderExposureTime);
        ui->horizontalSliderExposureTime->setValue(Exposure()->GetSliderExpTime());
    }
    ShowExposureTime(Exposure()->GetExpTime());
}

// Relies on the enabled state that UpdateUI gave the slider. isEnabled() is also false while the
// whole pane is disabled, so the gain is refreshed during a frame save too.
void ExposureUI::slotUpdateGlobalGain()
{
    // Only while the gain is under automatic control.
    if (ui->horizontalSliderGain->isEnabled() || !Camera())
        return;
    {
        const QSignalBlocker blocker(ui->horizontalSliderGain);
        ui->horizontalSliderGain->setValue(Exposure()->GetGlobalGain());
    }
    ui->labelValueGain->setText(Exposure()->GetGainTxt());
}

// The two direct changes hold only until UpdateUI, which reads the camera and decides again: with
// one-shot support the button stays enabled only if automatic exposure and trigger mode both read
// 0. Without a camera UpdateUI returns early and the direct changes stand.
void ExposureUI::slotUpdateAEOnce()
{
    ui->pushButtonOnceAE->setEnabled(true);
    SetAutoExposureState(false);
    UpdateUI();
}

// ---- controls ------------------------------------------------------------------------------------

void ExposureUI::on_comboBoxGainMode_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetGainMode(index);
    UpdateUI();
    DeviceProfile::GetInstance()->UpdateTriggerUI();
}

// This box and comboBoxGainMode are two views of one setting: both write through SetGainMode and
// both are read back from GetGainMode.
void ExposureUI::on_comboBoxCamMode_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetGainMode(index);
    UpdateUI();
}

void ExposureUI::on_comboBoxCamGain_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetGain(index);
    UpdateUI();
}

void ExposureUI::on_comboBoxExposureMode_currentIndexChanged(int index)
{
    Exposure()->SetExposureMode(index);
    // Logged before UpdateUI, which may move the box back to the mode the manager reports; the log
    // thus names the mode that was chosen.
    CameraLogManager::GetInstance()->AddStringLog(tr("Set Exposure Mode To ") + ui->comboBoxExposureMode->currentText());
    // On a camera with one-shot automatic exposure an automatic mode is
    // followed as "AE Once" is: once the camera reports automatic exposure
    // off again (a one-shot settled), the status poll's report refreshes the
    // pane. Choosing "Manual" cannot end a one-shot: the box shows it already.
    if (index != 0 && Exposure()->IsSupportOnceAE())
        StartCoordinatorAEOnce();
    UpdateUI();
}

// Locks the manual controls directly and makes no UpdateUI call. The button comes back through
// slotUpdateAEOnce when the coordinator reports the end, or through any other refresh that finds
// automatic exposure at 0.
void ExposureUI::on_pushButtonOnceAE_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    ui->pushButtonOnceAE->setEnabled(false);
    SetAutoExposureState(true);
    camera->SetAutoExposure(2);
    // The camera sets its exposure itself until it is done.
    FpsCalculateManager::GetInstance()->CheckPace(StreamPace::Of(camera));
    StartCoordinatorAEOnce();
}

// exec() runs its own event loop, so queued poll signals still update the pane while a dialog is
// open.
void ExposureUI::on_pushButtonAutoExposureConfig_clicked()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    if (camera->IsSupportVantorAutoExposureConfig()) {
        VantorAutoExposureConfigDialog dialog(this);
        dialog.exec();
    } else {
        MeteringAutoExposureConfigDialog dialog(this);
        dialog.exec();
    }
}

void ExposureUI::on_horizontalSliderBrightness_valueChanged(int value)
{
    if (DeviceCore* camera = Camera())
        camera->SetBright(value);
    UpdateUI();
}

// UpdateUI sets the slider again from the manager's gain, so a value the manager changed becomes
// visible at once. Its signals are blocked there, which keeps this slot from calling itself.
void ExposureUI::on_horizontalSliderGain_valueChanged(int value)
{
    Exposure()->SetGlobalGain(value);
    UpdateUI();
}

// The values themselves go out through valueChanged; this passes on the end of a drag, which
// keyboard steps do not produce.
void ExposureUI::on_horizontalSliderGain_sliderReleased() { Exposure()->SliderReleased(); }

// A slider position is an index, not a time, so the boxes are filled from the time the manager
// reports for it. Only the boxes are refreshed; UpdateUI would also set the slider itself again.
void ExposureUI::on_horizontalSliderExposureTime_valueChanged(int value)
{
    Exposure()->SetSliderExpTime(value);
    ShowExposureTime(Exposure()->GetExpTime());
}

void ExposureUI::on_spinBoxSecond_valueChanged(int) { ApplyExposureBoxes(); }
void ExposureUI::on_spinBoxMillisecond_valueChanged(int) { ApplyExposureBoxes(); }
void ExposureUI::on_spinBoxMicrosecond_valueChanged(int) { ApplyExposureBoxes(); }

// The milliseconds and microseconds boxes take -100 to 1500: a step past 999
// or below 0 carries or borrows through the total, which the manager clamps
// and the refresh shows split again.
void ExposureUI::ApplyExposureBoxes()
{
    // SetExpTime takes milliseconds, while GetExpTime is shown as microseconds. Dividing by 1000.0
    // keeps the fraction that integer division would drop. Boxes of 0 s, 1000 ms and 250 us give
    // 1000.25, shown again as 1, 0 and 250 if accepted; 2 s, -1 ms and 0 us give 1999, shown as 1,
    // 999 and 0.
    const double milliseconds = ui->spinBoxSecond->value() * 1000 + ui->spinBoxMillisecond->value() +
                                ui->spinBoxMicrosecond->value() / 1000.0;
    Exposure()->SetExpTime(milliseconds);
    UpdateUI();
}

void ExposureUI::on_comboBoxResolution_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetResolution(index);
    UpdateUI();
    // The text is looked up by the index that was passed in, since UpdateUI may already have moved
    // the box to the resolution the manager reports.
    CameraLogManager::GetInstance()->AddStringLog(tr("Set ") + tr("Resolution ") + tr("To ") +
                                                  ui->comboBoxResolution->itemText(index));
}

void ExposureUI::on_comboBoxDepth_currentIndexChanged(int index)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    LiveView* live = LiveView::GetInstance();
    // The depth is changed only between stopping and restoring the preview, so the preview does
    // not run across a change of pixel format. An active dye is set again afterwards, when the new
    // depth is in force.
    live->StopPreview();
    camera->SetBitOfDepth(index);
    live->RestorePreview();
    DyeManager* dye = DyeManager::GetInstance();
    if (dye->IsDyeChecked())
        dye->SetImageDye();
}

void ExposureUI::on_lineEditFrameRate_returnPressed()
{
    if (DeviceCore* camera = Camera()) {
        // Taken before the setter, as the comparison below needs the old pace; setting a rate that
        // leaves the pace as it was does not restart the measurement.
        const StreamPace before = StreamPace::Of(camera);
        camera->SetFrameRate(ui->lineEditFrameRate->text().toDouble());
        // The frames come at another pace from now on: measured anew. (A
        // camera that reports its current rate as its frame rate shows the
        // new setting in its pace, not in that rate.)
        const StreamPace after = StreamPace::Of(camera);
        if (!after.SameAs(before))
            FpsCalculateManager::GetInstance()->StartNewStream(after);
    }
    // The box is rewritten from the camera with two decimals, so a rate the camera adjusted
    // replaces the typed one.
    UpdateUI();
}

void ExposureUI::on_comboBoxShutter_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetShutter(index);
    UpdateUI();
}

// ---- refresh -------------------------------------------------------------------------------------

void ExposureUI::BlockControlSignals(bool block)
{
    // A control whose slot writes a setting must be in this list if a refresh changes it. The
    // three exposure boxes are missing because their setters use their own QSignalBlocker.
    // blockSignals() is a plain flag and does not count, so pairs of calls must not be nested: the
    // inner false would unblock everything.
    for (QObject* control :
         {static_cast<QObject*>(ui->horizontalSliderBrightness), static_cast<QObject*>(ui->comboBoxGainMode),
          static_cast<QObject*>(ui->horizontalSliderExposureTime), static_cast<QObject*>(ui->horizontalSliderGain),
          static_cast<QObject*>(ui->comboBoxResolution), static_cast<QObject*>(ui->comboBoxExposureMode),
          static_cast<QObject*>(ui->comboBoxDepth), static_cast<QObject*>(ui->comboBoxShutter),
          static_cast<QObject*>(ui->comboBoxCamMode), static_cast<QObject*>(ui->comboBoxCamGain)})
        control->blockSignals(block);
}

// Splits the total so that the lower two boxes show 0 to 999: 1234567 gives 1 s, 234 ms and 567
// us. All three blockers are needed, for a signal after the first setValue would run
// ApplyExposureBoxes on a mix of new and old fields.
void ExposureUI::ShowExposureTime(quint64 microseconds)
{
    const QSignalBlocker second(ui->spinBoxSecond);
    const QSignalBlocker millisecond(ui->spinBoxMillisecond);
    const QSignalBlocker microsecond(ui->spinBoxMicrosecond);
    ui->spinBoxSecond->setValue(static_cast<int>(microseconds / 1000000));
    ui->spinBoxMillisecond->setValue(static_cast<int>((microseconds / 1000) % 1000));
    ui->spinBoxMicrosecond->setValue(static_cast<int>(microseconds % 1000));
}

// Manual time controls and the brightness target are enabled in opposition. A field the manager
// reports as not usable is skipped and keeps the disabled state InitControls gave it. UpdateUI
// calls this early and may override parts of it afterwards.
void ExposureUI::SetAutoExposureState(bool autoExposure)
{
    ExposureControlManager* exposure = Exposure();
    if (exposure->GetSEnable()) {
        ui->labelSecond->setEnabled(!autoExposure);
        ui->spinBoxSecond->setEnabled(!autoExposure);
    }
    if (exposure->GetMsEnable()) {
        ui->labelMillisecond->setEnabled(!autoExposure);
        ui->spinBoxMillisecond->setEnabled(!autoExposure);
    }
    if (exposure->GetUsEnable()) {
        // An exposure step of 1 ms or more leaves no microsecond field.
        DeviceCore* camera = Camera();
        // The step is in milliseconds and the cast cuts the fraction: 0.25 becomes 0 and leaves
        // the field usable, 1.0 becomes 1 and disables it. No camera counts as 0.
        const int step = camera ? static_cast<int>(camera->GetExposureTimeStep()) : 0;
        ui->labelMicrosecond->setEnabled(!autoExposure && step < 1);
        ui->spinBoxMicrosecond->setEnabled(!autoExposure && step < 1);
    }
    ui->labelExposureTime->setEnabled(!autoExposure);
    ui->horizontalSliderExposureTime->setEnabled(!autoExposure);
    ui->horizontalSliderBrightness->setEnabled(autoExposure);
    ui->labelBrightness->setEnabled(autoExposure);
    ui->labelValueBrightness->setEnabled(autoExposure);
}

namespace {
// Leaves the first entry selected, or index -1 for an empty list. Callers must have the combo's
// signals blocked and set the real index afterwards.
void FillCombo(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
}
} // namespace

// Sets up what depends on the camera model and mode: visibility, ranges and list entries. The
// values are left to UpdateUI, which has to follow.
void ExposureUI::InitControls()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    ExposureControlManager* exposure = Exposure();
    BlockControlSignals(true);
    // Runs before the slider range and the seconds limit are read from the manager further down.
    exposure->UpdateExposureControlRange();

    ui->pushButtonOnceAE->setVisible(exposure->IsSupportOnceAE());

    // A camera with a metering level hides the brightness slider even if it supports brightness.
    // UpdateUI tests only the latter, so it may set the value of a hidden slider.
    const bool target = exposure->IsSupportBrightness() && !exposure->IsSupportMeteringLevel();
    CommonKit::SetVisible(target, ui->labelBrightness, ui->horizontalSliderBrightness, ui->labelValueBrightness);
    if (target) {
        double min = 0;
        double max = 0;
        camera->GetBrightRange(min, max);
        ui->horizontalSliderBrightness->setRange(static_cast<int>(min), static_cast<int>(max));
    }

    ui->pushButtonAutoExposureConfig->setVisible(camera->IsSupportAutoExposureConfig());

    const bool timeVisible = exposure->IsExpTimeVisible();
    ui->spinBoxSecond->setVisible(timeVisible);
    ui->spinBoxMillisecond->setVisible(timeVisible);
    ui->spinBoxMicrosecond->setVisible(timeVisible);
    ui->horizontalSliderExposureTime->setVisible(timeVisible);

    const bool gainMode = camera->IsSupportImageModeGain();
    ui->labelGainMode->setVisible(gainMode);
    ui->comboBoxGainMode->setVisible(gainMode);
    if (gainMode)
        FillCombo(ui->comboBoxGainMode, exposure->GetGainModeList());

    const bool gainSlider = exposure->IsSupportHorizontalSliderGain();
    CommonKit::SetVisible(gainSlider, ui->labelGain, ui->horizontalSliderGain, ui->labelValueGain);
    if (gainSlider) {
        double min = 0;
        double max = 0;
        exposure->GetGlobalGainRange(min, max);
        CommonKit::SetSliderRange(min, max, ui->horizontalSliderGain);
    }

    ui->horizontalSliderExposureTime->setRange(0, exposure->GetSliderExposureTimeRangeMax());
    ui->horizontalSliderExposureTime->setSingleStep(1);
    {
        // setRange() clamps the current value and would then emit valueChanged, which ends in
        // ApplyExposureBoxes and a write to the camera. BlockControlSignals does not cover these
        // boxes.
        const QSignalBlocker second(ui->spinBoxSecond);
        const QSignalBlocker millisecond(ui->spinBoxMillisecond);
        const QSignalBlocker microsecond(ui->spinBoxMicrosecond);
        ui->spinBoxSecond->setRange(0, exposure->GetSExpTimeMax());
        ui->spinBoxMillisecond->setRange(-100, 1500);
        ui->spinBoxMicrosecond->setRange(-100, 1500);
    }
    // Milliseconds to whole microseconds: a camera step of 0.25 makes one arrow click worth 250.
    ui->spinBoxMicrosecond->setSingleStep(static_cast<int>(camera->GetExposureTimeStep() * 1000));

    ui->labelSecond->setEnabled(exposure->GetSEnable());
    ui->spinBoxSecond->setEnabled(exposure->GetSEnable());
    ui->labelMillisecond->setEnabled(exposure->GetMsEnable());
    ui->spinBoxMillisecond->setEnabled(exposure->GetMsEnable());
    ui->labelMicrosecond->setEnabled(exposure->GetUsEnable());
    ui->spinBoxMicrosecond->setEnabled(exposure->GetUsEnable());

    const bool frameRate = camera->IsSupportFrameRate();
    ui->labelFrameRate->setVisible(frameRate);
    ui->lineEditFrameRate->setVisible(frameRate);
    ui->labelFrameRateUnit->setVisible(frameRate);
    ui->labelFrameRateUnit->setText("fps");

    ResolutionManager* resolution = ResolutionManager::GetInstance();
    FillCombo(ui->comboBoxResolution, resolution->GetResolutionList());
    for (int i = 0; i < ui->comboBoxResolution->count(); ++i)
        ui->comboBoxResolution->setItemData(i, ui->comboBoxResolution->itemText(i), Qt::ToolTipRole);
    // Exactly one of the two is visible: true gives the read-only label, false the box.
    const bool showResolution = resolution->IsShowResolution();
    ui->comboBoxResolution->setVisible(!showResolution);
    ui->labelValueResolution->setVisible(showResolution);

    FillCombo(ui->comboBoxExposureMode, exposure->GetExposureModeList());

    ui->labelDepth->setVisible(exposure->IsSupportDepth());
    const QStringList depths = exposure->GetDepthList();
    FillCombo(ui->comboBoxDepth, depths);
    // Fewer than two depths leave nothing to choose, so the label with the bit count takes the
    // place of the box.
    ui->comboBoxDepth->setVisible(depths.size() >= 2);
    ui->labelDepthValue->setVisible(depths.size() < 2);

    const bool shutter = camera->IsSupportShutter();
    ui->labelShutter->setVisible(shutter);
    ui->comboBoxShutter->setVisible(shutter);
    FillCombo(ui->comboBoxShutter, exposure->GetShutterList());

    const bool camMode = exposure->IsSupportCamMode();
    ui->labelCamMode->setVisible(camMode);
    ui->comboBoxCamMode->setVisible(camMode);
    FillCombo(ui->comboBoxCamMode, exposure->GetCamModeList());

    // Only the visibility is set here; UpdateUI fills this list itself at each refresh.
    const bool camGain = exposure->IsSupportCamGain();
    ui->labelCamGain->setVisible(camGain);
    ui->comboBoxCamGain->setVisible(camGain);

    BlockControlSignals(false);
}

// Reads the settings back into the controls and decides what is enabled. The order carries
// meaning: SetAutoExposureState gives the general state, and the brightness and Vantor steps after
// it override parts of it. Also runs alone after an edit, without InitControls.
void ExposureUI::UpdateUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    ExposureControlManager* exposure = Exposure();
    // Acts on the pane as a whole. The states given to single controls below are remembered by Qt
    // and take effect once the pane is enabled again.
    setEnabled(!IsSaveOrProcessRunning());
    BlockControlSignals(true);

    if (exposure->IsSupportBrightness())
        CommonKit::SetSliderValue(static_cast<int>(camera->GetBright()), ui->horizontalSliderBrightness,
                                  ui->labelValueBrightness);

    const int ae = camera->GetAutoExposure();
    if (exposure->IsSupportOnceAE()) {
        ui->pushButtonOnceAE->setEnabled(ae == 0 && TriggerManager::GetInstance()->GetTriggerMode() == 0);
        // Can only take the button away: a time stamp that is off, on a camera that supports
        // closing it, rules out the one-shot whatever the line above decided.
        if (camera->GetTimeStampEnable() == 0 && camera->IsSupportCloseTimeStamp())
            ui->pushButtonOnceAE->setEnabled(false);
    }
    qCDebug(lcPanelDeck, "ExposureUI::UpdateUI exposure mode:%d", ae);
    SetAutoExposureState(ae != 0);

    if (camera->IsSupportExposureTime()) {
        ui->horizontalSliderExposureTime->setValue(exposure->GetSliderExpTime());
        ShowExposureTime(exposure->GetExpTime());
        ui->spinBoxMicrosecond->setSingleStep(static_cast<int>(camera->GetExposureTimeStep() * 1000));
    }

    // Must follow SetAutoExposureState, whose brightness state it replaces with the manager's
    // answer.
    CommonKit::SetEnabled(exposure->BrightnessEnable(), ui->labelBrightness, ui->horizontalSliderBrightness,
                          ui->labelValueBrightness);

    if (camera->IsSupportFrameRate()) {
        const double fps = camera->IsGenICamCustomUI() ? camera->GetMaxFrameRate() : camera->GetFrameRate();
        // setText() does not emit returnPressed, so this control needs no signal blocking.
        ui->lineEditFrameRate->setText(QString::number(fps, 'f', 2));
    }

    if (camera->IsSupportImageModeGain())
        ui->comboBoxGainMode->setCurrentIndex(exposure->GetGainMode());
    const bool gainModeEnabled = exposure->GetCamGainModeEnable();
    ui->labelGainMode->setEnabled(gainModeEnabled);
    ui->comboBoxGainMode->setEnabled(gainModeEnabled);

    // Refilling resets the selection to the first entry, so the index is set after it.
    if (exposure->IsRefreshDepth())
        FillCombo(ui->comboBoxDepth, exposure->GetDepthList());
    ui->comboBoxDepth->setCurrentIndex(exposure->GetDepth());
    ui->comboBoxDepth->setEnabled(exposure->GetDepthEnable());
    // The label shows the number of bits, while the box and GetDepth work with a position in the
    // list.
    ui->labelDepthValue->setText(QString::number(camera->GetBitOfDepth()) + "bit");

    ResolutionManager* resolution = ResolutionManager::GetInstance();
    ui->comboBoxResolution->setCurrentIndex(resolution->GetResolution());
    const bool resolutionEnabled = resolution->IsEnableResolution();
    ui->labelResolution->setEnabled(resolutionEnabled);
    ui->comboBoxResolution->setEnabled(resolutionEnabled);
    ui->labelValueResolution->setText(resolution->ShowResolution());

    ui->comboBoxExposureMode->setCurrentIndex(exposure->GetExposureMode());
    const bool modeEnabled = exposure->GetExposureModeEnable();
    ui->labelExposureMode->setEnabled(modeEnabled);
    ui->comboBoxExposureMode->setEnabled(modeEnabled);

    ui->comboBoxShutter->setCurrentIndex(camera->GetShutter());

    if (exposure->IsSupportCamMode()) {
        ui->comboBoxCamMode->setCurrentIndex(exposure->GetGainMode());
        const bool enabled = exposure->GetCamGainEnable();
        ui->labelCamMode->setEnabled(enabled);
        ui->comboBoxCamMode->setEnabled(enabled);
    }

    if (exposure->IsSupportCamGain()) {
        // The list is built anew before the index is set, for an index beyond the old list would
        // select nothing. The camera's gain value serves directly as the index.
        FillCombo(ui->comboBoxCamGain, exposure->GetGainList());
        const bool enabled = exposure->GetCamGainEnable();
        ui->labelCamGain->setEnabled(enabled);
        ui->comboBoxCamGain->setEnabled(enabled);
        ui->comboBoxCamGain->setCurrentIndex(static_cast<int>(camera->GetGlobalGain()));
    }

    // Collected in a variable and applied once at the end, because the Vantor step may replace the
    // manager's answer. Without a gain slider it stays false unless that step sets it.
    bool gainEnabled = false;
    if (exposure->IsSupportHorizontalSliderGain()) {
        ui->horizontalSliderGain->setValue(exposure->GetGlobalGain());
        ui->labelValueGain->setText(exposure->GetGainTxt());
        gainEnabled = exposure->GetGlobalGainEnable();
    }

    if (camera->IsSupportVantorAutoExposureConfig()) {
        const bool allAuto = exposure->IsAllAutoExposure();
        ui->pushButtonAutoExposureConfig->setVisible(allAuto);
        if (allAuto) {
            // 1: exposure adjusted by the camera, gain by hand; 2: the reverse;
            // 0: both by the camera.
            const int type = camera->GetAutoExposureAjustType();
            // Type 1 turns the eight time widgets off and the gain on, type 2 does the reverse,
            // and type 0 turns both off. This replaces the states set above, so it has to stay
            // after them.
            const bool exposureByHand = type == 2;
            for (QWidget* widget :
                 {static_cast<QWidget*>(ui->labelSecond), static_cast<QWidget*>(ui->spinBoxSecond),
                  static_cast<QWidget*>(ui->labelMillisecond), static_cast<QWidget*>(ui->spinBoxMillisecond),
                  static_cast<QWidget*>(ui->labelMicrosecond), static_cast<QWidget*>(ui->spinBoxMicrosecond),
                  static_cast<QWidget*>(ui->labelExposureTime), static_cast<QWidget*>(ui->horizontalSliderExposureTime)})
                widget->setEnabled(exposureByHand);
            gainEnabled = type == 1;
        }
    }

    // slotUpdateGlobalGain later reads the slider's enabled state to tell whether the gain is
    // automatic.
    CommonKit::SetEnabled(gainEnabled, ui->labelGain, ui->horizontalSliderGain, ui->labelValueGain);
    BlockControlSignals(false);
}
