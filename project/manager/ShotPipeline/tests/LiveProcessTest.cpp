// Live processing: admission by memory and exposure, the zero-copy hand-over
// and its sample scaling, live focus merging of frames cut from one focus
// stack, live stitching on the drifting simulated camera with its overlay and
// saves, and the Save-As suffix rule. Files are read back by python3.
#include "CaptureFixture.h"
#include "FrameBuffers.h"
#include "ImageStitchManager.h"
#include "MediaCodecs.h"
#include "PythonReader.h"
#include "ShotPipeline.h"

#include "../../../../algorithm/common/tests/focus_stack_fixture.h"

#include <opencv2/core.hpp>

namespace {

// The exposure time is a plain member here, so a test can place it on either side of the 50 ms
// limit that stitching warns about.
class LiveCamera : public WriterCamera
{
public:
    using WriterCamera::WriterCamera;
    double GetExposureTime() override { return exposure; }
    double exposure = 10.0;
};

// A small frame template registered with the frame store.
struct Template
{
    // Starts zeroed, so the fields the constructor does not set read as 0.
    HVCAM_FRAME record{};
    Template(int width, int height, int channels = 1)
    {
        record.headerSize = hvimg::kRecordSize;
        record.width = quint16(width);
        record.height = quint16(height);
        record.channels = quint8(channels);
        record.elementBytes = 2;
        record.depth = 16;
        // Rows carry no padding: 64 x 48 with one channel gives 128 bytes per row and an imageSize
        // of 6144, the unit in which the memory limits below are counted.
        record.widthStep = quint32(width * channels * 2);
        record.imageSize = record.widthStep * quint32(height);
        ShotStore::GetInstance()->RegisterFrame(&record);
    }
    // Withdraws the registration before the record goes away with this object.
    ~Template() { ShotStore::GetInstance()->RegisterFrame(nullptr); }
};

// The pipeline, the settings and the frame store are shared instances that outlive a test, so
// SetUp puts them into a known state and TearDown leaves no worker running.
class LiveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        WriterCamera::MakeCurrent(camera.get());
        // Registering null does not leave the store without a frame: the stitching test makes the
        // same call after choosing its camera and then reads a template 512 wide.
        ShotStore::GetInstance()->RegisterFrame(nullptr);
        settings = FileSaveManager::GetInstance();
        PlainSaveSettings(settings, folder.path(), "live");
        SettingsHub* hub = SettingsHub::GetInstance();
        // Cuts only the hub's connection to itself, so a message triggers none of its own slots
        // while the tests' signal spies still record it.
        QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
        live = ShotPipeline::GetInstance();
        // The memory check reads this fixture's value instead of the machine's, which makes
        // admission repeatable.
        live->SetAvailableMemoryQuery([this] { return available.load(); });
    }
    void TearDown() override
    {
        // A failed assertion can leave the worker running, so it is stopped and joined before the
        // camera is withdrawn. The pointer is null when SetUp gave up for want of a camera.
        if (live && live->isRunning()) {
            live->StopProcess();
            live->wait();
        }
        QTest::qWait(0);
        WriterCamera::MakeCurrent(nullptr);
    }
    // The bits are 1 for HVR, 2 for TIFF, 4 for PNG and 8 for JPEG, so 2 | 1 saves TIFF and HVR.
    // TIFF is switched on first and gets its final value last, so for any such choice there is no
    // moment with every format off.
    void Choose(int bits)
    {
        settings->SetTifFormatChecked(true);
        settings->SetJpgFormatChecked(bits & 8);
        settings->SetPngFormatChecked(bits & 4);
        settings->SetDicomFormatChecked(false);
        settings->SetHvrFormatChecked(bits & 1);
        settings->SetTifFormatChecked(bits & 2);
    }
    // Hands `buffer` over once the worker is ready; the buffer the caller
    // holds afterwards is returned (null when never taken).
    unsigned char* HandOver(unsigned char* buffer)
    {
        HVCAM_FRAME record;
        std::memcpy(&record, buffer, sizeof record);
        // The copied header need not hold the address of the buffer it lies in, so the pointer is
        // set explicitly.
        record.buffer = buffer;
        unsigned char* back = nullptr;
        // Offers the same buffer again until it is taken, handling events in between. The wait's
        // own result is not needed, because a timeout leaves `back` null and callers test for
        // that.
        QTest::qWaitFor(
            [&] { return (back = live->ObtainingToProcess(record, buffer, int(FrameBufferSize()))) != nullptr; },
            10000);
        return back;
    }
    bool WaitStopped()
    {
        // Once the thread has ended, a further 50 ms of event handling delivers signals still
        // queued, and the comma makes the result true. On a timeout that part is skipped and the
        // result is false.
        return QTest::qWaitFor([&] { return !live->isRunning(); }, 60000) && (QTest::qWait(50), true);
    }
    QStringList Files(const QString& pattern) const
    {
        return FilesBelow(folder.path(), pattern);
    }

    SimSdkOf<LiveCamera> sdk{"orvek880:512x512"};
    // Declared after `sdk` and therefore destroyed before it, so the camera is closed while its
    // session still exists.
    std::unique_ptr<LiveCamera> camera;
    QTemporaryDir folder;
    FileSaveManager* settings = nullptr;
    ShotPipeline* live = nullptr;
    // 2^40 bytes by default, enough for the memory check to pass in tests that do not set it.
    std::atomic<qint64> available{qint64(1) << 40};
};

// A frame buffer holding `pixels` (16-bit, one channel) of the template.
unsigned char* BufferWith(const cv::Mat& pixels)
{
    unsigned char* b = AllocFrameBuffer();
    auto* record = reinterpret_cast<HVCAM_FRAME*>(b);
    // A view of the pixel area behind the header, which owns no memory. `pixels` must have the
    // template's size and type: with any other, copyTo would give the view memory of its own and
    // leave the frame buffer unchanged.
    cv::Mat into(record->height, record->width, CV_16UC1, b + record->headerSize, record->widthStep);
    pixels.copyTo(into);
    return b;
}

} // namespace

TEST_F(LiveTest, AdmissionByMemoryExposureAndTheSaveThread)
{
    Template t(64, 48);
    const qint64 image = t.record.imageSize;
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    const struct
    {
        int type;
        // The limit itself is refused and one byte more is admitted. With images of 6144 bytes,
        // focus merging (2) is refused at 36864 and starts at 36865, and stitching (3) is refused
        // at 73728.
        qint64 memory;
        // Exactly 50.0 passes silently. At 50.1 the message appears but stitching starts all the
        // same, so a message does not imply a refusal.
        double exposure;
        int started;
        const char* message;
    } cases[] = {
        {2, 6 * image, 10.0, 0, "The memory resources is too high, can not to process EDF!"},
        {2, 6 * image + 1, 10.0, 1, nullptr},
        {3, 12 * image, 10.0, 0, "The memory resources is too high, can not to process image stitching!"},
        {3, 12 * image + 1, 50.0, 1, nullptr},
        {3, 12 * image + 1, 50.1, 1, "Please control the exposure time within 50MS and slowly move the stage!"},
    };
    for (const auto& c : cases) {
        messages.clear();
        available = c.memory;
        camera->exposure = c.exposure;
        EXPECT_EQ(live->StartProcess(c.type), c.started) << c.type << " " << c.memory;
        EXPECT_EQ(live->isRunning(), c.started == 1);
        if (c.message) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_EQ(messages.first().at(1).toString(), QString(c.message));
        } else {
            EXPECT_EQ(messages.size(), 0);
        }
        if (c.started) {
            // The type differs from the running one and the call still returns 1, so the return
            // value alone does not tell a start from a stop.
            EXPECT_EQ(live->StartProcess(7), 1) << "a second start stops";
            ASSERT_TRUE(WaitStopped());
            EXPECT_TRUE(Files("*").isEmpty()) << "stopped before any frame: nothing saved";
        }
    }
    // While the capture pipeline saves, nothing starts and nothing changes.
    available = qint64(1) << 40;
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    saver->SetDiskFreeSpaceQuery([](const QString&) { return 50000; });
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(2, 0);
    saver->FrameSave(false, false);
    ASSERT_TRUE(saver->IsSaving());
    // Differs from the type requested next, so a refused start that stored its type all the same
    // would show.
    live->SetProcessType(2);
    EXPECT_EQ(live->StartProcess(3), 0);
    EXPECT_EQ(live->GetProcessType(), 2);
    EXPECT_FALSE(live->isRunning());
    // The saver is shared too, so it is stopped, joined and seen to finish; while it saves, the
    // starts of later tests would be refused.
    saver->StopSaving();
    saver->wait();
    QTest::qWaitFor([&] { return saver->IsSaveFinished(); }, 5000);
}

// A frame too small for the chosen pyramid: live focus merging refuses to
// start and says why, instead of running and merging nothing.
TEST_F(LiveTest, EDFRefusesAFrameSmallerThanItsPyramidAndSaysWhy)
{
    Template t(64, 16);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    ImageStitchManager* stitch = ImageStitchManager::GetInstance();
    // The layer choice lives in a shared instance, so it is remembered here and put back at the
    // end.
    const int layerIndex = stitch->GetEDFPyramidLayerIndex();
    stitch->SetEDFPyramidLayerIndex(4); // 5 layers: sides of 32 and more
    ASSERT_EQ(5, stitch->GetEDFPyramidLayer());
    EXPECT_EQ(0, live->StartProcess(2));
    EXPECT_FALSE(live->isRunning());
    ASSERT_EQ(1, messages.size());
    EXPECT_EQ(QString("The frame (64 x 16) is too small for 5 pyramid layers: each side needs at least 32 pixels."),
              messages.first().at(1).toString());

    stitch->SetEDFPyramidLayerIndex(3); // 4 layers: 16 is enough
    EXPECT_EQ(1, live->StartProcess(2));
    EXPECT_TRUE(live->isRunning());
    // Still the one message from the refusal: the successful start adds none.
    EXPECT_EQ(1, messages.size());
    live->StartProcess(2);
    ASSERT_TRUE(WaitStopped());
    stitch->SetEDFPyramidLayerIndex(layerIndex);
}

TEST_F(LiveTest, HandOverSwapsBuffersAndScalesTwelveBitSamples)
{
    Template t(64, 48);
    const struct
    {
        int depth;
        // 12-bit samples are multiplied by 2^(16-12) = 16 and 10-bit ones by 2^(16-10) = 64,
        // filling the 16-bit range, so the sample 3 becomes 48 or 192. Depths 16 and 8 leave it at
        // 3.
        int factor;
    } depths[] = {{12, 16}, {10, 64}, {16, 1}, {8, 1}};
    for (const auto& d : depths) {
        camera->depth = d.depth;
        ASSERT_EQ(live->StartProcess(2), 1);
        unsigned char* mine = BufferWith(cv::Mat(48, 64, CV_16UC1, cv::Scalar(3)));
        auto* record = reinterpret_cast<HVCAM_FRAME*>(mine);
        HVCAM_FRAME frame = *record;
        frame.buffer = mine;
        unsigned char* back = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (back = live->ObtainingToProcess(frame, mine, int(FrameBufferSize()))) != nullptr; }, 5000));
        EXPECT_NE(back, mine) << "the caller gets another buffer";
        EXPECT_EQ(frame.buffer, back) << "the record points at the new capture buffer";
        // Being taken is not being processed: until the count reaches 1 the worker may still be
        // scaling the samples read below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return live->GetProcessedFrames() == 1; }, 10000));
        // The worker owns `mine` now and scaled its samples in place.
        const auto* px = reinterpret_cast<const quint16*>(mine + 1024);
        EXPECT_EQ(px[0], 3 * d.factor) << d.depth;
        // The last sample, index 3071, shows that the whole image was scaled and not just its
        // start.
        EXPECT_EQ(px[64 * 48 - 1], 3 * d.factor) << d.depth;
        live->StartProcess(2);
        ASSERT_TRUE(WaitStopped());
        FreeFrameBuffer(back); // each side frees what it holds
    }
    camera->depth = 16;
}

TEST_F(LiveTest, OtherTypeStopsItselfAtTheSecondFrameAndSavesNothing)
{
    Template t(64, 48);
    // With TIFF chosen, an empty folder cannot be put down to no format being selected.
    Choose(2);
    ASSERT_EQ(live->StartProcess(5), 1);
    unsigned char* held = BufferWith(cv::Mat(48, 64, CV_16UC1, cv::Scalar(9)));
    for (int i = 0; i < 2; ++i) {
        // The buffer received is the next one handed in, so the test holds one buffer at a time
        // and frees only the last. HandOver reads the record from its head, so a returned buffer
        // must carry a valid header too.
        held = HandOver(held);
        ASSERT_NE(held, nullptr) << i;
    }
    ASSERT_TRUE(WaitStopped());
    EXPECT_TRUE(Files("*").isEmpty());
    FreeFrameBuffer(held);
}

TEST_F(LiveTest, LiveFocusMergeIsAtLeastAsSharpAsTheSharpestSliceAndSaves)
{
    const int rows = 240, cols = 320, slices = 4;
    Template t(cols, rows);
    Choose(2 | 1);
    const cv::Mat scene = fixture::texturedScene(rows, cols, CV_8UC1);
    const std::vector<cv::Mat> stack = fixture::focusStack(scene, slices);
    QSignalSpy draws(live, &ShotPipeline::signalDraw);
    ASSERT_EQ(live->StartProcess(2), 1);
    unsigned char* held = nullptr;
    for (int i = 0; i < slices; ++i) {
        cv::Mat deep;
        // Spreads 8-bit values over 16 bits: 200 becomes 51200, and 255 becomes 65280, which still
        // fits. The saved result is divided by 256 again before it is compared.
        stack[i].convertTo(deep, CV_16U, 256.0);
        unsigned char* b = BufferWith(deep);
        held = HandOver(b);
        ASSERT_NE(held, nullptr);
        FreeFrameBuffer(held);
        // Waiting for each slice to be merged before offering the next keeps the count in step
        // with the loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return live->GetProcessedFrames() == i + 1; }, 30000));
    }
    EXPECT_GE(draws.size(), slices);
    const QImage shown = draws.last().first().value<QImage>();
    EXPECT_LE(shown.width(), 800);
    EXPECT_EQ(shown.width() % 4, 0);
    live->StartProcess(2);
    ASSERT_TRUE(WaitStopped());
    const QStringList tif = Files("*.tif");
    ASSERT_EQ(tif.size(), 1);
    // The flag keeps the 16-bit depth; samples reduced to 8 bits would come out nearly black after
    // the division by 256.
    const cv::Mat saved = mediacodecs::ReadImage(tif.first().toStdString(), cv::IMREAD_ANYDEPTH);
    ASSERT_EQ(saved.size(), scene.size());
    cv::Mat merged;
    saved.convertTo(merged, CV_8U, 1.0 / 256.0);
    for (int k = 0; k < slices; ++k) {
        const cv::Rect r = fixture::band(k, slices, rows, cols);
        // Compared band by band, so a result that merely copied one slice would fail where another
        // is sharper. If the sharpest slice has energy 1000 in a band, the merge needs at least
        // 950 there.
        EXPECT_GE(fixture::laplacianEnergy(merged, r), 0.95 * fixture::sharpestSliceEnergy(stack, r)) << k;
    }
    const QString out = RunPython("import sys, tifffile\nprint(tifffile.imread(sys.argv[1]).shape)", {tif.first()});
    EXPECT_EQ(out, "(240, 320)");
    const QString hvr = RunPython(kHvrReaderScript, Files("*.hvr"));
    // One frame, 320 wide and 240 high, with one channel of two bytes per sample.
    EXPECT_TRUE(hvr.startsWith("1 320 240 1 2")) << hvr.toStdString();
}

TEST(LiveSaveAs, SuffixChoosesTheFormatCaseSensitively)
{
    const struct
    {
        const char* path;
        // The bits of Choose, and 32 for DICOM. An unrecognised suffix leaves the preset 2 | 4 | 1
        // but is still cut from the base, and only the last one: "a.b.bmp" gives "a.b". Without a
        // suffix the base stays untouched as well.
        int formats;
        const char* base;
    } cases[] = {{"/d/a.tif", 2, "/d/a"}, {"/d/a.tiff", 2, "/d/a"}, {"/d/a.jpeg", 8, "/d/a"},
                 {"/d/a.png", 4, "/d/a"}, {"/d/a.dcm", 32, "/d/a"}, {"/d/a.hvr", 1, "/d/a"},
                 {"/d/a.TIF", 2 | 4 | 1, "/d/a"}, {"/d/a.b.bmp", 2 | 4 | 1, "/d/a.b"}, {"/d/noext", 2 | 4 | 1, "base"}};
    for (const auto& c : cases) {
        // Both values are passed in and changed in place, so they are preset anew for each path to
        // make an unchanged one visible.
        QString base = "base";
        int formats = 2 | 4 | 1;
        ShotPipeline::ApplySaveAsChoice(c.path, base, formats);
        EXPECT_EQ(formats, c.formats) << c.path;
        EXPECT_EQ(base.toStdString(), c.base) << c.path;
    }
}

TEST_F(LiveTest, StitchingTheDriftingCameraGrowsAPanoramaAndSaves)
{
    // A new SDK session whose camera drifts across the specimen.
    camera.reset();
    WriterCamera::MakeCurrent(nullptr);
    HLCAM_Api_Uninit();
    // Must be set before the session is initialised, and is removed right after, so that sessions
    // started later in this process do not inherit the drift.
    qputenv("HLCAM_SIM_DRIFT", "120");
    QTemporaryDir config;
    const QByteArray configPath = config.path().toLocal8Bit();
    HLCAM_INIT init{0, configPath.constData()};
    ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
    qunsetenv("HLCAM_SIM_DRIFT");
    camera = sdk.Open(0);
    ASSERT_TRUE(camera);
    WriterCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RegisterFrame(nullptr);
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    ASSERT_EQ(t->width, 512);
    Choose(2 | 4 | 1);
    ImageStitchManager::GetInstance()->SetBackgroundColor(255, 0, 0);
    QSignalSpy areas(live, &ShotPipeline::signalUpdateStitchArea);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    ASSERT_EQ(live->StartProcess(3), 1);

    std::atomic<bool> feeding{true};
    // Plays the capture thread. It owns exactly one buffer at a time, the one attached to the
    // camera, and exchanges it whenever the pipeline takes a frame.
    std::thread loop([&] {
        unsigned char* capture = AllocFrameBuffer();
        const int size = int(FrameBufferSize());
        camera->AttachBuffer(capture, size);
        camera->StartCapture(0);
        _tagHLCAM_FRAME f{};
        while (feeding) {
            f.nFormat = HLCAM_FORMAT_PROCESSED;
            // The one-second timeout bounds how long the loop can miss that `feeding` was cleared.
            if (!camera->WaitForFrame(&f, 1000))
                continue;
            HVCAM_FRAME record{};
            std::memcpy(&record, &f, sizeof f);
            // Null means the frame was not taken: the loop keeps its buffer and the next frame
            // overwrites it.
            if (unsigned char* next = live->ObtainingToProcess(record, capture, size))
                capture = next; // already attached to the camera
        }
        // Capture ends and the buffer is detached before it is freed, so the camera cannot write
        // into released memory.
        camera->StopCapture();
        camera->DetachBuffer();
        FreeFrameBuffer(capture);
    });
    const bool grew = QTest::qWaitFor(
        [&] {
            const QSize s = live->GetImageSize();
            // One frame is 512 x 512, so a side above 560 can only come from joining frames.
            return live->GetProcessedFrames() >= 6 && (s.width() > 560 || s.height() > 560);
        },
        60000);
    EXPECT_TRUE(grew) << live->GetImageSize().width() << "x" << live->GetImageSize().height();
    ASSERT_GE(areas.size(), 1);
    EXPECT_TRUE(areas.first().first().toBool()) << "the first overlay update creates the items";
    for (int i = 1; i < areas.size(); ++i)
        EXPECT_FALSE(areas.at(i).first().toBool());

    // A save request while running: saved without the background colour.
    live->SetStitchSaveChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !live->IsStitchSaveChecked(); }, 30000));
    // The request flag is cleared by the worker, while the message may arrive later, so each has
    // its own wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.isEmpty(); }, 5000));
    EXPECT_EQ(messages.last().at(1).toString(), "Save Success.");
    const QStringList firstSave = Files("*.png");
    ASSERT_EQ(firstSave.size(), 1);
    // A copy under a fixed name, so this save can be examined after the final one has been
    // written.
    const QString kept = folder.filePath("first.png");
    ASSERT_TRUE(QFile::copy(firstSave.first(), kept));

    live->StartProcess(3);
    feeding = false;
    // The loop uses the camera and the pipeline, so it must end before the test does.
    loop.join();
    ASSERT_TRUE(WaitStopped());
    const QStringList tif = Files("*.tif"), png = Files("*.png"), hvr = Files("*.hvr");
    ASSERT_GE(tif.size(), 2);
    ASSERT_GE(hvr.size(), 2);
    // Prints three words: whether the TIFF and PNG agree in height and width, the number of black
    // pixels in the first save, and the number of background pixels in the final one.
    const QString out = RunPython(
        "import sys, tifffile, imageio\n"
        "t = tifffile.imread(sys.argv[1]); p = imageio.imread(sys.argv[2]); f = imageio.imread(sys.argv[3])\n"
        "print(t.shape[0] > 0 and t.shape[:2] == p.shape[:2], int(((f == 0).all(axis=-1) if f.ndim == 3 else (f == 0)).sum()),"
        " int(((p[..., 0] == 255) & (p[..., 1] == 0) & (p[..., 2] == 0)).sum() if p.ndim == 3 else (p == 75).sum()))",
        {tif.last(), png.last(), kept});
    const QStringList parts = out.split(' ');
    ASSERT_EQ(parts.size(), 3) << out.toStdString();
    EXPECT_EQ(parts[0], "True") << out.toStdString();
    // The panorama may have no gaps, so the background is required only if the first save had
    // black pixels.
    if (parts[1].toInt() > 0)
        EXPECT_GT(parts[2].toInt(), 0) << "the final save paints the uncovered pixels: " << out.toStdString();
    const QString frames = RunPython(kHvrReaderScript, {hvr.last()});
    // The trailing space matters: it accepts a count of 1 but not 10 or 12, so the panorama is
    // stored as a single frame.
    EXPECT_TRUE(frames.startsWith("1 ")) << frames.toStdString();
}
