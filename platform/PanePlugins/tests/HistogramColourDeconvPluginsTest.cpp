// The still-image group's stand-in pane plug-ins as the pane host loads them
// from the program's plugins/image/ui folder: each plug-in's record and one
// pane of the factory's type per plug-in.
#include "DockShell.h"
#include "HVControlInterface.h"
#include "ViewRegistry.h"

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
    int paneType;
};

const Row kRows[] = {
    {"Histogram", 4, 4, DockShell::PANE_IMAGE_HISTOGRAM},
    {"Pseudo Color", 4, 5, DockShell::PANE_IMAGE_PSEUDO_COLOR},
    {"Deconvolution", 5, 4, DockShell::PANE_IMAGE_DECONVOLUTION},
    {"Color Composite", 5, 5, DockShell::PANE_IMAGE_FLUORESCENCE},
};

} // namespace

TEST(HistogramColourDeconvPlugins, TheHostLoadsDeconvolutionHistogramAndColourPlugins)
{
    QWidget parent;
    Host host;
    host.LoadUIPluginAndInitUI(QStringLiteral(PANE_PLUGIN_ROOT "/image/ui"), &parent, true);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        HVControlInterface* found = nullptr;
        for (HVControlInterface* plugin : host.plugins)
            if (plugin->GetInfo().name == row.name)
                found = plugin;
        ASSERT_TRUE(found);
        const PLUGIN_UI_INFO info = found->GetInfo();
        EXPECT_EQ(row.group, info.group);
        EXPECT_EQ(row.row, info.row);
        EXPECT_EQ(0, info.location);
        EXPECT_TRUE(info.defaultVisible);
        DockShell* pane = found->GetWidget();
        ASSERT_TRUE(pane);
        EXPECT_EQ(row.paneType, pane->GetPanelDeckType());
        EXPECT_EQ(row.name, pane->GetPanelDeckTitle());
        found->UpdatePanelDeck(); // no image view: nothing happens
    }
}
