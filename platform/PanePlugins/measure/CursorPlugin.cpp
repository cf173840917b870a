// The "Cursor" pane of the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Lets the host load the cursor pane as a plug-in.
class CursorPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 8, row 1 follows Draw Property at 0; the trailing 81 runs in step, from 80 there.
    CursorPlugin()
        : FactoryPanePlugin(&PanelDeck::GetCursorUI, Record(12, QStringLiteral("Cursor"), 0, 8, 1), 81)
    {
    }
};

#include "CursorPlugin.moc"
