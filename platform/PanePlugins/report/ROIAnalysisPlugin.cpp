// The "ROI Analysis" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Gives the host the ROI analysis pane, loaded from the report folder.
class ROIAnalysisPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 7, row 1 follows Line Profile at 0 and precedes Measure Tool at 2.
    ROIAnalysisPlugin() : FactoryPanePlugin(&PanelDeck::GetROIAnalysisUI, Record(2, QStringLiteral("ROI Analysis"), 0, 7, 1), 2) {}
};

#include "ROIAnalysisPlugin.moc"
