// The "Subtract Background" pane of the image process page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Wraps the still-image background subtraction pane as a Qt plug-in; the base class receives its
// factory and record.
class ImageSubtractBackgroundPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Row 3 of group 5 keeps it after Smooth at 2 and before Deconvolution at 4.
    ImageSubtractBackgroundPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageSubtractBackgroundUI,
                            Record(74, QStringLiteral("Subtract Background"), 0, 5, 3), 3)
    {
    }
};

#include "ImageSubtractBackgroundPlugin.moc"
