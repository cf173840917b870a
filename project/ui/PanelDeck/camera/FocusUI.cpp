/*
 * Keeps a group of focus controls in step with the camera. A user's change first settles the
 * measurements drawn on the live view and then goes to the camera. After a check box change
 * UpdateFocusValue reads the result back, so that the boxes, the slider's enabled state and the
 * focus region follow what the camera reports. Positions from the status poll take a shorter path
 * through ShowPosition, which moves the slider without writing. Both refresh methods do nothing
 * while Camera() gives null.
 */
#include "FocusUI.h"

#include "ui_FocusUI.h"

#include "PanelDeckLog.h"
#include "CalculateROIManager.h"
#include "CameraManager.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "GaugeDesk.h"
#include "NoticeBox.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

#include <QSignalBlocker>

namespace {
constexpr int kCapaAutoFocus = 33;   // 0 off, 1 continuous, 2 one-shot
constexpr int kCapaCMount = 39;      // C-mount lens mode
constexpr int kPropFocusPosition = 24;

using panes::Camera;
void SetFocusRegion(bool on) { CalculateROIManager::GetFocusROI()->SetROIChecked(on); }
} // namespace

FocusUI::FocusUI(QWidget* parent) : QWidget(parent), ui(new Ui::FocusUI)
{
    ui->setupUi(this);
    // Direct, so that the emit returns only after the user has answered; the emitting methods
    // write to the camera right after it.
    connect(this, &FocusUI::sglDealWithMeasure, this, &FocusUI::sltDealWithMeasure, Qt::DirectConnection);
    // A drag starts and ends with the button: the measurements are looked at
    // once per drag.
    connect(ui->horizontalSliderPosition, &QSlider::sliderPressed, this, [this] { measureCheckedInDrag = false; });
    connect(ui->horizontalSliderPosition, &QSlider::sliderReleased, this, [this] { measureCheckedInDrag = false; });
    // The status poll emits on its own thread: the automatic connection
    // reaches the widget queued.
    if (auto* poll = qobject_cast<CameraManager*>(Coordinator::GetInstance()->GetCameraManager()))
        connect(poll, &CameraManager::signalUpdateFocusPosition, this, &FocusUI::slotUpdateFocusPosition);
}

FocusUI::~FocusUI() { delete ui; }

void FocusUI::UpdateFocusUI()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    if (!camera->IsSupportCapa(kCapaAutoFocus)) {
        hide();
        return;
    }
    show();
    double minimum = 0;
    double maximum = 0;
    camera->GetPropRange(kPropFocusPosition, minimum, maximum);
    {
        // setRange moves a value lying outside the new range and emits valueChanged; unblocked, a
        // mere refresh could ask about the measurements and write a position to the camera.
        const QSignalBlocker blocker(ui->horizontalSliderPosition);
        ui->horizontalSliderPosition->setRange(static_cast<int>(minimum), static_cast<int>(maximum));
    }
    ui->checkBoxCMount->setVisible(camera->IsSupportCapa(kCapaCMount));
    UpdateFocusValue();
}

// The check boxes are set here without blocking: setChecked emits toggled, while the slots that
// write to the camera hang on clicked.
void FocusUI::UpdateFocusValue()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    bool cMount = false;
    if (camera->IsSupportCapa(kCapaCMount)) {
        cMount = camera->GetCapaValue(kCapaCMount) != 0;
        ui->checkBoxCMount->setChecked(cMount);
        ui->checkBoxContinuousFocus->setEnabled(!cMount);
        ui->checkBoxOneShotAutoFocus->setEnabled(!cMount);
        SetPositionControlsEnabled(!cMount);
    }
    if (camera->IsSupportCapa(kCapaAutoFocus)) {
        // Both boxes are cleared first, so that after a change from mode 1 to mode 2 the
        // continuous box does not stay ticked.
        ui->checkBoxContinuousFocus->setChecked(false);
        ui->checkBoxOneShotAutoFocus->setChecked(false);
        switch (camera->GetCapaValue(kCapaAutoFocus)) {
        case 0:
            SetPositionControlsEnabled(!cMount);
            SetFocusRegion(false);
            break;
        case 1:
            ui->checkBoxContinuousFocus->setChecked(true);
            SetFocusRegion(true);
            SetPositionControlsEnabled(false);
            break;
        case 2:
            ui->checkBoxOneShotAutoFocus->setChecked(true);
            SetFocusRegion(true);
            SetPositionControlsEnabled(false);
            break;
        default:
            // A mode outside 0 to 2 ticks neither box and locks the position; the focus region is
            // left as it was.
            SetPositionControlsEnabled(false);
            break;
        }
    }
    if (camera->IsSupportProp(kPropFocusPosition))
        ShowPosition(static_cast<int>(camera->GetPropValue(kPropFocusPosition)));
    // Has to come after the switch: with C-mount on and mode 1 still reported, the switch has just
    // turned the region on.
    if (cMount)
        SetFocusRegion(false);
}

void FocusUI::SetPositionControlsEnabled(bool enabled)
{
    for (QWidget* control : {static_cast<QWidget*>(ui->labelPositionText),
                             static_cast<QWidget*>(ui->horizontalSliderPosition), static_cast<QWidget*>(ui->label0),
                             static_cast<QWidget*>(ui->labelLeftPosition),
                             static_cast<QWidget*>(ui->labelRightPosition)})
        control->setEnabled(enabled);
}

void FocusUI::ShowPosition(int value)
{
    // Without the blocker a position reported by the camera would run the valueChanged slot and
    // could be written back to it.
    const QSignalBlocker blocker(ui->horizontalSliderPosition);
    ui->horizontalSliderPosition->setValue(value);
    qCDebug(lcPanelDeck, "[FocusUI] focus position: %d", value);
}

// Unticking writes 0, whichever box it was. The read-back at the end clears the other box when the
// mode passed from one to the other, and takes the tick away again if the camera did not accept
// the mode.
void FocusUI::SetAutoFocus(bool checked, int mode)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    emit sglDealWithMeasure();
    camera->SetCapaValue(kCapaAutoFocus, checked ? mode : 0);
    SetFocusRegion(checked);
    UpdateFocusValue();
}

void FocusUI::on_checkBoxContinuousFocus_clicked(bool checked) { SetAutoFocus(checked, 1); }

void FocusUI::on_checkBoxOneShotAutoFocus_clicked(bool checked) { SetAutoFocus(checked, 2); }

void FocusUI::on_checkBoxCMount_clicked(bool checked)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    emit sglDealWithMeasure();
    camera->SetCapaValue(kCapaCMount, checked ? 1 : 0);
    UpdateFocusValue();
}

void FocusUI::on_horizontalSliderPosition_valueChanged(int value)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    // A drag asks once: after "Yes" the capture runs, and a second look in
    // the same drag would find it running and delete the measurements.
    const bool dragging = ui->horizontalSliderPosition->isSliderDown();
    if (!dragging || !measureCheckedInDrag) {
        // Press, three moves, release: the first move asks and sets the flag, the other two skip
        // this. A change without the button held, as by keyboard or wheel, asks each time and
        // leaves the flag false.
        emit sglDealWithMeasure();
        measureCheckedInDrag = dragging;
    }
    // With C-mount or an automatic mode ticked the slider's value is not sent to the camera.
    if (ui->checkBoxCMount->isChecked() || ui->checkBoxContinuousFocus->isChecked() ||
        ui->checkBoxOneShotAutoFocus->isChecked())
        return;
    camera->SetPropValue(kPropFocusPosition, value, 0);
    qCDebug(lcPanelDeck, "[FocusUI::on_horizontalSliderPosition_valueChanged] %d", value);
}

void FocusUI::slotUpdateFocusPosition(int value) { ShowPosition(value); }

void FocusUI::sltDealWithMeasure()
{
    if (!Camera())
        return;
    GaugeDesk* desk = Coordinator::GetInstance()->GetCameraGaugeDesk();
    if (!desk || desk->GetGraphicsCount() < 1)
        return;
    FrameSaveManager* save = FrameSaveManager::GetInstance();
    // If either thread runs, no new capture is started: the user is only told, and the layers go.
    // Otherwise answer 1 starts the capture and leaves the layers in place here, and any other
    // answer deletes them.
    if (!ShotPipeline::GetInstance()->isRunning() && !save->isRunning()) {
        if (NoticeBox::information(this, tr("Warning"), tr("Whether to save current measurements?")) == 1)
            save->StartSave(true);
        else
            desk->DeleteAllLayers();
        return;
    }
    NoticeBox::about(this, tr("Warning"), tr("Delete all measurement data!"));
    desk->DeleteAllLayers();
}
