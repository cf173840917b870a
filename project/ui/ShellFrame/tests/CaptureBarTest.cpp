// The camera panel's Live and Capture buttons on the simulated camera, with
// the progress panel a capture shows, and the image panel's Return Camera and
// Apply buttons. Captured files are read back by python3's tifffile.
#include "AcquireProgressUI.h"
#include "CapturePreviewUI.h"
#include "ImageNavigateUI.h"

#include "CameraUpdateThread.h"
#include "Coordinator.h"
#include "DeviceProfile.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "PictureStore.h"
#include "PixelModel.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "../../../manager/ShotPipeline/tests/PythonReader.h"
#include "../../../manager/ShotPipeline/tests/WriterFixture.h"

#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include "Soon.h"

#include <opencv2/core.hpp>

#include <memory>

namespace {

// The lookup goes by object name, and the bar renames its buttons with their state: a click on
// Live turns pushButtonPreview into pushButtonPreviewChecked. Look a button up while it has its
// idle name and keep the pointer, as SetUp does. A missing button records a failure but still
// returns null to the caller.
QPushButton* ButtonOf(QWidget* bar, const char* name)
{
    QPushButton* button = bar->findChild<QPushButton*>(name);
    EXPECT_TRUE(button) << name;
    return button;
}

// Each test gets the simulated camera as the current one, settings for a three-frame TIFF capture
// into its own temporary folder, and the bar with the progress panel in one shown window. The
// settings, the save manager and the live view are shared instances that outlive a test, so SetUp
// puts back the options it relies on, and TearDown ends a running save before the widgets and the
// camera go.
class CaptureBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        // The camera is made current before the widgets are built: the first test expects the bar
        // to be enabled without asking for a refresh.
        WriterCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RefreshOwnFrame();

        settings = FileSaveManager::GetInstance();
        LiveTiffCaptureSettings(settings, folder.path(), "bar", 3);
        // Message boxes are counted, not opened.
        SettingsHub* hub = SettingsHub::GetInstance();
        // The null method stands for every slot, so this drops each connection from the signal to
        // the hub itself and leaves other receivers, such as a spy, connected. Nothing here
        // connects it again, so it also holds for later tests in the same process.
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);

        save = FrameSaveManager::GetInstance();
        save->SetSaveAsVideoChecked(false);
        save->SetDelayCaptureChecked(false);
        // A fixed answer for every folder, so a capture does not depend on how full the machine's
        // disk is.
        save->SetDiskFreeSpaceQuery([](const QString&) { return 100000; });
        LiveView::GetInstance()->SetPipeline(nullptr); // the program's own: the capture engine

        host = std::make_unique<QWidget>();
        bar = new CapturePreviewUI(host.get());
        progress = new AcquireProgressUI(host.get());
        bar->move(0, 100);
        host->resize(500, 300);
        // The host has to be shown, because a child of a hidden window reports isVisible() as
        // false and the checks on the progress panel would mean nothing.
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
        capture = ButtonOf(bar, "pushButtonCapture");
        preview = ButtonOf(bar, "pushButtonPreview");
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT in SetUp failed, and save is still null if that was
        // the camera check.
        if (save) {
            save->StopSaving();
            EXPECT_TRUE(WaitSaveEnd(30000));
        }
        LiveView::GetInstance()->StopPreview();
        // Deletes the bar and the progress panel with their parent, so neither is left to react
        // when the current camera is withdrawn.
        host.reset();
        WriterCamera::MakeCurrent(nullptr);
    }
    // Both conditions are needed: the save thread can be over while its finishing step is still
    // queued for this thread. qWaitFor runs the event loop between its checks, which lets that
    // step happen; a plain save->wait() would not.
    bool WaitSaveEnd(int timeoutMs = 60000)
    {
        return QTest::qWaitFor([&] { return !save->IsSaving() && save->IsSaveFinished(); }, timeoutMs);
    }
    QString LiveText() const { return bar->findChild<QLabel*>("labelLive")->text(); }

    // Members are destroyed in reverse order, so the camera goes before the SDK that opened it.
    SimSdkOf<WriterCamera> sdk{"orvek880:256x192"};
    std::unique_ptr<WriterCamera> camera;
    QTemporaryDir folder;
    FileSaveManager* settings = nullptr;
    FrameSaveManager* save = nullptr;
    std::unique_ptr<QWidget> host;
    // Owned by the host as its children; these pointers dangle once host is reset.
    CapturePreviewUI* bar = nullptr;
    AcquireProgressUI* progress = nullptr;
    QPushButton* capture = nullptr;
    QPushButton* preview = nullptr;
};

TEST_F(CaptureBarTest, LiveStartsAndStopsThePreview)
{
    LiveView* live = LiveView::GetInstance();
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_FALSE(live->isRunning());
    EXPECT_EQ(QString("Live"), LiveText());

    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_TRUE(live->isRunning());
    EXPECT_EQ(QString("pushButtonPreviewChecked"), preview->objectName());
    EXPECT_EQ(QString("Stop"), LiveText());

    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_FALSE(live->isRunning());
    EXPECT_EQ(QString("pushButtonPreview"), preview->objectName());
    EXPECT_EQ(QString("Live"), LiveText());

    // Another listener of the preview state refreshes the bar too.
    ASSERT_TRUE(live->StartPreview());
    // The preview was started past the button. No events are processed between the emit and the
    // check, so the bar has to refresh within the emit.
    emit DeviceProfile::GetInstance()->signalPreviewStateChanged();
    EXPECT_EQ(QString("Stop"), LiveText());
}

TEST_F(CaptureBarTest, CaptureButtonShowsTheSaveAndItsProgressAndTheFilesReadBack)
{
    QStringList frameLines;
    // The context object of the connection below. The save manager outlives the test and the
    // lambda refers to locals, so the connection must end with the test; watcher is declared after
    // frameLines and therefore goes first.
    QObject watcher;
    QObject::connect(save, &FrameSaveManager::signalUpdateSaveNumber, &watcher, [&](int) {
        frameLines << progress->findChild<QLabel*>("labelFrames")->text();
    });
    QTest::mouseClick(capture, Qt::LeftButton);
    EXPECT_TRUE(save->IsSaving());
    EXPECT_TRUE(LiveView::GetInstance()->isRunning()) << "the preview starts for the capture";
    ASSERT_SOON(progress->isVisible(), 5000);
    // Sampled by hand so that the loop below has at least one line to check even if no count
    // report arrives.
    frameLines << progress->findChild<QLabel*>("labelFrames")->text();
    EXPECT_TRUE(capture->isChecked());
    EXPECT_EQ(QString("pushButtonCaptureChecked"), capture->objectName());

    ASSERT_TRUE(WaitSaveEnd());
    EXPECT_SOON(capture->objectName() == QString("pushButtonCapture"), 5000);
    EXPECT_FALSE(capture->isChecked());
    EXPECT_SOON(!progress->isVisible(), 5000);
    EXPECT_SOON(!LiveView::GetInstance()->isRunning(), 10000);
    // The pipeline reports its count on a timer while the capture runs.
    for (const QString& line : frameLines)
        EXPECT_TRUE(QRegularExpression("^To Disk : [0-3] / 3$").match(line).hasMatch()) << line.toStdString();

    const QStringList tiffs = FilesBelow(folder.path(), "*.tif");
    ASSERT_EQ(3, tiffs.size());
    // tifffile gives the rows first, so the camera's 256 wide by 192 high reads as 192x256.
    // shape[:2] leaves out a channel axis if there is one.
    EXPECT_EQ("192x256 192x256 192x256",
              RunPython("import sys, tifffile\n"
                        "print(' '.join('%dx%d' % tifffile.imread(p).shape[:2] for p in sys.argv[1:]))",
                        tiffs));
}

TEST_F(CaptureBarTest, ACaptureFromTheKeyShowsOnTheButtonAndTheButtonStopsIt)
{
    // Far more frames than can be written before the click below, so the save ends by being
    // stopped and not by reaching its total.
    settings->SetTotalFrame(100000, 0);
    // The key goes through the coordinator and not through the button, so the button can only
    // learn of this save from what the save manager reports.
    Coordinator::GetInstance()->CameraShortcut(Qt::Key_F10);
    ASSERT_TRUE(save->IsSaving());
    EXPECT_SOON(capture->objectName() == QString("pushButtonCaptureChecked"), 5000);
    EXPECT_TRUE(capture->isChecked());
    // Waiting for the first saved frame makes the stop fall in the middle of the writing.
    ASSERT_SOON(save->GetSavedCount() > 0, 30000);

    QTest::mouseClick(capture, Qt::LeftButton);
    // Checked until the save thread has ended: a thread that had nothing left
    // to write may already be gone, and then the button is free at once.
    const bool checkedAfterStop = capture->isChecked();
    if (!checkedAfterStop)
        EXPECT_FALSE(save->isRunning()) << "unchecked while the save thread still runs";
    ASSERT_TRUE(WaitSaveEnd());
    EXPECT_SOON(capture->objectName() == QString("pushButtonCapture"), 5000);
    EXPECT_FALSE(capture->isChecked());
    EXPECT_LT(save->GetSavedCount(), 100000);
    // Each counted frame must have its own file, also when the save is cut short.
    EXPECT_EQ(save->GetSavedCount(), FilesBelow(folder.path(), "*.tif").size());
}

TEST_F(CaptureBarTest, TheCaptureButtonShowsTheSaveWhenTheClickThatStartedItReturnsAndThroughALateReport)
{
    // The save thread reports its start queued, and may have ended before the
    // click returns; until the finishing step has run a click is refused, so
    // the button shows the save from the click on. A report of an earlier
    // save's end, coming late, does not show it ended.
    settings->SetTotalFrame(1, 0);
    QTest::mouseClick(capture, Qt::LeftButton);
    ASSERT_FALSE(save->IsSaveFinished()) << "the capture started";
    EXPECT_EQ("pushButtonCaptureChecked", capture->objectName().toStdString())
        << "shown idle while its own save is pending";
    EXPECT_TRUE(capture->isChecked());
    // Calls the slot directly with the end report of a save, while the save just started is still
    // unfinished.
    bar->onFrameSaveThreadRunningChanged(false);
    EXPECT_EQ("pushButtonCaptureChecked", capture->objectName().toStdString())
        << "shown idle by an earlier save's late report";
    EXPECT_TRUE(capture->isChecked());
    // Blocks this thread without running its event loop. The save thread is then over while its
    // queued finishing step cannot have run, which holds the state in between still for the check
    // below.
    ASSERT_TRUE(save->wait(60000));
    EXPECT_EQ("pushButtonCaptureChecked", capture->objectName().toStdString())
        << "shown idle after the save thread ended, before its finishing step";
    ASSERT_TRUE(WaitSaveEnd());
    EXPECT_SOON(capture->objectName() == QString("pushButtonCapture"), 5000);
    EXPECT_FALSE(capture->isChecked());
    EXPECT_EQ(1, FilesBelow(folder.path(), "*.tif").size());
}

// A save started from a stopped live view stops it again at its end, and
// the stop was not told: Live read "Stop" while nothing streamed, and its
// next click stopped what was stopped.
TEST_F(CaptureBarTest, LiveShowsTheLiveViewStoppedOnceASaveThatStartedItHasEnded)
{
    // The two kinds run one after the other on the same bar, so the second round also shows that
    // the first left the live view and the label idle.
    const struct
    {
        const char* name;
        bool record;
    } saves[] = {{"record", true}, {"capture", false}};
    settings->SetVideoFormat(0); // AVI
    LiveView* live = LiveView::GetInstance();
    for (const auto& kind : saves) {
        SCOPED_TRACE(kind.name);
        ASSERT_FALSE(live->isRunning());
        ASSERT_EQ("Live", LiveText().toStdString());
        // Recording is started on the live view itself, so in that round the bar is not clicked
        // and has to follow what it is told.
        if (kind.record)
            live->FrameSave(true, false); // as Record does: three frames, then it ends
        else
            QTest::mouseClick(capture, Qt::LeftButton);
        ASSERT_TRUE(save->IsSaving());
        EXPECT_EQ("Stop", LiveText().toStdString()) << "the live view started for the save";
        ASSERT_TRUE(WaitSaveEnd());
        EXPECT_SOON(!live->isRunning(), 10000);
        EXPECT_SOON(LiveText() == QString("Live"), 5000);
        EXPECT_EQ("pushButtonPreview", preview->objectName().toStdString());
    }
    // One file after two saves: only the recording writes an AVI, the capture writes TIFF files.
    EXPECT_EQ(1, FilesBelow(folder.path(), "*.avi").size());

    // Its next click starts it.
    QTest::mouseClick(preview, Qt::LeftButton);
    EXPECT_TRUE(live->isRunning());
    EXPECT_EQ("Stop", LiveText().toStdString());
}

TEST_F(CaptureBarTest, WithoutACameraTheBarIsDisabledAndTheSaveSignalChangesNothing)
{
    WriterCamera::MakeCurrent(nullptr);
    bar->slotUpdateUI();
    EXPECT_FALSE(bar->isEnabled());
    emit save->signalSaveThreadRunningChanged(true);
    // Gives a queued delivery of the signal its chance to arrive; without it the checks below
    // could pass merely because nothing had come yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(QString("pushButtonCapture"), capture->objectName());
    EXPECT_FALSE(capture->isChecked());

    // A child of host that lives on the stack: it is destroyed at the end of the test, before
    // TearDown deletes the host, and so leaves the host's list of children in time.
    ImageNavigateUI navigate(host.get());
    EXPECT_FALSE(ButtonOf(&navigate, "pushButtonCamera")->isEnabled());
    EXPECT_TRUE(ButtonOf(&navigate, "pushButtonNewImageCopy")->isEnabled());
    // Takes back the start announced above, so that other listeners are not left believing a save
    // is running.
    emit save->signalSaveThreadRunningChanged(false);
    QCoreApplication::processEvents();
    // With a camera again, the camera list's update enables Return Camera.
    WriterCamera::MakeCurrent(camera.get());
    // The cast is unchecked and relies on the coordinator handing out a CameraUpdateThread here.
    auto* cameraThread = static_cast<CameraUpdateThread*>(Coordinator::GetInstance()->GetCameraUpdateThread());
    emit cameraThread->signalUpdateCameraList();
    EXPECT_SOON(ButtonOf(&navigate, "pushButtonCamera")->isEnabled(), 5000);
    EXPECT_EQ(QString("(Ctrl+Q)"), ButtonOf(&navigate, "pushButtonCamera")->toolTip());
}

// Runs without the fixture and with no current camera, so Return Camera starts disabled.
TEST(ImageNavigate, ReturnCameraSwitchesTheViewAndApplyKeepsThePreviewedImage)
{
    SettingsHub* hub = SettingsHub::GetInstance();
    hub->SetViewType(SettingsHub::ImageView);
    ImageNavigateUI navigate(nullptr);
    // Apply before the image views exist does nothing.
    QTest::mouseClick(ButtonOf(&navigate, "pushButtonNewImageCopy"), Qt::LeftButton);

    QGraphicsScene scene;
    PictureStore store(&scene);
    Coordinator* coordinator = Coordinator::GetInstance();
    coordinator->pictureStore = &store;
    // A gradient whose largest values, 63 * 2 = 126 and 47 * 3 = 141, fit into uchar without
    // wrapping.
    cv::Mat picture(48, 64, CV_8UC3);
    for (int y = 0; y < picture.rows; ++y)
        for (int x = 0; x < picture.cols; ++x)
            picture.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x * 2), uchar(y * 3), 40);
    ASSERT_TRUE(store.SetImage(QString(), nullptr, &picture));
    PixelModel* model = store.GetCurrentPixelModel();
    model->SetImageChanged(false);
    ASSERT_TRUE(model->Bright(40));
    // Cleared again after the brightness preview, so that the changed flag checked further down
    // can only come from Apply.
    model->SetImageChanged(false);
    // A deep copy: a plain cv::Mat assignment would share its pixels with the model and could
    // change along with it.
    const cv::Mat previewed = model->GetCurMat()->clone();
    // The preview has to differ from the base first, or the equality after Apply would prove
    // nothing. NORM_INF is the largest difference of any channel value, so 0 means identical
    // pictures.
    ASSERT_GT(cv::norm(previewed, *model->GetBakMat(), cv::NORM_INF), 0.0);

    QTest::mouseClick(ButtonOf(&navigate, "pushButtonNewImageCopy"), Qt::LeftButton);
    EXPECT_EQ(0.0, cv::norm(previewed, *model->GetBakMat(), cv::NORM_INF)) << "the preview is the new base";
    EXPECT_EQ(0.0, cv::norm(previewed, *model->GetCurMat(), cv::NORM_INF));
    EXPECT_TRUE(model->IsImageChanged());
    // The store is a local object, so the coordinator must let go of it before the test ends.
    coordinator->pictureStore = nullptr;

    QTest::mouseClick(ButtonOf(&navigate, "pushButtonCamera"), Qt::LeftButton);
    EXPECT_EQ(int(SettingsHub::ImageView), hub->GetViewType()) << "disabled without a camera";
    // Enabled by hand in place of a camera, to reach the button's own action.
    ButtonOf(&navigate, "pushButtonCamera")->setEnabled(true);
    QTest::mouseClick(ButtonOf(&navigate, "pushButtonCamera"), Qt::LeftButton);
    EXPECT_EQ(int(SettingsHub::CameraView), hub->GetViewType());
}

}  // namespace
