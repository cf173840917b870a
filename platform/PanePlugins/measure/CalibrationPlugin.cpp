// The "Calibration" pane of the analysis page.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

// Registers the calibration pane's factory and side-panel position with FactoryPanePlugin.
class CalibrationPlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    // Group 7, row 3 falls between Measure Tool at 2 and Measure Layer at 4.
    CalibrationPlugin() : FactoryPanePlugin(&PanelDeck::GetCalibrationUI, Record(7, QStringLiteral("Calibration"), 0, 7, 3), 7) {}
};

#include "CalibrationPlugin.moc"
