// The "Acquisition" pane, first row of the "Acquisition" page (group 3).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AcquirePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AcquirePlugin()
        : FactoryPanePlugin(&PanelDeck::GetAcquireUI, Record(48, QStringLiteral("Acquisition"), 0, 3, 0), 0)
    {
    }
};

#include "AcquirePlugin.moc"
