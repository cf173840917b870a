// The "Post Processing" pane on the "Adjustment(Live)" page (group 1, row 5).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class PostProcessPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    PostProcessPlugin()
        : FactoryPanePlugin(&PanelDeck::GetPostProcessUI, Record(63, QStringLiteral("Post Processing"), 0, 1, 5), 5)
    {
    }
};

#include "PostProcessPlugin.moc"
