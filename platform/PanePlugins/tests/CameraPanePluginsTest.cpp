// The camera group's stand-in pane plug-ins as the pane host loads them from
// the program's plugins/camera/ui folder: each plug-in's record, one pane
// per plug-in of the factory's type, visibility passed on to the pane and
// kept in the plug-in settings.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

// One row per plug-in of the camera group.
const Row kRows[] = {
    {"Basic", 1, 0, 0, DockShell::PANE_CAMERA_ADJUST, "Basic"},
    {"White Balance", 1, 1, 0, DockShell::PANE_WHITE_BALANCE, "White Balance"},
    {"Histogram(Live)", 1, 2, 0, DockShell::PANE_CAMERA_HISTOGRAM, "Histogram(Live)"},
    {"Pseudo Color", 1, 3, 0, DockShell::PANE_CAMERA_PSEUDO_COLOR, "Pseudo Color"},
    {"Pre-Processing", 1, 4, 0, DockShell::PANE_PRE_PROCESS, "Pre-Processing"},
    {"Post Processing", 1, 5, 0, DockShell::PANE_POST_PROCESS, "Post Processing"},
};

} // namespace

TEST(CameraPanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("camera/ui"), kRows);
}
