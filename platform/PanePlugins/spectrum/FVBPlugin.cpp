// The "Full Vertical Binning" pane of the "Spectrum" page (camera view).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class FVBPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    FVBPlugin()
        : FactoryPanePlugin(&PanelDeck::GetFVBUI, Record(67, QStringLiteral("Full Vertical Binning"), 0, 11, 1), 111)
    {
    }
};

#include "FVBPlugin.moc"
