/*
 * The window is built in two stages: the constructor sets up an empty layout and asks the
 * coordinator to open the cameras, and slotInitUI, queued from the camera thread, adds the visible
 * parts later. Until then the child pointers are null, which is why slots and events that can come
 * earlier test them. Observer messages, keys and the exit button all end in the same full-screen
 * slots. The destructor closes the cameras before it takes this widget away from the objects that
 * were given it.
 */
#include "MainWidget.h"

#include "CHLHelperFrameLess.h"
#include "CameraTypeSetManager.h"
#include "CameraUpdateThread.h"
#include "CommonKit.h"
#include "Coordinator.h"
#include "DeviceCore.h"
#include "DeviceProfile.h"
#include "FilmStrip.h"
#include "GaugeDesk.h"
#include "HLMainWindow.h"
#include "NotifyIds.h"
#include "SettingsHub.h"
#include "ShellFrame.h"
#include "ShellLog.h"
#include "ShellResources.h"
#include "SignalHub.h"
#include "StartDialog.h"
#include "TitleBar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kExitButtonSize = 70;
constexpr int kFrameBorder = 4;

} // namespace

MainWidget::MainWidget(StartDialog* splashDialog, QWidget* parent) : QWidget(parent), splash(splashDialog)
{
    // The resources come first because the style sheets loaded below are read from them.
    ShellResources::Init();
    setObjectName(QStringLiteral("MainWidget"));
    setWindowTitle(QStringLiteral("Form"));
    formLayout = new QVBoxLayout(this);
    formLayout->setSpacing(0);
    formLayout->setContentsMargins(0, 0, 0, 0);

    CommonKit::LoadAllStyleSheet(this, QStringLiteral(":/QSSEx"));

    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetParentWidget(this);
    connect(hub, &SettingsHub::signalSetMainWindowEnabled, this, &MainWidget::slotSetMainWindowEnabled);

    // Set while the window is still hidden, since Qt hides a visible widget when its flags change.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    FilmStrip::GetInstance();
    Coordinator* coordinator = Coordinator::GetInstance();
    coordinator->SetWidget(this);

    // Both connections are made before InitCameraListAndOpen starts the work, so that no signal of
    // the first open is missed. The queued type lets the slots run in the GUI thread, where
    // widgets may be created.
    auto* cameraThread = static_cast<CameraUpdateThread*>(coordinator->GetCameraUpdateThread());
    connect(cameraThread, &CameraUpdateThread::signalInitUI, this, &MainWidget::slotInitUI, Qt::QueuedConnection);
    connect(cameraThread, &CameraUpdateThread::signalThreadRunning, this, &MainWidget::slotEnabledUI,
            Qt::QueuedConnection);

    CameraTypeSetManager::GetInstance()->ApplyCameraType();
    coordinator->InitCameraListAndOpen();
}

MainWidget::~MainWidget()
{
    Coordinator* coordinator = Coordinator::GetInstance();
    coordinator->CloseCameraList();
    coordinator->ShutdownHotPlug();
    coordinator->SetWidget(nullptr); // the save pipeline's message parent goes
    // False when the window is destroyed before slotInitUI ran; there is nothing to detach then.
    if (attached)
        GlobalDetachObserver(this);
    // The hub's parent is cleared only while it is still this widget, so that one set later by
    // somebody else stays.
    SettingsHub* hub = SettingsHub::GetInstance();
    if (hub->GetParentWidget() == this)
        hub->SetParentWidget(nullptr);
    // The main window has no Qt parent of its own in the layout's absence.
    delete mainWindow;
    // Once the layout has made it a child, deleting it here also takes it off this widget's child
    // list, so the QWidget destructor does not delete it a second time.
    mainWindow = nullptr;
}

void MainWidget::slotInitUI()
{
    if (mainWindow)
        return; // built once, by the initial open
    mainWindow = new HLMainWindow(nullptr);

    // The button stays outside the layout: it floats over the main window and PlaceExitButton
    // moves it by hand. Hidden explicitly, it does not appear when the window is shown.
    exitButton = new QPushButton(this);
    exitButton->setObjectName(QStringLiteral("pushButtonExitFullScreen"));
    exitButton->setFixedSize(kExitButtonSize, kExitButtonSize);
    exitButton->hide();
    connect(exitButton, &QPushButton::clicked, this, &MainWidget::slotExitFullScreen);

    titleBar = new TitleBar(this, this);
    frameLess = new CHLHelperFrameLess(this, this);
    installEventFilter(frameLess);
    frameLess->SetBorderWidth(kFrameBorder);
    frameLess->SetTitleHeight(titleBar->height());
    connect(frameLess, &CHLHelperFrameLess::signalSwitchNormalAndMaximized, titleBar,
            &TitleBar::slotSwitchNormalAndMaximized);

    formLayout->setContentsMargins(0, 0, 0, 0);
    formLayout->setSpacing(0);
    formLayout->addWidget(titleBar);
    formLayout->addWidget(mainWindow);

    // The smallest size is 80 % of the free width and 60 % of the free height, cut to whole
    // pixels: a free area of 1920 x 1000 gives 1536 x 600.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        setMinimumSize(static_cast<int>(area.width() * 0.8), static_cast<int>(area.height() * 0.6));
    }
    showMaximized();

    setWindowTitle(ShellResources::CompanyValue(QStringLiteral("Software")));

    // Attached after the widgets exist, so messages find a complete window; the flag tells the
    // destructor to detach again.
    GlobalAttachObserver(this);
    attached = true;

    SettingsHub* hub = SettingsHub::GetInstance();
    // Application context makes both shortcuts work in the program's other windows too, not just
    // while this one is active.
    auto* back = new QShortcut(QKeySequence(QStringLiteral("Ctrl+Q")), this);
    back->setContext(Qt::ApplicationShortcut);
    connect(back, &QShortcut::activated, hub, &SettingsHub::slotFileViewReturn);
    auto* files = new QShortcut(QKeySequence(QStringLiteral("Ctrl+P")), this);
    files->setContext(Qt::ApplicationShortcut);
    connect(files, &QShortcut::activated, hub, &SettingsHub::slotSetFileView);

    // The guarded pointer turns null if the splash was deleted elsewhere, which rules out a second
    // delete.
    if (splash)
        delete splash.data();
    show();

    ShellFrame::GetInstance()->UpdateUI();
    DeviceProfile::GetInstance()->UpdateZoneShapes();

    if (!DeviceCore::GetInstance())
        hub->SetImageView();
    qCDebug(lcShell, "slotInitUI ");
}

// The flag is turned round: a running camera thread means a disabled window.
void MainWidget::slotEnabledUI(bool running)
{
    setEnabled(!running);
}

// This slot, slotEnabledUI and UpdateObserver set the same enabled state and nothing counts the
// requests: the last call wins, so one enable ends several disables.
void MainWidget::slotSetMainWindowEnabled(bool enabled)
{
    setEnabled(enabled);
}

void MainWidget::UpdateObserver(int id, void*)
{
    switch (id) {
    case NotifyId::EnableMainWindow:
    case NotifyId::SavingFinished:
        setEnabled(true);
        break;
    case NotifyId::DisableMainWindow:
    case NotifyId::SavingStopping:
        setEnabled(false);
        break;
    case NotifyId::FullScreen:
        slotFullScreen();
        break;
    case NotifyId::FullScreenBlack:
        slotBlackBackground();
        break;
    default:
        break;
    }
}

void MainWidget::EnterFullScreen()
{
    if (titleBar)
        titleBar->hide();
    SetSidePanelsVisible(mainWindow, false);
    showFullScreen();
    if (exitButton) {
        // The main window joined this widget after the button and so lies above it; without
        // raise() the button would be covered. The position set here uses the present size, and
        // resizeEvent corrects it when the full-screen size arrives.
        exitButton->show();
        exitButton->raise();
        PlaceExitButton();
    }
}

void MainWidget::slotFullScreen()
{
    EnterFullScreen();
    if (mainWindow)
        emit mainWindow->signalSetBlackBackground(false);
}

// Black comes last: slotFullScreen switches the black background off, so emitting true before it
// would be undone.
void MainWidget::slotBlackBackground()
{
    slotFullScreen();
    if (mainWindow) {
        emit mainWindow->signalSetBlackBackground(false);
        emit mainWindow->signalSetBlackBackground(true);
    }
}

// Escape calls this in any window state, so each step must also do no harm outside full screen;
// the window ends up maximised either way.
void MainWidget::slotExitFullScreen()
{
    if (mainWindow)
        emit mainWindow->signalSetBlackBackground(false);
    if (titleBar)
        titleBar->show();
    SetSidePanelsVisible(mainWindow, true);
    showMaximized();
    if (exitButton)
        exitButton->hide();
}

// Puts the button's far corner on the window's: in a window of 1920 x 1080 the 70-pixel button
// goes to (1850, 1010). Resize events before slotInitUI find no button and do nothing.
void MainWidget::PlaceExitButton()
{
    if (exitButton)
        exitButton->move(width() - exitButton->width(), height() - exitButton->height());
}

void MainWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    Coordinator* coordinator = Coordinator::GetInstance();
    switch (key) {
    case Qt::Key_Escape:
        slotExitFullScreen();
        break;
    case Qt::Key_Control:
        CommonKit::SetCtrlKeyPressed(true);
        SettingsHub::GetInstance()->CtrlPressed();
        break;
    case Qt::Key_Shift:
        CommonKit::SetShiftKeyPressed(true);
        break;
    case Qt::Key_Delete:
        if (GaugeDesk* desk = coordinator->GetGaugeDesk())
            desk->DeleteCurrentGraphics();
        break;
    default:
        break;
    }
    // Every key is passed on, including those handled above, so a camera shortcut on Escape or
    // Delete would act in addition to the window's own action.
    coordinator->CameraShortcut(key);
}

void MainWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        CommonKit::SetCtrlKeyPressed(false);
    else if (event->key() == Qt::Key_Shift)
        CommonKit::SetShiftKeyPressed(false);
}

void MainWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceExitButton();
}

void MainWidget::closeEvent(QCloseEvent* event)
{
    Coordinator::GetInstance()->HideSystemTrayIcon();
    QWidget::closeEvent(event);
}

void MainWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcShell, "showEvent");
    QWidget::showEvent(event);
}

void MainWidget::changeEvent(QEvent* event)
{
    // A frameless window back from the task bar is painted again.
    if (event->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
        setAttribute(Qt::WA_Mapped);
}
