#pragma once
// The still image's "Smooth" pane: a check box that previews the image
// smoothed (processing mode 7) by the chosen method (Gaussian, box filter,
// median) and radius, Reset (Gaussian, radius 2) and Apply (keeps the
// smoothed image).
//
// The method and radius are settings of ImageConfigManager, saved at every
// change. A method change smooths at once; radius changes are applied by a
// one-second timer, once per new radius, so dragging the slider does not
// smooth at every step. The timer runs while the document is in mode 7 as
// the last refresh saw it. Notification 75 refreshes the pane. GUI thread.
#include "DockShell.h"
#include "paneldeck_export.h"

class QTimer;

namespace Ui {
class ImageSmoothUI;
}

class PANELDECK_EXPORT ImageSmoothUI : public DockShell
{
    Q_OBJECT
public:
    explicit ImageSmoothUI(QWidget* parent = nullptr);
    ~ImageSmoothUI() override;

    void UpdatePanelDeck() override;
    void UpdateObserver(int id, void* param) override;

public slots:
    // Smooths with the radius set now when it differs from the one the
    // timer applied last (while the box is checked).
    void slotTimeout();

private slots:
    void on_checkBox_clicked(bool checked);
    void on_comboBox_currentIndexChanged(int index);
    void on_horizontalSlider_valueChanged(int value);
    void on_pushButtonDefault_clicked();
    void on_pushButtonApply_clicked();

private:
    Ui::ImageSmoothUI* ui; // owned
    QTimer* timer;         // child
    int appliedRadius = 0; // the radius the timer applied last
};
