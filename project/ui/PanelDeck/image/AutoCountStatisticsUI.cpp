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
    FillTable(table, rows, 0);
    table->setFixedHeight((table->rowCount() + 1) * HeaderHeight(table));
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}
