// The stand-in pane plug-ins load as the pane host loads them and build
// their panes through the pane factories: the analysis panes from the
// report folder, the acquisition pane through the host itself (the record
// and pane the host reads directly, the visibility in its settings).
#include "DockShell.h"
#include "HVControlInterface.h"
#include "ViewRegistry.h"

#include <QDir>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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

namespace {

class Host : public ViewRegistry
{
public:
    using ViewRegistry::LoadUIPluginAndInitUI;
};

HVControlInterface* PluginNamed(const QString& name)
{
    for (HVControlInterface* plugin : ViewRegistry::PluginList())
        if (plugin->GetInfo().name == name)
            return plugin;
    return nullptr;
}

TEST(PanePlugins, TheHostLoadsTheAcquisitionPaneFromTheCameraFolder)
{
    auto parent = std::make_unique<QWidget>();
    auto host = std::make_unique<Host>();
    host->LoadUIPluginAndInitUI("plugins/camera/ui", parent.get(), true);
    HVControlInterface* acquire = PluginNamed("Acquisition");
    ASSERT_TRUE(acquire) << "no acquisition plug-in in plugins/camera/ui";
    const PLUGIN_UI_INFO info = acquire->GetInfo();
    EXPECT_EQ(3, info.group) << "the Acquisition page";
    EXPECT_EQ(0, info.location);
    EXPECT_EQ(0, info.row);
    EXPECT_TRUE(info.defaultVisible);
    DockShell* pane = acquire->GetWidget();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane, acquire->widget) << "the host reads the pane directly too";
    EXPECT_EQ(DockShell::PANE_ACQUIRE, pane->GetPanelDeckType());
    EXPECT_EQ("Acquisition", pane->GetPanelDeckTitle());
    EXPECT_TRUE(parent->isAncestorOf(pane));
    acquire->UpdatePanelDeck(); // no camera open: changes nothing

    // A second creation keeps the pane; the visibility goes through the settings.
    acquire->CreatePanelDeck(parent.get());
    EXPECT_EQ(pane, acquire->GetWidget());
    QTemporaryDir folder;
    {
        QSettings settings(folder.filePath("pluginConfig.ini"), QSettings::IniFormat);
        acquire->SetVisible(false);
        EXPECT_FALSE(pane->IsVisible());
        acquire->SaveConfig(&settings);
        acquire->SetVisible(true);
        acquire->LoadConfig(&settings);
    }
    EXPECT_FALSE(acquire->GetInfo().visible);
    EXPECT_FALSE(pane->IsVisible());
    EXPECT_FALSE(DockShell::IsPaneVisible(DockShell::PANE_ACQUIRE));
    acquire->SetVisible(true);
}

} // namespace

// A pane deleted with its parent (a main window torn down, a host gone)
// leaves the plug-in without a pane, not with a dangling one; the next
// host's creation builds a new pane that keeps the user's choice.
TEST(PanePlugins, APaneDeletedWithItsParentIsBuiltAgainForTheNextParent)
{
    QPluginLoader loader(QStringLiteral(PANE_PLUGIN_ROOT "/camera/ui/ExposurePlugin.so"));
    auto* plugin = qobject_cast<HVControlInterface*>(loader.instance());
    ASSERT_TRUE(plugin) << loader.errorString().toStdString();
    auto first = std::make_unique<QWidget>();
    plugin->CreatePanelDeck(first.get());
    ASSERT_TRUE(plugin->GetWidget());
    plugin->SetVisible(false);
    EXPECT_TRUE(plugin->GetWidget()->isHidden()) << "a side pane follows the choice";
    first.reset();
    EXPECT_EQ(nullptr, plugin->GetWidget());
    EXPECT_EQ(nullptr, plugin->widget);
    plugin->SetVisible(false); // nothing to reach
    plugin->UpdatePanelDeck();

    QWidget second;
    plugin->CreatePanelDeck(&second);
    DockShell* pane = plugin->GetWidget();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane, plugin->widget);
    EXPECT_EQ(&second, pane->parentWidget());
    EXPECT_FALSE(pane->IsVisible()) << "the choice made before";
    plugin->SetVisible(true);
    EXPECT_FALSE(pane->isHidden());
}

// A pane built without a parent is never opened as a window by the
// visibility choice.
TEST(PanePlugins, AParentlessPaneIsNotShownAsAWindow)
{
    QPluginLoader loader(QStringLiteral(PANE_PLUGIN_ROOT "/camera/ui/ROIPlugin.so"));
    auto* plugin = qobject_cast<HVControlInterface*>(loader.instance());
    ASSERT_TRUE(plugin) << loader.errorString().toStdString();
    plugin->CreatePanelDeck(nullptr);
    std::unique_ptr<DockShell> pane(plugin->GetWidget());
    ASSERT_TRUE(pane);
    plugin->SetVisible(true);
    EXPECT_FALSE(pane->isVisible());
    EXPECT_TRUE(pane->IsVisible());
}
