// The metrics flow pane end to end with the stand-in measuring tools and the
// measuring tool pane: a recipe recorded and saved (read back by Python's
// configparser), applied and run with pass and fail, and exported as PDF
// (read back by poppler's tools) and workbook (openpyxl).
#include "MeasurePaneFixture.h"
#include "PanelDeck.h"
#include "measure/MeasureToolUI.h"
#include "measure/MetricsFlowReport.h"
#include "measure/MetricsFlowUI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// The order is that of the pane's table, where the tests use the column numbers directly: 2 is the
// tolerance, 3 the standard, 4 the actual value and 5 the verdict. The PDF test also passes this
// count, 6, as its number of columns.
const char* const kHeaders[] = {"Type", "DataType", "Tolerance", "Standard", "Actual", "Pass"};

class MetricsFlowPane : public MeasurePaneTest
{
protected:
    void SetUp() override
    {
        MeasurePaneTest::SetUp();
        if (HasFatalFailure())
            return;
        // The tool pane must exist during a flow, because it answers the SelectMeasureTool and
        // MetricsFlowFinished notifications the flow posts. Without it no tool would change from
        // row to row.
        tools.reset(static_cast<MeasureToolUI*>(PanelDeck::GetMeasureToolUI(nullptr)));
        pane.reset(static_cast<MetricsFlowUI*>(PanelDeck::GetMetricsFlowUI(nullptr)));
        pane->show();
        pane->UpdatePanelDeck();
    }
    void TearDown() override
    {
        pane.reset();
        tools.reset();
        // The flow state and the tool state live outside the panes and outlast them, so they are
        // reset here to keep one test from starting inside the flow of another.
        MeasureConfigManager::GetInstance()->SetMetricsFlowNone();
        GaugeDesk::SetGraphicsToolState(false);
        MeasurePaneTest::TearDown();
    }

    QTableWidget* Table() const { return Child<QTableWidget>(pane.get(), "tableWidgetMetricsFlow"); }
    QPushButton* Button(const char* name) const { return Child<QPushButton>(pane.get(), name); }
    QCheckBox* Box(const char* name) const { return Child<QCheckBox>(pane.get(), name); }
    // Clicks only an unchecked button, since a click on the active tool would switch to select
    // mode and the next line drawn would measure nothing. A type without a button is passed over
    // silently.
    void ChooseTool(int type)
    {
        for (QPushButton* button : tools->findChildren<QPushButton*>(QStringLiteral("pushButtonGraph")))
            if (button->toolTip() == TypeName(type) && !button->isChecked())
                button->click();
    }
    static QString DataTypeName(int type) { return MeasureConfigManager::GetInstance()->GetDataTypeName(type); }

    // Records "plate": a line of 100 px measured by length with tolerance
    // 0.5, and a circle of radius 50 px measured by radius.
    void RecordPlate()
    {
        Box("checkBoxCreateTemplate")->click();
        ASSERT_TRUE(MeasureConfigManager::GetInstance()->IsMetricsFlowCreate());
        EXPECT_EQ(3, SheetWriter::GetAnalysisType());
        ChooseTool(CanvasShapes::LINE);
        // Each drawing while recording adds one row, in drawing order: this line becomes row 0 and
        // the circle below becomes row 1.
        view->DrawLine({100, 100}, {200, 100});
        ChooseTool(CanvasShapes::RADIUS_CIRCLE);
        // For the circle the drag runs from the centre to the rim, 400 to 450, giving the radius
        // of 50.
        view->DrawLine({400, 300}, {450, 300});
        QTableWidget* table = Table();
        ASSERT_EQ(2, table->rowCount());
        EXPECT_EQ(TypeName(CanvasShapes::LINE), table->item(0, 0)->toolTip());
        // The type cell carries the type twice, with its name as the tool tip and its number as
        // the status tip.
        EXPECT_EQ(QString::number(CanvasShapes::RADIUS_CIRCLE), table->item(1, 0)->statusTip());
        table->item(0, 2)->setText("0.5");
        auto* quantity = qobject_cast<QComboBox*>(table->cellWidget(1, 1));
        ASSERT_TRUE(quantity);
        // Choosing another quantity must recompute the standard from the same circle, so column 3
        // becomes 50.000.
        quantity->setCurrentText(DataTypeName(DATA_TYPE_RADIUS));
        EXPECT_EQ("50.000", table->item(1, 3)->text()) << "the standard follows the quantity";
        Child<QLineEdit>(pane.get(), "lineEditTemplateName")->setText("plate");
        ASSERT_TRUE(Button("pushButtonSave")->isEnabled());
        EXPECT_FALSE(Button("pushButtonExport")->isEnabled()) << "no export while recording";
        Button("pushButtonSave")->click();
        // The second click unticks the box and ends the recording. Saving comes first because
        // leaving the recording clears the measurements.
        Box("checkBoxCreateTemplate")->click();
        EXPECT_TRUE(MeasureConfigManager::GetInstance()->IsMetricsFlowNone());
        EXPECT_EQ(0, view->Desk()->GetGraphicsCount()) << "leaving the recording clears the measurements";
    }

    std::unique_ptr<MeasureToolUI> tools;
    std::unique_ptr<MetricsFlowUI> pane;
    QTemporaryDir dir;
};

TEST(MetricsFlowReport, PassWithinToleranceAsShownAndTheSummary)
{
    // The verdict is taken at the shown decimals, not on the raw doubles. At 3 decimals 100.3001
    // reads 100.300 and is within 0.1 of 100.2, while at 4 decimals 100.3011 is off by 0.1011 and
    // fails. The sum 0.1 + 0.2 is slightly above 0.3 in binary but still passes, and a difference
    // exactly equal to the tolerance passes too.
    const struct {
        double actual, standard, tolerance;
        int decimals;
        bool pass;
    } cases[] = {
        {100.3, 100.2, 0.1, 3, true},   {100.1, 100.2, 0.1, 3, true},  {100.3001, 100.2, 0.1, 3, true},
        {100.3011, 100.2, 0.1, 4, false}, {100.302, 100.2, 0.1, 3, false}, {5, 5, 0, 0, true},
        {0.1 + 0.2, 0, 0.3, 2, true},   {-1, 1, 1.999, 3, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.pass, metrics_flow_report::IsPass(c.actual, c.standard, c.tolerance, c.decimals))
            << c.actual << " vs " << c.standard << " +- " << c.tolerance;
    // The last argument is the text put behind the percentage: 3 of 4 gives 75.00, always with two
    // decimals.
    EXPECT_EQ("3 / 4  75.00% Pass.", metrics_flow_report::PassSummary(3, 4, "% Pass."));
    EXPECT_EQ("0 / 3  0.00% Pass.", metrics_flow_report::PassSummary(0, 3, "% Pass."));
}

TEST_F(MetricsFlowPane, RecordSaveApplyAndRunGiveYesNoAndTheSummary)
{
    EXPECT_EQ(DockShell::PANE_METRICS_FLOW, pane->GetPanelDeckType());
    RecordPlate();
    // The assertions inside RecordPlate return only from the helper, so each caller has to stop by
    // itself when one failed.
    if (HasFatalFailure())
        return;
    const QString ini = MeasureConfigManager::TemplatePath("plate");
    // The values stand in the order the script prints them: the number of rows, then type, data
    // type, tolerance and standard of the first row, then type number, data type and standard of
    // the second.
    EXPECT_EQ(QString("2 %1 2 0.5 100.000 %2 %3 50.000")
                  .arg(TypeName(CanvasShapes::LINE))
                  .arg(int(CanvasShapes::RADIUS_CIRCLE))
                  .arg(int(DATA_TYPE_RADIUS)),
              RunPython(R"PY(
import sys, configparser
c = configparser.ConfigParser()
c.read(sys.argv[1])
print(c['General']['Number'], c['Number0']['Type'], c['Number0']['DataType'], c['Number0']['Tolerance'],
      c['Number0']['Standard'], c['Number1']['TypeNo'], c['Number1']['DataType'], c['Number1']['Standard'])
)PY",
                        {ini}));

    Box("checkBoxApplyTemplate")->click();
    auto* templates = Child<QComboBox>(pane.get(), "comboBoxTemplateName");
    ASSERT_GE(templates->findText("plate"), 0);
    templates->setCurrentText("plate");
    ASSERT_TRUE(Button("pushButtonRun")->isEnabled());
    // Created before Run, so that the selection of the first row's tool is counted as well.
    NotifyRecorder notes;
    Button("pushButtonRun")->click();
    QTableWidget* table = Table();
    ASSERT_EQ(2, table->rowCount());
    EXPECT_EQ(1, notes.Count(NotifyId::SelectMeasureTool));
    EXPECT_EQ(CanvasShapes::LINE, CurrentToolType()) << "the tool of the first row";
    EXPECT_EQ(QAbstractItemView::NoEditTriggers, table->editTriggers());

    // Drawn at another place than in the recording but again 100 px long, so only the length
    // counts and the row passes.
    view->DrawLine({50, 50}, {150, 50}); // the standard length
    EXPECT_EQ("Yes", table->item(0, 5)->text());
    EXPECT_EQ(QColor(Qt::blue), table->item(0, 5)->foreground().color());
    EXPECT_EQ(2, notes.Count(NotifyId::SelectMeasureTool));
    EXPECT_EQ(CanvasShapes::RADIUS_CIRCLE, CurrentToolType()) << "the tool of the next row";
    EXPECT_TRUE(table->item(1, 5)->text().isEmpty());

    QString summary;
    EXPECT_EQ(QStringList{"HVAboutDlg"},
              RunWithModals([&] { view->DrawLine({400, 300}, {480, 300}); }, {Answer(0, &summary)}));
    EXPECT_EQ("80.000", table->item(1, 4)->text());
    EXPECT_EQ("No", table->item(1, 5)->text());
    EXPECT_EQ(QColor(Qt::red), table->item(1, 5)->foreground().color());
    EXPECT_EQ(1, notes.Count(NotifyId::MetricsFlowFinished));
    EXPECT_FALSE(Button("pushButtonRun")->isChecked());
    EXPECT_TRUE(summary.contains("1 / 2  50.00% Pass.")) << summary.toStdString();
    EXPECT_EQ(0, ToolMode()) << "the measuring tool pane leaves every mode";
    WriteScreenshot(pane.get(), "MetricsFlowUI");

    // The finished table exports: a workbook of six columns and a header row.
    ASSERT_TRUE(Button("pushButtonExport")->isEnabled());
    const QString workbook = dir.filePath("flow.xlsx");
    RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(workbook)});
    // Three rows are the header and the two measurements. Reading F2 and F3 checks that the
    // verdicts keep the order of the table.
    EXPECT_EQ(QString("3 6 Type Pass %1 Yes No").arg(TypeName(CanvasShapes::LINE)), RunPython(R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(ws.max_row, ws.max_column, ws['A1'].value, ws['F1'].value, ws['A2'].value, ws['F2'].value, ws['F3'].value)
)PY",
                                                                                                  {workbook}));
    // The suffix "pdf" in any case makes a PDF (Flow.PDF is no workbook), any
    // other a workbook; a name without a suffix takes the offered filter's,
    // PDF.
    struct Written {
        const char* chosen;
        const char* file;
        QByteArray start;
    };
    // The chosen and the written name differ only for the name without a suffix. The first four
    // bytes prove the format: a PDF starts with %PDF, and a workbook is a ZIP archive, which
    // starts with PK and the bytes 3 and 4.
    for (const Written& row : {Written{"upper.PDF", "upper.PDF", "%PDF"}, Written{"Mixed.Pdf", "Mixed.Pdf", "%PDF"},
                               Written{"upper.XLSX", "upper.XLSX", "PK\x03\x04"},
                               Written{"nosuffix", "nosuffix.pdf", "%PDF"}, Written{"flow.pdf", "flow.pdf", "%PDF"}}) {
        RunWithModals([&] { Button("pushButtonExport")->click(); }, {ChooseFile(dir.filePath(row.chosen))});
        QFile file(dir.filePath(row.file));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.file;
        EXPECT_EQ(row.start, file.read(4)) << row.file;
    }
}

TEST_F(MetricsFlowPane, DeletingTheCurrentTemplateForgetsItAndRefusedNamesWriteNothing)
{
    RecordPlate();
    if (HasFatalFailure())
        return;
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    Box("checkBoxApplyTemplate")->click();
    config->SetMetricsFlowCurrentTemplateName("plate");
    // The name was set in the manager behind the pane's back, so the pane must be updated before
    // its list shows it.
    pane->UpdatePanelDeck();
    ASSERT_EQ("plate", Child<QComboBox>(pane.get(), "comboBoxTemplateName")->currentText());

    QString question;
    RunWithModals([&] { Button("pushButtonDelete")->click(); }, {Answer(0, &question)});
    EXPECT_TRUE(question.contains("Are you sure to delete the metrics flow template?"));
    EXPECT_TRUE(QFileInfo::exists(MeasureConfigManager::TemplatePath("plate")));
    RunWithModals([&] { Button("pushButtonDelete")->click(); }, {Answer(1)});
    EXPECT_FALSE(QFileInfo::exists(MeasureConfigManager::TemplatePath("plate")));
    EXPECT_TRUE(config->GetMetricsFlowCurrentTemplateName().isEmpty());
    EXPECT_FALSE(Button("pushButtonRun")->isEnabled()) << "no template left";

    // A name that would leave the template folder is refused on Save.
    Box("checkBoxApplyTemplate")->click();
    Box("checkBoxCreateTemplate")->click();
    ChooseTool(CanvasShapes::LINE);
    view->DrawLine({100, 100}, {200, 100});
    // Joined to the template folder this would name a file in its parent, which is the path
    // checked at the end.
    Child<QLineEdit>(pane.get(), "lineEditTemplateName")->setText("../escaped");
    QString message;
    EXPECT_EQ(QStringList{"HVAboutDlg"},
              RunWithModals([&] { Button("pushButtonSave")->click(); }, {Answer(0, &message)}));
    EXPECT_TRUE(message.contains("could not be saved")) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(MeasureConfigManager::MetricsFlowFolder() + "/../escaped.ini"));
}

TEST_F(MetricsFlowPane, RunWithoutATemplateUnchecksItself)
{
    Box("checkBoxApplyTemplate")->click();
    QPushButton* run = Button("pushButtonRun");
    EXPECT_FALSE(run->isEnabled());
    // A disabled button ignores click(), so it is enabled by force to reach the handler, which
    // must itself cope with having no template and uncheck the button.
    run->setEnabled(true);
    run->click();
    EXPECT_FALSE(run->isChecked());
    EXPECT_EQ(0, Table()->rowCount());
}

// The PDF of 60 rows, as poppler reads it.
TEST(MetricsFlowPdf, SixtyRowsOnA4PagesWithEveryNumberOnce)
{
    ASSERT_TRUE(QFileInfo::exists("/usr/bin/pdfinfo")) << "poppler-utils missing: run scripts/install-deps";
    QTemporaryDir dir;
    const QString path = dir.filePath("flow.pdf");
    QList<QStringList> rows;
    QStringList header;
    for (const char* h : kHeaders)
        header << h;
    rows << header;
    // The cell values are chosen so that none equals a row number, a header or "No." as a whole
    // word, since the checks below count words. The verdict "No" differs from the title "No." by
    // its full stop.
    for (int i = 0; i < 60; ++i)
        rows << QStringList{"Line", "Length", "0.100", "100.200", "100.300", i % 2 ? "Yes" : "No"};
    ASSERT_TRUE(metrics_flow_report::WritePdf(path, rows, 6, "No."));

    const QString info = RunTool("/usr/bin/pdfinfo", {path});
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    // If the line is not found, the captured text is empty and converts to 0, so the next check
    // fails instead of passing by accident.
    const int pageCount = pages.match(info).captured(1).toInt();
    EXPECT_GT(pageCount, 1) << info.toStdString();

    const QString text = RunTool("/usr/bin/pdftotext", {"-layout", path, "-"});
    const QStringList words = text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    EXPECT_EQ(1, words.count("No."));
    // Each header once, although there are several pages, means that the header row is printed on
    // the first page only.
    for (const char* h : kHeaders)
        EXPECT_EQ(1, words.count(h)) << h;
    // A row lost at a page break would give 0 and a repeated one 2. A printed page number would
    // also raise a count.
    for (int i = 1; i <= 60; ++i)
        EXPECT_EQ(1, words.count(QString::number(i))) << "row " << i;
    EXPECT_EQ(60, words.count("100.300"));

    RunTool("/usr/bin/pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", path, dir.filePath("page")});
    // pdftoppm pads the page number to the width of the last one, so the name depends on whether
    // the document has ten pages or more.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("page-1.png")) || QFileInfo::exists(dir.filePath("page-01.png")));
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        RunTool("/usr/bin/pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", path, folder + "/MetricsFlowPdf"});

    // The folder does not exist, so the file cannot be opened, and WritePdf must report that by
    // returning false.
    EXPECT_FALSE(metrics_flow_report::WritePdf(dir.filePath("missing/flow.pdf"), rows, 6, "No."));
}

} // namespace
