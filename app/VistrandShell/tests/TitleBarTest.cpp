// The title bar over a frameless window: its layout and version tool tip,
// maximise and restore by button and double click with the button renamed
// for its icon, minimise, and close after a question. The last case runs
// only under X11 (Xvfb): xdotool drags the real window by its title, and a
// screenshot of the title bar with two simulated cameras is written for a
// person to look at.
#include "CHLHelperFrameLess.h"
#include "CameraListCombobox.h"
#include "CommonKit.h"
#include "MenuBar.h"
#include "ShellTestSupport.h"
#include "TitleBar.h"
#include "TitleBarWindow.h"

#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Joins the camera fixture with the window helper, which supplies the window and its title bar.
// Most cases never call Open(), and then the base TearDown() returns at once because `coordinator`
// is null.
class TitleBarTest : public CoordinatedCameras, protected TitleBarWindow
{
protected:
    void Build() { ASSERT_TRUE(TitleBarWindow::Build(QRect(60, 50, 1100, 400))); }
    void TearDown() override
    {
        // The window and its title bar go first, while the cameras and the coordinator they may
        // refer to are still open.
        window.reset();
        CoordinatedCameras::TearDown();
    }
    // Looks a button up by its present object name and gives null if none bears it. The maximise
    // button changes its name with the window state, so the cases reach it through
    // MaximizeButton() instead.
    QPushButton* Button(const char* name) const { return titleBar->findChild<QPushButton*>(name); }
};

TEST(TitleBarVersions, TheToolTipNamesTheProgramAndTheCameraLibraryVersions)
{
    QCoreApplication::setApplicationVersion("2.5.1.7");
    const QString program = QCoreApplication::applicationFilePath();
    QTemporaryDir empty;
    // With no camera library in the folder both SDK fields stay blank, but their labels remain in
    // the text.
    EXPECT_EQ("FV: 2.5.1.7 PV: 2.5.1.7 SDK FV:  PV: ", TitleBar::VersionText(program, empty.path()));
    // The simulated camera library carries its version in its file name.
    QFile::link(QDir(QCoreApplication::applicationDirPath()).filePath("libHLCam.so"),
                QDir(empty.path()).filePath("libHLCam.so"));
    // The folder now holds a link to the library, so only the SDK half of the text changes.
    EXPECT_EQ("FV: 2.5.1.7 PV: 2.5.1.7 SDK FV: 3.0.3.0 PV: 3.0.3.0", TitleBar::VersionText(program, empty.path()));
}

TEST_F(TitleBarTest, TheMenuBarAndTheThreeWindowButtonsStandInOneRow)
{
    Build();
    // 35 is the unscaled size. The bar's height, the buttons' width and their icons all have to
    // follow the same scaled value.
    const int side = CommonKit::GetActualSize(35);
    EXPECT_EQ(side, titleBar->height());
    auto* layout = qobject_cast<QHBoxLayout*>(titleBar->layout());
    ASSERT_TRUE(layout);
    ASSERT_EQ(4, layout->count());
    EXPECT_TRUE(qobject_cast<MenuBar*>(layout->itemAt(0)->widget()));
    EXPECT_EQ(titleBar->GetMenuBar(), layout->itemAt(0)->widget());
    EXPECT_EQ("app_minimize", layout->itemAt(1)->widget()->objectName());
    EXPECT_EQ("app_restore", layout->itemAt(2)->widget()->objectName()) << "the window starts maximised";
    EXPECT_EQ("app_close", layout->itemAt(3)->widget()->objectName());
    // Item 0 is the menu bar, so the three buttons are items 1 to 3.
    for (int i = 1; i < 4; ++i) {
        auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget());
        EXPECT_EQ(side, button->width());
        EXPECT_EQ(QSize(side, side), button->iconSize());
        EXPECT_TRUE(button->isVisible());
    }
    EXPECT_TRUE(titleBar->toolTip().startsWith("FV: "));
    EXPECT_TRUE(titleBar->toolTip().contains(" SDK FV: "));
}

TEST_F(TitleBarTest, MaximiseAndRestoreByButtonAndDoubleClickRenameTheButton)
{
    Build();
    // Taken before the first maximise. Both restores below, by button and by double click, have to
    // bring back exactly this rectangle.
    const QRect normal = window->geometry();
    QTest::mouseClick(MaximizeButton(), Qt::LeftButton);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ("app_restore", MaximizeButton()->objectName());
    // Runs the resize and state events that follow the maximise. The state is checked again
    // afterwards, since handling them could have reset it.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isMaximized()) << "the maximised geometry keeps the maximised state";

    QTest::mouseClick(MaximizeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ("app_maximize", MaximizeButton()->objectName());
    EXPECT_EQ(normal, window->geometry());

    // A double click on the title bar itself (not on a button).
    QWidget* menu = titleBar->GetMenuBar();
    // The spot is a third across and halfway down the menu bar, mapped to the title bar because
    // the event is sent to the title bar itself.
    const QPoint spot = menu->mapTo(titleBar, QPoint(menu->width() / 3, menu->height() / 2));
    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, spot);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ("app_restore", MaximizeButton()->objectName());
    QTest::mouseDClick(titleBar, Qt::LeftButton, {}, spot);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(normal, window->geometry());
}

TEST_F(TitleBarTest, MinimiseHidesTheWindowInTheTaskBar)
{
    Build();
    // Minimising does not rename this button, so it can be found by its fixed name.
    QTest::mouseClick(Button("app_minimize"), Qt::LeftButton);
    EXPECT_TRUE(window->isMinimized());
}

TEST_F(TitleBarTest, CloseAsksFirstAndDecliningKeepsTheWindow)
{
    Build();
    // Has to be set up before the click: the question runs its own event loop inside the click,
    // and the timer started here answers it from there. 0 is QDialog::Rejected, so the window
    // stays.
    auto seen = AnswerNextModal(0);
    QTest::mouseClick(Button("app_close"), Qt::LeftButton);
    EXPECT_TRUE(seen->texts.contains("Are you sure to close the window?")) << seen->texts.join(" | ").toStdString();
    EXPECT_TRUE(window->isVisible());

    // A fresh record replaces the first, so the text check after the click can only pass if the
    // question was asked again. 1 is QDialog::Accepted.
    seen = AnswerNextModal(1);
    QTest::mouseClick(Button("app_close"), Qt::LeftButton);
    EXPECT_TRUE(seen->texts.contains("Are you sure to close the window?")) << seen->texts.join(" | ").toStdString();
    EXPECT_FALSE(window->isVisible());
}

// Under Xvfb only (QT_QPA_PLATFORM=xcb, VISTRAND_SCREENSHOT_DIR set).
TEST_F(TitleBarTest, UnderX11XdotoolDragsTheWindowByItsTitleAndTheTitleBarIsPhotographed)
{
    if (QGuiApplication::platformName() != "xcb")
        GTEST_SKIP() << "needs an X server";
    Open("orvek880:256x256,pemba14:256x256");
    Build();
    // The title bar was built after Open() had finished, so the signal is sent by hand before the
    // list is expected to show both cameras.
    emit thread->signalUpdateCameraList();
    WriteScreenshot(titleBar, "TitleBarTwoCameras");
    auto* list = titleBar->findChild<CameraListCombobox*>();
    ASSERT_EQ(2, list->count());
    EXPECT_EQ(coordinator->GetCameraNameList().value(0), list->currentText());
    // The open list, as the screen shows it over the title bar.
    list->showPopup();
    ASSERT_SOON(list->view()->isVisible(), 5000);
    QTest::qWait(200);
    // The area to photograph in screen coordinates: the title bar joined with the popup's window,
    // plus 10 pixels below.
    const QRect shown = QRect(titleBar->mapToGlobal(QPoint()), titleBar->size())
                            .united(list->view()->window()->frameGeometry())
                            .adjusted(0, 0, 0, 10);
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // Grabs the screen (window 0) and not the widget, because the open list is a window of its
        // own and would be missing from a grab of the title bar.
        EXPECT_TRUE(QGuiApplication::primaryScreen()
                        ->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height())
                        .save(folder + "/TitleBarCameraListOpen.png"));
    }
    list->hidePopup();

    QTest::qWait(200);
    const QPoint before = window->frameGeometry().topLeft();
    // 150 pixels from the left edge at half the height of the bar, in screen coordinates as
    // xdotool expects them.
    const QPoint grip = titleBar->mapToGlobal(QPoint(150, titleBar->height() / 2));
    // Each call waits for xdotool to end, so press, moves and release arrive in order. That wait
    // does not run this program's event loop; the qWait() calls between the steps do, and let the
    // window follow the pointer.
    auto xdotool = [](const QStringList& arguments) {
        QProcess process;
        process.start("xdotool", arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(0, process.exitCode()) << process.readAllStandardError().toStdString();
    };
    xdotool({"mousemove", QString::number(grip.x()), QString::number(grip.y())});
    QTest::qWait(100);
    xdotool({"mousedown", "1"});
    QTest::qWait(100);
    // The pointer moves in four steps of 30 by 20 pixels, as a hand would, ending 120 to the right
    // and 80 down. That sum is the offset expected below.
    for (int step = 1; step <= 4; ++step) {
        xdotool({"mousemove", QString::number(grip.x() + 30 * step), QString::number(grip.y() + 20 * step)});
        QTest::qWait(50);
    }
    xdotool({"mouseup", "1"});
    // Polled, because the X server reports the new position only some time after the release.
    ASSERT_SOON(window->frameGeometry().topLeft() == before + QPoint(120, 80), 5000);
    WriteScreenshot(window.get(), "TitleBarWindowAfterDrag");

    // On X11 the maximised window keeps its maximised state once it covers
    // the available area, so the next press restores it.
    QTest::mouseClick(MaximizeButton(), Qt::LeftButton);
    // State changes go through the X server here, so each click gets 300 ms to take effect before
    // the state and the button's name are read.
    QTest::qWait(300);
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ("app_restore", MaximizeButton()->objectName());
    QTest::mouseClick(MaximizeButton(), Qt::LeftButton);
    QTest::qWait(300);
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ("app_maximize", MaximizeButton()->objectName());
}

} // namespace
