// The calibration's resolution factor, class counting presses and styles
// applied to every manager.
#include <gtest/gtest.h>

#include "DeskTestSupport.h"
#include "MeasureConfigManager.h"

#include <QSignalSpy>

namespace {

// The tool state, the counting state and the current calibration are shared by all views, so each
// test has to hand them back. TearDown selects calibration 0 again but does not remove the
// calibrations a test has added.
struct ScaleAndCounting : ::testing::Test
{
    static void SetUpTestSuite() { GaugeDesk::Init(); }
    void TearDown() override
    {
        GaugeDesk::SetGraphicsToolState(false);
        ClassCountManager::SetStartCountState(false);
        CalibrationManager::GetInstance()->SetCurrentCalibration(0);
    }
};

} // namespace

TEST_F(ScaleAndCounting, CalibrationMadeOnALargerImageScalesTheValuesOfABinnedView)
{
    DeskView v(800, 600);
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    // The calibration was made for 1600x1200 and the view is 800x600, so the factor is 1600 / 800
    // = 2. The line drawn below is 100 pixels long and has to read 200.000.
    calibration->AddCalibration(calibration->CreateCalibration(QStringLiteral("Full"), 100, 100,
                                                               QStringLiteral("um"), 1.0,
                                                               QStringLiteral("1600x1200"), QString()));
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
    // A line takes two presses, one for each end, so the table must hold a single row afterwards.
    v.Press({100, 100});
    v.Press({200, 100});
    QList<QStringList> rows;
    v.desk->GetAllGraphicsDataInfo(rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][DATA_TYPE_LENGTH], QStringLiteral("200.000"));
    v.desk->SetScaleFactor();
    EXPECT_FLOAT_EQ(v.desk->GetScaleFactorValue(), 2.0f);

    // Back to the default calibration through the manager: every graphic follows.
    v.desk->SetCurrentCalibration(0);
    // GetAllGraphicsDataInfo appends to the list. Without the clear, rows[0] would still be the
    // old row with 200.000.
    rows.clear();
    v.desk->GetAllGraphicsDataInfo(rows);
    EXPECT_EQ(rows[0][DATA_TYPE_LENGTH], QStringLiteral("100.000"));
}

// Graphics kept the resolution factor of the calibration before when a
// calibration was made current by any other way than the manager's own
// SetCurrentCalibration (added, imported, reset, chosen by magnification):
// a line measured 100 units under a calibration of twice this image's size.
// Now every manager follows each change of the current calibration, and the
// tables are told when values changed by it.
TEST_F(ScaleAndCounting, GraphicsFollowTheResolutionFactorOfEachNewCurrentCalibration)
{
    DeskView v(800, 600);
    // The second view has the very size of the calibration added below. Its factor stays 1, which
    // shows that the factor is worked out for each view and not once for all.
    DeskView other(1600, 1200);
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::LINE);
    v.Press({100, 100});
    v.Press({200, 100});
    other.Press({100, 100});
    other.Press({200, 100});
    // Asks both views afresh at each call and appends their rows to one list, so the first text
    // belongs to v and the second to other. QStringList::value() gives an empty text for a missing
    // column instead of an assertion.
    auto lengths = [&] {
        QList<QStringList> rows;
        v.desk->GetAllGraphicsDataInfo(rows);
        other.desk->GetAllGraphicsDataInfo(rows);
        QStringList shown;
        for (const QStringList& row : rows)
            shown << row.value(DATA_TYPE_LENGTH);
        return shown;
    };
    ASSERT_EQ(lengths(), QStringList({"100.000", "100.000"}));

    CalibrationManager* calibration = CalibrationManager::GetInstance();
    // The spy is set up after the drawing, so that it counts only signals that come from changes
    // of the calibration.
    QSignalSpy told(MeasureConfigManager::GetInstance(), &MeasureConfigManager::signalMeasureGraphicsListChanged);
    calibration->AddCalibration(calibration->CreateCalibration(QStringLiteral("Large"), 100, 100,
                                                               QStringLiteral("um"), 1.0,
                                                               QStringLiteral("1600x1200"), QString()));
    EXPECT_EQ(lengths(), QStringList({"200.000", "100.000"})) << "added: factor 2 on the smaller view only";
    // At least one signal is asked for, not an exact number, so the test does not depend on how
    // many times a change is announced.
    EXPECT_GE(told.count(), 1);

    told.clear();
    // The smaller view goes back from factor 2 to 1, so its line changes from 200 to 100 and the
    // tables have to be told again.
    calibration->SetDefaultCalibration();
    EXPECT_EQ(lengths(), QStringList({"100.000", "100.000"})) << "reset to the default";
    EXPECT_GE(told.count(), 1);

    // A change that leaves every factor as it was tells nothing.
    told.clear();
    calibration->SetCurrentCalibration(0);
    EXPECT_EQ(told.count(), 0);
}

TEST_F(ScaleAndCounting, EmptySceneSizeKeepsTheScaleFactorAtOne)
{
    CalibrationManager* calibration = CalibrationManager::GetInstance();
    calibration->AddCalibration(calibration->CreateCalibration(QStringLiteral("Sized"), 100, 100,
                                                               QStringLiteral("um"), 1.0,
                                                               QStringLiteral("1600x1200"), QString()));
    // A size with an empty side gives no usable ratio, and a factor of 1 leaves measured values as
    // they are. The second case shows that one empty side is enough for this.
    EXPECT_FLOAT_EQ(CanvasShapes::ResolutionScaleFactor(QSize(0, 0)), 1.0f);
    EXPECT_FLOAT_EQ(CanvasShapes::ResolutionScaleFactor(QSize(800, 0)), 1.0f);
    // With a real size the same calibration does scale, 1600 / 800 = 2, so the two results of 1
    // above come from the empty sizes.
    EXPECT_FLOAT_EQ(CanvasShapes::ResolutionScaleFactor(QSize(800, 600)), 2.0f);
}

TEST_F(ScaleAndCounting, PressesWhileClassCountingMarkPointsInsteadOfDrawing)
{
    DeskView v;
    ClassCountManager* counter = v.desk->GetClassCountManager();
    // A class is created and made current before counting starts, so that the presses have a class
    // to be counted in.
    counter->NewClassType();
    counter->SetCurrentClass(0);
    ClassCountManager::SetStartCountState(true);
    GaugeDesk::SetGraphicsToolState(true);
    // The dot tool is switched on as well, on purpose: two points and no graphic then prove that
    // counting goes before drawing.
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::DOT);
    v.Press({50, 60});
    v.Press({70, 80}, Qt::RightButton); // any button counts
    EXPECT_EQ(counter->GetTotalCount(), 2);
    EXPECT_EQ(v.desk->GetGraphicsCount(), 0);
    EXPECT_EQ(v.desk->GetLayerCount(), 1);
}

TEST_F(ScaleAndCounting, StyleForAllManagersReachesEveryGraphic)
{
    DeskView a;
    DeskView b;
    GaugeDesk::SetGraphicsToolState(true);
    GaugeDesk::SetGraphicsPlugin(CanvasShapes::DOT);
    a.Press({1, 1});
    // One view gets one dot and the other two, so the loop below covers a manager with several
    // graphics as well.
    b.Press({2, 2});
    b.Press({3, 3});
    // Both looks start from the shared current properties and change one value each, so the
    // remaining values stay valid.
    GRAPHICS_DRAW_PROPERTY look = GraphicsDrawPropertyManager::GetInstance()->GetGraphicsDrawProperty();
    look.graphicsPen.setColor(QColor(1, 2, 3));
    GRAPHICS_DATA_DRAW_PROPERTY label = GraphicsDataDrawPropertyManager::GetInstance()->GetGraphicsDataDrawProperty();
    label.font.setPointSize(31);
    GaugeDesk::SetAllMgrDrawProperty(look, label);
    for (GaugeDesk* desk : {a.desk.get(), b.desk.get()}) {
        for (CanvasShapes* item : desk->GetLayerManager()->AllGraphics()) {
            EXPECT_EQ(item->GetGraphicsDrawProperty().graphicsPen.color(), QColor(1, 2, 3));
            EXPECT_EQ(item->GetDataDrawProperty().font.pointSize(), 31);
        }
    }
    look.graphicsPen.setColor(QColor(9, 9, 9));
    // This call is for the current graphic of one manager. The graphic in the other view must keep
    // the colour that the call for all managers gave it.
    b.desk->SetCurrentGraphicsDrawProperty(look, label);
    EXPECT_EQ(b.desk->GetCurrentGraphics()->GetGraphicsDrawProperty().graphicsPen.color(), QColor(9, 9, 9));
    EXPECT_EQ(a.desk->GetCurrentGraphics()->GetGraphicsDrawProperty().graphicsPen.color(), QColor(1, 2, 3));
}
