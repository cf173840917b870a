// The "Temperature" monitoring chart as a bottom tab ("Data" group, row 1:
// camera view only), shown by default.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class TemperatureMonitoringPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    TemperatureMonitoringPlugin()
        : FactoryPanePlugin(&PanelDeck::GetTemperatureMonitoringUI,
                            Record(60, QStringLiteral("Temperature"), 1, 10, 1), 61)
    {
    }
};

#include "TemperatureMonitoringPlugin.moc"
