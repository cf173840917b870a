// The "Basic" pane of the image adjustment page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Loadable Qt plug-in that supplies the still-image adjustment pane and leaves its handling to
// FactoryPanePlugin.
class ImageAdjustPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 4, row 0 lists it ahead of Histogram at row 4.
    ImageAdjustPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageAdjustUI, Record(14, QStringLiteral("Basic"), 0, 4, 0), 0)
    {
    }
};

#include "ImageAdjustPlugin.moc"
