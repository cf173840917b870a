// The "Smooth" pane of the image process page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Brings the smoothing pane into the host through the shared factory base class.
class ImageSmoothPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Location 0, group 5, row 2: a side pane, between colour at row 1 and Subtract Background at
    // 3.
    ImageSmoothPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageSmoothUI, Record(23, QStringLiteral("Smooth"), 0, 5, 2), 2)
    {
    }
};

#include "ImageSmoothPlugin.moc"
