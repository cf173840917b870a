// The stand-in pane plug-ins load as the pane host loads them and build
// their panes through the pane factories.
#include "DockShell.h"
#include "HVControlInterface.h"

#include <QDir>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

TEST(PanePlugins, AnalysisPanesLoadFromTheReportFolder)
{
    const QDir folder(QStringLiteral(PANE_PLUGIN_ROOT "/report/ui"));
    const struct {
        const char* file;
        const char* name;
        int type;
        int row;
    } cases[] = {{"LineProfilePlugin.so", "Line Profile", DockShell::PANE_LINE_PROFILE, 0},
                 {"ROIAnalysisPlugin.so", "ROI Analysis", DockShell::PANE_ROI_ANALYSIS, 1}};
    QWidget parent;
    QTemporaryDir dir;
    QSettings settings(dir.filePath("pluginConfig.ini"), QSettings::IniFormat);
    for (const auto& c : cases) {
        QPluginLoader loader(folder.filePath(c.file));
        auto* plugin = qobject_cast<HVControlInterface*>(loader.instance());
        ASSERT_TRUE(plugin) << c.file << ": " << loader.errorString().toStdString();
        const PLUGIN_UI_INFO info = plugin->GetInfo();
        EXPECT_EQ(c.name, info.name);
        EXPECT_EQ(7, info.group) << "the Analysis page";
        EXPECT_EQ(c.row, info.row);
        EXPECT_EQ(0, info.location);
        EXPECT_TRUE(info.defaultVisible);
        plugin->CreatePanelDeck(&parent);
        DockShell* pane = plugin->GetWidget();
        ASSERT_TRUE(pane);
        EXPECT_EQ(&parent, pane->parentWidget());
        EXPECT_EQ(c.type, pane->GetPanelDeckType());
        plugin->CreatePanelDeck(&parent);
        EXPECT_EQ(pane, plugin->GetWidget()) << "one pane per plug-in";

        plugin->SetVisible(false);
        plugin->SaveConfig(&settings);
        plugin->SetVisible(true);
        plugin->LoadConfig(&settings);
        EXPECT_FALSE(plugin->GetInfo().visible);
    }
}
