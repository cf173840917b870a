// The "Spectral Focusing" pane of the "Spectrum" page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Exposes the spectral focusing pane to the host through its PanelDeck factory.
class SpectrumFocusPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 11, row 4 comes after Photon Counting at 3 and before Spectrum Property at 5.
    SpectrumFocusPlugin()
        : FactoryPanePlugin(&PanelDeck::GetSpectrumFocusUI, Record(70, QStringLiteral("Spectral Focusing"), 0, 11, 4), 114)
    {
    }
};

#include "SpectrumFocusPlugin.moc"
