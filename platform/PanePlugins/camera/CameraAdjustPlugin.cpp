// The "Basic" pane of the live adjustment group page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class CameraAdjustPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraAdjustPlugin() : PanePlugin(&PanelDeck::GetCameraAdjustUI, QStringLiteral("Basic"), 1, 0, 32) {}
};

#include "CameraAdjustPlugin.moc"
