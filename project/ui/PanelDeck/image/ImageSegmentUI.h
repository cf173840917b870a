#pragma once
// The segmentation page of the counting wizard (counting step 2): automatic
// bright or dark thresholds, or a manual range on one colour component with
// its histogram; morphology and hole filling on the mask. Every control
// calls the counting manager, which segments again and shows the mask.
//
// The histogram is read from the counting manager only while the page holds
// an image document and the manager is at step 2: reading it segments again,
// which at step 3 would discard the cleaned mask. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

class LevelsChart;
class QLabel;
class PictureStore;

namespace Ui {
class ImageSegmentUI;
}

class PANELDECK_EXPORT ImageSegmentUI : public QWidget
{
    Q_OBJECT
public:
    explicit ImageSegmentUI(QWidget* parent = nullptr);
    ~ImageSegmentUI() override;

    // The current image document, set by the console.
    void SetPictureStore(PictureStore* store) { pictureStore = store; }
    // Shows the histogram of `component` (0 grey, 1 red, 2 green, 3 blue,
    // 4 hue, 5 saturation, 6 intensity) and makes it the component of
    // manual segmentation.
    void ShowHistogram(int component);
    // Shows the counting manager's two levels in the spin boxes and the chart.
    void UpdateThreshold();

    LevelsChart* Chart() const { return chart; }
    // Says on the page that the region segmented holds no pixel (nothing of
    // a rectangle or polygon region drawn), or takes the notice away.
    void ShowRegionEmpty(bool empty);

signals:
    void signalRestartCounting(QWidget* page);
    void signalImageSegmentUIBack();
    void signalImageSegmentUINext();

private slots:
    void on_radioButtonAutoBright_clicked();
    void on_radioButtonAutoDark_clicked();
    void on_radioButtonManualSegment_clicked();
    void on_comboBoxColorSpace_currentTextChanged(const QString& text);
    void on_pushButtonRed_clicked();
    void on_pushButtonGreen_clicked();
    void on_pushButtonBlue_clicked();
    void slotSetLeftValue(int value);
    void on_spinBoxLeft_valueChanged(int value);
    void slotSetRightValue(int value);
    void on_spinBoxRight_valueChanged(int value);
    void on_pushButtonDilate_clicked();
    void on_pushButtonErode_clicked();
    void on_pushButtonOpen_clicked();
    void on_pushButtonClose_clicked();
    void on_pushButtonFillHole_clicked();
    void on_pushButtonRestartCounting_clicked();
    void on_pushButtonBack_clicked();
    void on_pushButtonNext_clicked();
    // The chart hands its gamma handle to its parent; segmentation has no gamma.
    void slotSetGamma(float) {}

private:
    // Auto Bright (0) and Auto Dark (1).
    void SetAutomaticMode(int mode);
    // A click on component button `index` (0..2).
    void ChooseComponent(int index);

    Ui::ImageSegmentUI* ui; // owned
    LevelsChart* chart = nullptr; // child of the page
    QLabel* emptyRegion = nullptr; // child of the page
    PictureStore* pictureStore = nullptr;
};
