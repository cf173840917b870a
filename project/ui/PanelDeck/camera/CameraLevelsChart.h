#pragma once
// The live histogram pane ("Histogram(Live)", built on the pane without
// title or frame): the histogram of the live image about once a second with
// the camera's display levels (left and right level of the current channel,
// their automatic modes and the ignored percentage of the automatic levels),
// the gamma handle, the shown bit range with zoom, linear or logarithmic
// drawing, the channel buttons and the frame's statistics.
//
// The histogram comes from HistogramCalculateManager's SignalUpdateHistogram,
// queued from the acquisition thread with a pointer to the manager's record.
// The record's mutex guards its buffer pointers and statistics: the pane
// takes it only to swap the freshly filled buffer with its own and to copy
// the statistics, and reads the bins after releasing it; the producer only
// try-locks, so the acquisition thread never waits for the pane. Levels,
// channel and gamma are camera settings; the shown bit range is
// DeviceProfile's. Every handler does nothing while no camera is open. GUI
// thread only.

#include "DockShell.h"
#include "paneldeck_export.h"

#include <vector>

class LevelsChart;

namespace Ui {
class CameraLevelsChart;
}

class PANELDECK_EXPORT CameraLevelsChart : public DockShell
{
    Q_OBJECT
public:
    explicit CameraLevelsChart(QWidget* parent = nullptr);
    ~CameraLevelsChart() override;

    void UpdatePanelDeck() override;
    // Switches the live histogram on or off and enables the pane with it.
    void DoSetVisible(bool visible) override;

    LevelsChart* Chart() const { return chart; }

signals:
    void sglUpdate();
    void sglDepth();
    void sglZoomIn();
    void sglZoomOut();

public slots:
    void on_pushButtonRGB_clicked();
    void on_pushButtonRed_clicked();
    void on_pushButtonGreen_clicked();
    void on_pushButtonBlue_clicked();
    void on_checkBoxAutoMin_clicked(bool checked);
    void on_checkBoxAutoMax_clicked(bool checked);
    void on_spinBoxMin_valueChanged(int value);
    void on_spinBoxMax_valueChanged(int value);
    void on_comboBoxShowRange_currentIndexChanged(int index);
    void on_comboBoxDrawType_currentIndexChanged(int index);
    void slotSetLeftValue(int value);
    void slotSetRightValue(int value);
    void sltUpdate();
    void sltDepth();
    void slotSetGamma(float gamma);
    void on_pushButtonZoomIn_clicked();
    void on_pushButtonZoomOut_clicked();
    void on_doubleSpinBoxIgnore_valueChanged(double value);
    void on_pushButtonDefault_clicked();
    // `value` points at the HistogramCalculateManager record (HISTOGRAM_INFO).
    void slotUpdateLevelsChart(void* value);

protected:
    // Tracks the keyboard focus of the two level boxes (so the periodic
    // refresh leaves a box alone while the user types in it); the wheel
    // works on them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitUI();
    void InitControls();
    void InitShowRange();
    void UpdateUI();
    void UpdateLevels();
    void SetDefaultLevels();
    void SetChannel(int channel);
    void SetAutoLevels(bool left, bool right, bool unchecked);
    void ApplyIgnorePercent(bool on);
    void SetBlockSignal(bool block);

    Ui::CameraLevelsChart* ui; // owned
    LevelsChart* chart = nullptr; // child of the pane
    bool minEditIdle = true;
    bool maxEditIdle = true;
    bool forceLevelRefresh = false;
    std::vector<int> scaledBins; // the drawing array, 65,536 entries
};
