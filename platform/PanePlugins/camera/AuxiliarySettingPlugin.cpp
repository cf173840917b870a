// The "Auxiliary Setting" pane, fifth row of the "Hardware" page (group 2).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class AuxiliarySettingPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    AuxiliarySettingPlugin()
        : FactoryPanePlugin(&PanelDeck::GetAuxiliarySettingUI,
                            Record(57, QStringLiteral("Auxiliary Setting"), 0, 2, 4), 44)
    {
    }
};

#include "AuxiliarySettingPlugin.moc"
