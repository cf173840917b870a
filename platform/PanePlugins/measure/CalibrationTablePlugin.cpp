// The "Calibration Table" pane of the bottom panel, in the camera and the
// image views alike (row 7), hidden until the user shows it.
#include "FactoryPanePlugin.h"
#include "PanelDeck.h"

#include <QObject>

namespace {

PLUGIN_UI_INFO BottomTable()
{
    PLUGIN_UI_INFO info = FactoryPanePlugin::Record(8, QStringLiteral("Calibration Table"), 1, 10, 7);
    info.defaultVisible = false;
    return info;
}

} // namespace

class CalibrationTablePlugin : public QObject, public FactoryPanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationTablePlugin() : FactoryPanePlugin(&PanelDeck::GetCalibrationTableUI, BottomTable(), 8) {}
};

#include "CalibrationTablePlugin.moc"
