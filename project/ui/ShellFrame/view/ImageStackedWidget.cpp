/*
 * Wires two drawing frames to two picture stores: the main one, which also receives the pipeline's
 * preview, and a second one for comparison that starts hidden. Tool bar requests go to whichever
 * store the Coordinator reports as current at that moment, so the handlers keep no store of their
 * own. The read-out is filled from the same current objects, and slotUpdateImageInfoUI() has to
 * run again after they change.
 */
#include "ImageStackedWidget.h"

#include "Coordinator.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ImageInfoUI.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShellFrameLog.h"
#include "ShotPipeline.h"
#include "TrimOverlay.h"
#include "ViewToolBar.h"

namespace {

// The frame's view belongs to `store`: its manager, its brush hand-shake
// and the pictures it is shown.
void ShowImagesOf(GPUDrawFrame* frame, PictureStore* store)
{
    // Both frames go through this once, in the constructor; a repeat would double the brush
    // connections made by ConnectBrush().
    DrawViewBase* view = frame->GetDrawView();
    view->SetSheetWriter(store);
    frame->ConnectBrush(store);
    store->ConnectWidthDrawView(view, false);
}

} // namespace

ImageStackedWidget::ImageStackedWidget(QWidget* parent) : StackedWidgetBase(parent)
{
    imageInfoUI = new ImageInfoUI(this, true);
    viewToolBar = new ViewToolBar(this, false);
    InitDrawFrame();
    qCDebug(lcShellFrame) << "ImageStackedWidget";

    Coordinator* coordinator = Coordinator::GetInstance();
    DrawViewBase* view = drawFrame->GetDrawView();
    // Registers the main view's scene with the Coordinator; the compare scene is registered
    // separately further down.
    coordinator->SetImageGraphicsScene(view->scene());
    PictureStore* main = coordinator->GetPictureStoreMain();
    ShowImagesOf(drawFrame, main);

    ShotPipeline* pipeline = ShotPipeline::GetInstance();
    // Preview images flow from the pipeline into the main view, and the view reports its scale
    // back to the pipeline. The compare view has no part in this.
    connect(pipeline, &ShotPipeline::signalDraw, view, &DrawViewBase::slotPaintPreview);
    connect(view, &DrawViewBase::signalScaleFactorChanged, pipeline, &ShotPipeline::slotScaleFactorChanged);

    // Cropping is a round trip: the store sets the overlay's crop state, and the region selected
    // on the overlay comes back to the store's slotCrop().
    TrimOverlay* overlay = view->GetTrimOverlay();
    connect(main, &PictureStore::signalSetCropState, overlay, &TrimOverlay::slotSetCropState);
    connect(overlay, &TrimOverlay::signalSetSelectRegion, main, &PictureStore::slotCrop);

    connect(viewToolBar, &ViewToolBar::signalRotateImage, this, &ImageStackedWidget::slotRotateImage);
    connect(viewToolBar, &ViewToolBar::signalSaveAs, this, &ImageStackedWidget::slotSaveImageAs);
    connect(viewToolBar, &ViewToolBar::signalCrop, this, &ImageStackedWidget::slotImageCrop);
    connect(viewToolBar, &ViewToolBar::signalImageInfo, this, &ImageStackedWidget::slotImageInfo);
    // Only the main store pushes its file name directly; the compare store's name reaches the
    // panel through slotUpdateImageInfoUI().
    connect(main, &PictureStore::signalUpdateFileName, imageInfoUI, &ImageInfoUI::slotUpdateFileName);

    // The parent is this widget's parent, not this widget, so the compare frame is a sibling and
    // can be laid out beside it.
    compareDrawFrame = new GPUDrawFrame(parent);
    compareDrawFrame->hide();
    DrawViewBase* compareView = compareDrawFrame->GetDrawView();
    coordinator->SetImageGraphicsSceneEx(compareView->scene());
    ShowImagesOf(compareDrawFrame, coordinator->GetPictureStoreEx());
    // Pressing in the compare view tells the Coordinator, which supplies the current objects used
    // by the handlers below.
    connect(compareView, &DrawViewBase::signalGraphicsViewPressed, coordinator,
            &Coordinator::slotSetGraphicsScene);
    // Zoom requests signalled by the base class are forwarded, so the compare view can follow
    // them. qOverload picks the two-argument slot, as the name alone is ambiguous.
    connect(this, &StackedWidgetBase::signalScaleView, compareView, &DrawViewBase::slotScaleView);
    connect(this, &StackedWidgetBase::signalSetScaleFactor, compareView,
            qOverload<SheetWriter*, double>(&DrawViewBase::slotSetScaleFactor));

    // Comes last because it uses the tool bar and the panel created above.
    UpdateUI();
}

ImageStackedWidget::~ImageStackedWidget()
{
    // Without a parent widget the compare frame is a window of its own.
    if (compareDrawFrame && !compareDrawFrame->parent())
        delete compareDrawFrame.data();
}

void ImageStackedWidget::UpdateUI()
{
    StackedWidgetBase::UpdateUI();
    viewToolBar->SetCloseCompareVisible(SettingsHub::GetInstance()->GetViewType() ==
                                        SettingsHub::ImageCompareView);
    // There may be no current store; the info button is then hidden and the read-out left as it
    // is.
    PictureStore* store = Coordinator::GetInstance()->GetPictureStore();
    viewToolBar->slotSetImageInfoButtonVisible(store && store->IsHvrImage());
    slotUpdateImageInfoUI();
}

void ImageStackedWidget::slotUpdateImageInfoUI()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    SheetWriter* current = coordinator->GetSheetWriter();
    PictureStore* store = coordinator->GetPictureStore();
    // With the camera's writer current, the panel is left untouched, so still-image facts do not
    // appear for live view.
    if (!current || !store || current == coordinator->GetCameraSheetWriter())
        return;
    // A store without an image empties every field, so values of the previous picture do not
    // linger.
    if (store->IsNonImage()) {
        imageInfoUI->slotResetImageInfo();
        return;
    }
    // A pointer position outside the image shown (the pointer beside it,
    // or a position left from another image) reads as no position.
    const bool onImage = QRect(QPoint(0, 0), store->GetImageSize()).contains(current->pos);
    // For a 640 x 480 image, positions up to (639, 479) count as inside. Outside, the pixel text
    // is not requested, and ClearPointer() below empties both position and value.
    imageInfoUI->slotUpdateImageSize(store->GetImageSizeString());
    if (onImage)
        imageInfoUI->UpdatePixelValue(store->GetPixelString());
    imageInfoUI->slotUpdateRotateDegree(store->rotate);
    if (onImage)
        imageInfoUI->UpdatePosition(current->pos);
    else
        imageInfoUI->ClearPointer();
    imageInfoUI->slotUpdateScaleFactor(current->scale);
    imageInfoUI->slotUpdateFileName(current->GetFileName());
}

// Like the other tool bar handlers, it looks up the current store on each click and does nothing
// when there is none.
void ImageStackedWidget::slotRotateImage(int type)
{
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->slotRotateImage(type);
}

void ImageStackedWidget::slotSaveImageAs()
{
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->slotSaveImageAs();
}

void ImageStackedWidget::slotImageCrop()
{
    // Cropping is ignored in the compare layout; only the main view's overlay is connected to a
    // store here.
    if (SettingsHub::GetInstance()->GetViewType() == SettingsHub::ImageCompareView)
        return;
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->slotImageCrop();
}

void ImageStackedWidget::slotImageInfo()
{
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        store->slotImageInfo();
}
