// Measurement data export: appending to a workbook, filling a report
// template and the combined picture, each read back by an independent reader.
#include <QFile>
#include <QGraphicsPixmapItem>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DataGraphics.h"
#include "DeskTestSupport.h"
#include "PythonCheck.h"
#include "xlsxdocument.h"

namespace {

// Draws graphics with simulated presses, has the desk export them, and compares the file with what
// openpyxl, imageio or Qt reads back. Draw picks a tool and presses its points. The desk then
// writes its current graphic to a workbook, the rows of its graphics into a template, or its scene
// to a picture. Line builds expected text in the same form that SheetRows prints, so a whole sheet
// is compared as one string. The calibration sits in a singleton shared by the tests, so a test
// sets it before drawing and TearDown selects entry 0 again.
struct Export : DeskFileTest
{
    void TearDown() override
    {
        // The singleton outlives the fixture. Without the reset below, a factor such as 0.5 um
        // would scale the values of whichever test runs next.
        DeskFileTest::TearDown();
        CalibrationManager::GetInstance()->SetCurrentCalibration(0);
    }
};

// Returns the graphic that is current after the last press. Whether it is finished depends on the
// tool and the number of points: two finish a line, while a polyline given one point is still
// being drawn.
CanvasShapes* Draw(DeskView& v, int type, const QVector<QPointF>& points)
{
    // Dropping the current plug-in first makes each call start without a tool, even when the same
    // type is drawn twice in a row.
    GaugeDesk::SetCurrentGraphicsPlugin(-1);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::GRAPHICS_TYPE(type));
    for (const QPointF& p : points)
        v.Press(p);
    return v.desk->GetCurrentGraphics();
}

// The cells of the first sheet, row by row ("r:" then the cells joined by
// "|", empty cells as "-"), from openpyxl.
QString SheetRows(const QString& path)
{
    // Iteration starts at row 1 even if the sheet's first used row is lower, so leading blank rows
    // are printed too. Each row is as wide as the widest one in the sheet.
    const char* script = R"(
import openpyxl, sys
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in ws.iter_rows(min_row=1, max_row=ws.max_row):
    print(str(row[0].row) + ':' + '|'.join('-' if c.value is None else str(c.value) for c in row))
)";
    return RunPython(script, {path});
}

// Pads short rows with "-" up to the sheet width, 18 being the number of data titles: Line(2,
// {"a"}, 3) gives "2:a|-|-" and a line break. Longer lists are not cut, and an empty string in the
// list stays empty instead of becoming "-".
QString Line(int row, const QStringList& cells, int columns = 18)
{
    QStringList padded = cells;
    while (padded.size() < columns)
        padded.append(QStringLiteral("-"));
    return QString::number(row) + ':' + padded.join('|') + '\n';
}

} // namespace

// The first save creates the workbook with titles in row 1 and the line in row 2. The second finds
// the file and continues at row 3 without repeating the titles.
TEST_F(Export, AppendingWritesTheHeaderOnceAndEachGraphicsRowsBelow)
{
    const QString path = Path(QStringLiteral("real-time_measurement_data.xlsx"));
    DeskView v;
    UseCalibration(0.5, QStringLiteral("um"));
    CanvasShapes* line = Draw(v, CanvasShapes::LINE, {{10, 20}, {110, 20}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));
    CanvasShapes* circles = Draw(v, CanvasShapes::CONCENTRIC_CIRCLES, {{300, 300}, {340, 300}, {380, 300}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));

    const QStringList header = MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList();
    ASSERT_EQ(header.size(), 18);
    const QList<QStringList> lineRows = line->GetGraphicsDataList();
    const QList<QStringList> circleRows = circles->GetGraphicsDataList();
    ASSERT_EQ(lineRows.size(), 1);
    // At least two rows are required here, so that the test covers a graphic that fills several
    // rows in one save.
    ASSERT_GE(circleRows.size(), 2);
    QString expected = Line(1, header) + Line(2, lineRows.first());
    for (int i = 0; i < circleRows.size(); ++i)
        expected += Line(3 + i, circleRows.at(i));
    EXPECT_EQ(SheetRows(path), expected);
    // The line is 100 px long, and 100 times the factor 0.5 gives 50.000.
    EXPECT_EQ(lineRows.first().at(DATA_TYPE_LENGTH), QStringLiteral("50.000"));
}

// After a change of the calibration the rows of the real-time workbook went
// on below the titles of the unit before: values in millimetres under
// "Length_um". They now get the titles of their unit above them.
TEST_F(Export, RowsAppendedAfterACalibrationChangeGetTheTitlesOfTheirUnitAboveThem)
{
    const QString path = Path(QStringLiteral("real-time_measurement_data.xlsx"));
    DeskView v;
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    UseCalibration(0.5, QStringLiteral("um"));
    const QStringList micrometres = config->GetDataTypeNameAndUnitList();
    CanvasShapes* first = Draw(v, CanvasShapes::LINE, {{10, 20}, {110, 20}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));
    // The row is copied while the micrometre calibration is in force, so the expected text does
    // not depend on what the graphic reports after the change.
    const QStringList firstRow = first->GetGraphicsDataList().first();
    ASSERT_EQ(firstRow.at(DATA_TYPE_LENGTH), QStringLiteral("50.000"));
    UseCalibration(2.0, QStringLiteral("mm"));
    const QStringList millimetres = config->GetDataTypeNameAndUnitList();
    // If both units gave the same titles, there would be no reason for a second title row and the
    // comparison below would prove nothing.
    ASSERT_NE(micrometres, millimetres);
    CanvasShapes* second = Draw(v, CanvasShapes::LINE, {{10, 40}, {60, 40}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));
    CanvasShapes* third = Draw(v, CanvasShapes::LINE, {{10, 60}, {30, 60}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));

    // Only the first save after the change adds titles, in row 3. The third graphic has the same
    // unit as those titles, so its row follows directly in row 5.
    EXPECT_EQ(SheetRows(path), Line(1, micrometres) + Line(2, firstRow) + Line(3, millimetres)
                                   + Line(4, second->GetGraphicsDataList().first())
                                   + Line(5, third->GetGraphicsDataList().first()));
}

// The used range covers rows 3 to 5, which is three rows ending at 5. Appending at the row count
// plus one would hit row 4 and overwrite "keep4"; the new row has to go to 6. No titles are put
// into this workbook.
TEST_F(Export, AppendingBelowAUsedRangeThatStartsLowerKeepsEveryRow)
{
    const QString path = Path(QStringLiteral("lower.xlsx"));
    {
        QXlsx::Document workbook;
        for (int row = 3; row <= 5; ++row) {
            workbook.write(row, 1, QStringLiteral("keep%1").arg(row));
            workbook.write(row, 2, row * 10);
        }
        ASSERT_TRUE(workbook.saveAs(path));
    }
    DeskView v;
    CanvasShapes* dot = Draw(v, CanvasShapes::DOT, {{40, 50}});
    ASSERT_TRUE(v.desk->SaveToExcel(path));
    const QStringList dotRow = dot->GetGraphicsDataList().first();
    QString expected = Line(1, {"-", "-"}) + Line(2, {"-", "-"});
    for (int row = 3; row <= 5; ++row)
        expected += Line(row, {QStringLiteral("keep%1").arg(row), QString::number(row * 10)});
    expected += Line(6, dotRow);
    EXPECT_EQ(SheetRows(path), expected);
}

TEST_F(Export, NothingIsWrittenWithoutACurrentGraphicOrIntoADamagedWorkbook)
{
    DeskView v;
    const QString none = Path(QStringLiteral("none.xlsx"));
    EXPECT_FALSE(v.desk->SaveToExcel(none));
    EXPECT_FALSE(QFile::exists(none));

    const QString damaged = Path(QStringLiteral("damaged.xlsx"));
    // The text starts with the ZIP signature that real xlsx files also have, so looking at the
    // first four bytes is not enough to reject it.
    const QByteArray bytes("PK\x03\x04 this is not a workbook");
    {
        // The inner scope closes the file, so the bytes are on disk before the export opens the
        // same path.
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Draw(v, CanvasShapes::DOT, {{40, 50}});
    EXPECT_FALSE(v.desk->SaveToExcel(damaged));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A refused export must also leave the existing file as it was, byte for byte.
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(Export, TemplateTagsReceiveTheValuesOfFinishedGraphicsOfShownLayers)
{
    DeskView v;
    UseCalibration(0.5, QStringLiteral("um"));
    v.desk->CreateLayer(QStringLiteral("Shown"));
    Draw(v, CanvasShapes::LINE, {{10, 20}, {110, 20}});
    Draw(v, CanvasShapes::RECTANGLE, {{200, 200}, {240, 220}});
    v.desk->CreateLayer(QStringLiteral("Hidden"));
    Draw(v, CanvasShapes::DOT, {{50, 400}});
    // A new layer becomes current, and the current layer cannot be hidden. Layer 1 therefore has
    // to be current again before layer 2 is hidden.
    v.desk->SetCurrentLayer(1);
    v.desk->SetLayerVisible(2, false);
    Draw(v, CanvasShapes::POLYLINE, {{300, 300}}); // still being drawn
    ASSERT_TRUE(v.desk->IsGraphicsDrawing());

    QList<QStringList> rows;
    v.desk->GetAllGraphicsDataInfo(rows);
    // Four graphics exist, but the dot is in a hidden layer and the polyline is unfinished, so
    // just the line and the rectangle give rows.
    ASSERT_EQ(rows.size(), 2);

    EXPECT_TRUE(GaugeDesk::IsNeedExport(QStringLiteral("#Length")));
    // The mark alone is no tag; some text has to follow it. IsTemplateExportTag is stricter and
    // also wants the name of a known data type.
    EXPECT_FALSE(GaugeDesk::IsNeedExport(QStringLiteral("#")));
    EXPECT_FALSE(GaugeDesk::IsNeedExport(QStringLiteral("Length")));
    EXPECT_TRUE(v.desk->IsTemplateExportTag(QStringLiteral("##Area")));
    EXPECT_FALSE(v.desk->IsTemplateExportTag(QStringLiteral("#Bogus")));

    const QString path = Path(QStringLiteral("report.xlsx"));
    QXlsx::Document report;
    report.write(2, 2, QStringLiteral("#Length"));
    report.write(2, 3, QStringLiteral("##Area"));
    report.write(2, 4, QStringLiteral("#Bogus"));
    report.write(2, 5, QStringLiteral("#Area"));
    // One "#" replaces the tag with the title and puts the values below it. Two replace the tag
    // with the first value and write no title. An unknown name stays in its cell.
    for (int column = 2; column <= 5; ++column)
        v.desk->TemplateExportMeasureData(&report, 2, column, report.read(2, column).toString());
    // A null document has to be tolerated, and the sheet compared below must not show any trace of
    // this call.
    v.desk->TemplateExportMeasureData(nullptr, 2, 2, QStringLiteral("#Length"));
    ASSERT_TRUE(report.saveAs(path));

    const QString areaHeading =
        MeasureConfigManager::GetInstance()->GetDataTypeName(DATA_TYPE_AREA) + QStringLiteral("_um") + QChar(0x00B2);
    const QString lengthHeading = MeasureConfigManager::GetInstance()->GetDataTypeNameAndUnitList().at(DATA_TYPE_LENGTH);
    // openpyxl reports an empty cell where the value is an empty string, so the expected text
    // needs "-" there. A single space is a value and is kept.
    auto cell = [](const QString& text) { return text.isEmpty() ? QStringLiteral("-") : text; };
    // Column C has no title, so its values sit one row higher than those in B and E: the
    // rectangle's area is in row 3 of C but in row 4 of E.
    const QString expected =
        Line(1, {"-", "-", "-", "-", "-"}, 5)
        + Line(2, {"-", lengthHeading, cell(rows[0][DATA_TYPE_AREA]), "#Bogus", areaHeading}, 5)
        + Line(3, {"-", rows[0][DATA_TYPE_LENGTH], rows[1][DATA_TYPE_AREA], "-", rows[0][DATA_TYPE_AREA]}, 5)
        + Line(4, {"-", rows[1][DATA_TYPE_LENGTH], "-", "-", rows[1][DATA_TYPE_AREA]}, 5);
    EXPECT_EQ(SheetRows(path), expected);
    EXPECT_EQ(rows[0][DATA_TYPE_LENGTH], QStringLiteral("50.000"));
    EXPECT_EQ(rows[0][DATA_TYPE_AREA], QStringLiteral(" ")); // a line has no area
    // The rectangle is 40 by 20 px; at 0.5 um per pixel that is 20 by 10, so 200.000.
    EXPECT_EQ(rows[1][DATA_TYPE_AREA], QStringLiteral("200.000"));
}

TEST_F(Export, TheCombinedPictureHasTheSceneSizeAndTheFormatOfItsSuffix)
{
    DeskView v(400, 300);
    CanvasShapes* line = Draw(v, CanvasShapes::LINE, {{50, 150}, {350, 150}});
    // Moves the line's data graphic to the lower right, away from the pixels sampled below at
    // column 200.
    line->GetDataGraphics()->Move(QPointF(300, 250));
    const QString png = Path(QStringLiteral("combined.png"));
    ASSERT_TRUE(v.desk->SaveGraphicsCombinedImage(png));
    QImage picture(png);
    ASSERT_EQ(picture.size(), QSize(400, 300));
    EXPECT_TRUE(picture.hasAlphaChannel());
    int lineAlpha = 0; // the antialiased line may share its width between two rows
    for (int y = 148; y <= 152; ++y)
        lineAlpha = std::max(lineAlpha, qAlpha(picture.pixel(200, y)));
    EXPECT_GE(lineAlpha, 128);
    EXPECT_EQ(qAlpha(picture.pixel(200, 50)), 0);    // nothing painted there

    // With the image in the scene, the picture is the image with its graphics.
    QImage gray(400, 300, QImage::Format_RGB32);
    gray.fill(QColor(90, 90, 90));
    auto* background = v.scene->addPixmap(QPixmap::fromImage(gray));
    // Puts the image beneath items at the default height of 0; added last at that same height, it
    // would cover them.
    background->setZValue(-1);
    const QString jpeg = Path(QStringLiteral("combined.jpg"));
    ASSERT_TRUE(v.desk->SaveGraphicsCombinedImage(jpeg));
    QImageReader reader(jpeg);
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QImage combined = reader.read();
    ASSERT_EQ(combined.size(), QSize(400, 300));
    // JPEG is lossy, so the gray may differ a little from 90.
    EXPECT_LT(qAbs(qGray(combined.pixel(200, 50)) - 90), 8);
    int lineContrast = 0;
    for (int y = 148; y <= 152; ++y)
        lineContrast = std::max(lineContrast, qAbs(qGray(combined.pixel(200, y)) - 90));
    EXPECT_GT(lineContrast, 30);

    const char* script = R"(
import imageio, sys
for path in sys.argv[1:]:
    print(imageio.imread(path).shape)
)";
    // The shape is height, width, channels: the PNG keeps its alpha as a fourth channel, which
    // JPEG cannot store.
    EXPECT_EQ(RunPython(script, {png, jpeg}), QStringLiteral("(300, 400, 4)\n(300, 400, 3)\n"));
    EXPECT_FALSE(v.desk->SaveGraphicsCombinedImage(Path(QStringLiteral("no/such/folder/x.png"))));
}

TEST_F(Export, AMeasuredImageIsSavedWithItsAnnotationsReloadedAndExported)
{
    QImage gray(400, 300, QImage::Format_RGB32);
    gray.fill(QColor(90, 90, 90));
    const QString annotations = Path(QStringLiteral("startMeasurement.ini"));
    UseCalibration(0.5, QStringLiteral("um"));
    {
        DeskView v(400, 300);
        v.scene->addPixmap(QPixmap::fromImage(gray))->setZValue(-1);
        Draw(v, CanvasShapes::LINE, {{50, 150}, {250, 150}});
        ASSERT_TRUE(v.desk->SaveAllGraphics(annotations));
    }
    // The first desk is gone by now, so the line found below can only come from the annotation
    // file.
    DeskView v(400, 300);
    v.scene->addPixmap(QPixmap::fromImage(gray))->setZValue(-1);
    ASSERT_TRUE(v.desk->LoadAllGraphics(annotations));
    // value(0) gives a null pointer for an empty list instead of failing an index check, and the
    // next line catches that.
    CanvasShapes* line = v.desk->GetLayerManager()->Layer(1)->graphics.value(0);
    ASSERT_TRUE(line);
    // Selecting is switched on just for this call. The graphic has to stay current afterwards,
    // because SaveToExcel writes the current one.
    GaugeDesk::SetGraphicsSelectState(true);
    v.desk->SetCurrentGraphics(line);
    GaugeDesk::SetGraphicsSelectState(false);
    ASSERT_EQ(v.desk->GetCurrentGraphics(), line);

    const QString workbook = Path(QStringLiteral("data.xlsx"));
    ASSERT_TRUE(v.desk->SaveToExcel(workbook));
    const QString rows = SheetRows(workbook);
    // Row 2 starts with a cell holding one space, then the name, then the length: 200 px times 0.5
    // is 100.000.
    EXPECT_TRUE(rows.contains(QStringLiteral("2: |") + line->GetGraphicsName() + QStringLiteral("|100.000|")))
        << rows.toStdString();
    const QString picture = Path(QStringLiteral("measured.png"));
    ASSERT_TRUE(v.desk->SaveGraphicsCombinedImage(picture));
    const QImage combined(picture);
    ASSERT_EQ(combined.size(), QSize(400, 300));
    // PNG is lossless, so the untouched background must match exactly.
    EXPECT_EQ(combined.pixel(350, 50), QColor(90, 90, 90).rgb());
    int lineContrast = 0;
    for (int y = 148; y <= 152; ++y)
        lineContrast = std::max(lineContrast, qAbs(qGray(combined.pixel(150, y)) - 90));
    EXPECT_GT(lineContrast, 30);
}
