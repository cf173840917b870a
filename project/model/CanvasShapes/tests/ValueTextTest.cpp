// Converted value texts, label lines, data rows and the metrics-flow record.
#include <gtest/gtest.h>

#include "CanvasTestSupport.h"

namespace {

// Exposes the protected text operations.
class ValueTextShape : public CanvasShapes
{
public:
    // Built as a LINE, which is the type number and name prefix that the metrics-flow test expects
    // back.
    ValueTextShape() : CanvasShapes(CanvasShapes::LINE) {}
    using CanvasShapes::AddDataInfoString;
    using CanvasShapes::AddDataInfoStringList;
    using CanvasShapes::GetDataInfoString;
    QList<QStringList> GetGraphicsDataList() override
    {
        // One fixed row replaces the base class's placeholder row. Under the fixture's calibration
        // it holds "50.000" for the length and "30.000" for the angle, the two texts the
        // metrics-flow test reads.
        QList<QStringList> rows;
        QMap<GRAPHICS_DATA_TYPE, bool> shown;
        QList<QPair<GRAPHICS_DATA_TYPE, double>> values{{DATA_TYPE_LENGTH, 100}, {DATA_TYPE_ANGLE, 30}};
        AddDataInfoStringList(rows, shown, GetGraphicsName(), values, 0);
        return rows;
    }
};

struct ValueTexts : ::testing::Test
{
    void SetUp() override
    {
        config->SetDataTypeNameVisible(true);
        // With 0.5 per pixel a length of 100 becomes 50.000, while an area takes the factor twice:
        // 100 * 0.5 * 0.5 = 25.000.
        UseCalibration(0.5, QString::fromUtf8("\xC2\xB5m"));
    }
    void TearDown() override
    {
        // The configuration is a singleton that outlives the test, and several tests hide the type
        // names, so both settings are put back for whatever runs next.
        config->SetDataTypeNameVisible(true);
        UsePixelCalibration();
    }
    MeasureConfigManager* config = MeasureConfigManager::GetInstance();
    const QString micro = QString::fromUtf8("\xC2\xB5m");
};

} // namespace

TEST_F(ValueTexts, LabelLinesCarryPrefixNumberValueAndUnit)
{
    ValueTextShape shape;
    const QString length = config->GetDataTypeNamePrefix(DATA_TYPE_LENGTH);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_LENGTH, 100, 1), length + "1 : 50.000" + micro);
    // Number 0 means unnumbered: the digit disappears, but the " : " separator stays.
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_LENGTH, 100, 0), length + " : 50.000" + micro);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_AREA, 100, 0),
              config->GetDataTypeNamePrefix(DATA_TYPE_AREA) + " : 25.000" + micro + QChar(0x00B2));
    // Only the six lengths and areas are numbered.
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_WIDTH, 10, 2),
              config->GetDataTypeNamePrefix(DATA_TYPE_WIDTH) + " : 5.000" + micro);
    // Hiding the names removes the prefix, the number and the separator together, leaving value
    // and unit.
    config->SetDataTypeNameVisible(false);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_LENGTH, 100, 1), "50.000" + micro);
}

TEST_F(ValueTexts, AnglesEccentricityAndSlopeIgnoreTheCalibration)
{
    ValueTextShape shape;
    config->SetDataTypeNameVisible(false);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_ANGLE, 45, 0), QStringLiteral("45.000") + QChar(0x00B0));
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_ECCENTRICITY, 0.25, 0), QStringLiteral("0.250"));
    const QString inf(QChar(0x221E));
    // The limit itself is still printed as a number: 1e8 gives digits, 2e8 gives the infinity
    // sign. The sign of the slope is kept in both forms.
    struct { double v; QString text; } slopes[] = {
        {2e8, "+" + inf}, {-2e8, "-" + inf}, {1e8, "100000000.000"}, {-0.5, "-0.500"}};
    for (const auto& s : slopes)
        EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_SLOPE, s.v, 0), s.text) << s.v;
}

TEST_F(ValueTexts, ScaleFactorMultipliesEveryCalibratedValue)
{
    ValueTextShape shape;
    // The scale works on top of the calibration and is squared for areas: 100 * 0.5 * 2 = 100 for
    // the length, 100 * 0.25 * 4 = 100 for the area.
    shape.SetScaleFactor(2.0f);
    config->SetDataTypeNameVisible(false);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_LENGTH, 100, 0), "100.000" + micro);
    EXPECT_EQ(shape.GetDataInfoString(DATA_TYPE_AREA, 100, 0), "100.000" + micro + QChar(0x00B2));
}

TEST_F(ValueTexts, LabelLineAppearsOnlyForShownTypes)
{
    ValueTextShape shape;
    // The area is listed as false and the width is absent; both must count as hidden, so one line
    // remains.
    QMap<GRAPHICS_DATA_TYPE, bool> shown{{DATA_TYPE_LENGTH, true}, {DATA_TYPE_AREA, false}};
    QStringList lines;
    shape.AddDataInfoString(lines, shown, DATA_TYPE_LENGTH, 10, 0);
    shape.AddDataInfoString(lines, shown, DATA_TYPE_AREA, 10, 0);
    shape.AddDataInfoString(lines, shown, DATA_TYPE_WIDTH, 10, 0);
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(ValueTexts, DataRowsHaveEighteenColumnsWithValuesInTheirTypeColumn)
{
    CanvasShapes plain;
    const QList<QStringList> base = plain.GetGraphicsDataList();
    ASSERT_EQ(base.size(), 1);
    QStringList expected;
    // Unused columns hold a single space, not an empty string.
    for (int i = 0; i < 18; ++i)
        expected.append(QStringLiteral(" "));
    expected[1] = QStringLiteral("Graphics");
    EXPECT_EQ(base.first(), expected);

    ValueTextShape shape;
    QList<QStringList> rows;
    QMap<GRAPHICS_DATA_TYPE, bool> shown;
    // The type value is the column index. Type 40 lies beyond the 18 columns and must be dropped
    // without lengthening the row. The empty map shows that rows, unlike label lines, are filled
    // without a type being marked as shown.
    QList<QPair<GRAPHICS_DATA_TYPE, double>> values{{DATA_TYPE_RADIUS, 4}, {DATA_TYPE_AREA, 8},
                                                    {GRAPHICS_DATA_TYPE(40), 1}};
    shape.AddDataInfoStringList(rows, shown, QStringLiteral("Circle"), values, 2);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].size(), 18);
    EXPECT_EQ(rows[0][1], QStringLiteral("Circle_2"));
    EXPECT_EQ(rows[0][DATA_TYPE_RADIUS], QStringLiteral("2.000"));
    EXPECT_EQ(rows[0][DATA_TYPE_AREA], QStringLiteral("2.000"));
    EXPECT_EQ(rows[0][DATA_TYPE_LENGTH], QStringLiteral(" "));
}

TEST_F(ValueTexts, MetricsFlowRecordReadsItsDataTypeColumnOfTheFirstRow)
{
    ValueTextShape shape;
    METRICS_FLOW_DATA* data = shape.GetMetricsFlowData();
    // Repeated calls hand out the same record, so a later call changes what an earlier pointer
    // shows.
    EXPECT_EQ(data, shape.GetMetricsFlowData());
    EXPECT_EQ(data->item, static_cast<void*>(&shape));
    EXPECT_EQ(data->typeNo, int(CanvasShapes::LINE));
    EXPECT_EQ(data->type, config->GetGraphicsNamePrefix(CanvasShapes::LINE));
    EXPECT_EQ(data->dataType, int(DATA_TYPE_LENGTH));
    EXPECT_EQ(data->standard, QStringLiteral("50.000"));
    EXPECT_DOUBLE_EQ(data->tolerance, 0.1);
    // The data type is chosen by its configured name, not by its enum value.
    shape.SetGraphicsDataType(config->GetDataTypeName(DATA_TYPE_ANGLE));
    shape.SetGraphicsTolerance(0.5);
    data = shape.GetMetricsFlowData();
    EXPECT_EQ(data->standard, QStringLiteral("30.000"));
    EXPECT_DOUBLE_EQ(data->tolerance, 0.5);
}
