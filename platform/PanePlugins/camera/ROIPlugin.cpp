// The "ROI" pane, second row of the "Camera" page (group 0).
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class ROIPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    ROIPlugin() : FactoryPanePlugin(&PanelDeck::GetROIUI, Record(44, QStringLiteral("ROI"), 0, 0, 1), 21) {}
};

#include "ROIPlugin.moc"
