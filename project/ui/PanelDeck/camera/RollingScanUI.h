#pragma once
// The rolling scan pane ("Rollingshutter Control") of cameras with a
// programmable rolling shutter: the scan mode ("Off", "Line Time Delay",
// "Slit Height"), the line time delay and the slit height (a slider and a
// typed box each), the resulting rolling speed in microseconds per row, the
// readout direction and its reset choice.
//
// The camera object holds these values: each control calls one rolling-scan
// operation of the current camera and the refresh reads them all back. The
// lists are refilled and the refresh writes its values with the controls'
// signals blocked, so that neither hands anything back to the camera; the
// typed boxes apply on Enter or focus loss, the sliders while they move.
// GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <functional>

class DeviceCore;
class QIntValidator;

namespace Ui {
class RollingScanUI;
}

class PANELDECK_EXPORT RollingScanUI : public DockShell
{
    Q_OBJECT
public:
    explicit RollingScanUI(QWidget* parent = nullptr);
    ~RollingScanUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

public slots:
    void UpdateRollingScanUI();

private slots:
    void on_comboBoxRollingScanMode_currentIndexChanged(int index);
    void on_horizontalSliderLineTimeDelay_valueChanged(int value);
    void on_lineEditLineTimeDelay_editingFinished();
    void on_horizontalSliderSlitHeight_valueChanged(int value);
    void on_lineEditSlitHeight_editingFinished();
    void on_comboBoxReadoutDirection_currentIndexChanged(int index);
    void on_comboBoxReadoutDirectionReset_currentIndexChanged(int index);

private:
    // Runs `operation` on the current camera (nothing without one), then
    // the refresh.
    void Apply(const std::function<void(DeviceCore*)>& operation);
    // The controls whose signals a refill or a refresh blocks.
    QList<QObject*> ValueControls() const;

    Ui::RollingScanUI* ui; // owned
    // The typed boxes' bounds, the camera's ranges (children of the pane).
    QIntValidator* delayValidator;
    QIntValidator* slitValidator;
};
