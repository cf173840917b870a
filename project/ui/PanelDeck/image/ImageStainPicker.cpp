/*
 * Wraps the colour picker in a dock pane and, on each refresh, hands it the dye record of the
 * current document's pixel model; an image processing notification triggers the same refresh.
 */
#include "ImageStainPicker.h"

#include "HVImgStainPicker.h"
#include "ImageDocument.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SignalHub.h"

#include <QVBoxLayout>

ImageStainPicker::ImageStainPicker(QWidget* parent) : DockShell(parent)
{
    setWindowTitle(tr("Form"));
    paneType = PANE_IMAGE_PSEUDO_COLOR;
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    picker = new HVImgStainPicker(this);
    verticalLayout->addWidget(picker);
    SetFrameLayout(verticalLayout, true);
}

// The picker is a Qt child of the pane and is deleted with it.
ImageStainPicker::~ImageStainPicker() = default;

void ImageStainPicker::UpdatePanelDeck()
{
    if (PictureStore* store = CurrentImageDocument())
        picker->UpdateUI(store->pixelModel->GetDyeConfigManager());
}

void ImageStainPicker::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged)
        UpdatePanelDeck();
}
