/*
 * Keeps five sliders and their labels in step with the current still-image document. A move goes
 * from the slider's slot through Change to the document's setter, and UpdatePanelDeck then reads
 * all five values back, so the pane shows what the document holds. The read-back runs with the
 * sliders' signals blocked. Without a document it returns early and the labels keep their old
 * text.
 */
#include "ImageAdjustUI.h"

#include "ui_ImageAdjustUI.h"

#include "CommonKit.h"
#include "ImageDocument.h"
#include "NotifyIds.h"
#include "PixelModel.h"

#include <QSignalBlocker>

ImageAdjustUI::ImageAdjustUI(QWidget* parent) : DockShell(parent), ui(new Ui::ImageAdjustUI)
{
    // The generated setupUi also connects the on_ slots by object name, so renaming a slider in
    // the form or a slot here breaks the link without a compile error.
    ui->setupUi(this);
    paneType = PANE_IMAGE_ADJUST;
    SetFrameLayout(ui->gridLayout, true);
    // The pane base swallows the wheel over the sliders.
    for (QSlider* slider :
         {ui->horizontalSliderBright, ui->horizontalSliderGamma, ui->horizontalSliderContrast,
          ui->horizontalSliderSaturation, ui->horizontalSliderSharpness})
        slider->installEventFilter(this);
}

ImageAdjustUI::~ImageAdjustUI()
{
    // Frees only the form object; the widgets are children of the pane and go with it.
    delete ui;
}

void ImageAdjustUI::UpdatePanelDeck()
{
    PictureStore* document = CurrentImageDocument();
    if (!document)
        return;
    // The blockers last to the end of the method. Unblocked, a changed slider would send its value
    // to the document and start a nested refresh halfway through this one.
    const QSignalBlocker bright(ui->horizontalSliderBright);
    const QSignalBlocker gamma(ui->horizontalSliderGamma);
    const QSignalBlocker contrast(ui->horizontalSliderContrast);
    const QSignalBlocker saturation(ui->horizontalSliderSaturation);
    const QSignalBlocker sharpness(ui->horizontalSliderSharpness);
    const ADJUST_PARAM values = document->GetAdjustParameter();
    ui->horizontalSliderBright->setValue(values.brightness.value);
    ui->horizontalSliderGamma->setValue(values.gamma.value);
    ui->horizontalSliderContrast->setValue(values.contrast.value);
    ui->horizontalSliderSaturation->setValue(values.saturation.value);
    ui->horizontalSliderSharpness->setValue(values.sharpness.value);
    // With the signals blocked no slot renews the labels, so they are written here, after all
    // sliders are set.
    ShowValues();
    CommonKit::SetVisible(document->pixelModel->GetChannels() != 1, ui->labelSaturation,
                          ui->horizontalSliderSaturation, ui->labelSaturationValue);
}

void ImageAdjustUI::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged)
        UpdatePanelDeck();
}

void ImageAdjustUI::ShowValues()
{
    ui->labelBrightnessValue->setText(QString::number(ui->horizontalSliderBright->value()));
    // The slider counts hundredths: 150 shows as 1.50.
    ui->labelGammaValue->setText(QString::number(ui->horizontalSliderGamma->value() / 100.0, 'f', 2));
    ui->labelContrastValue->setText(QString::number(ui->horizontalSliderContrast->value()));
    ui->labelSaturationValue->setText(QString::number(ui->horizontalSliderSaturation->value()));
    // The slider counts tenths: 25 shows as 2.5.
    ui->labelSharpnessValue->setText(QString::number(ui->horizontalSliderSharpness->value() / 10.0, 'f', 1));
}

void ImageAdjustUI::on_horizontalSliderBright_valueChanged(int value)
{
    Change(&PictureStore::SetBrightVal, value);
}
void ImageAdjustUI::on_horizontalSliderGamma_valueChanged(int value)
{
    Change(&PictureStore::SetGammaVal, value);
}
void ImageAdjustUI::on_horizontalSliderContrast_valueChanged(int value)
{
    Change(&PictureStore::SetContrastVal, value);
}
void ImageAdjustUI::on_horizontalSliderSaturation_valueChanged(int value)
{
    Change(&PictureStore::SetSaturateVal, value);
}
void ImageAdjustUI::on_horizontalSliderSharpness_valueChanged(int value)
{
    Change(&PictureStore::SetSharpenVal, value);
}

// The five slots differ only in the setter, so they pass it as a member function pointer.
void ImageAdjustUI::Change(void (PictureStore::*set)(int), int value)
{
    if (PictureStore* document = CurrentImageDocument())
        (document->*set)(value);
    UpdatePanelDeck();
}

void ImageAdjustUI::on_pushButtonDefault_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdjustDefault();
    // The default values are not known here; the sliders receive them through this refresh.
    UpdatePanelDeck();
}
