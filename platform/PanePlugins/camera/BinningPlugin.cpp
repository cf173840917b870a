// The "Binning" pane, third row of the "Camera" page (group 0).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class BinningPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    BinningPlugin() : FactoryPanePlugin(&PanelDeck::GetBinningUI, Record(56, QStringLiteral("Binning"), 0, 0, 2), 22) {}
};

#include "BinningPlugin.moc"
