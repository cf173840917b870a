/*
 * Fills the pane from the camera and the dark-field manager, and passes each user change straight
 * back to them. UpdatePanelDeck sets visibility and ranges first and values second, while
 * slotUpdateUI repeats only the value half and the two embedded widgets. The value handlers write
 * one setting and, except for the flat-field switch, call UpdateValueUI, so the controls show what
 * was actually taken. The wizard handlers run a modal dialog and refresh once it has closed.
 */
#include "PreProcessUI.h"

#include "ui_PreProcessUI.h"

#include "CommonKit.h"
#include "DarkFieldCorrectDialog.h"
#include "DarkFieldCorrectManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "FlatFieldCorrectDialog.h"
#include "LiveView.h"
#include "MathUI.h"
#include "PaneControls.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "SaveFileDialog.h"
#include "SubtractBackgroudUI.h"

#include <QFileDialog>

namespace {
using panes::kFlatFieldCapa;
constexpr int k3DNoiseProp = 23;
// The handler writes this value or 0, and the refresh ticks the box only when exactly this value
// is read back; any other value shows as off.
constexpr int kFlatFieldOn = 3;

// QT_TRANSLATE_NOOP only marks the text for the translation tools under this context; the lookup
// happens in the tr() calls of the import and export handlers, so the context must stay the class
// name.
const char* const kCoefficientCaption = QT_TRANSLATE_NOOP("PreProcessUI", "Browse parameter path");
const char* const kCoefficientFilter = QT_TRANSLATE_NOOP("PreProcessUI", "BIN Files(*.bin);;All Files(*.*)");
} // namespace

PreProcessUI::PreProcessUI(QWidget* parent) : DockShell(parent), ui(new Ui::PreProcessUI)
{
    ui->setupUi(this);
    paneType = PANE_PRE_PROCESS;
    subtractBackground = new SubtractBackgroudUI(this);
    ui->verticalLayout_2->addWidget(subtractBackground);
    math = new MathUI(this);
    ui->verticalLayout_2->addWidget(math);
    for (QWidget* control : {static_cast<QWidget*>(ui->horizontalSliderDPC),
                             static_cast<QWidget*>(ui->horizontalSliderNoise3D),
                             static_cast<QWidget*>(ui->spinBoxDarkfieldCorrectFrameNumber)})
        control->installEventFilter(this);
    connect(this, &PreProcessUI::sglUpdate, this, &PreProcessUI::slotUpdateUI);
    SetFrameLayout(ui->verticalLayout_2, true);
    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalPreviewStateChanged, this,
            &PreProcessUI::slotUpdateUI);
}

PreProcessUI::~PreProcessUI()
{
    qCDebug(lcPanelDeck, "ProProcessing::~DockShell()");
    // Frees only the struct of pointers; the widgets themselves are children of the pane and go
    // with the QWidget base.
    delete ui;
}

void PreProcessUI::UpdatePanelDeck()
{
    if (!DeviceCore::GetInstance())
        return;
    // Ranges must come before values: a slider clamps to its current range, so a level of 120 set
    // while the range still ends at 99 would show as 99.
    UpdateSupportUI();
    UpdateValueUI();
    subtractBackground->UpdateUI();
    math->UpdateUI();
}

// Leaves visibility and ranges alone, so it relies on an earlier UpdatePanelDeck for the current
// camera.
void PreProcessUI::slotUpdateUI()
{
    UpdateValueUI();
    subtractBackground->UpdateUI();
    math->UpdateUI();
}

bool PreProcessUI::IsSupport()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // Without a camera there is nothing to rule the pane out, so it counts as supported; with one,
    // a single supported feature is enough.
    if (!camera)
        return true;
    return camera->IsSupportBackGround() || camera->IsSupportMath() ||
           (camera->IsSupportDPCLevel() && !camera->IsGenICamNonCustomUI()) || camera->IsSupportProp(k3DNoiseProp) ||
           camera->IsSupportCapa(kFlatFieldCapa) || camera->IsSupportDarkfieldCorrect();
}

void PreProcessUI::UpdateSupportUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    CommonKit::SetVisible(camera->IsSupportDPCLevel() && !camera->IsGenICamNonCustomUI(), ui->labelDPCText,
                          ui->horizontalSliderDPC, ui->labelDPC);
    CommonKit::SetVisible(camera->IsSupportProp(k3DNoiseProp), ui->labelNoise3DText, ui->horizontalSliderNoise3D,
                          ui->labelNoise3D);
    {
        // setRange moves a slider whose value falls outside the new range and emits valueChanged;
        // unblocked, the handlers would write that moved value to the camera.
        const SignalsBlocked blocked(
            {ui->spinBoxDarkfieldCorrectFrameNumber, ui->horizontalSliderDPC, ui->horizontalSliderNoise3D});
        double min = 0, max = 0;
        camera->GetDPCLevelRange(min, max);
        // A GenICam camera with its own controls gets one more position: 0
        // switches the correction off.
        if (camera->IsGenICamCustomUI())
            max += 1.0;
        // For camera levels 0 to 3 the custom GenICam slider runs from 0 to 4: position 0 is off
        // and positions 1 to 4 stand for levels 0 to 3.
        ui->horizontalSliderDPC->setRange(int(min), int(max));
        ui->horizontalSliderDPC->setPageStep(camera->GetDPCLevelStep());
        camera->GetPropRange(k3DNoiseProp, min, max, 0);
        ui->horizontalSliderNoise3D->setRange(int(min), int(max));
        ui->horizontalSliderNoise3D->setPageStep(int(camera->GetPropStep(k3DNoiseProp, 0)));
        const bool flatField = camera->IsSupportCapa(kFlatFieldCapa);
        ShowWidgets({ui->checkBoxFlatFieldCorrect, ui->pushButtonFlatFieldCorrectWizard}, flatField);
        // Decides by camera support alone; the UpdateValueUI call that follows in UpdatePanelDeck
        // then shows the frame count, import and export according to whether the correction is
        // applied.
        ShowWidgets({ui->checkBoxDarkfieldCorrect, ui->pushButtonDarkfieldCorrect,
                     ui->labelDarkfieldCorrectFrameNumber, ui->spinBoxDarkfieldCorrectFrameNumber,
                     ui->pushButtonImport, ui->pushButtonExport},
                    camera->IsSupportDarkfieldCorrect());
        ui->pushButtonExport->setEnabled(DarkFieldCorrectManager::GetInstance()->IsApplyChecked());
    }
}

void PreProcessUI::UpdateValueUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    DarkFieldCorrectManager* darkField = DarkFieldCorrectManager::GetInstance();
    {
        // Stops the frame count set below from reaching its own handler, which would write it to
        // the manager and call this refresh again.
        const SignalsBlocked blocked(
            {ui->spinBoxDarkfieldCorrectFrameNumber, ui->horizontalSliderDPC, ui->horizontalSliderNoise3D});
        ui->checkBoxFlatFieldCorrect->setEnabled(DeviceProfile::GetInstance()->IsFlatFieldCorrectEnabled());
        // setChecked emits toggled but not clicked, and the check box handlers listen to clicked,
        // so the boxes need no blocking.
        ui->checkBoxFlatFieldCorrect->setChecked(camera->GetCapaValue(kFlatFieldCapa) == kFlatFieldOn);
        ui->spinBoxDarkfieldCorrectFrameNumber->setValue(darkField->GetTotalFrameNumber());
        const bool applied = darkField->IsApplyChecked();
        ui->checkBoxDarkfieldCorrect->setChecked(applied);
        ShowWidgets({ui->labelDarkfieldCorrectFrameNumber, ui->spinBoxDarkfieldCorrectFrameNumber,
                     ui->pushButtonImport, ui->pushButtonExport},
                    applied);
    }
    const int level = camera->GetDPCLevel();
    // Inverse of the mapping in the slider handler: with custom GenICam controls, level 2 shows as
    // position 3 while the correction is on and as 0 while it is off. Other cameras show the level
    // itself.
    const int position = camera->IsGenICamCustomUI() ? (camera->GetDPC() ? level + 1 : 0) : level;
    CommonKit::SetSliderValue(position, ui->horizontalSliderDPC, ui->labelDPC);
    CommonKit::SetSliderValue(int(camera->GetPropValue(k3DNoiseProp, 0)), ui->horizontalSliderNoise3D,
                              ui->labelNoise3D);
    const bool previewing = LiveView::GetInstance()->isRunning();
    ui->pushButtonFlatFieldCorrectWizard->setEnabled(previewing);
    ui->pushButtonDarkfieldCorrect->setEnabled(previewing);
}

// With custom GenICam controls, position 3 switches the correction on and writes level 2, while
// position 0 switches it off and writes level 0. For other cameras the position is the level. Any
// change to this mapping has to be made in UpdateValueUI too, or the slider would jump after each
// move.
void PreProcessUI::on_horizontalSliderDPC_valueChanged(int value)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    int level = value;
    if (camera->IsGenICamCustomUI()) {
        camera->SetDPC(value != 0);
        level = value > 0 ? value - 1 : 0;
    }
    camera->SetDPCLevel(level);
    UpdateValueUI();
}

void PreProcessUI::on_horizontalSliderNoise3D_valueChanged(int value)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    camera->SetPropValue(k3DNoiseProp, double(value), 0);
    UpdateValueUI();
}

void PreProcessUI::on_checkBoxFlatFieldCorrect_clicked(bool checked)
{
    if (DeviceCore* camera = DeviceCore::GetInstance())
        camera->SetCapaValue(kFlatFieldCapa, checked ? kFlatFieldOn : 0);
}

// Clearing the box here does not write to the camera, since setChecked emits no clicked. The inner
// scope destroys the dialog before the refresh, which then sets the box from the camera's own
// state.
void PreProcessUI::on_pushButtonFlatFieldCorrectWizard_clicked()
{
    ui->checkBoxFlatFieldCorrect->setChecked(false);
    {
        FlatFieldCorrectDialog dialog(this);
        dialog.exec();
    }
    UpdateValueUI();
}

// The refresh also shows or hides the frame count, import and export, which follow the applied
// state.
void PreProcessUI::on_checkBoxDarkfieldCorrect_clicked(bool checked)
{
    DarkFieldCorrectManager::GetInstance()->SetDarkfieldCorrectChecked(checked);
    UpdateValueUI();
}

void PreProcessUI::on_pushButtonDarkfieldCorrect_clicked()
{
    ui->checkBoxDarkfieldCorrect->setChecked(false);
    // The switch stays locked while the modal dialog runs its own event loop, and is released
    // before the refresh sets its tick from the manager.
    ui->checkBoxDarkfieldCorrect->setEnabled(false);
    ui->pushButtonExport->setEnabled(true);
    {
        DarkFieldCorrectDialog dialog(this);
        dialog.exec();
    }
    ui->checkBoxDarkfieldCorrect->setEnabled(true);
    UpdateValueUI();
}

// Runs for user changes only, as both refresh methods block the spin box.
void PreProcessUI::on_spinBoxDarkfieldCorrectFrameNumber_valueChanged(int value)
{
    DarkFieldCorrectManager::GetInstance()->SetTotalFrameNumber(value);
    UpdateValueUI();
}

void PreProcessUI::on_pushButtonImport_clicked()
{
    QString path = QFileDialog::getOpenFileName(this, tr(kCoefficientCaption), FileSaveManager::GetInstance()->GetSavePath(),
                                                tr(kCoefficientFilter));
    // A cancelled dialog returns an empty path, and the correction and the buttons stay as they
    // are.
    if (path.isEmpty())
        return;
    // A file of another geometry, a short one or an unreadable one is
    // refused and leaves the correction as it was.
    if (!DarkFieldCorrectManager::GetInstance()->LoadDarkFieldCorrectCoefficient(path))
        qCWarning(lcPanelDeck, "dark-field coefficients not taken from %s", qUtf8Printable(path));
    ui->pushButtonExport->setEnabled(true);
    UpdateValueUI();
}

void PreProcessUI::on_pushButtonExport_clicked()
{
    // Writing the file changes no value shown on the pane, so no refresh follows.
    QString path = SaveFileDialog::GetSaveFileName(
        this, tr(kCoefficientCaption), FileSaveManager::GetInstance()->GetSavePath(), tr(kCoefficientFilter));
    if (path.isEmpty())
        return;
    if (!DarkFieldCorrectManager::GetInstance()->SaveDarkFieldCorrectCoefficient(path))
        qCWarning(lcPanelDeck, "dark-field coefficients not written to %s", qUtf8Printable(path));
}
