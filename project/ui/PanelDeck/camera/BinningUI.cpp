/*
 * Passes each binning choice to LiveView and then runs sltUpdate, which re-reads the whole pane.
 * UpdatePanelDeck prepares the pane for a camera: it picks the visible groups, refills the mode
 * list and ends in sltUpdate, which selects the current mode in that list. DeviceProfile's
 * signalUpdateBinningUI enters sltUpdate too, so changes made elsewhere arrive by the same path.
 * The pane is disabled as a whole while frames are being saved or the shot pipeline runs.
 */
#include "BinningUI.h"

#include "ui_BinningUI.h"

#include "BinningManager.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "ShotPipeline.h"

#include <QSignalBlocker>

namespace {
using panes::Camera;
BinningManager* Binning() { return BinningManager::GetInstance(); }
} // namespace

BinningUI::BinningUI(QWidget* parent) : DockShell(parent), ui(new Ui::BinningUI)
{
    ui->setupUi(this);
    paneType = PANE_BINNING;
    SetFrameLayout(ui->verticalLayout, true);

    // A factor is taken on Enter, on focus loss or on an arrow step, never
    // from a half-typed number; the pane base swallows the wheel over both.
    for (QSpinBox* box : {ui->spinBoxHorizontal, ui->spinBoxVertical}) {
        box->setKeyboardTracking(false);
        box->installEventFilter(this);
    }

    connect(DeviceProfile::GetInstance(), &DeviceProfile::signalUpdateBinningUI, this, &BinningUI::sltUpdate);
    connect(FrameSaveManager::GetInstance(), &FrameSaveManager::signalSaveThreadRunningChanged, this,
            &BinningUI::onFrameSaveThreadRunningChanged, Qt::QueuedConnection);
}

BinningUI::~BinningUI()
{
    qCDebug(lcPanelDeck, "BinningUI::~DockShell()");
    delete ui;
}

void BinningUI::UpdatePanelDeck()
{
    // Leaves the controls as they were when there is no camera or it has no binning to show.
    if (!Camera() || !Binning()->IsSupportBinningVisible())
        return;
    const bool summation = Binning()->IsSupportBinning();
    ui->widget->setVisible(summation);
    for (QWidget* radio : {ui->radioButtonBin1, ui->radioButtonBin2, ui->radioButtonBin3, ui->radioButtonBin4})
        radio->setVisible(summation);

    const bool freeBinning = Binning()->IsSupportAnyBin();
    for (QWidget* control : {static_cast<QWidget*>(ui->labelHorizontal), static_cast<QWidget*>(ui->spinBoxHorizontal),
                             static_cast<QWidget*>(ui->labelVertical), static_cast<QWidget*>(ui->spinBoxVertical),
                             static_cast<QWidget*>(ui->checkBoxSquare), static_cast<QWidget*>(ui->labelBinningMode),
                             static_cast<QWidget*>(ui->comboBoxBinningMode)})
        control->setVisible(freeBinning);
    if (freeBinning) {
        {
            // Refilling moves the current index to -1 and then 0; unblocked, each move would reach
            // LiveView as a mode change. The real mode is selected again by sltUpdate below.
            const QSignalBlocker blocker(ui->comboBoxBinningMode);
            ui->comboBoxBinningMode->clear();
            ui->comboBoxBinningMode->addItems(Binning()->GetBinningModeList());
        }
        ui->checkBoxExtendDynamicRange->setToolTip(
            tr("When Extended Dynamic Range is enabled,\nand if using binning,the bit depth of the \nimage will be "
               "extended to 32-Bit to provide \nheadroom for the summation of the pixels.\n32-Bit Mode is enabled. "));
    }
    sltUpdate();
}

bool BinningUI::IsSupport()
{
    // With no camera there is nothing to ask, so the pane stays on offer.
    if (!Camera())
        return true;
    return Binning()->IsSupportBinningVisible();
}

int BinningUI::GetUIGroup() { return 0; }

void BinningUI::sltUpdate()
{
    DeviceCore* camera = Camera();
    if (!camera)
        return;
    BinningManager* binning = Binning();
    setEnabled(!FrameSaveManager::GetInstance()->isRunning() && !ShotPipeline::GetInstance()->isRunning());

    // A factor other than 2, 3 or 4 selects the 1x1 button. setChecked does not emit clicked, so
    // no factor is sent back.
    switch (camera->GetBinning()) {
    case 2: ui->radioButtonBin2->setChecked(true); break;
    case 3: ui->radioButtonBin3->setChecked(true); break;
    case 4: ui->radioButtonBin4->setChecked(true); break;
    default: ui->radioButtonBin1->setChecked(true); break;
    }
    ui->checkBoxSquare->setChecked(binning->GetAnyBinSquare());

    const bool extended = binning->IsExtendDynamicRange();
    ui->checkBoxExtendDynamicRange->setChecked(extended);
    ui->checkBoxExtendDynamicRange->setVisible(binning->IsSupportExtendDynamicRange());
    ui->checkBoxExtendDynamicRange->setEnabled(binning->IsExtendDynamicRangeEnable());

    {
        // Both boxes are blocked before either is set. Going from 2x2 to 4x4, an unblocked
        // horizontal setValue(4) would run ApplyFactors while the vertical box still held 2,
        // sending 4x2 to the camera.
        const QSignalBlocker horizontal(ui->spinBoxHorizontal);
        const QSignalBlocker vertical(ui->spinBoxVertical);
        ui->spinBoxHorizontal->setValue(binning->GetAnyBinHorizontal());
        ui->spinBoxVertical->setValue(binning->GetAnyBinVertical());
    }
    // Extended dynamic range locks the horizontal factor and the mode; the vertical factor follows
    // the manager's own flag.
    ui->spinBoxHorizontal->setEnabled(!extended);
    ui->comboBoxBinningMode->setEnabled(!extended);
    ui->spinBoxVertical->setEnabled(binning->GetVerticalEnable());

    if (camera->IsSupportAnyBin()) {
        // Blocked because the handler would apply the mode again and call back into sltUpdate.
        const QSignalBlocker blocker(ui->comboBoxBinningMode);
        ui->comboBoxBinningMode->setCurrentIndex(binning->GetBinModeIndex());
    }
}

void BinningUI::onFrameSaveThreadRunningChanged(bool saveRunning)
{
    if (!Camera())
        return;
    // The flag is the state at the time of the signal; as the call is queued it can arrive later.
    // The shot pipeline is asked directly, so the end of saving does not enable the pane while a
    // shot still runs.
    setEnabled(!saveRunning && !ShotPipeline::GetInstance()->isRunning());
}

// ---- controls ------------------------------------------------------------------------------------

void BinningUI::SetSummation(int factor)
{
    LiveView::GetInstance()->SetBinning(factor);
    sltUpdate();
}

void BinningUI::on_radioButtonBin1_clicked() { SetSummation(1); }
void BinningUI::on_radioButtonBin2_clicked() { SetSummation(2); }
void BinningUI::on_radioButtonBin3_clicked() { SetSummation(3); }
void BinningUI::on_radioButtonBin4_clicked() { SetSummation(4); }

void BinningUI::on_checkBoxExtendDynamicRange_clicked(bool checked)
{
    LiveView::GetInstance()->SetExtendDynamicRange(checked);
    // The acquisition controls are refreshed as well, since this switch can change the image's bit
    // depth.
    DeviceProfile::GetInstance()->UpdateAcquireUI();
    sltUpdate();
}

void BinningUI::ApplyFactors(QWidget* changed)
{
    changed->setEnabled(false);
    // The factors travel as a pair, so changing one resends the other: horizontal going from 2 to
    // 3 with vertical at 1 sends (3, 1). sltUpdate then shows the pair the manager holds, which
    // may differ from what was entered.
    LiveView::GetInstance()->SetAnyBin(ui->spinBoxHorizontal->value(), ui->spinBoxVertical->value());
    sltUpdate();
    changed->setEnabled(true);
}

void BinningUI::on_spinBoxHorizontal_valueChanged(int) { ApplyFactors(ui->spinBoxHorizontal); }
void BinningUI::on_spinBoxVertical_valueChanged(int) { ApplyFactors(ui->spinBoxVertical); }

void BinningUI::on_comboBoxBinningMode_currentIndexChanged(int index)
{
    LiveView::GetInstance()->SetBinModeIndex(index);
    sltUpdate();
}

void BinningUI::on_checkBoxSquare_clicked(bool checked)
{
    LiveView::GetInstance()->SetSquare(checked);
    sltUpdate();
}
