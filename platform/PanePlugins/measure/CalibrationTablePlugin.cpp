// The "Calibration Table" pane of the bottom panel, in the camera and the
// image views alike (row 7), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

class CalibrationTablePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationTablePlugin()
        : FactoryPanePlugin(&PanelDeck::GetCalibrationTableUI, BottomRecord(8, QStringLiteral("Calibration Table"), 7), 8)
    {
    }
};

#include "CalibrationTablePlugin.moc"
