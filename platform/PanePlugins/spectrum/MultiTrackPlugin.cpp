// The "Multi-track" pane of the "Spectrum" page (camera view).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Supplies the multi-track pane's factory and placement to the shared plug-in base.
class MultiTrackPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 11, row 2 follows Full Vertical Binning at 1; the trailing 112 steps on from its 111.
    MultiTrackPlugin()
        : FactoryPanePlugin(&PanelDeck::GetMultiTrackUI, Record(68, QStringLiteral("Multi-track"), 0, 11, 2), 112)
    {
    }
};

#include "MultiTrackPlugin.moc"
