// The "Measure Layer" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Connects the layer pane's factory to the host through FactoryPanePlugin.
class LayerPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 7, row 4 comes after Calibration at 3 and before Metrics Flow at 5.
    LayerPlugin() : FactoryPanePlugin(&PanelDeck::GetLayerUI, Record(2, QStringLiteral("Measure Layer"), 0, 7, 4), 2) {}
};

#include "LayerPlugin.moc"
