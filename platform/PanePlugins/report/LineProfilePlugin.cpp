// The "Line Profile" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Gives the host the line profile pane, loaded from the report folder.
class LineProfilePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 7, not the folder, picks the page; row 0 comes ahead of ROI Analysis at 1.
    LineProfilePlugin() : FactoryPanePlugin(&PanelDeck::GetLineProfileUI, Record(1, QStringLiteral("Line Profile"), 0, 7, 0), 1) {}
};

#include "LineProfilePlugin.moc"
