/*
 * Assembles the main window from widgets that ShellFrame supplies and places them in the centre
 * and in three fixed docks. The settings hub holds the panel flags, and slotUpdateDockWidget
 * copies them to the docks whenever the centre stack asks for it. SetSidePanelsVisible goes the
 * other way round: it writes the flags and then triggers the refresh through the centre stack.
 * Apart from the layout, a timer compares the memory load with a limit and may open a modal
 * warning.
 */
#include "HLMainWindow.h"

#include "CenterStackedWidget.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "NoticeBox.h"
#include "SettingsHub.h"
#include "ShellFrame.h"
#include "ShellLog.h"
#include "SignalHub.h"
#include "WaveDesk.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>

namespace {

constexpr int kMemoryCheckMs = 5000;
// Inclusive limit in percent: a load of 89 is ignored, 90 counts as full.
constexpr unsigned long kMemoryFullPercent = 90;
constexpr int kSideDockWidth = 380;
constexpr int kBottomDockHeight = 250;

} // namespace

HLMainWindow::HLMainWindow(QWidget* parent) : QMainWindow(parent), memoryLoad(&CommonKit::GetSystemMemoryUsage)
{
    setObjectName(QStringLiteral("HLMainWindow"));
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    setCentralWidget(central);
    auto* status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    setStatusBar(status);
    setWindowTitle(QStringLiteral("MainWindow"));

    ShellFrame* shell = ShellFrame::GetInstance();
    // The shell is initialised with this window before its stacks and tabs are fetched below.
    shell->InitMainUI(this);

    centerStack = shell->GetCenterStackedWidget();
    connect(centerStack, &CenterStackedWidget::signalUpdateDockWidget, this, &HLMainWindow::slotUpdateDockWidget);
    connect(this, &HLMainWindow::signalUpdateCenterStackedWidget, centerStack, &CenterStackedWidget::slotUpdateUI);
    connect(this, &HLMainWindow::signalSetBlackBackground, centerStack,
            &CenterStackedWidget::slotSetBlackBackground);
    // Takes the place of the empty "centralwidget" set above, which QMainWindow then disposes of.
    setCentralWidget(centerStack);

    // Made without content: its tabs are fetched only after WaveDesk's instance has been
    // requested.
    rightDock = MakeDock(Qt::RightDockWidgetArea, nullptr);
    rightDock->setFixedWidth(CommonKit::GetActualSize(kSideDockWidth));
    addDockWidget(Qt::RightDockWidgetArea, rightDock);
    WaveDesk::GetInstance();
    rightDock->setWidget(shell->GetRightTabWidget());

    leftDock = MakeDock(Qt::LeftDockWidgetArea, shell->GetLeftStackedWidget());
    leftDock->setFixedWidth(CommonKit::GetActualSize(kSideDockWidth));
    addDockWidget(Qt::LeftDockWidgetArea, leftDock);

    bottomDock = MakeDock(Qt::BottomDockWidgetArea, shell->GetBottomTabWidget());
    bottomDock->setFixedHeight(CommonKit::GetActualSize(kBottomDockHeight));
    // The bottom dock lies between the side docks and takes the width they
    // leave, never more: a tab that asked for more would widen the dock
    // over the right one. Its pages fit themselves to that width.
    shell->GetBottomTabWidget()->setMinimumWidth(1);
    addDockWidget(Qt::BottomDockWidgetArea, bottomDock);

    // All four corners go to the side docks, so these span the full height and the bottom dock is
    // confined between them.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // Brings the docks in line with the stored flags once before the window is first used.
    slotUpdateDockWidget();

    statusBar()->hide();
    GlobalAttachObserver(this);
    // The timer is a member and also a child. That is sound because members are destroyed before
    // the QObject base, so it has left the child list by the time the base deletes its children.
    memoryTimer.setParent(this);
    connect(&memoryTimer, &QTimer::timeout, this, &HLMainWindow::slotIfOutOfMemory);
    memoryTimer.start(kMemoryCheckMs);
}

HLMainWindow::~HLMainWindow()
{
    qCDebug(lcShell, "HLMainWindow::~HLMainWindow()");
    // No further memory check may start during teardown, and the observer list must not keep a
    // pointer to this window.
    memoryTimer.stop();
    GlobalDetachObserver(this);
}

// Creates a dock that can neither be moved, floated nor closed. Null content is accepted and
// leaves the dock to be filled by the caller. The empty title bar widget replaces the standard
// title bar.
QDockWidget* HLMainWindow::MakeDock(Qt::DockWidgetArea area, QWidget* content)
{
    auto* dock = new QDockWidget(QString(), this);
    dock->setAllowedAreas(area);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    if (content)
        dock->setWidget(content);
    dock->setTitleBarWidget(new QWidget(dock));
    return dock;
}

// The window is registered as an observer but reacts to no notification.
void HLMainWindow::UpdateObserver(int, void*)
{
}

void HLMainWindow::SetMemoryLoadSource(std::function<unsigned long()> source)
{
    // An empty function restores the system's own load, so memoryLoad can be called without a
    // check.
    memoryLoad = source ? std::move(source) : std::function<unsigned long()>(&CommonKit::GetSystemMemoryUsage);
}

// A panel shows only when both of its flags are set: visible true with checked false keeps the
// dock hidden.
void HLMainWindow::slotUpdateDockWidget()
{
    SettingsHub* hub = SettingsHub::GetInstance();
    leftDock->setVisible(hub->IsLeftUIVisible() && hub->IsLeftUIChecked());
    rightDock->setVisible(hub->IsRightUIVisible() && hub->IsRightUIChecked());
    bottomDock->setVisible(hub->IsBottomUIVisible() && hub->IsBottomUIChecked());
}

void HLMainWindow::slotIfOutOfMemory()
{
    // The timer fires on while the modal warning is open: one at a time.
    if (memoryWarningOff || memoryWarningShown)
        return;
    // A full memory matters here only while images are open: a load of 95 with no image stays
    // silent.
    if (memoryLoad() < kMemoryFullPercent || Coordinator::GetInstance()->GetOpenImageCount() <= 0)
        return;
    const QString text =
        tr("The RAM is full, if you continue to operate, such as measure, stitch or EDF, the results may not be "
           "saved.") +
        "\r\n\r\n" + tr("The following ways to free RAM are recommended:") + "\r\n" +
        tr("1. Clean up the thumbnails;") + "\r\n" + tr("2. Close the third party applications.") + "\r\n";
    memoryWarningShown = true;
    // The warning runs a nested event loop in which this window can be deleted. The guarded
    // pointer turns null then, and no member may be touched after that.
    QPointer<HLMainWindow> self(this);
    const int result = NoticeBox::ExtendAbout(this, tr("Warning"), text);
    if (!self)
        return; // the window went while its warning was open
    memoryWarningShown = false;
    // A non-zero result ends the warnings for the lifetime of this window; 0 leaves the check
    // active.
    if (result != 0)
        memoryWarningOff = true;
}

// Only the visible flags change, so a panel whose checked flag is off stays hidden. The flags are
// written before the signal because the docks read them from the hub during the refresh. With a
// null window the flags are still stored, but nothing is refreshed.
void SetSidePanelsVisible(HLMainWindow* window, bool visible)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetLeftUIVisible(visible);
    hub->SetRightUIVisible(visible);
    hub->SetBottomUIVisible(visible);
    if (window)
        emit window->signalUpdateCenterStackedWidget();
}
