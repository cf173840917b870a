/*
 * Switches manual class counting on and off and edits the class list of the current view's
 * ClassCountManager. An edit goes to the manager first, and UpdatePanelDeck then rebuilds the
 * table from it, so the table shows what the manager accepted. Whether counting is on is held
 * outside the pane, in the manager's start state and in SheetWriter's analysis type; the check box
 * and the controls have to follow both. UpdateObserver does this when the change comes from
 * elsewhere.
 */
#include "ClassCountUI.h"

#include "ui_ClassCountUI.h"

#include "ClassCountManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "NoticeBox.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "ViewRegistry.h"

#include <QColorDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSet>
#include <QSignalBlocker>

namespace {

// The report manager's analysis type while manual class counting is on.
constexpr int kClassCountAnalysis = 5;

} // namespace

ClassCountUI::ClassCountUI(QWidget* parent) : DockShell(parent), ui(new Ui::ClassCountUI)
{
    ui->setupUi(this);
    paneType = PANE_MANUAL_CLASS_COUNT;
    SetFrameLayout(ui->verticalLayout, true);

    QTableWidget* table = ui->tableWidget;
    CommonKit::SetTableWidgetHeaderAndColumnWidth(table, {tr("Current"), tr("Name"), tr("Color"), tr("Size")},
                                                  1.5);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    connect(table, &QTableWidget::cellClicked, this, &ClassCountUI::slotTableWidgetCellClicked);
    // This signal is emitted for changes made by code too, not only for typed ones, which is why
    // UpdatePanelDeck blocks the table's signals.
    connect(table, &QTableWidget::cellChanged, this, &ClassCountUI::slotTableWidgetCellChanged);
    // Matches the state before counting is switched on: the list can be edited only while counting
    // is on.
    SetCountControlsEnabled(false);
}

ClassCountUI::~ClassCountUI()
{
    delete ui;
}

ClassCountManager* ClassCountUI::Counter()
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    return desk ? desk->GetClassCountManager() : nullptr;
}

void ClassCountUI::SetCountControlsEnabled(bool enabled)
{
    for (QWidget* control :
         {static_cast<QWidget*>(ui->pushButtonAddClass), static_cast<QWidget*>(ui->pushButtonDeleteClass),
          static_cast<QWidget*>(ui->pushButtonUndo), static_cast<QWidget*>(ui->pushButtonReset),
          static_cast<QWidget*>(ui->pushButtonDefault), static_cast<QWidget*>(ui->tableWidget)})
        control->setEnabled(enabled);
}

void ClassCountUI::on_checkBox_clicked(bool checked)
{
    ClassCountManager* counter = Counter();
    // The click has already toggled the box when this slot runs, so it has to be set back. Doing
    // so by code does not emit clicked again.
    if (!counter) {
        // No view to count on: the box keeps showing the process-wide state.
        ui->checkBox->setChecked(ClassCountManager::IsStartCount());
        return;
    }
    SetCountControlsEnabled(checked);
    ClassCountManager::SetStartCountState(checked);
    SheetWriter::SetAnalysisType(checked ? kClassCountAnalysis : 0);
    // Counting needs a class to add points to, so an empty list gets its first one here. With
    // classes present the list is unchanged and needs no refresh.
    if (checked && counter->GetTotalClass() == 0) {
        counter->NewClassType();
        UpdatePanelDeck();
    }
}

// Builds a round colour mark for a table cell. The result has no parent; the table takes ownership
// through setCellWidget. A radius of half the side turns the square label into a disc: a side of
// 10 gets a radius of 5. The alpha part of the colour is not used.
QWidget* ClassCountUI::ColorSwatch(const QColor& color, int height)
{
    auto* frame = new QFrame;
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* swatch = new QLabel(frame);
    const int size = CommonKit::GetActualSize(10);
    swatch->setFixedSize(size, size);
    swatch->setStyleSheet(
        QStringLiteral("border: 1px solid black; border-radius: %1px; background: rgb(%2, %3, %4); ")
            .arg(size / 2)
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue()));
    layout->addWidget(swatch);
    frame->setFixedHeight(height);
    return frame;
}

void ClassCountUI::UpdatePanelDeck()
{
    QTableWidget* table = ui->tableWidget;
    // Without this, each setItem below would emit cellChanged, and slotTableWidgetCellChanged
    // would call this method again in the middle of the fill.
    const QSignalBlocker blocker(table);
    ui->checkBoxDataTable->setChecked(DockShell::IsPaneVisible(PANE_CLASS_COUNT_TABLE));
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    // Rows follow the order of this list, so a row number serves as the class index in the calls
    // to the manager.
    const QList<ClassCountManager::CLASS_COUNT_INFO*>& classes = *counter->GetCountClassList();
    const int height = table->horizontalHeader()->sizeHint().height();
    table->clearContents();
    table->setRowCount(classes.size());
    // One more line than there are classes, for the header: 3 classes at a height of 24 give 96.
    table->setFixedHeight((classes.size() + 1) * height);
    for (int i = 0; i < classes.size(); ++i) {
        const ClassCountManager::CLASS_COUNT_INFO* info = classes.at(i);
        table->setRowHeight(i, height);
        auto* current = new QTableWidgetItem;
        current->setTextAlignment(Qt::AlignCenter);
        // Just the row of the current class is marked, so a rebuild also clears the mark of the
        // class chosen before.
        current->setCheckState(i == counter->GetCurrentClass() ? Qt::Checked : Qt::Unchecked);
        table->setItem(i, 0, current);
        table->setItem(i, 1, new QTableWidgetItem(info->name));
        table->setCellWidget(i, 2, ColorSwatch(info->color, height));
        table->setItem(i, 3, new QTableWidgetItem(QString::number(info->size)));
    }
}

void ClassCountUI::UpdateObserver(int message, void*)
{
    if (message == NotifyId::PaneConfigChanged) {
        UpdatePanelDeck();
    } else if (message == NotifyId::AnalysisTypeChanged &&
               SheetWriter::GetAnalysisType() != kClassCountAnalysis) {
        // The analysis type has moved away from class counting, so box and controls are set again
        // from the manager's start state, not from what the box shows.
        const bool on = ClassCountManager::IsStartCount();
        ui->checkBox->setChecked(on);
        SetCountControlsEnabled(on);
    }
    // Choosing a measuring tool ends class counting. Unchecking the box by code does not run
    // on_checkBox_clicked, so its other effects are repeated here. Box and start state are cleared
    // before the analysis type, so that a notification sent by that last call would find counting
    // already off.
    if (ui->checkBox->isChecked() && message == NotifyId::MeasureToolChosen) {
        ui->checkBox->setChecked(false);
        SetCountControlsEnabled(false);
        ClassCountManager::SetStartCountState(false);
        SheetWriter::SetAnalysisType(0);
    }
}

void ClassCountUI::on_pushButtonAddClass_clicked()
{
    if (ClassCountManager* counter = Counter()) {
        counter->NewClassType();
        UpdatePanelDeck();
    }
}

void ClassCountUI::on_pushButtonDeleteClass_clicked()
{
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    // The selection is made of cells, so one row can turn up several times: cells 1 and 3 of row 2
    // must give row 2 once. The set also loses the order, and DeleteClass receives the rows in no
    // particular sequence.
    QSet<int> rows;
    for (const QModelIndex& index : ui->tableWidget->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    if (rows.isEmpty())
        return;
    counter->DeleteClass(rows.values());
    UpdatePanelDeck();
}

void ClassCountUI::on_pushButtonUndo_clicked()
{
    // The list shows no counts: no refresh.
    if (ClassCountManager* counter = Counter())
        counter->Undo();
}

void ClassCountUI::on_pushButtonReset_clicked()
{
    if (ClassCountManager* counter = Counter()) {
        counter->Reset();
        UpdatePanelDeck();
    }
}

void ClassCountUI::on_pushButtonDefault_clicked()
{
    if (ClassCountManager* counter = Counter()) {
        counter->SetDefaultClassSize();
        UpdatePanelDeck();
    }
}

void ClassCountUI::on_checkBoxDataTable_clicked(bool checked)
{
    ViewRegistry::SetVisible(PANE_CLASS_COUNT_TABLE, checked);
}

void ClassCountUI::slotTableWidgetCellClicked(int row, int column)
{
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    if (column == 0) {
        // The marks act as one exclusive choice.
        counter->SetCurrentClass(row);
        UpdatePanelDeck();
    } else if (column == 2) {
        // The dialog starts from transparent, not from the class's present colour. A cancelled
        // dialog returns an invalid colour, and the class then keeps its own.
        const QColor chosen =
            QColorDialog::getColor(Qt::transparent, this, QString(), QColorDialog::ShowAlphaChannel);
        if (!chosen.isValid())
            return;
        // Alpha is forced to opaque. Otherwise a user who picks a colour but leaves the starting
        // alpha of 0 would get an invisible one: (200, 30, 0, 0) is stored as (200, 30, 0, 255).
        counter->SetClassColor(row, QColor(chosen.red(), chosen.green(), chosen.blue(), 255));
        UpdatePanelDeck();
    }
}

void ClassCountUI::slotTableWidgetCellChanged(int row, int column)
{
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    const QTableWidgetItem* item = ui->tableWidget->item(row, column);
    // A cell without an item counts as empty text.
    const QString text = item ? item->text() : QString();
    // A toggled mark in column 0 arrives here as well but matches neither branch;
    // slotTableWidgetCellClicked makes that choice.
    if (column == 1) {
        if (counter->IsClassNameExist(text, row))
            NoticeBox::about(this, tr("Warning"), tr("The class name already exists."));
        else
            counter->SetClassName(row, text);
        // Needed after a refusal too: the cell still holds the typed text, and the rebuild puts
        // the stored name back.
        UpdatePanelDeck();
    } else if (column == 3) {
        // The text is passed on as typed, and the refresh then shows the size that the manager
        // holds.
        counter->SetClassSize(row, text);
        UpdatePanelDeck();
    }
    // Lets ClassCountTableUI read its rows again, since they carry the class names.
    GlobalNotifyObserver(NotifyId::ClassCountChanged, nullptr);
}
