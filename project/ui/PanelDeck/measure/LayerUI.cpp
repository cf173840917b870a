/*
 * Shows the desk's layers as a table and turns clicks and buttons into calls on the desk. A table
 * row number is also the layer index handed to the desk, with row 0 as the background layer. Each
 * edit goes to the desk first and UpdatePanelDeck then rebuilds the rows from it, so the table
 * never holds a state of its own. The same rebuild runs when the measurement graphics list or the
 * graphics selection changes.
 */
#include "LayerUI.h"

#include "ui_LayerUI.h"

#include "LayerEditDlg.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "MeasureConfigManager.h"
#include "NoticeBox.h"
#include "SignalHub.h"

#include <QHeaderView>
#include <QTableWidgetItem>

#include <memory>

namespace {

// The flags leave out Qt::ItemIsUserCheckable, so a click cannot flip the tick by itself; it
// changes when the table is rebuilt from the desk.
QTableWidgetItem* CheckItem(bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

} // namespace

LayerUI::LayerUI(QWidget* parent) : DockShell(parent), ui(new Ui::LayerUI)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a button in the
    // form cuts it off from its slot without a compile error.
    ui->setupUi(this);
    paneType = PANE_MEASURE_LAYER;

    QTableWidget* table = ui->tableWidget;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setRowCount(0);
    CommonKit::SetTableWidgetHeaderAndColumnWidth(table, {tr("Current"), tr("Visible"), tr("Name")}, 1.0);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(table, &QTableWidget::cellClicked, this, &LayerUI::slotTableWidgetCellClicked);

    SetFrameLayout(ui->verticalLayout, true);
    ui->pushButtonSaveStartMeasurement->hide();
    connect(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalMeasureGraphicsListChanged, this,
            &LayerUI::slotUpdateUI);
}

LayerUI::~LayerUI()
{
    delete ui;
}

void LayerUI::slotUpdateUI()
{
    UpdatePanelDeck();
}

void LayerUI::UpdatePanelDeck()
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    // A disabled pane, or one without a desk, keeps the rows it has.
    if (!isEnabled() || !desk)
        return;
    QList<LAYER_PROPERTY> layers;
    desk->GetAllLayerProperty(layers);
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(layers.size());
    table->clearContents();
    const int rowHeight = table->horizontalHeader()->height();
    for (int i = 0; i < layers.size(); ++i) {
        const LAYER_PROPERTY& layer = layers.at(i);
        table->setItem(i, 2, new QTableWidgetItem(layer.name));
        table->setItem(i, 0, CheckItem(layer.current));
        table->setItem(i, 1, CheckItem(layer.visible));
        table->setRowHeight(i, rowHeight);
    }
    // The table shows its rows and the header, without a scroll bar.
    const int height = layers.isEmpty() ? 0 : int(table->rowHeight(0) * (layers.size() + 1.5));
    // Rows are as high as the header, so the extra 1.5 rows are the header and half a row to
    // spare: three layers at 24 pixels give 24 * 4.5 = 108.
    table->setFixedHeight(height);
}

void LayerUI::UpdateObserver(int message, void* param)
{
    Q_UNUSED(param);
    if (message == NotifyId::GraphicsSelectionChanged)
        UpdatePanelDeck();
}

void LayerUI::slotTableWidgetCellClicked(int row, int column)
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    if (!desk)
        return;
    if (column == 0) {
        desk->SetCurrentLayer(row);
    } else if (column == 1) {
        // The flag to invert is read from the desk rather than from the tick, which may be older.
        const LAYER_PROPERTY layer = desk->GetLayerProperty(row);
        desk->SetLayerVisible(row, !layer.visible);
        desk->UpdateGraphicsViews();
    } else {
        return;
    }
    UpdatePanelDeck();
    // Rename and Delete work on the table's current row, so the clicked cell is made current after
    // the rebuild.
    ui->tableWidget->setCurrentCell(row, column);
}

void LayerUI::on_pushButtonNew_clicked()
{
    {
        LayerEditDlg dialog(Coordinator::GetInstance()->GetGaugeDesk(), -1, tr("New Layer"), this);
        dialog.exec();
    }
    UpdatePanelDeck();
}

void LayerUI::on_pushButtonRename_clicked()
{
    const int row = ui->tableWidget->currentRow();
    // Stops both for -1, when no row is current, and for 0, the background layer, which keeps its
    // name.
    if (row < 1)
        return;
    {
        LayerEditDlg dialog(Coordinator::GetInstance()->GetGaugeDesk(), row, tr("Rename Layer"), this);
        dialog.exec();
    }
    UpdatePanelDeck();
}

void LayerUI::on_pushButtonDelete_clicked()
{
    QTableWidget* table = ui->tableWidget;
    const int row = table->currentRow();
    if (row < 0)
        return;
    if (row == 0) {
        // The background layer stays; it is never deleted with its graphics.
        NoticeBox::about(this, tr("Attention"), tr("Sorry. The background layer can't be deleted."));
        return;
    }
    // The tick dates from the last refresh; a missing item counts as not current.
    const QTableWidgetItem* current = table->item(row, 0);
    if (current && current->checkState() == Qt::Checked) {
        NoticeBox::about(this, tr("Attention"), tr("Sorry. The current layer can't be deleted."));
        return;
    }
    if (GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk())
        desk->DeleteLayer(row);
    UpdatePanelDeck();
}

void LayerUI::on_pushButtonSaveStartMeasurement_clicked()
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    if (!desk)
        return;
    if (desk->SaveAllGraphics(CommonKit::GetConfigurePath(QStringLiteral("startMeasurement"))))
        NoticeBox::about(this, QString(), tr("Successfully saved."));
    else
        NoticeBox::about(this, tr("Warning"), tr("The measurements could not be saved."));
}
