/*
 * Edits the standard tracks and the custom track list held by SpectrumUIManager and shows the
 * controls that belong to the current mode. A handler passes one value or action on and then calls
 * UpdateUI, which reloads the seven spin boxes and, in custom mode, rebuilds the table. The table
 * is only a picture of the manager's list, and its row numbers serve as list indexes. When
 * multi-track is switched on, the camera is prepared before the flag is set.
 */
#include "MultiTrackUI.h"

#include "ui_MultiTrackUI.h"

#include "CommonKit.h"
#include "LiveView.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"
#include "SettingsHub.h"
#include "SpectrumCameraPrep.h"
#include "SpectrumUIManager.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

#include <memory>
#include <vector>

namespace {
using panes::Spectrum;
} // namespace

MultiTrackUI::MultiTrackUI(QWidget* parent) : DockShell(parent), ui(new Ui::MultiTrackUI)
{
    ui->setupUi(this);
    paneType = PANE_MULTI_TRACK;
    SetFrameLayout(ui->verticalLayoutUI, true);

    QTableWidget* table = ui->tableWidget;
    // The three columns match the comma-separated parts that RefreshCustomTrackTable splits out of
    // each track.
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Start"), tr("End"), tr("Height")});
    table->setColumnWidth(0, CommonKit::GetActualSize(80));
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setTextElideMode(Qt::ElideNone);

    connect(ui->spinBoxStart, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotStandardStartChanged);
    connect(ui->spinBoxHeight, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotStandardHeightChanged);
    connect(ui->spinBoxChannelCycle, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotStandardCycleChanged);
    connect(ui->spinBoxNumber, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotStandardNumberChanged);
    connect(ui->spinBoxCustomStart, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotCustomStartChanged);
    connect(ui->spinBoxCustomEnd, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotCustomEndChanged);
    connect(ui->spinBoxCustomHeight, &QSpinBox::editingFinished, this, &MultiTrackUI::SlotCustomHeightChanged);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateMeasurePanelDeck, this,
            &MultiTrackUI::slotUpdateUI, Qt::QueuedConnection);
    connect(LiveView::GetInstance(), &LiveView::signalImageSizeChanged, this,
            &MultiTrackUI::SlotPreviewImageSizeChanged);
}

MultiTrackUI::~MultiTrackUI() { delete ui; }

void MultiTrackUI::UpdatePanelDeck() { UpdateUI(); }

bool MultiTrackUI::IsSupport() { return SettingsHub::GetInstance()->GetViewType() == SettingsHub::CameraView; }

void MultiTrackUI::slotUpdateUI() { UpdateUI(); }

void MultiTrackUI::SlotStandardStartChanged()
{
    Spectrum()->SetStandardTrackStart(ui->spinBoxStart->value());
    UpdateUI();
}

void MultiTrackUI::SlotStandardHeightChanged()
{
    Spectrum()->SetStandardTrackHeight(ui->spinBoxHeight->value());
    UpdateUI();
}

void MultiTrackUI::SlotStandardCycleChanged()
{
    Spectrum()->SetStandardTrackCycle(ui->spinBoxChannelCycle->value());
    UpdateUI();
}

void MultiTrackUI::SlotStandardNumberChanged()
{
    Spectrum()->SetStandardTrackNumber(ui->spinBoxNumber->value());
    UpdateUI();
}

// Sets the proposed start for the next added track. If the manager adjusts the end or height to
// fit, UpdateUI shows that too.
void MultiTrackUI::SlotCustomStartChanged()
{
    Spectrum()->SetCustomTrackStart(ui->spinBoxCustomStart->value());
    UpdateUI();
}

void MultiTrackUI::SlotCustomHeightChanged()
{
    Spectrum()->SetCustomTrackHeight(ui->spinBoxCustomHeight->value());
    UpdateUI();
}

void MultiTrackUI::SlotCustomEndChanged()
{
    // Kept for the log line, which shows the typed end beside the one the manager holds; UpdateUI
    // then overwrites the box.
    const int typed = ui->spinBoxCustomEnd->value();
    Spectrum()->SetCustomTrackEnd(typed);
    qCDebug(lcPanelDeck, "MultiTrackUI::SlotCustomEndChanged():%d, end:%d", typed, Spectrum()->GetCustomTrackEnd());
    UpdateUI();
}

// The custom tracks are rows of the image whose size has just changed, so they are dropped rather
// than carried over. The standard settings are not touched here.
void MultiTrackUI::SlotPreviewImageSizeChanged()
{
    Spectrum()->ClearCustomTrack();
    UpdateUI();
}

void MultiTrackUI::on_checkBoxOn_clicked(bool checked)
{
    // Switching off does not bring back the earlier binning or region.
    if (checked)
        spectrumpanes::PrepareCameraForSpectrum();
    Spectrum()->SetMultiTrackOnFlag(checked);
    emit SettingsHub::GetInstance()->signalUpdateMeasurePanelDeck();
    UpdateUI();
}

void MultiTrackUI::on_radioButtonStandard_clicked(bool checked)
{
    if (!checked)
        return;
    Spectrum()->SetMultiTrackModeStandard();
    UpdateUI();
}

void MultiTrackUI::on_radioButtonCustom_clicked(bool checked)
{
    if (!checked)
        return;
    Spectrum()->SetMultiTrackModeCustom();
    UpdateUI();
}

void MultiTrackUI::on_pushButtonCustomAdd_clicked(bool)
{
    Spectrum()->AddCustomTrack();
    UpdateUI();
    // Scrolling comes after UpdateUI because the row of a new track exists only once the table is
    // rebuilt.
    ui->tableWidget->scrollToBottom();
}

void MultiTrackUI::on_pushButtonCustomDelete_clicked(bool)
{
    // -1 means that no cell is current. Otherwise the row is used as the list index, which holds
    // only while the table keeps the manager's order; with a sorted table the wrong track would be
    // deleted.
    const int row = ui->tableWidget->currentRow();
    if (row == -1)
        return;
    Spectrum()->DeleteCustomTrack(row);
    UpdateUI();
}

void MultiTrackUI::RefreshCustomTrackTable()
{
    QTableWidget* table = ui->tableWidget;
    const QStringList tracks = Spectrum()->GetCustomTrackStringList();
    table->clearContents();
    table->setRowCount(tracks.size());
    for (int row = 0; row < tracks.size(); ++row) {
        // A track text such as "10,19,10" fills Start 10, End 19 and Height 10. Parts beyond the
        // third column are dropped, and missing ones leave their cells empty.
        const QStringList parts = tracks.at(row).split(QLatin1Char(','));
        for (int column = 0; column < parts.size() && column < table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(parts.at(column));
            item->setTextAlignment(Qt::AlignCenter);
            // An edit made in the table would not reach the manager, so the cells are read-only.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, item);
        }
    }
}

void MultiTrackUI::UpdateUI()
{
    SpectrumUIManager* spectrum = Spectrum();
    QSpinBox* const boxes[] = {ui->spinBoxStart,       ui->spinBoxHeight,      ui->spinBoxNumber,
                               ui->spinBoxChannelCycle, ui->spinBoxCustomStart, ui->spinBoxCustomHeight,
                               ui->spinBoxCustomEnd};
    // The blockers live until the function returns; a spin box added to the refresh belongs in the
    // list above as well.
    std::vector<std::unique_ptr<QSignalBlocker>> blockers;
    for (QSpinBox* box : boxes)
        blockers.push_back(std::make_unique<QSignalBlocker>(box));

    const bool on = spectrum->GetMultiTrackOnFlag();
    ui->checkBoxOn->setChecked(on);
    ui->groupBoxChannel->setVisible(on);

    const bool standard = spectrum->IsMultiTrackModeStandard();
    const bool custom = spectrum->IsMultiTrackModeCustom();
    ui->widgetStandard->setVisible(standard);
    if (standard)
        ui->radioButtonStandard->setChecked(true);
    ui->widgetCustom->setVisible(custom);
    if (custom)
        ui->radioButtonCustom->setChecked(true);

    ui->spinBoxHeight->setMinimum(1);
    // QSpinBox clamps setValue to its range, so the range comes first: a kept count of 1 would
    // show as 2, with the manager's value unchanged.
    ui->spinBoxNumber->setRange(2, 20);
    ui->spinBoxStart->setValue(spectrum->GetStandardTrackStart());
    ui->spinBoxHeight->setValue(spectrum->GetStandardTrackHeight());
    ui->spinBoxNumber->setValue(spectrum->GetStandardTrackNumber());
    ui->spinBoxChannelCycle->setValue(spectrum->GetStandardTrackCycle());
    ui->spinBoxCustomStart->setValue(spectrum->GetCustomTrackStart());
    ui->spinBoxCustomHeight->setValue(spectrum->GetCustomTrackHeight());
    ui->spinBoxCustomEnd->setValue(spectrum->GetCustomTrackEnd());
    ui->spinBoxCustomHeight->setMinimum(1);
    ui->spinBoxStart->setMinimum(0);

    // Outside custom mode the table is hidden and may be out of date; switching to custom runs
    // UpdateUI, which fills it.
    if (custom)
        RefreshCustomTrackTable();
}
