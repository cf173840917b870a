// The measurement data pane over drawn lines: newest row on top, the text
// file (read back by Python's codecs), the clipboard text, the report
// template workbook and the real-time workbook (read back by openpyxl), and
// the values after each way the calibration changes.
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/CalibrationTableUI.h"
#include "measure/CalibrationUI.h"
#include "measure/FileViewer.h"
#include "measure/GraphicsDataUI.h"
#include "measure/MeasureDataText.h"
#include "measure/MeasureSettingsSaveUI.h"
#include "measure/MeasureToolUI.h"

#include "CalibrationManager.h"
#include "FileSaveManager.h"
#include "LanguageManager.h"
#include "ReportConfigManager.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Drives the measurement data pane through its own buttons and compares what it shows, writes and
// copies with lines of known length. SetUp opens the pane and switches the line tool on, so that
// view->DrawLine makes measured graphics. Exports go through ExportThrough, which answers the file
// dialog and returns the dialogs that came after it. Column and Titles read the titles afresh at
// each call, because a calibration change renames the unit columns. The files written are read
// back by Python, independently of the program's own code.
class MeasureDataPane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        // A fatal failure in the base SetUp leaves only that function, so it is asked for here.
        // GoogleTest then skips the test body but still calls TearDown, which therefore has to
        // cope with a null pane.
        if (HasFatalFailure())
            return;
        // Written files are recorded in `opened` instead of being started in a viewer. The lambda
        // holds `this`, so TearDown has to put the previous opener back before the fixture is
        // destroyed.
        previousOpener = file_viewer::Replace([this](const QString& path) { opened << path; });
        pane.reset(static_cast<GraphicsDataUI*>(PanelDeck::GetGraphicsDataUI(nullptr)));
        pane->show();
        GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
        GaugeDesk::SetGraphicsToolState(true);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: tool off, then the pane destroyed while the recording opener
        // and the base fixture still exist, and the base TearDown last.
        GaugeDesk::SetGraphicsToolState(false);
        pane.reset();
        if (!templatePath.isEmpty())
            QFile::remove(templatePath);
        file_viewer::Replace(previousOpener);
        MeasurePaneTest::TearDown();
    }

    // Lines of 100, 200 and 300 pixels, drawn in this order (A, B, C).
    void DrawThreeLines()
    {
        view->DrawLine({50, 100}, {150, 100});
        view->DrawLine({50, 200}, {250, 200});
        view->DrawLine({50, 300}, {350, 300});
    }
    QTableWidget* Table() const { return Child<QTableWidget>(pane.get(), "tableWidget"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    static QStringList Titles() { return MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList(); }
    static int Column(const QString& name)
    {
        // A title is the name, an underscore and the unit, so "Length" finds "Length_pixel" as
        // well as "Length_mm"; the underscore keeps a longer name with the same beginning from
        // matching. The index serves the table, the text file and the copied text alike, while
        // openpyxl's cell() counts from 1 and needs one more. Without a match the result is -1.
        const QStringList titles = Titles();
        for (int i = 0; i < titles.size(); ++i)
            if (titles.at(i).startsWith(name + "_") || titles.at(i) == name)
                return i;
        return -1;
    }
    // Clicks `button`, choosing `path` in its save dialog and answering the
    // modals that follow; the classes of the dialogs seen after the file dialog.
    QStringList ExportThrough(const char* button, const QString& path, QList<ModalAnswer> then = {})
    {
        // The file dialog takes the first answer and `then` supplies the following ones in order.
        // The first class name is dropped from the result, so an empty list means that no message
        // came after the file dialog. An empty `path` stands for a cancelled dialog.
        QStringList seen = RunWithModals([&] { Button(button)->click(); }, QList<ModalAnswer>{ChooseFile(path)} + then);
        EXPECT_FALSE(seen.isEmpty());
        if (!seen.isEmpty())
            seen.removeFirst();
        return seen;
    }

    // The texts of the Length column, top row first.
    QStringList ShownLengths() const
    {
        QStringList shown;
        const int column = Column("Length");
        // A missing cell gives an empty text rather than a null access, so the list keeps one
        // entry per row and a comparison shows which row is wrong.
        for (int r = 0; r < Table()->rowCount(); ++r)
            shown << (Table()->item(r, column) ? Table()->item(r, column)->text() : QString());
        return shown;
    }
    // A report template of one title cell, made the pane's choice; removed at
    // the end of the case.
    void ChooseTemplate()
    {
        QDir().mkpath(ReportConfigManager::GetTemplateFolder());
        // The process id in the name keeps test programs running at the same time from overwriting
        // each other's file in the common template folder.
        const QString name = QString("lengths_%1.xlsx").arg(QCoreApplication::applicationPid());
        // Set before the file is written, so that TearDown removes the template even if the
        // assertion below ends this function early.
        templatePath = ReportConfigManager::GetTemplatePath(name);
        ASSERT_EQ("ok", RunPython("import sys, openpyxl\n"
                                  "wb = openpyxl.Workbook(); wb.active['A1'] = 'Lengths'; wb.save(sys.argv[1])\n"
                                  "print('ok')",
                                  {templatePath}));
        // The signal has to come before the choice: setCurrentText on a box that is not editable
        // selects only an entry already in its list, and the new file gets there through this
        // refresh.
        emit ReportConfigManager::GetInstance()->signalTemplateChanged();
        Child<QComboBox>(pane.get(), "comboBoxTemplates")->setCurrentText(name);
    }
    // "Export to Excel" to `path`, read back by openpyxl: whether the Length
    // column has the title `title`, and the values below it in the order
    // written.
    QString ExportedLengths(const QString& path, const QString& title)
    {
        EXPECT_EQ(QStringList(), ExportThrough("pushButtonExportToExcel", path));
        // The title row is searched for, since the template's own cells stand above it, and there
        // must be exactly one. The values are printed as stored: "25.000" comes back only from a
        // text cell, a number would print as 25.0. A good export of three lines reads "True 25.000
        // 50.000 75.000".
        return RunPython(R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
col = int(sys.argv[2]) + 1
rows = [r for r in range(1, ws.max_row + 1) if str(ws.cell(r, col).value).startswith('Length_')]
assert len(rows) == 1, rows
print(ws.cell(rows[0], col).value == sys.argv[3],
      ' '.join(str(ws.cell(r, col).value) for r in range(rows[0] + 1, ws.max_row + 1)))
)PY",
                         {path, QString::number(Column("Length")), title});
    }

    std::unique_ptr<GraphicsDataUI> pane;
    // Empty means that TearDown has no template to delete; ChooseTemplate fills it.
    QString templatePath;
    file_viewer::Opener previousOpener;
    QStringList opened;
    QTemporaryDir dir;
};

TEST_F(MeasureDataPane, NewestRowOnTopWhileTheTextFileAndCopyKeepDrawingOrder)
{
    EXPECT_EQ(DockShell::PANE_MEASURE_DATA, pane->GetPanelDeckType());
    // IsVisible is not QWidget::isVisible: SetUp has called show() on the pane, and the answer
    // expected here is still false.
    EXPECT_FALSE(pane->IsVisible()) << "the bottom table starts switched off";
    DrawThreeLines();
    pane->UpdatePanelDeck();
    QTableWidget* table = Table();
    ASSERT_EQ(3, table->rowCount());
    ASSERT_EQ(Titles().size(), table->columnCount());
    const int length = Column("Length");
    // Rules out two cases at once: -1 for a missing title, and 0, the column of the tool icon.
    ASSERT_GT(length, 0);
    QStringList shown;
    for (int r = 0; r < 3; ++r)
        shown << table->item(r, length)->text();
    EXPECT_EQ(QStringList({"300.000", "200.000", "100.000"}), shown);
    EXPECT_TRUE(table->item(0, 0)->text().isEmpty()) << "column 0 shows the tool icon only";
    EXPECT_EQ(table->horizontalHeader()->height(), table->rowHeight(0));
    pane->resize(905, 160);
    WriteScreenshot(pane.get(), "GraphicsDataUI");

    const QString path = dir.filePath("data.txt");
    EXPECT_EQ(QStringList(), ExportThrough("pushButtonExportToTXT", path));
    ASSERT_EQ(QStringList{path}, opened) << "the written file is shown to the user";
    // Splitting at CRLF leaves an empty last part when the file ends with a line end. What remains
    // is one title line and three rows, hence 4. Each field is 23 characters wide, so column 2
    // would be characters 46 to 68, and the line length divided by 23 gives the number of columns.
    // The first field holds the tool's number, where the table shows just an icon.
    const QString read = RunPython(R"PY(
import sys
data = open(sys.argv[1], 'rb').read().decode('utf-8')
lines = data.split('\r\n')
assert lines[-1] == '', 'the last line ends with CRLF'
lines = lines[:-1]
assert all('\n' not in l and '\r' not in l for l in lines)
col = int(sys.argv[2])
print(len(lines), len(lines[0]) // 23, ' '.join(l[23 * col:23 * col + 23].strip() for l in lines[1:]),
      lines[1][:23].strip(), all(len(l) % 23 == 0 for l in lines))
)PY",
                                 {path, QString::number(length)});
    EXPECT_EQ(QString("4 %1 100.000 200.000 300.000 %2 True").arg(Titles().size()).arg(int(CanvasShapes::LINE)),
              read);

    // Copy without a selection: the same rows, right-aligned to 24.
    table->clearSelection();
    // The split text has 5 parts: the titles, three rows and the empty part after the last CRLF.
    // Row 1 is the line drawn first, the reverse of the order on the screen.
    Button("pushButtonCopy")->click();
    const QStringList copied = QApplication::clipboard()->text().split("\r\n");
    ASSERT_EQ(5, copied.size());
    EXPECT_TRUE(copied.last().isEmpty());
    EXPECT_EQ(24 * Titles().size(), copied.at(0).size());
    EXPECT_EQ("100.000", copied.at(1).mid(24 * length, 24).trimmed());
    EXPECT_EQ("300.000", copied.at(3).mid(24 * length, 24).trimmed());
}

// The row of "Real-time Save", the template list and the three buttons is
// wider than the bottom dock of a laptop screen: the pane then asked for
// that width, and the dock grew over the right dock. Narrower than the row,
// the buttons go under the other controls; wide again, back into the row;
// every control keeps its size and lies inside the pane.
TEST_F(MeasureDataPane, NarrowerThanItsRowTheButtonsGoUnderTheOtherControlsAndNothingIsSqueezed)
{
    // In a dock, as in the program: a window would not get narrower than
    // its content asks.
    QWidget dock;
    // setParent hides a widget, which is why show() is called on the pane again below.
    pane->setParent(&dock);
    // A QWidget deletes its children, but the pane belongs to the fixture's unique_ptr. The guard
    // is declared after `dock` and so runs before it is destroyed; without it the pane would be
    // deleted twice.
    const auto giveBack = qScopeGuard([this] { pane->setParent(nullptr); });
    dock.resize(1400, 240);
    dock.show();
    pane->show();
    QWidget* box = Child<QCheckBox>(pane.get(), "checkBoxRealTimeSave");
    const QList<QWidget*> controls{box, Child<QComboBox>(pane.get(), "comboBoxTemplates"),
                                   Button("pushButtonExportToExcel"), Button("pushButtonExportToTXT"),
                                   Button("pushButtonCopy")};
    pane->setGeometry(0, 0, 1400, 220);
    QTest::qWait(20);
    // Measured while the pane is wide enough for one row. The hint follows the current
    // arrangement, so taken at a narrow width it would give the width of the two-row form instead.
    const int oneRow = pane->minimumSizeHint().width();
    // The three widths build on each other: some room to spare, too narrow by 100, then exactly
    // the row's width. The last one checks that the limit itself still counts as one row and that
    // the buttons come back from the second row.
    for (const auto& [width, rows] : {std::pair{oneRow + 100, 1}, {oneRow - 100, 2}, {oneRow, 1}}) {
        SCOPED_TRACE(width);
        pane->setGeometry(0, 0, width, 220);
        QTest::qWait(20);
        EXPECT_LE(pane->minimumSizeHint().width(), width) << "the pane asks for no more than it has";
        // mid(2) leaves out the check box and the template list, which stay in the first row. A
        // button shares that row when its top edge lies above the bottom edge of the check box.
        for (QWidget* button : controls.mid(2))
            EXPECT_EQ(rows == 1, button->geometry().top() < box->geometry().bottom())
                << button->objectName().toStdString();
        EXPECT_GT(Table()->y(), controls.last()->geometry().bottom());
        for (QWidget* control : controls) {
            // The larger of the layout's hint and a minimum set explicitly, in each direction, so
            // a control with a fixed minimum size is held to that one.
            const QSize needs = control->minimumSizeHint().expandedTo(control->minimumSize());
            EXPECT_GE(control->width(), needs.width())
                << control->objectName().toStdString() << " is squeezed";
            EXPECT_LE(control->geometry().right(), pane->width()) << control->objectName().toStdString();
        }
    }
}

TEST_F(MeasureDataPane, CopyOfTwoCellsStartsAfterTheirColumnsAndEndsWithoutLineEnd)
{
    DrawThreeLines();
    pane->UpdatePanelDeck();
    QTableWidget* table = Table();
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The arguments are top, left, bottom, right: row 1, columns 2 and 3. Row 1 is the line of 200
    // pixels, in the middle from either end.
    table->setRangeSelected(QTableWidgetSelectionRange(1, 2, 1, 3), true);
    Button("pushButtonCopy")->click();
    const QString text = QApplication::clipboard()->text();
    const QString header = measure_data_text::Line(Titles(), 24);
    ASSERT_TRUE(text.startsWith(header));
    const QString cells = text.mid(header.size());
    // 46 blanks are 23 for each of the two columns 0 and 1 to the left of the selection; the two
    // cells are then aligned to 24 each. The title line comes first even when just some cells are
    // selected.
    const QString expected = QString(46, ' ') + measure_data_text::RightAligned(table->item(1, 2)->text(), 24)
                             + measure_data_text::RightAligned(table->item(1, 3)->text(), 24);
    EXPECT_EQ(expected, cells);
    EXPECT_FALSE(text.endsWith("\r\n"));
}

TEST_F(MeasureDataPane, WithoutGraphicsOnlyTheHeaderIsWrittenAndCopied)
{
    pane->UpdatePanelDeck();
    EXPECT_EQ(0, Table()->rowCount());
    Button("pushButtonCopy")->click();
    EXPECT_EQ(measure_data_text::Line(Titles(), 24), QApplication::clipboard()->text());
    const QString path = dir.filePath("empty.txt");
    EXPECT_EQ(QStringList(), ExportThrough("pushButtonExportToTXT", path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte by byte, so a byte-order mark, another encoding of the degree sign in the
    // titles or an additional line end would fail.
    EXPECT_EQ(measure_data_text::Line(Titles(), 23).toUtf8(), file.readAll());
}

TEST(MeasureDataText, CellsAreRightAlignedAndLongTitlesGetNoBlank)
{
    const QString title23 = "ABCDEFGHIJKLMNOPQRSTUVW";
    ASSERT_EQ(23, title23.size());
    EXPECT_EQ(title23 + "\r\n", measure_data_text::Line({title23}, 23)) << "no blank in the text file";
    EXPECT_EQ(" " + title23 + "\r\n", measure_data_text::Line({title23}, 24)) << "one blank when copied";
    // A text longer than the width is returned whole: 24 characters at width 23 stay 24, with no
    // blank in front. Such a cell moves the rest of its line to the right, but no digit is lost.
    EXPECT_EQ(title23 + "X", measure_data_text::RightAligned(title23 + "X", 23));
    // "abc" takes 20 blanks and 3 characters, "d" takes 22 and 1, which makes 23 for each.
    EXPECT_EQ(QString(20, ' ') + "abc" + QString(22, ' ') + "d\r\n", measure_data_text::Line({"abc", "d"}, 23));
}

TEST_F(MeasureDataPane, TheTextFileIsWrittenInTheCodePageOfTheLanguage)
{
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    calibrations->AddCalibration(calibrations->CreateCalibration(
        "micro", 10, 100, QString::fromUtf8("\u03bcm"), 0.1, "", "10X"));
    // A calibration just added stands at the end of the list, so its index is the count less one.
    calibrations->SetCurrentCalibration(calibrations->GetCalibrationCount() - 1);
    GlobalNotifyObserver(NotifyId::CurrentCalibrationChanged, nullptr);
    ASSERT_TRUE(Table()->horizontalHeaderItem(Column("Length"))->text().endsWith(QString::fromUtf8("\u03bcm")))
        << "the unit columns are retitled at once";
    DrawThreeLines();

    // The unit is written with the Greek mu, U+03BC, which neither cp1250 nor cp1252 contains;
    // both have the micro sign U+00B5, so that is expected in its place. cp1252 has the
    // superscript two and cp1250 does not, hence the plain 2 for Poland. UTF-8 keeps both
    // characters as they are.
    const struct {
        QLocale::Country language;
        const char* codec;
        const char* length; // the length title as Python decodes it
        const char* area;
    } cases[] = {
        {QLocale::Poland, "cp1250", "Length_\u00b5m", "Area_\u00b5m2"},
        {QLocale::Italy, "cp1252", "Length_\u00b5m", "Area_\u00b5m\u00b2"},
        {QLocale::France, "cp1252", "Length_\u00b5m", "Area_\u00b5m\u00b2"},
        {QLocale::Germany, "utf-8", "Length_\u03bcm", "Area_\u03bcm\u00b2"},
    };
    for (const auto& c : cases) {
        LanguageManager::GetInstance()->SetLanguage(c.language, false);
        const QString path = dir.filePath(QString("%1.txt").arg(int(c.language)));
        EXPECT_EQ(QStringList(), ExportThrough("pushButtonExportToTXT", path));
        // decode() is strict and raises an error on a byte the code page does not define, and a
        // question mark would be the trace of a character replaced on writing. The titles are
        // padded with blanks, so split() gives them as whole words. The degree sign exists in all
        // three encodings.
        const QString read = RunPython(R"PY(
import sys, codecs
data = open(sys.argv[1], 'rb').read()
assert not data.startswith(codecs.BOM_UTF8), 'no byte-order mark'
text = data.decode(sys.argv[2])
assert '?' not in text, 'a character was lost'
words = text.split()
print(sys.argv[3] in words, sys.argv[4] in words, 'Angle_\u00b0' in words)
)PY",
                                         {path, c.codec, QString::fromUtf8(c.length), QString::fromUtf8(c.area)});
        EXPECT_EQ("True True True", read) << c.codec;
    }
}

TEST_F(MeasureDataPane, AFileThatCannotBeOpenedIsReportedAndNothingIsShown)
{
    // A file below a plain file cannot be opened, not even by the administrator.
    QFile plain(dir.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString path = dir.filePath("plain/data.txt");
    QString message;
    EXPECT_EQ(QStringList{"HVAboutDlg"}, ExportThrough("pushButtonExportToTXT", path, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("Can't open file for writting!")) << message.toStdString();
    // The viewer is called only for a file that was really written.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MeasureDataPane, RealTimeSaveAppendsEachFinishedGraphicBelowATitleRow)
{
    FileSaveManager::GetInstance()->SetSavePath(dir.filePath("captures"));
    const QString workbook = dir.filePath("captures/" + GraphicsDataUI::RealtimeFileName());
    auto* box = Child<QCheckBox>(pane.get(), "checkBoxRealTimeSave");
    ASSERT_FALSE(box->isChecked());
    // Drawn before the saving is switched on. It must not be added later either: the workbook read
    // below begins with 200.000.
    view->DrawLine({50, 100}, {150, 100});
    EXPECT_FALSE(QFileInfo::exists(workbook)) << "switched off, nothing is written";

    box->click();
    EXPECT_TRUE(MeasureConfigManager::GetInstance()->IsRealtimeSave());
    view->DrawLine({50, 200}, {250, 200});
    view->DrawLine({50, 300}, {350, 300});
    // Three rows are the titles and the two lines drawn while the box was ticked, in drawing
    // order. The rows are Python lists here, so the column index is used without adding one.
    const QString read = RunPython(R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows = [[c.value for c in r] for r in ws.iter_rows()]
col = int(sys.argv[2])
print(ws.max_row, rows[0][col], rows[1][col], rows[2][col])
)PY",
                                   {workbook, QString::number(Column("Length"))});
    EXPECT_EQ(QString("3 %1 200.000 300.000").arg(Titles().at(Column("Length"))), read);

    // Switched off again, the line of 400 pixels leaves the workbook at its 3 rows.
    box->click();
    view->DrawLine({50, 400}, {450, 400});
    EXPECT_EQ("3", RunPython("import sys, openpyxl; print(openpyxl.load_workbook(sys.argv[1]).worksheets[0].max_row)",
                             {workbook}));

    // The drawing-property pane's Default switches the saving off: the box
    // shows it at the next refresh instead of staying ticked.
    box->click();
    ASSERT_TRUE(box->isChecked());
    std::unique_ptr<QWidget> properties(PanelDeck::GetDrawPropertyUI(nullptr));
    Child<QPushButton>(properties.get(), "pushButtonDefault")->click();
    EXPECT_FALSE(MeasureConfigManager::GetInstance()->IsRealtimeSave());
    // The Default button changes the setting but not this box, which reads the setting again when
    // the table is refreshed; the notification brings that about.
    MeasureConfigManager::GetInstance()->NotifyMeasureGraphicsListChanged(); // the table refreshes
    EXPECT_FALSE(box->isChecked());
}

TEST_F(MeasureDataPane, TheReportTemplateKeepsItsCellsAndGainsTheDataRows)
{
    QDir().mkpath(ReportConfigManager::GetTemplateFolder());
    const QString name = QString("measexport_%1.xlsx").arg(QCoreApplication::applicationPid());
    // This local variable hides the fixture's member of the same name. The member stays empty, so
    // TearDown removes nothing and the case deletes the file itself after the export.
    const QString templatePath = ReportConfigManager::GetTemplatePath(name);
    ASSERT_EQ("ok", RunPython(R"PY(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws['A1'] = 'Inspection report'
ws['B2'] = 'Operator'
ws['C2'] = 42
wb.create_sheet('Notes')['A1'] = 'kept'
wb.save(sys.argv[1])
print('ok')
)PY",
                              {templatePath}));
    emit ReportConfigManager::GetInstance()->signalTemplateChanged();
    auto* templates = Child<QComboBox>(pane.get(), "comboBoxTemplates");
    ASSERT_GE(templates->findText(name), 0);
    templates->setCurrentText(name);
    DrawThreeLines();

    const QString path = dir.filePath("report.xlsx");
    const QStringList modals = ExportThrough("pushButtonExportToExcel", path);
    QFile::remove(templatePath);
    EXPECT_EQ(QStringList(), modals);
    // The template fills rows 1 and 2, so the titles go to row 3 and the three lines to rows 4 to
    // 6, which makes max_row 6. The second sheet has to survive, and 42 has to remain a number.
    // Column 1 of a data row holds the tool's number.
    const QString read = RunPython(R"PY(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
col = int(sys.argv[2]) + 1
print(ws['A1'].value, ws['B2'].value, ws['C2'].value, wb['Notes']['A1'].value, ws.max_row,
      ws.cell(3, col).value, ws.cell(4, col).value, ws.cell(6, col).value, ws.cell(4, 1).value)
)PY",
                                   {path, QString::number(Column("Length"))});
    EXPECT_EQ(QString("Inspection report Operator 42 kept 6 %1 100.000 300.000 %2")
                  .arg(Titles().at(Column("Length")))
                  .arg(int(CanvasShapes::LINE)),
              read);
}

TEST_F(MeasureDataPane, ACancelledOrFailedTemplateExportWritesNothing)
{
    const QString path = dir.filePath("none.xlsx");
    // The empty path is a cancelled file dialog: the pane has to return quietly, without a
    // message.
    EXPECT_EQ(QStringList(), ExportThrough("pushButtonExportToExcel", QString()));
    EXPECT_FALSE(QFileInfo::exists(path));

    Child<QComboBox>(pane.get(), "comboBoxTemplates")->clear(); // no template chosen
    QString message;
    EXPECT_EQ(QStringList{"HVAboutDlg"}, ExportThrough("pushButtonExportToExcel", path, {Answer(0, &message)}));
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(message.contains("could not be written")) << message.toStdString();
    // Asked of the writer directly, since the pane's list offers no such name: a template name
    // that leads out of the template folder has to give false.
    EXPECT_FALSE(view->writer->TemplateExportReport("../escape.xlsx", path));
}

// After a calibration was applied the table kept its rows under the titles
// of the new unit: a line of 1297.845 pixels still read 1297.845 under
// "Length_\u00b5m" while its label and "Export to Excel" said 62.500. And a
// graphic kept the resolution factor of the calibration before, in its label,
// the table and the export alike, when a calibration was applied, added,
// imported or reset. Each way the calibration or the image size changes, every
// row holds the value in the unit of its title, the value the export writes.
TEST_F(MeasureDataPane, EveryRowHoldsTheValueInTheUnitOfItsTitleAfterEachCalibrationChange)
{
    // Owns the four panes created with it as parent, so none of them is deleted here. As a local
    // variable it goes, with them, before TearDown runs.
    QWidget host;
    // The tool pane switches to the calibration line when "Draw" is pressed.
    auto* tools = PanelDeck::GetMeasureToolUI(&host);
    auto* calibrationPane = static_cast<CalibrationUI*>(PanelDeck::GetCalibrationUI(&host));
    auto* calibrationTable = static_cast<CalibrationTableUI*>(PanelDeck::GetCalibrationTableUI(&host));
    auto* settings = static_cast<MeasureSettingsSaveUI*>(PanelDeck::GetMeasureSettingsSaveUI(&host));
    auto* layout = new QVBoxLayout(&host);
    for (QWidget* widget : std::initializer_list<QWidget*>{tools, calibrationPane, calibrationTable, settings})
        layout->addWidget(widget);
    host.resize(900, 700);
    host.show();
    calibrationPane->UpdatePanelDeck();
    calibrationTable->UpdatePanelDeck();
    ChooseTemplate();
    DrawThreeLines(); // 100, 200 and 300 pixels
    CalibrationManager* calibrations = CalibrationManager::GetInstance();
    const QString um = QStringLiteral("\u03bcm");
    const QString exported = dir.filePath("binned.ini");
    QString applied; // the name of the calibration applied in the pane

    // Refreshes the table first, because steps add calibrations, then looks for the name in column
    // 1 and clicks column 0 of that row. The click goes to the viewport, as visualItemRect gives
    // viewport coordinates. It returns at once after the click, which may rebuild the rows.
    auto clickCalibration = [&](const QString& name) {
        auto* table = Child<QTableWidget>(calibrationTable, "tableWidget");
        calibrationTable->UpdatePanelDeck();
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 1)->text() == name) {
                QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  table->visualItemRect(table->item(row, 0)).center());
                return;
            }
        }
        ADD_FAILURE() << "no calibration " << name.toStdString();
    };
    // The steps run in this order and each starts from the state the one before left: the name
    // stored by the first is used by the fourth, and the file exported by the third is imported by
    // the sixth. A shown length is pixels times the unit per pixel times the factor, which is the
    // calibration's image size divided by the view's.
    const struct
    {
        const char* path;
        std::function<void()> change;
        QString unit;
        QStringList lengths; // top row first: 300, 200, 100 pixels
    } steps[] = {
        {"Apply in the calibration pane: 50 \u00b5m over a drawn line of 200 pixels of this view",
         [&] {
             Child<QPushButton>(calibrationPane, "pushButtonCalibration")->click();
             view->DrawLine({50, 500}, {250, 500});
             Child<QLineEdit>(calibrationPane, "lineEditLength")->setText("50");
             Child<QComboBox>(calibrationPane, "comboBoxUnit")->setCurrentText(um);
             EXPECT_EQ(QStringList{"HVAboutDlg"},
                       RunWithModals([&] { Child<QPushButton>(calibrationPane, "pushButtonApply")->click(); },
                                     {Answer(0)}));
             applied = calibrations->GetCurrentCalibration().Name;
         },
         um,
         {"75.000", "50.000", "25.000"}},
        {"the default calibration chosen in the calibration table", [&] { clickCalibration("default"); }, "pixel",
         {"300.000", "200.000", "100.000"}},
        {"a calibration added that was measured on an image twice this size (factor 2)",
         [&] {
             // Adding alone has to make the calibration current, as the unit is checked right
             // after the step. At 1 mm a pixel and factor 2, 300 pixels read 600.000.
             calibrations->AddCalibration(
                 calibrations->CreateCalibration("binned", 100, 100, "mm", 1.0, "1600x1200", QString()));
             // Exported for the import below.
             RunWithModals([&] { Child<QPushButton>(settings, "pushButtonExport")->click(); }, {ChooseFile(exported)});
         },
         "mm",
         {"600.000", "400.000", "200.000"}},
        {"the calibration applied chosen again in the calibration table",
         [&] { clickCalibration(applied); },
         um,
         {"75.000", "50.000", "25.000"}},
        {"the image of the view grown to twice the calibration's size (factor 1/2)",
         [&] {
             // As the image view does on a new image size.
             view->scene->setSceneRect(0, 0, 1600, 1200);
             view->view->setSceneRect(0, 0, 1600, 1200);
             // Works out the factor again for the new size: 300 pixels x 0.25 x 1/2 = 37.500. The
             // view keeps this size for the remaining steps.
             view->Desk()->SetScaleFactor();
         },
         um,
         {"37.500", "25.000", "12.500"}},
        {"Import of settings whose current calibration is the added one, of this image's size",
         [&] {
             // The imported calibration was made for 1600x1200, the size the view has had since
             // the previous step, so the factor is now 1 and 300 pixels read 300.000 mm, not
             // 600.000 as when it was added.
             RunWithModals([&] { Child<QPushButton>(settings, "pushButtonImport")->click(); }, {ChooseFile(exported)});
         },
         "mm",
         {"300.000", "200.000", "100.000"}},
        {"Reset All", [&] { Child<QPushButton>(settings, "pushButtonResetAll")->click(); }, "pixel",
         {"300.000", "200.000", "100.000"}},
    };
    int k = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.path);
        step.change();
        // Fatal, because with another calibration in force the titles, the table and the export
        // would all differ for the same reason.
        ASSERT_EQ(step.unit, calibrations->GetCurrentCalibration().Unit);
        EXPECT_EQ("Length_" + step.unit, Table()->horizontalHeaderItem(Column("Length"))->text());
        EXPECT_EQ(step.lengths, ShownLengths());
        QStringList written = step.lengths;
        // The table has the newest line on top while the export keeps the drawing order, so
        // 75.000, 50.000, 25.000 on the screen is 25.000, 50.000, 75.000 in the workbook.
        std::reverse(written.begin(), written.end());
        EXPECT_EQ("True " + written.join(' '),
                  ExportedLengths(dir.filePath(QString("step%1.xlsx").arg(k++)), "Length_" + step.unit));
    }
}

} // namespace
