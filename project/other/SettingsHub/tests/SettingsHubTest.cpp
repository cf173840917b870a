// UI state hub: defaults, persistence, the view-state machine and the
// message-box relay.
#include "TestEnv.h"

#include <SettingsHub.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

// Exercises the SettingsHub singleton, which holds the state of the user interface, saves part of
// it to an ini file and announces changes by signals. Stored keys are written before the hub is
// fetched, and setters are checked by opening the file again. The view tests set the view fields
// directly, apply one operation and compare the view, the previous view and the signal count with
// a table. The remaining tests follow the hub's signals, its message box requested from a worker
// thread, and the save dialog whose chosen folder becomes the save path.
TEST(SettingsHub, FreshConfigurationGivesTheInitialValues)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    EXPECT_TRUE(hub->IsLeftUIChecked());
    EXPECT_FALSE(hub->IsRightUIChecked());
    EXPECT_TRUE(hub->IsBottomUIChecked());
    EXPECT_TRUE(hub->IsLeftUIVisible() && hub->IsRightUIVisible() && hub->IsBottomUIVisible());
    EXPECT_EQ(hub->GetCameraUIIndex(), 0);
    EXPECT_EQ(hub->GetLeftUIIndex(), 0);
    EXPECT_EQ(hub->GetRightUIIndex(), 0);
    EXPECT_EQ(hub->GetBottomUIIndex(), 0);
    EXPECT_TRUE(hub->IsCPUDraw());
    EXPECT_EQ(hub->GetInterationsNumber(), 3);
    EXPECT_EQ(hub->GetKernelSize(), 7);
    EXPECT_EQ(hub->GetEDFQuality(), 0);
    EXPECT_EQ(hub->GetTargetDPI(), 300);
    EXPECT_FALSE(hub->GetExportDuringAcquireFlag());
    // The desktop folder differs between machines and users, so the expected value is asked from
    // Qt and not written as a literal.
    const QString desktop = QStandardPaths::standardLocations(QStandardPaths::DesktopLocation).first();
    EXPECT_EQ(hub->GetSavePath(), desktop);
    EXPECT_EQ(hub->GetModifyDPIPath(), desktop);
    EXPECT_EQ(hub->GetViewType(), 0);
}

TEST(SettingsHub, StoredKeysAreLoadedAndEverySetterRewritesTheFile)
{
    {
        // The block ends before the hub is fetched, so the keys are on disk when it loads them.
        QSettings s(TestEnv::ConfigFile("SettingsHub"), QSettings::IniFormat);
        s.setValue("uiCheckedFlag/right", true);
        s.setValue("tabWidgetIndex/bottom", 4);
        s.setValue("savePath", "/data/images");
        s.setValue("cpuDrawFlag", false);
        s.setValue("kernelSize", 2);
    }
    SettingsHub* hub = SettingsHub::GetInstance();
    EXPECT_TRUE(hub->IsRightUIChecked());
    EXPECT_EQ(hub->GetBottomUIIndex(), 4);
    EXPECT_EQ(hub->GetSavePath(), "/data/images");
    EXPECT_FALSE(hub->IsCPUDraw());
    EXPECT_EQ(hub->GetKernelSize(), 2);
    EXPECT_EQ(hub->GetTargetDPI(), 300); // missing key keeps the initial value

    hub->SetLeftUIVisible(false); // not a saved key, but saves the rest
    hub->SetCameraUIIndex(3);
    hub->SetEDFQuality(2);
    hub->SetExportDuringAcquireFlag(true);
    QSettings s(TestEnv::ConfigFile("SettingsHub"), QSettings::IniFormat);
    EXPECT_EQ(s.value("tabWidgetIndex/camera").toInt(), 3);
    EXPECT_EQ(s.value("edfQuality").toInt(), 2);
    EXPECT_TRUE(s.value("exportDuringAcquire").toBool());
    // The key is spelled this way in the file, and changing it would lose values already stored.
    // It was not set in this test, so its presence shows that a setter writes the other saved
    // settings too.
    EXPECT_EQ(s.value("interationsNumber").toInt(), 3);
    // The visibility flags are not kept in the file, unlike the checked flags.
    EXPECT_FALSE(s.contains("leftUIVisible"));
}

TEST(SettingsHub, CpuDrawSignalsOnlyWhenAskedTo)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    QSignalSpy spy(hub, &SettingsHub::signalSetCPUDraw);
    // The second argument decides whether the change is announced; with false the new value is
    // taken without a signal.
    hub->SetCPUDraw(false, false);
    EXPECT_EQ(spy.count(), 0);
    hub->SetCPUDraw(true, true);
    // Asserted, because the next line reads the first recorded signal.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    QSettings s(TestEnv::ConfigFile("SettingsHub"), QSettings::IniFormat);
    EXPECT_TRUE(s.value("cpuDrawFlag").toBool());
}

namespace {

// Names the hub calls that the view table can request; Apply maps each value to its call.
enum class Op { SetViewType, Camera, Image, File, CameraCompare, ImageCompare, Compare, ImageOpen, FileReturn };

// One row of the view table: the state before, the operation, and the state and signal expected
// after it.
struct ViewCase
{
    // Printed when a check fails, since the line number is the same for every row.
    const char* what;
    int view;     // state before
    int previous;
    Op op;
    int arg;      // for SetViewType
    int expectView;
    int expectPrevious;
    bool expectSignal;
};

// Runs the hub call for one operation; arg matters for SetViewType alone. The switch has no
// default, so a compiler that warns about unhandled enum values can point out a new operation
// missing here.
void Apply(SettingsHub* hub, Op op, int arg)
{
    switch (op) {
    case Op::SetViewType: hub->SetViewType(arg); break;
    case Op::Camera: hub->SetCameraView(); break;
    case Op::Image: hub->SetImageView(); break;
    case Op::File: hub->SetFileView(); break;
    case Op::CameraCompare: hub->SetCameraCompareView(); break;
    case Op::ImageCompare: hub->SetImageCompareView(); break;
    case Op::Compare: hub->SetCompareView(); break;
    case Op::ImageOpen: hub->SetImageOpenView(); break;
    case Op::FileReturn: hub->FileViewReturn(); break;
    }
}

} // namespace

TEST(SettingsHub, ViewStateMachineFollowsItsTable)
{
    // Views are 0 camera, 1 image, 2 file, 3 camera-compare and 4 image-compare. Compare toggles
    // between 0 and 3 and between 1 and 4. In the file view it works from the previous view
    // instead: previous 0 leads to 3, previous 4 leads to 1. Leaving the file view keeps the
    // previous value, so 2 is not recorded as a view to return to.
    const ViewCase cases[] = {
        {"camera -> image remembers camera", 0, 0, Op::Image, 0, 1, 0, true},
        {"image -> file remembers image", 1, 0, Op::File, 0, 2, 1, true},
        {"file -> camera keeps the previous", 2, 1, Op::Camera, 0, 0, 1, true},
        {"same view still emits", 1, 0, Op::Image, 0, 1, 1, true},
        {"SetViewType stores any value", 0, 0, Op::SetViewType, 4, 4, 0, true},
        {"camera-compare and image-compare setters", 1, 0, Op::CameraCompare, 0, 3, 1, true},
        {"image-compare setter", 0, 3, Op::ImageCompare, 0, 4, 0, true},
        {"compare from camera", 0, 1, Op::Compare, 0, 3, 0, true},
        {"compare back from camera-compare", 3, 0, Op::Compare, 0, 0, 3, true},
        {"compare from image", 1, 0, Op::Compare, 0, 4, 1, true},
        {"compare back from image-compare", 4, 1, Op::Compare, 0, 1, 4, true},
        {"compare from file follows previous 0", 2, 0, Op::Compare, 0, 3, 0, true},
        {"compare from file follows previous 4", 2, 4, Op::Compare, 0, 1, 4, true},
        {"compare from file with previous 2 does nothing", 2, 2, Op::Compare, 0, 2, 2, false},
        {"compare from unknown view does nothing", 7, 0, Op::Compare, 0, 7, 0, false},
        {"image open from file with previous camera", 2, 0, Op::ImageOpen, 0, 1, 0, true},
        {"image open from file with previous camera-compare", 2, 3, Op::ImageOpen, 0, 3, 3, true},
        {"image open from camera", 0, 4, Op::ImageOpen, 0, 1, 0, true},
        {"image open from image does nothing", 1, 0, Op::ImageOpen, 0, 1, 0, false},
        {"file return swaps image and camera", 1, 0, Op::FileReturn, 0, 0, 1, true},
        {"file return from file keeps previous", 2, 1, Op::FileReturn, 0, 1, 1, true},
    };
    SettingsHub* hub = SettingsHub::GetInstance();
    QSignalSpy spy(hub, &SettingsHub::signalSwitchView);
    for (const ViewCase& c : cases) {
        // The state is set through the fields, because a setter would emit a signal and change the
        // previous view by itself.
        hub->viewType = c.view;
        hub->previousViewType = c.previous;
        // The spy is shared by the rows, so it is emptied before each operation.
        spy.clear();
        Apply(hub, c.op, c.arg);
        EXPECT_EQ(hub->GetViewType(), c.expectView) << c.what;
        EXPECT_EQ(hub->previousViewType, c.expectPrevious) << c.what;
        EXPECT_EQ(spy.count(), c.expectSignal ? 1 : 0) << c.what;
    }
}

TEST(SettingsHub, StackedWidgetPagesFollowTheView)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    // The compare views have no page of their own: 3 shows the camera page 0 and 4 shows the image
    // page 1.
    const int center[] = {0, 1, 2, 0, 1};
    const int left[] = {0, 1, 2, 0, 1};
    for (int v = 0; v < 5; ++v) {
        hub->viewType = v;
        EXPECT_EQ(hub->GetCenterStackedWidgetIndex(), center[v]) << v;
        EXPECT_EQ(hub->GetLeftStackedWidgetIndex(), left[v]) << v;
        EXPECT_EQ(hub->IsCameraView(), v == 0);
        EXPECT_EQ(hub->IsImageView(), v == 1);
        EXPECT_EQ(hub->IsFileView(), v == 2);
        EXPECT_EQ(hub->IsCameraCompareView(), v == 3);
        EXPECT_EQ(hub->IsImageCompareView(), v == 4);
    }
    // For an unknown view the two fallbacks differ: the centre goes to page 0, the left side to
    // page 1.
    hub->viewType = 9;
    EXPECT_EQ(hub->GetCenterStackedWidgetIndex(), 0);
    EXPECT_EQ(hub->GetLeftStackedWidgetIndex(), 1);
}

TEST(SettingsHub, RelaysAndCtrlToggleEmitInOrder)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    QStringList order;
    QObject scope; // the connections end with the test: the hub outlives it
    QObject::connect(hub, &SettingsHub::signalUpdateCameraPanelDeck, &scope, [&] { order << "camera"; });
    QObject::connect(hub, &SettingsHub::signalUpdateImagePanelDeck, &scope, [&] { order << "image"; });
    QObject::connect(hub, &SettingsHub::signalUpdateMeasurePanelDeck, &scope, [&] { order << "measure"; });
    hub->UpdateCameraPanelDeck();
    hub->UpdateImagePanelDeck();
    // Each of the two updates is followed by one for the measure panel, so "measure" appears twice
    // and always after its trigger.
    EXPECT_EQ(order, (QStringList{"camera", "measure", "image", "measure"}));

    QSignalSpy film(hub, &SettingsHub::signalAddToFilmStrip);
    hub->AddToFilmStrip("/x/a.tif");
    ASSERT_EQ(film.count(), 1);
    EXPECT_EQ(film.at(0).at(0).toString(), "/x/a.tif");

    QSignalSpy ctrl(hub, &SettingsHub::signalUpdateCtrlLabel);
    EXPECT_FALSE(hub->IsCtrlPressed());
    // The call toggles the state rather than setting it, so the second call releases it again.
    // Both emit the label signal.
    hub->CtrlPressed();
    EXPECT_TRUE(hub->IsCtrlPressed());
    hub->CtrlPressed();
    EXPECT_FALSE(hub->IsCtrlPressed());
    EXPECT_EQ(ctrl.count(), 2);
}

TEST(SettingsHub, MessageBoxRequestedFromAWorkerOpensOnTheGuiThread)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    QThread* gui = QThread::currentThread();
    bool shownOnGui = false;
    int shown = 0;
    // Close every modal box as soon as it shows and note where it runs.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // The closer runs on a timer because a modal box has its own event loop, in which timers
        // still fire. A direct call after the box opened would not be reached until it was closed.
        if (QWidget* w = QApplication::activeModalWidget()) {
            shownOnGui = QThread::currentThread() == gui;
            ++shown;
            // A QDialog is ended with done, which sets its result and leaves its event loop;
            // another kind of modal widget is simply closed.
            if (auto* d = qobject_cast<QDialog*>(w))
                d->done(0);
            else
                w->close();
        }
    });
    closer.start(10);

    QThread* worker = QThread::create([hub] { hub->ShowMessageBox("Title", "From a worker"); });
    worker->start();
    QElapsedTimer t;
    t.start();
    // The GUI thread has to process events here, or the worker's request would not be handled. The
    // limit of 5000 ms turns a box that fails to appear into a failed check instead of an endless
    // loop.
    while (shown == 0 && t.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    // The thread must have finished before it is deleted, as destroying a running QThread aborts
    // the program.
    worker->wait();
    delete worker;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(shownOnGui);
}

TEST(SettingsHub, ImageSaveFilterFollowsTheSuffixCaseSensitively)
{
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("a.jpg"), "JPEG Files(*.jpg *.jpeg)");
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("a.png"), "PNG Files(*.png)");
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("a.bmp"), "BMP Files(*.bmp)");
    // A suffix other than the exact lower-case jpg, png or bmp falls back to TIFF. That includes
    // "jpeg", although the JPEG filter itself lists it, and a name without a suffix.
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("a.JPG"), "TIFF Files(*.tif *.tiff)");
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("a.jpeg"), "TIFF Files(*.tif *.tiff)");
    EXPECT_EQ(SettingsHub::ImageSaveFilterFor("noext"), "TIFF Files(*.tif *.tiff)");
}

TEST(SettingsHub, ImageSaveDialogStoresTheChosenFolderAndKeepsItWhenCancelled)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    const QString folder = TestEnv::ScratchFolder();
    // Gives the save path a known start that differs from the folder chosen later, so that both
    // keeping and changing it can be seen.
    hub->SetSavePath(folder);
    const QString chosenDir = TestEnv::ScratchFolder();

    // Cancelled: nothing changes.
    TestEnv::AnswerNextFileDialog(true);
    // The dialog's answer is arranged before this call because the call itself opens the dialog.
    // An empty path is how the caller learns of the cancel.
    EXPECT_TRUE(hub->GetImageFileDialogSavePath("shot.png").isEmpty());
    EXPECT_EQ(hub->GetSavePath(), folder);

    // Accepted with a file in another folder: that folder becomes the save path.
    TestEnv::AnswerNextFileDialog(false, chosenDir + "/result.png");
    const QString path = hub->GetImageFileDialogSavePath("shot.png");
    EXPECT_EQ(path, chosenDir + "/result.png");
    // The folder of the chosen file is kept, without the file name, so the next dialog can start
    // there.
    EXPECT_EQ(hub->GetSavePath(), chosenDir);
    QSettings s(TestEnv::ConfigFile("SettingsHub"), QSettings::IniFormat);
    // The new folder is saved as part of the same call, with no separate SetSavePath needed.
    EXPECT_EQ(s.value("savePath").toString(), chosenDir);
}
