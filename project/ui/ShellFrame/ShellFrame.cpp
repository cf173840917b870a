// Construction of the main window's content and its four containers.
#include "ShellFrame.h"

#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "CenterStackedWidget.h"
#include "CompareFrame.h"
#include "Coordinator.h"
#include "DockWheelGuard.h"
#include "FileSystemView.h"
#include "GaugeDesk.h"
#include "IconRender.h"
#include "GPUDrawFrame.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "MeasureUI.h"
#include "PaneHostCommon.h"
#include "SettingsHub.h"
#include "ShellFrameLog.h"
#include "SignalHub.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"
#include "WidgetSwitchUI.h"

#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {
// Set by GetInstance and cleared by the destructor, so a call after deletion would build a new
// object instead of returning a dead one.
ShellFrame* instance = nullptr;
}

ShellFrame* ShellFrame::GetInstance()
{
    // The pointer is set only after the constructor has returned. Code that runs during
    // construction must not call GetInstance, or it would start building a second frame.
    if (!instance)
        instance = new ShellFrame;
    return instance;
}

ShellFrame::ShellFrame()
{
    // Made without a parent; the left stack takes ownership when InitMainUI adds it. The compare
    // frame below also has no parent and stays owned by this object.
    fileSystemView = new FileSystemView(nullptr);
    connect(fileSystemView, &FileSystemView::sglSwitchToPreviousView, SettingsHub::GetInstance(),
            &SettingsHub::slotFileViewReturn);
    cameraUI = new CameraUI;
    imageUI = new ImageUI;
    measureUI = new MeasureUI;
    compareFrame = new CompareFrame(nullptr);
    compareFrame->ConnectFramePressed(Coordinator::GetInstance());
    GlobalAttachObserver(this);
    connect(Coordinator::GetInstance(), &Coordinator::signalUpdateImageCompareFrame, this,
            &ShellFrame::slotUpdateImageCompareFrame);
    connect(SpectrumUIManager::GetInstance(), &SpectrumUIManager::signalDisplayModeChange, this,
            &ShellFrame::slotDisplayModeChange);
}

ShellFrame::~ShellFrame()
{
    // Detached before any part is deleted, so that no notification reaches UpdateObserver while
    // the parts are going away.
    GlobalDetachObserver(this);
    disconnect();
    // The compare view may hold the stacks' drawing frames: they go home
    // before it is deleted.
    compareFrame->ReleaseFrames();
    // The two stacks have different types, so both are cast to their common base to be walked in
    // one list. This must happen while cameraUI and imageUI still exist.
    for (StackedWidgetBase* stack : {static_cast<StackedWidgetBase*>(cameraUI->GetCameraStackedWidget()),
                                     static_cast<StackedWidgetBase*>(imageUI->GetImageStackedWidget())}) {
        // A frame whose parent is not its own stack is on loan and is fetched back; one that is
        // already at home is left alone.
        if (stack && stack->GetDrawFrame() && stack->GetDrawFrame()->parentWidget() != stack)
            stack->RestoreDrawFrame();
    }
    delete compareFrame;
    // Owned by the window's stacks once placed: deleted here only when
    // never placed, or still there (a widget leaves its parent when deleted).
    delete iconRender.data();
    // The guarded pointer turns null if the window has already deleted the view, and deleting null
    // does nothing.
    delete fileSystemView.data();
    delete measureUI;
    delete imageUI;
    delete cameraUI;
    if (instance == this)
        instance = nullptr;
}

FileSystemView* ShellFrame::GetFileSystemView() const
{
    // Null once the window's stack has deleted the view, so callers that may run during shutdown
    // have to check.
    return fileSystemView;
}

IconRender* ShellFrame::GetIconRender() const
{
    return iconRender;
}

// The containers are made first, then the panes are loaded, then the pages are filled. The right
// and bottom steps return null without their tab widgets, so those must exist before the calls.
void ShellFrame::InitMainUI(QWidget* parent)
{
    // The views register their scenes with the coordinator (steps 3 and 4)
    // before the connections to its image managers are made.
    centerStack = new CenterStackedWidget(parent);
    GaugeDesk::SetParentWidget(parent);
    centerStack->addWidget(cameraUI->CreateCenterPage(parent));
    centerStack->addWidget(imageUI->CreateCenterPage(parent));
    // Called for its effect: it adds the thumbnail grid after the camera and still image pages and
    // makes the connections. The getter of the same name without a parameter only returns the
    // stack.
    GetCenterStackedWidget(parent);
    leftStack = new QStackedWidget(parent);
    rightTabs = new QTabWidget(parent);
    bottomTabs = new QTabWidget(parent);
    LoadPluginUI(parent);
    // The left pages follow the order of the centre pages: camera, still image, files.
    leftStack->addWidget(cameraUI->CreatePanelPage());
    leftStack->addWidget(imageUI->CreatePanelPage());
    leftStack->addWidget(fileSystemView);
    GetRightTabWidget(parent);
    GetBottomTabWidget(parent);
    // The wheel over the side docks scrolls their pages, not the values of
    // the controls the pointer passes.
    if (DockWheelGuard* wheel = DockWheelGuard::GetInstance()) {
        // Only the left stack and the right tabs are guarded; the bottom tabs keep their normal
        // wheel behaviour.
        wheel->Guard(leftStack);
        wheel->Guard(rightTabs);
    }
    // The still image view registered its scene last, which made its manager
    // the current one; the program starts in a view of its own (the camera
    // view with a camera), so the current manager follows that view, and
    // the bottom tabs and measurement panes serve it from the start.
    Coordinator::GetInstance()->UpdateSheetWriter();
}

void ShellFrame::LoadPluginUI(QWidget* parent)
{
    qCDebug(lcShellFrame, "LoadUIPluginAndInit");
    cameraUI->LoadPluginUI(parent);
    imageUI->LoadPluginUI(parent);
    measureUI->LoadPluginUI(parent);
    qCDebug(lcShellFrame, "LoadUIPluginAndInit end");
}

// Adds the same three pages that InitMainUI adds itself, so use one or the other: after InitMainUI
// it would put further panel pages into the stack.
QStackedWidget* ShellFrame::GetLeftStackedWidget(QWidget* parent)
{
    if (!leftStack)
        leftStack = new QStackedWidget(parent);
    leftStack->addWidget(cameraUI->CreatePanelPage());
    leftStack->addWidget(imageUI->CreatePanelPage());
    leftStack->addWidget(fileSystemView);
    return leftStack;
}

// Builds all four tabs and then takes the spectrum away outside the physics area, which leaves
// three. slotUpdateUseArea relies on these two counts.
QTabWidget* ShellFrame::GetRightTabWidget(QWidget*)
{
    if (!rightTabs)
        return nullptr;
    rightTabs->addTab(GetSpectrumWidget(), tr("Spectrum"));
    rightTabs->addTab(GetDataAnalysisWidget(), tr("Analysis"));
    rightTabs->addTab(GetToolPropertyWidget(), tr("Tool Properties"));
    rightTabs->addTab(GetReportWidget(), tr("Report"));
    if (!UseAreaManager::GetInstance()->IsPhysicsArea()) {
        QWidget* spectrum = rightTabs->widget(0);
        // removeTab takes the page out of the tabs but does not delete it, so the pointer is
        // fetched first and the page is handed to DropPage.
        rightTabs->removeTab(0);
        PaneHosts::DropPage(spectrum);
    }
    // Restored after the spectrum tab may have gone, so the index counts the tabs really present,
    // and before currentChanged is connected, so that filling the tabs does not overwrite the
    // stored index.
    rightTabs->setCurrentIndex(SettingsHub::GetInstance()->GetRightUIIndex());
    rightTabs->tabBar()->setStyleSheet(PaneHosts::TabStyleSheet(rightTabs->count()));
    connect(rightTabs, &QTabWidget::currentChanged, this, &ShellFrame::slotRightTabWidgetCurrentChanged,
            Qt::UniqueConnection);
    return rightTabs;
}

void ShellFrame::slotRightTabWidgetCurrentChanged(int index)
{
    SettingsHub::GetInstance()->SetRightUIIndex(index);
}

// The number of tabs tells the present state: 3 without the spectrum, 4 with it. If the area is
// reported again unchanged, neither branch runs and no page is added or dropped twice.
void ShellFrame::slotUpdateUseArea()
{
    // The signal is connected while the centre stack is being filled, before the right tabs are
    // made, so it may arrive without them.
    if (!rightTabs)
        return;
    const bool physics = UseAreaManager::GetInstance()->IsPhysicsArea();
    if (physics && rightTabs->count() == 3) {
        rightTabs->insertTab(0, GetSpectrumWidget(), tr("Spectrum"));
        // The new page took the spectrum panes from the one dropped before.
        PaneHosts::DropEmptiedPages();
    } else if (!physics && rightTabs->count() == 4) {
        QWidget* spectrum = rightTabs->widget(0);
        rightTabs->removeTab(0);
        PaneHosts::DropPage(spectrum);
    }
    // The count is taken from the area: after the branches above it is 4 for physics and 3
    // otherwise.
    rightTabs->tabBar()->setStyleSheet(PaneHosts::TabStyleSheet(physics ? 4 : 3));
}

QTabWidget* ShellFrame::GetBottomTabWidget(QWidget* parent)
{
    if (!bottomTabs)
        return nullptr;
    bottomTabs->setObjectName(QStringLiteral("BottomTabWidget"));
    bottomTabs->setStyleSheet(QStringLiteral("QTabBar::tab:selected{color:black;}"));
    widgetSwitchUI = new WidgetSwitchUI(parent);
    connect(SettingsHub::GetInstance(), &SettingsHub::signalSwitchView, this, &ShellFrame::slotSwitchView,
            Qt::UniqueConnection);
    bottomTabs->addTab(widgetSwitchUI, tr("File Preview"));
    // The hosts add their pages after the file preview, so the order of these three calls is the
    // order of the tabs, and the stored index depends on it.
    SetCameraBottomPanelDeckPanel(bottomTabs);
    SetImageBottomPanelDeckPanel(bottomTabs);
    SetMeasureBottomPanelDeckPanel(bottomTabs);
    // As with the right tabs, the stored index is set once all pages are in and before changes are
    // saved.
    bottomTabs->setCurrentIndex(SettingsHub::GetInstance()->GetBottomUIIndex());
    connect(bottomTabs, &QTabWidget::currentChanged, this, &ShellFrame::slotBottomTabWidgetCurrentChanged,
            Qt::UniqueConnection);
    return bottomTabs;
}

// Used at start and again by slotUpdateUseArea, when the spectrum tab returns after its earlier
// page was dropped.
QWidget* ShellFrame::GetSpectrumWidget()
{
    return measureUI->GetPage(11, tr("Spectrum"), QString());
}

QWidget* ShellFrame::GetDataAnalysisWidget()
{
    return measureUI->GetPage(7, tr("Analysis"), QStringLiteral("Measure"));
}

QWidget* ShellFrame::GetToolPropertyWidget()
{
    return measureUI->GetPage(8, tr("Tool Properties"), QStringLiteral("Measure"));
}

QWidget* ShellFrame::GetReportWidget()
{
    return measureUI->GetPage(9, tr("Report"), QStringLiteral("Report"));
}

QWidget* ShellFrame::GetCameraPanelDeckScrollArea()
{
    return cameraUI->CreatePanelPage();
}

QWidget* ShellFrame::GetImagePanelDeckScrollArea()
{
    return imageUI->CreatePanelPage();
}

// Refreshes the camera and the measurement panes; the image host is not asked.
void ShellFrame::UpdateUI()
{
    cameraUI->UpdateUI();
    measureUI->UpdateUI();
}

void ShellFrame::ActivateMeasurePanelDeck()
{
    measureUI->UpdateUI();
}

void ShellFrame::SetCameraBottomPanelDeckPanel(QTabWidget* tabs)
{
    cameraUI->SetBottomPanelDeckPanel(tabs);
}

void ShellFrame::SetImageBottomPanelDeckPanel(QTabWidget* tabs)
{
    imageUI->SetBottomPanelDeckPanel(tabs);
}

void ShellFrame::SetMeasureBottomPanelDeckPanel(QTabWidget* tabs)
{
    measureUI->SetBottomPanelDeckPanel(tabs);
}
