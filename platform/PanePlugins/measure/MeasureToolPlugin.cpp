// The "Measure Tool" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Provides the measuring tool pane to the host as a plug-in.
class MeasureToolPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Draw Property's pane shares this title, so the two plug-in names must stay different.
    MeasureToolPlugin() : FactoryPanePlugin(&PanelDeck::GetMeasureToolUI, Record(1, QStringLiteral("Measure Tool"), 0, 7, 2), 1) {}
};

#include "MeasureToolPlugin.moc"
