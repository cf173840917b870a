// The stand-in pane plug-ins of the counting result and class counting
// panes in the "image" group, loaded by the pane host from the program's
// plug-in folder; the class list's "Data Table" box shows the class table.
#include "DockShell.h"
#include "PaneFixture.h"
#include "SignalHub.h"
#include "ViewRegistry.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace {

// The using-declarations make the loading call and the plug-in list public for the test, without
// changing how the host behaves.
class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::plugins;
};

TEST(CountingPlugins, TheHostLoadsTheFivePanesWithTheirPlacesAndDataTableShowsTheClassTable)
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral("plugins/image/ui"), &parent, true);
    // Keyed by pane type, so the checks don't depend on the order in which the folder is read.
    // Plug-ins without a widget have no type to ask for and are left out.
    QMap<int, HVControlInterface*> byType;
    for (HVControlInterface* plugin : host.plugins)
        if (plugin->GetWidget())
            byType.insert(plugin->GetWidget()->GetType(), plugin);

    const struct
    {
        int type;
        int location; // 1 bottom panel
        int group;
        int row;
        bool visible;
    } expected[] = {
        {DockShell::PANE_AUTO_COUNT_PROPERTY, 0, 6, 1, true},
        {DockShell::PANE_MANUAL_CLASS_COUNT, 0, 6, 2, true},
        {DockShell::PANE_AUTO_COUNT_TABLE, 1, 10, 4, false}, // image view only
        {DockShell::PANE_AUTO_COUNT_STATISTICS, 1, 10, 5, false},
        {DockShell::PANE_CLASS_COUNT_TABLE, 1, 10, 8, false}, // both views
    };
    for (const auto& e : expected) {
        HVControlInterface* plugin = byType.value(e.type);
        // Ends the test at the first pane that is missing, before the null pointer is used.
        ASSERT_TRUE(plugin) << "no plug-in for pane type " << e.type;
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        EXPECT_EQ(plugin->GetWidget()->GetPanelDeckTitle(), info.name);
        EXPECT_EQ(e.location, info.location) << info.name.toStdString();
        EXPECT_EQ(e.group, info.group) << info.name.toStdString();
        EXPECT_EQ(e.row, info.row) << info.name.toStdString();
        EXPECT_EQ(e.visible, info.defaultVisible) << info.name.toStdString();
        // A pane's visibility is kept in three places, the default, the current info and the
        // shell's own lookup, and right after loading they have to agree.
        EXPECT_EQ(e.visible, info.visible) << info.name.toStdString();
        EXPECT_EQ(e.visible, DockShell::IsPaneVisible(e.type)) << info.name.toStdString();
    }

    DockShell* classes = byType.value(DockShell::PANE_MANUAL_CLASS_COUNT)->GetWidget();
    classes->UpdatePanelDeck();
    auto* dataTable = Child<QCheckBox>(classes, "checkBoxDataTable");
    EXPECT_FALSE(dataTable->isChecked());
    // The click has to reach both the shell's lookup and the plug-in's info, which are checked in
    // turn.
    dataTable->click();
    EXPECT_TRUE(DockShell::IsPaneVisible(DockShell::PANE_CLASS_COUNT_TABLE));
    EXPECT_TRUE(byType.value(DockShell::PANE_CLASS_COUNT_TABLE)->GetInfo().visible);
    // Makes the panes read the configuration again; the box must stay checked, since the table it
    // stands for is now visible.
    GlobalNotifyObserver(NotifyId::PaneConfigChanged, nullptr);
    EXPECT_TRUE(dataTable->isChecked());
    dataTable->click();
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_CLASS_COUNT_TABLE));
}

} // namespace
