#pragma once
// The small translucent panel laid over the live view that reports the
// progress of the frame pipeline's save thread: frames captured into RAM or
// written to disk, a video being recorded, the elapsed time against its
// total, the start delay of a delayed capture and the conversion of a raw
// sequence to TIF files, and the frames lost to a full write buffer when
// there are some. Hidden except while a save runs, for 500 ms after it ends,
// and while a conversion reports its counts.
//
// Threads: the pipeline emits from its save thread; everything here runs on
// the GUI thread (the connections are queued) and reads the pipeline's and
// the file settings' state when a slot runs.
#include "shellframe_export.h"

#include <QFrame>
#include <QTimer>

class QLabel;
class QProgressBar;

class SHELLFRAME_EXPORT AcquireProgressUI : public QFrame
{
    Q_OBJECT
public:
    explicit AcquireProgressUI(QWidget* parent = nullptr);
    ~AcquireProgressUI() override;

    // Minutes and seconds of `seconds`, "%02d : %02d".
    static QString MinutesSeconds(int seconds);

public slots:
    void slotSetHide();
    void slotUpdateRAMSaveFrames(int value);
    void slotUpdateHvrExtractNumber(int value);
    void slotUpdateTotalTime(int time);
    void slotUpdateDelayTime(int time);
    void slotUpdateSaveNumber(int value);
    void slotSetTotalSaveNumber(int value);
    // Frames lost to a full disk write buffer: "Dropped : N" in the time
    // line, which a capture of a frame count leaves free.
    void slotUpdateDroppedNumber(int value);
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    enum class Count { Ram, Disk, Conversion };
    void SetFramesLine(Count kind, int count);
    // Shows the bar exactly when the save stops by itself and moves it by
    // frames or by seconds; -1 lies below the bar's range and leaves it.
    void UpdateBar(int frames, int seconds);
    void SetTotalTimeLine(int seconds);
    void SetDelayTimeLine(int seconds);
    // A run-out time only tidies the time line 500 ms later.
    void TimeRunOut();
    void UpdateLayout();

    QProgressBar* progressBar;
    QLabel* labelFrames;
    QLabel* labelTime;
    QTimer timer;
    // The timer is to hide the panel (true) or only to tidy the time line.
    bool hidePending = false;
    // The last running state the save thread announced.
    bool saveRunning = false;
};
