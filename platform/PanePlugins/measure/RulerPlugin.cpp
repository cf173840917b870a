// The "Ruler" pane of the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Supplies the ruler pane's factory and record to the shared plug-in base.
class RulerPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 8, row 3 lies between Grid at 2 and Scale at 4.
    RulerPlugin()
        : FactoryPanePlugin(&PanelDeck::GetRulerUI, Record(4, QStringLiteral("Ruler"), 0, 8, 3), 83)
    {
    }
};

#include "RulerPlugin.moc"
