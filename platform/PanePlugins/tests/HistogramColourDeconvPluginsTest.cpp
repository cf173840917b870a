// The still-image group's stand-in pane plug-ins as the pane host loads them
// from the program's plugins/image/ui folder: each plug-in's record and one
// pane of the factory's type per plug-in.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

const Row kHistogramColourDeconvRows[] = {
    {"Histogram", 4, 4, 0, DockShell::PANE_IMAGE_HISTOGRAM, "Histogram"},
    {"Pseudo Color", 4, 5, 0, DockShell::PANE_IMAGE_PSEUDO_COLOR, "Pseudo Color"},
    {"Deconvolution", 5, 4, 0, DockShell::PANE_IMAGE_DECONVOLUTION, "Deconvolution"},
    {"Color Composite", 5, 5, 0, DockShell::PANE_IMAGE_FLUORESCENCE, "Color Composite"},
};

} // namespace

TEST(HistogramColourDeconvPlugins, TheHostLoadsDeconvolutionHistogramAndColourPlugins)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("image/ui"), kHistogramColourDeconvRows);
}
