// The "Scale" pane of the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Supplies the scale pane to the host as a Qt plug-in.
class ScalePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 8, row 4 lists it after Ruler at 3 and before Tool Properties Group at 5.
    ScalePlugin()
        : FactoryPanePlugin(&PanelDeck::GetScaleUI, Record(5, QStringLiteral("Scale"), 0, 8, 4), 84)
    {
    }
};

#include "ScalePlugin.moc"
