#pragma once
// The "Auto Focus" group of the auxiliary settings pane: continuous or
// one-shot automatic focus, the C-mount lens mode and the lens position
// slider. Every state shown is read back from the camera; the coordinator's
// status poll moves the slider while the camera focuses by itself.
//
// Before a focus change the live view's measurements are looked at: with
// graphics on the live view the user is asked whether to capture them first
// (or told they go, while a capture runs). A slider drag asks once.
//
// GUI thread only; the poll's position signal arrives queued.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class FocusUI;
}

class PANELDECK_EXPORT FocusUI : public QWidget
{
    Q_OBJECT
public:
    explicit FocusUI(QWidget* parent = nullptr);
    ~FocusUI() override;

    // Shows the group when the camera has automatic focus, takes the
    // position range, then the value refresh; else hides it.
    void UpdateFocusUI();
    // Reads C-mount, the automatic-focus mode and the position back.
    void UpdateFocusValue();

signals:
    void sglDealWithMeasure();

public slots:
    void sltDealWithMeasure();
    void slotUpdateFocusPosition(int value);

private slots:
    void on_checkBoxContinuousFocus_clicked(bool checked);
    void on_checkBoxOneShotAutoFocus_clicked(bool checked);
    void on_horizontalSliderPosition_valueChanged(int value);
    void on_checkBoxCMount_clicked(bool checked);

private:
    void SetAutoFocus(bool checked, int mode);
    void SetPositionControlsEnabled(bool enabled);
    void ShowPosition(int value);

    Ui::FocusUI* ui; // owned
    // The measurements were looked at in the slider drag under way.
    bool measureCheckedInDrag = false;
};
