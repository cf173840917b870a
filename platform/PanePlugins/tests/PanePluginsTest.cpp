// The stand-in pane plug-ins as the pane host finds them: loaded from the
// program's plugins/camera/ui folder, each pane built by its factory with the
// record of its group page, the visibility kept in the host's settings, and
// a new pane for a new host once the old one is gone.
#include "DockShell.h"
#include "HVControlInterface.h"
#include "ViewRegistry.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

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

    // The pane goes with its host's widgets; the next host gets a new one.
    host.reset();
    parent.reset();
    EXPECT_EQ(nullptr, acquire->GetWidget());
    QWidget second;
    Host next;
    next.LoadUIPluginAndInitUI("plugins/camera/ui", &second, true);
    ASSERT_EQ(acquire, PluginNamed("Acquisition")) << "plug-ins are loaded once per process";
    ASSERT_TRUE(acquire->GetWidget());
    EXPECT_TRUE(second.isAncestorOf(acquire->GetWidget()));
}

} // namespace
