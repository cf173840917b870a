// The "Class Counting" table of the bottom panel, in the camera and the image
// views alike (row 8: class counting works on either), hidden until the user
// shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {

PLUGIN_UI_INFO Info()
{
    PLUGIN_UI_INFO info = FactoryPanePlugin::Record(19, QStringLiteral("Class Counting"), 1, 10, 8);
    info.defaultVisible = false;
    return info;
}

} // namespace

class ClassCountTablePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ClassCountTablePlugin() : FactoryPanePlugin(&PanelDeck::GetClassCountTableUI, Info(), 19) {}
};

#include "ClassCountTablePlugin.moc"
