// Screenshots of the five counting panes after a count and a few class
// points, for a person to look at (run under Xvfb with
// VISTRAND_SCREENSHOT_DIR set; skipped otherwise).
#include "CountingPaneFixture.h"
#include "MeasurePaneFixture.h"

#include "ClassCountManager.h"
#include "image/AutoCountPropertyUI.h"
#include "image/AutoCountStatisticsUI.h"
#include "image/AutoCountTableUI.h"
#include "image/ClassCountTableUI.h"
#include "image/ClassCountUI.h"

#include <QCheckBox>

namespace {

using CountingScreenshot = CountingPaneTest;

TEST_F(CountingScreenshot, TheFivePanesAfterACount)
{
    // Tested before anything is counted, so an ordinary run spends no time here.
    if (qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR").isEmpty())
        GTEST_SKIP() << "VISTRAND_SCREENSHOT_DIR not set";
    Count();
    MeasureView measure;
    AutoCountPropertyUI property;
    AutoCountStatisticsUI statistics;
    AutoCountTableUI objects;
    ClassCountUI classes;
    ClassCountTableUI classTable;
    // The casts give the five different pane classes one common pointer type, which the list in
    // the loop needs.
    for (DockShell* pane : {static_cast<DockShell*>(&property), static_cast<DockShell*>(&statistics),
                            static_cast<DockShell*>(&objects), static_cast<DockShell*>(&classes),
                            static_cast<DockShell*>(&classTable)})
        pane->UpdatePanelDeck();
    Child<QCheckBox>(&classes, "checkBox")->click();
    ClassCountManager* counter = measure.Desk()->GetClassCountManager();
    // Two points go to the first class and one to a second, so the class panes have unequal counts
    // to show.
    counter->AddPoint({10, 10});
    counter->AddPoint({20, 10});
    counter->NewClassType();
    counter->AddPoint({30, 10});
    // The points were added through the manager and not by clicks in the pane, so it is refreshed
    // before its picture is taken.
    classes.UpdatePanelDeck();
    // The same index is highlighted in the view and selected in the table, so the two pictures
    // show the same choice.
    tally->HighlightObject(1);
    objects.findChild<QTableWidget*>()->selectRow(1);

    // Fixed sizes keep pictures from different runs comparable.
    property.resize(413, 301);
    statistics.resize(657, 220);
    objects.resize(657, 220);
    classes.resize(511, 300);
    classTable.resize(766, 129);
    EXPECT_TRUE(WriteScreenshot(&property, "AutoCountPropertyUI"));
    EXPECT_TRUE(WriteScreenshot(&statistics, "AutoCountStatisticsUI"));
    EXPECT_TRUE(WriteScreenshot(&objects, "AutoCountTableUI"));
    EXPECT_TRUE(WriteScreenshot(&classes, "ClassCountUI"));
    EXPECT_TRUE(WriteScreenshot(&classTable, "ClassCountTableUI"));
    EXPECT_TRUE(WriteScreenshot(&view, "CountingView"));
    // The counting state is static and would otherwise still be on for later tests in the same
    // process.
    ClassCountManager::SetStartCountState(false);
}

} // namespace
