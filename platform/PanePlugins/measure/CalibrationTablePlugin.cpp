// The "Calibration Table" pane of the bottom panel, in the camera and the
// image views alike (row 7), hidden until the user shows it.
#include "PanePlugin.h"
#include "PanelDeck.h"

namespace {

PLUGIN_UI_INFO BottomTable()
{
    PLUGIN_UI_INFO info = PaneInfo(8, "Calibration Table", 10, 7);
    info.location = 1;
    info.visible = false;
    info.defaultVisible = false;
    return info;
}

} // namespace

class CalibrationTablePlugin : public PanePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.halvane-interface.HVControlInterface/1.0")
    Q_INTERFACES(HVControlInterface)
public:
    CalibrationTablePlugin() : PanePlugin(&PanelDeck::GetCalibrationTableUI, BottomTable()) {}
};

#include "CalibrationTablePlugin.moc"
