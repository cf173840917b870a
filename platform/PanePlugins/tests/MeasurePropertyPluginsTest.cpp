// The measurement property panes' stand-in plug-ins as the pane host loads
// them from the program's plugins/measure/ui folder: the drawing property,
// cursor, grid, ruler and scale panes on the tool properties page.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

// One row per plug-in; the drawing pane shares the measuring tool pane's
// title but not its plug-in name (the name keys the stored visibility).
const Row kMeasurePropertyRows[] = {
    {"Draw Property", 8, 0, 0, DockShell::PANE_DRAW_PROPERTY, "Measure Tool"},
    {"Cursor", 8, 1, 0, DockShell::PANE_CURSOR, "Cursor"},
    {"Grid", 8, 2, 0, DockShell::PANE_GRID, "Grid"},
    {"Ruler", 8, 3, 0, DockShell::PANE_RULER, "Ruler"},
    {"Scale", 8, 4, 0, DockShell::PANE_SCALE, "Scale"},
};

} // namespace

TEST(MeasurePropertyPlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("measure/ui"), kMeasurePropertyRows);
}
