// The report page's stand-in pane plug-ins as the pane host loads them from
// the program's plugins/report/ui folder: the report pane and the template
// pane.
#include "PluginGroupCheck.h"

namespace {

using plugincheck::Row;

const Row kReportRows[] = {
    {"Report", 9, 0, 0, DockShell::PANE_REPORT, "Report"},
    {"Template", 9, 1, 0, DockShell::PANE_REPORT_TEMPLATE, "Template"},
};

} // namespace

TEST(ReportPanePlugins, TheHostLoadsEachPluginWhichBuildsItsPaneOnce)
{
    plugincheck::ExpectGroupLoads(QStringLiteral("report/ui"), kReportRows);
}
