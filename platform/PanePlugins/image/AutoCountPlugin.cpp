// The counting console ("Console") of the "Automatic Counting" page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AutoCountPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AutoCountPlugin() : FactoryPanePlugin(&PanelDeck::GetAutoCountUI, Record(24, QStringLiteral("Console"), 0, 6, 0), 0) {}
};

#include "AutoCountPlugin.moc"
