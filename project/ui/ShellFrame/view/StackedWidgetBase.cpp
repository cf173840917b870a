/*
 * Connects a drawing frame with its overlays and keeps those overlays placed and on top. Zoom
 * requests from the toolbar and the read-out pass through slots here, which add the current sheet
 * writer before the view receives them. Size, visibility and page changes all end in placing or
 * raising the overlays, because they are plain children and not pages of the stack. The compare
 * view can take the drawing frame away, and RestoreDrawFrame() puts it back.
 */
#include "StackedWidgetBase.h"

#include "CommonKit.h"
#include "CompareFrame.h"
#include "Coordinator.h"
#include "DrawFrameBase.h"
#include "DrawViewBase.h"
#include "GPUDrawFrame.h"
#include "ImageInfoUI.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"
#include "ViewToolBar.h"

#include <QResizeEvent>

StackedWidgetBase::StackedWidgetBase(QWidget* parent) : QStackedWidget(parent) {}

StackedWidgetBase::~StackedWidgetBase() = default;

void StackedWidgetBase::InitDrawFrame()
{
    drawFrame = new GPUDrawFrame(this);
    addWidget(drawFrame);
    DrawViewBase* view = drawFrame->GetDrawView();
    connect(this, &StackedWidgetBase::signalScaleView, view, &DrawViewBase::slotScaleView);
    connect(this, &StackedWidgetBase::signalSetScaleFactor, view,
            qOverload<SheetWriter*, double>(&DrawViewBase::slotSetScaleFactor));
    // Toolbar and read-out are not connected to the view directly: the slots of this stack first
    // add the sheet writer that the view's slots take as their first argument.
    connect(viewToolBar, &ViewToolBar::signalSetZoomType, this, &StackedWidgetBase::slotScaleView);
    connect(viewToolBar, &ViewToolBar::signalUpdatePos, this, &StackedWidgetBase::slotUpdateToolBarPosition);
    connect(viewToolBar, &ViewToolBar::signalCloseCompare, this, &StackedWidgetBase::slotCloseCompare);
    connect(imageInfoUI, &ImageInfoUI::signalSetZoomRatio, this, &StackedWidgetBase::slotSetScaleFactor);
    connect(view, &DrawViewBase::signalEnableScaleFactor, imageInfoUI, &ImageInfoUI::slotEnableScaleFactor);
    connect(drawFrame->GetDrawFrame(), &DrawFrameBase::signalEnableScaleFactor, imageInfoUI,
            &ImageInfoUI::slotEnableScaleFactor);
    connect(view, &DrawViewBase::signalUpdateImageSize, imageInfoUI, &ImageInfoUI::slotUpdateImageSize);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalImageInfoChanged, this,
            &StackedWidgetBase::slotUpdateImageInfoUI);
}

// The position comes last because the space reserved in a compare view depends on whether the
// toolbar has just been shown or hidden.
void StackedWidgetBase::UpdateUI()
{
    slotUpdateImageInfoUI();
    const UseAreaManager* area = UseAreaManager::GetInstance();
    viewToolBar->setVisible(area->IsShortCutToolVisible());
    imageInfoUI->setVisible(area->IsStatusModuleVisible());
    slotUpdateToolBarPosition();
}

void StackedWidgetBase::slotUpdateImageInfoUI() {}

void StackedWidgetBase::slotUpdateToolBarPosition()
{
    if (!viewToolBar)
        return;
    // Centres the toolbar vertically. In a stack of 800 x 600 with a toolbar of 35 x 430 and a
    // scaled margin of 30, it lands at x = 735, y = 85, and a compare view then reserves 800 - 735
    // = 65 pixels.
    viewToolBar->setGeometry(width() - CommonKit::GetActualSize(30) - viewToolBar->width(),
                             height() / 2 - viewToolBar->height() / 2, viewToolBar->width(),
                             viewToolBar->height());
    viewToolBar->raise();
    // The compare view's panes stay clear of the toolbar; a single view
    // keeps it floating over the image.
    if (auto* compare = qobject_cast<CompareFrame*>(currentWidget()))
        compare->SetRightReserve(viewToolBar->isVisibleTo(this) ? width() - viewToolBar->x() : 0);
}

// Resize events can arrive before the subclass has created the overlays and the frame, hence the
// null checks. Each resize fits the image again, which replaces a zoom factor the user had chosen.
void StackedWidgetBase::resizeEvent(QResizeEvent* event)
{
    QStackedWidget::resizeEvent(event);
    if (imageInfoUI) {
        imageInfoUI->setGeometry(0, height() - imageInfoUI->height() - 5, imageInfoUI->width(),
                                 imageInfoUI->height());
        imageInfoUI->raise();
    }
    slotUpdateToolBarPosition();
    if (drawFrame)
        drawFrame->GetDrawView()->slotZoomFit();
}

// While an automatic count runs, closing the comparison only resets the main store's process type
// to 0 and leaves the compare setting alone. Otherwise the change goes through the settings hub.
void StackedWidgetBase::slotCloseCompare()
{
    if (ObjectTally::GetInstance()->IsAutoCountStart()) {
        if (PictureStore* main = Coordinator::GetInstance()->GetPictureStoreMain())
            main->SetProcessType(0);
        return;
    }
    SettingsHub::GetInstance()->SetCompareView();
}

void StackedWidgetBase::slotScaleView(int type)
{
    emit signalScaleView(Coordinator::GetInstance()->GetSheetWriter(), type);
}

void StackedWidgetBase::slotSetScaleFactor(double scaleFactor)
{
    emit signalSetScaleFactor(Coordinator::GetInstance()->GetSheetWriter(), scaleFactor);
}

void StackedWidgetBase::RestoreDrawFrame()
{
    // insertWidget() makes the frame a child of this stack again. It has to happen before a page
    // is chosen, because the display mode is used directly as a page index and relies on the frame
    // being page 0.
    insertWidget(0, drawFrame);
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    if (spectrum->IsDisplayModeGeneral()) {
        setCurrentIndex(0);
        drawFrame->raise();
        drawFrame->show();
        drawFrame->GetDrawView()->slotZoomFit();
    } else {
        setCurrentIndex(spectrum->GetDisplayMode());
    }
    // Showing or raising a page can cover the overlays, so they are raised last.
    RaiseOverlays();
}

void StackedWidgetBase::RaiseOverlays()
{
    if (imageInfoUI)
        imageInfoUI->raise();
    if (viewToolBar)
        viewToolBar->raise();
}
