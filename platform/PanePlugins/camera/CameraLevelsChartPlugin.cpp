// The "Histogram(Live)" pane of the live adjustment group page.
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
        : FactoryPanePlugin(&PanelDeck::GetCameraLevelsChart, Record(43, QStringLiteral("Histogram(Live)"), 0, 1, 2), 2)
    {
    }
};

#include "CameraLevelsChartPlugin.moc"
