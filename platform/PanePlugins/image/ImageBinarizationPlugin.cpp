// The "Binaryzation" pane of the image process page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Hands the pane host a binarization pane, built by the PanelDeck factory given to the base class.
class ImageBinarizationPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // The tests look it up by this exact spelling, so a rename must change both.
    ImageBinarizationPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageBinarizationUI,
                            Record(21, QStringLiteral("Binaryzation"), 0, 5, 0), 0)
    {
    }
};

#include "ImageBinarizationPlugin.moc"
