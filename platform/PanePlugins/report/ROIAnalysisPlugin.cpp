// The "ROI Analysis" pane of the analysis page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class ROIAnalysisPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ROIAnalysisPlugin() : PanePlugin(&PanelDeck::GetROIAnalysisUI, PaneInfo(2, "ROI Analysis", 7, 1)) {}
};

#include "ROIAnalysisPlugin.moc"
