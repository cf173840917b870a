// Screenshots of the five measurement property panes with their overlays
// switched on, and of the name prefix editor, for a person to look at (run
// under Xvfb with VISTRAND_SCREENSHOT_DIR set; skipped otherwise).
#include "StylePaneFixture.h"

#include "measure/CursorUI.h"
#include "measure/DrawPropertyUI.h"
#include "measure/GridUI.h"
#include "measure/NamePrefixModifyDialog.h"
#include "measure/RulerUI.h"
#include "measure/ScaleUI.h"

namespace {

using MeasureStyleScreenshot = StylePaneTest;

TEST_F(MeasureStyleScreenshot, TheFivePanesAndThePrefixEditor)
{
    if (qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    GaugeDesk::ShowMeasureGrid(true);
    GaugeDesk::ShowMeasureRuler(true);
    GaugeDesk::ShowMeasureScale(true);
    DrawPropertyUI drawing;
    CursorUI cursor;
    GridUI grid;
    RulerUI ruler;
    ScaleUI scale;
    const QList<PropertyPane*> panes = {&drawing, &cursor, &grid, &ruler, &scale};
    for (PropertyPane* pane : panes) {
        pane->resize(300, pane == &drawing ? 330 : pane == &scale ? 380 : 230);
        pane->UpdatePanelDeck();
    }
    Choose(&scale, "Orientation", "Vertical");
    EXPECT_TRUE(WriteScreenshot(&drawing, "DrawPropertyUI"));
    EXPECT_TRUE(WriteScreenshot(&cursor, "CursorUI"));
    EXPECT_TRUE(WriteScreenshot(&grid, "GridUI"));
    EXPECT_TRUE(WriteScreenshot(&ruler, "RulerUI"));
    EXPECT_TRUE(WriteScreenshot(&scale, "ScaleUI"));
    EXPECT_TRUE(WriteScreenshot(view->view.get(), "MeasureStyleView"));

    NamePrefixModifyDialog prefixes(&drawing);
    prefixes.resize(560, 420);
    EXPECT_TRUE(WriteScreenshot(&prefixes, "NamePrefixModifyDialog"));
}

} // namespace
