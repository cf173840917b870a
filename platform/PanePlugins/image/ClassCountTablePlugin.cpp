// The "Class Counting" table of the bottom panel, in the camera and the image
// views alike (row 8: class counting works on either), hidden until the user
// shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ClassCountTablePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ClassCountTablePlugin()
        : FactoryPanePlugin(&PanelDeck::GetClassCountTableUI,
                            BottomRecord(19, QStringLiteral("Class Counting"), 8), 19)
    {
    }
};

#include "ClassCountTablePlugin.moc"
