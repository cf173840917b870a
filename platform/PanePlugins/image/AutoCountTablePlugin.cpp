// The "Automatic Counting Table" pane of the bottom panel, in the image view
// only (row 4), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AutoCountTablePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AutoCountTablePlugin()
        : FactoryPanePlugin(&PanelDeck::GetAutoCountTableUI,
                            BottomRecord(26, QStringLiteral("Automatic Counting Table"), 4), 26)
    {
    }
};

#include "AutoCountTablePlugin.moc"
