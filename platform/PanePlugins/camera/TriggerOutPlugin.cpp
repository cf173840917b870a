// The "Trigger Out" pane, third row of the "Hardware" page (group 2).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class TriggerOutPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    TriggerOutPlugin()
        : FactoryPanePlugin(&PanelDeck::GetTriggerOutUI, Record(54, QStringLiteral("Trigger Out"), 0, 2, 2), 42)
    {
    }
};

#include "TriggerOutPlugin.moc"
