/*
 * Checks the workbook library by writing files with it and reading them with openpyxl, and the
 * other way round, so that a mistake shared by its own reader and writer would still show. Most
 * tests build or open a workbook in a temporary folder, save it, and compare the text a short
 * Python script prints. They cover cell values, templates whose other content must survive, sheet
 * names, pictures, and files that are missing or damaged. One further test checks cell references
 * alone.
 */
#include "FileContents.h"
#include "LargestAllocation.h"
#include "PythonRunner.h"
#include "xlsxdocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

using QXlsx::CellRange;
using QXlsx::Document;

namespace {

// Prints every sheet as "name:" followed by its rows, cells joined by "|".
const char kDumpWorkbook[] = R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    print(ws.title + ':')
    for row in ws.iter_rows(min_row=1, max_row=ws.max_row, values_only=True):
        print('|'.join('~' if v is None else repr(v) for v in row))
)";

} // namespace

// Writes each kind of value into a new workbook, then checks the saved file twice: through
// openpyxl, and through a second Document.
TEST(Document, NewWorkbookOpensInOpenpyxlWithTheSameCells)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.xlsx");
    Document document;
    EXPECT_FALSE(document.isLoadPackage());
    EXPECT_EQ(document.sheetNames(), QStringList{"Sheet1"});
    EXPECT_TRUE(document.write(1, 1, "Name"));
    // Leading and trailing blanks and the XML characters & and < must all come back unchanged.
    EXPECT_TRUE(document.write(1, 2, QString("  padded & <tagged> ")));
    EXPECT_TRUE(document.write(2, 1, 12.5));
    EXPECT_TRUE(document.write(2, 2, 7));
    // D2 is written before C2; each value must still end up in its own column.
    EXPECT_TRUE(document.write(2, 4, 0.1));
    EXPECT_TRUE(document.write(2, 3, true));
    EXPECT_TRUE(document.write("D3", QString("=SUM(A2:B2)")));
    // The literal is split because the e of "end" is a hex digit and would otherwise become part
    // of the \x07 escape.
    EXPECT_TRUE(document.write(3, 1,
                               QString("bell\x07"
                                       "end")));
    // Rows and columns count from 1, and 16384 is the last column, so both of these lie just
    // outside the sheet.
    EXPECT_FALSE(document.write(0, 1, "x"));
    EXPECT_FALSE(document.write(1, 16385, "x"));
    ASSERT_TRUE(document.saveAs(path));

    // The widest row reaches column D, so the script fills the other rows up to four cells with ~.
    // Strings appear in quotes because the script prints their repr, which tells the text from a
    // number.
    EXPECT_EQ(RunPython(kDumpWorkbook, {path}),
              "Sheet1:\n"
              "'Name'|'  padded & <tagged> '|~|~\n"
              "12.5|7|True|0.1\n"
              // openpyxl shows the file format's escape of a control character as it stands
              "'bell_x0007_end'|~|~|'=SUM(A2:B2)'\n");

    Document reopened(path);
    EXPECT_TRUE(reopened.isLoadPackage());
    EXPECT_EQ(reopened.read(1, 2).toString(), "  padded & <tagged> ");
    EXPECT_EQ(reopened.read(2, 1).toDouble(), 12.5);
    EXPECT_EQ(reopened.read(2, 3).toBool(), true);
    // The library turns the escape in the file back into the control character.
    EXPECT_EQ(reopened.read(3, 1).toString(), QString("bell\x07"
                                                      "end"));
    EXPECT_EQ(reopened.read("D3").toString(), "=SUM(A2:B2)") << "texts never become formulas";
    // A cell that was not written has no cell object at all.
    EXPECT_EQ(reopened.cellAt(9, 9), nullptr);
    const CellRange used = reopened.dimension();
    EXPECT_EQ(used.firstRow(), 1);
    EXPECT_EQ(used.lastRow(), 3);
    // Column 4 comes from D2 and D3; the first row alone would end at column 2.
    EXPECT_EQ(used.lastColumn(), 4);
}

// The template is made by openpyxl and carries a font, a fill, a formula, a merged range, a column
// width and a second sheet. After a few cells are written and the file is saved in place, all of
// these must still be there.
TEST(Document, TemplateOpenedFilledAndSavedKeepsItsOtherCellsAndStyles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("template.xlsx");
    const QString made = RunPython(R"(
import sys, openpyxl
from openpyxl.styles import Font, PatternFill
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Report'
ws['A1'] = 'Title'
ws['A1'].font = Font(bold=True, size=16)
ws['B3'] = 'typename'
ws['B3'].fill = PatternFill('solid', fgColor='FFFF00')
ws['C3'] = 'count'
ws['D5'] = 3
ws['E5'] = '=D5*2'
ws.merge_cells('A8:C8')
ws['A8'] = 'merged'
ws.column_dimensions['B'].width = 30
other = wb.create_sheet('Notes')
other['A1'] = 'keep me'
wb.save(sys.argv[1])
print('ok')
)",
                                   {path});
    ASSERT_EQ(made, "ok\n");

    Document document(path);
    ASSERT_TRUE(document.isLoadPackage());
    EXPECT_EQ(document.sheetNames(), (QStringList{"Report", "Notes"}));
    EXPECT_EQ(document.read(1, 1).toString(), "Title");
    EXPECT_EQ(document.read(3, 2).toString(), "typename");
    EXPECT_EQ(document.read(5, 4).toDouble(), 3.0);
    ASSERT_NE(document.cellAt(5, 5), nullptr);
    EXPECT_TRUE(document.cellAt(5, 5)->hasFormula());
    const CellRange used = document.dimension();
    EXPECT_EQ(used.firstRow(), 1);
    // Row 8 holds the merged cell; the empty rows 6 and 7 before it do not end the used range.
    EXPECT_EQ(used.lastRow(), 8);

    // Fill the tagged cells as the report code does, then append below.
    EXPECT_TRUE(document.write(3, 2, "Name"));
    EXPECT_TRUE(document.write(4, 2, "Cell A"));
    EXPECT_TRUE(document.write(4, 3, 42));
    ASSERT_TRUE(document.save());

    // B3 shows the new text with its old yellow fill, which openpyxl reports with a leading 00 for
    // the alpha part. C3, D5 and E5 were not written and keep their values and formula.
    EXPECT_EQ(RunPython(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb['Report']
print(ws['A1'].value, ws['A1'].font.b, ws['A1'].font.sz)
print(ws['B3'].value, ws['B3'].fill.fgColor.rgb)
print(ws['B4'].value, ws['C4'].value, ws['C3'].value, ws['D5'].value, ws['E5'].value)
print([str(r) for r in ws.merged_cells.ranges], ws['A8'].value, ws.column_dimensions['B'].width)
print(wb['Notes']['A1'].value, wb.sheetnames)
)",
                        {path}),
              "Title True 16.0\n"
              "Name 00FFFF00\n"
              "Cell A 42 count 3 =D5*2\n"
              "['A8:C8'] merged 30.0\n"
              "keep me ['Report', 'Notes']\n");
}

// A path without a file gives an empty document that save() creates there. A path whose file is
// not a workbook gives a document that refuses to save, so the user's file keeps its bytes.
TEST(Document, MissingFileIsCreatedOnSaveAndAnUnreadableOneIsNeverOverwritten)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("fresh.xlsx");
    {
        Document document(fresh);
        EXPECT_FALSE(document.isLoadPackage());
        EXPECT_EQ(document.dimension().rowCount(), 0) << "an empty sheet has no used rows";
        ASSERT_TRUE(document.save());
    }
    Document appended(fresh);
    EXPECT_TRUE(appended.isLoadPackage());
    EXPECT_EQ(appended.dimension().rowCount(), 0);
    // With no used rows this is row 0 + 1 = 1, so the same expression serves for an empty sheet
    // and for one filled from row 1.
    appended.write(appended.dimension().rowCount() + 1, 1, "first");
    ASSERT_TRUE(appended.save());
    EXPECT_EQ(Document(fresh).read(1, 1).toString(), "first");

    const QString notes = dir.filePath("notes.xlsx");
    {
        // The inner scope closes the file, so its bytes are on disk before the document opens it.
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a workbook");
    }
    Document broken(notes);
    EXPECT_FALSE(broken.isLoadPackage());
    // The write only changes the document in memory; the save after it is what must fail.
    broken.write(1, 1, "x");
    EXPECT_FALSE(broken.save());
    EXPECT_EQ(FileBytes(notes), "not a workbook");
    EXPECT_FALSE(Document().save()) << "a document without a file name";
}

// A sheet becomes the current one when it is added, so writes that follow go to it until another
// is selected.
TEST(Document, AddedSheetsAreNamedSelectedAndWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheets.xlsx");
    Document document;
    EXPECT_TRUE(document.addSheet("Automatic Counting Table"));
    EXPECT_EQ(document.currentWorksheet()->sheetName(), "Automatic Counting Table");
    document.write(1, 1, "in table");
    EXPECT_FALSE(document.addSheet("automatic counting table")) << "names are unique without regard to case";
    // A slash is not allowed in a sheet name.
    EXPECT_FALSE(document.addSheet("bad/name"));
    EXPECT_TRUE(document.addSheet());
    // The two refused names leave no sheet behind. The unnamed sheet is the third and is called
    // Sheet3, although Sheet2 is free.
    EXPECT_EQ(document.sheetNames(), (QStringList{"Sheet1", "Automatic Counting Table", "Sheet3"}));
    EXPECT_TRUE(document.selectSheet("Sheet1"));
    document.write(2, 2, "first sheet");
    EXPECT_FALSE(document.selectSheet("nope"));
    ASSERT_TRUE(document.saveAs(path));
    // B2 alone on Sheet1 prints as an empty first row and then ~ beside the text. openpyxl counts
    // an empty sheet as one row of one cell, hence the single ~ for Sheet3.
    EXPECT_EQ(RunPython(kDumpWorkbook, {path}), "Sheet1:\n~|~\n~|'first sheet'\n"
                                                "Automatic Counting Table:\n'in table'\n"
                                                "Sheet3:\n~\n");

    // A sheet added to an opened workbook.
    Document opened(path);
    ASSERT_TRUE(opened.addSheet("Statistics"));
    opened.write(3, 1, 1.5);
    ASSERT_TRUE(opened.save());
    // Only row 3 was written, so two empty rows come before the value.
    EXPECT_TRUE(RunPython(kDumpWorkbook, {path}).endsWith("Statistics:\n~\n~\n1.5\n"));
}

// Letters are read as a number in base 26 with A as 1: AA is 26 + 1 = 27, and XFD is 24 * 676 + 6
// * 26 + 4 = 16384, the last column. Dollar signs are skipped.
TEST(CellReference, NamesAndNumbers)
{
    EXPECT_EQ(QXlsx::CellReference("B3").row(), 3);
    EXPECT_EQ(QXlsx::CellReference("B3").column(), 2);
    EXPECT_EQ(QXlsx::CellReference("$AA$10").column(), 27);
    // A reference needs letters first and then a row number; either of these breaks that.
    EXPECT_FALSE(QXlsx::CellReference("3B").isValid());
    EXPECT_FALSE(QXlsx::CellReference("B").isValid());
    EXPECT_EQ(QXlsx::CellReference(1, 16384).toString(), "XFD1");
    // The arguments are first row, first column, last row, last column. Both ends count, so rows 2
    // to 5 make four.
    EXPECT_EQ(CellRange(2, 1, 5, 3).toString(), "A2:C5");
    EXPECT_EQ(CellRange(2, 1, 5, 3).rowCount(), 4);
    EXPECT_FALSE(CellRange().isValid());
}

TEST(Document, SpreadsheetProgramExtensionsAndTheCalculationChainSurviveAWrite)
{
    // A template as spreadsheet programs write it: extension attributes on
    // rows under a prefix declared on the root, and a calculation chain.
    QTemporaryDir dir;
    const QString path = dir.filePath("excel.xlsx");
    // Repacks an openpyxl workbook with the additions. The calculation chain needs three of them:
    // the part itself, its content type, and a relationship from the workbook.
    ASSERT_EQ(RunPython(R"(
import sys, zipfile, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws['A1'] = 'count'
ws['B1'] = 2
ws['C1'] = '=B1*2'
wb.save(sys.argv[1] + '.tmp')
src = zipfile.ZipFile(sys.argv[1] + '.tmp')
out = zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_DEFLATED)
for item in src.infolist():
    data = src.read(item.filename)
    if item.filename == 'xl/worksheets/sheet1.xml':
        text = data.decode()
        text = text.replace('<worksheet ', '<worksheet xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
                            'xmlns:x14ac="http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac" mc:Ignorable="x14ac" ', 1)
        text = text.replace('<row r="1"', '<row r="1" x14ac:dyDescent="0.25"')
        data = text.encode()
    if item.filename == '[Content_Types].xml':
        data = data.replace(b'</Types>', b'<Override PartName="/xl/calcChain.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>')
    if item.filename == 'xl/_rels/workbook.xml.rels':
        data = data.replace(b'</Relationships>', b'<Relationship Id="rId99" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain" Target="calcChain.xml"/></Relationships>')
    out.writestr(item, data)
out.writestr('xl/calcChain.xml', '<?xml version="1.0" encoding="UTF-8"?><calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><c r="C1" i="1"/></calcChain>')
out.close()
print('ok')
)",
                        {path}),
              "ok\n");

    Document document(path);
    ASSERT_TRUE(document.isLoadPackage());
    EXPECT_EQ(document.read(1, 2).toDouble(), 2.0);
    // C1 is the one cell the chain lists, and it stops being a formula here.
    document.write(1, 3, "overwritten formula");
    document.write(2, 1, "below");
    ASSERT_TRUE(document.save());

    // The row attribute must survive together with the declaration of its prefix, since openpyxl
    // could not parse the sheet with an undeclared one. The chain must be gone from all three
    // places, as it would otherwise name a formula that no longer exists or leave a reference to a
    // missing part.
    EXPECT_EQ(RunPython(R"(
import sys, zipfile, openpyxl
z = zipfile.ZipFile(sys.argv[1])
sheet = z.read('xl/worksheets/sheet1.xml').decode()
print('x14ac:dyDescent="0.25"' in sheet, 'xl/calcChain.xml' in z.namelist(),
      b'calcChain' in z.read('[Content_Types].xml'), b'calcChain' in z.read('xl/_rels/workbook.xml.rels'))
ws = openpyxl.load_workbook(sys.argv[1]).active
print(ws['A1'].value, ws['B1'].value, ws['C1'].value, ws['A2'].value)
)",
                        {path}),
              "True False False False\ncount 2 overwritten formula below\n");
}

// Each picture goes to the sheet that is current when it is inserted, and openpyxl must find it
// there with its position and pixel size.
TEST(Document, PicturesAreSavedAtTheirPixelSizeOnTheirSheets)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pictures.xlsx");
    QImage image(64, 32, QImage::Format_RGB888);
    image.fill(Qt::red);
    Document document;
    ASSERT_TRUE(document.addSheet("Automatic Counting Image"));
    EXPECT_TRUE(document.insertImage(0, 0, image));
    // A null image and a negative row are refused and add nothing to the file.
    EXPECT_FALSE(document.insertImage(0, 0, QImage()));
    EXPECT_FALSE(document.insertImage(-1, 0, image));
    ASSERT_TRUE(document.addSheet("Automatic Counting Table"));
    document.write(1, 1, "Index");
    QImage second(10, 20, QImage::Format_RGB888);
    second.fill(Qt::blue);
    // Picture positions count from 0, unlike cells: row 2, column 3 is the cell D3, and openpyxl's
    // anchor reports the same two numbers.
    EXPECT_TRUE(document.insertImage(2, 3, second));
    ASSERT_TRUE(document.saveAs(path));
    ASSERT_TRUE(document.saveAs(path)) << "saving twice writes the pictures once";

    // Besides position and size, the script checks the PNG signature and counts the media files:
    // two for two pictures, even after two saves.
    EXPECT_EQ(RunPython(R"(
import sys, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    for img in ws._images:
        a = img.anchor._from
        print(ws.title, a.row, a.col, img.width, img.height, img._data()[:4] == b'\x89PNG')
print(len([n for n in zipfile.ZipFile(sys.argv[1]).namelist() if n.startswith('xl/media/')]))
print(wb['Automatic Counting Table']['A1'].value)
)",
                        {path}),
              "Automatic Counting Image 0 0 64 32 True\n"
              "Automatic Counting Table 2 3 10 20 True\n"
              "2\nIndex\n");

    // A picture on a sheet of an opened workbook.
    Document opened(path);
    ASSERT_TRUE(opened.selectSheet("Sheet1"));
    EXPECT_TRUE(opened.insertImage(1, 1, second));
    ASSERT_TRUE(opened.selectSheet("Automatic Counting Image"));
    EXPECT_FALSE(opened.insertImage(5, 5, second)) << "a sheet that already has drawings";
    ASSERT_TRUE(opened.save());
    // Sheet1 has gained its picture, and the sheet that refused the second one still has its
    // first.
    EXPECT_EQ(RunPython(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
print([len(ws._images) for ws in wb.worksheets])
)",
                        {path}),
              "[1, 1, 1]\n");
}

// The new name contains & and <, which must be escaped in the workbook's XML to come back intact.
TEST(Document, RenamedSheetKeepsItsCellsAndOpenpyxlSeesTheNewName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("renamed.xlsx");
    Document document;
    EXPECT_TRUE(document.renameSheet("Sheet1", "Counting & <Image>"));
    EXPECT_TRUE(document.write(1, 1, "first"));
    EXPECT_TRUE(document.addSheet("Table"));
    EXPECT_FALSE(document.renameSheet("Table", "counting & <image>")); // taken, case ignored
    EXPECT_FALSE(document.renameSheet("Missing", "Other"));
    EXPECT_FALSE(document.renameSheet("Table", "bad/name"));
    // The refused renames change neither the names nor their order.
    EXPECT_EQ(document.sheetNames(), (QStringList{"Counting & <Image>", "Table"}));
    ASSERT_TRUE(document.saveAs(path));
    EXPECT_EQ(RunPython(kDumpWorkbook, {path}), "Counting & <Image>:\n'first'\nTable:\n~\n");
}

// A workbook whose archive claims a far larger part than it holds is damaged:
// it is refused after reading what the part holds, without first reserving
// the claim (which stays under the limit of the whole workbook).
TEST(Document, AWorkbookPartClaimingMoreThanItHoldsIsRefusedWithoutReservingTheClaim)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("claims.xlsx");
    {
        Document document(path);
        document.write(1, 1, "cell");
        ASSERT_TRUE(document.save());
    }
    QByteArray zip = FileBytes(path);
    // The first part's uncompressed size, in its local header and in its
    // central directory record.
    const uint32_t claimed = 300u * 1024 * 1024;
    // These signatures start a local file header and a central directory record in the ZIP format;
    // the first hit of each belongs to the first part.
    const int local = zip.indexOf(QByteArray("PK\x03\x04", 4));
    const int central = zip.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(local, 0);
    ASSERT_GT(central, local);
    // The size field lies 22 bytes into the local header and 24 into the central record. ZIP
    // stores it little-endian, so copying the integer as it is presumes a little-endian machine.
    std::memcpy(zip.data() + local + 22, &claimed, 4);
    std::memcpy(zip.data() + central + 24, &claimed, 4);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(zip);
    }
    // Created before the document so that the allocations made while opening it are covered.
    const LargestAllocation largest;
    const Document damaged(path);
    EXPECT_FALSE(damaged.isLoadPackage());
    if (LargestAllocation::Available()) {
        // The bound is 314572800 / 100 = 3145728 bytes, or 3 MiB: ample for this small workbook,
        // yet far below the claim.
        EXPECT_LT(largest.Bytes(), claimed / 100) << "the reader reserved what the archive claims";
    }
}
