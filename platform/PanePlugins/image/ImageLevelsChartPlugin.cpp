// The still-image "Histogram" pane of the adjustment group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Pairs the still-image levels chart factory with its place in the side panel.
class ImageLevelsChartPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 4, row 4 sits just before Pseudo Color at 5; the live histogram is listed as
    // Histogram(Live).
    ImageLevelsChartPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageLevelsChart, Record(20, QStringLiteral("Histogram"), 0, 4, 4), 4)
    {
    }
};

#include "ImageLevelsChartPlugin.moc"
