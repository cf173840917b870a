// The "Spectrum" page's stand-in pane plug-ins as the pane host loads them
// from the program's plugins/spectrum/ui folder: the eight spectrometer
// panes in their rows of group 11.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

const Row kSpectrumRows[] = {
    {"Display Mode", 11, 0, 0, DockShell::PANE_DISPLAY_MODE, "Display Mode"},
    {"Full Vertical Binning", 11, 1, 0, DockShell::PANE_FVB, "Full Vertical Binning"},
    {"Multi-track", 11, 2, 0, DockShell::PANE_MULTI_TRACK, "Multi-track"},
    {"Photon Counting", 11, 3, 0, DockShell::PANE_PHOTON_COUNTING, "Photon Counting"},
    {"Spectral Focusing", 11, 4, 0, DockShell::PANE_SPECTRUM_FOCUS, "Spectral Focusing"},
    {"Spectrum Property", 11, 5, 0, DockShell::PANE_SPECTRUM_PROPERTY, "Property"},
    {"Spectrum Save", 11, 6, 0, DockShell::PANE_SPECTRUM_SAVE, "Save"},
    {"Step and Glue", 11, 7, 0, DockShell::PANE_SPECTRUM_STITCH, "Step and Glue"},
};

} // namespace

TEST(SpectrumPanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("spectrum/ui"), kSpectrumRows);
}
