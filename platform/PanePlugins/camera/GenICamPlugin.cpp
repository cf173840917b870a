// The "Genicam Control" pane (the GenICam feature tree), fifth row of the
// "Camera" page (group 0).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class GenICamPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    GenICamPlugin()
        : FactoryPanePlugin(&PanelDeck::GetNodeBrowser, Record(38, QStringLiteral("Genicam Control"), 0, 0, 4), 24)
    {
    }
};

#include "GenICamPlugin.moc"
