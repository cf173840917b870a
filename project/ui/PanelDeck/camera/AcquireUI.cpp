/*
 * Builds the acquisition pane and keeps its controls in step with the file-saving manager. A
 * user's change enters through a slot connected by name in setupUi, goes to a setter, and in many
 * cases is followed by UpdateUI, which shows what was really stored. UpdateUI blocks the controls
 * that report changes made by code, as each refresh would otherwise run the setters again.
 * UpdatePanelDeck is the wider refresh that also covers the four hosted parts; signals for
 * binning, trigger mode and the device profile lead there. The save thread's signal only switches
 * the settings area on or off.
 */
#include "AcquireUI.h"

#include "ui_AcquireUI.h"

#include "BinningManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "ImageCaptureUI.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "SaveAsUI.h"
#include "TimeLapseUI.h"
#include "TriggerManager.h"
#include "VideoRecordUI.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QToolTip>

#include <algorithm>
#include <vector>

namespace {
using panes::Files;

constexpr int kMaxPrefixLength = 64;
constexpr int kLongestMinutes = 120;
} // namespace

AcquireUI::AcquireUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::AcquireUI), capture(new ImageCaptureUI), video(new VideoRecordUI),
      timeLapse(new TimeLapseUI), saveAs(new SaveAsUI), pathGroup(new QButtonGroup(this))
{
    ui->setupUi(this);
    paneType = PANE_ACQUIRE;
    // The parts are created without a parent; adding them to the layout gives them one, which then
    // deletes them.
    for (QWidget* part : {static_cast<QWidget*>(capture), static_cast<QWidget*>(video),
                          static_cast<QWidget*>(timeLapse), static_cast<QWidget*>(saveAs)})
        ui->verticalLayout->addWidget(part);

    connect(saveAs, &SaveAsUI::signalUpdateUI, video, &VideoRecordUI::slotUpdateUI);
    connect(BinningManager::GetInstance(), &BinningManager::signalBinningChanged, this, &AcquireUI::slotUpdateUI);

    // The first refresh lets the combo box report again.
    ui->comboBoxFileNameFormat->blockSignals(true);
    // Filling an empty combo box selects entry 0. Unblocked, that would reach the slot and replace
    // the stored format index with 0.
    ui->comboBoxFileNameFormat->addItems(FileSaveManager::GetNameFormatList());
    // The pane base swallows the wheel over these.
    for (QWidget* control : std::vector<QWidget*>{
             ui->comboBoxFileNameFormat, ui->spinBoxTotalFrame, ui->spinBoxTotalTimeMinute,
             ui->spinBoxTotalTimeSecond, ui->spinBoxTotalTimeMillisecond, ui->spinBoxDelayTimeMinute,
             ui->spinBoxDelayTimeSecond, ui->spinBoxDelayTimeMillisecond})
        control->installEventFilter(this);
    // A group of their own keeps these two exclusive whichever other radio buttons share their
    // parent widget, such as the frame count and total time pair.
    pathGroup->addButton(ui->radioButtonUseFixedPath);
    pathGroup->addButton(ui->radioButtonUseDialogPath);
    // The path is chosen through "..." only: its field is drawn on the
    // panel's colour, not on the white of the fields that take typing.
    QPalette readOnly = ui->lineEditPath->palette();
    // A palette holds its colours per group, so all three are set; otherwise the field would
    // change colour when the window loses focus or the area is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        readOnly.setColor(group, QPalette::Base, readOnly.color(group, QPalette::Window));
    ui->lineEditPath->setPalette(readOnly);

    SetFrameLayout(ui->verticalLayout, false);

    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateAcquireUI, this, &AcquireUI::slotUpdateUI);
    connect(TriggerManager::GetInstance(), &TriggerManager::signalTriggerModeChanged, this,
            &AcquireUI::slotUpdateUI);
    // The slot touches widgets, so it has to run on the GUI thread; the queued connection moves it
    // there.
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &AcquireUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

AcquireUI::~AcquireUI()
{
    qCDebug(lcPanelDeck, "AcquireUI::~DockShell()");
    // Frees only the struct of pointers; the widgets and the hosted parts go with their parents.
    delete ui;
}

void AcquireUI::slotUpdateUI() { UpdatePanelDeck(); }

void AcquireUI::UpdatePanelDeck()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    UpdateUI();
    capture->UpdateUI();
    video->slotUpdateUI();
    timeLapse->UpdateUI();
    saveAs->slotUpdateUI();
    timeLapse->setVisible(camera->IsSupportTimeLapse());
    saveAs->setVisible(camera->IsSupportSaveTo());
}

void AcquireUI::UpdateUI()
{
    // Radio buttons and check boxes are left out because their slots listen to clicked, which
    // setChecked does not emit. A new control whose slot listens to textChanged, valueChanged or
    // currentIndexChanged belongs in this list.
    QWidget* blocked[] = {ui->comboBoxFileNameFormat,     ui->lineEditPath,
                          ui->lineEditFileNamePrefix,     ui->spinBoxTotalFrame,
                          ui->spinBoxTotalTimeMinute,     ui->spinBoxTotalTimeSecond,
                          ui->spinBoxTotalTimeMillisecond, ui->spinBoxDelayTimeMinute,
                          ui->spinBoxDelayTimeSecond,     ui->spinBoxDelayTimeMillisecond};
    for (QWidget* control : blocked)
        control->blockSignals(true);

    FileSaveManager* files = Files();
    const bool dialog = files->IsUseDialog();
    // The checked button of an exclusive pair cannot be unchecked directly. With dialog true the
    // first call therefore does nothing and the second moves the mark, so both calls are needed.
    ui->radioButtonUseFixedPath->setChecked(!dialog);
    ui->radioButtonUseDialogPath->setChecked(dialog);
    ui->pushButtonBrowse->setEnabled(!dialog);
    ui->lineEditFileNamePrefix->setEnabled(!dialog);
    ui->comboBoxFileNameFormat->setEnabled(!dialog);

    ui->lineEditPath->setText(files->GetSavePath());
    ui->lineEditFileNamePrefix->setText(files->GetFileNamePrefix());
    ui->comboBoxFileNameFormat->setCurrentIndex(files->GetFileNameFormatIndex());

    const bool totalFrame = files->IsTotalFrameChecked();
    ui->radioButtonTotalFrame->setChecked(totalFrame);
    ui->radioButtonTotalFrame->setEnabled(!dialog);
    ui->spinBoxTotalFrame->setEnabled(!dialog);
    ui->radioButtonTotalTime->setChecked(!totalFrame);
    ui->radioButtonTotalTime->setEnabled(!dialog);
    // Follows the radio button set just above, so this must come after it.
    ui->widgetTotalTime->setEnabled(ui->radioButtonTotalTime->isChecked());

    ui->spinBoxTotalFrame->setValue(files->GetTotalFrame());
    const FileSaveManager::TIME_MIN_S_MS total = files->GetTotalTime();
    ui->spinBoxTotalTimeMinute->setValue(total.minute);
    ui->spinBoxTotalTimeSecond->setValue(total.second);
    ui->spinBoxTotalTimeMillisecond->setValue(total.millisecond);
    const FileSaveManager::TIME_MIN_S_MS delay = files->GetDelayTime();
    ui->spinBoxDelayTimeMinute->setValue(delay.minute);
    ui->spinBoxDelayTimeSecond->setValue(delay.second);
    ui->spinBoxDelayTimeMillisecond->setValue(delay.millisecond);

    ui->checkBoxImageMetadata->setVisible(files->IsImageMetadataVisible());
    ui->checkBoxImageMetadata->setChecked(files->IsImageMetadataChecked());
    // Unlike the metadata box, which is hidden, this one stays in view and is only greyed out.
    ui->checkBoxSaveAdjustedImage->setEnabled(files->IsSaveAdjustedImageVisible());
    ui->checkBoxSaveAdjustedImage->setChecked(files->IsSaveAdjustedImageChecked());
    ui->checkBoxKeepPreview->setChecked(files->IsKeepPreviewChecked());
    ui->checkBoxDepthConvert->setChecked(files->IsDepthConvert());

    // The running signal reports changes only; asking here gives the right state to a refresh that
    // happens in the middle of a save.
    ui->widget->setEnabled(!FrameSaveManager::GetInstance()->isRunning());

    // Unblocks without regard to the state before, which is what ends the constructor's block on
    // the format combo box.
    for (QWidget* control : blocked)
        control->blockSignals(false);
}

void AcquireUI::onFrameSaveThreadRunningChanged(bool saveRunning) { ui->widget->setEnabled(!saveRunning); }

void AcquireUI::on_lineEditPath_textChanged(const QString& text) { Files()->SetSavePath(text); }

void AcquireUI::on_pushButtonBrowse_clicked()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose capture path"), Files()->GetSavePath(),
                                                             QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    // Stored directly, not through the path field: the refresh fills that field with its signals
    // blocked, so its slot does not run.
    Files()->SetSavePath(folder);
    UpdateUI();
}

void AcquireUI::on_lineEditFileNamePrefix_textChanged(const QString& text)
{
    // A text of 70 characters is stored as its first 64, and the refresh at the end then shows the
    // shortened text. The check for forbidden characters looks at the whole text, so one at
    // position 70 also rejects the entry although it would be cut off.
    const QString prefix = text.left(kMaxPrefixLength);
    // The characters no file name may hold.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\/:*?\"<>|]"));
    if (!text.contains(forbidden)) {
        QToolTip::hideText();
        Files()->SetFileNamePrefix(prefix);
    } else {
        QToolTip::showText(ui->lineEditFileNamePrefix->mapToGlobal(QPoint(0, 10)),
                           tr("The file name cannot contain any\nof the following characters:\\/:*?\"<>|"));
        UpdateUI(); // back to the stored prefix
    }
    // A valid text of allowed length skips the refresh, since setText would put the cursor at the
    // end while the user types in the middle.
    if (prefix != text)
        UpdateUI();
}

void AcquireUI::on_comboBoxFileNameFormat_currentIndexChanged(int index) { Files()->SetFileNameFormatIndex(index); }

void AcquireUI::on_radioButtonTotalFrame_clicked()
{
    Files()->SetTotalFrameChecked(true);
    UpdateUI();
}

void AcquireUI::on_spinBoxTotalFrame_valueChanged(int value)
{
    // The box shows the stored count: the box telling it back (as it does
    // when the editing ends) asks for nothing, and the count asked for stays
    // for the capture's start to apply the limits to anew.
    if (value == Files()->GetTotalFrame())
        return;
    // The count is capped by what its frames take; the box then shows what
    // was stored.
    FrameSaveManager::GetInstance()->SetTotalFrame(value, FrameSaveManager::SaveKind::Images);
    UpdateUI();
}

void AcquireUI::on_radioButtonTotalTime_clicked()
{
    Files()->SetTotalFrameChecked(false);
    UpdateUI();
}

// The three boxes form one value, so a change in one stores all three. The refresh writes to the
// same boxes, and only its blocked signals keep it from coming back here.
void AcquireUI::ApplyTotalTime()
{
    Files()->SetTotalTime({ui->spinBoxTotalTimeMinute->value(), ui->spinBoxTotalTimeSecond->value(),
                           ui->spinBoxTotalTimeMillisecond->value()});
    UpdateUI();
}

void AcquireUI::on_spinBoxTotalTimeMinute_valueChanged(int) { ApplyTotalTime(); }
void AcquireUI::on_spinBoxTotalTimeSecond_valueChanged(int) { ApplyTotalTime(); }
void AcquireUI::on_spinBoxTotalTimeMillisecond_valueChanged(int) { ApplyTotalTime(); }

void AcquireUI::ApplyDelayTime()
{
    const int minute = ui->spinBoxDelayTimeMinute->value();
    Files()->SetDelayTime({minute, ui->spinBoxDelayTimeSecond->value(), ui->spinBoxDelayTimeMillisecond->value()});
    // At the longest delay the manager has cleared seconds and milliseconds.
    if (minute == kLongestMinutes)
        UpdateUI();
}

void AcquireUI::on_spinBoxDelayTimeMinute_valueChanged(int) { ApplyDelayTime(); }
void AcquireUI::on_spinBoxDelayTimeSecond_valueChanged(int) { ApplyDelayTime(); }
void AcquireUI::on_spinBoxDelayTimeMillisecond_valueChanged(int) { ApplyDelayTime(); }

void AcquireUI::on_checkBoxSaveAdjustedImage_clicked(bool checked) { Files()->SetSaveAdjustedImageChecked(checked); }

void AcquireUI::on_checkBoxKeepPreview_clicked(bool checked) { Files()->SetKeepPreviewChecked(checked); }

void AcquireUI::on_radioButtonUseFixedPath_clicked()
{
    Files()->SetUseDialogChecked(false);
    UpdateUI();
}

void AcquireUI::on_radioButtonUseDialogPath_clicked()
{
    // The manager also selects one frame by count.
    Files()->SetUseDialogChecked(true);
    // Brings in the manager's frame count choice and greys out the prefix, name format, browse
    // button and count settings, which apply to the fixed path only.
    UpdateUI();
}

void AcquireUI::on_checkBoxImageMetadata_clicked(bool checked)
{
    // The click goes to the live view and not to the file-saving manager, yet the refresh reads
    // the box from that manager. The box therefore ends up showing the manager's state, whatever
    // was clicked.
    LiveView::GetInstance()->SetTimeStampValue(checked);
    UpdateUI();
    DeviceProfile::GetInstance()->UpdateExposureUI();
}

void AcquireUI::on_checkBoxDepthConvert_clicked(bool checked) { Files()->SetDepthConvert(checked); }
