// The factories of the measurement panes and their stand-in plug-ins of the
// "measure" group, loaded by the pane host from the program's plug-in folder.
#include "MeasurePaneFixture.h"
#include "DockShell.h"
#include "PanelDeck.h"
#include "ViewRegistry.h"

#include <QCheckBox>

namespace {

// Puts the measurement panes through two ways of being made. The rows below pair a factory with
// the type, title and visible flag its panes must report, and the first case calls the factories
// directly. The second case lets the pane host load the plug-ins of the same three panes, then
// uses the Calibration pane's check box to show and hide the table pane.
struct FactoryRow {
    QWidget* (*factory)(QWidget*);
    DockShell::PANE_TYPE type;
    const char* title;
    bool visible; // the pane's own visible flag after construction
};

const FactoryRow kMeasureFactories[] = {
    {&PanelDeck::GetMeasureToolUI, DockShell::PANE_MEASURE_TOOL, "Measure Tool", true},
    {&PanelDeck::GetCalibrationUI, DockShell::PANE_CALIBRATION, "Calibration", true},
    {&PanelDeck::GetCalibrationTableUI, DockShell::PANE_CALIBRATION_TABLE, "Calibration Table", false},
};

TEST(MeasureFactories, EachCallBuildsANewPaneOfItsTypeAndTitleOwnedByTheParent)
{
    for (const FactoryRow& row : kMeasureFactories) {
        QWidget parent;
        // Two calls under one parent show that the factory hands out no shared instance. The
        // parent lives for one row, so Qt deletes both panes with it before the next row starts.
        QWidget* first = row.factory(&parent);
        QWidget* second = row.factory(&parent);
        ASSERT_TRUE(first && second) << row.title;
        EXPECT_NE(first, second);
        for (QWidget* pane : {first, second}) {
            EXPECT_EQ(&parent, pane->parentWidget());
            auto* shell = qobject_cast<DockShell*>(pane);
            ASSERT_TRUE(shell) << row.title;
            EXPECT_EQ(row.type, shell->GetPanelDeckType());
            EXPECT_EQ(row.title, shell->GetPanelDeckTitle());
            EXPECT_EQ(row.visible, shell->IsVisible()) << row.title;
            EXPECT_TRUE(shell->IsSupport());
            EXPECT_TRUE(DockShell::PaneList().contains(shell));
        }
        QWidget* topLevel = row.factory(nullptr);
        EXPECT_TRUE(topLevel->isWindow());
        // The cast has to come before the delete. Afterwards the pointer is just compared with the
        // entries of the list, to show that a deleted pane does not stay in it.
        auto* shell = qobject_cast<DockShell*>(topLevel);
        delete topLevel;
        EXPECT_FALSE(DockShell::PaneList().contains(shell));
    }
}

// The pane host with its loading step open to the test.
class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::plugins;
};

class MeasurePlugins : public MeasurePaneTest
{
};

TEST_F(MeasurePlugins, TheHostLoadsTheThreePanesAndDataTableShowsTheCalibrationTable)
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral("plugins/measure/ui"), &parent, true);
    // QMap keeps its keys sorted, so keys() returns the types in ascending order whatever order
    // the plug-ins loaded in, and the expected list has to be written in that order.
    QMap<int, HVControlInterface*> byType;
    for (HVControlInterface* plugin : host.plugins) {
        ASSERT_TRUE(plugin->GetWidget()) << plugin->GetInfo().name.toStdString();
        byType.insert(plugin->GetWidget()->GetType(), plugin);
        EXPECT_EQ(plugin->GetWidget()->GetPanelDeckTitle(), plugin->GetInfo().name);
    }
    ASSERT_EQ(QList<int>({DockShell::PANE_MEASURE_TOOL, DockShell::PANE_CALIBRATION,
                          DockShell::PANE_CALIBRATION_TABLE}),
              byType.keys());
    const PLUGIN_UI_INFO tableInfo = byType.value(DockShell::PANE_CALIBRATION_TABLE)->GetInfo();
    EXPECT_EQ(1, tableInfo.location) << "bottom panel";
    EXPECT_FALSE(tableInfo.visible);
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));

    DockShell* calibration = byType.value(DockShell::PANE_CALIBRATION)->GetWidget();
    calibration->UpdatePanelDeck();
    auto* dataTable = Child<QCheckBox>(calibration, "checkBoxDataTable");
    EXPECT_FALSE(dataTable->isChecked());
    dataTable->click();
    EXPECT_TRUE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));
    EXPECT_TRUE(byType.value(DockShell::PANE_CALIBRATION_TABLE)->GetInfo().visible);
    // The click has already checked the box. What this adds is that the box is still checked once
    // the observers have been told of a configuration change.
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    EXPECT_TRUE(dataTable->isChecked());
    dataTable->click();
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));
}

} // namespace
