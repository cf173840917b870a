// The "Tool Properties Group" pane, last on the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class MeasureSettingsSavePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    MeasureSettingsSavePlugin()
        : FactoryPanePlugin(&PanelDeck::GetMeasureSettingsSaveUI,
                            Record(11, QStringLiteral("Tool Properties Group"), 0, 8, 5), 85)
    {
    }
};

#include "MeasureSettingsSavePlugin.moc"
