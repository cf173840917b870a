// The "Grid" pane of the tool properties page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Lets the host load the grid pane, built by a PanelDeck factory.
class GridPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 8, row 2 lists it between Cursor at 1 and Ruler at 3.
    GridPlugin()
        : FactoryPanePlugin(&PanelDeck::GetGridUI, Record(3, QStringLiteral("Grid"), 0, 8, 2), 82)
    {
    }
};

#include "GridPlugin.moc"
