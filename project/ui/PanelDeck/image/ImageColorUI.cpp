/*
 * Turns five buttons into calls on the current still-image document, which does the colour work.
 * The combo box supplies the plane for Filter and Extract, and nothing is read back into the pane.
 */
#include "ImageColorUI.h"

#include "ui_ImageColorUI.h"

#include "ImageDocument.h"

namespace {

// Colour operations of the document, and its reset and apply codes.
constexpr int kFilter = 0;
constexpr int kExtract = 1;
constexpr int kInverse = 2;
// Goes to ResetCurImage and SetAdjustApply, unlike the three codes above, which go to
// ColorDecomposition.
constexpr int kColour = 4;

} // namespace

ImageColorUI::ImageColorUI(QWidget* parent) : DockShell(parent), ui(new Ui::ImageColorUI)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_COLOR;
    ui->comboBox->addItems({tr("Red"), tr("Green"), tr("Blue")});
    SetFrameLayout(ui->gridLayout, true);
}

ImageColorUI::~ImageColorUI()
{
    delete ui;
}

int ImageColorUI::Plane() const
{
    // The list runs red, green, blue and the planes the other way: index 0 gives 2, index 2 gives
    // 0. The order of the items in the constructor must match.
    return 2 - ui->comboBox->currentIndex();
}

void ImageColorUI::on_pushButtonScreen_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->ColorDecomposition(kFilter, Plane());
}

void ImageColorUI::on_pushButtonDistill_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->ColorDecomposition(kExtract, Plane());
}

void ImageColorUI::on_pushButtonReverse_clicked()
{
    // Inverse works on every plane, so the 0 selects nothing.
    if (PictureStore* document = CurrentImageDocument())
        document->ColorDecomposition(kInverse, 0);
}

void ImageColorUI::on_pushButtonCancel_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->ResetCurImage(kColour);
}

void ImageColorUI::on_pushButtonApply_clicked()
{
    if (PictureStore* document = CurrentImageDocument())
        document->SetAdjustApply(kColour);
}
