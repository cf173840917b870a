// The "Measure Data" table of the bottom panel, in the camera and the image
// views alike (row 6), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class GraphicsDataPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    GraphicsDataPlugin()
        : FactoryPanePlugin(&PanelDeck::GetGraphicsDataUI, BottomRecord(6, QStringLiteral("Measure Data"), 6), 6)
    {
    }
};

#include "GraphicsDataPlugin.moc"
