// The "Step and Glue" pane of the "Spectrum" page: spectral stitching of SPE files.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class SpectrumStitchPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    SpectrumStitchPlugin()
        : FactoryPanePlugin(&PanelDeck::GetSpectrumStitchUI, Record(72, QStringLiteral("Step and Glue"), 0, 11, 7), 117)
    {
    }
};

#include "SpectrumStitchPlugin.moc"
