// The spectrum curves' "Property" pane of the "Spectrum" page (listed as
// "Spectrum Property", apart from the counting "Property" pane of the image
// panes: each plug-in keeps its visibility under its own name).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class SpectrumPropertyPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    SpectrumPropertyPlugin()
        : FactoryPanePlugin(&PanelDeck::GetSpectrumPropertyUI, Record(73, QStringLiteral("Spectrum Property"), 0, 11, 5), 115)
    {
    }
};

#include "SpectrumPropertyPlugin.moc"
