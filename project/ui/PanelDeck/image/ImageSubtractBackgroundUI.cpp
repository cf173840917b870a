/*
 * Lets the user pick the two correction images and run, reset or apply the subtraction on the
 * current document. The controls are only a view: each browse or switch handler changes the
 * settings, then UpdatePanelDeck reads everything back into the widgets. The three document
 * buttons make no settings call here and do nothing when no document is current.
 */
#include "ImageSubtractBackgroundUI.h"

#include "ui_ImageSubtractBackgroundUI.h"

#include "CommonKit.h"
#include "ImageConfigManager.h"
#include "ImageDocument.h"
#include "PaneManagers.h"

namespace {

// The document's number for background subtraction among what it resets.
constexpr int kResetBackgroundSubtraction = 12;

using panes::Settings;

} // namespace

ImageSubtractBackgroundUI::ImageSubtractBackgroundUI(QWidget* parent)
    : DockShell(parent), ui(new Ui::ImageSubtractBackgroundUI)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_SUBTRACT_BACKGROUND;
    SetFrameLayout(ui->gridLayout, true);
    ui->pushButtonBrowseBackgroundImagePath->setFixedWidth(CommonKit::GetActualSize(20));
    ui->pushButtonBrowseReferenceImagePath->setFixedWidth(CommonKit::GetActualSize(20));
    // The refresh reads settings only, so it needs no open document.
    UpdatePanelDeck();
}

ImageSubtractBackgroundUI::~ImageSubtractBackgroundUI()
{
    delete ui;
}

// setChecked does not emit clicked, the signal the switch slots handle, so no signal blocking is
// needed here. With background on and reference off the button is enabled; with both off it is
// disabled.
void ImageSubtractBackgroundUI::UpdatePanelDeck()
{
    ImageConfigManager* settings = Settings();
    ui->checkBoxBackgroundImage->setChecked(settings->IsBackgroundImageChecked());
    ui->checkBoxReferenceImage->setChecked(settings->IsReferenceImageChecked());
    ui->lineEditBackgroundImagePath->setText(settings->GetBackgroundImagePath());
    ui->lineEditReferenceImagePath->setText(settings->GetReferenceImagePath());
    ui->pushButtonSubtractBackground->setEnabled(settings->IsBackgroundImageChecked()
                                                 || settings->IsReferenceImageChecked());
}

void ImageSubtractBackgroundUI::on_pushButtonBrowseBackgroundImagePath_clicked()
{
    Settings()->BrowseBackgroundImagePath();
    UpdatePanelDeck();
}

void ImageSubtractBackgroundUI::on_pushButtonBrowseReferenceImagePath_clicked()
{
    Settings()->BrowseReferenceImagePath();
    UpdatePanelDeck();
}

void ImageSubtractBackgroundUI::on_pushButtonSubtractBackground_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SubtractBackgroundImage();
}

void ImageSubtractBackgroundUI::on_checkBoxBackgroundImage_clicked(bool checked)
{
    // Stored before the refresh, which would otherwise put the box back to the old setting.
    Settings()->SetBackgroundImageChecked(checked);
    UpdatePanelDeck();
}

void ImageSubtractBackgroundUI::on_checkBoxReferenceImage_clicked(bool checked)
{
    Settings()->SetReferenceImageChecked(checked);
    UpdatePanelDeck();
}

void ImageSubtractBackgroundUI::on_pushButtonReset_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->ResetCurImage(kResetBackgroundSubtraction);
}

void ImageSubtractBackgroundUI::on_pushButtonApply_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdjustApply(0);
}
