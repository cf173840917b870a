// The "Report" pane of the report page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Makes the report pane available to the host through the factory base class.
class ReportPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 9, row 0 lists it ahead of Template at row 1.
    ReportPlugin() : FactoryPanePlugin(&PanelDeck::GetReportUI, Record(3, QStringLiteral("Report"), 0, 9, 0), 3) {}
};

#include "ReportPlugin.moc"
