/*
 * Turns the pane's check box, method list and slider into settings and into smoothing calls on the
 * current document. The method and radius handlers store their value first, and smoothing reads it
 * back from the settings, not from the widgets. UpdatePanelDeck then copies the state of document
 * and settings into the controls and starts or stops the timer. Without a current document no
 * image is smoothed, but method and radius are still stored.
 */
#include "ImageSmoothUI.h"

#include "ui_ImageSmoothUI.h"

#include "ImageConfigManager.h"
#include "ImageDocument.h"
#include "NotifyIds.h"
#include "PanelDeckLog.h"
#include "PaneManagers.h"

#include <QSignalBlocker>
#include <QTimer>

namespace {

constexpr int kSmoothing = 7;
constexpr int kTickMs = 1000;

using panes::Settings;

} // namespace

ImageSmoothUI::ImageSmoothUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::ImageSmoothUI), timer(new QTimer(this))
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_SMOOTH;
    {
        // Adding the first item moves the current index from -1 to 0, which would call the index
        // slot and overwrite the saved method with 0. The item order matters, because the index
        // itself is stored as the method.
        const QSignalBlocker combo(ui->comboBox);
        const QSignalBlocker slider(ui->horizontalSlider);
        ui->comboBox->addItems({tr("Gaussian Blur"), tr("Box Filter"), tr("Median Blur")});
    }
    SetFrameLayout(ui->gridLayout, true);
    ui->horizontalSlider->installEventFilter(this);
    ui->comboBox->installEventFilter(this);
    connect(timer, &QTimer::timeout, this, &ImageSmoothUI::slotTimeout);
}

ImageSmoothUI::~ImageSmoothUI()
{
    delete ui;
}

void ImageSmoothUI::UpdatePanelDeck()
{
    PictureStore* document = CurrentImageDocument();
    if (!document)
        return;
    // Setting the controls would otherwise fire their change slots, and the slider's slot calls
    // this method again.
    const QSignalBlocker combo(ui->comboBox);
    const QSignalBlocker slider(ui->horizontalSlider);
    const bool on = document->processType == kSmoothing;
    ui->checkBox->setChecked(on);
    ui->pushButtonApply->setEnabled(on);
    // Starting a running timer restarts its wait. Slider moves at 0, 400 and 800 ms thus lead to
    // one timeout at about 1800 ms.
    if (on)
        timer->start(kTickMs);
    else
        timer->stop();
    ImageConfigManager* settings = Settings();
    ui->comboBox->setCurrentIndex(settings->GetSmoothType());
    ui->horizontalSlider->setValue(settings->GetSmoothRadius());
    ui->labelThreshold->setText(QString::number(settings->GetSmoothRadius()));
}

void ImageSmoothUI::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged)
        UpdatePanelDeck();
}

void ImageSmoothUI::slotTimeout()
{
    if (!ui->checkBox->isChecked())
        return;
    const int radius = Settings()->GetSmoothRadius();
    // Only this slot updates appliedRadius; the other smoothing calls leave it alone, so a tick
    // after them may smooth once more.
    if (radius != appliedRadius) {
        appliedRadius = radius;
        if (PictureStore* document = CurrentImageDocument())
            document->Smooth(Settings()->GetSmoothType(), radius);
    }
    qCDebug(lcPanelDeck, "%d smooth", appliedRadius);
}

void ImageSmoothUI::on_checkBox_clicked(bool checked)
{
    if (PictureStore* document = CurrentImageDocument()) {
        document->SetProcessType(checked ? kSmoothing : 0);
        if (checked)
            document->Smooth(Settings()->GetSmoothType(), Settings()->GetSmoothRadius());
        else
            document->ResetCurImage(kSmoothing);
    }
    UpdatePanelDeck();
}

void ImageSmoothUI::on_comboBox_currentIndexChanged(int index)
{
    Settings()->SetSmoothType(index);
    if (ui->checkBox->isChecked()) {
        if (PictureStore* document = CurrentImageDocument())
            document->Smooth(Settings()->GetSmoothType(), Settings()->GetSmoothRadius());
    }
}

void ImageSmoothUI::on_horizontalSlider_valueChanged(int value)
{
    Settings()->SetSmoothRadius(value);
    UpdatePanelDeck();
}

void ImageSmoothUI::on_pushButtonDefault_clicked()
{
    Settings()->ResetSmooth();
    if (ui->checkBox->isChecked()) {
        if (PictureStore* document = CurrentImageDocument())
            document->Smooth(Settings()->GetSmoothType(), Settings()->GetSmoothRadius());
    }
    UpdatePanelDeck();
}

void ImageSmoothUI::on_pushButtonApply_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdjustApply(0);
}
