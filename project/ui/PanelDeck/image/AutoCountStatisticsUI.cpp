#include "AutoCountStatisticsUI.h"

#include "ui_AutoCountStatisticsUI.h"

#include "ObjectTally.h"

#include <QHeaderView>

AutoCountStatisticsUI::AutoCountStatisticsUI(QWidget* parent)
    : CountResultPane(parent, PANE_AUTO_COUNT_STATISTICS), ui(new Ui::AutoCountStatisticsUI)
{
    ui->setupUi(this);
    SetLayoutSpacing();
}

AutoCountStatisticsUI::~AutoCountStatisticsUI()
{
    delete ui;
}

void AutoCountStatisticsUI::UpdatePanelDeck()
{
    if (!HasImageDocument())
        return;
    QList<QStringList> rows;
    ObjectTally::GetInstance()->GetStatisticsData(rows);
    if (rows.isEmpty())
        return;
    QTableWidget* table = ui->tableWidget;
    table->clear();
    table->setRowCount(rows.size() - 1);
    SetHeader(table, rows.first());
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        for (int j = 0; j < row.size(); ++j)
            table->setItem(i - 1, j, new QTableWidgetItem(row.at(j)));
    }
    table->setFixedHeight((table->rowCount() + 1) * HeaderHeight(table));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}
