#pragma once
// The journey fixture: the Vistrand program started in this process the way
// main() starts it (ProgramStart: resources, translation and log, the
// first-run camera-type question answered as a user answers it, the splash,
// the main widget with the coordinator's real camera thread, the UI
// plug-ins from the program's own bin/plugins folders) on simulated cameras
// (HLCAM_SIM_CAMERAS), with a fresh home and configuration folder per
// journey (JourneyMain.cpp; every journey runs in a process of its own).
//
// A journey drives the program only as a user does: widgets are found by
// object name or text among what is shown, and clicked, typed into, chosen
// from and dragged over with QTest; it then checks what the user gets: the
// live view, the panes' values, the file strip and the files written, read
// back by an independent reader (python3 with tifffile, imageio, numpy;
// ffprobe; openpyxl).
//
// Offscreen by default; with DISPLAY set (xvfb-run) and QT_QPA_PLATFORM
// unset it draws on that display, and with VISTRAND_SCREENSHOT_DIR set
// Screenshot() keeps pictures of the main window there.
#include "DockShell.h"
#include "DrawViewBase.h"
#include "MainWidget.h"
#include "ProgramStart.h"
#include "Soon.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Texts in failure messages and values.
inline std::ostream& operator<<(std::ostream& out, const QString& text) { return out << text.toStdString(); }
inline std::ostream& operator<<(std::ostream& out, const QStringList& list)
{
    return out << '[' << list.join(", ").toStdString() << ']';
}
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* out) { *out << list; }

class ThumbnailFrame;
class QAbstractSpinBox;
class QLineEdit;

// Fails the journey when `condition` stops holding while the event loop
// runs for `ms` milliseconds (a state that must last, not only be reached).
#define EXPECT_STAYS(condition, ms)                                                                  \
    EXPECT_FALSE(QTest::qWaitFor([&]() { return !bool(condition); }, ms))                             \
        << "no longer within " << (ms) << " ms: " #condition

// What an independent reader printed.
struct ReaderResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

class Journey : public ::testing::Test
{
protected:
    // Starts the program on the simulated `cameras` (a HLCAM_SIM_CAMERAS
    // list) and waits for the main window with the live image in it (for
    // "none", for the main window alone).
    void StartProgram(const QByteArray& cameras);
    // A later start of the program on the home and configuration an earlier
    // start left (a journey run by NextStart): no first-run question.
    void StartProgramAgain(const QByteArray& cameras);
    // Ends the program as closing the window does (TearDown does it too);
    // fails the journey when the camera update thread or the live view runs
    // on after it.
    void EndProgram();
    // The user's next start of the program: runs `journey` of this program
    // ("Suite.Name") in a process of its own on this journey's home and
    // configuration, with `environment` ("NAME=value") added; its output
    // is printed into this journey's log.
    ReaderResult NextStart(const QString& journey, const QStringList& environment = {});
    // Ends the program as closing the window does: stops a capture still
    // running, destroys the main widget (closing the cameras).
    void TearDown() override;

    MainWidget* Window() const { return program ? program->Widget() : nullptr; }

    // --- Finding what the user sees (a null result fails the journey).
    // The visible widget of class T and `name` in the program's windows
    // (`within` narrows the search).
    template <class T = QWidget>
    T* Find(const QString& name, QWidget* within = nullptr) const
    {
        for (QWidget* top : Roots(within))
            for (T* widget : top->findChildren<T*>(name))
                if (widget->isVisible())
                    return widget;
        ADD_FAILURE() << "no visible " << T::staticMetaObject.className() << " named " << name.toStdString();
        return nullptr;
    }
    // The visible button showing `text` (after removing "&").
    QAbstractButton* ButtonWithText(const QString& text, QWidget* within = nullptr) const;
    // The control pane titled `title` of the camera, image or measurement
    // panes.
    DockShell* Pane(const QString& title) const;
    // The live view's capture button (renamed while a capture runs).
    QAbstractButton* CaptureButton() const;
    // The live view of the camera side.
    DrawViewBase* LiveView() const;
    // The view of the opened still, and the second view of the compare view
    // (the counting view while automatic counting runs).
    DrawViewBase* StillView() const;
    DrawViewBase* CompareView() const;

    // --- Acting as a user.
    // The main window filling a screen of `size` (the offscreen platform's
    // own screen is 800x600, smaller than any user's).
    void ShowAtScreenSize(QSize size);
    // Waits, as a user does, until `widget` is shown and enabled.
    bool Usable(QWidget* widget, int limitMs = 30000);
    // Scrolls the scroll areas around `widget` until it is in sight.
    void ScrollIntoSight(QWidget* widget);
    // A left click in the middle of `widget` once it is usable.
    void Click(QWidget* widget);
    // Ticks or unticks `box` with a click, as needed.
    void SetTicked(QAbstractButton* box, bool ticked);
    // The same click handed to the widget's window as the window system
    // hands over a user's click: a window held by a modal dialog (a notice
    // over it) does not take it, and the click lands on whatever is on top
    // at that point of the window.
    void ClickThroughWindow(QWidget* widget);
    // A double click handed to the widget's window as the window system
    // hands over a user's: the press, the release and the second press
    // (which makes it a double click) come at once, and the button is let
    // go only once `handled` holds (the program has done what the double
    // click asks for), as a finger leaves the button a moment after the
    // second press. The release goes wherever the window sends it then.
    void DoubleClickThroughWindow(QWidget* widget, const std::function<bool()>& handled, int limitMs = 30000);
    // Clicks the tab titled `title` of `tabs`.
    void ClickTab(QTabWidget* tabs, const QString& title);
    // The camera side panel's page ("Camera", "Adjustment", "Hardware",
    // "Acquisition") and the bottom panel's tab.
    void ShowCameraPage(const QString& title);
    // The still side panel's page ("Adjustment", "Process", "Automatic
    // Counting").
    void ShowImagePage(const QString& title);
    void ShowBottomTab(const QString& title);
    // The titles of the bottom panel's tabs, in order.
    QStringList BottomTabTitles() const;
    // Selects the whole text of the field, types `text` and presses Enter.
    void TypeInto(QWidget* field, const QString& text);
    // Opens the combo box's list with a click and takes the entry `text`
    // with the arrow keys and Enter.
    void Choose(QComboBox* box, const QString& text);
    // A left-button drag on the view's viewport between two points of the
    // image (image pixels).
    void DragOnImage(QGraphicsView* view, QPointF from, QPointF to);
    // A left click, a double click, and a move of the pointer (with `held`
    // buttons down) on the view's viewport at a point of the image.
    void ClickOnImage(QGraphicsView* view, QPointF at);
    void DoubleClickOnImage(QGraphicsView* view, QPointF at);
    void MoveOnImage(QGraphicsView* view, QPointF to, Qt::MouseButtons held = Qt::NoButton);
    // Opens the still `path` as a user does: the file view, the folder typed
    // into its path field, a double click on the file's tile; waits until
    // the still view shows an image of `size`.
    void OpenStill(const QString& path, QSize size);
    // The same steps up to the double click, for a file shown in another
    // view (a spectrum in the physics area).
    void OpenFromFileView(const QString& path);
    // The file view with the folder of `path` typed into its path field,
    // and the tile of `path` there, scrolled into sight (null, and the
    // journey failed, when there is none).
    QWidget* FileTile(const QString& path);
    // Answers the next file dialog with `path` typed into its file name
    // field and Enter.
    std::shared_ptr<QString> AnswerNextFileDialog(const QString& path, int limitMs = 20000);
    // Answers the next modal dialog that the program shows: `body` acts on
    // it as a user would (it is closed with `result` unless `body` did).
    // Returns the dialog's title once it was seen.
    std::shared_ptr<QString> AnswerNextDialog(std::function<void(QDialog*)> body, int result = 0,
                                              int limitMs = 20000);
    // Chooses the use area in the "Config" dialog of the menu bar, as a
    // user does: `button` is "radioButtonPhysics" or "radioButtonGeneral";
    // then waits until the cameras (opened again in that area's presets)
    // can be used.
    void ChooseUseArea(const char* button);
    // A spectrum as another program writes it into an SPE 2.x file: one
    // row of `width` values, a background of `base` with a Gaussian peak of
    // `height` at `peakAt`, `spread` columns wide, stored as 32-bit integers
    // or (with `unsigned16`) as unsigned 16-bit values.
    struct SpeSpectrum
    {
        int width = 800;
        int peakAt = 300;
        double base = 100;
        double height = 3000;
        double spread = 12;
        bool unsigned16 = false;
    };
    // Writes `spectrum` to the file `path` (python3 with numpy, as another
    // program's file); returns the value stored at the peak, -1 when the
    // file could not be written.
    static double WriteSpeFile(const QString& path, const SpeSpectrum& spectrum);

    // --- What the user gets.
    // Images drawn by the live view since the start.
    int LiveImagesDrawn() const;
    // Waits until the live view has drawn `count` more images.
    void WaitForLiveImages(int count, int limitMs = 40000);
    // The part of the live view's grab that shows the image.
    QImage ShownLiveImage();
    // The graphics views shown now, and the texts drawn on them.
    QList<QGraphicsView*> ShownViews() const;
    QStringList TextsOnViews() const;
    // The image size that the live view shows.
    QSize LiveImageSize() const;
    // The live view shows `size` and keeps drawing new frames of it.
    void ExpectLive(QSize size)
    {
        EXPECT_SOON(LiveImageSize() == size, 60000) << "the live view shows " << LiveImageSize().width() << "x"
                                                     << LiveImageSize().height();
        WaitForLiveImages(3);
        EXPECT_EQ(size, LiveImageSize());
    }
    // The folder the program saves captures into by default (a fresh one
    // below the journey's home).
    QString DefaultSaveFolder() const;
    // The file paths of the file strip's tiles (cleaned), newest first.
    QStringList StripFiles() const;
    // The lines of the "Camera Log" bottom tab.
    QStringList CameraLog() const;
    // A click of `button` on the strip's tile of `file` (a cleaned path),
    // with `modifiers` held.
    void ClickStripTile(const QString& file, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        Qt::MouseButton button = Qt::LeftButton);
    // The same on the strip's `tile` (one without a file, as a merge's
    // result's, too).
    void ClickStripTile(ThumbnailFrame* tile, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                        Qt::MouseButton button = Qt::LeftButton);
    // With VISTRAND_SCREENSHOT_DIR set, the main window as NAME.png there.
    void Screenshot(const QString& name);

    // Milliseconds since the journey's program started.
    qint64 Elapsed() const { return clock.elapsed(); }

    // True when this process runs under ThreadSanitizer (the tsan tree):
    // every memory access is checked there and frames move many times
    // slower, so a journey that streams many frames may ask for fewer.
    static bool UnderThreadSanitizer();

    // The simulated cameras of a journey run at most kJourneyFps frames a
    // second: a journey needs the program's frames, not the camera's top
    // rate, and a live view at a few hundred frames a second would take a
    // core of its own from every other test running beside it. A journey
    // about the top rate (a capture that must keep pace) sets this before
    // it starts the program.
    static constexpr int kJourneyFps = 25;
    bool cameraAtTopRate = false;

private:
    // The simulation's environment of a start on `cameras`.
    void SetCameraEnvironment(const QByteArray& cameras);
    // The part of a start after the first-run question.
    void OpenMainWindow();
    QList<QWidget*> Roots(QWidget* within) const;
    // Where a user clicks `widget`: its middle, or the indicator of a radio
    // button or check box.
    static QPoint ClickPoint(QWidget* widget);

    std::unique_ptr<ProgramStart::ProgramWindow> program;
    QElapsedTimer clock;
    QByteArray cameras;
};

// Runs `program` (ffprobe, ...) with `args`.
ReaderResult RunReader(const QString& program, const QStringList& args, int limitMs = 60000);
// Runs python3 with `script` and `args` (sys.argv[1:]).
ReaderResult RunPython(const QString& script, const QStringList& args = {});
// Files matching `pattern` below `folder`, sorted.
QStringList FilesBelow(const QString& folder, const QString& pattern);
// The first file below `folder` matching `pattern` that is not in `before`
// (empty when there is none).
QString FileAddedBelow(const QString& folder, const QString& pattern, const QStringList& before);

// Writes one "journey NAME: SECONDS s" line at the end of every journey, so
// that the run times of the set can be read from the test log.
void PrintJourneyTime(const char* name, qint64 ms);
