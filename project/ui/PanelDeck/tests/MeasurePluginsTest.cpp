// The stand-in pane plug-ins of the "measure" group, loaded by the pane host
// from the program's plug-in folder (the factories themselves are rows of the
// factory table test).
#include "MeasurePaneFixture.h"
#include "DockShell.h"
#include "ViewRegistry.h"

#include <QCheckBox>

namespace {

// The pane host with its loading step open to the test.
class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::plugins;
};

// Gives the case the set-up of MeasurePaneTest under a suite name of its own: the measuring tools
// are loaded and an image view is the current one before the host creates the panes.
class MeasurePlugins : public MeasurePaneTest
{
};

TEST_F(MeasurePlugins, TheHostLoadsTheMeasurePanesAndDataTableShowsTheCalibrationTable)
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral("plugins/measure/ui"), &parent, true);
    QMap<int, HVControlInterface*> byType;
    for (HVControlInterface* plugin : host.plugins) {
        ASSERT_TRUE(plugin->GetWidget()) << plugin->GetInfo().name.toStdString();
        // The map sorts by type, so the expected list below follows the values of the types and
        // not the order of loading. A new pane plug-in in this folder needs its type added there
        // at its sorted place.
        byType.insert(plugin->GetWidget()->GetType(), plugin);
        // The drawing property pane shares the measuring tool's title.
        if (plugin->GetWidget()->GetType() != DockShell::PANE_DRAW_PROPERTY)
            EXPECT_EQ(plugin->GetWidget()->GetPanelDeckTitle(), plugin->GetInfo().name);
    }
    ASSERT_EQ(QList<int>({DockShell::PANE_MEASURE_TOOL, DockShell::PANE_MEASURE_LAYER, DockShell::PANE_GRID,
                          DockShell::PANE_RULER, DockShell::PANE_SCALE, DockShell::PANE_MEASURE_DATA,
                          DockShell::PANE_CALIBRATION, DockShell::PANE_CALIBRATION_TABLE,
                          DockShell::PANE_METRICS_FLOW, DockShell::PANE_DRAW_PROPERTY,
                          DockShell::PANE_MEASURE_SETTINGS_SAVE, DockShell::PANE_CURSOR}),
              byType.keys());
    // Both data tables start hidden, and this is checked twice: in the information the plug-in
    // gives and in the pane's own state, which the host could set apart from each other.
    for (int bottom : {DockShell::PANE_CALIBRATION_TABLE, DockShell::PANE_MEASURE_DATA}) {
        const PLUGIN_UI_INFO tableInfo = byType.value(bottom)->GetInfo();
        EXPECT_EQ(1, tableInfo.location) << "bottom panel";
        EXPECT_FALSE(tableInfo.visible);
        EXPECT_FALSE(DockShell::IsPaneVisible(bottom));
    }
    for (int side : {DockShell::PANE_MEASURE_LAYER, DockShell::PANE_METRICS_FLOW}) {
        const PLUGIN_UI_INFO info = byType.value(side)->GetInfo();
        EXPECT_EQ(0, info.location);
        EXPECT_EQ(7, info.group) << "the Analysis page";
        EXPECT_TRUE(info.visible);
    }

    DockShell* calibration = byType.value(DockShell::PANE_CALIBRATION)->GetWidget();
    calibration->UpdatePanelDeck();
    auto* dataTable = Child<QCheckBox>(calibration, "checkBoxDataTable");
    EXPECT_FALSE(dataTable->isChecked());
    dataTable->click();
    EXPECT_TRUE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));
    // GetInfo() is asked again because tableInfo above was a copy taken before the click. The
    // plug-in's information has to follow the pane's state in both directions of its use: for the
    // host and for the check box.
    EXPECT_TRUE(byType.value(DockShell::PANE_CALIBRATION_TABLE)->GetInfo().visible);
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    EXPECT_TRUE(dataTable->isChecked());
    dataTable->click();
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_CALIBRATION_TABLE));
}

} // namespace
