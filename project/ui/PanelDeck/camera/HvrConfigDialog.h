#pragma once
// The dialog "HVR Config": whether a raw sequence (".hvr") is converted to
// TIFF after the acquisition, as single TIFF files or as one multi-page TIFF.
// Every change goes to the file-saving manager at once; there is nothing to
// accept or cancel. GUI thread; run modally by the image-capture part of the
// acquisition pane.

#include "ModalKit.h"
#include "paneldeck_export.h"

namespace Ui {
class HvrConfigDialog;
}

class PANELDECK_EXPORT HvrConfigDialog : public ModalKit
{
    Q_OBJECT
public:
    explicit HvrConfigDialog(QWidget* parent = nullptr);
    ~HvrConfigDialog() override;

private slots:
    void on_checkBoxConvertTif_clicked(bool checked);
    void on_radioButtonTif_clicked();
    void on_radioButtonPagedRaster_clicked();

private:
    void Refresh();

    Ui::HvrConfigDialog* ui; // owned
};
