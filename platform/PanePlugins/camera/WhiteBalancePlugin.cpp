// The "White Balance" pane of the live adjustment group page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class WhiteBalancePlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    WhiteBalancePlugin() : PanePlugin(&PanelDeck::GetWhiteBalanceUI, PaneInfo(33, "White Balance", 1, 1)) {}
};

#include "WhiteBalancePlugin.moc"
