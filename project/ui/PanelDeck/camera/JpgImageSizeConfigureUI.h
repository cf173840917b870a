#pragma once
// The dialog "Jpg Config": whether images saved as JPEG keep the frame size
// or are resized, by percentage or to a size in pixels, optionally with the
// frame's aspect ratio kept. Every change goes to the JPEG size manager at
// once; there is nothing to accept or cancel. The frame size comes from the
// frame store's current record (0 x 0 before the first frame).
// GUI thread; run modally by the image-capture part of the acquisition pane.

#include "ModalKit.h"
#include "paneldeck_export.h"

#include <QSize>

class QButtonGroup;
class QIntValidator;

namespace Ui {
class JpgImageSizeConfigureUI;
}

class PANELDECK_EXPORT JpgImageSizeConfigureUI : public ModalKit
{
    Q_OBJECT
public:
    explicit JpgImageSizeConfigureUI(QWidget* parent = nullptr);
    ~JpgImageSizeConfigureUI() override;

private slots:
    void on_radioButtonDefault_clicked();
    void on_radioButtonResize_clicked();
    void on_radioButtonPercentage_clicked();
    void on_radioButtonPixel_clicked();
    void on_checkBoxAspect_clicked(bool checked);
    void on_lineEditHorizontal_textEdited(const QString& text);
    void on_lineEditVertical_textEdited(const QString& text);

private:
    void Refresh();
    static QSize FrameSize();

    Ui::JpgImageSizeConfigureUI* ui; // owned
    QButtonGroup* resizeGroup;       // owned (no parent)
    QButtonGroup* basisGroup;        // owned (no parent)
    QIntValidator* sizeValidator = nullptr; // of the current basis; a child
};
