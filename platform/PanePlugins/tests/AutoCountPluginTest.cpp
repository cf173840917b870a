// The counting console's plug-in loads from the image folder onto the
// "Automatic Counting" page and builds its pane through the factory.
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QDir>
#include <QPluginLoader>
#include <QWidget>

#include <gtest/gtest.h>

TEST(AutoCountPlugin, TheConsoleLoadsFromTheImageFolderOntoTheCountingPage)
{
    QPluginLoader loader(QDir(QStringLiteral(PANE_PLUGIN_ROOT "/image/ui")).filePath("AutoCountPlugin.so"));
    auto* plugin = qobject_cast<HVControlInterface*>(loader.instance());
    ASSERT_TRUE(plugin) << loader.errorString().toStdString();
    const PLUGIN_UI_INFO info = plugin->GetInfo();
    EXPECT_EQ("Console", info.name);
    EXPECT_EQ(6, info.group) << "Automatic Counting";
    EXPECT_EQ(0, info.location);
    EXPECT_EQ(0, info.row);
    EXPECT_TRUE(info.defaultVisible);
    QWidget parent;
    plugin->CreatePanelDeck(&parent);
    DockShell* pane = plugin->GetWidget();
    ASSERT_TRUE(pane);
    EXPECT_EQ(&parent, pane->parentWidget());
    EXPECT_EQ(DockShell::PANE_AUTO_COUNT, pane->GetPanelDeckType());
    EXPECT_EQ("Console", pane->GetPanelDeckTitle());
    plugin->UpdatePanelDeck(); // no image view yet: nothing happens
}
