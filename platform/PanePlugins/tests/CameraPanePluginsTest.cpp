// The built pane plug-ins as the pane host loads them: each file of a
// group's folder is one HVControlInterface plug-in whose record names its
// pane, and whose pane is the factory's pane of that type, made once.
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QDir>
#include <QPluginLoader>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Expected {
    DockShell::PANE_TYPE type;
    int group;
    int row;
};

TEST(CameraPanePlugins, CameraFolderHoldsTheLiveAdjustmentPanes)
{
    const std::map<QString, Expected> expected = {
        {"Basic", {DockShell::PANE_CAMERA_ADJUST, 1, 0}},
        {"White Balance", {DockShell::PANE_WHITE_BALANCE, 1, 1}},
        {"Histogram(Live)", {DockShell::PANE_CAMERA_HISTOGRAM, 1, 2}},
    };
    QDir folder(QStringLiteral(PANE_PLUGIN_ROOT "/camera/ui"));
    std::map<QString, bool> found;
    for (const QString& file : folder.entryList(QDir::Files)) {
        QPluginLoader loader(folder.absoluteFilePath(file));
        auto* plugin = qobject_cast<HVControlInterface*>(loader.instance());
        ASSERT_TRUE(plugin) << file.toStdString() << ": " << loader.errorString().toStdString();
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        const auto row = expected.find(info.name);
        if (row == expected.end())
            continue; // another helper's pane
        found[info.name] = true;
        EXPECT_EQ(row->second.group, info.group) << info.name.toStdString();
        EXPECT_EQ(row->second.row, info.row);
        EXPECT_EQ(0, info.location);
        EXPECT_TRUE(info.defaultVisible);

        QWidget host;
        plugin->CreatePanelDeck(&host);
        DockShell* pane = plugin->GetWidget();
        ASSERT_TRUE(pane) << info.name.toStdString();
        EXPECT_EQ(row->second.type, pane->GetPanelDeckType());
        EXPECT_EQ(info.name, pane->GetPanelDeckTitle());
        EXPECT_EQ(&host, pane->parentWidget());
        plugin->CreatePanelDeck(&host); // one pane per plug-in
        EXPECT_EQ(pane, plugin->GetWidget());
        plugin->SetVisible(false);
        EXPECT_FALSE(pane->IsVisible());
        EXPECT_FALSE(plugin->GetInfo().visible);
        plugin->SetVisible(true);
    }
    EXPECT_EQ(expected.size(), found.size());
}

} // namespace
