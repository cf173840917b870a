// The "Automatic Counting Statistics" pane of the bottom panel, in the image
// view only (row 5), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {

PLUGIN_UI_INFO Info()
{
    PLUGIN_UI_INFO info = FactoryPanePlugin::Record(27, QStringLiteral("Automatic Counting Statistics"), 1, 10, 5);
    info.defaultVisible = false;
    return info;
}

} // namespace

class AutoCountStatisticsPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AutoCountStatisticsPlugin() : FactoryPanePlugin(&PanelDeck::GetAutoCountStatisticsUI, Info(), 27) {}
};

#include "AutoCountStatisticsPlugin.moc"
