// The "Filter/Extract/Inverse Color" pane of the image process page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Makes the image colour pane loadable; whatever happens after construction is inherited from
// FactoryPanePlugin.
class ImageColorPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 5, row 1 places it after Binaryzation at 0 and before Smooth at 2.
    ImageColorPlugin()
        : FactoryPanePlugin(&PanelDeck::GetImageColorUI,
                            Record(22, QStringLiteral("Filter/Extract/Inverse Color"), 0, 5, 1), 1)
    {
    }
};

#include "ImageColorPlugin.moc"
