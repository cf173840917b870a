// The check shared by the plug-in group tests: the pane host loads every
// stand-in plug-in of one group folder; each has its record, builds one pane
// of the factory's type under the host's parent, passes the visibility on to
// the pane (a side-panel pane is hidden and shown with it) and keeps it in
// the plug-in settings; the panes of one group are listed in row order.
#pragma once

#include "DockShell.h"
#include "HVControlInterface.h"
#include "ViewRegistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace plugincheck {

class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
    using ViewRegistry::plugins;
};

// One plug-in of a group folder as the host should find it.
struct Row
{
    const char* name;
    int group;
    int row;
    int location;
    int paneType;
    const char* title;
};

inline HVControlInterface* Find(const QList<HVControlInterface*>& plugins, const QString& name)
{
    for (HVControlInterface* plugin : plugins)
        if (plugin->GetInfo().name == name)
            return plugin;
    return nullptr;
}

// Loads `folder` (below the program's plug-in root) into a host and checks
// each row's plug-in.
template <size_t N> void ExpectGroupLoads(const QString& folder, const Row (&rows)[N])
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral(PANE_PLUGIN_ROOT "/") + folder, &parent, true);
    QTemporaryDir settingsFolder;
    QSettings settings(settingsFolder.filePath("plugins.ini"), QSettings::IniFormat);
    for (const Row& row : rows) {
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
        plugin->UpdatePanelDeck(); // no camera and no image: changes nothing

        const bool side = row.location != 1;
        const bool hiddenBefore = pane->isHidden();
        plugin->SetVisible(false);
        EXPECT_FALSE(DockShell::IsPaneVisible(row.paneType));
        EXPECT_EQ(side || hiddenBefore, pane->isHidden()) << "a bottom tab is left to the host";
        plugin->SaveConfig(&settings);
        plugin->SetVisible(true);
        EXPECT_TRUE(DockShell::IsPaneVisible(row.paneType));
        EXPECT_EQ(!side && hiddenBefore, pane->isHidden());
        plugin->LoadConfig(&settings);
        EXPECT_FALSE(plugin->GetInfo().visible) << "the stored choice comes back";
        EXPECT_FALSE(DockShell::IsPaneVisible(row.paneType));
    }

    // The configuration lists follow the host's order: by row within a group.
    for (const Row& a : rows)
        for (const Row& b : rows)
            if (a.group == b.group && a.row < b.row)
                EXPECT_LT(host.plugins.indexOf(Find(host.plugins, a.name)),
                          host.plugins.indexOf(Find(host.plugins, b.name)))
                    << a.name << " before " << b.name;
}

} // namespace plugincheck
