// The acquisition pane as a UI plug-in: group 3 "Acquisition", first row of
// its page, shown by default.
#include "PanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AcquirePlugin : public QObject, public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AcquirePlugin() : PanePlugin(PanePluginRecord("Acquisition", 3, 0, 0), 0, &PanelDeck::GetAcquireUI) {}
};

#include "AcquirePlugin.moc"
