// The "Basic" pane of the live adjustment group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Supplies only the pane's factory and record; the base class builds, shows and stores it.
class CameraAdjustPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Visibility is saved under "Basic/visible", so a renamed pane loses the user's choice.
    CameraAdjustPlugin()
        : FactoryPanePlugin(&PanelDeck::GetCameraAdjustUI, Record(32, QStringLiteral("Basic"), 0, 1, 0), 0)
    {
    }
};

#include "CameraAdjustPlugin.moc"
