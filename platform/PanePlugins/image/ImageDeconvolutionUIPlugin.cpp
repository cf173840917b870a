// The "Deconvolution" pane of the process group page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Supplies the deconvolution pane as a loadable plug-in over FactoryPanePlugin.
class ImageDeconvolutionUIPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // The record's 4 is the row, after Subtract Background at 3; the trailing 14 is a separate
    // base argument.
    ImageDeconvolutionUIPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageDeconvolutionUI, Record(28, QStringLiteral("Deconvolution"), 0, 5, 4), 14)
    {
    }
};

#include "ImageDeconvolutionUIPlugin.moc"
