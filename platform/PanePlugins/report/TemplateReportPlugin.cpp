// The "Template" pane of the report page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Makes the report template pane available to the host through FactoryPanePlugin.
class TemplateReportPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 9, row 1 lists it after Report, which has row 0.
    TemplateReportPlugin() : FactoryPanePlugin(&PanelDeck::GetTemplateReportUI, Record(4, QStringLiteral("Template"), 0, 9, 1), 4) {}
};

#include "TemplateReportPlugin.moc"
