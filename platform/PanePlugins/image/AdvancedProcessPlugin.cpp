// The "Advanced Process" pane of the image process page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Passes a factory to the base class, which calls it at the first CreatePanelDeck, not at
// construction.
class AdvancedProcessPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // The sort key 17 repeats the plug-in number, not row 6.
    AdvancedProcessPlugin()
        : FactoryPanePlugin(&PanelDeck::GetAdvancedProcessUI, Record(17, QStringLiteral("Advanced Process"), 0, 5, 6),
                            17)
    {
    }
};

#include "AdvancedProcessPlugin.moc"
