// The camera group's stand-in pane plug-ins as the pane host loads them from
// the program's plugins/camera/ui folder: each plug-in's record, one pane
// per plug-in of the factory's type, visibility passed on to the pane and
// kept in the plug-in settings.
#include "DockShell.h"
#include "HVControlInterface.h"
#include "ViewRegistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::plugins;
};

struct Row
{
    const char* name;
    int group;
    int row;
    int location;
    int paneType;
    const char* title;
};

// One row per plug-in of the camera group.
const Row kRows[] = {
    {"Basic", 1, 0, 0, DockShell::PANE_CAMERA_ADJUST, "Basic"},
    {"White Balance", 1, 1, 0, DockShell::PANE_WHITE_BALANCE, "White Balance"},
    {"Histogram(Live)", 1, 2, 0, DockShell::PANE_CAMERA_HISTOGRAM, "Histogram(Live)"},
    {"Pseudo Color", 1, 3, 0, DockShell::PANE_CAMERA_PSEUDO_COLOR, "Pseudo Color"},
    {"Pre-Processing", 1, 4, 0, DockShell::PANE_PRE_PROCESS, "Pre-Processing"},
    {"Post Processing", 1, 5, 0, DockShell::PANE_POST_PROCESS, "Post Processing"},
};

HVControlInterface* Find(const QList<HVControlInterface*>& plugins, const QString& name)
{
    for (HVControlInterface* plugin : plugins)
        if (plugin->GetInfo().name == name)
            return plugin;
    return nullptr;
}

} // namespace

TEST(CameraPanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral(PANE_PLUGIN_ROOT "/camera/ui"), &parent, true);
    QTemporaryDir folder;
    QSettings settings(folder.filePath("plugins.ini"), QSettings::IniFormat);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        HVControlInterface* plugin = Find(host.plugins, row.name);
        ASSERT_TRUE(plugin);
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        EXPECT_EQ(row.group, info.group);
        EXPECT_EQ(row.row, info.row);
        EXPECT_EQ(row.location, info.location);
        EXPECT_TRUE(info.defaultVisible);

        DockShell* pane = plugin->GetWidget();
        ASSERT_TRUE(pane) << "created by the host";
        EXPECT_EQ(&parent, pane->parentWidget());
        EXPECT_EQ(row.paneType, pane->GetPanelDeckType());
        EXPECT_EQ(row.title, pane->GetPanelDeckTitle());
        plugin->CreatePanelDeck(&parent);
        EXPECT_EQ(pane, plugin->GetWidget()) << "one pane per plug-in";
        plugin->UpdatePanelDeck(); // no camera: changes nothing

        plugin->SetVisible(false);
        EXPECT_FALSE(DockShell::IsPaneVisible(row.paneType));
        plugin->SaveConfig(&settings);
        plugin->SetVisible(true);
        EXPECT_TRUE(DockShell::IsPaneVisible(row.paneType));
        plugin->LoadConfig(&settings);
        EXPECT_FALSE(plugin->GetInfo().visible) << "the stored choice comes back";
        EXPECT_FALSE(DockShell::IsPaneVisible(row.paneType));
    }
}
