/*
 * Drives the document's black and white preview. Each action calls the document and then
 * UpdatePanelDeck, which reads mode and threshold back and enables the slider and both buttons
 * only while mode 5 is set.
 */
#include "ImageBinarizationUI.h"

#include "ui_ImageBinarizationUI.h"

#include "ImageDocument.h"
#include "NotifyIds.h"

#include <QSignalBlocker>

namespace {

constexpr int kBinarization = 5;
// OpenCV threshold types: fixed, and Otsu's automatic threshold.
constexpr int kFixed = 0;
constexpr int kOtsu = 8;

} // namespace

ImageBinarizationUI::ImageBinarizationUI(QWidget* parent) : DockShell(parent), ui(new Ui::ImageBinarizationUI)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_BINARIZATION;
    SetFrameLayout(ui->verticalLayout, true);
    ui->horizontalSlider->installEventFilter(this);
}

ImageBinarizationUI::~ImageBinarizationUI()
{
    delete ui;
}

void ImageBinarizationUI::UpdatePanelDeck()
{
    PictureStore* document = CurrentImageDocument();
    if (!document)
        return;
    const bool on = document->processType == kBinarization;
    // setChecked does not emit clicked, the signal the slot is bound to, so the box needs no
    // blocker.
    ui->checkBox->setChecked(on);
    ui->horizontalSlider->setEnabled(on);
    ui->pushButtonDefault->setEnabled(on);
    ui->pushButtonApply->setEnabled(on);
    {
        // Unblocked, showing an automatic threshold would run the slider's slot, which thresholds
        // again with the fixed type.
        const QSignalBlocker blocker(ui->horizontalSlider);
        ui->horizontalSlider->setValue(document->thresholdValue);
    }
    ui->labelThreshold->setText(QString::number(document->thresholdValue));
}

void ImageBinarizationUI::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged)
        UpdatePanelDeck();
}

void ImageBinarizationUI::on_checkBox_clicked(bool checked)
{
    if (PictureStore* document = CurrentImageDocument()) {
        // Unchecking sets mode 0 and computes no threshold.
        document->SetProcessType(checked ? kBinarization : 0);
        // Given Otsu's type, OpenCV picks the threshold itself and ignores the one passed, here
        // 100.
        if (checked)
            document->Threshold(100.0, 255.0, kOtsu);
    }
    UpdatePanelDeck();
}

void ImageBinarizationUI::on_horizontalSlider_valueChanged(int value)
{
    if (PictureStore* document = CurrentImageDocument())
        document->Threshold(value, 255.0, kFixed);
    // Also puts the slider's new value into the label, by way of the document.
    UpdatePanelDeck();
}

void ImageBinarizationUI::on_pushButtonDefault_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->Threshold(100.0, 255.0, kOtsu);
    UpdatePanelDeck();
}

void ImageBinarizationUI::on_pushButtonApply_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdjustApply(0);
    UpdatePanelDeck();
}
