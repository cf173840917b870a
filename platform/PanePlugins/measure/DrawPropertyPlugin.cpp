// The drawing property pane (titled "Measure Tool") of the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class DrawPropertyPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    DrawPropertyPlugin()
        : FactoryPanePlugin(&PanelDeck::GetDrawPropertyUI, Record(10, QStringLiteral("Draw Property"), 0, 8, 0), 80)
    {
    }
};

#include "DrawPropertyPlugin.moc"
