/*
 * Shows the class counts of the current view as two totals and a table, and exports them to a
 * workbook. The pane stores no counts: refresh and export each look up the manager through
 * Counter, so they work on the view that is current at that moment. A ClassCountChanged
 * notification triggers the refresh.
 */
#include "ClassCountTableUI.h"

#include "ui_ClassCountTableUI.h"

#include "../PanelDeckLog.h"
#include "../measure/CalibrationForm.h"

#include "ClassCountManager.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "GaugeDesk.h"
#include "NoticeBox.h"
#include "SaveFileDialog.h"
#include "SignalHub.h"

#include <QDateTime>
#include <QDir>
#include <QHeaderView>

namespace {

// Null while there is no current measurement manager, so callers test the result before using it.
ClassCountManager* Counter()
{
    GaugeDesk* desk = Coordinator::GetInstance()->GetGaugeDesk();
    return desk ? desk->GetClassCountManager() : nullptr;
}

} // namespace

ClassCountTableUI::ClassCountTableUI(QWidget* parent) : DockShell(parent), ui(new Ui::ClassCountTableUI)
{
    ui->setupUi(this);
    CommonKit::WidenButtonMinimumsToTexts(this);
    paneType = PANE_CLASS_COUNT_TABLE;
    SetVisible(false);
    SetLayoutSpacing();
    CommonKit::SetTableWidgetHeaderAndColumnWidth(ui->tableWidget,
                                                  {tr("Name"), tr("Count"), tr("Percentage")}, 2.0);
    // The cells only mirror the manager; nothing here would carry an edit back to it.
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

ClassCountTableUI::~ClassCountTableUI()
{
    delete ui;
}

void ClassCountTableUI::UpdatePanelDeck()
{
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    ui->labelTotalClass->setText(QString::number(counter->GetTotalClass()));
    ui->labelTotalCount->setText(QString::number(counter->GetTotalCount()));
    QList<QStringList> rows;
    counter->GetClassCountTableString(rows);
    QTableWidget* table = ui->tableWidget;
    // The table owns its items, and this deletes the old ones before new ones are set.
    table->clearContents();
    // The first delivered row is not shown, as the header labels are set in the constructor: 4
    // delivered rows make 3 table rows. The lower bound keeps an empty list from asking for -1
    // rows.
    table->setRowCount(qMax(0, rows.size() - 1));
    const int height = table->horizontalHeader()->sizeHint().height();
    for (int i = 1; i < rows.size(); ++i) {
        const QStringList& row = rows.at(i);
        for (int j = 0; j < row.size(); ++j)
            table->setItem(i - 1, j, new QTableWidgetItem(row.at(j)));
        table->setRowHeight(i - 1, height);
    }
}

void ClassCountTableUI::UpdateObserver(int message, void*)
{
    if (message == NotifyId::ClassCountChanged)
        UpdatePanelDeck();
}

void ClassCountTableUI::on_pushButtonExportToExcel_clicked()
{
    ClassCountManager* counter = Counter();
    if (!counter)
        return;
    // The time down to the second keeps proposed names apart: an export at 14:05:09 ends in
    // 140509.
    const QString proposed = calibration_form::DesktopFile(
        tr("ClassCount_") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")));
    const QString path = SaveFileDialog::GetSaveFileName(this, tr("Save"), proposed, QStringLiteral("Excel(*.xlsx)"));
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    if (!counter->SaveToExcel(path)) {
        qCWarning(lcPanelDeck, "the class counting table could not be written to %s", qUtf8Printable(path));
        NoticeBox::about(this, tr("Warning"),
                         tr("The file %1 could not be written.").arg(QDir::toNativeSeparators(path)));
    }
}
