// The camera log pane: numbered rows with the newest entry at the bottom, a
// log that has reached its limit and drops its oldest entries, and the CSV
// export through the file dialog, read back by Python's csv module.
#include "camera/CameraLogUI.h"

#include "CameraLogManager.h"
#include "DockShell.h"
#include "PaneFixture.h"
#include "PanelDeck.h"

#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Entries go into the CameraLogManager singleton, and the tests check that the pane's table
// follows the manager's list without being asked to refresh. The log outlives the pane, so a test
// may start with entries left by an earlier one; expectations are therefore taken from the manager
// or from a row count noted at the start. The export test reads the written file back and compares
// it with the same list.
class CameraLogPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The unique_ptr deletes the pane, so nothing else may own it.
        pane.reset(static_cast<CameraLogUI*>(PanelDeck::GetCameraLogUI(nullptr)));
        pane->resize(600, 200);
        pane->show();
        // A fatal failure in SetUp keeps the test body from running, so the tests use table
        // without a null check.
        table = pane->findChild<QTableWidget*>("tableWidget");
        ASSERT_TRUE(table);
    }

    static CameraLogManager* Log() { return CameraLogManager::GetInstance(); }
    // A cell without an item reads as an empty string, so a missing item fails a comparison and
    // does not crash.
    QString Cell(int row, int column) const
    {
        QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // The table shows exactly the log, row r numbered r.
    void ExpectTableShowsTheLog() const
    {
        // Needs at least one log entry, because rows 0 and size - 1 are read without a check; the
        // callers add entries first.
        const QList<CameraLogManager::LogModel> entries = Log()->GetLogMessages();
        // Stops before the rows are compared when the counts differ, but returns from this helper
        // alone: the calling test goes on.
        ASSERT_EQ(entries.size(), table->rowCount());
        // First, middle and last row: with 33 entries these are 0, 16 and 32, enough to show
        // numbering or contents that have shifted.
        for (int row : {0, int(entries.size()) / 2, int(entries.size()) - 1}) {
            EXPECT_EQ(QString("[%1] ").arg(row) + entries.at(row).dateTime.toString("yyyy-MM-dd hh:mm:ss"),
                      Cell(row, 0));
            EXPECT_EQ(entries.at(row).description, Cell(row, 1)) << row;
        }
    }

    std::unique_ptr<CameraLogUI> pane;
    QTableWidget* table = nullptr;
};

TEST_F(CameraLogPaneTest, RowsAreNumberedWithTheNewestEntryAtTheBottomAndInView)
{
    EXPECT_EQ(DockShell::PANE_CAMERA_LOG, pane->GetPanelDeckType());
    EXPECT_EQ("Camera Log", pane->GetPanelDeckTitle());
    EXPECT_EQ(QStringList({"Index", "Description"}),
              QStringList({table->horizontalHeaderItem(0)->text(), table->horizontalHeaderItem(1)->text()}));
    EXPECT_TRUE(table->verticalHeader()->isHidden());
    EXPECT_EQ(QAbstractItemView::NoEditTriggers, table->editTriggers());

    // Brings in what the log already holds, so that start counts the older entries too.
    pane->UpdatePanelDeck();
    const int start = table->rowCount();
    for (const char* text : {"Set Gain To 3", "Set Gamma To 1.2", "Set ROI To [0,0,8,8]"})
        Log()->AddStringLog(text);
    // Needs room for three more entries, since a full log keeps its row count.
    ASSERT_EQ(start + 3, table->rowCount()) << "each entry adds one row at once";
    ExpectTableShowsTheLog();
    // Group 1 captures the row number. A text of another shape yields an empty capture, so the
    // comparison below fails for a malformed date as well.
    const QRegularExpression index(R"(^\[(\d+)\] \d{4}-\d\d-\d\d \d\d:\d\d:\d\d$)");
    for (int row = start; row < start + 3; ++row)
        EXPECT_EQ(QString::number(row), index.match(Cell(row, 0)).captured(1)) << qPrintable(Cell(row, 0));
    EXPECT_EQ("Set ROI To [0,0,8,8]", Cell(table->rowCount() - 1, 1));
    EXPECT_EQ(table->horizontalHeader()->height(), table->rowHeight(start + 2));

    for (int i = 0; i < 30; ++i)
        Log()->AddStringLog(QString("entry %1").arg(i));
    // Lets the pending layout and scroll events run before the scroll bar is read.
    QApplication::processEvents();
    QScrollBar* bar = table->verticalScrollBar();
    // Guards the next check: if all rows fitted, maximum and value would both be 0 and would agree
    // without any scrolling.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->maximum(), bar->value()) << "scrolled to the newest entry";

    // The export button stays at the top of a tall pane.
    pane->resize(600, 900);
    QApplication::processEvents();
    auto* button = pane->findChild<QPushButton*>("pushButtonExport");
    // Both tops are mapped into the pane, so they can be compared; the button may start less than
    // 20 pixels below the table's top. In a pane 900 high, a vertically centred button would lie
    // far lower.
    EXPECT_LT(button->mapTo(pane.get(), QPoint(0, 0)).y(), table->mapTo(pane.get(), QPoint(0, 0)).y() + 20);
}

TEST_F(CameraLogPaneTest, AFullLogThatDropsItsOldestEntriesStillShowsTheNewestAtTheBottom)
{
    // More entries than the log holds, so the result does not depend on what was there before. The
    // last row is numbered 1000, which makes 1001 rows: entry 4 to entry 1004 remain.
    for (int i = 0; i < 1005; ++i)
        Log()->AddStringLog(QString("entry %1").arg(i));
    ASSERT_EQ(CameraLogManager::kMaxEntries, Log()->GetLogMessages().size());
    EXPECT_EQ(CameraLogManager::kMaxEntries, table->rowCount());
    EXPECT_EQ("entry 1004", Cell(table->rowCount() - 1, 1));
    ExpectTableShowsTheLog();
    // The longest index with its date and time fits its column uncut.
    const QString last = Cell(table->rowCount() - 1, 0);
    ASSERT_TRUE(last.startsWith("[1000] ")) << qPrintable(last);
    EXPECT_LE(table->fontMetrics().horizontalAdvance(last) + 6, table->columnWidth(0)) << qPrintable(last);
    // A refresh without news changes nothing.
    pane->UpdatePanelDeck();
    EXPECT_EQ("entry 1004", Cell(table->rowCount() - 1, 1));
}

TEST_F(CameraLogPaneTest, ExportWritesACsvThatPythonReadsBackCellForCell)
{
    // Commas and double quotes need CSV quoting, and the leading equals sign must come back
    // unchanged. The plain text goes last because the check of the file's end relies on it.
    const QStringList texts{"Set ROI [0,0,8,8]", "=HYPERLINK(\"x\"),1", "Set Gain To 3"};
    for (const QString& text : texts)
        Log()->AddStringLog(text);
    QTemporaryDir dir;
    const QString path = dir.filePath("log.csv");
    {
        // Must be set up before the click, which opens the dialog that it answers.
        const auto answered = AnswerNextFileDialog(path);
        pane->findChild<QPushButton*>("pushButtonExport")->click();
        ASSERT_TRUE(*answered);
    }
    QProcess python;
    // newline='' leaves line ends to the csv module, and json.dumps hands the cells back in a form
    // that keeps commas and quotes apart.
    python.start("/usr/bin/python3", {"-c",
                                      "import csv, json, sys\n"
                                      "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                      "    print(json.dumps(list(csv.reader(f))))\n",
                                      path});
    ASSERT_TRUE(python.waitForFinished(20000));
    ASSERT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    const QList<CameraLogManager::LogModel> entries = Log()->GetLogMessages();
    ASSERT_EQ(entries.size() + 1, rows.size());
    // The lines end in a comma, so the reader sees a third, empty column in the header and in the
    // entries.
    EXPECT_EQ(QJsonArray({"DateTime", "Description", ""}), rows.at(0).toArray());
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonArray row = rows.at(i + 1).toArray();
        ASSERT_EQ(3, row.size()) << i;
        EXPECT_EQ(entries.at(i).dateTime.toString("yyyy-MM-dd HH:mm:ss"), row.at(0).toString());
        EXPECT_EQ(entries.at(i).description, row.at(1).toString());
    }
    EXPECT_EQ(texts.last(), rows.last().toArray().at(1).toString());

    // Plain cells are written as they are.
    QFile file(path);
    // Opened without the Text flag, so the bytes are compared as stored: no quotes around the
    // plain cell, a trailing comma and a line feed with no carriage return.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().endsWith(
        (entries.last().dateTime.toString("yyyy-MM-dd HH:mm:ss") + ",Set Gain To 3,\n").toUtf8()));
}

TEST_F(CameraLogPaneTest, Screenshot)
{
    for (const char* text : {"Set Exposure Time To 10ms", "Set Gain To 3", "Set ROI To [0,0,8,8]"})
        Log()->AddStringLog(text);
    pane->resize(700, 220);
    // Without a place to write the picture, the test counts as skipped and not as failed.
    if (!WriteScreenshot(pane.get(), "camera-log"))
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
}

} // namespace
