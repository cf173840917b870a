/*
 * Edits the offset of the current image's pixel model and starts the colour composite of the
 * checked images. The spin boxes are the single way in for an offset: arrows, origin button and
 * refresh all set a box, its slot calls StoreOffset, and that writes both values to the model and
 * refreshes the pane. The circle ends because setValue emits nothing for an equal value. A
 * composite waits for pending image checks and looks up the document only when it runs.
 */
#include "ImageFluorescenceUI.h"

#include "ImageDocument.h"
#include "NamedWidget.h"
#include "NoticeBox.h"
#include "PanelDeckLog.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SignalHub.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The offset cross's buttons: three of them and the X and Y fields fit the
// width of a side page.
constexpr int kCrossButtonWidth = 64;
} // namespace

// The pane's form, built in code.
struct ImageFluorescenceForm
{
    QVBoxLayout* verticalLayout;
    QCheckBox* checkBoxStart;
    QPushButton* pushButtonComposite;
    QGroupBox* groupBox;
    QSpinBox* spinBoxX;
    QSpinBox* spinBoxY;
    QPushButton* pushButtonYPlus;
    QPushButton* pushButtonXMinus;
    QPushButton* pushButtonOrigin;
    QPushButton* pushButtonXPlus;
    QPushButton* pushButtonYMinus;

    // Unlike the widgets, the outer layout gets no parent here; the constructor passes it to
    // SetFrameLayout.
    void setupUi(QWidget* pane)
    {
        pane->setWindowTitle(ImageFluorescenceUI::tr("Form"));
        verticalLayout = new QVBoxLayout;
        auto* top = new QHBoxLayout;
        checkBoxStart = Named(new QCheckBox(ImageFluorescenceUI::tr("Select Source Images"), pane), "checkBoxStart");
        pushButtonComposite = Named(new QPushButton(ImageFluorescenceUI::tr("Composite"), pane), "pushButtonComposite");
        top->addWidget(checkBoxStart, 3);
        top->addStretch(2);
        top->addWidget(pushButtonComposite, 2);
        verticalLayout->addLayout(top);

        groupBox = Named(new QGroupBox(ImageFluorescenceUI::tr("Offset"), pane), "groupBox");
        // As this layout is installed on groupBox, the widgets of the nested layouts become
        // children of the box when those are added. connectSlotsByName needs that to find them.
        auto* box = new QHBoxLayout(groupBox);
        box->addStretch();
        auto* spins = new QGridLayout;
        auto* labelX = Named(new QLabel(ImageFluorescenceUI::tr("X : ")), "label");
        auto* labelY = Named(new QLabel(ImageFluorescenceUI::tr("Y : ")), "label_2");
        spinBoxX = Named(new QSpinBox, "spinBoxX");
        spinBoxY = Named(new QSpinBox, "spinBoxY");
        // The boxes clamp to this range, so the arrow buttons stop at -200 and 200.
        for (QSpinBox* spin : {spinBoxX, spinBoxY})
            spin->setRange(-200, 200);
        spins->addWidget(labelX, 0, 0);
        spins->addWidget(spinBoxX, 0, 1);
        spins->addWidget(labelY, 1, 0);
        spins->addWidget(spinBoxY, 1, 1);
        box->addLayout(spins);
        box->addStretch();
        auto* cross = new QGridLayout;
        pushButtonYPlus = Arrow("pushButtonYPlus", QStyle::SP_ArrowUp);
        pushButtonXMinus = Arrow("pushButtonXMinus", QStyle::SP_ArrowLeft);
        pushButtonXMinus->setStyleSheet(QStringLiteral("margin-right:8px\n"));
        pushButtonOrigin = Named(new QPushButton(QStringLiteral("0,0")), "pushButtonOrigin");
        pushButtonOrigin->setMinimumSize(kCrossButtonWidth, 30);
        pushButtonXPlus = Arrow("pushButtonXPlus", QStyle::SP_ArrowRight);
        pushButtonXPlus->setStyleSheet(QStringLiteral("margin-left:8px\n"));
        pushButtonYMinus = Arrow("pushButtonYMinus", QStyle::SP_ArrowDown);
        cross->addWidget(pushButtonYPlus, 0, 1);
        cross->addWidget(pushButtonXMinus, 1, 0);
        cross->addWidget(pushButtonOrigin, 1, 1);
        cross->addWidget(pushButtonXPlus, 1, 2);
        cross->addWidget(pushButtonYMinus, 2, 1);
        // Equal stretch keeps the origin button in the middle of the cross.
        for (int column = 0; column < 3; ++column)
            cross->setColumnStretch(column, 1);
        cross->setRowMinimumHeight(0, 30);
        cross->setRowMinimumHeight(1, 30);
        box->addLayout(cross);
        box->addStretch();
        verticalLayout->addWidget(groupBox);
    }

    // The button has no parent yet; the caller must put it into a layout, which gives it an owner.
    static QPushButton* Arrow(const char* name, QStyle::StandardPixmap arrow)
    {
        auto* button = Named(new QPushButton, name);
        button->setMinimumSize(kCrossButtonWidth, 30);
        button->setIcon(QApplication::style()->standardIcon(arrow));
        return button;
    }
};

ImageFluorescenceUI::ImageFluorescenceUI(QWidget* parent) : DockShell(parent), ui(new ImageFluorescenceForm)
{
    ui->setupUi(this);
    paneType = PANE_IMAGE_FLUORESCENCE;
    // The pane base swallows the wheel here too, so scrolling over a box does not shift the
    // offset.
    ui->spinBoxX->installEventFilter(this);
    ui->spinBoxY->installEventFilter(this);
    // Must follow setupUi, since it looks up the children by their object names.
    QMetaObject::connectSlotsByName(this);
    SetFrameLayout(ui->verticalLayout, true);
}

ImageFluorescenceUI::~ImageFluorescenceUI() { delete ui; }

void ImageFluorescenceUI::UpdatePanelDeck()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // setChecked does not emit clicked, so a refresh does not set the processing mode.
    ui->checkBoxStart->setChecked(PictureStore::GetFluorescenceSynthesisState());
    // Not blocked: a box that changes stores both values as the offset and
    // refreshes again, until boxes and offset agree.
    const QPoint offset = store->pixelModel->GetOffsetPoint();
    // The offset has to be a copy. With boxes at 0,0 and a model at 5,7 this call makes
    // StoreOffset write 5,0 to the model; the next line still holds the 7 and completes the offset
    // to 5,7.
    ui->spinBoxX->setValue(offset.x());
    ui->spinBoxY->setValue(offset.y());
}

void ImageFluorescenceUI::UpdateObserver(int id, void*)
{
    if (id == NotifyId::ImageProcessingChanged) {
        UpdatePanelDeck();
    } else if (id == NotifyId::FluorescenceCompositeOff && ui->checkBoxStart->isChecked()) {
        // setChecked does not run the clicked slot, so the mode is set to 0 by hand below. When
        // the box is already clear, the branch is skipped and the current mode stays.
        ui->checkBoxStart->setChecked(false);
        if (PictureStore* store = CurrentImageDocument())
            store->SetProcessType(0);
    }
}

void ImageFluorescenceUI::on_checkBoxStart_clicked(bool checked)
{
    if (PictureStore* store = CurrentImageDocument())
        store->SetProcessType(checked ? 3 : 0);
}

void ImageFluorescenceUI::on_pushButtonComposite_clicked()
{
    // The checks made on the strip just before (Select All, a select button
    // that opens its still) may still be on their way to their images: the
    // composite is made once they have landed.
    if (compositeAsked)
        return;
    // Further clicks are ignored while a request waits. Set before the call, because a callback
    // run at once clears the flag, and setting it afterwards would block the button for good.
    compositeAsked = true;
    Coordinator::GetInstance()->AfterPendingImageChecks(this, [this] {
        // Cleared before the composite, so that a later click can ask for a new one.
        compositeAsked = false;
        Composite();
    });
}

void ImageFluorescenceUI::Composite()
{
    // Looked up only now, as the current document may have changed while the checks were pending.
    PictureStore* store = CurrentImageDocument();
    if (store && !store->FluorescenceSynthesis())
        NoticeBox::about(this, tr("Color Composite"),
                         tr("No image is checked. Check the source images on their thumbnails first."));
}

// The arrows change only the box, whose slot stores the offset. At the end of the range the value
// stays the same, no signal follows and nothing is stored.
void ImageFluorescenceUI::on_pushButtonXMinus_clicked() { ui->spinBoxX->setValue(ui->spinBoxX->value() - 1); }
void ImageFluorescenceUI::on_pushButtonXPlus_clicked() { ui->spinBoxX->setValue(ui->spinBoxX->value() + 1); }
void ImageFluorescenceUI::on_pushButtonYMinus_clicked() { ui->spinBoxY->setValue(ui->spinBoxY->value() - 1); }
void ImageFluorescenceUI::on_pushButtonYPlus_clicked() { ui->spinBoxY->setValue(ui->spinBoxY->value() + 1); }

void ImageFluorescenceUI::on_pushButtonOrigin_clicked()
{
    // From 5,7 this stores two offsets in turn, 0,7 and 0,0; a box already at 0 stores nothing.
    ui->spinBoxX->setValue(0);
    ui->spinBoxY->setValue(0);
}

void ImageFluorescenceUI::on_spinBoxX_valueChanged(int)
{
    qCDebug(lcPanelDeck, "on_spinBoxX_valueChanged");
    StoreOffset();
}

void ImageFluorescenceUI::on_spinBoxY_valueChanged(int) { StoreOffset(); }

void ImageFluorescenceUI::StoreOffset()
{
    PictureStore* store = CurrentImageDocument();
    if (!store)
        return;
    // Both values are written, whichever box changed, as the model takes the offset as one point.
    store->pixelModel->SetOffsetPoint(QPoint(ui->spinBoxX->value(), ui->spinBoxY->value()));
    // Boxes and model now agree, so this refresh normally changes no box and the recursion ends
    // here.
    UpdatePanelDeck();
}
