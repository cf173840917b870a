// The "Calibration" pane of the analysis page.
#include "PanePlugin.h"
#include "PanelDeck.h"

class CalibrationPlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationPlugin() : PanePlugin(&PanelDeck::GetCalibrationUI, PaneInfo(7, "Calibration", 7, 3)) {}
};

#include "CalibrationPlugin.moc"
