// Every change of the current view applied to the stacks, the docks, the
// compare view and the live preview.
#include "ShellFrame.h"

#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "CenterStackedWidget.h"
#include "CompareChildFrame.h"
#include "CompareFrame.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "FileSystemView.h"
#include "FilmStrip.h"
#include "GPUDrawFrame.h"
#include "HistogramCalculateManager.h"
#include "IconRender.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "LiveView.h"
#include "ObjectTally.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "ShellFrameLog.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "ViewRegistry.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>

// Takes no view argument: the view type and both stack indices come from SettingsHub, so they must
// be stored there before this runs. The stacks change page first, then the compare frame is placed
// or taken out, then the preview follows.
void ShellFrame::slotSwitchView()
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const int view = hub->GetViewType();
    const int leftIndex = hub->GetLeftStackedWidgetIndex();
    if (leftStack)
        leftStack->setCurrentIndex(leftIndex);
    if (centerStack)
        centerStack->setCurrentIndex(hub->GetCenterStackedWidgetIndex());
    ViewRegistry::UpdateBottomTabWidget(leftIndex);
    if (view == SettingsHub::FileView) {
        fileSystemView->StartFolderChecked();
        if (iconRender)
            iconRender->StartFolderChecked();
    } else {
        fileSystemView->StopFolderChecked();
        if (iconRender)
            iconRender->StopFolderChecked();
    }
    CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget();
    ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget();
    if (liveStack)
        qCDebug(lcShellFrame, "camera  %d", liveStack->count());

    // The three helpers use both stacks without null checks, so this test is their precondition.
    if (liveStack && stillStack) {
        if (view == SettingsHub::CameraCompareView)
            ShowCameraCompare();
        else if (view == SettingsHub::ImageCompareView)
            ShowImageCompare();
        else
            LeaveCompare(view);
    }
    // The compare frame is in the ordinary image view, also while a
    // spectrometer display mode shows stills as spectra.
    imageUI->ShowViewPage();

    Coordinator* coordinator = Coordinator::GetInstance();
    if (view == SettingsHub::CameraView && ObjectTally::GetInstance()->IsAutoCountStart()) {
        if (PictureStore* main = coordinator->GetPictureStoreMain())
            main->SetProcessType(0);
    }
    coordinator->UpdateSheetWriter();
    // The preview runs only in the camera and camera-compare views; a switch to any other view,
    // image compare included, stops it.
    if (DeviceCore::GetInstance()) {
        if (view == SettingsHub::CameraView || view == SettingsHub::CameraCompareView)
            LiveView::GetInstance()->StartPreview();
        else
            LiveView::GetInstance()->StopPreview();
        SpectrumUIManager::GetInstance()->UpdateDisplayModeProperty();
    }
    if (centerStack)
        centerStack->RaiseOverlayButtons();
    UpdateViewStacks();
    FilmStrip::GetInstance()->SetCompareSubMenuChecked(view == SettingsHub::CameraCompareView ||
                                                       view == SettingsHub::ImageCompareView);
}

// One compare frame serves both stacks. addWidget reparents it, so it is added only when this
// stack does not hold it yet, and going from one compare view to the other moves the same widget
// across.
void ShellFrame::HostCompareFrame(StackedWidgetBase* stack)
{
    if (stack->indexOf(compareFrame) < 0)
        stack->addWidget(compareFrame);
    stack->setCurrentWidget(compareFrame);
    // Raised after the page change, since the new current page could otherwise cover the overlays.
    stack->RaiseOverlays();
    // Places the toolbar, and keeps the panes clear of it.
    stack->slotUpdateToolBarPosition();
}

void ShellFrame::ShowCameraCompare()
{
    CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget();
    ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget();
    HostCompareFrame(liveStack);
    GPUDrawFrame* first = compareFrame->GetFirstFrame();
    // The first frame tells the state. Null means the panes are empty and get filled; the image
    // stack's own frame means image compare was up, so the panes are released and refilled.
    // Otherwise the live frame is already in place, as on a return from the file view, and nothing
    // is reseated.
    if (!first || first == stillStack->GetDrawFrame()) {
        // Coming from the image-compare view: its frames go home first.
        if (first)
            compareFrame->ReleaseFrames();
        GPUDrawFrame* liveFrame = liveStack->GetDrawFrame();
        liveStack->removeWidget(liveFrame);
        compareFrame->SetFirstFrame(liveFrame, nullptr, QString());
        PictureStore* store = Coordinator::GetInstance()->GetPictureStore();
        compareFrame->SetSecondFrame(stillStack->GetDrawFrame(), store, store ? store->GetFileInfo() : QString());
    }
    compareFrame->show();
    stillStack->GetCompareDrawFrame()->hide();
}

void ShellFrame::ShowImageCompare()
{
    CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget();
    ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget();
    HostCompareFrame(stillStack);
    GPUDrawFrame* first = compareFrame->GetFirstFrame();
    // Mirror of the test in ShowCameraCompare. Only the live frame has to go back to its stack
    // here; the still frame goes straight in again, this time as the first frame.
    if (!first || first == liveStack->GetDrawFrame()) {
        if (first) {
            // Coming from the camera-compare view: the live frame goes home.
            compareFrame->ReleaseFrames();
            liveStack->RestoreDrawFrame();
        }
        Coordinator* coordinator = Coordinator::GetInstance();
        PictureStore* main = coordinator->GetPictureStoreMain();
        PictureStore* second = coordinator->GetPictureStoreEx();
        compareFrame->SetFirstFrame(stillStack->GetDrawFrame(), main, main ? main->GetFileInfo() : QString());
        compareFrame->SetSecondFrame(stillStack->GetCompareDrawFrame(), second,
                                     second ? second->GetFileInfo() : QString());
    }
    compareFrame->show();
}

// The stack whose current page is the compare frame tells which compare view is being left. If
// neither shows it, this is an ordinary switch and nothing changes.
void ShellFrame::LeaveCompare(int view)
{
    // The file view leaves a compare view in place, so returning shows it.
    if (view == SettingsHub::FileView)
        return;
    CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget();
    ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget();
    if (liveStack->currentWidget() == compareFrame) {
        compareFrame->ReleaseFrames();
        liveStack->removeWidget(compareFrame);
        // Camera compare borrowed one frame from each stack, so both are restored; image compare
        // took both of its frames from the image stack, so the other branch restores only that
        // one.
        liveStack->RestoreDrawFrame();
        stillStack->RestoreDrawFrame();
        compareFrame->hide();
    } else if (stillStack->currentWidget() == compareFrame) {
        stillStack->removeWidget(compareFrame);
        stillStack->RestoreDrawFrame();
        Coordinator* coordinator = Coordinator::GetInstance();
        // Image compare also has a comparison to end in the coordinator and a second store whose
        // image is closed; camera compare showed the current store and leaves it open.
        coordinator->QuitCompare();
        if (PictureStore* second = coordinator->GetPictureStoreEx())
            second->CloseImage();
        compareFrame->hide();
        compareFrame->ReleaseFrames();
        stillStack->GetCompareDrawFrame()->hide();
    }
}

void ShellFrame::UpdateViewStacks()
{
    if (CameraStackedWidget* liveStack = cameraUI->GetCameraStackedWidget())
        liveStack->UpdateUI();
    if (ImageStackedWidget* stillStack = imageUI->GetImageStackedWidget())
        stillStack->UpdateUI();
}

// The live histogram tab is recognised by its translated title, not its position, so the tab must
// be titled with the same translated text. With no tab widget, or an index of -1 when no tab is
// left, the statistics are switched off; the index is stored in either case.
void ShellFrame::slotBottomTabWidgetCurrentChanged(int index)
{
    const bool live = bottomTabs && bottomTabs->tabText(index) == tr("Histogram(Live)");
    HistogramCalculateManager::GetInstance()->SetHistogramStatisticsState(live);
    SettingsHub::GetInstance()->SetBottomUIIndex(index);
}

void ShellFrame::slotUpdateImageCompareFrame()
{
    if (SettingsHub::GetInstance()->GetViewType() != SettingsHub::ImageCompareView)
        return;
    Coordinator* coordinator = Coordinator::GetInstance();
    // Exactly one pane is checked: the left one while the current store is the main store, the
    // right one otherwise.
    const bool main = coordinator->GetPictureStore() == coordinator->GetPictureStoreMain();
    compareFrame->GetLeftPane()->SetChecked(main);
    compareFrame->GetRightPane()->SetChecked(!main);
}

void ShellFrame::slotDisplayModeChange()
{
    cameraUI->UpdateDisplayMode();
    imageUI->UpdateDisplayMode();
}

void ShellFrame::UpdateObserver(int id, void*)
{
    if (id != NotifyId::PaneConfigChanged)
        return;
    // Widgets may be touched only in the GUI thread, so a notification from another thread is
    // queued to this object's thread and the stacks update later, after this call has returned.
    if (QThread::currentThread() == thread())
        UpdateViewStacks();
    else
        QMetaObject::invokeMethod(this, [this] { UpdateViewStacks(); }, Qt::QueuedConnection);
}
