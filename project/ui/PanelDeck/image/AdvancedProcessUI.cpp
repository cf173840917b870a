/*
 * Turns a button press into a mode of the current image document and keeps the EDF quality. The
 * three buttons differ only in their texts and mode number and share StartMode. The quality
 * bypasses the document: it passes between the combo box and the settings hub. No image is
 * processed here.
 */
#include "AdvancedProcessUI.h"

#include "ui_AdvancedProcessUI.h"

#include "ImageDocument.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "SettingsHub.h"

#include <QSignalBlocker>

namespace {

// The document's multi-image modes.
constexpr int kFocusStacking = 1;
constexpr int kHighDynamicRange = 2;
constexpr int kStitching = 3;

} // namespace

AdvancedProcessUI::AdvancedProcessUI(QWidget* parent) : DockShell(parent), ui(new Ui::AdvancedProcessUI)
{
    ui->setupUi(this);
    paneType = PANE_ADVANCED_PROCESS;
    SetFrameLayout(ui->gridLayout, true);
    InitComboBox();
    // The event filter is inherited from DockShell; this class adds none of its own.
    ui->comboBoxEDFQuality->installEventFilter(this);
}

AdvancedProcessUI::~AdvancedProcessUI()
{
    qCDebug(lcPanelDeck, "AdvancedProcessUI::~DockShell()");
    delete ui;
}

void AdvancedProcessUI::InitComboBox()
{
    const QSignalBlocker blocker(ui->comboBoxEDFQuality);
    // The position in this list is the stored quality number: 0 High, 1 Stereo Low, 2 Stereo High,
    // so reordering the items would change the meaning of saved settings. The blocker keeps the
    // first addition, which selects index 0, from being saved over the stored quality.
    ui->comboBoxEDFQuality->addItems({tr("High"), tr("Stereo Low"), tr("Stereo High")});
    ui->comboBoxEDFQuality->setCurrentIndex(SettingsHub::GetInstance()->GetEDFQuality());
}

void AdvancedProcessUI::StartMode(const QString& title, const QString& text, int mode)
{
    NoticeBox::about(this, title, text);
    // Fetched after the message, so the mode goes to the document current by then; with none, the
    // message is all that happens.
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdvancedProcessType(mode);
}

void AdvancedProcessUI::on_pushButtonStitch_clicked()
{
    StartMode(tr("Image Stitching"),
              tr("Please select multiple images of the same size and have overlapping fields of view to produce a "
                 "segmented panorama or high-resolution image."),
              kStitching);
}

void AdvancedProcessUI::on_pushButtonEDF_clicked()
{
    StartMode(tr("EDF"),
              tr("Please select multiple images of the same size but captured at different depth of field to focus "
                 "stacking."),
              kFocusStacking);
}

void AdvancedProcessUI::on_pushButtonHDR_clicked()
{
    StartMode(tr("HDR"),
              tr("Please select multiple images of the same size but captured at different exposures to reconstruct "
                 "a picture with light and dark details."),
              kHighDynamicRange);
}

void AdvancedProcessUI::on_comboBoxEDFQuality_currentIndexChanged(int index)
{
    SettingsHub::GetInstance()->SetEDFQuality(index);
}
