// The camera live end to end: the preview thread on a simulated camera hands
// its frames to the real capture engine, which writes them as TIFF files
// (read back by python3's tifffile), while display images keep coming.
#include "LiveView.h"

#include "FrameSaveManager.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "../../ShotPipeline/tests/PythonReader.h"
#include "../../ShotPipeline/tests/WriterFixture.h"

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

}  // namespace
