// The image group's stand-in pane plug-ins as the pane host loads them from
// the program's plugins/image/ui folder: the still-image adjustment pane on
// the image adjustment page, binarization, colour and smoothing on the
// process page.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

// One row per plug-in of the image group.
const Row kImagePaneRows[] = {
    {"Basic", 4, 0, 0, DockShell::PANE_IMAGE_ADJUST, "Basic"},
    {"Binaryzation", 5, 0, 0, DockShell::PANE_IMAGE_BINARIZATION, "Binaryzation"},
    {"Filter/Extract/Inverse Color", 5, 1, 0, DockShell::PANE_IMAGE_COLOR, "Filter/Extract/Inverse Color"},
    {"Smooth", 5, 2, 0, DockShell::PANE_IMAGE_SMOOTH, "Smooth"},
};

} // namespace

TEST(ImagePanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("image/ui"), kImagePaneRows);
}
