// The "Photon Counting" pane of the "Spectrum" page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Exposes the photon counting pane as a loadable plug-in; its behaviour is inherited.
class PhotonCountingPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 11, row 3 lies between Multi-track at 2 and Spectral Focusing at 4.
    PhotonCountingPlugin()
        : FactoryPanePlugin(&PanelDeck::GetPhotonCountingUI, Record(69, QStringLiteral("Photon Counting"), 0, 11, 3), 113)
    {
    }
};

#include "PhotonCountingPlugin.moc"
