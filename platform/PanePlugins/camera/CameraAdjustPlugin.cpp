// The "Basic" pane of the live adjustment group page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class CameraAdjustPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraAdjustPlugin() : PanePlugin(&PanelDeck::GetCameraAdjustUI, PaneInfo(32, "Basic", 1, 0)) {}
};

#include "CameraAdjustPlugin.moc"
