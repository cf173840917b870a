#pragma once
// The "ROI Analysis" pane: numbered ROI rectangles on the current view, one
// chosen in the combo box, with its statistics (position, pixel count,
// minimum, maximum, mean, standard deviation, signal-to-noise ratio) and its
// histogram; buttons choose the colour channel and export the statistics of
// all rectangles; "Export During Acquire" (camera view only) makes the
// capture append ROI statistics to a CSV file.
//
// The rectangles, their selection, the channel and the analysis type live in
// the view's report manager and are read back after every change. Records
// arrive by value from the live intensity calculator (queued, from the
// preview thread) and from the still-image document managers. GUI thread.
#include "DockShell.h"
#include "RoiAnalysisInfo.h"
#include "paneldeck_export.h"

#include <QStringList>

namespace Ui {
class ROIAnalysisUI;
}
class LevelsChartEx;

class PANELDECK_EXPORT ROIAnalysisUI : public DockShell
{
    Q_OBJECT
public:
    explicit ROIAnalysisUI(QWidget* parent = nullptr);
    ~ROIAnalysisUI() override;

    void UpdatePanelDeck() override;
    // 73 (a rectangle moved, resized or selected) selects it; 80 (analysis
    // type changed) resets the pane unless ROI analysis is the current one.
    void UpdateObserver(int code, void* data) override;

    LevelsChartEx* Chart() const { return chart; }

signals:
    // ROI analysis was switched off from outside.
    void sigalUpdateIntensityHistogram();

public slots:
    void updateItemNames(QStringList itemNames);
    void slotUpdateRoiIntensityInfomation(ROI_ANALYSIS_INFO value);
    void slotUpdatePanelDeck();
    void on_pushButtonAdd_clicked();
    void on_pushButtonDelete_clicked();
    void on_comboBoxRoi_currentIndexChanged(int index);
    void on_pushButtonExport_clicked();
    void on_pushButtonRGB_clicked();
    void on_pushButtonR_clicked();
    void on_pushButtonG_clicked();
    void on_pushButtonB_clicked();
    void on_checkBoxExport_stateChanged(int state);
    void slotUpdateROIUI();

private:
    void updateUI();
    void clearInfoLabels();
    void resetUI();
    void initRoiComboBox();
    void selectChannel(int channel);

    Ui::ROIAnalysisUI* ui;
    LevelsChartEx* chart = nullptr;
};
