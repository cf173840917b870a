// The "Trigger In" pane, second row of the "Hardware" page (group 2).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class TriggerPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    TriggerPlugin()
        : FactoryPanePlugin(&PanelDeck::GetTriggerUI, Record(53, QStringLiteral("Trigger In"), 0, 2, 1), 41)
    {
    }
};

#include "TriggerPlugin.moc"
