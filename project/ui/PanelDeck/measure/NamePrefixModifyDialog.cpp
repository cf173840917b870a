/*
 * Shows the configured names with their prefixes in two tables and writes each edited prefix
 * straight back to the settings. The graphics table stores a prefix under the type name found in
 * its row, whereas the data type table uses the row number itself. The rows of the second table
 * must therefore stay in the order in which the settings deliver them.
 */
#include "NamePrefixModifyDialog.h"

#include "ui_NamePrefixModifyDialog.h"

#include "MeasureConfigManager.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidgetItem>

NamePrefixModifyDialog::NamePrefixModifyDialog(QWidget* parent)
    : ModalKit(parent), ui(new Ui::NamePrefixModifyDialog)
{
    ui->setupUi(this);
    SetFrameLayout(ui->horizontalLayout, tr("Config"), true);
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    FillPrefixTable(ui->tableWidgetGraphicsName, config->GetGraphicsNamePrefixModifyTable());
    FillPrefixTable(ui->tableWidgetDataTypeName, config->GetDataTypeNamePrefixModifyTable());
    // Connected after both tables are filled, so that only later edits reach the settings.
    connect(ui->tableWidgetGraphicsName, &QTableWidget::cellChanged, this,
            &NamePrefixModifyDialog::slotGraphicsNamePrefixChanged);
    connect(ui->tableWidgetDataTypeName, &QTableWidget::cellChanged, this,
            &NamePrefixModifyDialog::slotDataTypeNamePrefixChanged);
}

NamePrefixModifyDialog::~NamePrefixModifyDialog()
{
    delete ui;
}

void NamePrefixModifyDialog::FillPrefixTable(QTableWidget* table, const QList<QStringList>& columns)
{
    // The first column decides the number of rows, so it has to exist and hold at least one name.
    if (columns.isEmpty() || columns.first().isEmpty())
        return;
    // Holds back cellChanged until the method returns; otherwise a refill after the connections
    // are made would store every prefix again.
    const QSignalBlocker blocker(table);
    const int rows = columns.first().size();
    table->setColumnCount(columns.size());
    table->setRowCount(rows);
    table->setHorizontalHeaderLabels({tr("Name"), tr("Prefix")});
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < columns.size(); ++column) {
        for (int row = 0; row < rows; ++row) {
            // value() gives an empty text past the end of a list: with 5 names and 4 prefixes the
            // fifth prefix cell is empty.
            auto* item = new QTableWidgetItem(columns.at(column).value(row));
            if (column == 0)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, column, item);
        }
    }
}

void NamePrefixModifyDialog::slotGraphicsNamePrefixChanged(int row, int column)
{
    QTableWidget* table = ui->tableWidgetGraphicsName;
    // The name cell is the key for storing, so a row without one is skipped.
    if (column != 1 || !table->item(row, 0) || !table->item(row, 1))
        return;
    MeasureConfigManager::GetInstance()->SetGraphicsNamePrefixByTypeName(table->item(row, 0)->text(),
                                                                          table->item(row, 1)->text());
}

void NamePrefixModifyDialog::slotDataTypeNamePrefixChanged(int row, int column)
{
    // Only prefixes are editable; a name cell changes only by program.
    QTableWidgetItem* item = ui->tableWidgetDataTypeName->item(row, column);
    if (column != 1 || !item)
        return;
    // The row number is the key here; sorting this table would assign prefixes to the wrong data
    // types.
    MeasureConfigManager::GetInstance()->SetDataTypeNamePrefix(row, item->text());
}
