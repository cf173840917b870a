/*
 * Builds the left panel page and the centre page of the still-image side and keeps both in step
 * with the settings hub and the coordinator. CreatePanelPage and CreateCenterPage fill the widget
 * pointers, while the deck and display-mode updates read them. These pointers clear themselves
 * when Qt deletes a widget, so the updates test them and can run before a page is made or after it
 * is gone. The hub's signal drives the deck update. The shown centre page follows the display
 * mode, with the compare view having the last word.
 */
#include "ImageUI.h"

#include "Coordinator.h"
#include "DisplayModeUIManager.h"
#include "DockShell.h"
#include "ImageNavigateUI.h"
#include "GPUDrawFrame.h"
#include "ImageStackedWidget.h"
#include "MultiImageWidget.h"
#include "ObjectTally.h"
#include "PaneHostCommon.h"
#include "PictureStore.h"
#include "SettingsHub.h"
#include "spectrum/ImageSpectrumStackedWidget.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

ImageUI::ImageUI()
{
    // Connected before any page exists, so the slot has to cope with null widgets.
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateImagePanelDeck, this,
            &ImageUI::slotUpdateImagePanelDeck);
}

ImageUI::~ImageUI() = default;

void ImageUI::LoadPluginUI(QWidget* parent)
{
    LoadUIPluginAndInitUI(PaneHosts::PluginFolder(QStringLiteral("image")), parent, true);
}

QWidget* ImageUI::CreatePanelPage()
{
    // The page has no parent, so the caller must place it. A further call builds another page, and
    // navigateUI and imageTabs then point into the newest one.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 10, 0, 0);
    navigateUI = new ImageNavigateUI(nullptr);
    layout->addWidget(navigateUI);
    imageTabs = GetScrollArea(4, 6, {tr("Adjustment"), tr("Process"), tr("Automatic Counting")},
                              QStringLiteral("Image"));
    // The stored tab is restored before currentChanged is connected, so restoring it does not
    // write back to the hub.
    imageTabs->setCurrentIndex(SettingsHub::GetInstance()->GetLeftUIIndex());
    connect(imageTabs, &QTabWidget::currentChanged, this, &ImageUI::slotImageTabWidgetCurrentChanged);
    layout->addWidget(imageTabs);
    return page;
}

QWidget* ImageUI::CreateCenterPage(QWidget* parent)
{
    // Later calls ignore `parent` and return the same frame. Once that frame has been deleted the
    // pointer is null and a new set is built.
    if (multiImage)
        return multiImage;
    stillStack = new ImageStackedWidget(parent);
    spectrumStack = new ImageSpectrumStackedWidget(parent);
    pageStack = new QStackedWidget(parent);
    // The order of these two calls fixes the page numbers, still 0 and spectrum 1, which
    // ShowViewPage and PaneHosts::ShowDisplayModePage use as plain indices.
    pageStack->addWidget(stillStack);
    pageStack->addWidget(spectrumStack);
    multiImage = new MultiImageWidget(parent);
    multiImage->SetWidget(pageStack);
    if (PictureStore* store = Coordinator::GetInstance()->GetPictureStore())
        connect(store, &PictureStore::signalCurrentFileFrameNumber, multiImage,
                &MultiImageWidget::SlotCurrentFileFrameNumber);
    return multiImage;
}

void ImageUI::UpdateDisplayMode()
{
    // This call picks the page by display mode alone and informs the spectrum stack; ShowViewPage
    // then corrects the page for the compare view. With display mode 1 in the compare view the
    // index goes to 1 and back to 0. In the reverse order it would stay at 1.
    PaneHosts::ShowDisplayModePage(pageStack, spectrumStack);
    ShowViewPage();
}

void ImageUI::ShowViewPage()
{
    if (!pageStack)
        return;
    if (SettingsHub::GetInstance()->GetViewType() == SettingsHub::ImageCompareView)
        pageStack->setCurrentIndex(0);
    else
        pageStack->setCurrentIndex(DisplayModeUIManager::GetInstance()->getDisplayMode() == 0 ? 0 : 1);
}

void ImageUI::slotImageTabWidgetCurrentChanged(int index)
{
    SettingsHub::GetInstance()->SetLeftUIIndex(index);
}

void ImageUI::slotUpdateImagePanelDeck()
{
    // Refreshed ahead of the counting test, so the still stack is updated during a counting run
    // too.
    if (stillStack)
        stillStack->UpdateUI();
    // A counting run decides itself which panes it leaves usable.
    if (ObjectTally::GetInstance()->IsAutoCountStart())
        return;
    Coordinator* coordinator = Coordinator::GetInstance();
    const PictureStore* store = coordinator->GetPictureStore();
    // A 32-bit image disables the panes even when the coordinator reports the image as enabled.
    // Without a store only the coordinator's answer counts.
    const bool enabled = coordinator->IsImageEnabled() && !(store && store->Is32BitMat());
    for (int i = plugins.size() - 1; i >= 0; --i) {
        HVControlInterface* plugin = plugins.at(i);
        // Called before setEnabled, so the enabled state set here is the last one applied.
        // Plug-ins without a pane are updated as well.
        plugin->UpdatePanelDeck();
        if (DockShell* pane = plugin->GetWidget())
            pane->setEnabled(enabled);
    }
    if (navigateUI)
        navigateUI->slotUpdateUI();
    if (pageStack) {
        const PictureStore* main = coordinator->GetPictureStoreMain();
        const PictureStore* second = coordinator->GetPictureStoreEx();
        // A missing store counts as one without an image. The stack is disabled only if neither
        // store has one: with no main store but an image in the second, it stays enabled.
        const bool empty = (!main || main->IsNonImage()) && (!second || second->IsNonImage());
        pageStack->setEnabled(!empty);
    }
}

ImageStackedWidget* ImageUI::GetImageStackedWidget() const
{
    return stillStack;
}

QStackedWidget* ImageUI::GetImagePageStack() const
{
    return pageStack;
}

MultiImageWidget* ImageUI::GetMultiImageWidget() const
{
    return multiImage;
}

QTabWidget* ImageUI::GetImageTabWidget() const
{
    return imageTabs;
}

ImageNavigateUI* ImageUI::GetImageNavigateUI() const
{
    return navigateUI;
}

ImageSpectrumStackedWidget* ImageUI::GetSpectrumStackedWidget() const
{
    return spectrumStack;
}
