// The "Manual Class Counting" pane of the Automatic Counting page, under the
// counting property pane.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ClassCountPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ClassCountPlugin()
        : FactoryPanePlugin(&PanelDeck::GetClassCountUI,
                            Record(18, QStringLiteral("Manual Class Counting"), 0, 6, 2), 18)
    {
    }
};

#include "ClassCountPlugin.moc"
