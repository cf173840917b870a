// The "User Parameters Group" pane, fourth row of the "Camera" page (group 0).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ParameterSavePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ParameterSavePlugin()
        : FactoryPanePlugin(&PanelDeck::GetParameterSaveUI,
                            Record(39, QStringLiteral("User Parameters Group"), 0, 0, 3), 23)
    {
    }
};

#include "ParameterSavePlugin.moc"
