#pragma once
// The image-capture part of the acquisition pane ("Image Capture"): the image
// formats a capture writes (HVR, TIF, PNG, JPG, DICOM), the option dialogs of
// HVR and JPG, and the "Capture" button that starts a capture and, pressed
// again, stops whatever save runs.
//
// A plain widget without settings of its own: the check boxes call the
// file-saving manager's setters and every refresh reads the formats back.
// GUI thread only; the save thread's running signal arrives queued.

#include "paneldeck_export.h"

#include <QWidget>

namespace Ui {
class ImageCaptureUI;
}

class PANELDECK_EXPORT ImageCaptureUI : public QWidget
{
    Q_OBJECT
public:
    explicit ImageCaptureUI(QWidget* parent = nullptr);
    ~ImageCaptureUI() override;

    // Re-reads the formats and the running state.
    void UpdateUI();

private slots:
    void on_checkBoxHVR_clicked(bool checked);
    void on_checkBoxTIF_clicked(bool checked);
    void on_checkBoxPNG_clicked(bool checked);
    void on_checkBoxJPG_clicked(bool checked);
    void on_checkBoxDICOM_clicked(bool checked);
    void on_pushButtonCaptureImage_clicked(bool checked);
    void on_pushButtonJpgConfig_clicked();
    void on_pushButtonHvrConfig_clicked(bool checked);

public slots:
    void onFrameSaveThreadRunningChanged(bool saveRunning);

private:
    Ui::ImageCaptureUI* ui; // owned
};
