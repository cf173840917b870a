// The stand-in plug-ins of the saved measurement-setting groups (last on the
// tool properties page), the still image's background subtraction and the
// multi-image launcher (image process page), as the pane host loads them.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

const Row kImageRows[] = {
    {"Subtract Background", 5, 3, 0, DockShell::PANE_IMAGE_SUBTRACT_BACKGROUND, "Subtract Background"},
    {"Advanced Process", 5, 6, 0, DockShell::PANE_ADVANCED_PROCESS, "Advanced Process"},
};

const Row kMeasureRows[] = {
    {"Tool Properties Group", 8, 5, 0, DockShell::PANE_MEASURE_SETTINGS_SAVE, "Tool Properties Group"},
};

} // namespace

TEST(GroupsSubtractLauncherPlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("image/ui"), kImageRows);
    plugincheck::ExpectGroupLoads(QStringLiteral("measure/ui"), kMeasureRows);
}
