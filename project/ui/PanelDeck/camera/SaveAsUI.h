#pragma once
// The save-target part of the acquisition pane ("Save To"): whether a
// capture collects its frames in memory first ("To RAM") or writes them as
// they come ("To Disk"), the frames per stack file, and the two buffers of
// the capture path: the camera's acquire buffer (applied by a worker that
// stops and restarts the preview) and the program's write buffer, with bars
// that show twice a second how full they are.
//
// A plain widget without settings of its own: the controls call the
// file-saving and trigger managers, and every refresh reads them back.
// GUI thread only; the worker's end and the save thread's running signal
// arrive queued.

#include "RAMBufferSetManager.h"
#include "paneldeck_export.h"

#include <QWidget>

class QProgressBar;
class QTimer;

namespace Ui {
class SaveAsUI;
}

class PANELDECK_EXPORT SaveAsUI : public QWidget
{
    Q_OBJECT
public:
    explicit SaveAsUI(QWidget* parent = nullptr);
    ~SaveAsUI() override;

    // Colours a status bar by its fill: green below `threshold` of its
    // range, red from there on, and red for an empty range.
    static void UpdateStatusBarColor(QProgressBar* bar, double threshold);
    // The worker that applies the acquire buffer.
    const RAMBufferSetManager& GetBufferWorker() const { return worker; }

signals:
    // The save target changed: the video part shows the auto stop that
    // saving to RAM imposes.
    void signalUpdateUI();

private slots:
    void on_radioButtonRAM_clicked();
    void on_radioButtonDisk_clicked();
    void on_spinBoxFramesPerStack_valueChanged(int value);
    void on_comboBoxRAMBufferSetType_currentIndexChanged(int index);
    void on_horizontalSliderAcquireBuffer_valueChanged(int value);
    void on_horizontalSliderWriteBuffer_valueChanged(int value);

public slots:
    // Re-reads the target, the stack size, both buffers and the running state.
    void slotUpdateUI();
    // The 500 ms update of both status bars.
    void slotUpdateRAMBufFrames();
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private slots:
    void on_horizontalSliderAcquireBuffer_sliderMoved(int position);

private:
    void ApplyAcquireBufferFrames(int count);
    // "<frames> fr. / <megabytes> MB"
    QString CapacityText(int frames, int megabytes) const;
    void UpdateWriteBufferStatus();
    // Sets "<value> / <total>" on a bar.
    static void SetStatus(QProgressBar* bar, int value, int total);

    Ui::SaveAsUI* ui; // owned
    bool saveRunning = false;
    // The acquire slider's range is the camera's limit only once a refresh
    // has set it; the status update corrects the camera's buffer only then.
    bool limitsShown = false;
    QTimer* timer; // owned
    RAMBufferSetManager worker;
};
