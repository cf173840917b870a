// The "Pre-Processing" pane on the "Adjustment(Live)" page (group 1, row 4).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Being at location 0, the pane shows only while the user wants it and the current camera supports
// it.
class PreProcessPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // GetSortKey returns the last 4, not the number 62.
    PreProcessPlugin()
        : FactoryPanePlugin(&PanelDeck::GetPreProcessUI, Record(62, QStringLiteral("Pre-Processing"), 0, 1, 4), 4)
    {
    }
};

#include "PreProcessPlugin.moc"
