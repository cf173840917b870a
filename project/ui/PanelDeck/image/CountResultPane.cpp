/*
 * Three triggers, the two ObjectTally signals and the calibration notification, all end in
 * UpdatePanelDeck, which is virtual in the pane base. The static helpers keep no state, so the
 * caller of FillTable brings all the rows.
 */
#include "CountResultPane.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "ObjectTally.h"
#include "SignalHub.h"

#include <QHeaderView>
#include <QTableWidget>

CountResultPane::CountResultPane(QWidget* parent, PANE_TYPE type) : DockShell(parent)
{
    paneType = type;
    SetVisible(false);
    ObjectTally* tally = ObjectTally::GetInstance();
    connect(tally, &ObjectTally::signalPrecisionChanged, this, &CountResultPane::slotUpdateUI);
    connect(tally, &ObjectTally::signalAutoCountDataChanged, this, &CountResultPane::slotUpdateUI);
}

void CountResultPane::UpdateObserver(int message, void*)
{
    if (message == NotifyId::CurrentCalibrationChanged)
        UpdatePanelDeck();
}

void CountResultPane::slotUpdateUI()
{
    UpdatePanelDeck();
}

bool CountResultPane::HasImageDocument()
{
    return Coordinator::GetInstance()->pictureStore != nullptr;
}

void CountResultPane::FillTable(QTableWidget* table, const QList<QStringList>& rows, int skipped)
{
    table->clear();
    // The header row is not counted: 4 rows give 3 table rows, and qMax turns the -1 of an empty
    // list into 0.
    table->setRowCount(qMax(0, rows.size() - 1));
    if (rows.isEmpty())
        return;
    CommonKit::SetTableWidgetHeaderAndColumnWidth(table, rows.first().mid(skipped), 2.0);
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        // With skipped = 2, entry 2 lands in column 0. The table owns the items it is given.
        for (int j = skipped; j < row.size(); ++j)
            table->setItem(i - 1, j - skipped, new QTableWidgetItem(row.at(j)));
    }
    CommonKit::StretchColumnsOverTitles(table);
}

int CountResultPane::HeaderHeight(QTableWidget* table)
{
    return table->horizontalHeader()->sizeHint().height();
}
