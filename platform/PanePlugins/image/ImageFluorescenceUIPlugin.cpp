// The "Color Composite" pane of the process group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Offers the fluorescence pane to the host under the name Color Composite.
class ImageFluorescenceUIPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Row 5 of group 5 puts it between Deconvolution at 4 and Advanced Process at 6.
    ImageFluorescenceUIPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageFluorescenceUI, Record(16, QStringLiteral("Color Composite"), 0, 5, 5), 15)
    {
    }
};

#include "ImageFluorescenceUIPlugin.moc"
