// The factories of the parameter groups, camera log, auxiliary settings and
// measurement panes: a new pane of the table's type and title per call, owned
// by the parent, with or without a camera.
#include "DockShell.h"
#include "PanelDeck.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

// Each row of the table runs the same checks twice over: two calls with a parent, then one call
// without. A new factory is covered by adding a row with its pane type and exact title.
TEST(GroupLogAuxiliaryFactories, EachCallBuildsANewPaneOfItsTypeAndTitle)
{
    struct Row {
        QWidget* (*factory)(QWidget*);
        DockShell::PANE_TYPE type;
        const char* title;
    } rows[] = {
        {&PanelDeck::GetParameterSaveUI, DockShell::PANE_PARAMETER_SAVE, "User Parameters Group"},
        {&PanelDeck::GetCameraLogUI, DockShell::PANE_CAMERA_LOG, "Camera Log"},
        {&PanelDeck::GetAuxiliarySettingUI, DockShell::PANE_AUXILIARY_SETTING, "Auxiliary Setting"},
        {&PanelDeck::GetCalibrationTableUI, DockShell::PANE_CALIBRATION_TABLE, "Calibration Table"},
        {&PanelDeck::GetCalibrationUI, DockShell::PANE_CALIBRATION, "Calibration"},
        {&PanelDeck::GetMeasureToolUI, DockShell::PANE_MEASURE_TOOL, "Measure Tool"},
        {&PanelDeck::GetGraphicsDataUI, DockShell::PANE_MEASURE_DATA, "Measure Data"},
        {&PanelDeck::GetLayerUI, DockShell::PANE_MEASURE_LAYER, "Measure Layer"},
        {&PanelDeck::GetMetricsFlowUI, DockShell::PANE_METRICS_FLOW, "Metrics Flow"},
        {&PanelDeck::GetCameraAdjustUI, DockShell::PANE_CAMERA_ADJUST, "Basic"},
        {&PanelDeck::GetWhiteBalanceUI, DockShell::PANE_WHITE_BALANCE, "White Balance"},
        {&PanelDeck::GetCameraLevelsChart, DockShell::PANE_CAMERA_HISTOGRAM, "Histogram(Live)"},
        {&PanelDeck::GetAutoCountUI, DockShell::PANE_AUTO_COUNT, "Console"},
    };
    for (const Row& row : rows) {
        // The parent is made anew for each row and goes out of scope at the end of the pass. Qt
        // then deletes both panes with it, so only the parentless pane needs a delete of its own.
        QWidget parent;
        QWidget* first = row.factory(&parent);
        QWidget* second = row.factory(&parent);
        ASSERT_TRUE(first && second) << row.title;
        // A factory that handed out one shared pane would fail here, as both calls would return
        // the same address.
        EXPECT_NE(first, second);
        for (QWidget* pane : {first, second}) {
            EXPECT_EQ(&parent, pane->parentWidget());
            auto* shell = qobject_cast<DockShell*>(pane);
            ASSERT_TRUE(shell) << row.title;
            EXPECT_EQ(row.type, shell->GetPanelDeckType());
            EXPECT_EQ(row.title, shell->GetPanelDeckTitle());
            EXPECT_TRUE(shell->IsSupport());
            EXPECT_TRUE(DockShell::PaneList().contains(shell));
        }
        QWidget* topLevel = row.factory(nullptr);
        EXPECT_TRUE(topLevel->isWindow());
        // The cast reads the object, so it has to come before the delete. Afterwards the pointer
        // is only compared with the list's entries and not followed, which shows that a destroyed
        // pane has left PaneList.
        auto* shell = qobject_cast<DockShell*>(topLevel);
        delete topLevel;
        EXPECT_FALSE(DockShell::PaneList().contains(shell));
    }
}

} // namespace
