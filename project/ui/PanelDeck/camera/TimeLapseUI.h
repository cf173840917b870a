#pragma once
// The time-lapse part of the acquisition pane ("Time-Lapse Photography"): the
// interval between two frames and the buttons that start a series written as
// single frames ("Capture as Frames") or as a video ("Record as Video"); a
// press while any save runs stops it. Works in the camera's internal trigger
// mode only, and does nothing for cameras without time-lapse capture.
//
// A plain widget without settings of its own. GUI thread only; the save
// thread's running signal arrives queued.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class TimeLapseUI;
}

class PANELDECK_EXPORT TimeLapseUI : public QWidget
{
    Q_OBJECT
public:
    explicit TimeLapseUI(QWidget* parent = nullptr);
    ~TimeLapseUI() override;

    // Re-reads the interval and the running state.
    void UpdateUI();

private slots:
    void on_spinBoxIntervalTimeMinute_valueChanged(int);
    void on_spinBoxIntervalTimeSecond_valueChanged(int);
    void on_spinBoxIntervalTimeMillisecond_valueChanged(int);
    void on_pushButtonCaptureAsFrames_clicked(bool checked);
    void on_pushButtonCaptureAsVideo_clicked(bool checked);

public slots:
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    // The one body of the three interval boxes.
    void ApplyInterval();
    void UpdateRunningState(bool running);
    // Both buttons are enabled exactly when the interval is not 0.
    void UpdateButtonsEnabled();

    Ui::TimeLapseUI* ui; // owned
};
