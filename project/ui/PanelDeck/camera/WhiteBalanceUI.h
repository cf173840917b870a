#pragma once
// The white balance pane ("White Balance") of colour cameras: automatic
// white balance, area white balance (automatic white balance measured in the
// white-balance region that the coordinator shows on the live view until the
// user presses its OK button), the red, green and blue channel gains, the
// colour temperature, black balance and the defaults.
//
// The pane keeps no settings: the gains, colour temperature and automatic
// mode are the current camera's, the region's enabled flag is the
// white-balance CalculateROIManager's. It refreshes on the status poller's
// once-a-second signalUpdateWhiteBalance (queued from the poller's thread),
// on DeviceProfile::signalMonoChanged and after each of its own changes.
// Every handler does nothing while no camera is open. GUI thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

class QLabel;
class QSlider;

namespace Ui {
class WhiteBalanceUI;
}

class PANELDECK_EXPORT WhiteBalanceUI : public DockShell
{
    Q_OBJECT
public:
    explicit WhiteBalanceUI(QWidget* parent = nullptr);
    ~WhiteBalanceUI() override;

    void UpdatePanelDeck() override;
    // Offered by cameras with a red channel gain (and while none is open).
    bool IsSupport() override;

signals:
    void sglUpdate();

private slots:
    void on_checkBoxAutoWhiteBalance_clicked(bool checked);
    void on_pushButtonAreaWhiteBalance_clicked();
    void on_horizontalSliderRed_valueChanged(int value);
    void on_horizontalSliderGreen_valueChanged(int value);
    void on_horizontalSliderBlue_valueChanged(int value);
    void on_horizontalSliderColorTemp_valueChanged(int value);
    void on_pushButtonBlackBalance_clicked();
    void on_pushButtonDefault_clicked();
    void sltUpdate();
    // The coordinator's OK of the white-balance region: automatic white
    // balance off, region off.
    void slotStopAreaWhiteBalance();

private:
    void InitControls();
    void UpdateUI();
    // Automatic white balance on or off, with the gamma default of the
    // Vantor colour cameras and a re-read of the GenICam nodes.
    void SetAutoWhiteBalance(bool checked);
    // The gain in the slider (signals blocked) and in the label: halved,
    // except on the custom GenICam camera, which shows it as it is.
    void SetGainSliderValue(double value, QSlider* slider, QLabel* label);
    void SetBlockSignal(bool block);

    Ui::WhiteBalanceUI* ui; // owned
};
