#pragma once
// The still image's "Basic" pane: brightness, gamma, contrast, saturation
// and sharpness as slider rows, and a Default button that drops them all.
//
// The values live in the current still-image document: each slider move
// hands the raw value to it, then the pane reads every value back. The
// saturation row shows only for a colour image. Notification 75 (the
// current image's processing changed) refreshes the pane. GUI thread only.
#include "DockShell.h"
#include "paneldeck_export.h"

class PictureStore;

namespace Ui {
class ImageAdjustUI;
}

class PANELDECK_EXPORT ImageAdjustUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageAdjustUI(QWidget* parent = nullptr);
    ~ImageAdjustUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* param) override;

private slots:
    void on_horizontalSliderBright_valueChanged(int value);
    void on_horizontalSliderGamma_valueChanged(int value);
    void on_horizontalSliderContrast_valueChanged(int value);
    void on_horizontalSliderSaturation_valueChanged(int value);
    void on_horizontalSliderSharpness_valueChanged(int value);
    void on_pushButtonDefault_clicked();

private:
    // Hands the slider value to the document's setter, then refreshes.
    void Change(void (PictureStore::*set)(int), int value);
    // Writes the value labels from the sliders.
    void ShowValues();

    Ui::ImageAdjustUI* ui; // owned
};
