/*
 * Plays a user of the whole program for googletest journeys, against simulated cameras. A journey
 * calls StartProgram or StartProgramAgain first, which set the camera environment and open the
 * main window; TearDown closes it again. In between, the methods look up widgets on the screen,
 * send them mouse and key events, and read back images, logs and files. Waits keep the event loop
 * running up to a time limit, so widgets can change or vanish meanwhile. The answer to a modal
 * dialog must be armed before the action that opens it.
 */
#include "JourneyFixture.h"

#include "CameraStackedWidget.h"
#include "CameraUI.h"
#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "DockShell.h"
#include "FilmStrip.h"
#include "FrameSaveManager.h"
#include "GPUDrawFrame.h"
#include "HVControlInterface.h"
#include "IconRender.h"
#include "IconRenderControl.h"
#include "ImageStackedWidget.h"
#include "ImageUI.h"
#include "LiveView.h"
#include "MeasureUI.h"
#include "ShellFrame.h"
#include "ThumbnailFrame.h"
#include "UseAreaManager.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QProcess>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableWidget>
#include <QWindow>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include <dlfcn.h>

void PrintJourneyTime(const char* name, qint64 ms)
{
    std::printf("[ JOURNEY  ] %s: %.1f s\n", name, ms / 1000.0);
    // Flushed at once, so that the line is not lost in the buffer if the process dies later.
    std::fflush(stdout);
}

void Journey::SetCameraEnvironment(const QByteArray& cameras)
{
    this->cameras = cameras;
    qputenv("HLCAM_SIM_CAMERAS", cameras);
    // The variable is removed rather than left alone, so that a limit inherited from the calling
    // environment does not apply to a journey at top rate.
    if (cameraAtTopRate)
        qunsetenv("HLCAM_SIM_MOST_FPS");
    else
        qputenv("HLCAM_SIM_MOST_FPS", QByteArray::number(kJourneyFps));
}

void Journey::StartProgram(const QByteArray& cameras)
{
    // Started before anything else, so that the journey's time includes the program's start.
    // TearDown also takes a valid clock as the sign that a start was made.
    clock.start();
    SetCameraEnvironment(cameras);
    ProgramStart::PrepareApplication();
    // A fresh configuration: the first start asks for the camera types, and
    // the user confirms the choice offered.
    auto asked = AnswerNextDialog([](QDialog* dialog) {
        // The ampersand marks the keyboard shortcut, so "&OK" and "ok" both match. A dialog
        // without such a button is accepted directly.
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text().remove('&').compare("OK", Qt::CaseInsensitive) == 0) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        dialog->accept();
    });
    // The answer is armed above because the question is a modal dialog: its own event loop fires
    // the timer that answers it. Afterwards an empty title in asked means that no dialog came up.
    ASSERT_TRUE(ProgramStart::AskCameraTypesOnFirstUse()) << "the camera-type question was refused";
    EXPECT_FALSE(asked->isEmpty()) << "a fresh configuration asks for the camera types";
    OpenMainWindow();
}

void Journey::StartProgramAgain(const QByteArray& cameras)
{
    clock.start();
    SetCameraEnvironment(cameras);
    ProgramStart::PrepareApplication();
    // No answer is armed on this path, so a configuration that would still ask for the camera
    // types has to fail here instead of waiting at a dialog nobody closes.
    ASSERT_FALSE(UseAreaManager::GetInstance()->IsFirstTimeUse()) << "no earlier start left its configuration";
    ASSERT_TRUE(ProgramStart::AskCameraTypesOnFirstUse());
    OpenMainWindow();
}

// Runs this same test executable as a child process with only the given journey selected, so that
// the program starts in a fresh process. The child is told this process's home folder, and its
// output is printed into the log of this one.
ReaderResult Journey::NextStart(const QString& journey, const QStringList& environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VISTRAND_JOURNEY_HOME"), QDir::homePath());
    // Splits each entry at its first equals sign only: "A=b=c" sets A to "b=c".
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + journey});
    ReaderResult result;
    // Also false when the child could not be started. A child still running after 200 seconds is
    // killed and waited for, so that the QProcess is not destroyed with a live process.
    if (!process.waitForFinished(200000)) {
        process.kill();
        process.waitForFinished(5000);
        result.err = QStringLiteral("the next start did not end");
        return result;
    }
    // A crashed child has no meaningful exit code, so it is reported as -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    std::printf("[ NEXT START ] %s\n%s", qPrintable(journey), qPrintable(result.out));
    std::fflush(stdout);
    return result;
}

// Opens the window and returns once a user could work with it. The order matters: the main window
// must exist, then the camera update thread must be done and the window enabled, then it must be
// exposed. Only then is the live image awaited, and not at all when the journey has no cameras.
void Journey::OpenMainWindow()
{
    program = std::make_unique<ProgramStart::ProgramWindow>();
    ASSERT_SOON(Window()->GetMainWindow() != nullptr, 60000);
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    ASSERT_SOON(!thread->isRunning() && Window()->isEnabled(), 60000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    if (cameras == "none")
        return;
    // LiveView before the two colons names the class, since C++ ignores functions in that lookup;
    // LiveView() in the next check calls the fixture's own method.
    ASSERT_SOON(LiveView::GetInstance()->isRunning(), 30000);
    ASSERT_TRUE(LiveView());
    // Waits for two images beyond those drawn so far, which shows a running stream and not just
    // one picture.
    WaitForLiveImages(2, 30000);
    std::printf("[ JOURNEY  ] the program shows the live image after %.1f s\n", clock.elapsed() / 1000.0);
}

// Does nothing without a program, so a journey may end the program itself and TearDown can still
// call this. A recording in progress is stopped first, while the window that belongs to it is
// still there.
void Journey::EndProgram()
{
    if (!program)
        return;
    FrameSaveManager* saving = FrameSaveManager::GetInstance();
    if (saving->IsSaving()) {
        saving->StopSaving();
        EXPECT_SOON(!saving->IsSaving(), 30000);
    }
    program.reset();
    // Delivers events still queued from the closing before the threads are checked.
    QCoreApplication::processEvents();
    // Closing the window ends the camera work: nothing of it runs on into
    // the end of the process.
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    EXPECT_FALSE(thread->isRunning()) << "the camera update thread runs on after the program ended";
    EXPECT_FALSE(LiveView::GetInstance()->isRunning()) << "the live view runs on after the program ended";
}

void Journey::TearDown()
{
    EndProgram();
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The time covers the closing as well, since EndProgram has already run. A journey that never
    // started the program prints none.
    if (clock.isValid() && info)
        PrintJourneyTime((std::string(info->test_suite_name()) + "." + info->name()).c_str(), clock.elapsed());
    // The environment belongs to the process, so the settings would otherwise carry over to the
    // next test run in it.
    qunsetenv("HLCAM_SIM_CAMERAS");
    qunsetenv("HLCAM_SIM_MOST_FPS");
}

// Gives the places where the search methods look. A given widget limits the search to itself;
// otherwise the main window leads, so that its widgets win over equal ones in dialogs.
QList<QWidget*> Journey::Roots(QWidget* within) const
{
    if (within)
        return {within};
    // The main widget first, then the other windows (dialogs, popups).
    QList<QWidget*> roots;
    if (Window())
        roots << Window();
    // The main window is itself a top-level widget, so the contains check keeps it from being
    // listed twice.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (!roots.contains(top) && top->isVisible())
            roots << top;
    return roots;
}

// Compares the text exactly apart from shortcut marks, and returns the first visible match.
// Removing the ampersand changes only the copy that text() returns. The button may be disabled,
// because Click waits for that. A miss records a failure and returns null, which Click then
// refuses.
QAbstractButton* Journey::ButtonWithText(const QString& text, QWidget* within) const
{
    for (QWidget* top : Roots(within))
        for (QAbstractButton* button : top->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text().remove('&') == text)
                return button;
    ADD_FAILURE() << "no visible button \"" << text.toStdString() << "\"";
    return nullptr;
}

// Collects the plugins of the camera, image and measurement pages, skipping a page that does not
// exist. A plugin with the right name but no widget is passed over, so a pane returned here is
// never null without a recorded failure.
DockShell* Journey::Pane(const QString& title) const
{
    ShellFrame* shell = ShellFrame::GetInstance();
    QList<HVControlInterface*> plugins;
    if (shell->GetCameraUI())
        plugins += shell->GetCameraUI()->Plugins();
    if (shell->GetImageUI())
        plugins += shell->GetImageUI()->Plugins();
    if (shell->GetMeasureUI())
        plugins += shell->GetMeasureUI()->Plugins();
    for (HVControlInterface* plugin : plugins)
        if (plugin->GetInfo().name == title && plugin->GetWidget())
            return plugin->GetWidget();
    ADD_FAILURE() << "no pane \"" << title.toStdString() << "\"";
    return nullptr;
}

QAbstractButton* Journey::CaptureButton() const
{
    // Looks for both object names in one window before going on to the next, and takes a button
    // only if it is visible.
    for (QWidget* top : Roots(nullptr))
        for (const char* name : {"pushButtonCapture", "pushButtonCaptureChecked"})
            for (QAbstractButton* button : top->findChildren<QAbstractButton*>(name))
                if (button->isVisible())
                    return button;
    ADD_FAILURE() << "no capture button in sight";
    return nullptr;
}

DrawViewBase* Journey::LiveView() const
{
    // Each link of the chain may still be missing, so each is tested before the next is used. Null
    // is returned without a recorded failure, because callers poll this while the view is being
    // built. StillView and CompareView work the same way.
    CameraUI* camera = ShellFrame::GetInstance()->GetCameraUI();
    if (!camera || !camera->GetCameraStackedWidget() || !camera->GetCameraStackedWidget()->GetDrawFrame())
        return nullptr;
    return camera->GetCameraStackedWidget()->GetDrawFrame()->GetDrawView();
}

DrawViewBase* Journey::StillView() const
{
    ImageUI* image = ShellFrame::GetInstance()->GetImageUI();
    if (!image || !image->GetImageStackedWidget() || !image->GetImageStackedWidget()->GetDrawFrame())
        return nullptr;
    return image->GetImageStackedWidget()->GetDrawFrame()->GetDrawView();
}

DrawViewBase* Journey::CompareView() const
{
    ImageUI* image = ShellFrame::GetInstance()->GetImageUI();
    if (!image || !image->GetImageStackedWidget() || !image->GetImageStackedWidget()->GetCompareDrawFrame())
        return nullptr;
    return image->GetImageStackedWidget()->GetCompareDrawFrame()->GetDrawView();
}

void Journey::ShowAtScreenSize(QSize size)
{
    ASSERT_TRUE(Window());
    // Offscreen, and on a display without a window manager (Xvfb), the
    // window takes the geometry it is given: the screen of `size`.
    Window()->showNormal();
    // Set after showNormal, because a maximized window would not keep the geometry.
    Window()->setGeometry(QRect(QPoint(0, 0), size));
    // Waits for the exact size. A window whose minimum size is larger than the one asked for ends
    // here, with its real size in the message.
    ASSERT_SOON(Window()->size() == size, 10000)
        << "the main window is " << Window()->width() << "x" << Window()->height();
}

// Waits until the widget is both visible and enabled. The wait runs the event loop, which may
// delete the widget, so it is held by a QPointer and a deleted widget counts as not usable. On
// failure the states are printed, including the window's, since a disabled window disables
// everything in it.
bool Journey::Usable(QWidget* widget, int limitMs)
{
    QPointer<QWidget> guard(widget);
    const bool usable = QTest::qWaitFor([&] { return guard && guard->isVisible() && guard->isEnabled(); }, limitMs);
    if (!usable && guard)
        std::fprintf(stderr, "%s: visible %d, enabled %d, window enabled %d\n", qPrintable(guard->objectName()),
                     guard->isVisible(), guard->isEnabled(), Window() && Window()->isEnabled());
    return usable;
}

void Journey::ScrollIntoSight(QWidget* widget)
{
    // Goes on to the top after a match, so that a widget inside nested scroll areas is brought
    // into view in each of them.
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up)) {
            // ensureWidgetVisible only works for descendants of the area's content widget, which
            // leaves out parts such as the area's own scroll bars.
            if (area->widget() && area->widget()->isAncestorOf(widget))
                area->ensureWidgetVisible(widget);
        }
}

// Picks a use area in the configuration dialog by the object name of its radio button. The answer
// is armed first, the click on the configuration button opens the dialog, and the method returns
// only after the dialog has closed and the cameras are ready again.
void Journey::ChooseUseArea(const char* button)
{
    // Shared with the callback, which runs from a timer and could otherwise write to a local
    // variable that is gone.
    auto choice = std::make_shared<bool>(false);
    AnswerNextDialog([button, choice](QDialog* dialog) {
        // The dialog is greyed with the main window while the camera thread
        // works (after a capture, for example): the user waits for it.
        QPointer<QRadioButton> radio = dialog->findChild<QRadioButton*>(QLatin1String(button));
        // Ends early if the dialog, and the button with it, is destroyed during the wait.
        QTest::qWaitFor([&radio] { return !radio || radio->isEnabled(); }, 60000);
        if (!radio || !radio->isEnabled())
            return;
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(8, radio->height() / 2));
        *choice = radio->isChecked();
    });
    Click(Find<QPushButton>("pushButtonConfig"));
    EXPECT_SOON(QApplication::activeModalWidget() == nullptr, 20000);
    // Still false if no dialog came, the button was missing or disabled, or the click did not
    // check it.
    EXPECT_TRUE(*choice) << button << " could not be chosen";
    // With a camera open the cameras are opened again in the area chosen:
    // the user waits until the window can be used again.
    auto* thread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    // IsPending is checked too, because a request that the thread has not taken up yet would
    // otherwise look like idleness.
    EXPECT_SOON(!thread->isRunning() && !thread->IsPending() && Window()->isEnabled(), 60000)
        << "the cameras were not opened again";
}

QPoint Journey::ClickPoint(QWidget* widget)
{
    // A radio button or check box stretched by its layout takes clicks on
    // its indicator and text only: the user clicks the indicator.
    const bool radio = qobject_cast<QRadioButton*>(widget) != nullptr;
    if (!radio && !qobject_cast<QCheckBox*>(widget))
        return widget->rect().center();
    // The style needs the widget's own rectangle and state to compute where it draws the
    // indicator; the result is in the widget's coordinates, as mouse clicks expect.
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()
        ->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, widget)
        .center();
}

// Writes a one-row spectrum with a single Gaussian peak through Python, independently of the
// program's own code. It returns the value stored at peakAt, where the exponential is 1: base 100
// and height 1000 give 1100. The file is the 4100-byte header followed by the row, so 1000
// unsigned 16-bit values make 6100 bytes. A failed script returns -1.
double Journey::WriteSpeFile(const QString& path, const SpeSpectrum& spectrum)
{
    // The header fields another program fills: the row's width (42), the
    // data type (108: 1 32-bit integers, 3 unsigned 16-bit), the number of
    // rows (656) and frames (1446), the header version (1992), the WinView
    // mark (2996) and the header's last value (4098).
    const ReaderResult made = RunPython(
        "import sys, struct, numpy\n"
        "width, at, base, height, spread, u16 = int(sys.argv[2]), int(sys.argv[3]), float(sys.argv[4]), "
        "float(sys.argv[5]), float(sys.argv[6]), sys.argv[7] == '1'\n"
        "x = numpy.arange(width)\n"
        "v = (base + height * numpy.exp(-((x - at) / spread) ** 2)).astype('<u2' if u16 else '<i4')\n"
        "h = bytearray(4100)\n"
        "struct.pack_into('<H', h, 42, width)\n"
        "struct.pack_into('<h', h, 108, 3 if u16 else 1)\n"
        "struct.pack_into('<H', h, 656, 1)\n"
        "struct.pack_into('<i', h, 1446, 1)\n"
        "struct.pack_into('<f', h, 1992, 2.5)\n"
        "struct.pack_into('<i', h, 2996, 0x01234567)\n"
        "struct.pack_into('<h', h, 4098, 0x5555)\n"
        "open(sys.argv[1], 'wb').write(bytes(h) + v.tobytes())\n"
        "print(int(v[at]))",
        {path, QString::number(spectrum.width), QString::number(spectrum.peakAt), QString::number(spectrum.base),
         QString::number(spectrum.height), QString::number(spectrum.spread), spectrum.unsigned16 ? "1" : "0"});
    EXPECT_EQ(0, made.exitCode) << path << ": " << made.err;
    bool number = false;
    // The script prints just that one number, already cut to an integer by the conversion to the
    // file's data type.
    const double peak = made.out.toDouble(&number);
    return made.exitCode == 0 && number ? peak : -1;
}

// The basic click used by many of the other methods. It waits until the widget can be used,
// scrolls it into view and then clicks. QTest sends the event straight to this widget, so
// something lying on top of it would not catch the click; ClickThroughWindow is for cases where
// that matters.
void Journey::Click(QWidget* widget)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(Usable(widget)) << widget->objectName().toStdString() << " is not shown or disabled";
    ScrollIntoSight(widget);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, ClickPoint(widget));
}

void Journey::SetTicked(QAbstractButton* box, bool ticked)
{
    ASSERT_TRUE(box);
    // Clicks only when the state differs, so a repeated call changes nothing. The check afterwards
    // catches a box that refused, such as the checked radio button of an exclusive group, which a
    // click cannot untick.
    if (box->isChecked() != ticked)
        Click(box);
    EXPECT_EQ(ticked, box->isChecked()) << box->objectName().toStdString();
}

// Sends the click to the native window and leaves it to Qt to find the widget under the point, as
// with a real mouse. Popups, modal dialogs and overlapping widgets therefore take effect. The
// widget must already be visible, for this method neither waits nor scrolls.
void Journey::ClickThroughWindow(QWidget* widget)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    ASSERT_TRUE(window) << "no window under " << widget->objectName().toStdString();
    const QPoint at = widget->mapTo(top, ClickPoint(widget));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Sends press, release and press through the window, then holds the second release back until
// handled returns true or the limit passes. The program thus reacts to the double click while the
// button is still down. Qt itself makes the double click out of two presses close in time and
// place.
void Journey::DoubleClickThroughWindow(QWidget* widget, const std::function<bool()>& handled, int limitMs)
{
    ASSERT_TRUE(widget);
    ASSERT_TRUE(widget->isVisible()) << widget->objectName().toStdString() << " is not shown";
    QWidget* top = widget->window();
    QPointer<QWindow> window = top->windowHandle();
    ASSERT_TRUE(window) << "no window under " << widget->objectName().toStdString();
    const QPoint at = widget->mapTo(top, ClickPoint(widget));
    const QPointF global = window->mapToGlobal(at);
    // QTest's own clock and buttons, so that its later clicks are not taken
    // for the second half of a double click.
    const auto send = [&](QEvent::Type type, bool held) {
        // Keeps QTest's record of held buttons in step with the events: left is down during a
        // press and up after a release.
        QTestPrivate::qtestMouseButtons.setFlag(Qt::LeftButton, held);
        // The program may close the window in answer to the double click; the release is then
        // dropped, but the button record above is still cleared.
        if (window)
            qt_handleMouseEvent(window, at, global, QTestPrivate::qtestMouseButtons, Qt::LeftButton, type,
                                Qt::NoModifier, ++QTest::lastMouseTimestamp);
    };
    // Each event sent adds 1 ms, so the two presses are 2 ms apart and well inside the
    // double-click interval, while this jump keeps an earlier click outside it.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; // apart from any click before
    send(QEvent::MouseButtonPress, true);
    send(QEvent::MouseButtonRelease, false);
    send(QEvent::MouseButtonPress, true);
    const bool done = QTest::qWaitFor(handled, limitMs);
    send(QEvent::MouseButtonRelease, false);
    // Moves the clock on again, so that the next click starts afresh and does not pair with this
    // one.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::processEvents();
    EXPECT_TRUE(done) << "the double click was not handled within " << limitMs << " ms";
}

void Journey::ClickTab(QTabWidget* tabs, const QString& title)
{
    ASSERT_TRUE(tabs);
    int index = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title)
            index = i;
    ASSERT_GE(index, 0) << "no tab \"" << title.toStdString() << "\"";
    QTabBar* bar = tabs->tabBar();
    ASSERT_TRUE(Usable(bar)) << "the tabs of \"" << title.toStdString() << "\" are not usable";
    // A click on a disabled tab is ignored by Qt, so it is reported here instead of as a tab that
    // did not come to the front.
    ASSERT_TRUE(bar->isTabEnabled(index)) << "the tab \"" << title.toStdString() << "\" is disabled";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    ASSERT_EQ(index, tabs->currentIndex()) << "the tab \"" << title.toStdString() << "\" did not come to the front";
}

void Journey::ShowCameraPage(const QString& title)
{
    ClickTab(ShellFrame::GetInstance()->GetCameraUI()->GetCameraTabWidget(), title);
}

void Journey::ShowImagePage(const QString& title)
{
    ClickTab(ShellFrame::GetInstance()->GetImageUI()->GetImageTabWidget(), title);
}

void Journey::ShowBottomTab(const QString& title)
{
    ClickTab(ShellFrame::GetInstance()->GetBottomTabWidget(), title);
}

QStringList Journey::BottomTabTitles() const
{
    QStringList titles;
    const QTabWidget* tabs = ShellFrame::GetInstance()->GetBottomTabWidget();
    // Without a tab widget the loop does not run and the list stays empty.
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Replaces a field's content: select everything, type over it, press Return, then leave the field.
// The order matters, since without the selection the text would be inserted into the old one. The
// resulting value is not compared, and a validator may refuse keys, so the journey has to check
// the effect.
void Journey::TypeInto(QWidget* field, const QString& text)
{
    ASSERT_TRUE(field);
    ASSERT_TRUE(Usable(field)) << field->objectName().toStdString() << " is not shown or disabled";
    ScrollIntoSight(field);
    field->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field))
        spin->clearFocus(); // some fields commit on leaving
    else if (auto* line = qobject_cast<QLineEdit*>(field))
        line->clearFocus();
}

// Picks an entry through the opened list, so that the box sends the signals of a user's choice.
// The entry must exist under exactly this text.
void Journey::Choose(QComboBox* box, const QString& text)
{
    ASSERT_TRUE(box);
    ASSERT_TRUE(Usable(box)) << box->objectName().toStdString() << " is not shown or disabled";
    ScrollIntoSight(box);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << "no entry \"" << text.toStdString() << "\" in " << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    QAbstractItemView* list = box->view();
    ASSERT_SOON(list->isVisible(), 5000);
    // The list takes no click right after it opened; the user goes to the
    // entry with the arrow keys and takes it with Enter.
    const int from = list->currentIndex().isValid() ? list->currentIndex().row() : box->currentIndex();
    // Only one of the two loops runs: from row 1 to row 4 it is three times Down, from 4 to 1
    // three times Up, and for the current entry neither.
    for (int row = from; row < index; ++row)
        QTest::keyClick(list, Qt::Key_Down);
    for (int row = from; row > index; --row)
        QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_SOON(!list->isVisible(), 5000);
    // Catches the case where the arrow keys did not land on the wanted row, for instance because
    // the list skips a disabled entry.
    EXPECT_EQ(text, box->currentText());
}

// Drags with the left button between two points in scene coordinates. Both ends are turned into
// viewport positions before the press, so the path stays fixed even if the view scrolls or zooms
// during the drag.
void Journey::DragOnImage(QGraphicsView* view, QPointF from, QPointF to)
{
    ASSERT_TRUE(view);
    QWidget* port = view->viewport();
    const QPoint start = view->mapFromScene(from);
    const QPoint end = view->mapFromScene(to);
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplies before dividing, so that the last step lands exactly on the end: from (0, 0)
        // to (80, 40) the steps go (10, 5), (20, 10) up to (80, 40).
        const QPoint at = start + (end - start) * i / kSteps;
        // QTest::mouseMove drops the pressed button; the view must see it.
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, end);
}

void Journey::ClickOnImage(QGraphicsView* view, QPointF at)
{
    ASSERT_TRUE(view);
    // The event goes to the viewport, because that is the widget in which a graphics view receives
    // its mouse input.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
}

void Journey::DoubleClickOnImage(QGraphicsView* view, QPointF at)
{
    ASSERT_TRUE(view);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(at));
}

// Sends a single move, for hovering or for building a drag by hand. With no button held, Qt passes
// it on only if the viewport has mouse tracking switched on.
void Journey::MoveOnImage(QGraphicsView* view, QPointF to, Qt::MouseButtons held)
{
    ASSERT_TRUE(view);
    QWidget* port = view->viewport();
    const QPoint at = view->mapFromScene(to);
    // QTest::mouseMove drops the pressed buttons; the view must see them.
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(port, &move);
}

void Journey::OpenStill(const QString& path, QSize size)
{
    // A fatal assertion leaves only the method it stands in, so the wrapper is needed to stop here
    // too when the file could not be opened.
    ASSERT_NO_FATAL_FAILURE(OpenFromFileView(path));
    // StillView is asked anew in each round, since the view may not exist until the file is open.
    // In the message -1x-1 stands for no view.
    ASSERT_SOON(StillView() && StillView()->isVisible() && StillView()->GetImageSize() == size, 30000)
        << "the still view shows " << (StillView() ? StillView()->GetImageSize().width() : -1) << "x"
        << (StillView() ? StillView()->GetImageSize().height() : -1);
}

void Journey::OpenFromFileView(const QString& path)
{
    QWidget* tile = FileTile(path);
    ASSERT_TRUE(tile);
    QTest::mouseDClick(tile, Qt::LeftButton, Qt::NoModifier, tile->rect().center());
}

// Brings the file's folder up in the file view by typing it into the path field, then waits for
// the tile to appear. Returns null with a recorded failure after 20 seconds. The tile is scrolled
// into sight, ready for a click at its centre.
QWidget* Journey::FileTile(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    Click(Find<QAbstractButton>("pushButtonShowFileDirTreeView"));
    TypeInto(Find<QLineEdit>("lineEdit", ShellFrame::GetInstance()->GetIconRender()), folder);
    const auto find = [&]() -> IconRenderControl* {
        // Compares QFileInfo objects instead of strings, so that different spellings of the same
        // path still match.
        for (IconRenderControl* each : Window()->findChildren<IconRenderControl*>())
            if (each->isVisible() && QFileInfo(each->GetPath()) == QFileInfo(path))
                return each;
        return nullptr;
    };
    if (!QTest::qWaitFor([&] { return find() != nullptr; }, 20000)) {
        ADD_FAILURE() << "no tile of " << path << " in the file view";
        return nullptr;
    }
    IconRenderControl* tile = find();
    ScrollIntoSight(tile);
    return tile;
}

// Arms the answer to the next file dialog and returns at once. Rejected is the result for a dialog
// still open afterwards: if the path was taken, the dialog is already closed and the result goes
// unused; if it was refused, the dialog is cancelled and does not block the journey.
std::shared_ptr<QString> Journey::AnswerNextFileDialog(const QString& path, int limitMs)
{
    return AnswerNextDialog(
        [path](QDialog* dialog) {
            // The object name that Qt gives the file name field in its own, non-native file
            // dialog.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) {
                // The desktop's own dialog: chosen as the user would there.
                if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                    files->selectFile(path);
                    // accept is protected in QFileDialog, so it is invoked by name.
                    QMetaObject::invokeMethod(files, "accept");
                }
                return;
            }
            // Typed into as the user would: the dialog is the active window
            // (a display without a window manager activates nothing itself).
            QApplication::setActiveWindow(dialog);
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, path);
            QTest::keyClick(name, Qt::Key_Return);
        },
        QDialog::Rejected, limitMs);
}

// Polls every 10 ms for a modal dialog, runs body on it and closes it with result if it is still
// open. It returns before any dialog exists; the timer also fires inside the dialog's own event
// loop, which is what makes the answer possible. The returned string stays empty until a dialog is
// seen, then holds its title or, without a title, its class name.
std::shared_ptr<QString> Journey::AnswerNextDialog(std::function<void(QDialog*)> body, int result, int limitMs)
{
    auto seen = std::make_shared<QString>();
    // Has no parent and deletes itself, either after answering one dialog or when the limit has
    // passed.
    auto* poll = new QTimer;
    const QDeadlineTimer deadline(limitMs);
    QObject::connect(poll, &QTimer::timeout, [poll, seen, body, result, deadline] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog && !deadline.hasExpired())
            return;
        // Stopped before body runs, because body may wait in an event loop of its own, where
        // another tick would answer the same dialog a second time.
        poll->stop();
        poll->deleteLater();
        if (!dialog)
            return;
        *seen = dialog->windowTitle().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                : dialog->windowTitle();
        // Body may close the dialog and thereby destroy it, so it is looked at afterwards only
        // through this guard.
        QPointer<QDialog> guard(dialog);
        if (body)
            body(dialog);
        if (guard && guard->isVisible())
            guard->done(result);
    });
    poll->start(10);
    return seen;
}

int Journey::LiveImagesDrawn() const
{
    DrawViewBase* view = LiveView();
    // Zero without a view lets WaitForLiveImages start before the view exists.
    return view ? view->GetDrawnImageCount() : 0;
}

void Journey::WaitForLiveImages(int count, int limitMs)
{
    // Counts from the images already drawn: with 40 drawn and count 2, the wait ends at 42.
    const int drawn = LiveImagesDrawn();
    ASSERT_SOON(LiveImagesDrawn() >= drawn + count, limitMs);
}

QImage Journey::ShownLiveImage()
{
    DrawViewBase* view = LiveView();
    if (!view)
        return {};
    const QImage shown = view->viewport()->grab().toImage();
    // Maps the image's corners into the viewport and clips them to the grabbed picture. Without
    // the clipping, a zoomed-in image would reach past the picture and copy would add blank pixels
    // around it.
    const QRect image =
        view->mapFromScene(QRectF(QPointF(0, 0), QSizeF(view->GetImageSize()))).boundingRect() & shown.rect();
    return shown.copy(image);
}

QSize Journey::LiveImageSize() const
{
    DrawViewBase* view = LiveView();
    // Without a view the size is invalid, -1x-1, and so equals no real image size.
    return view ? view->GetImageSize() : QSize();
}

QString Journey::DefaultSaveFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/Image";
}

QStringList FilesBelow(const QString& folder, const QString& pattern)
{
    QStringList out;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    // QDirIterator promises no order, so the list is sorted to give the same result on every run.
    out.sort();
    return out;
}

// Returns the first file, in sorted order, that is not in before, or an empty string. Paths are
// compared as text, so before should come from FilesBelow with the same spelling of the folder.
QString FileAddedBelow(const QString& folder, const QString& pattern, const QStringList& before)
{
    for (const QString& file : FilesBelow(folder, pattern))
        if (!before.contains(file))
            return file;
    return QString();
}

QStringList Journey::StripFiles() const
{
    QStringList files;
    // Cleaned so that paths can be compared as text: "a//b/../c.png" becomes "a/c.png".
    // ClickStripTile cleans the tiles' paths in the same way but not its argument, so an entry of
    // this list fits it.
    for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles())
        files << QDir::cleanPath(tile->GetPath());
    return files;
}

QStringList Journey::CameraLog() const
{
    QStringList lines;
    DockShell* log = Pane("Camera Log");
    if (auto* table = log ? log->findChild<QTableWidget*>("tableWidget") : nullptr)
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            // Cells without an item are left out, so a word's position in the line does not tell
            // its column.
            for (int column = 0; column < table->columnCount(); ++column)
                if (QTableWidgetItem* item = table->item(row, column))
                    cells << item->text();
            lines << cells.join(' ');
        }
    return lines;
}

void Journey::ClickStripTile(const QString& file, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    // Takes the first tile with this path and leaves the actual click to the overload below.
    for (ThumbnailFrame* tile : FilmStrip::GetInstance()->GetTiles())
        if (QDir::cleanPath(tile->GetPath()) == file) {
            ClickStripTile(tile, modifiers, button);
            return;
        }
    ADD_FAILURE() << "no tile of " << file;
}

void Journey::ClickStripTile(ThumbnailFrame* tile, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    FilmStrip* strip = FilmStrip::GetInstance();
    // contains compares pointers without following them, so a tile that has since been deleted is
    // caught before it is used.
    if (!tile || !strip->GetTiles().contains(tile)) {
        ADD_FAILURE() << "the tile is not on the strip";
        return;
    }
    // The user clicks the tile where it is drawn: a tile just added is
    // shown, and the row laid out anew (the tiles before it moved aside),
    // once the strip has handled its events. A click at the place computed
    // before lands on the tile that was there.
    const QString name = tile->GetPath().isEmpty() ? QStringLiteral("a tile without a file") : tile->GetPath();
    QWidget* background = tile->parentWidget();
    QWidget* port = strip->viewport();
    if (!QTest::qWaitFor([background] { return background->isVisible(); }, 5000)) {
        ADD_FAILURE() << "the tile of " << name << " is not shown";
        return;
    }
    // The strip finds the clicked tile by the tiles' places, the first of
    // its tiles whose place holds the click: the click waits until that is
    // this tile and it is what is drawn there, and until the strip takes
    // clicks (the window is greyed while the camera thread opens a file:
    // a click then is lost, and the user waits).
    const auto firstTileAt = [strip, port](QPoint inPort) -> ThumbnailFrame* {
        for (ThumbnailFrame* each : strip->GetTiles()) {
            QWidget* place = each->parentWidget();
            // geometry is given in the coordinates of the place's parent, so the point is
            // converted from the viewport to there first.
            if (place->geometry().contains(place->parentWidget()->mapFrom(port, inPort)))
                return each;
        }
        return nullptr;
    };
    QPoint at;
    const bool placed = QTest::qWaitFor(
        [&] {
            // Delivers layout requests still waiting in the queue, so that the positions read next
            // are those of the finished layout.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            ScrollIntoSight(tile);
            at = background->mapTo(port, background->rect().center());
            QWidget* hit = port->childAt(at);
            // childAt gives null where no child lies, and isAncestorOf answers false for null, so
            // an empty spot counts as not ready.
            return port->isEnabled() && (hit == background || background->isAncestorOf(hit)) &&
                   firstTileAt(at) == tile;
        },
        5000);
    if (!placed) {
        ADD_FAILURE() << "the tile of " << name << " is not where it is clicked, or the strip takes no clicks";
        return;
    }
    // Uses the position from the successful round, with no events handled in between that could
    // move the tile. The viewport gets the click, and the strip works out the tile from it.
    QTest::mouseClick(port, button, modifiers, at);
}

QList<QGraphicsView*> Journey::ShownViews() const
{
    QList<QGraphicsView*> views;
    for (QWidget* top : Roots(nullptr))
        for (QGraphicsView* view : top->findChildren<QGraphicsView*>())
            if (view->isVisible() && view->scene())
                views << view;
    return views;
}

// Reads the visible text items of the scenes on screen, in the order of the views. A scene shown
// in two views contributes its texts twice.
QStringList Journey::TextsOnViews() const
{
    QStringList texts;
    for (QGraphicsView* view : ShownViews())
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                texts << text->toPlainText();
    return texts;
}

// Runs another program to the end and collects its output as UTF-8, without surrounding white
// space, so a single printed number can be converted directly. A crash gives exit code -1. The
// error text for a program that did not finish also covers one that could not be started.
ReaderResult RunReader(const QString& program, const QStringList& args, int limitMs)
{
    QProcess process;
    process.start(program, args);
    ReaderResult result;
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished();
        result.err = program + " did not finish";
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

ReaderResult RunPython(const QString& script, const QStringList& args)
{
    // After -c Python puts "-c" into sys.argv[0], so the first of args is sys.argv[1] in the
    // script.
    return RunReader(QStringLiteral("/usr/bin/python3"), QStringList{"-c", script} + args);
}

bool Journey::UnderThreadSanitizer()
{
    // The sanitizer's runtime is in the process only in the tsan tree.
    static const bool present = dlsym(RTLD_DEFAULT, "__tsan_init") != nullptr;
    return present;
}

// Saves the main window as a PNG, but only when the environment names a folder; otherwise the call
// costs nothing and journeys can leave it in place. The folder must already exist, since saving
// does not create it and the failure is recorded.
void Journey::Screenshot(const QString& name)
{
    const QString folder = qEnvironmentVariable("VISTRAND_SCREENSHOT_DIR");
    if (folder.isEmpty() || !Window())
        return;
    // Lets pending layout and paint events finish, so that the picture shows the window's current
    // state.
    QApplication::processEvents();
    EXPECT_TRUE(Window()->grab().save(folder + "/" + name + ".png"));
}
