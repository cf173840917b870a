// The "Camera Log" bottom tab ("Data" group, row 0: camera view only),
// shown by default.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class CameraLogPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraLogPlugin()
        : FactoryPanePlugin(&PanelDeck::GetCameraLogUI, Record(65, QStringLiteral("Camera Log"), 1, 10, 0), 60)
    {
    }
};

#include "CameraLogPlugin.moc"
