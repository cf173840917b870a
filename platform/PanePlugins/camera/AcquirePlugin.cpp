// The "Acquisition" pane, first row of the acquisition page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class AcquirePlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AcquirePlugin() : PanePlugin(&PanelDeck::GetAcquireUI, PaneInfo(0, "Acquisition", 3, 0)) {}
};

#include "AcquirePlugin.moc"
