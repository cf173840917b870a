/*
 * Translates clicks and typed numbers into region changes and redraws the pane from ROIManager.
 * slotUpdateUI is the centre: the update signals of the live view, ROI manager, binning and
 * trigger all lead to it, and the two list handlers call it directly. UpdatePanelDeck refills the
 * lists and then relies on it to restore the selections. Whether the pane can be used at all is
 * decided separately, in onFrameSaveThreadRunningChanged.
 */
#include "ROIUI.h"

#include "ui_ROIUI.h"

#include "BinningManager.h"
#include "Coordinator.h"
#include "CoverConfigManager.h"
#include "DeviceCore.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ROIManager.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"
#include "TriggerManager.h"

#include <QIntValidator>
#include <QSignalBlocker>

#include <algorithm>

namespace {
constexpr int kMaxInput = 65536;
constexpr int kMinSize = 8;

using panes::Camera;
ROIManager* Roi() { return ROIManager::GetInstance(); }
// Clears the two lowest bits, so 1023 becomes 1020 and 1020 stays as it is.
int AlignDown4(int value) { return value & ~3; }
// The typed region as "Set ROI" hands it on: offsets rounded down to
// multiples of 4, sizes rounded down to multiples of 4 and at least 8;
// unreadable text counts as 0.
int AlignedOffset(const QString& text) { return AlignDown4(text.toInt(nullptr, 10)); }
// The floor is applied after the rounding: 1923 gives 1920, 5 rounds to 4 and is raised to 8, and
// an empty box gives 0 and also ends at 8.
int AlignedSize(const QString& text) { return std::max(kMinSize, AlignDown4(text.toInt(nullptr, 10))); }
} // namespace

ROIUI::ROIUI(QWidget* parent) : DockShell(parent), ui(new Ui::ROIUI)
{
    ui->setupUi(this);
    paneType = PANE_ROI;
    SetFrameLayout(ui->horizontalLayout, true);

    // A validator still lets unfinished input stand in the box, such as no text or a width of 5,
    // and text() returns it; the alignment helpers therefore apply their own lower limit.
    ui->lineEditStartX->setValidator(new QIntValidator(0, kMaxInput, this));
    ui->lineEditStartY->setValidator(new QIntValidator(0, kMaxInput, this));
    ui->lineEditWidth->setValidator(new QIntValidator(kMinSize, kMaxInput, this));
    ui->lineEditHeight->setValidator(new QIntValidator(kMinSize, kMaxInput, this));

    connect(LiveView::GetInstance(), &LiveView::signalUpdateROIUI, this, &ROIUI::slotUpdateUI);
    connect(Roi(), &ROIManager::signalUpdateROIUI, this, &ROIUI::slotUpdateUI);
    connect(BinningManager::GetInstance(), &BinningManager::signalBinningChanged, this, &ROIUI::slotUpdateUI);
    connect(TriggerManager::GetInstance(), &TriggerManager::signalTriggerModeChanged, this, &ROIUI::slotUpdateUI);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &ROIUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

ROIUI::~ROIUI()
{
    qCDebug(lcPanelDeck, "ROIUI::~DockShell()");
    delete ui;
}

void ROIUI::UpdatePanelDeck()
{
    DeviceCore* camera = Camera();
    if (!camera || !camera->IsSupportROI())
        return;
    {
        // Clearing and refilling a list moves its index to -1 and then 0; unblocked, the handler
        // would pass both to LiveView as a choice of the user.
        const QSignalBlocker blocker(ui->comboBoxPresetSize);
        ui->comboBoxPresetSize->clear();
        ui->comboBoxPresetSize->addItems(Roi()->GetPresetSizeList());
    }
    {
        const QSignalBlocker blocker(ui->comboBoxManual);
        ui->comboBoxManual->clear();
        ui->comboBoxManual->addItems(Roi()->GetManualOpList());
    }
    ui->checkBoxManualROI->setVisible(Roi()->IsSupportFastROI());
    // The refill left both lists on their first entry; this puts back the indexes held by
    // ROIManager.
    slotUpdateUI();
}

bool ROIUI::IsSupport()
{
    if (!Camera())
        return true;
    return Roi()->IsSupportROISetting();
}

// Unticks the box without closing the region, because setChecked emits no clicked and the handler
// that calls CloseROI does not run.
void ROIUI::slotStopManualROI()
{
    setEnabled(true);
    ui->checkBoxManualROI->setChecked(false);
}

void ROIUI::slotUpdateUI()
{
    if (!Camera())
        return;
    ROIManager* roi = Roi();
    // Enables or disables the pane as a whole. Controls enabled below under a disabled pane stay
    // unusable, but Qt remembers their state and it takes effect when the pane is enabled again.
    onFrameSaveThreadRunningChanged(FrameSaveManager::GetInstance()->isRunning());
    const HLCAM_ROI_ATTR attr = roi->GetROIAttr();
    const bool drawing = roi->IsStartManualROI();
    const bool manualMode = roi->GetROIMode();

    ui->radioButtonPresetSize->setEnabled(true);
    ui->radioButtonPresetSize->setChecked(!manualMode);
    ui->comboBoxPresetSize->setEnabled(roi->GetPresetSizeEnable());
    {
        // Without the block a changed index would run the list's handler, which sets the preset
        // through LiveView and calls this refresh again from inside itself.
        const QSignalBlocker blocker(ui->comboBoxPresetSize);
        ui->comboBoxPresetSize->setCurrentIndex(roi->GetPresetSizeIndex());
    }

    ui->radioButtonManual->setEnabled(true);
    ui->radioButtonManual->setChecked(manualMode);
    ui->comboBoxManual->setEnabled(manualMode && !drawing);
    {
        const QSignalBlocker blocker(ui->comboBoxManual);
        ui->comboBoxManual->setCurrentIndex(roi->GetManualOperationIndex());
    }

    const bool roiAllowed = roi->IsEnableROI();
    ui->checkBoxManualROI->setEnabled(roiAllowed);
    // Ticked while a region is on and also while one is still being drawn, when bEnable may not be
    // set yet.
    ui->checkBoxManualROI->setChecked(attr.bEnable != 0 || drawing);
    ui->pushButtonSetROI->setEnabled(roiAllowed && !drawing);
    ui->pushButtonSetROI->setText(attr.bEnable != 0 ? tr("Set Full") : tr("Set ROI"));

    const bool typing = roi->IsEnableManualROI();
    for (QWidget* field : {static_cast<QWidget*>(ui->labelWidth), static_cast<QWidget*>(ui->labelHeight),
                           static_cast<QWidget*>(ui->labelStartX), static_cast<QWidget*>(ui->lineEditWidth),
                           static_cast<QWidget*>(ui->lineEditHeight), static_cast<QWidget*>(ui->lineEditStartX)})
        field->setEnabled(typing);
    // Start Y has its own condition, so it can be open or locked independently of the other three
    // boxes.
    const bool startY = roi->IsEnableManualStartY();
    ui->labelStartY->setEnabled(startY);
    ui->lineEditStartY->setEnabled(startY);

    // Every refresh replaces the text of the boxes with the region in force, so numbers typed but
    // not yet applied are lost when an update signal arrives.
    ui->lineEditStartX->setText(QString::number(attr.nHOffset));
    ui->lineEditStartY->setText(QString::number(attr.nVOffset));
    ui->lineEditWidth->setText(QString::number(attr.nWidth));
    ui->lineEditHeight->setText(QString::number(attr.nHeight));
}

// Gates the whole pane, not just on saving: it is usable only with no binning open, trigger mode
// 0, no shot running and no save running. Only the save flag comes from the caller; the rest is
// read at the moment of the call, which is why slotUpdateUI calls it for binning and trigger
// changes too.
void ROIUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    setEnabled(!camera->IsAnyBinOpen() && TriggerManager::GetInstance()->GetTriggerMode() == 0 &&
               !ShotPipeline::GetInstance()->isRunning() && !saveRunning);
}

// ---- controls ------------------------------------------------------------------------------------

void ROIUI::on_radioButtonPresetSize_clicked() { Roi()->SetROIMode(false); }

void ROIUI::on_comboBoxPresetSize_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetPresetSizeIndex(index);
    slotUpdateUI();
}

void ROIUI::on_radioButtonManual_clicked() { Roi()->SetROIMode(true); }

void ROIUI::on_comboBoxManual_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetManualOperationIndex(index);
    slotUpdateUI();
}

// Runs for user clicks only. Unticking closes the region before ROIManager learns the new state of
// the box; ticking skips that step.
void ROIUI::on_checkBoxManualROI_clicked(bool checked)
{
    CoverConfigManager::GetInstance()->ResetCover();
    if (!checked)
        LiveView::GetInstance()->CloseROI();
    Roi()->SetManualROIChecked(checked);
}

void ROIUI::on_pushButtonSetROI_clicked()
{
    qCDebug(lcPanelDeck, "on_pushButtonSetROI_clicked");
    // Starts from a copy of the current attributes so that bEnable, which the boxes do not cover,
    // is handed back unchanged. Typed offsets of 101 and 50 with a size of 1923 by 1081 become
    // 100, 48 and 1920 by 1080.
    HLCAM_ROI_ATTR attr = Roi()->GetROIAttr();
    attr.nVOffset = AlignedOffset(ui->lineEditStartY->text());
    attr.nHOffset = AlignedOffset(ui->lineEditStartX->text());
    attr.nWidth = AlignedSize(ui->lineEditWidth->text());
    attr.nHeight = AlignedSize(ui->lineEditHeight->text());
    Roi()->SetROIRect(attr);
    // Applied on the camera thread when it is idle; dropped when it is busy,
    // and the refresh then still shows the unchanged region.
    Coordinator::GetInstance()->SetROI();
    SettingsHub::GetInstance()->UpdateCameraPanelDeck();
}
