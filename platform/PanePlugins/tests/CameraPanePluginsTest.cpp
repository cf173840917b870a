// The camera group's stand-in pane plug-ins as the pane host loads them from
// the program's plugins/camera/ui folder: each plug-in's record, one pane
// per plug-in of the factory's type, visibility passed on to the pane and
// kept in the plug-in settings.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

// One row per plug-in of the camera group.
const Row kCameraRows[] = {
    {"Basic", 1, 0, 0, DockShell::PANE_CAMERA_ADJUST, "Basic"},
    {"White Balance", 1, 1, 0, DockShell::PANE_WHITE_BALANCE, "White Balance"},
    {"Pseudo Color", 1, 3, 0, DockShell::PANE_CAMERA_PSEUDO_COLOR, "Pseudo Color"},
    {"Pre-Processing", 1, 4, 0, DockShell::PANE_PRE_PROCESS, "Pre-Processing"},
    {"Post Processing", 1, 5, 0, DockShell::PANE_POST_PROCESS, "Post Processing"},
    {"Exposure Control", 0, 0, 0, DockShell::PANE_EXPOSURE, "Exposure Control"},
    {"ROI", 0, 1, 0, DockShell::PANE_ROI, "ROI"},
    {"Binning", 0, 2, 0, DockShell::PANE_BINNING, "Binning"},
    {"User Parameters Group", 0, 3, 0, DockShell::PANE_PARAMETER_SAVE, "User Parameters Group"},
    {"Genicam Control", 0, 4, 0, DockShell::PANE_GENICAM, "Genicam Control"},
    {"Temperature Control", 2, 0, 0, DockShell::PANE_TEMPERATURE, "Temperature Control"},
    {"Trigger In", 2, 1, 0, DockShell::PANE_TRIGGER_IN, "Trigger In"},
    {"Trigger Out", 2, 2, 0, DockShell::PANE_TRIGGER_OUT, "Trigger Out"},
    {"Rollingshutter Control", 2, 3, 0, DockShell::PANE_ROLLING_SCAN, "Rollingshutter Control"},
    {"Auxiliary Setting", 2, 4, 0, DockShell::PANE_AUXILIARY_SETTING, "Auxiliary Setting"},
    // Bottom tabs of the "Data" group, rows 0 to 2: the camera view only.
    {"Camera Log", 10, 0, 1, DockShell::PANE_CAMERA_LOG, "Camera Log"},
    {"Temperature", 10, 1, 1, DockShell::PANE_TEMPERATURE_MONITORING, "Temperature"},
    {"Histogram(Live)", 10, 2, 1, DockShell::PANE_CAMERA_HISTOGRAM, "Histogram(Live)"},
};

} // namespace

TEST(CameraPanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("camera/ui"), kCameraRows);
}
