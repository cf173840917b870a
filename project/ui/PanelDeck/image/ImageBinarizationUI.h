#pragma once
// The still image's "Binaryzation" pane: a check box that previews the
// image as black and white (processing mode 5) with Otsu's automatic
// threshold, a slider that sets the threshold by hand, Reset (the automatic
// threshold again) and Apply (keeps the black and white image).
//
// The mode and the threshold live in the current still-image document; the
// pane reads them back after every action and on notification 75, so a mode
// changed elsewhere unchecks the box. GUI thread only.
#include "DockShell.h"
#include "paneldeck_export.h"

namespace Ui {
class ImageBinarizationUI;
}

class PANELDECK_EXPORT ImageBinarizationUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageBinarizationUI(QWidget* parent = nullptr);
    ~ImageBinarizationUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* param) override;

private slots:
    void on_checkBox_clicked(bool checked);
    void on_horizontalSlider_valueChanged(int value);
    void on_pushButtonDefault_clicked();
    void on_pushButtonApply_clicked();

private:
    Ui::ImageBinarizationUI* ui; // owned
};
