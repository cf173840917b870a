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

void CountResultPane::SetHeader(QTableWidget* table, const QStringList& header)
{
    CommonKit::SetTableWidgetHeaderAndColumnWidth(table, header, 2.0);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

int CountResultPane::HeaderHeight(QTableWidget* table)
{
    return table->horizontalHeader()->sizeHint().height();
}
