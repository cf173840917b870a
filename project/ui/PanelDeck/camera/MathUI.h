#pragma once
// Camera-side image arithmetic of the pre-processing pane: a switch, the
// operation ("Add", "Subtract", "Multiply", "Divide"; the index is the
// operation number) and the constant. Every value lives in the camera's
// image-math record through ImageCalculateManager and is read back after
// each change. GUI thread only.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class MathUI;
}

class PANELDECK_EXPORT MathUI : public QWidget
{
    Q_OBJECT
public:
    explicit MathUI(QWidget* parent = nullptr);
    ~MathUI() override;

    // Shown only for cameras with an image-math record; nothing without a camera.
    void UpdateUI();

private slots:
    void on_checkBoxMathApply_clicked(bool checked);
    void on_comboBoxMath_currentIndexChanged(int index);
    void on_spinBoxMath_editingFinished();

private:
    void InitComboBox();

    Ui::MathUI* ui; // owned
};
