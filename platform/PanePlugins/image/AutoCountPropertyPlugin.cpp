// The counting "Property" pane of the Automatic Counting page, under the
// counting console.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AutoCountPropertyPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AutoCountPropertyPlugin()
        : FactoryPanePlugin(&PanelDeck::GetAutoCountPropertyUI,
                            Record(25, QStringLiteral("Property"), 0, 6, 1), 25)
    {
    }
};

#include "AutoCountPropertyPlugin.moc"
