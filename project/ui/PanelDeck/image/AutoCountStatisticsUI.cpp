/*
 * Shows the statistics that ObjectTally delivers as rows of text, in a table whose height is fixed
 * to its content. FitHeight runs after a fill and again when the horizontal scroll bar's range
 * changes, because that bar needs height of its own.
 */
#include "AutoCountStatisticsUI.h"

#include "ui_AutoCountStatisticsUI.h"

#include "ObjectTally.h"

#include <QHeaderView>
#include <QScrollBar>

AutoCountStatisticsUI::AutoCountStatisticsUI(QWidget* parent)
    : CountResultPane(parent, PANE_AUTO_COUNT_STATISTICS), ui(new Ui::AutoCountStatisticsUI)
{
    ui->setupUi(this);
    SetLayoutSpacing();
    connect(ui->tableWidget->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &AutoCountStatisticsUI::FitHeight);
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
    FitHeight();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void AutoCountStatisticsUI::FitHeight()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() == 0)
        return;
    QScrollBar* sideways = table->horizontalScrollBar();
    const int bar = sideways->maximum() > 0 ? sideways->sizeHint().height() : 0;
    // The added one is the header line: 7 rows at a header height of 20 with a frame of 1 and no
    // bar give 8 * 20 + 2 = 162.
    table->setFixedHeight((table->rowCount() + 1) * HeaderHeight(table) + 2 * table->frameWidth() + bar);
}
