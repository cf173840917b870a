// The "Exposure Control" pane, first row of the "Camera" page (group 0).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ExposurePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ExposurePlugin()
        : FactoryPanePlugin(&PanelDeck::GetExposureUI, Record(37, QStringLiteral("Exposure Control"), 0, 0, 0), 20)
    {
    }
};

#include "ExposurePlugin.moc"
