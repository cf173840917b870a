#pragma once
// The dialog "Video Config": the encoder of AVI files and an optional fixed
// playback frame rate of recorded videos (otherwise the measured rate).
// Every change goes to the file-saving manager at once; "Default" restores
// the encoder, the flag and the rate. GUI thread; run modally by the video
// part of the acquisition pane.

#include "ModalKit.h"
#include "paneldeck_export.h"

namespace Ui {
class VideoConfigDialog;
}

class PANELDECK_EXPORT VideoConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit VideoConfigDialog(QWidget* parent = nullptr);
    ~VideoConfigDialog() override;

private slots:
    void on_comboBoxEncoder_currentIndexChanged(int index);
    void on_checkBoxPlayFPS_clicked(bool checked);
    void on_spinBoxPlayFPS_valueChanged(int value);
    void on_pushButtonDefault_clicked();
    void on_pushButtonOK_clicked();

private:
    void Refresh();

    Ui::VideoConfigDialog* ui; // owned
};
