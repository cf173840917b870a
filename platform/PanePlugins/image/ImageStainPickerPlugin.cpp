// The still-image "Pseudo Color" pane of the adjustment group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ImageStainPickerPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ImageStainPickerPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageStainPicker, Record(15, QStringLiteral("Pseudo Color"), 0, 4, 5), 5)
    {
    }
};

#include "ImageStainPickerPlugin.moc"
