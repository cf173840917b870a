// Stand-in pane plug-in of the "measure" group: the calibration pane (analysis group page).
#include "PanePluginBase.h"
#include "PanelDeck.h"

#include <QObject>

class CalibrationPlugin : public QObject, public PanePluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HVControlInterface_iid)
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationPlugin()
        : PanePluginBase(PaneRecord(7, "Calibration", 7, 0, 1, true), 7, &PanelDeck::GetCalibrationUI)
    {
    }
};

#include "CalibrationPlugin.moc"
