// The live "Pseudo Color" pane of the live adjustment group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class CameraStainPickerPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CameraStainPickerPlugin()
        : FactoryPanePlugin(&PanelDeck::GetCameraStainPicker, Record(40, QStringLiteral("Pseudo Color"), 0, 1, 3), 3)
    {
    }
};

#include "CameraStainPickerPlugin.moc"
