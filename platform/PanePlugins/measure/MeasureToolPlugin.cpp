// The "Measure Tool" pane of the analysis page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class MeasureToolPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    MeasureToolPlugin() : PanePlugin(&PanelDeck::GetMeasureToolUI, PaneInfo(1, "Measure Tool", 7, 2)) {}
};

#include "MeasureToolPlugin.moc"
