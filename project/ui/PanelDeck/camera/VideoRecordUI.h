#pragma once
// The video part of the acquisition pane ("Video Record"): the container
// (AVI, MP4, WMA; MOV only from the settings file), the video options dialog,
// "Auto Stop" and the "Record" button that starts a recording and, pressed
// again, stops it. Works in the camera's internal trigger mode only; in any
// other mode the whole part is disabled.
//
// A plain widget without settings of its own. GUI thread only; the save
// thread's running signal arrives queued.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class VideoRecordUI;
}

class PANELDECK_EXPORT VideoRecordUI : public QWidget
{
    Q_OBJECT
public:
    explicit VideoRecordUI(QWidget* parent = nullptr);
    ~VideoRecordUI() override;

    // Stores the sound option. The form has no control for it, so nothing
    // calls it from the pane.
    void on_checkBoxRecordAudio_clicked(bool checked);

private slots:
    void on_radioButtonAVI_clicked();
    void on_radioButtonMP4_clicked();
    void on_radioButtonWMA_clicked();
    void on_pushButtonVideoConfig_clicked();
    void on_checkBoxAutoStop_clicked(bool checked);
    void on_pushButtonVideoRecord_clicked(bool checked);

public slots:
    // Re-reads the container, auto stop and the running state.
    void slotUpdateUI();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_radioButtonMov_clicked();

private:
    void UpdateRunningState(bool running);

    Ui::VideoRecordUI* ui; // owned
};
