// The "Display Mode" pane, first on the "Spectrum" page: view mode,
// direction, peaks, x axis and the conversion formulas.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class DisplayModePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    DisplayModePlugin()
        : FactoryPanePlugin(&PanelDeck::GetDisplayModeUI, Record(66, QStringLiteral("Display Mode"), 0, 11, 0), 110)
    {
    }
};

#include "DisplayModePlugin.moc"
