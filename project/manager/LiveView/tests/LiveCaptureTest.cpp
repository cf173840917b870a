// The camera live end to end: the preview thread on a simulated camera hands
// its frames to the real capture engine, which writes them as TIFF files
// (read back by python3's tifffile), while display images keep coming.
#include "LiveView.h"

#include "DyeManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "GenIDeviceCore.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "../../ShotPipeline/tests/PythonReader.h"
#include "../../ShotPipeline/tests/WriterFixture.h"

#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(LiveCapture, PreviewFramesAreCapturedIntoFilesWhileTheDisplayRuns)
{
    SimSdkOf<WriterCamera> sdk("orvek880:256x192");
    std::unique_ptr<WriterCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    WriterCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RefreshOwnFrame();

    QTemporaryDir folder;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    LiveTiffCaptureSettings(settings, folder.path(), "live", 3);
    // Message boxes are counted, not opened.
    SettingsHub* hub = SettingsHub::GetInstance();
    QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);

    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    capture->SetDiskFreeSpaceQuery([](const QString&) { return 100000; });

    LiveView* view = LiveView::GetInstance();
    view->SetPipeline(nullptr); // the program's own: the capture engine
    int images = 0;
    QObject receiver; // the connection ends with the test
    QObject::connect(view, &LiveView::signalPreviewImage, &receiver, [&images](const QImage&) { ++images; });
    ASSERT_TRUE(view->StartPreview());
    view->FrameSave(false, false);
    EXPECT_TRUE(capture->IsSaving());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !capture->IsSaving() && capture->IsSaveFinished(); }, 60000));
    const int imagesDuringCapture = images;
    EXPECT_TRUE(QTest::qWaitFor([&] { return images > imagesDuringCapture; }, 10000))
        << "the preview keeps running after the capture";
    view->StopPreview();
    WriterCamera::MakeCurrent(nullptr);

    EXPECT_EQ(capture->GetSavedCount(), 3);
    const QStringList tiffs = FilesBelow(folder.path(), "*.tif");
    ASSERT_EQ(tiffs.size(), 3);
    EXPECT_EQ(RunPython("import sys, tifffile\n"
                        "print(' '.join('%dx%d' % tifffile.imread(p).shape[:2] for p in sys.argv[1:]))",
                        tiffs),
              "192x256 192x256 192x256");
}

// A monochrome camera's adjusted frames, saved while pseudo colour is on,
// are three-channel frames: the capture's blocks, which hold one channel
// where the frames have one, have room for them, and the files read back in
// colour; without pseudo colour they stay grey.
TEST(LiveCapture, AdjustedFramesOfAMonochromeCameraInPseudoColourAreCapturedInColour)
{
    SimSdkOf<WriterCamera> sdk("orvek880:256x192");
    std::unique_ptr<WriterCamera> camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    WriterCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RefreshOwnFrame();
    DyeConfigManager* dye = DyeManager::GetInstance()->GetDyeConfigManager();
    FileSaveManager* settings = FileSaveManager::GetInstance();
    LiveView* view = LiveView::GetInstance();
    const auto restore = qScopeGuard([&] {
        view->StopPreview();
        dye->SetDyeChecked(false);
        settings->SetSaveAdjustedImageChecked(false);
        WriterCamera::MakeCurrent(nullptr);
    });
    SettingsHub* hub = SettingsHub::GetInstance();
    QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    capture->SetDiskFreeSpaceQuery([](const QString&) { return 100000; });
    view->SetPipeline(nullptr); // the program's own: the capture engine
    for (const bool pseudo : {false, true}) {
        SCOPED_TRACE(pseudo ? "pseudo colour" : "grey");
        QTemporaryDir folder;
        LiveTiffCaptureSettings(settings, folder.path(), "live", 3);
        settings->SetSaveAdjustedImageChecked(true);
        dye->SetDyeMode(DyeConfigManager::PseudoMode);
        dye->SetDyeChecked(pseudo);
        dye->SetPseudoIndex(1);
        EXPECT_EQ(1024 + 256 * 192 * (pseudo ? 3 : 1) * 2, ShotStore::GetInstance()->GetSaveFrameSize());
        ASSERT_TRUE(view->StartPreview());
        view->FrameSave(false, false);
        ASSERT_TRUE(capture->IsSaving());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !capture->IsSaving() && capture->IsSaveFinished(); }, 20000))
            << capture->GetObtainedCount() << " frames taken";
        view->StopPreview();
        const QStringList tiffs = FilesBelow(folder.path(), "*.tif");
        EXPECT_EQ(RunPython("import sys, tifffile\n"
                            "print(' '.join('%s' % 'x'.join(map(str, tifffile.imread(p).shape)) for p in sys.argv[1:]))",
                            tiffs),
                  pseudo ? "192x256x3 192x256x3 192x256x3" : "192x256 192x256 192x256");
    }
}

// A GenICam camera of the simulated SDK whose rate is told by its nodes
// alone: its frame rate is the rate it measured last ("CurrentFrameRate"),
// its setting the "AcquisitionFrameRate" node, and it reports no most frames
// a second of its own (which the simulated SDK works out from the setting).
class GenICamWriterCamera : public GenIDeviceCore
{
public:
    explicit GenICamWriterCamera(_tagHLCAM* handle) : GenIDeviceCore(handle) {}
    bool IsSupportMaxFrameRate() override { return false; }
};

// A record and a capture to memory by time of two seconds, each started
// from a stopped live view: the live view starts for them, and they take
// the camera's rate before its new stream has given one: its frame-rate
// setting (10 frames a second at an exposure of 1 ms; on a GenICam camera
// the setting, not the rate it measured last, which it reports as its frame
// rate), or without one, what its readout lets through (a camera whose 192
// rows take 33 ms to read: 30 frames a second). The video plays at that
// rate (ffprobe), and the memory holds the frames of that rate. (Both
// followed the exposure alone, 1000 frames a second: the video played 100
// times too fast, and the memory was sized for 2,201 frames where 23 hold
// them.)
TEST(LiveCapture, ACaptureFromAStoppedLiveViewTakesTheCamerasRateNotItsExposures)
{
    const struct
    {
        const char* cameras; // the simulated camera
        const char* lineUs;  // readout time of a sensor row (empty: the model's)
        double frameRate;    // the camera's frame-rate setting (0: left as it is, the most)
        double fps;
        int ring; // (2 s x fps + 1) x 1.1
    } rows[] = {
        {"orvek880:256x192", "", 10.0, 10.0, 23},
        {"orvek880:256x192", "172", 0.0, 1000.0 / (192 * 0.172 + 0.2), 67},
        {"ze990gige:256x192", "", 10.0, 10.0, 23},
    };
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cameras << ", frame rate " << row.frameRate << ", row readout "
                                        << row.lineUs << " us");
        qputenv("HLCAM_SIM_LINE_US", row.lineUs);
        SimSdkOf<WriterCamera> sdk(row.cameras);
        qunsetenv("HLCAM_SIM_LINE_US");
        auto* record = new _tagHLCAM{0, nullptr};
        ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
        std::unique_ptr<DeviceCore> camera;
        if (QByteArray(row.cameras).startsWith("ze990gige"))
            camera = std::make_unique<GenICamWriterCamera>(record);
        else
            camera = std::make_unique<WriterCamera>(record);
        ASSERT_EQ(camera->IsSupportGenicamCamera(), QByteArray(row.cameras).startsWith("ze990gige"));
        WriterCamera::MakeCurrent(camera.get());
        const auto current = qScopeGuard([] {
            LiveView::GetInstance()->StopPreview();
            WriterCamera::MakeCurrent(nullptr);
        });
        ShotStore::GetInstance()->RefreshOwnFrame();
        camera->SetExposureTime(1.0);
        if (row.frameRate > 0.0)
            camera->SetFrameRate(row.frameRate);
        fps->StartNewStream(); // nothing measured before

        QTemporaryDir folder;
        FileSaveManager* settings = FileSaveManager::GetInstance();
        LiveTiffCaptureSettings(settings, folder.path(), "live", 1);
        settings->SetTotalFrameChecked(false);
        settings->SetTotalTime({0, 2, 0});
        settings->SetVideoFormat(0);
        settings->SetPlayFpsChecked(false);
        SettingsHub* hub = SettingsHub::GetInstance();
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
        FrameSaveManager* capture = FrameSaveManager::GetInstance();
        capture->SetDiskFreeSpaceQuery([](const QString&) { return 100000; });
        // The camera freshly opened, before any stream ran (a GenICam
        // camera's frame rate is then the 0 it has measured).
        const bool ram = settings->IsRamSave();
        settings->SetRamSaveChecked(true);
        EXPECT_EQ(row.ring, capture->GetBufListSize()) << "before any stream ran";
        settings->SetRamSaveChecked(ram);
        LiveView* view = LiveView::GetInstance();
        view->SetPipeline(nullptr); // the program's own: the capture engine
        const auto finished = [capture] {
            return QTest::qWaitFor([&] { return !capture->IsSaving() && capture->IsSaveFinished(); }, 60000);
        };

        ASSERT_FALSE(view->IsPreviewRunning());
        view->FrameSave(true, false);
        ASSERT_TRUE(capture->IsSaving());
        ASSERT_TRUE(finished());
        view->StopPreview();
        const QStringList videos = FilesBelow(folder.path(), "*.avi");
        ASSERT_EQ(1, videos.size()) << FilesBelow(folder.path(), "*").join(' ').toStdString();
        const QString probe = RunTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                                  "stream=r_frame_rate", "-of", "csv=p=0", videos.first()});
        const QStringList rate = probe.trimmed().split('/');
        ASSERT_EQ(2, rate.size()) << probe.toStdString();
        // Where the save skipped frames (a loaded machine), the video plays
        // at the slower rate of the frames it holds.
        const double plays = rate[0].toDouble() / rate[1].toDouble();
        if (capture->GetSkippedCount() == 0)
            EXPECT_NEAR(row.fps, plays, 0.1 * row.fps) << probe.toStdString();
        else
            EXPECT_TRUE(plays < 1.05 * row.fps && plays > 0.3 * row.fps)
                << probe.toStdString() << ", " << capture->GetSkippedCount() << " frames skipped";

        // Not the stream of the record started again at its pace, whose
        // measured rate it would keep.
        fps->StartNewStream();
        settings->SetRamSaveChecked(true);
        ASSERT_FALSE(view->IsPreviewRunning());
        view->FrameSave(false, false);
        ASSERT_TRUE(capture->IsSaving());
        EXPECT_EQ(row.ring, capture->GetBufListSize());
        capture->StopSaving();
        ASSERT_TRUE(finished());
    }
}

}  // namespace
