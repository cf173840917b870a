#include "CameraLogUI.h"

#include "ui_CameraLogUI.h"

#include "CameraLogManager.h"
#include "CommonKit.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableWidgetItem>

CameraLogUI::CameraLogUI(QWidget* parent) : DockShell(parent), ui(new Ui::CameraLogUI)
{
    ui->setupUi(this);
    paneType = PANE_CAMERA_LOG;
    CameraLogManager* log = CameraLogManager::GetInstance();

    QTableWidget* table = ui->tableWidget;
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Index"), tr("Description")});
    // At least as wide as the longest index the log can show ("[1000]" and
    // a date and time) in the table's font, so the time is never cut off.
    const QString widest = QStringLiteral("[%1] 0000-00-00 00:00:00").arg(CameraLogManager::kMaxEntries - 1);
    const int cellMargins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 6;
    table->setColumnWidth(0, qMax(CommonKit::GetActualSize(150),
                                  table->fontMetrics().horizontalAdvance(widest) + cellMargins));
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);

    connect(log, &CameraLogManager::SignalUpdateLogUI, this, &CameraLogUI::SlotUpdateLogTable);
}

CameraLogUI::~CameraLogUI() { delete ui; }

void CameraLogUI::UpdatePanelDeck() { SlotUpdateLogTable(); }

// The log grows by appending until it is full; from then on it drops its
// oldest entry for every new one, so the entry count stays and every row
// moves up by one. Rows are filled from the previous row count while the log
// grows, and all rows are rewritten once it is full (or shorter than the
// table), so the newest entry always reaches the bottom row.
void CameraLogUI::SlotUpdateLogTable()
{
    const QList<CameraLogManager::LogModel> entries = CameraLogManager::GetInstance()->GetLogMessages();
    QTableWidget* table = ui->tableWidget;
    const int shown = table->rowCount();
    const int count = entries.size();
    const bool rewrite = count < shown || count >= CameraLogManager::kMaxEntries;
    table->setRowCount(count);
    const int rowHeight = table->horizontalHeader()->height();
    for (int row = rewrite ? 0 : shown; row < count; ++row) {
        const CameraLogManager::LogModel& entry = entries.at(row);
        const QString index =
            QString::asprintf("[%d] ", row) + entry.dateTime.toString("yyyy-MM-dd hh:mm:ss");
        table->setItem(row, 0, new QTableWidgetItem(index));
        table->setItem(row, 1, new QTableWidgetItem(entry.description));
        table->setRowHeight(row, rowHeight);
    }
    if (count > 0 && (rewrite || count > shown))
        table->scrollToBottom();
}

void CameraLogUI::on_pushButtonExport_clicked() { CameraLogManager::GetInstance()->ExportLogMessage(); }
