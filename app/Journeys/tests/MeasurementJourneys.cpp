// Measurement journeys: a still opened from the file view, a spatial
// calibration made from a line drawn over it in the "Calibration" pane, a
// line measured with the "Line" tool of the "Measure Tool" pane, its
// calibrated length read in the "Measure Data" table and in the workbook
// that the table exports (read back by openpyxl).
//
// Adding a journey: see AcquisitionJourneys.cpp.
#include "CanvasShapes.h"
#include "Coordinator.h"
#include "JourneyFixture.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "ShellFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTextEdit>
#include <QAbstractSpinBox>
#include <QWindow>

#include <QtTest/QTest>

#include <opencv2/core.hpp>

#include <cstring>
#include <memory>
#include <optional>

namespace {

const QSize kMeasuredStillSize(480, 360);
const QString kMicrometre = QString::fromUtf8("\xce\xbcm"); // Greek small letter mu, then "m"

class MeasurementJourneys : public Journey
{
protected:
    // A grey still with a dark bar across it (something to measure).
    static QString WriteStill()
    {
        const QString folder = QDir::homePath() + "/Stills";
        QDir().mkpath(folder);
        QImage still(kMeasuredStillSize, QImage::Format_Grayscale8);
        still.fill(200);
        QPainter painter(&still);
        painter.fillRect(QRect(40, 170, 400, 20), QColor(50, 50, 50));
        painter.end();
        const QString path = folder + "/stage.png";
        EXPECT_TRUE(still.save(path));
        return path;
    }

    // The page `title` of the right side panel, unfolded first with the
    // button at the view's right edge when it is folded away.
    void ShowRightPage(const QString& title)
    {
        QTabWidget* pages = ShellFrame::GetInstance()->GetRightTabWidget();
        ASSERT_TRUE(pages);
        if (!pages->isVisible())
            Click(Find<QAbstractButton>("analysisPushButton"));
        ClickTab(pages, title);
    }

    // The program without a camera, a full-HD window, the test still opened
    // and the "Analysis" page shown.
    void OpenTheStillOnTheAnalysisPage(QSize screen = QSize(1920, 1080))
    {
        const QString still = WriteStill();
        StartProgram("none");
        ShowAtScreenSize(screen);
        OpenStill(still, kMeasuredStillSize);
        ShowRightPage("Analysis");
    }

    // The "Line" tool of the "Measure Tool" pane, clicked.
    void ChooseLineTool()
    {
        DockShell* tools = Pane("Measure Tool");
        ASSERT_TRUE(tools);
        QAbstractButton* lineTool = nullptr;
        for (auto* button : tools->findChildren<QAbstractButton*>("pushButtonGraph"))
            if (button->toolTip() == "Line")
                lineTool = button;
        ASSERT_TRUE(lineTool) << "no \"Line\" tool";
        Click(lineTool);
    }

    // A two-point tool's line on the still view: a click at each end, the
    // pointer moved between them.
    void DrawLine(QPointF from, QPointF to)
    {
        ClickOnImage(StillView(), from);
        MoveOnImage(StillView(), (from + to) / 2);
        MoveOnImage(StillView(), to);
        ClickOnImage(StillView(), to);
    }

    // The measurement graphics shown on the scene of `view`.
    static int ShapesShown(const QGraphicsView* view)
    {
        int shapes = 0;
        for (QGraphicsItem* item : view->scene()->items())
            shapes += dynamic_cast<CanvasShapes*>(item) != nullptr && item->isVisible();
        return shapes;
    }

    // The table of the "Measure Data" pane (a bottom tab).
    QTableWidget* MeasureDataTable()
    {
        DockShell* pane = Pane("Measure Data");
        return pane ? pane->findChild<QTableWidget*>("tableWidget") : nullptr;
    }

    // The column of `table` titled `title`, or -1.
    static int Column(const QTableWidget* table, const QString& title)
    {
        for (int column = 0; table && column < table->columnCount(); ++column)
            if (table->horizontalHeaderItem(column) && table->horizontalHeaderItem(column)->text() == title)
                return column;
        return -1;
    }

    // The "Measure Data" tab lists one measurement, a line `pixels` long.
    void ExpectOneLineMeasured(double pixels)
    {
        ShowBottomTab("Measure Data");
        QTableWidget* data = MeasureDataTable();
        ASSERT_TRUE(data);
        ASSERT_SOON(data->rowCount() == 1, 10000) << "the table lists " << data->rowCount() << " rows";
        const int length = Column(data, "Length_pixel");
        ASSERT_GE(length, 0) << Titles(data);
        ASSERT_TRUE(data->item(0, length));
        EXPECT_NEAR(pixels, data->item(0, length)->text().toDouble(), 1.0) << data->item(0, length)->text();
    }

    static QStringList Titles(const QTableWidget* table)
    {
        QStringList titles;
        for (int column = 0; table && column < table->columnCount(); ++column)
            titles << (table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString());
        return titles;
    }
};

} // namespace

TEST_F(MeasurementJourneys, ALineOfKnownLengthReadsItsCalibratedValueInTheTableAndTheWorkbook)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheStillOnTheAnalysisPage());

    // The calibration: "Draw", a line of 200 pixels along the bar, 100 µm
    // typed in as its length, "Apply" (answered by a message).
    DockShell* calibration = Pane("Calibration");
    ASSERT_TRUE(calibration);
    Click(Find<QAbstractButton>("pushButtonCalibration", calibration));
    DrawLine({100, 180}, {300, 180});
    auto* pixels = Find<QLineEdit>("lineEditPixels", calibration);
    ASSERT_TRUE(pixels);
    ASSERT_SOON(!pixels->text().isEmpty(), 5000) << "the calibration line did not report its length";
    EXPECT_NEAR(200.0, pixels->text().toDouble(), 1.0) << "the calibration line measured " << pixels->text();
    TypeInto(Find<QLineEdit>("lineEditName", calibration), "Stage 0.5");
    TypeInto(Find<QLineEdit>("lineEditLength", calibration), "100");
    Choose(Find<QComboBox>("comboBoxUnit", calibration), kMicrometre);
    auto said = std::make_shared<QStringList>();
    auto applied = AnswerNextDialog([said](QDialog* message) {
        for (auto* label : message->findChildren<QLabel*>())
            *said << label->text();
    });
    Click(Find<QAbstractButton>("pushButtonApply", calibration));
    EXPECT_SOON(!applied->isEmpty(), 10000) << "no message after Apply";
    EXPECT_TRUE(said->contains("Apply success!")) << *said;
    const double unitPerPixel = 100.0 / pixels->text().toDouble();

    // The calibration is the current one in the "Calibration Table".
    auto* tableSwitch = Find<QCheckBox>("checkBoxDataTable", calibration);
    ASSERT_TRUE(tableSwitch);
    if (!tableSwitch->isChecked())
        Click(tableSwitch);
    ASSERT_TRUE(BottomTabTitles().contains("Calibration Table")) << BottomTabTitles();
    ShowBottomTab("Calibration Table");
    DockShell* calibrations = Pane("Calibration Table");
    auto* list = calibrations ? calibrations->findChild<QTableWidget*>("tableWidget") : nullptr;
    ASSERT_TRUE(list);
    int current = -1;
    for (int row = 0; row < list->rowCount(); ++row)
        if (list->item(row, 0) && list->item(row, 0)->checkState() == Qt::Checked)
            current = row;
    ASSERT_GE(current, 0) << "no current calibration";
    EXPECT_EQ("Stage 0.5", list->item(current, 1)->text());
    EXPECT_EQ(kMicrometre, list->item(current, 4)->text());
    EXPECT_NEAR(unitPerPixel, list->item(current, 5)->text().toDouble(), 1e-3);

    // A line of 100 pixels with the "Line" tool reads 50 µm in the
    // "Measure Data" table.
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    auto* dataSwitch = Find<QCheckBox>("checkBoxDataTable", Pane("Measure Tool"));
    ASSERT_TRUE(dataSwitch);
    if (!dataSwitch->isChecked())
        Click(dataSwitch);
    ASSERT_TRUE(BottomTabTitles().contains("Measure Data")) << BottomTabTitles();
    DrawLine({120, 100}, {220, 100});
    ShowBottomTab("Measure Data");
    QTableWidget* data = MeasureDataTable();
    ASSERT_TRUE(data);
    const QString lengthTitle = "Length_" + kMicrometre;
    ASSERT_SOON(data->rowCount() == 1, 10000) << "the table lists " << data->rowCount() << " rows";
    const int lengthColumn = Column(data, lengthTitle);
    ASSERT_GE(lengthColumn, 0) << Titles(data);
    ASSERT_TRUE(data->item(0, lengthColumn));
    const double shown = data->item(0, lengthColumn)->text().toDouble();
    EXPECT_NEAR(50.0, shown, 0.5) << "the table reads " << data->item(0, lengthColumn)->text();

    // "Export to Excel" writes the same value; openpyxl reads it back.
    const QString book = QDir::homePath() + "/measurements.xlsx";
    auto asked = AnswerNextFileDialog(book);
    Click(Find<QAbstractButton>("pushButtonExportToExcel", Pane("Measure Data")));
    EXPECT_SOON(QFileInfo::exists(book), 20000) << "no workbook written; the dialog was " << *asked;
    const ReaderResult read = RunPython(
        "import json, sys, openpyxl\n"
        "book = openpyxl.load_workbook(sys.argv[1])\n"
        "rows = [[c for c in r] for s in book.worksheets for r in s.iter_rows(values_only=True)]\n"
        "print(json.dumps(rows, default=str))",
        {book});
    ASSERT_EQ(0, read.exitCode) << read.err;
    const QJsonArray rows = QJsonDocument::fromJson(read.out.toUtf8()).array();
    int header = -1;
    int column = -1;
    for (int r = 0; r < rows.size() && header < 0; ++r) {
        const QJsonArray cells = rows.at(r).toArray();
        for (int c = 0; c < cells.size(); ++c)
            if (cells.at(c).toString() == lengthTitle) {
                header = r;
                column = c;
            }
    }
    ASSERT_GE(header, 0) << "no column " << lengthTitle << " in " << read.out;
    ASSERT_LT(header + 1, rows.size()) << "no data row below the titles: " << read.out;
    const QJsonValue cell = rows.at(header + 1).toArray().at(column);
    const double written = cell.isDouble() ? cell.toDouble() : cell.toString().toDouble();
    EXPECT_NEAR(shown, written, 1e-3) << "the workbook holds " << read.out;
}

// The report of a measured still, from the "Report" pane (the workbook the
// report library lays out) and from the "Template" pane (a built-in template
// filled in), both read back by openpyxl.
TEST_F(MeasurementJourneys, TheReportOfAMeasuredStillFromTheReportAndTemplatePanes)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheStillOnTheAnalysisPage());
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    DrawLine({100, 60}, {250, 60}); // 150 pixels, no calibration

    // The report's fields typed in, image information and measurement data
    // chosen, "Export Report" into a chosen file.
    ShowRightPage("Report");
    DockShell* report = Pane("Report");
    ASSERT_TRUE(report);
    TypeInto(Find<QLineEdit>("lineEditProjectName", report), "Stage survey");
    TypeInto(Find<QLineEdit>("lineEditSampleName", report), "Bar 7");
    TypeInto(Find<QLineEdit>("lineEditUserName", report), "Ada");
    auto* notes = Find<QTextEdit>("textEditNotes", report);
    ASSERT_TRUE(notes);
    Click(notes);
    QTest::keyClicks(notes, "dark bar, 20 px wide");
    for (const char* box : {"checkBoxImageInfo", "checkBoxMeasureData"}) {
        auto* tick = Find<QCheckBox>(box, report);
        ASSERT_TRUE(tick);
        if (!tick->isChecked())
            Click(tick);
    }
    EXPECT_EQ("stage.png", QFileInfo(Find<QLineEdit>("lineEditImageName", report)->text()).fileName());
    const QString written = QDir::homePath() + "/report.xlsx";
    auto asked = AnswerNextFileDialog(written);
    Click(Find<QAbstractButton>("pushButtonExportReport", report));
    ASSERT_SOON(QFileInfo::exists(written), 20000) << "no report written; the dialog was " << *asked;

    // Every sheet as rows of texts, and the number of pictures per sheet.
    const char* readBook = "import json, sys, openpyxl\n"
                           "book = openpyxl.load_workbook(sys.argv[1])\n"
                           "print(json.dumps({s.title: {'rows': [['' if c is None else str(c) for c in r]\n"
                           "                                     for r in s.iter_rows(values_only=True)],\n"
                           "                            'pictures': len(s._images)} for s in book.worksheets}))";
    ReaderResult read = RunPython(readBook, {written});
    ASSERT_EQ(0, read.exitCode) << read.err;
    QJsonObject book = QJsonDocument::fromJson(read.out.toUtf8()).object();
    ASSERT_TRUE(book.contains("Report") && book.contains("Measure Data")) << read.out;
    // The value beside each label of the report sheet.
    QMap<QString, QString> fields;
    for (const QJsonValue& row : book["Report"].toObject()["rows"].toArray()) {
        const QJsonArray cells = row.toArray();
        if (cells.size() >= 2)
            fields.insert(cells.at(0).toString(), cells.at(1).toString());
    }
    EXPECT_EQ("Stage survey", fields.value("Project Name :"));
    EXPECT_EQ("Bar 7", fields.value("Sample Name :"));
    EXPECT_EQ("Ada", fields.value("User Name :"));
    EXPECT_EQ("dark bar, 20 px wide", fields.value("Notes :"));
    EXPECT_TRUE(fields.value("Image Name :").endsWith("stage.png")) << fields.value("Image Name :");
    EXPECT_EQ("480", fields.value("Width :"));
    EXPECT_EQ("360", fields.value("Height :"));
    EXPECT_EQ(1, book["Report"].toObject()["pictures"].toInt()) << "the view's picture is not in the report";
    const QJsonArray data = book["Measure Data"].toObject()["rows"].toArray();
    ASSERT_EQ(2, data.size()) << "titles and one measurement expected: " << read.out;
    const QJsonArray titles = data.at(0).toArray();
    int length = -1;
    for (int c = 0; c < titles.size(); ++c)
        if (titles.at(c).toString().startsWith("Length_"))
            length = c;
    ASSERT_GE(length, 0) << read.out;
    EXPECT_NEAR(150.0, data.at(1).toArray().at(length).toString().toDouble(), 1.0) << read.out;

    // The first built-in template, filled for the same still.
    ShowRightPage("Report");
    DockShell* templates = Pane("Template");
    ASSERT_TRUE(templates);
    Choose(Find<QComboBox>("comboBoxTemplates", templates), "report_template1.xlsx");
    const QString filled = QDir::homePath() + "/filled.xlsx";
    asked = AnswerNextFileDialog(filled);
    Click(Find<QAbstractButton>("pushButtonExportReport", templates));
    ASSERT_SOON(QFileInfo::exists(filled), 20000) << "no workbook from the template; the dialog was " << *asked;
    read = RunPython(readBook, {filled});
    ASSERT_EQ(0, read.exitCode) << read.err;
    book = QJsonDocument::fromJson(read.out.toUtf8()).object();
    QString everything;
    for (const QString& sheet : book.keys())
        for (const QJsonValue& row : book[sheet].toObject()["rows"].toArray())
            for (const QJsonValue& cell : row.toArray())
                everything += cell.toString() + '\n';
    for (const char* value : {"Stage survey", "Bar 7", "Ada"})
        EXPECT_TRUE(everything.contains(value)) << value << " not filled in: " << read.out;
    EXPECT_FALSE(everything.contains("{ProjectName}")) << "a tag was left in the workbook: " << read.out;
}

// The "Measure Tool" pane: every tool button and the mode and edit buttons
// under them show a picture of their own (none empty, no two alike), and
// the chosen tool's button shows its highlighted picture.
TEST_F(MeasurementJourneys, EveryToolButtonShowsItsOwnIconAndTheChosenOneItsHighlightedIcon)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheStillOnTheAnalysisPage());
    DockShell* tools = Pane("Measure Tool");
    ASSERT_TRUE(tools);
    const QList<QPushButton*> buttons = tools->findChildren<QPushButton*>("pushButtonGraph");
    ASSERT_GE(buttons.size(), 20);

    // Pixels a picture draws (not transparent).
    const auto drawn = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qAlpha(image.pixel(x, y)) > 64;
        return count;
    };
    QHash<QByteArray, QString> seen; // picture -> tool
    for (QPushButton* button : buttons) {
        const QString tool = button->toolTip();
        const QSize size = button->iconSize();
        const QImage plain = button->icon().pixmap(size, QIcon::Normal, QIcon::Off).toImage();
        const QImage chosen = button->icon().pixmap(size, QIcon::Normal, QIcon::On).toImage();
        EXPECT_GT(drawn(plain), size.width() * size.height() / 20) << tool << ": no picture";
        EXPECT_TRUE(plain != chosen) << tool << ": no highlighted picture";
        const QByteArray key(reinterpret_cast<const char*>(plain.convertToFormat(QImage::Format_ARGB32).constBits()),
                             int(plain.sizeInBytes()));
        EXPECT_FALSE(seen.contains(key)) << tool << " shows the picture of " << seen.value(key);
        seen.insert(key, tool);
    }

    // The mode and edit buttons under the tools show pictures of their own
    // too, and the divider above them is a thin line, not an empty button.
    for (const char* name :
         {"pushButtonSelect", "pushButtonDeleteTool", "pushButtonUndelete", "pushButtonClearAll", "pushButtonCombined"}) {
        auto* button = Find<QPushButton>(name, tools);
        ASSERT_TRUE(button);
        const QSize size = button->iconSize();
        const QImage plain = button->icon().pixmap(size).toImage();
        EXPECT_GT(drawn(plain), size.width() * size.height() / 20) << name << ": no picture";
        const QByteArray key(reinterpret_cast<const char*>(plain.convertToFormat(QImage::Format_ARGB32).constBits()),
                             int(plain.sizeInBytes()));
        EXPECT_FALSE(seen.contains(key)) << name << " shows the picture of " << seen.value(key);
        seen.insert(key, name);
    }
    auto* divider = Find<QPushButton>("MeasureToolDivideLine", tools);
    ASSERT_TRUE(divider);
    EXPECT_LE(divider->height(), 2) << "the divider is drawn as a button";

    // Chosen, the "Line" tool's button draws its highlighted picture (the
    // teal of the highlighted icons).
    QPushButton* line = nullptr;
    for (QPushButton* button : buttons)
        if (button->toolTip() == "Line")
            line = button;
    ASSERT_TRUE(line);
    const auto teal = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.green() > c.red() + 50 && c.blue() > c.red() + 50;
            }
        return count;
    };
    EXPECT_EQ(0, teal(line->grab().toImage())) << "the tool is drawn highlighted before it is chosen";
    ChooseLineTool();
    ASSERT_TRUE(line->isChecked());
    EXPECT_GT(teal(line->grab().toImage()), 20) << "the chosen tool is not drawn highlighted";
}

// A line dragged with the "Line" tool (press, drag, release, the pointer on
// its way) is finished where the mouse lets go and lands in the "Measure
// Data" table the user ticked beforehand.
TEST_F(MeasurementJourneys, ALineDraggedOnTheStillLandsInTheMeasureDataTable)
{
    // Full HD offscreen; on a display (xvfb-run) the display's own size.
    const QSize screen = QGuiApplication::platformName() == QLatin1String("offscreen")
                             ? QSize(1920, 1080)
                             : QGuiApplication::primaryScreen()->size();
    ASSERT_NO_FATAL_FAILURE(OpenTheStillOnTheAnalysisPage(screen));
    auto* dataSwitch = Find<QCheckBox>("checkBoxDataTable", Pane("Measure Tool"));
    ASSERT_TRUE(dataSwitch);
    if (!dataSwitch->isChecked())
        Click(dataSwitch);
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    DragOnImage(StillView(), {120, 100}, {320, 100});
    for (double x = 320; x < 480; x += 40)
        MoveOnImage(StillView(), {x, 250});
    ExpectOneLineMeasured(200.0);
    Screenshot(QString("measure-dragged-line-%1x%2").arg(screen.width()).arg(screen.height()));
}

// The still view's read-out follows the image shown: a position read on a
// large still is not shown for a smaller one opened after it, even where
// that position lies inside the new still too (the pointer has not moved
// over it), and the pointer over the new still reads its own position.
TEST_F(MeasurementJourneys, TheReadOutShowsNoPositionOfAnImageShownBefore)
{
    const QString folder = QDir::homePath() + "/Stills";
    QDir().mkpath(folder);
    const auto write = [&folder](const QString& name, int side) {
        QImage still(side, side, QImage::Format_Grayscale8);
        for (int y = 0; y < side; ++y)
            std::memset(still.scanLine(y), y * 255 / side, size_t(side));
        const QString path = folder + "/" + name;
        EXPECT_TRUE(still.save(path));
        return path;
    };
    const QString large = write("large.png", 2048);
    const QString small = write("small.png", 1024);
    StartProgram("none");
    ShowAtScreenSize(QSize(1920, 1080));
    OpenStill(large, QSize(2048, 2048));
    MoveOnImage(StillView(), {500, 400});
    auto* position = Find<QLabel>("labelPos");
    ASSERT_TRUE(position);
    // The read-out's position, or none; the view maps the pointer to a
    // pixel to within the zoom's rounding.
    const auto shown = [&position]() -> std::optional<QPoint> {
        const QRegularExpressionMatch read =
            QRegularExpression(R"(^\((-?\d+), (-?\d+)\)$)").match(position->text());
        if (!read.hasMatch())
            return std::nullopt;
        return QPoint(read.captured(1).toInt(), read.captured(2).toInt());
    };
    const auto near = [&shown](QPoint expected) {
        const std::optional<QPoint> at = shown();
        return at && (*at - expected).manhattanLength() <= 4;
    };
    ASSERT_SOON(near({500, 400}), 5000) << position->text();

    ShowBottomTab("File Preview");
    OpenStill(small, QSize(1024, 1024));
    QTest::qWait(500);
    position = Find<QLabel>("labelPos");
    ASSERT_TRUE(position);
    EXPECT_TRUE(position->text().isEmpty()) << "a position read on the still shown before: " << position->text();
    auto* value = Find<QLabel>("labelGrayValue");
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->text().isEmpty()) << "a value read on the still shown before: " << value->text();

    MoveOnImage(StillView(), {300, 200});
    EXPECT_SOON(near({300, 200}), 5000) << position->text();
}

// Another image shown carries no measurement begun on the one before. With
// the "Line" tool chosen, a click on the still starts a line that follows the
// pointer; the user leaves it so and opens another file with a double click
// in the file view (the second press comes while the file view is shown and
// the button is let go once the still view has taken its place), later goes
// back to the first still by its tile in the strip. Neither image shows a
// line, and the next line drawn starts where it is clicked.
TEST_F(MeasurementJourneys, ADoubleClickThatOpensAFileLeavesNoMeasurementOnTheImageOpened)
{
    ASSERT_NO_FATAL_FAILURE(OpenTheStillOnTheAnalysisPage());
    const QString first = QDir::homePath() + "/Stills/stage.png";
    auto* dataSwitch = Find<QCheckBox>("checkBoxDataTable", Pane("Measure Tool"));
    ASSERT_TRUE(dataSwitch);
    SetTicked(dataSwitch, true);
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    const auto shapesShown = [this] { return ShapesShown(StillView()); };
    // A line begun with one click, the pointer moved on.
    const auto beginLine = [&] {
        ClickOnImage(StillView(), {100, 100});
        MoveOnImage(StillView(), {110, 105});
        ASSERT_EQ(1, shapesShown()) << "the line begun is not shown";
    };

    ASSERT_NO_FATAL_FAILURE(beginLine());
    const QSize size(400, 300);
    QImage second(size, QImage::Format_Grayscale8);
    second.fill(120);
    const QString path = QDir::homePath() + "/Stills/second.png";
    ASSERT_TRUE(second.save(path));
    ShowBottomTab("File Preview");
    QWidget* tile = FileTile(path);
    ASSERT_TRUE(tile);
    DoubleClickThroughWindow(tile, [&] { return StillView() && StillView()->isVisible() && !tile->isVisible(); });
    ASSERT_SOON(StillView() && StillView()->isVisible() && StillView()->GetImageSize() == size, 30000);
    // The pointer goes on over the new image.
    MoveOnImage(StillView(), {200, 150});
    MoveOnImage(StillView(), {300, 250});
    EXPECT_STAYS(shapesShown() == 0, 500) << "a measurement was drawn on the image opened";
    Screenshot("double-click-open-with-line-tool");

    // Back to the first still by its tile in the strip, a line begun again.
    ASSERT_NO_FATAL_FAILURE(beginLine());
    ASSERT_NO_FATAL_FAILURE(ClickStripTile(first));
    ASSERT_SOON(StillView()->GetImageSize() == kMeasuredStillSize, 30000);
    MoveOnImage(StillView(), {200, 150});
    EXPECT_STAYS(shapesShown() == 0, 500) << "a measurement was drawn on the still shown again";

    // The next line is the one the user draws.
    DrawLine({50, 60}, {250, 60});
    ExpectOneLineMeasured(200.0);
}

// The pages of a stack are one image: a line begun on the first page of a
// multi-page TIFF with the "Line" tool still follows the pointer once the
// user turns to the second page with the arrow of the page bar under the
// still, and the next click finishes it there.
TEST_F(MeasurementJourneys, ALineBegunOnOnePageOfAStackIsFinishedOnTheNextPage)
{
    const QString folder = QDir::homePath() + "/Stills";
    QDir().mkpath(folder);
    const QString stack = folder + "/stack.tif";
    const ReaderResult written = RunPython(R"PY(
import sys, numpy as np, tifffile
pages = np.stack([np.full((360, 480), 60 * (n + 1), np.uint8) for n in range(3)])
tifffile.imwrite(sys.argv[1], pages, photometric='minisblack')
)PY",
                                           {stack});
    ASSERT_EQ(0, written.exitCode) << written.err;
    StartProgram("none");
    ShowAtScreenSize(QSize(1920, 1080));
    OpenStill(stack, kMeasuredStillSize);
    ShowRightPage("Analysis");
    SetTicked(Find<QCheckBox>("checkBoxDataTable", Pane("Measure Tool")), true);
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    auto* page = Find<QLabel>("labelPageInfo");
    ASSERT_TRUE(page);
    ASSERT_SOON(page->text() == "1/3", 5000) << page->text();

    ClickOnImage(StillView(), {100, 100});
    MoveOnImage(StillView(), {110, 105});
    ASSERT_EQ(1, ShapesShown(StillView())) << "the line begun is not shown";

    // The page bar's arrow to the next page.
    auto* pages = Find<QScrollBar>("horizontalScrollBar", page->parentWidget());
    ASSERT_TRUE(pages);
    QStyleOptionSlider arrows;
    arrows.initFrom(pages);
    arrows.orientation = pages->orientation();
    arrows.minimum = pages->minimum();
    arrows.maximum = pages->maximum();
    arrows.sliderPosition = arrows.sliderValue = pages->value();
    arrows.singleStep = pages->singleStep();
    arrows.pageStep = pages->pageStep();
    const QRect next =
        pages->style()->subControlRect(QStyle::CC_ScrollBar, &arrows, QStyle::SC_ScrollBarAddLine, pages);
    ASSERT_FALSE(next.isEmpty());
    QTest::mouseClick(pages, Qt::LeftButton, Qt::NoModifier, next.center());
    ASSERT_SOON(page->text() == "2/3", 5000) << page->text();
    const auto grey = [] {
        const PictureStore* document = Coordinator::GetInstance()->GetPictureStore();
        const cv::Mat shown = document ? document->pixelModel->GetMat() : cv::Mat();
        return shown.empty() ? -1 : int(shown.at<uchar>(0, 0));
    };
    ASSERT_SOON(grey() == 120, 5000) << "the second page shows " << grey();

    MoveOnImage(StillView(), {200, 100});
    EXPECT_STAYS(ShapesShown(StillView()) == 1, 500) << "the line begun on the first page is gone";
    ClickOnImage(StillView(), {300, 100});
    ExpectOneLineMeasured(200.0);
    Screenshot("line-finished-on-the-next-page");
}

// The twin on the live view: a line begun on one camera's image with the
// "Line" tool and left so is not carried to the camera switched to.
TEST_F(MeasurementJourneys, ALineBegunOnOneCameraIsNotCarriedToTheNext)
{
    StartProgram("orvek880:640x480,vantor8:320x240");
    ExpectLive({640, 480});
    ShowRightPage("Analysis");
    ASSERT_NO_FATAL_FAILURE(ChooseLineTool());
    const auto shapesShown = [this] { return ShapesShown(LiveView()); };
    ClickOnImage(LiveView(), {100, 100});
    MoveOnImage(LiveView(), {120, 110});
    ASSERT_EQ(1, shapesShown()) << "the line begun is not shown";

    auto* cameras = Find<QComboBox>("comboBoxCameraList");
    ASSERT_TRUE(cameras);
    Choose(cameras, cameras->itemText(1));
    ExpectLive({320, 240});
    MoveOnImage(LiveView(), {200, 150});
    EXPECT_STAYS(shapesShown() == 0, 500) << "the line begun on the first camera is on the second's image";
}

// Ctrl+A typed into a text field as a user types it (Ctrl goes down first,
// and the field leaves the bare Ctrl to the window): the title bar's "Ctrl"
// label lights up and stays lit after the keys are released, for the Ctrl
// key toggles the Ctrl state that makes the measurement tools draw straight
// lines; the next press of Ctrl puts it out.
TEST_F(MeasurementJourneys, CtrlATypedIntoAFieldLightsTheCtrlLabelUntilCtrlIsPressedAgain)
{
    StartProgram("orvek880:320x240");
    ShowCameraPage("Camera");
    auto* ctrl = Window()->findChild<QLabel*>("labelCtrl");
    ASSERT_TRUE(ctrl);
    EXPECT_FALSE(ctrl->isVisible());
    auto* field = Find<QAbstractSpinBox>("spinBoxMillisecond", Pane("Exposure Control"));
    Click(field);
    ASSERT_TRUE(field->hasFocus());
    auto* text = field->findChild<QLineEdit*>();
    ASSERT_TRUE(text);
    text->deselect();

    QWindow* window = field->window()->windowHandle();
    ASSERT_TRUE(window);
    // QTest presses and releases Ctrl around the A, as the keyboard does.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(text->text(), text->selectedText()) << "Ctrl+A selects the field's text";
    EXPECT_SOON(ctrl->isVisible(), 2000) << "the Ctrl label after Ctrl+A";
    EXPECT_STAYS(ctrl->isVisible(), 500) << "the Ctrl label after the keys were released";

    QTest::keyClick(window, Qt::Key_Control);
    EXPECT_SOON(!ctrl->isVisible(), 2000) << "the Ctrl label after the next Ctrl";
}
