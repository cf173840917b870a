#pragma once
// Frame integration and averaging of the post-processing pane ("Frame
// Integral/3D Denoise"): the mode, whether integration is shown as it
// builds up, and a frame count or (integration in free run only) a time of
// at most 59 min 59 s 999 ms and at least 1 ms. ImageProcessManager holds
// every value; the widget is disabled while live processing or a capture
// runs. The boxes answer the user only after the first refresh.
// GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class FrameProcessUI;
}

class PANELDECK_EXPORT FrameProcessUI : public QWidget
{
    Q_OBJECT
public:
    // Milliseconds the time boxes can hold.
    static constexpr int kMaxIntegralTimeMs = 3599999;

    explicit FrameProcessUI(QWidget* parent = nullptr);
    ~FrameProcessUI() override;

    // Ranges of the second and millisecond boxes, then the values; nothing
    // without a camera.
    void UpdateRangeUI();

signals:
    void sglUpdate();

private slots:
    void on_comboBoxMode_currentIndexChanged(int index);
    void on_checkBoxPreview_clicked(bool checked);
    void on_radioButtonFrame_clicked();
    void on_spinBoxFrames_valueChanged(int value);
    void on_radioButtonTime_clicked();
    void on_spinBoxMinute_valueChanged(int value);
    void on_spinBoxSecond_valueChanged(int value);
    void on_spinBoxMillisecond_valueChanged(int value);

public slots:
    void slotUpdateUI();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    void UpdateValueUI();
    void TimeChanged();
    int CalculateIntegralTime();

    Ui::FrameProcessUI* ui; // owned
};
