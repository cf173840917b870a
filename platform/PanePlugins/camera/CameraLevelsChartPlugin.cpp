// The "Histogram(Live)" bottom tab ("Data" group, row 2: camera view only),
// shown by default. Selecting the tab switches the live statistics on, any
// other bottom tab switches them off.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class CameraLevelsChartPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraLevelsChartPlugin()
        : FactoryPanePlugin(&PanelDeck::GetCameraLevelsChart, Record(43, QStringLiteral("Histogram(Live)"), 1, 10, 2), 62)
    {
    }
};

#include "CameraLevelsChartPlugin.moc"
