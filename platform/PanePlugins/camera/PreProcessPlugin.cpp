// The "Pre-Processing" pane on the "Adjustment(Live)" page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {
PLUGIN_UI_INFO Record()
{
    PLUGIN_UI_INFO record;
    record.id = 62;
    record.name = QStringLiteral("Pre-Processing");
    record.location = 0;
    record.group = 1;
    record.row = 4;
    record.defaultVisible = true;
    return record;
}
} // namespace

class PreProcessPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    PreProcessPlugin() : FactoryPanePlugin(&PanelDeck::GetPreProcessUI, Record(), 4) {}
};

#include "PreProcessPlugin.moc"
