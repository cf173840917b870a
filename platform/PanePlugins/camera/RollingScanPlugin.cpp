// The "Rollingshutter Control" pane, fourth row of the "Hardware" page
// (group 2).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class RollingScanPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    RollingScanPlugin()
        : FactoryPanePlugin(&PanelDeck::GetRollingScanUI,
                            Record(58, QStringLiteral("Rollingshutter Control"), 0, 2, 3), 43)
    {
    }
};

#include "RollingScanPlugin.moc"
