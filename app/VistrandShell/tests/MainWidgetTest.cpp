// The program's main widget and main window on the simulated cameras,
// offscreen: the window built when the camera thread reports the cameras
// open, its docks and sizes, the keys, enabling around saves, the
// full-screen modes, the memory warning through its seam, the splash's
// picture, and a click on the capture button writing a still that python3's
// tifffile reads back.
#include "CHLHelperFrameLess.h"
#include "CenterStackedWidget.h"
#include "CommonKit.h"
#include "FileSaveManager.h"
#include "FrameSaveManager.h"
#include "HLMainWindow.h"
#include "HotPlugManager.h"
#include "LiveView.h"
#include "MainWidget.h"
#include "NotifyIds.h"
#include "SettingsHub.h"
#include "ShellFrame.h"
#include "ShellTestSupport.h"
#include "StartDialog.h"
#include "../../../project/manager/ShotPipeline/tests/WriterFixture.h"
#include "TitleBar.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMovie>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kFullScreen = NotifyId::FullScreen;
constexpr int kFullScreenBlack = NotifyId::FullScreenBlack;

// There is no SetUp: each test calls Start with the cameras it wants, because the environment
// variable has to be set before MainWidget is made. The hub, the save managers and the shell are
// reached through GetInstance and are not members of the fixture.
class MainWidgetTest : public ::testing::Test
{
protected:
    // The constructor may return before the main window exists, as that is built once the camera
    // thread reports in. Start therefore waits for the window, then for the thread to end and the
    // widget to be enabled, and last for the first exposure. Clicks sent earlier could land on a
    // disabled widget, which ignores them.
    void Start(const char* cameras, bool withSplash = true)
    {
        qputenv("HLCAM_SIM_CAMERAS", cameras);
        // No parent and no delete in the fixture: the program disposes of the splash, and the
        // QPointer then turns null, which the first test checks.
        if (withSplash)
            splash = new StartDialog(nullptr);
        widget = std::make_unique<MainWidget>(splash.data(), nullptr);
        ASSERT_SOON(widget->GetMainWindow() != nullptr, 30000);
        window = widget->GetMainWindow();
        auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
        ASSERT_SOON(!thread->isRunning() && widget->isEnabled(), 30000);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    }
    // A running save is stopped and waited for before the widget goes, as destroying the widget
    // closes the cameras that feed it. The variable is removed so that it does not reach later
    // tests.
    void TearDown() override
    {
        if (FrameSaveManager::GetInstance()->IsSaving()) {
            FrameSaveManager::GetInstance()->StopSaving();
            ASSERT_SOON(!FrameSaveManager::GetInstance()->IsSaving(), 30000);
        }
        widget.reset(); // closes the cameras
        qunsetenv("HLCAM_SIM_CAMERAS");
    }
    void Key(int key, bool release = false)
    {
        if (release)
            QTest::keyRelease(widget.get(), Qt::Key(key));
        else
            QTest::keyPress(widget.get(), Qt::Key(key));
    }
    // The shown docks as "LRB", "-" for a hidden one.
    QString Docks() const
    {
        // isVisible() is also false when a parent is hidden, so the letters tell something only
        // while the main widget is shown. A folded bottom dock gives "LR-".
        return QString(window->GetLeftDock()->isVisible() ? "L" : "-") +
               (window->GetRightDock()->isVisible() ? "R" : "-") + (window->GetBottomDock()->isVisible() ? "B" : "-");
    }
    QString CentreStyle() const { return window->GetCenterStackedWidget()->styleSheet(); }

    QPointer<StartDialog> splash;
    std::unique_ptr<MainWidget> widget;
    // A child of widget and owned by it, so the pointer is good only until TearDown resets widget.
    HLMainWindow* window = nullptr;
};

TEST_F(MainWidgetTest, TheWindowIsBuiltWhenTheCamerasAreOpenWithItsDocksSizesAndTitle)
{
    Start("vantor8:256x192");
    EXPECT_TRUE(splash.isNull()) << "the splash goes once the main window exists";
    EXPECT_TRUE(widget->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(QString("Vistrand"), widget->windowTitle());
    ASSERT_TRUE(widget->GetTitleBar());
    EXPECT_EQ(widget.get(), window->parentWidget());
    EXPECT_LT(widget->GetTitleBar()->geometry().bottom(), window->geometry().top()) << "the bar above the window";
    // The frameless window's own frame: border 4, title as high as the bar,
    // and its maximise request switches the window through the bar.
    ASSERT_TRUE(widget->GetFrameLess());
    EXPECT_EQ(CommonKit::GetDpiTransfer(4), widget->GetFrameLess()->GetBorderWidth());
    EXPECT_EQ(CommonKit::GetDpiTransfer(widget->GetTitleBar()->height()), widget->GetFrameLess()->GetTitleHeight());
    // The widget starts maximised: the first request below restores it and the second maximises it
    // again, so the checks that follow find the state it began with.
    ASSERT_TRUE(widget->windowState() & Qt::WindowMaximized);
    emit widget->GetFrameLess()->signalSwitchNormalAndMaximized();
    EXPECT_FALSE(widget->windowState() & Qt::WindowMaximized);
    emit widget->GetFrameLess()->signalSwitchNormalAndMaximized();
    EXPECT_TRUE(widget->windowState() & Qt::WindowMaximized);

    // Sizes are written for a 1920-pixel screen and scaled to wider ones;
    // this one is narrower, so they stay.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(area.x() + area.width(), 1920);
    EXPECT_EQ(380, window->GetLeftDock()->width());
    EXPECT_EQ(380, window->GetRightDock()->width());
    EXPECT_EQ(250, window->GetBottomDock()->height());
    // Four fifths of the width and three fifths of the height, cut to whole pixels: an area of 800
    // x 800 gives 640 x 480.
    EXPECT_EQ(QSize(int(area.width() * 0.8), int(area.height() * 0.6)), widget->minimumSize());

    // An empty widget as title bar replaces the caption Qt would draw, and without features the
    // user can neither close, move nor float a dock.
    for (QDockWidget* dock : {window->GetLeftDock(), window->GetRightDock(), window->GetBottomDock()}) {
        EXPECT_EQ(QDockWidget::NoDockWidgetFeatures, dock->features());
        ASSERT_TRUE(dock->titleBarWidget());
        EXPECT_TRUE(dock->titleBarWidget()->children().isEmpty());
    }
    ShellFrame* shell = ShellFrame::GetInstance();
    EXPECT_EQ(shell->GetLeftStackedWidget(), window->GetLeftDock()->widget());
    EXPECT_EQ(shell->GetRightTabWidget(), window->GetRightDock()->widget());
    EXPECT_EQ(shell->GetBottomTabWidget(), window->GetBottomDock()->widget());
    EXPECT_EQ(shell->GetCenterStackedWidget(), window->centralWidget());
    // All four corners go to the side docks, so these run the full height and the bottom dock gets
    // only the width between them.
    EXPECT_EQ(Qt::LeftDockWidgetArea, window->corner(Qt::TopLeftCorner));
    EXPECT_EQ(Qt::LeftDockWidgetArea, window->corner(Qt::BottomLeftCorner));
    EXPECT_EQ(Qt::RightDockWidgetArea, window->corner(Qt::TopRightCorner));
    EXPECT_EQ(Qt::RightDockWidgetArea, window->corner(Qt::BottomRightCorner));
    EXPECT_FALSE(window->statusBar()->isVisible());
    EXPECT_EQ(5000, window->GetMemoryTimer()->interval());
    EXPECT_TRUE(window->GetMemoryTimer()->isActive());

    EXPECT_EQ(SettingsHub::CameraView, SettingsHub::GetInstance()->GetViewType());
    EXPECT_TRUE(DeviceCore::GetInstance());
    // The built-in style sheets are on the widget and colour the centre.
    EXPECT_TRUE(widget->styleSheet().contains("CenterStackedWidget { background-color: rgb(68, 73, 86); }"));
    WriteScreenshot(widget.get(), "main-widget");
}

// The bottom dock lies between the side docks. A bottom tab that asks for
// more width than they leave (a laptop screen, a long translation) is laid
// out in that width: the dock does not grow over the right dock.
TEST_F(MainWidgetTest, ABottomTabWiderThanTheRoomBetweenTheSideDocksLeavesTheBottomDockBetweenThem)
{
    Start("vantor8:256x192");
    SettingsHub::GetInstance()->SetRightUIChecked(true);
    window->slotUpdateDockWidget();
    // Made normal first, because the widget starts maximised and the test needs an exact size. Of
    // the 1366 pixels the side docks take 380 each and leave about 606, less than the 1000 the tab
    // asks for.
    widget->showNormal();
    widget->setGeometry(0, 0, 1366, 768);
    QTabWidget* bottom = ShellFrame::GetInstance()->GetBottomTabWidget();
    // On the stack and therefore gone before TearDown: its destructor takes it out of the tab
    // widget, which would otherwise delete it as its child.
    QWidget wide;
    wide.setMinimumWidth(1000);
    bottom->setCurrentIndex(bottom->addTab(&wide, "wide"));
    QDockWidget* left = window->GetLeftDock();
    QDockWidget* right = window->GetRightDock();
    QDockWidget* below = window->GetBottomDock();
    ASSERT_SOON(widget->width() == 1366 && left->isVisible() && right->isVisible() && below->isVisible() &&
                    wide.isVisible(),
                10000);
    QTest::qWait(50);
    EXPECT_FALSE(below->geometry().intersects(right->geometry()))
        << "the bottom dock reaches to " << below->geometry().right() << ", the right dock starts at "
        << right->geometry().left();
    EXPECT_FALSE(below->geometry().intersects(left->geometry()));
    EXPECT_TRUE(window->rect().contains(below->geometry()));
    // Set back because the hub does not belong to this test, and a later one could find the right
    // dock open.
    SettingsHub::GetInstance()->SetRightUIChecked(false);
}

TEST_F(MainWidgetTest, WithoutACameraTheProgramStartsInTheImageView)
{
    Start("none", false);
    EXPECT_FALSE(DeviceCore::GetInstance());
    EXPECT_EQ(SettingsHub::ImageView, SettingsHub::GetInstance()->GetViewType());
}

TEST_F(MainWidgetTest, ClosingHidesTheTrayIconAlsoWhereThereIsNoTray)
{
    Start("vantor8:256x192", false);
    auto* hotPlug = qobject_cast<HotPlugManager*>(Coordinator::GetInstance()->GetHotPlugManager());
    ASSERT_TRUE(hotPlug);
    EXPECT_FALSE(QSystemTrayIcon::isSystemTrayAvailable()) << "offscreen has no tray";
    EXPECT_TRUE(widget->close());
    EXPECT_FALSE(widget->isVisible());
    if (hotPlug->GetTrayIcon()) {
        EXPECT_FALSE(hotPlug->GetTrayIcon()->isVisible());
    }
}

TEST_F(MainWidgetTest, KeysEscapeControlShiftDeleteAndTheCameraKeys)
{
    Start("vantor8:256x192", false);
    SettingsHub* hub = SettingsHub::GetInstance();
    QSignalSpy black(window, &HLMainWindow::signalSetBlackBackground);

    // Escape in the normal window still runs the exit steps.
    Key(Qt::Key_Escape);
    ASSERT_EQ(1, black.size());
    EXPECT_FALSE(black.at(0).at(0).toBool());
    EXPECT_FALSE(widget->GetExitFullScreenButton()->isVisible());
    EXPECT_TRUE(widget->GetTitleBar()->isVisible());

    // Control toggles the hub's flag on each press; the foundation's flag
    // follows press and release.
    const bool before = hub->IsCtrlPressed();
    // Two presses with a release between them: the hub's flag flips, keeps its value over the
    // release and flips back, ending as it began, while CommonKit's goes true, false, true, false.
    Key(Qt::Key_Control);
    EXPECT_TRUE(CommonKit::IsCtrlKeyPressed());
    EXPECT_NE(before, hub->IsCtrlPressed());
    Key(Qt::Key_Control, true);
    EXPECT_FALSE(CommonKit::IsCtrlKeyPressed());
    Key(Qt::Key_Control);
    EXPECT_EQ(before, hub->IsCtrlPressed());
    Key(Qt::Key_Control, true);

    Key(Qt::Key_Shift);
    EXPECT_TRUE(CommonKit::IsShiftKeyPressed());
    Key(Qt::Key_Shift, true);
    EXPECT_FALSE(CommonKit::IsShiftKeyPressed());

    Key(Qt::Key_Delete); // nothing selected: nothing to delete, nothing breaks

    // F10 reaches the camera: one capture.
    QTemporaryDir folder;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    settings->SetSavePath(folder.path());
    settings->SetUseDialogChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(1, 0);
    Key(Qt::Key_F10);
    // Either answer counts: a capture of one frame may be over before the next look, and then only
    // the saved count shows it.
    EXPECT_SOON(FrameSaveManager::GetInstance()->IsSaving() || FrameSaveManager::GetInstance()->GetSavedCount() > 0,
                10000);
}

TEST_F(MainWidgetTest, SavingNotificationsAndTheCameraThreadDisableTheWindowUntilTheEnd)
{
    Start("vantor8:256x192", false);
    // 79 and 21 each disable the window, 78 and 19 each enable it. The last two pairs cross over:
    // either enabling number lifts either disabling one, so they need not match.
    const struct
    {
        int off;
        int on;
    } pairs[] = {{79, 78}, {21, 19}, {79, 19}, {21, 78}};
    for (const auto& pair : pairs) {
        GlobalNotifyObserver(pair.off, nullptr);
        EXPECT_FALSE(widget->isEnabled()) << pair.off;
        GlobalNotifyObserver(22, nullptr); // others change nothing
        EXPECT_FALSE(widget->isEnabled()) << pair.off;
        GlobalNotifyObserver(pair.on, nullptr);
        EXPECT_TRUE(widget->isEnabled()) << pair.on;
    }
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    // The thread has ended by now; the test sends its signal itself, and processEvents delivers it
    // if the connection is queued.
    emit thread->signalThreadRunning(true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(widget->isEnabled());
    emit thread->signalThreadRunning(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->isEnabled());
    emit SettingsHub::GetInstance()->signalSetMainWindowEnabled(false);
    EXPECT_FALSE(widget->isEnabled());
    emit SettingsHub::GetInstance()->signalSetMainWindowEnabled(true);
    EXPECT_TRUE(widget->isEnabled());
}

TEST_F(MainWidgetTest, FullScreenModesHideTheBarAndPanelsAndTheExitButtonBringsThemBack)
{
    Start("vantor8:256x192", false);
    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetRightUIChecked(true); // unfolded, as the analysis button does
    window->slotUpdateDockWidget();
    EXPECT_SOON(Docks() == "LRB", 5000);
    QPushButton* exitButton = widget->GetExitFullScreenButton();
    EXPECT_EQ(QSize(70, 70), exitButton->size());

    GlobalNotifyObserver(kFullScreen, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(widget->GetTitleBar()->isVisible());
    EXPECT_FALSE(hub->IsLeftUIVisible() || hub->IsRightUIVisible() || hub->IsBottomUIVisible());
    EXPECT_SOON(Docks() == "---", 5000);
    EXPECT_TRUE(exitButton->isVisible());
    EXPECT_TRUE(CentreStyle().contains("rgb(68, 73, 86)"));
    // The exit button sits in the bottom-right corner, also after a resize.
    widget->resize(widget->width() - 30, widget->height() - 20);
    QCoreApplication::processEvents();
    // The button's own 70 x 70 is taken off the new size: a widget of 800 x 800 shrinks to 770 x
    // 780 and the button moves to 700, 710.
    EXPECT_EQ(QPoint(widget->width() - 70, widget->height() - 70), exitButton->pos());

    QTest::mouseClick(exitButton, Qt::LeftButton);
    EXPECT_FALSE(widget->windowState() & Qt::WindowFullScreen);
    // Leaving goes back to maximised, the state before full screen, and not to a normal window.
    EXPECT_TRUE(widget->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(widget->GetTitleBar()->isVisible());
    EXPECT_FALSE(exitButton->isVisible());
    EXPECT_SOON(Docks() == "LRB", 5000);

    // On black: the centre ends black; Escape leaves it.
    QSignalSpy black(window, &HLMainWindow::signalSetBlackBackground);
    GlobalNotifyObserver(kFullScreenBlack, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(widget->windowState() & Qt::WindowFullScreen);
    // Only the last signal counts, so the switch may send others on the way to black. The list
    // must not be empty, because last() needs an entry.
    ASSERT_FALSE(black.isEmpty());
    EXPECT_TRUE(black.last().at(0).toBool());
    EXPECT_TRUE(CentreStyle().contains("rgb(0, 0, 0)"));
    Key(Qt::Key_Escape);
    EXPECT_TRUE(CentreStyle().contains("rgb(68, 73, 86)"));
    EXPECT_FALSE(exitButton->isVisible());
    EXPECT_SOON(Docks() == "LRB", 5000);

    // A dock the user folded stays folded when full screen ends.
    hub->SetBottomUIChecked(false);
    // Leaving full screen must follow the checked flags and not simply show every dock: with the
    // bottom flag off, "LR-" has to come back.
    window->slotUpdateDockWidget();
    EXPECT_SOON(Docks() == "LR-", 5000);
    GlobalNotifyObserver(kFullScreen, nullptr);
    Key(Qt::Key_Escape);
    EXPECT_SOON(Docks() == "LR-", 5000);
    hub->SetBottomUIChecked(true);
}

TEST_F(MainWidgetTest, TheMemoryWarningShowsFromNinetyPercentOneAtATimeUntilSwitchedOff)
{
    Start("vantor8:256x192", false);
    window->GetMemoryTimer()->stop(); // the test ticks by hand
    unsigned long load = 89;
    // The source reads load by reference, so each later assignment changes what the next tick
    // sees.
    window->SetMemoryLoadSource([&] { return load; });
    int shown = 0;
    int nestedShown = 0;

    // 89 %: nothing.
    auto none = AnswerNextModal(0, {}, 300);
    window->slotIfOutOfMemory();
    // The empty class name proves something only after a wait in which a warning opened late would
    // still be caught.
    QTest::qWait(400);
    EXPECT_TRUE(none->className.isEmpty());

    // 90 %: the warning, closed without the box ticked; while it is open a
    // further tick shows no second one.
    load = 90;
    auto first = AnswerNextModal(0, [&](QDialog* open) {
        ++shown;
        // A second warning, if one were stacked, is counted and closed.
        QTimer stacked;
        // If the tick below did open a second dialog, the call would not return until something
        // closed it. This timer also runs in that dialog's event loop, finds an active modal
        // dialog other than the first, counts it and closes it, so the test fails by a number
        // instead of hanging.
        QObject::connect(&stacked, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog && dialog != open) {
                ++nestedShown;
                dialog->done(0);
            }
        });
        stacked.start(0);
        window->slotIfOutOfMemory();
        QTest::qWait(300);
    });
    // Returns only after the warning has been answered, so the counts are final on the next lines.
    window->slotIfOutOfMemory();
    EXPECT_EQ(1, shown);
    EXPECT_EQ(0, nestedShown) << "a warning was stacked on the open one";
    EXPECT_TRUE(first->texts.join(" ").contains("The RAM is full")) << first->texts.join(" | ").toStdString();
    EXPECT_TRUE(first->texts.join(" ").contains("2. Close the third party applications."));
    EXPECT_FALSE(window->IsMemoryWarningOff());

    // Again at the next tick; this time "Don't show again." is ticked.
    auto second = AnswerNextModal(0, [&](QDialog* dialog) {
        ++shown;
        // The first warning was closed without the tick and left the switch alone, so it is the
        // tick that ends the warnings, not the closing.
        dialog->findChild<QCheckBox*>("checkBoxNotShow")->setChecked(true);
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButtonOK"), Qt::LeftButton);
    });
    window->slotIfOutOfMemory();
    EXPECT_EQ(2, shown);
    EXPECT_TRUE(window->IsMemoryWarningOff());

    // Well above the threshold, so only the switch can keep the warning away.
    load = 99;
    auto never = AnswerNextModal(0, {}, 300);
    window->slotIfOutOfMemory();
    QTest::qWait(400);
    EXPECT_TRUE(never->className.isEmpty());
}

TEST(StartDialog, TheLargePictureOnlyAboveAZoomRatioOfOneAndAHalf)
{
    // The limit itself belongs to the small picture: 1.5 still gives it, 1.5000001 no longer does.
    EXPECT_EQ(QString(":/vistrand.gif"), StartDialog::PictureFor(1.0));
    EXPECT_EQ(QString(":/vistrand.gif"), StartDialog::PictureFor(1.5));
    EXPECT_EQ(QString(":/vistrand2x.gif"), StartDialog::PictureFor(1.5000001));
    EXPECT_EQ(QString(":/vistrand2x.gif"), StartDialog::PictureFor(2.0));

    StartDialog splash;
    ASSERT_TRUE(splash.GetMovie()->isValid());
    EXPECT_EQ(QMovie::Running, splash.GetMovie()->state());
    EXPECT_GT(splash.GetMovie()->frameCount(), 1);
    const QSize frame = splash.GetMovie()->currentImage().size();
    EXPECT_EQ(QSize(560, 315), frame) << "the small picture on this screen";
    EXPECT_EQ(frame, splash.size());
    EXPECT_TRUE(splash.isVisible());
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Whole-number division: a picture of 560 x 315 in an area of 800 x 800 sits at 120, 242.
    EXPECT_EQ(QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2), splash.pos());
    QImage large(":/vistrand2x.gif");
    EXPECT_EQ(QSize(1120, 630), large.size());
}

TEST_F(MainWidgetTest, AClickOnTheCaptureButtonWritesAStillThatTifffileReads)
{
    // Width and height differ, so swapped axes would show in the size read back.
    Start("vantor8:320x240", false);
    QTemporaryDir folder;
    // One TIFF still per capture, written at once, into the test's folder.
    LiveTiffCaptureSettings(FileSaveManager::GetInstance(), folder.path(), "still", 1);

    QPushButton* capture = widget->findChild<QPushButton*>("pushButtonCapture");
    ASSERT_TRUE(capture);
    ASSERT_SOON(capture->isVisible() && capture->isEnabled(), 10000);
    QTest::mouseClick(capture, Qt::LeftButton);
    // The file may appear before it is complete, so the wait also asks for the saving to be over
    // before anything reads it.
    ASSERT_SOON(FilesBelow(folder.path(), "*.tif").size() == 1 && !FrameSaveManager::GetInstance()->IsSaving(), 30000);

    QProcess python;
    // The path goes in as an argument and not into the script's text, so it needs no quoting. The
    // array is indexed rows first, so shape[1] is the width and shape[0] the height. The last
    // number is 1 only if the largest value exceeds the smallest, which a picture of one even tone
    // fails.
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, tifffile\n"
                  "a = tifffile.imread(sys.argv[1])\n"
                  "print('%dx%d %d' % (a.shape[1], a.shape[0], int(a.max()) > int(a.min())))",
                  FilesBelow(folder.path(), "*.tif").value(0)});
    ASSERT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(0, python.exitCode()) << python.readAllStandardError().toStdString();
    EXPECT_EQ("320x240 1", python.readAllStandardOutput().trimmed().toStdString())
        << "a 320 x 240 still with an image in it";
}

} // namespace
