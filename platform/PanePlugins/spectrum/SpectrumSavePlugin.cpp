// The spectrum "Save" pane of the "Spectrum" page (listed as "Spectrum Save").
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class SpectrumSavePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    SpectrumSavePlugin()
        : FactoryPanePlugin(&PanelDeck::GetSpectrumSaveUI, Record(71, QStringLiteral("Spectrum Save"), 0, 11, 6), 116)
    {
    }
};

#include "SpectrumSavePlugin.moc"
