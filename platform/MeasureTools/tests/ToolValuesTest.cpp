// Every stand-in tool measured against hand-computed geometry with a
// calibration of 0.5 units per pixel and three decimals.
#include <gtest/gtest.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <memory>

#include "MeasureTools.h"
#include "DataGraphics.h"
#include "SettingsHubTypes.h"
#include <QPainter>
#include <QSet>

namespace {

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// One tool's control points and the cells it must then report. Each map in rows is keyed by column
// number, and only the columns named there are compared by value.
struct Case
{
    int type;
    QVector<QPointF> points;
    // Expected text per row and column; rows in order.
    QList<QMap<int, QString>> rows;
};

// The name expected of row n, counted from 1, when a tool reports several rows: Sub("T", 2) gives
// "T_2".
QString Sub(const QString& name, int n)
{
    return name + QStringLiteral("_") + QString::number(n);
}

struct ToolValues : ::testing::Test
{
    // GoogleTest calls this once before the suite's first test. The factor 0.5 agrees with 50
    // units over 100 pixels. Expected lengths are pixel lengths times 0.5 and areas are pixel
    // areas times 0.25, so changing it means recomputing the table.
    static void SetUpTestSuite()
    {
        CalibrationManager* calibration = CalibrationManager::GetInstance();
        calibration->AddCalibration(calibration->CreateCalibration(
            QStringLiteral("Half"), 50.0, 100.0, QStringLiteral("um"), 0.5, QString(), QString()));
    }
    // The manager is a singleton that outlives the suite, so calibration 0 is selected again for
    // tests that run later in the process.
    static void TearDownTestSuite() { CalibrationManager::GetInstance()->SetCurrentCalibration(0); }
};

} // namespace

TEST_F(ToolValues, EveryToolMeasuresItsHandComputedGeometry)
{
    const QString inf = QStringLiteral("+") + QChar(0x221E);
    // Scene y grows downwards, so the line from (0, 100) to (100, 0) rises at plus 45 degrees and
    // measures 141.421 * 0.5 = 70.711. The rectangle starts at its far corner to show that point
    // order does not matter. The second arc runs from (50, 0) through (0, 50) to (0, -50), hence
    // 270 degrees and not 90. Each point pair of the four-point double circle is a diameter: the
    // centres lie at x = 10 and x = 120, and 110 * 0.5 = 55. The ellipse has full axes of 100 and
    // 50 units, so its eccentricity is sqrt(1 - 0.25) = 0.866.
    const QList<Case> cases = {
        {CanvasShapes::CALIBRATION, {{0, 0}, {30, 40}}, {{{2, "25.000"}}}},
        {CanvasShapes::DOT, {{10, 20}}, {{{15, "5.000"}, {16, "10.000"}}}},
        {CanvasShapes::LINE, {{0, 100}, {100, 0}}, {{{2, "70.711"}, {9, "45.000"}, {10, "1.000"}}}},
        {CanvasShapes::LINE, {{0, 100}, {0, 0}}, {{{2, "50.000"}, {9, "90.000"}, {10, inf}}}},
        {CanvasShapes::PARALLEL, {{0, 0}, {100, 0}, {50, 40}}, {{{2, "50.000"}, {11, "20.000"}}}},
        {CanvasShapes::PERPENDICULAR, {{0, 0}, {100, 0}, {50, 40}}, {{{2, "50.000"}, {11, "20.000"}}}},
        {CanvasShapes::THREE_POINT_LINE, {{0, 0}, {100, 0}, {50, -40}}, {{{11, "20.000"}}}},
        {CanvasShapes::POLYLINE, {{0, 0}, {30, 40}, {30, 100}}, {{{2, "55.000"}}}},
        {CanvasShapes::RECTANGLE, {{110, 60}, {10, 10}},
         {{{3, "50.000"}, {4, "25.000"}, {5, "150.000"}, {6, "1250.000"}}}},
        {CanvasShapes::POLYGON, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{5, "200.000"}, {6, "2500.000"}}}},
        {CanvasShapes::RADIUS_CIRCLE, {{0, 0}, {30, 40}},
         {{{7, "25.000"}, {8, "50.000"}, {5, "157.080"}, {6, "1963.495"}}}},
        {CanvasShapes::THREE_POINT_CIRCLE, {{50, 0}, {0, 50}, {-50, 0}}, {{{7, "25.000"}, {8, "50.000"}}}},
        {CanvasShapes::DIAMETER_CIRCLE, {{0, 0}, {100, 0}}, {{{7, "25.000"}, {6, "1963.495"}}}},
        {CanvasShapes::CONCENTRIC_CIRCLES, {{0, 0}, {10, 0}, {0, 20}},
         {{{7, "5.000"}}, {{7, "10.000"}}, {{11, "5.000"}}}},
        {CanvasShapes::ARC, {{50, 0}, {0, -50}, {-50, 0}}, {{{7, "25.000"}, {9, "180.000"}, {2, "78.540"}}}},
        {CanvasShapes::ARC, {{50, 0}, {0, 50}, {0, -50}}, {{{9, "270.000"}}}},
        {CanvasShapes::THREE_POINT_ANGLE, {{100, 0}, {0, 0}, {0, 100}}, {{{9, "90.000"}}}},
        {CanvasShapes::FOUR_POINT_ANGLE, {{0, 0}, {100, 0}, {0, 0}, {100, 100}}, {{{9, "45.000"}}}},
        {CanvasShapes::FOUR_POINT_DOUBLE_CIRCLE, {{0, 0}, {20, 0}, {100, 0}, {140, 0}},
         {{{7, "5.000"}}, {{7, "10.000"}}, {{11, "55.000"}}}},
        {CanvasShapes::SIX_POINT_DOUBLE_CIRCLE, {{10, 0}, {0, 10}, {-10, 0}, {110, 0}, {100, 10}, {90, 0}},
         {{{8, "10.000"}}, {{8, "10.000"}}, {{11, "50.000"}}}},
        {CanvasShapes::ELLIPSE, {{0, 0}, {200, 100}},
         {{{12, "100.000"}, {13, "50.000"}, {14, "0.866"}, {5, "242.211"}, {6, "3926.991"}}}},
        {CanvasShapes::ARROW, {{0, 0}, {60, 80}}, {{{2, "50.000"}}}},
        {CanvasShapes::TEXT, {{5, 5}}, {{{2, " "}}}},
        {CanvasShapes::H_SHAPED_LINE, {{0, 0}, {0, 10}}, {{{2, "5.000"}}}},
        {CanvasShapes::MULTI_POINT_LINE, {{0, 0}, {10, 0}, {10, 20}}, {{{2, "5.000"}}, {{2, "10.000"}}}},
        {CanvasShapes::PEN, {{0, 0}, {3, 4}, {6, 8}}, {{{2, "5.000"}}}},
        {CanvasShapes::ROUNDNESS, {{50, 0}, {0, 50}, {-50, 0}, {0, -50}},
         {{{7, "25.000"}, {8, "50.000"}, {17, "0.000"}}}},
    };
    // A set, so that types with two cases, such as LINE and ARC, count once.
    QSet<int> covered;
    for (const Case& c : cases) {
        // Declared before the tool, which is given its address, so the map is destroyed after it.
        QMap<GRAPHICS_DATA_TYPE, bool> shown = measure_tools::DefaultDataTypeMap(c.type);
        std::unique_ptr<CanvasShapes> tool(measure_tools::CreateTool(c.type, &shown));
        ASSERT_TRUE(tool) << c.type;
        EXPECT_EQ(tool->GetGraphicsType(), c.type);
        tool->SetGraphicsName(QStringLiteral("T"), -1);
        tool->AddAllCtrlPoint(c.points);
        EXPECT_TRUE(tool->IsGrahicsDrawFinished()) << c.type;
        const QList<QStringList> rows = tool->GetGraphicsDataList();
        // A fatal check, because the loop below indexes both lists with the same r.
        ASSERT_EQ(rows.size(), c.rows.size()) << c.type;
        for (int r = 0; r < rows.size(); ++r) {
            // Column 1 holds the name and columns 2 to 17 the values; the fixed size keeps the
            // indexing below in range.
            ASSERT_EQ(rows[r].size(), 18);
            // A calibration line is always named by its prefix alone.
            const QString name = c.type == CanvasShapes::CALIBRATION
                                     ? MeasureConfigManager::GetInstance()->GetGraphicsNamePrefix(0)
                                     : QStringLiteral("T");
            // A tool with one row keeps the bare name. The concentric circles report three rows,
            // T_1 and T_2 for the circles and T_3 for the distance between them.
            EXPECT_EQ(rows[r][1], c.rows.size() > 1 ? Sub(name, r + 1) : name);
            for (auto it = c.rows[r].cbegin(); it != c.rows[r].cend(); ++it)
                EXPECT_EQ(rows[r][it.key()], it.value()) << "type " << c.type << " row " << r << " column " << it.key();
            // Every value column filled is one the tool offers.
            for (int col = 2; col < 18; ++col) {
                if (rows[r][col] != QStringLiteral(" ")) {
                    // The column number is cast straight to the data type, so the enum's values
                    // must stay equal to the column numbers. Only the key's presence counts here,
                    // not whether it is switched on.
                    EXPECT_TRUE(shown.contains(GRAPHICS_DATA_TYPE(col))) << c.type << " column " << col;
                }
            }
        }
        covered.insert(c.type);
    }
    // A type added to CanvasShapes without a case in the table makes this fail.
    EXPECT_EQ(covered.size(), CanvasShapes::GRAPHICS_TYPE_COUNT);
}

TEST_F(ToolValues, DegenerateInputsGiveZeroNotNonsense)
{
    // Collinear points that define no circle, an angle with an arm of no length, and shapes shrunk
    // to a point: inputs whose formulas can divide by zero.
    const QList<QPair<int, QVector<QPointF>>> cases = {
        {CanvasShapes::THREE_POINT_CIRCLE, {{0, 0}, {10, 10}, {20, 20}}},
        {CanvasShapes::ARC, {{0, 0}, {10, 0}, {20, 0}}},
        {CanvasShapes::THREE_POINT_ANGLE, {{0, 0}, {0, 0}, {10, 0}}},
        {CanvasShapes::ROUNDNESS, {{0, 0}, {10, 0}, {20, 0}}},
        {CanvasShapes::ELLIPSE, {{5, 5}, {5, 5}}},
        {CanvasShapes::LINE, {{5, 5}, {5, 5}}},
    };
    for (const auto& c : cases) {
        QMap<GRAPHICS_DATA_TYPE, bool> shown = measure_tools::DefaultDataTypeMap(c.first);
        std::unique_ptr<CanvasShapes> tool(measure_tools::CreateTool(c.first, &shown));
        tool->AddAllCtrlPoint(c.second);
        for (const QStringList& row : tool->GetGraphicsDataList()) {
            // Qt formats such numbers as lower-case nan and inf, which is what is searched for.
            // The infinity sign that a vertical line's slope shows would pass.
            for (const QString& cell : row)
                EXPECT_FALSE(cell.contains(QStringLiteral("nan")) || cell.contains(QStringLiteral("inf")))
                    << c.first << " " << cell.toStdString();
        }
    }
}

TEST_F(ToolValues, LabelShowsOnlyTheTypesSwitchedOnInThePluginMap)
{
    // Declared before the view, so it is destroyed last: the view deletes its child scene, the
    // scene deletes the tool, and the map the tool points to is still there.
    QMap<GRAPHICS_DATA_TYPE, bool> shown = measure_tools::DefaultDataTypeMap(CanvasShapes::RECTANGLE);
    shown[DATA_TYPE_PERIMETER] = false;
    QGraphicsView view;
    auto* scene = new QGraphicsScene(&view);
    // The same size as the image below, so that rendering maps one scene unit to one pixel.
    scene->setSceneRect(0, 0, 400, 400);
    view.setScene(scene);
    // A raw pointer, since addItem hands the tool to the scene; a unique_ptr here would delete it
    // twice.
    CanvasShapes* tool = measure_tools::CreateTool(CanvasShapes::RECTANGLE, &shown);
    scene->addItem(tool);
    tool->SetGraphicsName(QStringLiteral("R"), -1);
    tool->AddAllCtrlPoint({{10, 10}, {110, 60}});
    QImage image(400, 400, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Paints the items without showing a window, so the label's lines are read after a paint.
    scene->render(&painter);
    painter.end();
    const QStringList lines = static_cast<DataGraphics*>(tool->GetDataGraphics())->GetDataList();
    // Fatal, since the lines are indexed below. With the perimeter off, three values remain under
    // the name.
    ASSERT_EQ(lines.size(), 4); // name, width, height, area
    EXPECT_EQ(lines.first(), QStringLiteral("R"));
    // 100 by 50 pixels is 50 by 25 units, an area of 1250. Only the number is matched, whatever
    // text surrounds it.
    EXPECT_TRUE(lines.at(3).contains(QStringLiteral("1250.000")));
}
