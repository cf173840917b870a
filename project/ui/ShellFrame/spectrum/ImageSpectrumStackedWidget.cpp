// The still image's spectrum stack: its connections, the expansion formula
// of the visible area and the direction of opened SPE files.
#include "ImageSpectrumStackedWidget.h"

#include "Coordinator.h"
#include "DisplayModeUIManager.h"
#include "PictureStore.h"
#include "Spectrum2DDrawFrameBase.h"
#include "SpectrumDrawViewBase.h"
#include "SpectrumUIManager.h"
#include "SpectrumView.h"

ImageSpectrumStackedWidget::ImageSpectrumStackedWidget(QWidget* parent) : SpectrumStackedWidgetBase(parent)
{
    // Creates the views that the rest of the constructor and ConnectStillSide use unchecked.
    SpectrumStackedWidgetBase::CreateViews();
    spectrumView->SetImageMode(true);
    SpectrumDrawViewBase* draw = spectrumView->GetDrawView();
    draw->SetStaticMode(true);
    // Taken once and before ConnectStillSide, which reads it. If the coordinator changes to
    // another store later, the connections made here stay with this one.
    imageManager = Coordinator::GetInstance()->GetPictureStore();
    if (imageManager)
        imageManager->ConnectWidthDrawView(draw, true);
    curveFrame->SetStillImage(true);
    ConnectStillSide();
}

ImageSpectrumStackedWidget::~ImageSpectrumStackedWidget() = default;

PictureStore* ImageSpectrumStackedWidget::GetImageManager() const
{
    // Also null once the store has been destroyed, since the pointer is a guarded one.
    return imageManager.data();
}

void ImageSpectrumStackedWidget::ConnectStillSide()
{
    SpectrumDrawViewBase* draw = spectrumView->GetDrawView();
    SpectrumUIManager* settings = SpectrumUIManager::GetInstance();
    PictureStore* store = imageManager.data();
    // Without a store the signals from the draw view and the settings are still connected; only
    // those the store sends are left out.
    if (store) {
        connect(store, &PictureStore::sglUpdateHorizontalCurve, spectrumView, &SpectrumView::SlotUpdateHorizontalCurve);
        connect(store, &PictureStore::sglUpdateVerticalCurve, spectrumView, &SpectrumView::SlotUpdateVerticalCurve);
        connect(store, &PictureStore::signalUpdateLevel, spectrumView, &SpectrumView::SlotUpdateLevel);
    }
    connect(draw, &SpectrumDrawViewBase::SignalPressPosChangeStatic, spectrumView,
            &SpectrumView::SlotPressPosChangeStatic);
    connect(draw, &SpectrumDrawViewBase::SignalNewRect, this, &ImageSpectrumStackedWidget::slotNewArea);
    if (store) {
        // The same two curve signals already go to spectrumView. Qt calls directly connected slots
        // in the order of connection, so the view is updated before the curve frame.
        connect(store, &PictureStore::sglUpdateHorizontalCurve, curveFrame,
                &Spectrum2DDrawFrameBase::SlotUpdateImageHorizontalCurve);
        connect(store, &PictureStore::sglUpdateVerticalCurve, curveFrame,
                &Spectrum2DDrawFrameBase::SlotUpdateImageVerticalCurve);
    }
    // A new display mode and a changed property of the mode lead to the same slot, so the draw
    // view handles both alike.
    connect(settings, &SpectrumUIManager::signalDisplayModeChange, draw, &SpectrumDrawViewBase::SlotDisplayModeChange);
    connect(settings, &SpectrumUIManager::signalDisplayModePropertyChange, draw,
            &SpectrumDrawViewBase::SlotDisplayModeChange);
    spectrumView->ConnectImageRanges(settings->GetDisplayModeManager());
    if (!store)
        return;
    // From here on each connection needs the store as its sender, hence the early return.
    connect(store, &PictureStore::signalResetImageInfo, spectrumView, &SpectrumView::slotResetImageInfo);
    connect(store, &PictureStore::signalUpdatePseudoColor, spectrumView, &SpectrumView::SlotPseudoColorsChanged);
    connect(store, &PictureStore::signalResetImageSize, draw, &SpectrumDrawViewBase::slotResetImageInfo);
    connect(store, &PictureStore::signalOpenPrismDoc, this, &ImageSpectrumStackedWidget::slotOpenPrismDoc);
}

void ImageSpectrumStackedWidget::slotNewArea(double xmin, double xmax, double ymin, double ymax)
{
    QString formula;
    if (imageManager)
        formula = imageManager->GetExpansionArea();
    // The tests run left to right, so an empty formula is never compiled. The check receives the
    // address of the local string, and SetImageExpansionArea gets the text as the check leaves it.
    const bool on = !formula.isNull() && formula != QLatin1String("") &&
                    SpectrumUIManager::GetInstance()->IsValidConversation(&formula);
    DisplayModeUIManager* display = DisplayModeUIManager::GetInstance();
    // The flag and formula are set before the new area is passed on, so its handling can rely on
    // both. With no store the formula is null: the flag goes off and the null text replaces the
    // previous file's formula.
    display->SetImageExpansionAreaFlag(on);
    display->SetImageExpansionArea(formula);
    SpectrumUIManager::GetInstance()->SlotImageNewArea(xmin, xmax, ymin, ymax);
}

void ImageSpectrumStackedWidget::slotOpenPrismDoc()
{
    // Reached through the store's signalOpenPrismDoc, so it takes effect only for the store
    // connected at construction. The direction is set in the shared spectrum manager, not in this
    // stack alone.
    SpectrumUIManager::GetInstance()->SetDirectionHorizontal();
}
