// The "Histogram(Live)" pane of the live adjustment group page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class CameraLevelsChartPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraLevelsChartPlugin() : PanePlugin(&PanelDeck::GetCameraLevelsChart, PaneInfo(43, "Histogram(Live)", 1, 2)) {}
};

#include "CameraLevelsChartPlugin.moc"
