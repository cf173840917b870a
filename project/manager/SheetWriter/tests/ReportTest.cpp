// The report of a view: the workbook read back by openpyxl (fields, the
// picture's size and the view picture, the sheets the report settings ask
// for), the printout read back by pdftotext, the built-in templates filled
// for a template export, and the batch export of one workbook per file.
#include "../../ShotPipeline/tests/PythonReader.h"

#include "ReportConfigManager.h"
#include "SheetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A still-image view's report object: a file name and the opened files.
class ImageWriter : public SheetWriter
{
public:
    using SheetWriter::SheetWriter;
    QString GetFileName() const override { return fileName; }
    QString fileName;
    QStringList files;

protected:
    QStringList ReportFilePaths() const override { return files; }
};

// Each test gets its own folder, scene and writer, but the report settings live in one shared
// instance. SetUp therefore sets every option the tests rely on, since the first test switches two
// of them off.
class Report : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        scene = std::make_unique<QGraphicsScene>(0, 0, 320, 200);
        writer = std::make_unique<ImageWriter>(scene.get());
        // The picture has the size of the scene, so 320 x 200 is the expected size whichever of
        // the two the writer measures.
        QImage picture(320, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        writer->slotSetViewPicture(picture);
        writer->fileName = "cells.tif";
        ReportConfigManager* config = ReportConfigManager::GetInstance();
        // Markup characters and, below, a line break in the notes show whether user text comes
        // through unchanged.
        config->SetProjectName("Alpha <b>& co</b>");
        config->SetSampleName("Leaf");
        config->SetUserName("Mei");
        config->SetNotes("two\nlines");
        config->SetImageInfoChecked(true);
        config->SetMeasureDataChecked(true);
        config->SetClassCountChecked(true);
    }
    void TearDown() override
    {
        // The writer was built on the scene, so it goes first.
        writer.reset();
        scene.reset();
    }

    QTemporaryDir dir;
    std::unique_ptr<QGraphicsScene> scene;
    std::unique_ptr<ImageWriter> writer;
};

} // namespace

TEST_F(Report, TheWorkbookHoldsTheFieldsThePictureAndTheAskedSheets)
{
    const QString path = dir.filePath("report.xlsx");
    ASSERT_TRUE(writer->WriteReport(path));
    // Skips the title row and maps the first column to the second, so values are looked up by
    // label and not by row number.
    const char* reader = R"PY(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
cells = {r[0].value: r[1].value for r in ws.iter_rows(min_row=2) if len(r) > 1 and r[0].value}
print(wb.sheetnames)
print(repr(cells['Project Name :']), repr(cells['Notes :']), cells['Image Name :'], cells['Width :'], cells['Height :'])
print(len(ws._images), ws._images[0].width if ws._images else 0)
)PY";
    // The last line means one picture, 320 wide: below the report's limit of 640, so it was not
    // scaled.
    EXPECT_EQ("['Report', 'Measure Data', 'Class Counting']\n"
              "'Alpha <b>& co</b>' 'two\\nlines' cells.tif 320 200\n"
              "1 320",
              RunPython(reader, {path}));

    // The second write goes to the same path, so this also checks that an existing workbook is
    // replaced, with no sheet or picture left over from the first.
    ReportConfigManager::GetInstance()->SetImageInfoChecked(false);
    ReportConfigManager::GetInstance()->SetClassCountChecked(false);
    ASSERT_TRUE(writer->WriteReport(path));
    EXPECT_EQ("['Report', 'Measure Data']", RunPython(R"PY(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
assert 'Width :' not in [r[0].value for r in wb.worksheets[0].iter_rows()]
assert not wb.worksheets[0]._images
print(wb.sheetnames)
)PY",
                                                   {path}));

    // The folder does not exist, so the save must fail; the listing then has to show the earlier
    // workbook alone.
    EXPECT_FALSE(writer->WriteReport(dir.filePath("missing/folder/report.xlsx")));
    EXPECT_EQ(QStringList{"report.xlsx"}, QDir(dir.path()).entryList(QDir::Files)) << "no part file left";
}

TEST_F(Report, ThePrintoutShowsTheFieldsAsText)
{
    const QString pdf = dir.filePath("report.pdf");
    int asked = 0;
    // Takes the place of the print dialog and sends the printout to a PDF file, whose text can be
    // read back.
    writer->SetPrinterChooser([&](QPrinter* printer) {
        ++asked;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    ASSERT_TRUE(writer->PrintReport());
    EXPECT_EQ(1, asked);
    const QString text = RunTool("/usr/bin/pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("Alpha <b>& co</b>")) << text.toStdString(); // user text is not markup
    EXPECT_TRUE(text.contains("cells.tif")) << text.toStdString();
    EXPECT_TRUE(text.contains("Mei")) << text.toStdString();

    // The first printout is removed so that the last check proves that a refused print writes
    // nothing.
    QFile::remove(pdf);
    writer->SetPrinterChooser([](QPrinter*) { return false; }); // the dialog was cancelled
    EXPECT_FALSE(writer->PrintReport());
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Report, TheBuiltInTemplatesAreFilledForTheView)
{
    QStringList names;
    ReportConfigManager::GetInstance()->GetTemplateList(names);
    for (const char* builtIn : {"report_template1.xlsx", "report_template2.xlsx", "report_template3.xlsx"})
        ASSERT_TRUE(names.contains(builtIn)) << builtIn << " in " << names.join(", ").toStdString();

    // A brace left in any cell would be a tag that was not filled, so the script fails on it. It
    // then prints the first 13 non-empty cells.
    const QString reader = R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
values = [str(c.value) for r in ws.iter_rows() for c in r if c.value is not None]
assert not any('{' in v for v in values), values
print(' | '.join(values[:13]))
)PY";
    const QString one = dir.filePath("one.xlsx");
    ASSERT_TRUE(writer->TemplateExportReport("report_template1.xlsx", one));
    const QString read = RunPython(reader, {one});
    // The expected text stops at the twelfth cell, the date's label, because the date itself
    // changes from run to run.
    EXPECT_TRUE(read.startsWith("Report | Project Name : | Alpha <b>& co</b> | Sample Name : | Leaf | User Name : | Mei"
                                " | Notes : | two\nlines | Image Name : | cells.tif | Date :"))
        << read.toStdString();

    const QString two = dir.filePath("two.xlsx");
    ASSERT_TRUE(writer->TemplateExportReport("report_template2.xlsx", two));
    EXPECT_EQ("320 200", RunPython(R"PY(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
cells = {r[0].value: r[1].value for r in ws.iter_rows() if len(r) > 1}
print(cells['Image Width :'], cells['Image Height :'])
)PY",
                                   {two}));
    const QString three = dir.filePath("three.xlsx");
    ASSERT_TRUE(writer->TemplateExportReport("report_template3.xlsx", three));
    // Only the script's own check matters here: no tag may be left, even though the test sets up
    // no class counts.
    EXPECT_FALSE(RunPython(reader, {three}).startsWith("ERROR")) << "the class columns are filled";
}

TEST_F(Report, ABatchWritesOneWorkbookPerFileNamedAfterIt)
{
    // Two files in different folders share the base name "cells", which forces the numbered name.
    writer->files = QStringList{"/data/a/cells.tif", "/data/b/cells.png", "/data/roots.tif"};
    QStringList list;
    writer->GetFileNameList(list);
    // Three files plus the "All" entry in front.
    ASSERT_EQ(4, list.size());
    EXPECT_EQ(SheetWriter::SelectAllEntry(), list.first());

    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // Six entries go in; "All" and the empty one are skipped, which leaves four workbooks. The
    // last path points out of the folder and names no real image, yet it still gets its workbook.
    ASSERT_TRUE(writer->BatchExportReport(list + QStringList{"", "../../escape.tif"}, out, "report_template1.xlsx"));
    EXPECT_EQ((QStringList{"cells.xlsx", "cells_2.xlsx", "escape.xlsx", "roots.xlsx"}),
              QDir(out).entryList(QDir::Files, QDir::Name));
    const char* imageName = R"PY(
import sys, openpyxl
for path in sys.argv[1:]:
    ws = openpyxl.load_workbook(path).worksheets[0]
    print({r[0].value: r[1].value for r in ws.iter_rows() if len(r) > 1}['Image Name :'])
)PY";
    // The image names show which file got which workbook: the first "cells" in the list keeps the
    // plain name and the second gets the number.
    EXPECT_EQ("cells.tif\ncells.png\nroots.tif",
              RunPython(imageName, {QDir(out).filePath("cells.xlsx"), QDir(out).filePath("cells_2.xlsx"),
                                    QDir(out).filePath("roots.xlsx")}));
    // The workbook is in the output folder, as listed above, and not in the folder over it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("escape.xlsx")));
}
