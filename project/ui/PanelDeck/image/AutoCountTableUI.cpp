/*
 * Lists the counted objects and ties the table's selection to the highlight kept by ObjectTally,
 * in both directions. A row index is passed on unchanged as the object index for highlighting,
 * deleting and selecting, so the rows must stay in the order in which GetObjectData delivers them.
 * Deleting only asks ObjectTally to remove the object; the table itself changes when
 * UpdatePanelDeck fills it again.
 */
#include "AutoCountTableUI.h"

#include "ui_AutoCountTableUI.h"

#include "ObjectTally.h"

#include <QCursor>
#include <QIcon>
#include <QMenu>

AutoCountTableUI::AutoCountTableUI(QWidget* parent)
    : CountResultPane(parent, PANE_AUTO_COUNT_TABLE), ui(new Ui::AutoCountTableUI)
{
    ui->setupUi(this);
    SetLayoutSpacing();

    QTableWidget* table = ui->tableWidget;
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Highlighting and deleting both take a single row index, so no more than one row may be
    // selected.
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setStyleSheet(
        QStringLiteral("QTableWidget::item:selected { background-color: rgb(51, 153, 255) }"));

    menu = new QMenu(this);
    deleteAction = menu->addAction(QIcon(QStringLiteral(":/iconEx/otherMenu/delete.png")), tr("Delete"));

    connect(table, &QTableWidget::cellClicked, this, &AutoCountTableUI::slotHighlightObject);
    connect(table, &QTableWidget::customContextMenuRequested, this,
            &AutoCountTableUI::slotTableWidgetPopupMenu);
    connect(deleteAction, &QAction::triggered, this, &AutoCountTableUI::slotDelete);
    connect(ObjectTally::GetInstance(), &ObjectTally::signalAutoCountHighlightObject, this,
            &AutoCountTableUI::slotAutoCountHighlightObject);
}

AutoCountTableUI::~AutoCountTableUI()
{
    delete ui;
}

void AutoCountTableUI::UpdatePanelDeck()
{
    if (!HasImageDocument())
        return;
    QList<QStringList> rows;
    ObjectTally::GetInstance()->GetObjectData(rows);
    if (rows.isEmpty())
        return;
    QTableWidget* table = ui->tableWidget;
    // The number column is the table's own row numbering.
    FillTable(table, rows, 1);
    const int height = HeaderHeight(table);
    for (int row = 0; row < table->rowCount(); ++row)
        table->setRowHeight(row, height);
}

void AutoCountTableUI::slotHighlightObject(int row, int)
{
    ObjectTally::GetInstance()->HighlightObject(row);
}

void AutoCountTableUI::slotTableWidgetPopupMenu(QPoint pos)
{
    // Only over a cell; the right press has made its row current.
    if (!ui->tableWidget->itemAt(pos))
        return;
    // The slot's position is relative to the table, while exec expects screen coordinates, hence
    // the cursor position.
    menu->exec(QCursor::pos());
}

void AutoCountTableUI::slotDelete()
{
    // With no current row there is nothing to delete.
    const int row = ui->tableWidget->currentRow();
    if (row < 0)
        return;
    ObjectTally::GetInstance()->DeleteObjectData(row);
}

void AutoCountTableUI::slotAutoCountHighlightObject(int index)
{
    // Selecting by code does not emit cellClicked, so this does not send the highlight back to
    // ObjectTally.
    ui->tableWidget->selectRow(index);
}
