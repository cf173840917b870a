// The "Post Processing" pane on the "Adjustment(Live)" page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {
PLUGIN_UI_INFO Record()
{
    PLUGIN_UI_INFO record;
    record.id = 63;
    record.name = QStringLiteral("Post Processing");
    record.location = 0;
    record.group = 1;
    record.row = 5;
    record.defaultVisible = true;
    return record;
}
} // namespace

class PostProcessPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    PostProcessPlugin() : FactoryPanePlugin(&PanelDeck::GetPostProcessUI, Record(), 5) {}
};

#include "PostProcessPlugin.moc"
