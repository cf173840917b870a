// The "Measure Data" table of the bottom panel, in the camera and the image
// views alike (row 6), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {

PLUGIN_UI_INFO BottomTable()
{
    PLUGIN_UI_INFO info = FactoryPanePlugin::Record(6, QStringLiteral("Measure Data"), 1, 10, 6);
    info.defaultVisible = false;
    return info;
}

} // namespace

class GraphicsDataPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    GraphicsDataPlugin() : FactoryPanePlugin(&PanelDeck::GetGraphicsDataUI, BottomTable(), 6) {}
};

#include "GraphicsDataPlugin.moc"
