// The "Temperature Control" pane, first row of the "Hardware" page (group 2).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class TemperaturePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    TemperaturePlugin()
        : FactoryPanePlugin(&PanelDeck::GetTemperatureUI,
                            Record(50, QStringLiteral("Temperature Control"), 0, 2, 0), 40)
    {
    }
};

#include "TemperaturePlugin.moc"
