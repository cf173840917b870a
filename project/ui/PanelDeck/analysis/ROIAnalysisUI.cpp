/*
 * Shows the regions of the current SheetWriter in a combo box, with the statistics and histogram
 * of the selected one. The writer holds the items, the selection and the channel; handlers change
 * them there and then call updateUI, which reads them back into the widgets. Combo row 0 is
 * "None", so item k sits in row k + 1. Measured values take a separate path: they arrive by signal
 * in slotUpdateRoiIntensityInfomation, which fills the labels and the chart.
 */
#include "ROIAnalysisUI.h"

#include "ui_ROIAnalysisUI.h"

#include "BoxShapes.h"
#include "Coordinator.h"
#include "IntensityManager.h"
#include "LevelsChartEx.h"
#include "LiveView.h"
#include "NotifyIds.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "SheetWriter.h"

#include <QSignalBlocker>

namespace {

// The analysis type under which updateUI shows the selected region; choosing "None" sets type 0
// instead.
constexpr int kRoiAnalysis = 1;

SheetWriter* CurrentWriter()
{
    // Asked for at each use and not kept, so an action reaches the writer that is current at that
    // moment. It may be null, and callers have to check.
    return Coordinator::GetInstance()->GetSheetWriter();
}

} // namespace

ROIAnalysisUI::ROIAnalysisUI(QWidget* parent) : DockShell(parent), ui(new Ui::ROIAnalysisUI)
{
    ui->setupUi(this);
    paneType = PANE_ROI_ANALYSIS;
    SetFrameLayout(ui->verticalLayout, true);
    initRoiComboBox();
    chart = new LevelsChartEx(this);
    ui->verticalLayout_2->insertWidget(0, chart);

    IntensityManager* intensity = IntensityManager::GetInstance();
    connect(intensity, &IntensityManager::SignalROIAnalysisUpdate, this,
            &ROIAnalysisUI::slotUpdateRoiIntensityInfomation);
    Coordinator* coordinator = Coordinator::GetInstance();
    for (PictureStore* store : {coordinator->GetPictureStoreMain(), coordinator->GetPictureStoreEx()}) {
        if (store)
            connect(store, &PictureStore::signalROIAnalysisInfoUpdate, this,
                    &ROIAnalysisUI::slotUpdateRoiIntensityInfomation);
    }
    connect(intensity, &IntensityManager::SignalClearROIItems, this, &ROIAnalysisUI::slotUpdateROIUI);
    connect(LiveView::GetInstance(), &LiveView::signalImageSizeChanged, this, &ROIAnalysisUI::slotUpdatePanelDeck);
}

ROIAnalysisUI::~ROIAnalysisUI()
{
    // The chart is also a child of the pane; deleting it here takes it off the list of children,
    // so the base destructor does not delete it again.
    delete chart;
    delete ui;
}

void ROIAnalysisUI::updateUI()
{
    qCDebug(lcPanelDeck, "ROIAnalysisUI::updateUI");
    // Filling the combo would otherwise run on_comboBoxRoi_currentIndexChanged, which changes the
    // selection and calls updateUI again; setting the check box would write the setting back while
    // it is being read.
    const QSignalBlocker comboBlocker(ui->comboBoxRoi);
    const QSignalBlocker exportBlocker(ui->checkBoxExport);
    SheetWriter* writer = CurrentWriter();
    if (!writer) {
        resetUI();
        return;
    }
    const bool colour = Coordinator::GetInstance()->IsColorImage(writer);

    ui->checkBoxExport->setVisible(writer->isDynamicManager());
    ui->checkBoxExport->setChecked(SettingsHub::GetInstance()->GetExportDuringAcquireFlag());

    ui->pushButtonRGB->setText(colour ? tr("RGB") : tr("Gray"));
    // The order matches the numbers passed to selectChannel: 0 for RGB or Gray, 1 for R, 2 for G,
    // 3 for B. That lets selectedChannel serve as an index once its range is checked, and lets the
    // loop from 1 hide the single colours of a grey image.
    QPushButton* const channels[] = {ui->pushButtonRGB, ui->pushButtonR, ui->pushButtonG, ui->pushButtonB};
    for (int i = 1; i < 4; ++i)
        channels[i]->setVisible(colour);
    for (QPushButton* button : channels)
        button->setChecked(false);
    if (writer->selectedChannel >= 0 && writer->selectedChannel < 4)
        channels[writer->selectedChannel]->setChecked(true);

    BoxShapes* items = writer->GetROIItems();
    const QStringList names = items->getItemNames();
    if (!names.isEmpty()) {
        ui->comboBoxRoi->clear();
        ui->comboBoxRoi->addItem(tr("None"));
        ui->comboBoxRoi->addItems(names);
        ui->pushButtonDelete->setEnabled(true);
        ui->pushButtonExport->setEnabled(true);
    } else {
        initRoiComboBox();
    }

    // Item 2 becomes row 3, and a negative index, meaning no selection, becomes row 0.
    int index = items->GetSelectedIndex() >= 0 ? items->GetSelectedIndex() + 1 : 0;
    bool show = index != 0;
    // Under another analysis the writer may still have a selected item; the pane then shows "None"
    // and hides the regions without touching that selection.
    if (SheetWriter::GetAnalysisType() != kRoiAnalysis) {
        show = false;
        index = 0;
    }
    ui->comboBoxRoi->setCurrentIndex(index);
    ui->widgetDetail->setVisible(show);
    items->ShowAllROIItem(show);
    // Decides both buttons for good, over what the branches above have set: a filled list with
    // nothing selected leaves them disabled.
    ui->pushButtonDelete->setEnabled(show);
    ui->pushButtonExport->setEnabled(show);
}

void ROIAnalysisUI::clearInfoLabels()
{
    for (QLabel* label : {ui->labelValueX, ui->labelValueY, ui->labelValueCounts, ui->labelValueMin,
                          ui->labelValueMean, ui->labelValueMax, ui->labelValueStandard, ui->labelValueNoise})
        label->clear();
}

void ROIAnalysisUI::resetUI()
{
    clearInfoLabels();
    // Callers block the combo's signals first; unblocked, moving to row 0 would run the index
    // handler and set the analysis type to 0.
    ui->comboBoxRoi->setCurrentIndex(0);
    ui->comboBoxRoi->setCurrentText(tr("None"));
    ui->pushButtonDelete->setEnabled(false);
    ui->pushButtonExport->setEnabled(false);
    ui->widgetDetail->hide();
}

void ROIAnalysisUI::initRoiComboBox()
{
    // When updateUI calls this the combo is already blocked; the blocker restores the earlier
    // state on leaving, so the combo stays blocked for the rest of updateUI.
    const QSignalBlocker blocker(ui->comboBoxRoi);
    ui->comboBoxRoi->clear();
    ui->comboBoxRoi->addItem(tr("None"));
    resetUI();
}

void ROIAnalysisUI::UpdatePanelDeck()
{
    updateUI();
    Coordinator::GetInstance()->UpdateROIAnalysisFlag();
    SheetWriter* writer = CurrentWriter();
    if (writer && writer->GetROIItems()->GetSelectedIndex() >= 0)
        writer->SetROIAnalysisInfo(0, 0);
}

void ROIAnalysisUI::slotUpdatePanelDeck()
{
    UpdatePanelDeck();
}

void ROIAnalysisUI::on_pushButtonAdd_clicked()
{
    if (SheetWriter* writer = CurrentWriter())
        writer->AddROIItem();
    // Has to precede updateUI, which under any other type would fall back to "None" and hide the
    // regions.
    SheetWriter::SetAnalysisType(kRoiAnalysis);
    updateUI();
}

void ROIAnalysisUI::on_pushButtonDelete_clicked()
{
    const int i = ui->comboBoxRoi->currentIndex();
    SheetWriter* writer = CurrentWriter();
    if (i <= 0 || !writer)
        return;
    const int k = i - 1;
    writer->DeleteROIItem(k);
    // Deleting a later item leaves item 0 in place, so the analysis goes on. Deleting item 0 sets
    // type 0, and updateUI then shows "None". For example, row 3 is k 2 and keeps the analysis
    // running.
    if (k != 0) {
        SheetWriter::SetAnalysisType(kRoiAnalysis);
    } else {
        SheetWriter::SetAnalysisType(0);
        writer->SetROIAnalysisInfo(-1, 0);
    }
    updateUI();
}

void ROIAnalysisUI::UpdateObserver(int code, void* data)
{
    SheetWriter* writer = CurrentWriter();
    if (!writer)
        return;
    if (code == NotifyId::RoiRectangleChanged) {
        // The data is an optional pointer to an item index; null stands for -1, no selection.
        writer->SelectCurrentROIItem(data ? *static_cast<int*>(data) : -1);
        updateUI();
    } else if (code == NotifyId::AnalysisTypeChanged && SheetWriter::GetAnalysisType() != kRoiAnalysis) {
        // Another analysis has just been chosen. Without the blocker, resetUI's move to "None"
        // would run the index handler, which would overwrite that choice with type 0.
        const QSignalBlocker blocker(ui->comboBoxRoi);
        writer->SetROIAnalysisInfo(-1, 0);
        resetUI();
        writer->GetROIItems()->ShowAllROIItem(false);
        emit sigalUpdateIntensityHistogram();
    }
}

void ROIAnalysisUI::on_comboBoxRoi_currentIndexChanged(int index)
{
    SheetWriter* writer = CurrentWriter();
    // Clearing an unblocked combo, as updateItemNames does, reports index -1; that is not a choice
    // and must not reach the writer.
    if (index < 0 || !writer)
        return;
    SheetWriter::SetAnalysisType(index != 0 ? kRoiAnalysis : 0);
    // Row 0 passes -1 and so drops the selection.
    writer->SelectCurrentROIItem(index - 1);
    updateUI();
}

void ROIAnalysisUI::selectChannel(int channel)
{
    SheetWriter* writer = CurrentWriter();
    if (!writer)
        return;
    // The channel is set first, so that the item is selected again with the new channel already in
    // place. A combo with one row holds only "None", and there is nothing to select again.
    writer->SetSelectedChannel(channel);
    if (ui->comboBoxRoi->count() > 1)
        writer->SelectCurrentROIItem(ui->comboBoxRoi->currentIndex() - 1);
    updateUI();
}

void ROIAnalysisUI::on_pushButtonRGB_clicked()
{
    selectChannel(0);
}

void ROIAnalysisUI::on_pushButtonR_clicked()
{
    selectChannel(1);
}

void ROIAnalysisUI::on_pushButtonG_clicked()
{
    selectChannel(2);
}

void ROIAnalysisUI::on_pushButtonB_clicked()
{
    selectChannel(3);
}

void ROIAnalysisUI::on_pushButtonExport_clicked()
{
    if (SheetWriter* writer = CurrentWriter())
        writer->ExportAllROIAnalysisInfo();
}

void ROIAnalysisUI::on_checkBoxExport_stateChanged(int state)
{
    SettingsHub::GetInstance()->SetExportDuringAcquireFlag(state != 0);
}

void ROIAnalysisUI::slotUpdateROIUI()
{
    clearInfoLabels();
    // updateUI does not touch the chart, so the old bars have to be removed here.
    chart->Clear();
    qCDebug(lcPanelDeck, "ROIAnalysisUI::updateUIWhenStopCapturing");
    updateUI();
}

// A non-empty list refills the combo without blocking it: the change of index
// that follows selects "None" through the combo's own handler.
void ROIAnalysisUI::updateItemNames(QStringList itemNames)
{
    if (itemNames.isEmpty()) {
        initRoiComboBox();
        return;
    }
    ui->comboBoxRoi->clear();
    ui->comboBoxRoi->addItem(tr("None"));
    ui->comboBoxRoi->addItems(itemNames);
    ui->pushButtonDelete->setEnabled(true);
    ui->pushButtonExport->setEnabled(true);
}

void ROIAnalysisUI::slotUpdateRoiIntensityInfomation(ROI_ANALYSIS_INFO value)
{
    // QRect's right and bottom are inclusive: left 10 and width 5 read "10 to 14". The pixel count
    // is therefore width times height, multiplied in 64 bits so that a large region does not
    // overflow.
    const QRect& r = value.rect;
    ui->labelValueX->setText(QStringLiteral("%1 to %2").arg(r.left()).arg(r.right()));
    ui->labelValueY->setText(QStringLiteral("%1 to %2").arg(r.top()).arg(r.bottom()));
    ui->labelValueCounts->setText(QString::number(qint64(r.width()) * r.height()));
    ui->labelValueMean->setText(QString::number(value.mean, 'f', 2));
    ui->labelValueMin->setText(QString::number(value.minimum));
    ui->labelValueMax->setText(QString::number(value.maximum));
    ui->labelValueStandard->setText(QString::number(value.standardDeviation, 'f', 3));
    ui->labelValueNoise->setText(value.standardDeviation == 0.0 ? QStringLiteral("-")
                                                                : QString::number(value.noise, 'f', 5));
    ui->labelMinGray->setText(QString::number(value.minimum));
    ui->labelMaxGray->setText(QString::number(value.maximum));
    // An empty histogram leaves the previous bars in place. Taking the smaller of binCount and the
    // real size keeps SetData from reading past the end of the data.
    if (!value.histogram.isEmpty())
        chart->SetData(value.histogram.constData(), std::min(value.binCount, int(value.histogram.size())),
                       value.minimum, value.maximum);
}
