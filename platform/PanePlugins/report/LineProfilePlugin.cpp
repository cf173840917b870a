// The "Line Profile" pane of the analysis page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class LineProfilePlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    LineProfilePlugin() : PanePlugin(&PanelDeck::GetLineProfileUI, PaneInfo(1, "Line Profile", 7, 0)) {}
};

#include "LineProfilePlugin.moc"
