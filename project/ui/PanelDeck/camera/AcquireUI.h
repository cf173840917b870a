#pragma once
// The acquisition pane ("Acquisition", shown without a title strip): where
// captured frames go and how they are named, how many are taken (a frame
// count or a total time), the start delay and four per-capture options
// (save the adjusted image, image metadata, keep the live preview, convert
// 9 to 15-bit data to 16 bit). Below them it hosts the image capture, video,
// time-lapse and save-target parts, and refreshes them with itself.
//
// The pane keeps nothing: every control calls a file-saving setter and a
// refresh reads the managers back with the controls' signals blocked. While
// the save thread runs the settings area is disabled. GUI thread only; the
// save thread's running signal arrives queued.

#include "DockShell.h"
#include "paneldeck_export.h"

class ImageCaptureUI;
class QButtonGroup;
class SaveAsUI;
class TimeLapseUI;
class VideoRecordUI;

namespace Ui {
class AcquireUI;
}

class PANELDECK_EXPORT AcquireUI : public DockShell
{
    Q_OBJECT
public:
    explicit AcquireUI(QWidget* parent = nullptr);
    ~AcquireUI() override;

    // Refreshes the settings area and the four parts; hides the time-lapse
    // and save-target parts for cameras without them. Nothing without a camera.
    void UpdatePanelDeck() override;

public slots:
    void slotUpdateUI();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_lineEditPath_textChanged(const QString& text);
    void on_pushButtonBrowse_clicked();
    void on_lineEditFileNamePrefix_textChanged(const QString& text);
    void on_comboBoxFileNameFormat_currentIndexChanged(int index);
    void on_radioButtonTotalFrame_clicked();
    void on_spinBoxTotalFrame_valueChanged(int value);
    void on_radioButtonTotalTime_clicked();
    void on_spinBoxTotalTimeMinute_valueChanged(int);
    void on_spinBoxTotalTimeSecond_valueChanged(int);
    void on_spinBoxTotalTimeMillisecond_valueChanged(int);
    void on_spinBoxDelayTimeMinute_valueChanged(int);
    void on_spinBoxDelayTimeSecond_valueChanged(int);
    void on_spinBoxDelayTimeMillisecond_valueChanged(int);
    void on_checkBoxSaveAdjustedImage_clicked(bool checked);
    void on_checkBoxKeepPreview_clicked(bool checked);
    void on_radioButtonUseFixedPath_clicked();
    void on_radioButtonUseDialogPath_clicked();
    void on_checkBoxImageMetadata_clicked(bool checked);
    void on_checkBoxDepthConvert_clicked(bool checked);

private:
    // Re-reads the settings area.
    void UpdateUI();
    // The one body of the three total-time boxes and of the three delay boxes.
    void ApplyTotalTime();
    void ApplyDelayTime();

    Ui::AcquireUI* ui; // owned
    ImageCaptureUI* capture;    // owned by the pane's layout widget
    VideoRecordUI* video;       // likewise
    TimeLapseUI* timeLapse;     // likewise
    SaveAsUI* saveAs;           // likewise
    QButtonGroup* pathGroup;    // child of the pane
};
