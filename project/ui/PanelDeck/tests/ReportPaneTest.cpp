// The report and template panes on the coordinator's views: every keystroke
// stored in the report INI (read back by python's configparser), "Cancel",
// the report exported and printed through the current view's report
// object, templates added and refused, the template export and the batch
// export read back by openpyxl, and the batch table's select-all row and
// name filter.
#include "AnalysisPaneFixture.h"
#include "PaneFixture.h"

#include "CommonKit.h"
#include "Coordinator.h"
#include "ImageConfigManager.h"
#include "PanelDeck.h"
#include "PictureStore.h"
#include "ReportConfigManager.h"
#include "SheetWriter.h"
#include "analysis/ReportUI.h"
#include "analysis/TemplateReportUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

// Reads one key of the report settings INI with configparser.
QString IniValue(const QString& key)
{
    return RunPython(R"PY(
import sys, configparser
c = configparser.ConfigParser(interpolation=None)
c.read(sys.argv[1])
print('[' + c['General'].get(sys.argv[2], '<none>') + ']')
)PY",
                     {CommonKit::GetConfigurePath("ReportConfigManager"), key});
}

// The report fields of the first sheet of each workbook, one line each.
const char* kFieldsReader = R"PY(
import sys, openpyxl
for path in sys.argv[1:]:
    ws = openpyxl.load_workbook(path).worksheets[0]
    cells = {r[0].value: r[1].value for r in ws.iter_rows() if len(r) > 1 and r[0].value}
    print(cells['Project Name :'], cells['Sample Name :'], cells['User Name :'], cells['Image Name :'])
)PY";

// Binds the shared fixture to the report pane: the getter handed to the base tells it which pane
// of the deck to test.
class ReportPaneTest : public AnalysisPaneTest<ReportUI>
{
protected:
    ReportPaneTest() : AnalysisPaneTest(&PanelDeck::GetReportUI) {}
};

// Adds to the shared fixture a scratch folder, preset report texts, access to the batch table, and
// the removal of templates a test has added.
class TemplatePaneTest : public AnalysisPaneTest<TemplateReportUI>
{
protected:
    TemplatePaneTest() : AnalysisPaneTest(&PanelDeck::GetTemplateReportUI) {}

    // A fatal failure in here keeps the test body from running, so the tests can rely on the
    // scratch folder.
    void SetUp() override
    {
        AnalysisPaneTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        ReportConfigManager* config = ReportConfigManager::GetInstance();
        // These three texts come back in the workbook checks: "Plate 7 Root tip Ana" followed by
        // the image's file name.
        config->SetProjectName("Plate 7");
        config->SetSampleName("Root tip");
        config->SetUserName("Ana");
    }
    void TearDown() override
    {
        // Covers a test that stops before it deletes its own template. For a file already gone
        // QFile::remove just returns false, so a finished test is not disturbed.
        for (const QString& name : ownTemplates)
            QFile::remove(ReportConfigManager::GetTemplatePath(name));
        AnalysisPaneTest::TearDown();
    }
    QStringList Templates() const
    {
        // The names keep the order of the combo box, so comparing two of these lists also notices
        // a changed order, not just a missing entry.
        QStringList names;
        auto* combo = Find<QComboBox>("comboBoxTemplates");
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        return names;
    }
    // Two images opened in the main image view, which becomes current.
    void OpenTwoImages()
    {
        // An ASSERT leaves only this helper, not the calling test; the caller's row count then
        // shows that an image is missing.
        ASSERT_TRUE(OpenNumpyImage(dir.filePath("alpha.png"), "x % 256"));
        Coordinator::GetInstance()->GetPictureStoreMain()->SavePreviousImage();
        ASSERT_TRUE(OpenNumpyImage(dir.filePath("beta.png"), "y % 256"));
    }
    QTableWidget* Table() const { return Find<QTableWidget>("tableWidget"); }
    // A click on the check box of a row, as the user toggles it.
    void ClickCheck(int row)
    {
        // Asks the style where it draws the check box instead of assuming a position. The
        // HasCheckIndicator feature is needed for the style to reserve room for the box.
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport and
        // not to the table itself.
        QTableWidget* table = Table();
        QStyleOptionViewItem option;
        option.initFrom(table->viewport());
        option.rect = table->visualItemRect(table->item(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box = table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
    }
    // Row 0, the select-all row, is reported like the others, so a full selection of two images
    // reads "0", "1", "2". A partially checked row would not count. Each row needs an item in
    // column 0.
    QStringList CheckedRows() const
    {
        QStringList rows;
        for (int row = 0; row < Table()->rowCount(); ++row)
            if (Table()->item(row, 0)->checkState() == Qt::Checked)
                rows << QString::number(row);
        return rows;
    }

    QTemporaryDir dir;
    // A name is put in here before its template is added, so that TearDown finds it even if the
    // test fails halfway.
    QStringList ownTemplates;
};

} // namespace

TEST_F(ReportPaneTest, EveryKeystrokeIsStoredAndCancelEmptiesOnlyTheTexts)
{
    EXPECT_EQ(DockShell::PANE_REPORT, pane->GetPanelDeckType());
    EXPECT_EQ("Report", pane->GetPanelDeckTitle());
    EXPECT_FALSE(Find<QPushButton>("pushButtonLoad")->isVisible());
    EXPECT_EQ(1, Find<QComboBox>("comboBoxTemplates")->count());

    auto* project = Find<QLineEdit>("lineEditProjectName");
    // The INI is read by another process while the box is still being edited, so the text must
    // already be on disk. Reading "Ab" and then "Abc" shows that it doesn't wait for Enter or for
    // the focus to leave.
    QTest::keyClicks(project, "Ab");
    EXPECT_EQ("[Ab]", IniValue("projectName"));
    QTest::keyClick(project, 'c');
    EXPECT_EQ("[Abc]", IniValue("projectName"));
    QTest::keyClicks(Find<QLineEdit>("lineEditSampleName"), "S1");
    QTest::keyClicks(Find<QLineEdit>("lineEditUserName"), "Bo");
    QTest::keyClicks(Find<QTextEdit>("textEditNotes"), "dry");
    EXPECT_EQ("[S1]", IniValue("sampleName"));
    EXPECT_EQ("[Bo]", IniValue("userName"));
    EXPECT_EQ("[dry]", IniValue("notes"));

    // One click has to give "false", which means the box starts out checked.
    Find<QCheckBox>("checkBoxMeasureData")->click();
    EXPECT_EQ("[false]", IniValue("measureDataExportFlag"));
    Find<QPushButton>("pushButtonCancel")->click();
    for (const char* key : {"projectName", "sampleName", "userName", "notes"})
        EXPECT_EQ("[]", IniValue(key)) << key;
    EXPECT_TRUE(project->text().isEmpty());
    EXPECT_TRUE(Find<QTextEdit>("textEditNotes")->toPlainText().isEmpty());
    EXPECT_FALSE(Find<QCheckBox>("checkBoxMeasureData")->isChecked()) << "the check boxes keep their state";
    EXPECT_EQ("[false]", IniValue("measureDataExportFlag"));
    EXPECT_TRUE(Find<QCheckBox>("checkBoxImageInfo")->isChecked());
}

TEST_F(ReportPaneTest, ExportAndPrintTheCurrentImagesReport)
{
    QTemporaryDir dir;
    ASSERT_TRUE(OpenNumpyImage(dir.filePath("leaf.png"), "(x + y) % 256"));
    ImageConfigManager::GetInstance()->NotifyImageNameChanged();
    EXPECT_EQ("leaf.png", Find<QLineEdit>("lineEditImageName")->text());
    QTest::keyClicks(Find<QLineEdit>("lineEditProjectName"), "Forest");
    QTest::keyClicks(Find<QLineEdit>("lineEditSampleName"), "Oak");
    QTest::keyClicks(Find<QLineEdit>("lineEditUserName"), "Li");

    const QString workbook = dir.filePath("leaf report.xlsx");
    // The answer is prepared before the click, because the click is what opens the dialog. The
    // flag is checked afterwards, so a click that opened no dialog fails here and not at the
    // missing workbook.
    const auto answered = AnswerNextFileDialog(workbook);
    Find<QPushButton>("pushButtonExportReport")->click();
    ASSERT_TRUE(*answered);
    EXPECT_EQ("Forest Oak Li leaf.png", RunPython(kFieldsReader, {workbook}));
    EXPECT_EQ(dir.path(), ReportConfigManager::GetInstance()->GetSavePath()) << "the next export starts there";

    AnswerNextFileDialog(QString()); // cancelled: nothing written
    Find<QPushButton>("pushButtonExportReport")->click();
    // A space sorts before a dot, hence "leaf report.xlsx" comes first. The listing has to precede
    // the printing below, which adds a PDF to the same folder.
    EXPECT_EQ(QStringList({"leaf report.xlsx", "leaf.png"}), QDir(dir.path()).entryList(QDir::Files, QDir::Name));

    const QString pdf = dir.filePath("leaf.pdf");
    // Takes the place of the print dialog and sends the output to a PDF file. The path is captured
    // by value, so the chooser keeps its own copy for as long as the writer holds it.
    Coordinator::GetInstance()->GetSheetWriter()->SetPrinterChooser([pdf](QPrinter* printer) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    Find<QPushButton>("pushButtonPrint")->click();
    // The "-" makes pdftotext write to standard output, where the printed text can be searched.
    const QString text = RunTool("/usr/bin/pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Forest") && text.contains("leaf.png")) << text.toStdString();
}

TEST_F(TemplatePaneTest, TemplatesAreListedAddedAndTheBuiltInOnesKept)
{
    EXPECT_EQ(DockShell::PANE_REPORT_TEMPLATE, pane->GetPanelDeckType());
    auto* combo = Find<QComboBox>("comboBoxTemplates");
    EXPECT_FALSE(combo->isEditable()) << "names become paths: they are chosen, never typed";
    EXPECT_FALSE(Find<QGroupBox>("groupBoxBatchExport")->isVisible());
    for (const char* name : {"report_template1.xlsx", "report_template2.xlsx", "report_template3.xlsx"})
        ASSERT_TRUE(Templates().contains(name)) << name;

    for (const char* builtIn : {"report_template1.xlsx", "report_template3.xlsx"}) {
        const QStringList before = Templates();
        // In a combo box that can't be edited, setCurrentText selects the matching entry and does
        // nothing without a match; this is why the names were checked to be present first.
        combo->setCurrentText(builtIn);
        QString message;
        const auto answered = AnswerNextModalWith(0, &message);
        Find<QPushButton>("pushButtonDelete")->click();
        ASSERT_TRUE(*answered);
        EXPECT_TRUE(message.contains("Default template cannot be deleted.")) << message.toStdString();
        EXPECT_EQ(before, Templates());
        // The list and the file are checked separately, since an entry could stay listed after its
        // file was gone.
        EXPECT_TRUE(QFileInfo::exists(ReportConfigManager::GetTemplatePath(builtIn)));
    }

    // The process id keeps test runs at the same time from adding or deleting each other's
    // template.
    const QString name = QString("reports_own_%1.xlsx").arg(QCoreApplication::applicationPid());
    ownTemplates << name;
    // The added template is listed under the file name of its source, so the copy already carries
    // the unique name.
    const QString source = dir.filePath(name);
    QFile::copy(ReportConfigManager::GetTemplatePath("report_template2.xlsx"), source);
    AnswerNextFileDialog(source);
    Find<QPushButton>("pushButtonAdd")->click();
    ASSERT_TRUE(Templates().contains(name));
    combo->setCurrentText(name);
    Find<QPushButton>("pushButtonDelete")->click();
    EXPECT_FALSE(Templates().contains(name));
    EXPECT_FALSE(QFileInfo::exists(ReportConfigManager::GetTemplatePath(name)));
}

TEST_F(TemplatePaneTest, ExportThroughTheChosenTemplate)
{
    ASSERT_TRUE(OpenNumpyImage(dir.filePath("gamma.png"), "x % 256"));
    Find<QComboBox>("comboBoxTemplates")->setCurrentText("report_template1.xlsx");
    // The dot in the name matters: ".5um" must not pass for an extension. The expected file is
    // "plate_0.5um.xlsx", with the whole name kept.
    const QString chosen = dir.filePath("out/plate_0.5um"); // the dialog adds the extension
    QDir().mkpath(dir.filePath("out"));
    const auto answered = AnswerNextFileDialog(chosen);
    Find<QPushButton>("pushButtonExportReport")->click();
    ASSERT_TRUE(*answered);
    EXPECT_EQ("Plate 7 Root tip Ana gamma.png", RunPython(kFieldsReader, {chosen + ".xlsx"}));
    EXPECT_EQ(dir.filePath("out"), pane->GetExportFolder());
}

TEST_F(TemplatePaneTest, TheBatchTableSelectsAllFiltersAndExportsTheCheckedRows)
{
    auto* filter = Find<QLineEdit>("lineEditImageName");
    Find<QCheckBox>("checkBoxBatchExport")->click();
    EXPECT_TRUE(Find<QGroupBox>("groupBoxBatchExport")->isVisible());
    ASSERT_EQ(1, Table()->rowCount()) << "the live view offers only the select-all row";
    Table()->setCurrentCell(0, 0);
    filter->setText(SheetWriter::SelectAllEntry());
    EXPECT_EQ(0, Table()->currentRow()) << "fewer than 2 rows: the filter does nothing";

    OpenTwoImages();
    // The table takes in the new images on a refresh: the select-all row, then alpha.png in row 1
    // and beta.png in row 2.
    pane->UpdatePanelDeck();
    ASSERT_EQ(3, Table()->rowCount());
    EXPECT_EQ(SheetWriter::SelectAllEntry(), Table()->item(0, 0)->text());
    EXPECT_EQ(QStringList(), CheckedRows());

    ClickCheck(0);
    EXPECT_EQ(QStringList({"0", "1", "2"}), CheckedRows());
    ClickCheck(0);
    EXPECT_EQ(QStringList(), CheckedRows());

    filter->setText("beta.png");
    EXPECT_EQ(2, Table()->currentRow());
    // Filters by the select-all row's own label, the one text that would match row 0 if the search
    // began there.
    filter->setText(Table()->item(0, 0)->text());
    EXPECT_EQ(2, Table()->currentRow()) << "row 0 is never selected; no match keeps the selection";
    // Appends a character to that label, so the filter now matches no row at all.
    QTest::keyClicks(filter, "/");
    EXPECT_EQ(2, Table()->currentRow());
    // Part of a name is enough: "alpha" finds alpha.png in row 1.
    filter->setText("alpha");
    EXPECT_EQ(1, Table()->currentRow());

    ClickCheck(1);
    ClickCheck(2);
    const QString folder = dir.filePath("batch");
    QDir().mkpath(folder);
    Find<QComboBox>("comboBoxTemplates")->setCurrentText("report_template2.xlsx");
    // The batch export asks for a folder, not a file name, and names the workbooks itself.
    const auto answered = AnswerNextFileDialog(folder);
    Find<QPushButton>("pushButtonBatchExport")->click();
    ASSERT_TRUE(*answered);
    // Each workbook takes its image's name with the extension replaced, alpha.png giving
    // alpha.xlsx. The exact list also shows that the select-all row produces no file.
    EXPECT_EQ(QStringList({"alpha.xlsx", "beta.xlsx"}), QDir(folder).entryList(QDir::Files, QDir::Name));
    // The reader prints one line per workbook in the order of its arguments, so each file is
    // matched with its own image name.
    EXPECT_EQ("Plate 7 Root tip Ana alpha.png\nPlate 7 Root tip Ana beta.png",
              RunPython(kFieldsReader, {QDir(folder).filePath("alpha.xlsx"), QDir(folder).filePath("beta.xlsx")}));
    EXPECT_EQ(folder, pane->GetExportFolder());

    pane->UpdatePanelDeck();
    EXPECT_EQ(QStringList(), CheckedRows()) << "a refresh rebuilds the table unchecked";
}
