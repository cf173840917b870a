// The "Metrics Flow" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Carries the metrics flow pane into the host by way of FactoryPanePlugin.
class MetricsFlowPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 7, row 5 puts it after Measure Layer at 4; the trailing 9 does not set the order.
    MetricsFlowPlugin()
        : FactoryPanePlugin(&PanelDeck::GetMetricsFlowUI, Record(9, QStringLiteral("Metrics Flow"), 0, 7, 5), 9)
    {
    }
};

#include "MetricsFlowPlugin.moc"
