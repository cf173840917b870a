// Stand-in pane plug-in of the "measure" group: the calibration table (bottom panel, both the camera and the image views).
#include "PanePluginBase.h"
#include "PanelDeck.h"

#include <QObject>

class CalibrationTablePlugin : public QObject, public PanePluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HVControlInterface_iid)
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationTablePlugin()
        : PanePluginBase(PaneRecord(8, "Calibration Table", 10, 1, 7, false), 8, &PanelDeck::GetCalibrationTableUI)
    {
    }
};

#include "CalibrationTablePlugin.moc"
