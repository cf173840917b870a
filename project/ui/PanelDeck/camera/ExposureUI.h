#pragma once
// The exposure pane ("Exposure Control"): exposure time (a slider over the
// exposure table and seconds / milliseconds / microseconds boxes), exposure
// mode, one-shot automatic exposure, the automatic-exposure target or its
// configuration dialogs, gain in its model-dependent forms, resolution, bit
// depth, frame rate and shutter.
//
// The pane keeps no camera state: each control calls one setter of a setting
// manager, of LiveView or of DeviceCore, and every refresh reads all values
// back with the controls' signals blocked, so a refresh never writes to the
// camera. GUI thread only; the coordinator's status signals arrive queued.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <QtGlobal>

namespace Ui {
class ExposureUI;
}

class PANELDECK_EXPORT ExposureUI : public DockShell
{
    Q_OBJECT
public:
    explicit ExposureUI(QWidget* parent = nullptr);
    ~ExposureUI() override;

    void UpdatePanelDeck() override;
    bool IsSupport() override;

signals:
    void sglUpdate();

public slots:
    void slotUpdateUI();
    void onFrameSaveThreadRunningChanged(bool saveRunning);
    void slotMouseMoveOnLineEditFrameRate();
    void slotUpdateExposureTime();
    void slotUpdateGlobalGain();
    void slotUpdateAEOnce();

private slots:
    void on_comboBoxGainMode_currentIndexChanged(int index);
    void on_comboBoxCamMode_currentIndexChanged(int index);
    void on_comboBoxCamGain_currentIndexChanged(int index);
    void on_comboBoxExposureMode_currentIndexChanged(int index);
    void on_pushButtonOnceAE_clicked();
    void on_pushButtonAutoExposureConfig_clicked();
    void on_horizontalSliderBrightness_valueChanged(int value);
    void on_horizontalSliderGain_valueChanged(int value);
    void on_horizontalSliderGain_sliderReleased();
    void on_horizontalSliderExposureTime_valueChanged(int value);
    void on_spinBoxSecond_valueChanged(int);
    void on_spinBoxMillisecond_valueChanged(int);
    void on_spinBoxMicrosecond_valueChanged(int);
    void on_comboBoxResolution_currentIndexChanged(int index);
    void on_comboBoxDepth_currentIndexChanged(int index);
    void on_lineEditFrameRate_returnPressed();
    void on_comboBoxShutter_currentIndexChanged(int index);

private:
    void InitControls();
    void UpdateUI();
    void SetAutoExposureState(bool autoExposure);
    void BlockControlSignals(bool block);
    void ShowExposureTime(quint64 microseconds);
    // The shared body of the three exposure boxes.
    void ApplyExposureBoxes();
    // The coordinator's status signals and its one-shot flag (ExposureUICoordinator.cpp).
    void ConnectCoordinator();
    void StartCoordinatorAEOnce();

    Ui::ExposureUI* ui; // owned
};
