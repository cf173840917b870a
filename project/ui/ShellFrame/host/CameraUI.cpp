/*
 * Builds the camera's left panel page and centre page and keeps both in step with the camera's
 * state. A settings hub signal leads through the event loop to UpdateUI, which refreshes the panes
 * first, then the capture buttons, tabs, live stack, zone shapes and bottom tabs. The chosen tab
 * is kept in the hub, so it outlives the rebuilding of the tabs. Widgets are held by QPointer
 * because their Qt parents may destroy them first.
 */
#include "CameraUI.h"

#include "CameraStackedWidget.h"
#include "CapturePreviewUI.h"
#include "Coordinator.h"
#include "spectrum/CameraSpectrumStackedWidget.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "DockShell.h"
#include "PaneHostCommon.h"
#include "SettingsHub.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

CameraUI::CameraUI() : capturePreviewUI(new CapturePreviewUI(nullptr))
{
    // Queued, so the tabs and panes are not rebuilt inside the call that emits the signal.
    connect(SettingsHub::GetInstance(), &SettingsHub::signalUpdateCameraPanelDeck, this, &CameraUI::slotUpdateUI,
            Qt::QueuedConnection);
}

CameraUI::~CameraUI()
{
    // The bar belongs to a panel page once one was made.
    if (capturePreviewUI && !capturePreviewUI->parent())
        delete capturePreviewUI;
}

void CameraUI::LoadPluginUI(QWidget* parent)
{
    LoadUIPluginAndInitUI(PaneHosts::PluginFolder(QStringLiteral("camera")), parent, true);
}

QWidget* CameraUI::CreatePanelPage()
{
    cameraTabs = GetScrollArea(0, 3, {tr("Camera"), tr("Adjustment"), tr("Hardware"), tr("Acquisition")},
                               QStringLiteral("Camera"));
    connect(cameraTabs, &QTabWidget::currentChanged, this, &CameraUI::slotCameraTabWidgetCurrentChanged);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 10, 0, 0);
    // The layout gives the one capture bar to this page as its parent, taking it away from an
    // earlier page.
    layout->addWidget(capturePreviewUI);
    layout->addWidget(cameraTabs);
    // Runs after cameraTabs is set, as UpdateTabs fills in the tabs and restores the stored index
    // on it.
    UpdateUI();
    return page;
}

// Later calls reuse both views: adding them to the new stack moves them out of the previous one,
// and UpdateDisplayMode acts on the newest stack only.
QStackedWidget* CameraUI::CreateCenterPage(QWidget* parent)
{
    if (!liveStack) {
        liveStack = new CameraStackedWidget(parent);
        spectrumStack = new CameraSpectrumStackedWidget(parent);
    }
    auto* pages = new QStackedWidget(parent);
    pages->addWidget(liveStack);
    pages->addWidget(spectrumStack);
    centerPage = pages;
    return pages;
}

void CameraUI::UpdateDisplayMode()
{
    PaneHosts::ShowDisplayModePage(centerPage, spectrumStack);
}

void CameraUI::slotCameraTabWidgetCurrentChanged(int index)
{
    SettingsHub::GetInstance()->SetCameraUIIndex(index);
}

void CameraUI::slotUpdateUI()
{
    UpdateUI();
}

void CameraUI::UpdateUI()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    // Without a camera no pane is usable. With one, each pane's own rule
    // decides in its update: a reconnect gives back only the panes that
    // this host disabled, before they update, and never enables a pane
    // that locked itself.
    if (camera) {
        for (const QPointer<DockShell>& pane : qAsConst(disabledWithoutCamera))
            if (pane)
                pane->setEnabled(true);
        disabledWithoutCamera.clear();
    }
    for (int i = plugins.size() - 1; i >= 0; --i) {
        HVControlInterface* plugin = plugins.at(i);
        // The pane applies its own rule first, so that without a camera the disabling below has
        // the last word.
        plugin->UpdatePanelDeck();
        DockShell* pane = plugin->GetWidget();
        if (!camera && pane) {
            pane->setEnabled(false);
            // Updates can repeat while no camera is open; each pane is listed once.
            if (!disabledWithoutCamera.contains(pane))
                disabledWithoutCamera.append(pane);
        }
    }
    if (capturePreviewUI)
        capturePreviewUI->slotUpdateUI();
    // Without a camera the tabs stay as they were last built.
    if (camera)
        UpdateTabs(camera->IsSupportHardWare());
    if (liveStack)
        liveStack->UpdateUI();
    DeviceProfile::GetInstance()->UpdateZoneShapes();
    ViewRegistry::UpdateBottomTabWidget(Coordinator::GetInstance()->IsCameraView() ? 0 : 1);
}

void CameraUI::UpdateTabs(bool hardware)
{
    if (!cameraTabs)
        return;
    // Removing and adding tabs changes the current index. With signals on,
    // slotCameraTabWidgetCurrentChanged would store these passing values over the user's choice.
    const bool blocked = cameraTabs->blockSignals(true);
    QList<QWidget*> removed;
    // The first two tabs stay. Index 2 is removed repeatedly because later tabs move down, and
    // removeTab does not delete the page, so the pages are collected for DropPage.
    while (cameraTabs->count() > 2) {
        removed.append(cameraTabs->widget(2));
        cameraTabs->removeTab(2);
    }
    if (hardware)
        cameraTabs->addTab(GetWidget(2, tr("Hardware"), QStringLiteral("Camera")), tr("Hardware"));
    cameraTabs->addTab(GetWidget(3, tr("Acquisition"), QStringLiteral("Camera")), tr("Acquisition"));
    // The new pages took the panes over (the hardware page of a camera
    // without hardware settings keeps its panes, unshown).
    for (QWidget* old : qAsConst(removed))
        PaneHosts::DropPage(old);
    // Restored while signals are still blocked. Acquisition sits at index 3 with hardware and at
    // index 2 without it.
    cameraTabs->setCurrentIndex(SettingsHub::GetInstance()->GetCameraUIIndex());
    cameraTabs->blockSignals(blocked);
    cameraTabs->tabBar()->setStyleSheet(PaneHosts::TabStyleSheet(hardware ? 4 : 3));
}

// Null before the first CreateCenterPage and again after the view is destroyed.
CameraStackedWidget* CameraUI::GetCameraStackedWidget() const
{
    return liveStack;
}

QTabWidget* CameraUI::GetCameraTabWidget() const
{
    return cameraTabs;
}

CapturePreviewUI* CameraUI::GetCapturePreviewUI() const
{
    return capturePreviewUI;
}

QStackedWidget* CameraUI::GetCenterPage() const
{
    return centerPage;
}

CameraSpectrumStackedWidget* CameraUI::GetSpectrumStackedWidget() const
{
    return spectrumStack;
}
