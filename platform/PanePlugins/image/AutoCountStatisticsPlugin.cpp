// The "Automatic Counting Statistics" pane of the bottom panel, in the image
// view only (row 5), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AutoCountStatisticsPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AutoCountStatisticsPlugin()
        : FactoryPanePlugin(&PanelDeck::GetAutoCountStatisticsUI,
                            BottomRecord(27, QStringLiteral("Automatic Counting Statistics"), 5), 27)
    {
    }
};

#include "AutoCountStatisticsPlugin.moc"
