// The "White Balance" pane of the live adjustment group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class WhiteBalancePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    WhiteBalancePlugin()
        : FactoryPanePlugin(&PanelDeck::GetWhiteBalanceUI, Record(33, QStringLiteral("White Balance"), 0, 1, 1), 1)
    {
    }
};

#include "WhiteBalancePlugin.moc"
