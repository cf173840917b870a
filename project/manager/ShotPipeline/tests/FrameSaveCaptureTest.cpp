// The capture engine end to end: starting against the free space, the rings
// of each mode, averaging, time-lapse on a test clock, video, refused
// records, camera frames through the acquisition loop and the SDK callback,
// and the saving notifications. Written files are read back by python3
// (tifffile and a ".hvr" reader of the file format's table).
#include "CaptureFixture.h"
#include "CHVPagedRasterSave.h"
#include "BinningManager.h"
#include "CameraLogManager.h"
#include "FedFrameRate.h"
#include "FileContents.h"
#include "FpsCalculateManager.h"
#include "MeasureConfigManager.h"
#include "ProfileEnvironment.h"
#include "PythonReader.h"
#include "SheetWriter.h"
#include "SmallDisk.h"
#include "SpectrumUIManager.h"
#include "UseAreaManager.h"
#include "WithoutCodecModule.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "FormatBridge.h"
#include "HLCam.h"
#include "HLCamSim.h"
#include "MediaCodecs.h"

#include <QGraphicsScene>
#include <QImage>

#include <opencv2/core.hpp>

#include <cmath>
#include <csignal>
#include <sys/resource.h>

namespace {

// Texts of the visible top-level widgets (the fading notice shows its text
// in a label).
bool NoticeShown(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        for (QLabel* label : w->findChildren<QLabel*>())
            if (label->text() == text)
                return true;
    }
    return false;
}

// Frames, first index and time stamps of a ".hvr" file by the python reader.
struct HvrRead
{
    int frames = -1;
    QList<qint64> indices;
    QList<double> stamps;
    QList<qint64> sums;
};

HvrRead ReadHvr(const QString& path)
{
    HvrRead r;
    const QStringList lines = RunPython(kHvrReaderScript, {path}).split('\n');
    if (lines.isEmpty() || lines.first().startsWith("ERROR"))
        return r;
    r.frames = lines.first().section(' ', 0, 0).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(' ');
        if (f.size() < 4)
            continue;
        r.indices << f[0].toLongLong();
        r.stamps << f[1].toDouble();
        r.sums << f[2].toLongLong();
    }
    return r;
}

// The camera log's lines.
QStringList CameraLog()
{
    QStringList log;
    for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
        log << entry.description;
    return log;
}

// The pages of multi-page TIFF files as tifffile reads them: per file the
// largest sample of each page ("[1, 2] [3]"), then "clean" or the warnings
// the reader gave.
QString StackPages(const QStringList& files)
{
    return RunPython("import io, logging, sys, warnings, tifffile\n"
                     "log = io.StringIO()\n"
                     "logging.basicConfig(stream=log, level=logging.WARNING)\n"
                     "warnings.simplefilter('error')\n"
                     "pages = []\n"
                     "for f in sys.argv[1:]:\n"
                     "    with tifffile.TiffFile(f) as t:\n"
                     "        pages.append(str([int(p.asarray().max()) for p in t.pages]))\n"
                     "print(' '.join(pages), log.getvalue().strip() or 'clean')\n",
                     files);
}

// Answers the Save As dialog the next start opens: the name filter
// `filter` and the file `file`, replaced without asking when it exists.
void AnswerSaveAs(const QString& filter, const QString& file)
{
    QTimer::singleShot(0, [filter, file] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no Save As dialog";
            return;
        }
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// What ffprobe reads of a video: the frames it decodes, the rate it plays
// them at (0 where it names none) and its whole answer.
struct ProbedVideo
{
    int frames = 0;
    double rate = 0.0;
    QString text;
};

ProbedVideo ProbeVideo(const QString& video)
{
    ProbedVideo probed;
    probed.text = RunTool("ffprobe",
                          {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                           "stream=r_frame_rate,nb_read_frames", "-of", "default=noprint_wrappers=1", video});
    probed.frames = probed.text.section("nb_read_frames=", 1).section('\n', 0, 0).toInt();
    const QStringList rate = probed.text.section("r_frame_rate=", 1).section('\n', 0, 0).split('/');
    if (rate.size() == 2 && rate[1].toDouble() > 0.0)
        probed.rate = rate[0].toDouble() / rate[1].toDouble();
    return probed;
}

// The frames ffprobe reads from a video, refusing any error it meets: their
// count, or its complaint.
QString ProbeStrictly(const QString& video)
{
    return RunTool("ffprobe", {"-v", "error", "-err_detect", "explode", "-count_frames", "-select_streams", "v:0",
                               "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", video})
        .trimmed();
}

// A camera of 10 frames a second, as the frame-rate manager measures it, and
// records to disk as uncompressed AVI at the camera's rate.
::testing::AssertionResult RecordTenFramesASecondToDisk(FedFrameRate& fed, FileSaveManager* settings)
{
    fed.Stream(100, 1500);
    fed.RealClock();
    settings->SetPlayFpsChecked(false);
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    const double fps = fed.fps->GetCameraFps();
    if (std::abs(fps - 10.0) > 0.1)
        return ::testing::AssertionFailure() << "the camera runs at " << fps << " frames a second";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(CaptureTest, FreeSpaceGatesTheStartAndTheButtonToggles)
{
    Choose(2);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    freeMB = 1023;
    manager->FrameSave(false, false);
    EXPECT_FALSE(manager->IsSaving());
    EXPECT_TRUE(manager->IsSaveFinished());
    EXPECT_TRUE(NoticeShown("Disk space not enough."));

    freeMB = 1024;
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    manager->FrameSave(false, false); // pressed while saving: stops
    ASSERT_TRUE(manager->wait(5000));
    EXPECT_FALSE(manager->IsSaveFinished());
    manager->FrameSave(false, false); // before the finishing step: nothing
    EXPECT_FALSE(manager->IsSaving());
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(notes.Count(NotifyId::SavingFinished), 1);
    EXPECT_GE(notes.Count(NotifyId::SavingStopping), 1);
    EXPECT_FALSE(notes.offGuiThread);
    EXPECT_TRUE(Files("*").isEmpty()) << "no frame, no file";
}

// A capture is cut to what its frames take: a capture to memory to the
// blocks that hold its frames in 90 % of the free memory, one to disk to
// the files its formats (its video, its spectra) write, on the save disk
// less 500 MB; the cut is said as the capture starts. The files written
// fit, and the count is about what fits, not a third of it. (Every block
// had room for three channels and both limits divided by it: 100 frames to
// a disk with room for 71 became 24, without a word; a spectrum save was
// cut by the frames it does not write.)
TEST_F(CaptureTest, ACaptureIsCutToWhatItsFramesTakeAndSaysSoAsItStarts)
{
    enum Kind { Images, Video, Spectra };
    // Captures, records and spectrum saves to memory (whose files go to the
    // disk at the end), cut by the memory or by the disk.
    const struct
    {
        const char* save;
        Kind kind;
        int formats; // image formats (1 raw sequence, 2 TIFF)
        int freeMemoryMB, freeDiskMB;
        const char* reason;
    } rows[] = {
        {"TIFF, the memory short", Images, 2, 6, 100000, "no more fit into the free memory."},
        {"TIFF, the disk short", Images, 2, 100000, 510, "no more fit onto the save disk."},
        {"raw sequence and TIFF, the disk short", Images, 3, 100000, 510, "no more fit onto the save disk."},
        {"video, the disk short", Video, 2, 100000, 505, "no more fit onto the save disk."},
        {"spectra with a TIFF and a table each, the disk short", Spectra, 2, 100000, 501,
         "no more fit onto the save disk."},
    };
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const auto restore = qScopeGuard([spectrum] {
        ProfileEnvironment::SetFreeMemoryQuery({});
        ProfileEnvironment::SetDiskFreeQuery({});
        spectrum->SetDefault();
    });
    const int asked = 400;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.save);
        QTemporaryDir into;
        settings->SetSavePath(into.path());
        Choose(row.formats);
        settings->SetVideoFormat(0);
        settings->SetRamSaveChecked(true);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(asked, 0);
        ProfileEnvironment::SetFreeMemoryQuery([&row] { return row.freeMemoryMB; });
        ProfileEnvironment::SetDiskFreeQuery([&row](const QString&) { return row.freeDiskMB; });
        if (row.kind == Spectra) {
            spectrum->SetDefault();
            spectrum->SetFVBOnFlag(1);
            spectrum->SetFVBModeAll();
            spectrum->SetSaveTIFFlag(true);
            spectrum->SetSaveCSVFlag(true);
            manager->FrameSaveAsPrismDoc(true);
        } else {
            manager->FrameSave(row.kind == Video, false);
        }
        ASSERT_TRUE(manager->IsSaving());
        const int taken = settings->GetTotalFrame();
        ASSERT_LT(taken, asked);
        const QString told = QString("Only %1 of the %2 frames asked for are taken: %3").arg(taken).arg(asked).arg(row.reason);
        EXPECT_TRUE(NoticeShown(told)) << told.toStdString();
        EXPECT_TRUE(CameraLog().contains(told)) << CameraLog().join(" | ").toStdString();
        ASSERT_TRUE(OfferFrames(taken));
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(taken, manager->GetSavedCount());
        EXPECT_EQ(taken + 1, manager->GetAcquireNodeCount());

        qint64 written = 0;
        const QStringList files = FilesBelow(into.path(), "*");
        for (const QString& file : files)
            written += QFileInfo(file).size();
        if (row.kind == Video) {
            ASSERT_EQ(1, files.size());
            EXPECT_EQ(taken, ProbeVideo(files.first()).frames);
        }
        // What the frames take against the room they had.
        const HVCAM_FRAME* frame = ShotStore::GetInstance()->frame;
        const double block = 1024.0 + frame->width * frame->height * 2;
        const bool memory = row.freeMemoryMB < row.freeDiskMB;
        const double room = memory ? 0.9 * row.freeMemoryMB * 1048576.0 : (row.freeDiskMB - 500) * 1048576.0;
        const double each = memory ? block : double(written) / taken;
        EXPECT_LE(taken * each, room) << taken << " frames of " << each << " bytes";
        if (row.kind == Spectra) {
            // Small files, each counted with room for its header and the
            // file system's last block: more than twice the frames whose
            // blocks fit.
            EXPECT_EQ(taken, FilesBelow(into.path(), "*.csv").size());
            EXPECT_GT(taken, 2 * room / block) << taken << " spectra";
        } else {
            EXPECT_GE(taken, 0.8 * room / each) << taken << " frames of " << each << " bytes";
        }
    }
}

// A spectrum save that does not start (too little disk space) is that
// start's alone: the next capture writes its images, not a spectrum file.
TEST_F(CaptureTest, ARefusedSpectrumSaveLeavesTheNextCaptureWritingImages)
{
    Choose(2);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(2, 0);
    freeMB = 1023;
    manager->FrameSaveAsPrismDoc(true);
    ASSERT_FALSE(manager->IsSaving());
    freeMB = 50000;
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_TRUE(OfferFrames(2));
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(Files("*.spe").isEmpty());
    const QStringList tif = Files("*.tif");
    ASSERT_EQ(tif.size(), 2);
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    EXPECT_EQ(RunPython("import sys, tifffile\n"
                        "print(' '.join('%s %d' % (tifffile.imread(p).shape, tifffile.imread(p).max()) "
                        "for p in sys.argv[1:]))",
                        tif),
              QString("(%1, %2) 9 (%1, %2) 9").arg(t->height).arg(t->width));
}

TEST_F(CaptureTest, CameraFramesThroughTheAcquisitionLoopReadBack)
{
    // Disk normal capture (write ring) to ".hvr", and a RAM capture by count
    // to TIFF: N frames, consecutive counters, time stamps from 0.0.
    const struct
    {
        bool ram;
        int format;
        int frames;
    } cases[] = {{false, 1, 8}, {true, 2, 4}};
    for (const auto& c : cases) {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        Choose(c.format);
        settings->SetRamSaveChecked(c.ram);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(c.frames, 0);
        fed = 0;
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving()) << c.ram;
        StartFeeding();
        ASSERT_TRUE(WaitFinished()) << c.ram;
        StopFeeding();
        EXPECT_EQ(manager->GetSavedCount(), c.frames);
        EXPECT_EQ(manager->GetAcquireNodeCount(), c.ram ? c.frames + 1 : 2);
        if (c.format == 1) {
            const QStringList hvr = Files("*.hvr");
            ASSERT_EQ(hvr.size(), 1);
            const HvrRead r = ReadHvr(hvr.first());
            ASSERT_EQ(r.frames, c.frames);
            // Every frame the loop handed over, in order, counted from the
            // first (the loop itself may miss camera frames when slow).
            const QList<qint64> taken = TakenIndices();
            ASSERT_GE(taken.size(), c.frames);
            for (int i = 0; i < r.frames; ++i)
                EXPECT_EQ(r.indices[i], taken[i] - taken[0]) << i;
            EXPECT_EQ(r.stamps.first(), 0.0);
            for (int i = 1; i < r.frames; ++i)
                EXPECT_GT(r.stamps[i], r.stamps[i - 1]);
        } else {
            const QStringList tif = Files("*.tif");
            ASSERT_EQ(tif.size(), c.frames);
            const QString out = RunPython(
                "import sys, tifffile\n"
                "print(' '.join('%dx%d' % tifffile.imread(p).shape[:2] for p in sys.argv[1:]))",
                tif);
            const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
            EXPECT_EQ(out.count(QString("%1x%2").arg(t->height).arg(t->width)), c.frames) << out.toStdString();
        }
    }
}

TEST_F(CaptureTest, RawCallbackFramesInPlainAndPackedFormats)
{
    struct Callback
    {
        static void OnFrame(void*) { FrameSaveManager::GetInstance()->GetCallbackFrame(); }
    };
    for (const char* packing : {"unpacked", "packed"}) {
        // A new SDK session with the packing option.
        camera.reset();
        WriterCamera::MakeCurrent(nullptr);
        HLCAM_Api_Uninit();
        qputenv("HLCAM_SIM_RAW_PACKING", packing);
        QTemporaryDir config;
        const QByteArray path = config.path().toLocal8Bit();
        HLCAM_INIT init{0, path.constData()};
        ASSERT_EQ(HLCAM_OK, HLCAM_Api_Init(&init, 1000));
        camera = sdk.Open(0);
        ASSERT_TRUE(camera);
        WriterCamera::MakeCurrent(camera.get());
        ShotStore::GetInstance()->RegisterFrame(nullptr);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        Choose(1);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(6, 0);
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
        _tagHLCAM_FRAME frame{};
        frame.nFormat = HLCAM_FORMAT_RAW;
        ASSERT_TRUE(camera->AllocBuffer(&frame));
        ASSERT_TRUE(camera->SetGetDataCallBack(reinterpret_cast<void*>(&Callback::OnFrame), nullptr));
        ASSERT_TRUE(camera->StartCapture(0));
        ASSERT_TRUE(WaitFinished()) << packing;
        camera->SetGetDataCallBack(nullptr, nullptr);
        camera->StopCapture();
        const QStringList hvr = Files("*.hvr");
        ASSERT_EQ(hvr.size(), 1) << packing;
        const HvrRead r = ReadHvr(hvr.first());
        EXPECT_EQ(r.frames, 6) << packing;
        if (r.frames == 6) {
            EXPECT_EQ(r.indices.first(), 0);
            EXPECT_EQ(r.stamps.first(), 0.0);
            for (int i = 1; i < r.frames; ++i)
                EXPECT_GT(r.stamps[i], r.stamps[i - 1]) << packing;
        }
    }
    qunsetenv("HLCAM_SIM_RAW_PACKING");
}

TEST_F(CaptureTest, AveragingTakesNTimesMFramesAndWritesNMeans)
{
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(2, 0);
    ImageProcessManager* p = ImageProcessManager::GetInstance();
    p->SetMode(1);
    p->SetImageAverageNumber(3);
    ASSERT_TRUE(p->IsImageAverage());
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    // Results: mean(10, 20, 30) = 20 and mean(100, 200, 600) = 300.
    const quint16 values[] = {10, 20, 30, 100, 200, 600};
    for (int i = 0; i < 6; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), values[i], 10.0 * i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetObtainedCount(), 6);
    EXPECT_EQ(manager->GetSavedCount(), 6) << "frames, not files";
    const QStringList hvr = Files("*.hvr");
    ASSERT_EQ(hvr.size(), 1);
    const HvrRead r = ReadHvr(hvr.first());
    ASSERT_EQ(r.frames, 2);
    const qint64 pixels = qint64(ShotStore::GetInstance()->frame->width) * ShotStore::GetInstance()->frame->height;
    EXPECT_EQ(r.sums[0], 20 * pixels);
    EXPECT_EQ(r.sums[1], 300 * pixels);
}

TEST_F(CaptureTest, RamCaptureHoldsNPlusOneBlocksAndWritesWhatItHoldsWhenStopped)
{
    Choose(1);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(5, 0);
    QSignalSpy totals(manager, &FrameSaveManager::signalSetTotalSaveNumber);
    manager->FrameSave(false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetAcquireNodeCount() == 6; }, 5000));
    for (int i = 0; i < 3; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
        ASSERT_TRUE(Offer(f));
    }
    QTest::qWait(50);
    EXPECT_EQ(manager->GetSavedCount(), 0) << "nothing written while the ring fills";
    EXPECT_TRUE(Files("*.hvr").isEmpty());
    manager->FrameSave(false, false); // stop
    ASSERT_TRUE(WaitFinished());
    ASSERT_GE(totals.size(), 1);
    EXPECT_EQ(totals.first().first().toInt(), 3);
    EXPECT_EQ(manager->GetSavedCount(), 3);
    const HvrRead r = ReadHvr(Files("*.hvr").value(0));
    ASSERT_EQ(r.frames, 3);
    EXPECT_EQ(r.sums[2], 3 * qint64(ShotStore::GetInstance()->frame->width) * ShotStore::GetInstance()->frame->height);
}

// A capture to memory brings the blocks of its ring into memory ahead of
// the hand-over, on a thread of its own: the camera's frame thread copied
// each frame into a block it met for the first time and waited for its
// pages (on a virtual machine 20 to 60 ms for a 2048 x 2048 frame, more
// than the camera's interval: a Record of two seconds took 24 frames of 90).
TEST_F(CaptureTest, ACaptureToMemoryBringsItsBlocksIntoMemoryBeforeTheFramesCome)
{
    Choose(2);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(20, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetAcquireNodeCount() == 21; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetTouchedBlockCount() == 21; }, 30000))
        << manager->GetTouchedBlockCount() << " blocks in memory";
    ASSERT_TRUE(OfferFrames(20));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(20, Files("*.tif").size());
    EXPECT_EQ(0, manager->GetColdHandOverCount()) << "hand-overs that met a block's pages first";
}

TEST_F(CaptureTest, DelayIntervalAndTotalTimeFollowTheClock)
{
    std::atomic<qint64> now{0};
    manager->SetClock([&] { return now.load(); });
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(false);
    settings->SetDelayTime({0, 1, 0});
    settings->SetIntervalTime({0, 0, 500});
    settings->SetTotalTime({0, 2, 0});
    manager->FrameSave(false, true);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetAcquireNodeCount() == 2; }, 5000));
    // (time, taken): nothing during the delay; the first frame at once after
    // it, then one per interval; the total time counts from the delay's end.
    const struct
    {
        qint64 time;
        bool taken;
    } offers[] = {{0, false},    {999, false},  {1000, true},  {1200, false}, {1499, false},
                  {1500, true},  {2000, true},  {2400, false}, {2500, true},  {3000, false}};
    int taken = 0;
    for (const auto& o : offers) {
        now = o.time;
        SynthFrame f = MakeSynthFrame(quint32(o.time), 7, double(o.time));
        const bool got = manager->ObtainingToSave(f.record, f.block.data(), 0) != nullptr;
        EXPECT_EQ(got, o.taken) << o.time;
        if (got) {
            ++taken;
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == taken; }, 5000));
        }
    }
    ASSERT_TRUE(WaitFinished()) << "the total time ended the capture";
    const HvrRead r = ReadHvr(Files("*.hvr").value(0));
    EXPECT_EQ(r.frames, 4);
}

// A time-lapse held in memory is written at its end: each frame's file is
// still named after the moment the frame was taken.
TEST_F(CaptureTest, ATimeLapseHeldInMemoryNamesEachFrameAfterItsMoment)
{
    std::atomic<qint64> now{0};
    const QDateTime start(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
    manager->SetClock([&] { return now.load(); });
    ProfileEnvironment::SetClock([&] { return start.addMSecs(now.load()); });
    const auto restore = qScopeGuard([] { ProfileEnvironment::SetClock(nullptr); });
    Choose(2);
    settings->SetFileNameFormatIndex(1);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    settings->SetIntervalTime({0, 2, 0});
    manager->FrameSave(false, true);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 3; ++i) {
        now = 2000 * i;
        SynthFrame f = MakeSynthFrame(quint32(i), 7, 0);
        ASSERT_TRUE(Offer(f)) << i;
    }
    now = 60000; // written later
    ASSERT_TRUE(WaitFinished());
    QStringList names;
    for (const QString& file : Files("*.tif"))
        names << QFileInfo(file).fileName();
    EXPECT_EQ(names, (QStringList{"cap-20260305140709045.tif", "cap-20260305140711045.tif",
                                  "cap-20260305140713045.tif"}));
}

TEST_F(CaptureTest, SettingsChangedWhileItRunsDoNotChangeWhatTheCaptureWrites)
{
    // The panes change the settings on the GUI thread while the save thread
    // writes: the capture keeps those it started with, all formats and file
    // splits included.
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(6, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 6; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(100 + i), i);
        ASSERT_TRUE(Offer(f)) << i;
        if (i == 1) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 2; }, 5000));
            settings->SetFramesPerStack(2);
            settings->SetTifFormatChecked(true);
            settings->SetPngFormatChecked(true);
            settings->SetHvrFormatChecked(false);
        }
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(Files("*.tif").isEmpty());
    EXPECT_TRUE(Files("*.png").isEmpty());
    const QStringList raw = Files("*.hvr");
    ASSERT_EQ(raw.size(), 1) << "one raw sequence, as the capture began";
    const HvrRead r = ReadHvr(raw.first());
    EXPECT_EQ(r.frames, 6);
    EXPECT_EQ(r.indices, (QList<qint64>{0, 1, 2, 3, 4, 5}));
}

TEST_F(CaptureTest, RecordedVideoReadsBackAndAnEmptyRecordLeavesNoFile)
{
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(5, 0);
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 5; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(1000 * (i + 1)), i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    ASSERT_TRUE(WaitFinished());
    const QStringList videos = Files("*.avi");
    ASSERT_EQ(videos.size(), 1);
    mediacodecs::VideoSource video;
    ASSERT_TRUE(video.Open(videos.first().toStdString()));
    int frames = 0;
    cv::Mat m;
    while (video.Read(m) && frames < 100)
        ++frames;
    EXPECT_EQ(frames, 5);
    const QString probe = RunTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                              "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0",
                                              videos.first()});
    if (!probe.isEmpty()) {
        EXPECT_EQ(probe.trimmed(), "5");
    }

    // A record stopped before any frame: no file.
    QFile::remove(videos.first());
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    manager->FrameSave(true, false);
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(Files("*.avi").isEmpty());
    EXPECT_TRUE(settings->nameList.isEmpty());
}

// A camera that tells neither a frame rate nor an exposure time (and none
// reported as its most frames a second).
class SilentCamera : public WriterCamera
{
public:
    using WriterCamera::WriterCamera;
    bool IsSupportFrameRate() override { return false; }
    bool IsSupportMaxFrameRate() override { return false; }
    double GetExposureTime() override { return 0.0; }
};

// A video plays at the camera's rate, also a camera slower than one frame a
// second (two seconds between frames). (The play rate was cut to a whole
// number, 0, which the recorder refuses: the record failed as if the frame
// were too large.) A camera whose new stream has no rate yet and which gives
// none (no frame rate, no exposure): its video plays at 25 frames a second.
TEST_F(CaptureTest, AVideoPlaysAtTheCamerasRateAndAt25FramesASecondWhereThereIsNone)
{
    const struct
    {
        bool silent;                 // the camera gives no rate
        std::vector<qint64> frames;  // ms at which the new stream's frames came
        double play;
    } rows[] = {
        {false, {0, 2000}, 0.5},
        {true, {}, 25.0},
    };
    FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
    const auto unmeasured = qScopeGuard([fps] { fps->StartNewStream(); });
    settings->SetPlayFpsChecked(false);
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "plays at " << row.play);
        if (row.silent) {
            camera.reset();
            auto* record = new _tagHLCAM{0, nullptr};
            ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
            camera = std::make_unique<SilentCamera>(record);
            WriterCamera::MakeCurrent(camera.get());
            ASSERT_EQ(0.0, FpsCalculateManager::ExpectedFps(camera.get()));
        }
        fps->StartNewStream();
        for (qint64 t : row.frames) {
            fps->SetFixedTime(t);
            fps->UpdateFps();
        }
        fps->SetFixedTime(-1);
        for (const QString& video : Files("*.avi"))
            QFile::remove(video);
        // The message of a refused record is noted and closed.
        ModalCloser modals;
        QStringList& shown = modals.shown;
        // The frames come at the camera's rate.
        std::atomic<qint64> now{0};
        manager->SetClock([&now] { return now.load(); });
        const auto steady = qScopeGuard([this] { manager->SetClock(nullptr); });
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving()) << "the record was refused: " << shown.join(' ').toStdString();
        for (int i = 0; i < 3; ++i) {
            now = qint64(i * 1000.0 / row.play);
            SynthFrame f = MakeSynthFrame(quint32(i), quint16(1000 * (i + 1)), i);
            ASSERT_TRUE(Offer(f)) << i;
        }
        ASSERT_TRUE(WaitFinished());
        const QStringList videos = Files("*.avi");
        ASSERT_EQ(videos.size(), 1);
        const ProbedVideo probe = ProbeVideo(videos.first());
        EXPECT_EQ(3, probe.frames) << probe.text.toStdString();
        ASSERT_GT(probe.rate, 0.0) << probe.text.toStdString();
        EXPECT_NEAR(row.play, probe.rate, 0.01 * row.play) << probe.text.toStdString();
    }
}

// A capture started right after another camera was switched to (or a new
// exposure or frame rate set), before the new stream's frames give a rate:
// its video's play rate and the ring of a capture to memory by time follow
// the rate the camera runs at by its settings (its frame-rate setting, the
// rate it reports, its exposure), not the rate of the stream before. (Two
// seconds of a 2-fps camera after a 100-fps one were played 50 times too
// fast; and back, two seconds at 100 fps had a ring of 5 frames. Then they
// followed the exposure alone: at 10 frames a second set and 1 ms, a ring
// of 2,201 frames and a video played at 1000 frames a second.) The camera,
// 192 rows of 7 us, reports 1000 / (the longer of its exposure and its
// readout of 1.344 ms, + 0.2 ms) frames a second.
TEST_F(CaptureTest, ACaptureBeforeTheNewStreamHasARateFollowsTheCamerasSettingsNotTheStreamBefore)
{
    const struct
    {
        qint64 before;    // ms between frames of the stream before
        double exposure;  // ms, of the new stream
        double frameRate; // its frame-rate setting
        double play;
        int ring; // (2 s x play + 1) x 1.1
    } rows[] = {
        {10, 500.0, 1000.0, 1000.0 / 500.2, 5},
        {500, 10.0, 1000.0, 1000.0 / 10.2, 216},
        {10, 2000.0, 1000.0, 1000.0 / 2000.2, 2},
        {10, 1.0, 10.0, 10.0, 23},                      // its frame-rate setting
        {100, 0.01, 1000.0, 1000.0 / 1.544, 1425},      // its readout, not 1000 fps
    };
    settings->SetPlayFpsChecked(false);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(false);
    settings->SetTotalTime({0, 2, 0});
    ASSERT_TRUE(manager->IsRAMSave() && manager->IsTimeAutoStop());
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    const double exposure = camera->GetExposureTime();
    const double frameRate = camera->GetFrameRate();
    const auto restore = qScopeGuard([&] {
        camera->SetExposureTime(exposure);
        camera->SetFrameRate(frameRate);
    });
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "frames every " << row.before << " ms, then an exposure of "
                                        << row.exposure << " ms at " << row.frameRate << " fps");
        const float measured = fed.Stream(row.before, 1500, StreamPace::Of(camera.get()));
        fed.RealClock();
        ASSERT_NEAR(1000.0 / double(row.before), measured, 0.01 * 1000.0 / double(row.before));
        camera->SetExposureTime(row.exposure);
        camera->SetFrameRate(row.frameRate);
        fps->StartNewStream(StreamPace::Of(camera.get()));
        EXPECT_NEAR(row.play, manager->GetPlayFps(), 0.001 * row.play);
        EXPECT_EQ(row.ring, manager->GetBufListSize());
    }
}

// A camera that tells each part of its rate apart, or not at all, unlike
// the simulated one, whose reported most frames a second already folds in
// its frame-rate setting and its exposure.
class StubRateCamera : public WriterCamera
{
public:
    using WriterCamera::WriterCamera;
    bool IsSupportFrameRate() override { return frameRate > 0.0; }
    double GetFrameRate() override { return frameRate; }
    bool IsSupportFrameRateMode() override { return true; }
    bool GetFrameRateMode() override { return frameRateOn; }
    bool IsSupportMaxFrameRate() override { return most > 0.0; }
    double GetMaxFrameRate() override { return most; }
    double GetExposureTime() override { return exposure; }
    double frameRate = 0.0; // its frame-rate setting (0: none)
    bool frameRateOn = true;
    double most = 0.0; // the most frames a second it reports (0: none)
    double exposure = 10.0;
};

// A capture started before the new stream has a rate, on a camera that
// reports its frame-rate setting, its most frames a second and its exposure
// each apart, or some not at all: the record plays, and the ring of two
// seconds in memory is sized, at the lowest of the setting where it is
// switched on, the reported most and 1000 / exposure, never above 1000
// frames a second. And a stream started again at another exposure keeps no
// rate measured at the one before, also where no reported most changes with
// the exposure.
TEST_F(CaptureTest, TheRateOfACameraThatTellsEachPartOfItApartFollowsEachPart)
{
    settings->SetPlayFpsChecked(false);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(false);
    settings->SetTotalTime({0, 2, 0});
    camera.reset();
    auto* record = new _tagHLCAM{0, nullptr};
    ASSERT_EQ(HLCAM_OK, HLCAM_Dev_Open(record));
    auto owned = std::make_unique<StubRateCamera>(record);
    StubRateCamera* stub = owned.get();
    camera = std::move(owned);
    WriterCamera::MakeCurrent(stub);
    FedFrameRate fed;
    FpsCalculateManager* fps = fed.fps;
    const struct
    {
        const char* camera;
        double frameRate;
        bool frameRateOn;
        double most, exposure;
        double play;
        int ring; // (2 s x play + 1) x 1.1
    } rows[] = {
        {"a setting of 10 fps, no most reported, 1 ms", 10.0, true, 0.0, 1.0, 10.0, 23},
        {"the setting switched off, 100 fps at most reported", 10.0, false, 100.0, 1.0, 100.0, 221},
        {"no setting, no most reported, 0.1 ms", 0.0, true, 0.0, 0.1, 1000.0, 2201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.camera);
        stub->frameRate = row.frameRate;
        stub->frameRateOn = row.frameRateOn;
        stub->most = row.most;
        stub->exposure = row.exposure;
        fps->StartNewStream(StreamPace::Of(stub));
        EXPECT_DOUBLE_EQ(row.play, manager->GetPlayFps());
        EXPECT_EQ(row.ring, manager->GetBufListSize());
    }

    // 25 frames a second measured at 40 ms, on the camera without a setting
    // or a most reported; started again at 40 ms, then at 100 ms.
    stub->frameRate = 0.0;
    stub->most = 0.0;
    stub->exposure = 40.0;
    ASSERT_FLOAT_EQ(25.0f, fed.Stream(40, 1100, StreamPace::Of(stub)));
    fps->StartNewStream(StreamPace::Of(stub));
    ASSERT_FLOAT_EQ(25.0f, fps->GetFps()) << "the same pace";
    stub->exposure = 100.0;
    fps->StartNewStream(StreamPace::Of(stub));
    EXPECT_EQ(0.0f, fps->GetFps()) << "the rate at 40 ms kept";
    EXPECT_DOUBLE_EQ(10.0, manager->GetPlayFps());
    EXPECT_EQ(23, manager->GetBufListSize());
}

// The append mode handed to the recorder: buffered wherever frames may come
// faster than the encoder takes them (RAM saving, a delay record, a record
// stopped by its frame count), direct for a plain record stopped by time.
TEST_F(CaptureTest, RecordsHandTheRecorderTheirAppendMode)
{
    settings->SetVideoFormat(0);
    const struct
    {
        bool delay, ram, byCount;
        int mode;
    } cases[] = {
        {true, false, false, HLCAM_REC_APPEND_BUFFERED}, // time-limited delay record
        {false, false, false, HLCAM_REC_APPEND_DIRECT},  // record stopped by time
        {false, false, true, HLCAM_REC_APPEND_BUFFERED}, // record stopped by count
        {false, true, true, HLCAM_REC_APPEND_BUFFERED},  // through RAM
    };
    HLCAM* handle = camera->GetCameraHandle();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        ASSERT_EQ(HLCAM_OK, HLCAM_Rec_SetAppendMode(handle, c.mode == HLCAM_REC_APPEND_DIRECT
                                                                ? HLCAM_REC_APPEND_BUFFERED
                                                                : HLCAM_REC_APPEND_DIRECT));
        settings->SetRamSaveChecked(c.ram);
        settings->SetTotalFrameChecked(c.byCount);
        settings->SetTotalFrame(3, 0);
        settings->SetIntervalTime(c.delay ? FileSaveManager::TIME_MIN_S_MS{0, 1, 0} : FileSaveManager::TIME_MIN_S_MS{});
        manager->FrameSave(true, c.delay);
        ASSERT_TRUE(manager->IsSaving());
        EXPECT_EQ(c.delay, manager->IsDelayRecord());
        EXPECT_EQ(c.mode, HLCAM_Sim_GetRecordAppendMode(handle));
        manager->StopSaving();
        ASSERT_TRUE(WaitFinished());
    }
    settings->SetIntervalTime({});
}

TEST_F(CaptureTest, RefusesRecordsThatDoNotFitTheBlock)
{
    Choose(1);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(4, 0);
    manager->FrameSave(false, false);
    // A sound record is taken once the capture takes frames (the rings are
    // made before that); the others are refused for their records.
    SynthFrame good = MakeSynthFrame(0, 1, 0);
    ASSERT_TRUE(Offer(good));
    EXPECT_EQ(manager->GetAcquireNodeCount(), 5);
    EXPECT_EQ(manager->GetObtainedCount(), 1);
    SynthFrame shortRecord = MakeSynthFrame(1, 1, 0);
    shortRecord.record.headerSize = 512;
    EXPECT_EQ(manager->ObtainingToSave(shortRecord.record, shortRecord.block.data(), 0), nullptr);
    SynthFrame large = MakeSynthFrame(2, 1, 0);
    large.record.imageSize = 1u << 30;
    EXPECT_EQ(manager->ObtainingToSave(large.record, large.block.data(), 0), nullptr);
    EXPECT_EQ(manager->GetObtainedCount(), 1);
}

// A record or a capture that stops before its end, on the free-space floor
// or on a frame its file refuses (another size), while it holds frames:
// every frame it took is written or counted as not written,
// the camera log says why it stopped (not that it finished, nor that no
// frame was lost), and the frames refused for room once the write it
// stopped at had begun are not said to be skipped for the save's speed.
// (The floor left the frames held uncounted and counted those of an
// average not written as written, a failed frame of a capture to memory
// left those after it uncounted; the log said "Acquisition finished." and
// "No lost frame.".)
TEST_F(CaptureTest, ASaveThatStopsBeforeItsEndSaysWhyAndCountsEveryFrameItTook)
{
    enum class Kind
    {
        RecordToDisk, // two frames written, then three held behind the held writer
        RecordToMemory,
        Average,       // of three frames, its second result at the floor
        StackToMemory, // six frames into a stack, the third of another size
    };
    const struct
    {
        const char* name;
        Kind kind;
        bool floor; // stopped by the free-space floor, else by a frame its file refuses
        int saved, failed;
        int videoFrames; // -1: no video
        int tiffs;
        const char* stopLine;
        const char* message; // of the refused frame, %1 the file
    } rows[] = {
        {"record to disk, floor", Kind::RecordToDisk, true, 2, 3, 2, 0, "Disk space not enough; the capture has stopped.",
         ""},
        {"record to memory, floor", Kind::RecordToMemory, true, 0, 10, -1, 0,
         "Disk space not enough; the capture has stopped.", ""},
        {"averaged capture, floor", Kind::Average, true, 3, 3, -1, 1, "Disk space not enough; the capture has stopped.",
         ""},
        {"record to disk, a frame refused", Kind::RecordToDisk, false, 2, 3, 2, 0, "Could not write \"",
         "Could not write \"%1\"; the capture has stopped.\nFrames taken: 5\nFrames kept in \"%1\": 2"},
        {"capture to memory, a frame refused", Kind::StackToMemory, false, 2, 4, -1, 1, "Could not write \"",
         "Could not write \"%1\"; the capture has stopped.\nFrames kept in \"%1\": 2"},
    };
    camera->timeStamps = true; // a capture that finishes says "No lost frame."
    ImageProcessManager* processing = ImageProcessManager::GetInstance();
    const auto plain = qScopeGuard([&] { processing->SetMode(0); });
    steps.Install(manager);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QString& file : Files("*"))
            QFile::remove(file);
        freeMB = 50000;
        const int logged = CameraLog().size();
        const int shown = messages.size();
        Choose(2);
        settings->SetFramesPerStack(row.kind == Kind::StackToMemory ? 10 : 1);
        settings->SetVideoFormat(0);
        settings->SetRamSaveChecked(row.kind == Kind::RecordToMemory || row.kind == Kind::StackToMemory);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(row.kind == Kind::Average ? 4 : row.kind == Kind::StackToMemory ? 6 : 10, 0);
        processing->SetMode(row.kind == Kind::Average ? 1 : 0);
        processing->SetImageAverageNumber(3);
        QSignalSpy shortage(manager, &FrameSaveManager::signalDiskNotEnough);
        QSignalSpy dropped(manager, &FrameSaveManager::signalUpdateDroppedNumber);
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        const bool record = row.kind == Kind::RecordToDisk || row.kind == Kind::RecordToMemory;
        manager->FrameSave(record, false);
        ASSERT_TRUE(manager->IsSaving());
        const QString video = record ? QFileInfo(settings->nameList.value(0)).fileName() : QString();
        // A frame of half the width: the video and the stack, made for the
        // first frame's size, refuse it.
        const auto narrower = [](SynthFrame& f) {
            f.record.width /= 2;
            f.record.widthStep /= 2;
            f.record.imageSize /= 2;
            std::memcpy(f.block.data(), &f.record, sizeof f.record);
        };
        switch (row.kind) {
        case Kind::RecordToDisk: {
            ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(2));
            steps.Hold(CaptureSteps::Step::WriterWrites);
            for (int i = 2; i < 5; ++i) {
                SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
                if (i == 2 && !row.floor)
                    narrower(f);
                ASSERT_TRUE(Offer(f)) << i;
                if (i == 2)
                    ASSERT_TRUE(
                        QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::WriterWrites); }, 10000));
            }
            // No room for a fourth while the write the record stops at waits.
            SynthFrame noRoom = MakeSynthFrame(5, 6, 5);
            EXPECT_EQ(nullptr, manager->ObtainingToSave(noRoom.record, noRoom.block.data(), 0));
            EXPECT_EQ(1, manager->GetSkippedCount());
            EXPECT_TRUE(QTest::qWaitFor([&] { return !dropped.isEmpty(); }, 10000)) << "the panel shows it";
            if (row.floor)
                freeMB = 1000;
            steps.Release(CaptureSteps::Step::WriterWrites);
            break;
        }
        case Kind::RecordToMemory:
            ASSERT_TRUE(OfferFrames(9));
            freeMB = 1000;
            ASSERT_TRUE(OfferFrames(1)); // the memory is full: the record writes what it holds
            break;
        case Kind::Average:
            ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(3));
            ASSERT_TRUE(QTest::qWaitFor([&] { return Files("*.tif").size() == 1; }, 30000));
            freeMB = 1000;
            for (int i = 3; i < 6; ++i) {
                SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
                ASSERT_TRUE(Offer(f)) << i;
                if (i < 5)
                    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i + 1; }, 30000)) << i;
            }
            break;
        case Kind::StackToMemory:
            for (int i = 0; i < 6; ++i) {
                SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
                if (i == 2)
                    narrower(f);
                ASSERT_TRUE(Offer(f)) << i;
            }
            break;
        }
        ASSERT_TRUE(WaitFinished());
        SynthFrame after = MakeSynthFrame(9, 9, 9);
        EXPECT_EQ(nullptr, manager->ObtainingToSave(after.record, after.block.data(), 0));
        EXPECT_EQ(row.saved, manager->GetSavedCount());
        EXPECT_EQ(row.failed, manager->GetFailedCount());
        EXPECT_EQ(row.saved + row.failed, manager->GetObtainedCount()) << "every frame taken is counted";
        EXPECT_EQ(0, manager->GetSkippedCount()) << "none skipped for the save's speed";
        if (!dropped.isEmpty())
            EXPECT_EQ(0, dropped.last().at(0).toInt()) << "the panel's last \"Dropped\" figure";
        EXPECT_EQ(row.floor ? 1 : 0, shortage.size()) << "the faded notice is shown from the GUI thread";
        const QStringList log = CameraLog().mid(logged);
        EXPECT_EQ(1, log.filter(row.stopLine).size()) << log.join(" | ").toStdString();
        EXPECT_TRUE(log.contains(QString("Frames not written: %1").arg(row.failed))) << log.join(" | ").toStdString();
        for (const char* unsaid : {"Acquisition finished.", "No lost frame.", "Frames skipped"})
            EXPECT_TRUE(log.filter(unsaid).isEmpty()) << log.join(" | ").toStdString();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!windowsBefore.contains(w))
                for (QLabel* label : w->findChildren<QLabel*>())
                    EXPECT_FALSE(label->text().contains("frames skipped")) << label->text().toStdString();
        const QStringList tiffs = Files("*.tif");
        EXPECT_EQ(row.tiffs, tiffs.size());
        if (row.floor) {
            EXPECT_EQ(shown, messages.size());
        } else {
            ASSERT_EQ(shown + 1, messages.size());
            EXPECT_EQ(messages.last().at(1).toString(),
                      QString(row.message).arg(record ? video : QFileInfo(tiffs.value(0)).fileName()));
        }
        if (row.kind == Kind::StackToMemory)
            EXPECT_EQ(StackPages(tiffs), "[1, 2] clean");
        const QStringList videos = Files("*.avi");
        if (row.videoFrames < 0) {
            EXPECT_TRUE(videos.isEmpty()) << "no video without frames";
            continue;
        }
        ASSERT_EQ(1, videos.size());
        EXPECT_EQ(row.videoFrames, ProbeVideo(videos.first()).frames) << "the frames written before stay";
    }
    EXPECT_GE(notes.Count(NotifyId::SavingStopping), 1);
    EXPECT_FALSE(notes.offGuiThread) << "notification 79 reaches observers on the GUI thread";
}

// A capture by time shorter than the camera's exposure takes no frame: the
// log says why it saved nothing, not that it finished. (It said
// "Acquisition finished." and "No lost frame.".)
TEST_F(CaptureTest, ACaptureShorterThanTheExposureSaysWhyItSavedNothing)
{
    camera->timeStamps = true;
    const double exposure = camera->GetExposureTime();
    const auto restore = qScopeGuard([&] { camera->SetExposureTime(exposure); });
    camera->SetExposureTime(500.0);
    ASSERT_GT(camera->GetExposureTime(), 200.0);
    Choose(2);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(false);
    settings->SetTotalTime({0, 0, 200});
    std::atomic<qint64> now{0};
    manager->SetClock([&now] { return now.load(); });
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    const int logged = CameraLog().size();
    ModalCloser closer;
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    // The clock runs on while only frames the capture cannot take come (a
    // record of the wrong size): once its time is up, the next one ends it.
    SynthFrame unfit = MakeSynthFrame(0, 1, 0.0);
    unfit.record.headerSize = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            now += 100;
            EXPECT_EQ(nullptr, manager->ObtainingToSave(unfit.record, unfit.block.data(), 0));
            return WaitFinished(10);
        },
        10000));
    const QString why = "Save failed. Please set the total time to be greater than the exposure time.";
    EXPECT_TRUE(QTest::qWaitFor([&] { return closer.shown.contains(why); }, 10000)) << closer.shown.join(" | ").toStdString();
    EXPECT_EQ(CameraLog().mid(logged), QStringList{why});
}

// A capture to memory whose blocks cannot be had (the address space of a
// child run held to what it uses and 256 MB, the capture needing 2 GB)
// starts nothing: the log says why, not that it finished.
TEST_F(CaptureTest, ACaptureWhoseMemoryCannotBeHadSaysWhyItSavedNothing)
{
    if (qEnvironmentVariableIsEmpty("VISTRAND_NO_MEMORY_CHILD")) {
        const QString out = RunChild("ACaptureWhoseMemoryCannotBeHadSaysWhyItSavedNothing",
                                     "VISTRAND_NO_MEMORY_CHILD", "1");
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        return;
    }
    Choose(2);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(20000, 0);
    QFile status("/proc/self/status");
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const qint64 usedKB = QString::fromLatin1(status.readAll()).section("VmSize:", 1).section("kB", 0, 0).trimmed().toLongLong();
    ASSERT_GT(usedKB, 0);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &limit), 0);
    limit.rlim_cur = rlim_t(usedKB + 256 * 1024) * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    const int logged = CameraLog().size();
    manager->FrameSave(false, false);
    ASSERT_GT(qint64(settings->GetTotalFrame()) * ShotStore::GetInstance()->GetSaveFrameSize(), qint64(512) << 20);
    ASSERT_TRUE(WaitFinished());
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_AS, &limit), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().at(1).toString(), "There is not enough memory to save image!");
    EXPECT_EQ(CameraLog().mid(logged), QStringList{"There is not enough memory to save image!"});
    EXPECT_TRUE(Files("*").isEmpty());
}

// A frame whose samples are noise, which no encoder squeezes much.
SynthFrame NoisyFrame(int index, double stamp)
{
    SynthFrame f = MakeSynthFrame(quint32(index), 0, stamp);
    cv::Mat samples(1, int(f.record.imageSize / 2), CV_16UC1, f.block.data() + hvimg::kRecordSize);
    cv::RNG(uint64_t(index + 1)).fill(samples, cv::RNG::UNIFORM, 0, 65536);
    return f;
}

// A record into memory whose camera goes while it holds frames (they were
// to go to the camera's recorder at its end, and the recorder went with the
// camera): it ends with the message that the camera was disconnected and
// counts those frames as not written, not with a message of a failed write;
// the camera log says so, and not that no frame was lost. The program may
// close the camera first (its reconnect), or the user's stop may come first
// and the record find the recorder gone.
class CameraGoneTest : public CaptureTest
{
protected:
    // Holds three frames of a record into memory, unplugs the camera, then
    // `end` (the program's or the user's stop).
    void RecordWhoseCameraGoes(const std::function<void()>& end)
    {
        const auto plugBack = qScopeGuard([] { HLCAM_Sim_SetCameras(nullptr); });
        settings->SetVideoFormat(0);
        settings->SetRamSaveChecked(true);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(10, 0);
        camera->timeStamps = true;
        const int logged = CameraLog().size();
        QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving());
        for (int i = 0; i < 3; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(i), 500, i);
            ASSERT_TRUE(Offer(f));
        }
        int unit = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
        end();
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(manager->GetSavedCount(), 0);
        EXPECT_EQ(manager->GetFailedCount(), 3) << "the frames held are not written";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.first().at(1).toString(), "The camera was disconnected; the capture has stopped.");
        EXPECT_TRUE(Files("*.avi").isEmpty()) << "no video without frames";
        EXPECT_EQ(CameraLog().mid(logged),
                  (QStringList{"The camera was disconnected; the capture has stopped.", "Frames not written: 3"}));
    }
};

TEST_F(CameraGoneTest, ARecordWhoseCameraTheProgramClosesEndsWithTheMessageOfTheCameraNotOfAFailedWrite)
{
    RecordWhoseCameraGoes([this] { manager->StopForClosedCamera(); });
}

TEST_F(CameraGoneTest, ARecordStoppedAfterItsCameraWentEndsWithTheMessageOfTheCameraNotOfAFailedWrite)
{
    RecordWhoseCameraGoes([this] { manager->FrameSave(true, false); });
}

// A record to disk whose camera goes while the file's end cannot be written
// (in a child run, files may not grow past what its three frames took):
// the recorder's end, which the camera's going brings, fails, and the
// record ends as one whose file failed, however it ends: the program
// closing the unplugged camera, the program closing a camera that still
// answers (as it lets a lost GigE Vision camera go), or the user's stop
// after the unplug. The AVI and ASF files keep their whole frames, the MP4
// file without its index is removed and not handed to the film strip; the
// message says so, before the camera's (where the program stopped the
// record). With room for its end, the video is whole and stays. (The end's
// failure went unsaid: the MP4 was kept and shown, the AVI neither mended
// nor removed.)
TEST_F(CameraGoneTest, ARecordWhoseCameraGoesWhileItsEndCannotBeWrittenEndsAsAFailedRecord)
{
    const struct
    {
        const char* name;
        int format;
        const char* suffix;
        bool unplug;   // else the program closes a camera that answers
        bool userStop; // else the program's stop
        const char* outcome;
    } rows[] = {
        {"avi-unplugged", 0, ".avi", true, false, "kept"},
        {"asf-unplugged", 2, ".wma", true, false, "kept"},
        {"mp4-unplugged", 1, ".mp4", true, false, "removed"},
        {"mp4-unplugged-stopped", 1, ".mp4", true, true, "removed"},
        {"avi-closed", 0, ".avi", false, false, "kept"},
        {"mp4-room-for-its-end", 1, ".mp4", true, false, "whole"},
    };
    const QString closedText = "The camera was disconnected; the capture has stopped.";
    const QByteArray childFolder = qgetenv("VISTRAND_CLOSED_RECORD_CHILD");
    if (childFolder.isEmpty()) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            const QString rowFolder = folder.filePath(row.name);
            ASSERT_TRUE(QDir().mkpath(rowFolder));
            const QString out = RunChild("ARecordWhoseCameraGoesWhileItsEndCannotBeWrittenEndsAsAFailedRecord",
                                         "VISTRAND_CLOSED_RECORD_CHILD", rowFolder);
            ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
            const QStringList videos = FilesBelow(rowFolder, QString("*") + row.suffix);
            if (QByteArray(row.outcome) == "removed") {
                EXPECT_TRUE(videos.isEmpty()) << videos.join(' ').toStdString();
                continue;
            }
            ASSERT_EQ(videos.size(), 1);
            const int kept = out.section("KEPT ", 1).section('\n', 0, 0).toInt();
            EXPECT_EQ(ProbeStrictly(videos.first()), QString::number(kept)) << out.right(3000).toStdString();
            if (QByteArray(row.outcome) == "whole")
                EXPECT_EQ(kept, 3);
        }
        return;
    }
    const QString rowFolder = QString::fromLocal8Bit(childFolder);
    const auto row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const auto& r) { return QFileInfo(rowFolder).fileName() == r.name; });
    ASSERT_NE(row, std::end(rows));
    const auto plugBack = qScopeGuard([] { HLCAM_Sim_SetCameras(nullptr); });
    settings->SetSavePath(rowFolder);
    settings->SetVideoFormat(row->format);
    settings->SetEncoderIndex(0);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(10, 0);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    ModalCloser closer; // the film strip's warning of a video it cannot read
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 3; ++i) {
        SynthFrame f = NoisyFrame(i, 100.0 * i);
        ASSERT_TRUE(Offer(f)) << i;
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i + 1; }, 30000)) << i;
    }
    const QString video = settings->nameList.value(0);
    const QString name = QFileInfo(video).fileName();
    ASSERT_TRUE(name.endsWith(row->suffix)) << name.toStdString();
    if (QByteArray(row->outcome) != "whole") {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = rlim_t(QFileInfo(video).size());
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    if (row->unplug) {
        int unit = -1;
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_GetUnit(0, &unit));
        ASSERT_EQ(HLCAM_OK, HLCAM_Sim_Unplug(unit));
    }
    if (row->userStop)
        manager->FrameSave(true, false);
    else
        manager->StopForClosedCamera();
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(closer.shown.isEmpty()) << closer.shown.join('|').toStdString();
    // The program's stop says that the camera went; the user's came before
    // the program noticed.
    QStringList shown;
    for (const QList<QVariant>& message : messages)
        shown << message.at(1).toString();
    if (!row->userStop) {
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.takeLast(), closedText);
    }
    if (QByteArray(row->outcome) == "whole") {
        EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
        EXPECT_EQ(settings->nameList, QStringList{video});
        std::printf("KEPT 3\n");
        return;
    }
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    const QString failure = shown.first();
    EXPECT_TRUE(failure.startsWith("Could not write \"" + name + "\"; the capture has stopped.\n"))
        << failure.toStdString();
    if (QByteArray(row->outcome) == "kept") {
        const QString keptLine = "Frames kept in \"" + name + "\": ";
        ASSERT_TRUE(failure.contains(keptLine)) << failure.toStdString();
        const int kept = failure.section(keptLine, 1).toInt();
        EXPECT_GT(kept, 0);
        EXPECT_LE(kept, 3);
        EXPECT_EQ(settings->nameList, QStringList{video});
        std::printf("KEPT %d\n", kept);
    } else {
        EXPECT_TRUE(failure.endsWith("The incomplete video \"" + name + "\" was removed.")) << failure.toStdString();
        EXPECT_TRUE(settings->nameList.isEmpty()) << "nothing for the film strip";
    }
}

// A file that cannot grow (a per-process file-size limit, set in a child run
// of this test) fails a raw-sequence write halfway: the capture ends with a
// message naming the file, and the frames written before read back whole.
TEST_F(CaptureTest, AFailedWriteEndsTheCaptureAndKeepsWholeFrames)
{
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const qint64 pixels = qint64(t->width) * t->height;
    const qint64 block = hvimg::kRecordSize + pixels * 2;
    const QByteArray childFolder = qgetenv("VISTRAND_CAPTURE_FSIZE_CHILD");
    if (childFolder.isEmpty()) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VISTRAND_CAPTURE_FSIZE_CHILD", folder.path());
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=CaptureTest.AFailedWriteEndsTheCaptureAndKeepsWholeFrames"});
        ASSERT_TRUE(child.waitForFinished(240000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        ASSERT_EQ(child.exitCode(), 0) << out.right(3000).toStdString();
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        const QStringList hvr = Files("*.hvr");
        ASSERT_EQ(hvr.size(), 1);
        EXPECT_EQ(QFileInfo(hvr.first()).size(), 3 * block) << "whole blocks only";
        const HvrRead r = ReadHvr(hvr.first());
        ASSERT_EQ(r.frames, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(r.sums[i], (i + 1) * pixels) << i;
        return;
    }
    // The child: files may not grow beyond three and a half frames.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(3 * block + block / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    settings->SetSavePath(QString::fromLocal8Bit(childFolder));
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(8, 0);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 8; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), i);
        if (!Offer(f, 3000))
            break;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return manager->GetSavedCount() + manager->GetFailedCount() == i + 1 || !manager->IsSaving(); },
            30000));
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), 3);
    EXPECT_EQ(manager->GetFailedCount(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().at(1).toString().contains(".hvr")) << messages.first().at(1).toString().toStdString();
}

// A record whose file stops growing part way (files may grow to 220 KB in a
// child run: the AVI takes four frames, the MP4 and ASF files fail in a frame
// or at their end), to memory, to disk and as a time-lapse: the record stops at the failure
// with the message of the image captures, naming the video and what became
// of it, and the camera log does not say it finished. The AVI and ASF files
// keep their whole frames, read back by ffprobe without an error, the AVI's
// header counting them, at the rate they were started with (their frames
// came a second apart, the camera's every 100 ms: a file whose writing
// failed is not retimed); the MP4 file, which no player reads without its
// end, is removed. The message says how many frames the record took; each
// one its video does not keep is counted as not written (a record to memory
// that kept 4 of the 12 it held counted 1). An AVI whose frames all went in
// but whose end (its index) did not: the recorder's end fails, and the
// frames the index has room for stay. (The failures went unsaid: the log
// said "Acquisition finished.", the MP4 had no index, the cut AVI was
// retimed; the ASF file, which keeps its whole packets, was removed.)
TEST_F(CaptureTest, ARecordWhoseFileStopsGrowingEndsWithTheMessageAndKeepsOnlyAReadableVideo)
{
    const struct
    {
        const char* name;
        int format;
        bool ram;
        const char* suffix;
        bool kept;
        bool timeLapse = false;
    } rows[] = {
        {"avi-disk", 0, false, ".avi", true}, {"avi-ram", 0, true, ".avi", true},
        {"mp4-disk", 1, false, ".mp4", false}, {"mp4-ram", 1, true, ".mp4", false},
        {"asf-disk", 2, false, ".wma", true}, {"asf-ram", 2, true, ".wma", true},
        {"avi-time-lapse", 0, false, ".avi", true, true}, {"mp4-time-lapse", 1, false, ".mp4", false, true},
    };
    const QByteArray childFolder = qgetenv("VISTRAND_RECORD_FSIZE_CHILD");
    if (childFolder.isEmpty()) {
        const QString out = RunChild("ARecordWhoseFileStopsGrowingEndsWithTheMessageAndKeepsOnlyAReadableVideo",
                                     "VISTRAND_RECORD_FSIZE_CHILD", folder.path());
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            const QStringList videos = FilesBelow(folder.filePath(row.name), QString("*") + row.suffix);
            if (!row.kept) {
                EXPECT_TRUE(videos.isEmpty()) << videos.join(' ').toStdString();
                continue;
            }
            ASSERT_EQ(videos.size(), 1);
            const int kept = out.section(QString("KEPT %1 ").arg(row.name), 1).section('\n', 0, 0).toInt();
            ASSERT_GT(kept, 0) << out.right(3000).toStdString();
            const ProbedVideo probe = ProbeVideo(videos.first());
            EXPECT_EQ(probe.frames, kept) << probe.text.toStdString();
            EXPECT_DOUBLE_EQ(probe.rate, 10.0) << probe.text.toStdString();
            EXPECT_EQ(ProbeStrictly(videos.first()), QString::number(kept));
            // The AVI's header counts its frames; an ASF file's says their time.
            const QString counted =
                RunTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                    QString(row.suffix) == ".avi" ? "stream=nb_frames" : "format=duration", "-of",
                                    "csv=p=0", videos.first()});
            if (QString(row.suffix) == ".avi")
                EXPECT_EQ(counted.trimmed(), QString::number(kept));
            else
                EXPECT_EQ(counted.trimmed(), QString::number(kept / 10.0, 'f', 6));
        }
        const QStringList ended = FilesBelow(folder.filePath("end"), "*.avi");
        ASSERT_EQ(ended.size(), 1);
        EXPECT_EQ(ProbeVideo(ended.first()).frames, 3) << ProbeVideo(ended.first()).text.toStdString();
        return;
    }
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = 220 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    // The camera runs at 10 frames a second; the frames come a second apart.
    FedFrameRate fed;
    fed.Stream(100, 1500);
    fed.RealClock();
    std::atomic<qint64> now{0};
    manager->SetClock([&now] { return now.load(); });
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    settings->SetPlayFpsChecked(false);
    settings->SetEncoderIndex(0);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(12, 0);
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString rowFolder = QDir(QString::fromLocal8Bit(childFolder)).filePath(row.name);
        ASSERT_TRUE(QDir().mkpath(rowFolder));
        settings->SetSavePath(rowFolder);
        settings->SetVideoFormat(row.format);
        settings->SetRamSaveChecked(row.ram);
        settings->SetIntervalTime(row.timeLapse ? FileSaveManager::TIME_MIN_S_MS{0, 0, 500}
                                                : FileSaveManager::TIME_MIN_S_MS{});
        const int shown = messages.size();
        const int logged = CameraLog().size();
        manager->FrameSave(true, row.timeLapse);
        ASSERT_TRUE(manager->IsSaving());
        EXPECT_EQ(manager->IsDelayRecord(), row.timeLapse);
        const QString video = QFileInfo(settings->nameList.value(0)).fileName();
        ASSERT_TRUE(video.endsWith(row.suffix)) << video.toStdString();
        // To memory: the frames are written once all are there. To disk:
        // each once the one before is written, until one fails.
        for (int i = 0; i < 12 && manager->GetFailedCount() == 0; ++i) {
            now = 1000 * i;
            SynthFrame f = NoisyFrame(i, 1000.0 * i);
            ASSERT_TRUE(Offer(f)) << i;
            if (!row.ram)
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] { return manager->GetSavedCount() + manager->GetFailedCount() == i + 1; }, 30000));
        }
        ASSERT_TRUE(WaitFinished());
        ASSERT_EQ(messages.size(), shown + 1);
        const QString message = messages.last().at(1).toString();
        const int taken = manager->GetObtainedCount();
        EXPECT_TRUE(message.startsWith("Could not write \"" + video + "\"; the capture has stopped.\nFrames taken: " +
                                       QString::number(taken) + "\n"))
            << message.toStdString();
        int kept = 0;
        if (row.ram)
            EXPECT_EQ(12, taken);
        if (row.kept) {
            const QString keptLine = "Frames kept in \"" + video + "\": ";
            ASSERT_TRUE(message.contains(keptLine)) << message.toStdString();
            kept = message.section(keptLine, 1).toInt();
            EXPECT_GT(kept, 0);
            EXPECT_EQ(settings->nameList, QStringList{QDir(rowFolder).filePath(video)});
            std::printf("KEPT %s %d\n", row.name, kept);
        } else {
            EXPECT_TRUE(message.endsWith("The incomplete video \"" + video + "\" was removed."))
                << message.toStdString();
            EXPECT_TRUE(settings->nameList.isEmpty());
        }
        EXPECT_EQ(kept, manager->GetSavedCount());
        EXPECT_EQ(taken - kept, manager->GetFailedCount());
        const QStringList log = CameraLog().mid(logged);
        EXPECT_TRUE(log.contains(QString("Frames not written: %1").arg(taken - kept))) << log.join('\n').toStdString();
    }
    const QStringList log = CameraLog();
    EXPECT_EQ(log.filter("Could not write").size(), int(std::size(rows))) << log.join('\n').toStdString();
    EXPECT_FALSE(log.contains("Acquisition finished.")) << log.join('\n').toStdString();

    settings->SetIntervalTime({});
    // Four frames to disk as AVI, once whole, then where the file may grow
    // to a byte less than the whole one.
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrame(4, 0);
    QString whole;
    for (const char* name : {"whole", "end"}) {
        const QString rowFolder = QDir(QString::fromLocal8Bit(childFolder)).filePath(name);
        ASSERT_TRUE(QDir().mkpath(rowFolder));
        settings->SetSavePath(rowFolder);
        limit.rlim_cur = whole.isEmpty() ? limit.rlim_max : rlim_t(QFileInfo(whole).size() - 1);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
        const int shown = messages.size();
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving());
        for (int i = 0; i < 4; ++i) {
            now = 1000 * i;
            SynthFrame f = NoisyFrame(i, 1000.0 * i);
            ASSERT_TRUE(Offer(f)) << i;
            // Each frame is written, or, at the end, counted as not written.
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return manager->GetSavedCount() + manager->GetFailedCount() == i + 1; }, 30000))
                << i;
        }
        ASSERT_TRUE(WaitFinished());
        if (whole.isEmpty()) {
            ASSERT_EQ(messages.size(), shown);
            whole = settings->nameList.value(0);
            continue;
        }
        ASSERT_EQ(messages.size(), shown + 1);
        const QString video = QFileInfo(settings->nameList.value(0)).fileName();
        EXPECT_EQ(messages.last().at(1).toString(), "Could not write \"" + video +
                                                        "\"; the capture has stopped.\nFrames taken: 4\nFrames kept in \"" +
                                                        video + "\": 3");
        EXPECT_EQ(3, manager->GetSavedCount());
        EXPECT_EQ(1, manager->GetFailedCount());
    }
}

// A record into a file name that resolves to /dev/full (chosen with Save
// As): its first frame fails, and the record ends with the message naming
// it; the device, which the recorder never changed, stays.
TEST_F(CaptureTest, ARecordIntoAFullDeviceFailsAtItsFirstFrameAndLeavesTheDevice)
{
    const auto restore = qScopeGuard([&] { settings->SetUseDialogChecked(false); });
    const QString video = folder.filePath("full.avi");
    ASSERT_TRUE(QFile::link("/dev/full", video));
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(1, 0);
    settings->SetUseDialogChecked(true);
    const int finished = CameraLog().count("Acquisition finished.");
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    AnswerSaveAs("AVI(*.avi)", video);
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    ModalCloser closer; // a thumbnail of the device would warn
    SynthFrame f = MakeSynthFrame(0, 1000, 0);
    ASSERT_TRUE(Offer(f));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), 0);
    EXPECT_EQ(manager->GetFailedCount(), 1);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().at(1).toString(), "Could not write \"full.avi\"; the capture has stopped.");
    EXPECT_EQ(QFileInfo(video).symLinkTarget(), "/dev/full");
    EXPECT_TRUE(settings->nameList.isEmpty());
    EXPECT_EQ(CameraLog().count("Acquisition finished."), finished);
}

// A record cannot start where the codec module cannot be loaded (a child
// run whose MediaCodecs library finds no module beside it): Record refuses
// with its message and leaves no file. (It started, and wrote nothing.)
TEST_F(CaptureTest, ARecordWithoutItsCodecModuleIsRefusedAndLeavesNoFile)
{
    if (qEnvironmentVariableIsEmpty("VISTRAND_NO_CODEC_MODULE_CHILD")) {
        const QString libraries =
            QString::fromStdString(FolderWithoutCodecModule(QFile::encodeName(folder.filePath("lib")).toStdString()));
        ASSERT_FALSE(libraries.isEmpty());
        const QString out = RunChild("ARecordWithoutItsCodecModuleIsRefusedAndLeavesNoFile",
                                     "VISTRAND_NO_CODEC_MODULE_CHILD", "1",
                                     {"env", "LD_LIBRARY_PATH=" + libraries});
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        return;
    }
    ASSERT_NE(mediacodecs::LoadError(), "") << "the module was found";
    settings->SetVideoFormat(0);
    settings->SetRamSaveChecked(false);
    ModalCloser closer;
    manager->FrameSave(true, false);
    EXPECT_FALSE(manager->IsSaving());
    EXPECT_TRUE(closer.shown.contains("Record failed. Create file error, the frame size is too large."))
        << closer.shown.join(" | ").toStdString();
    EXPECT_TRUE(Files("*").isEmpty()) << Files("*").join(' ').toStdString();
    EXPECT_TRUE(settings->nameList.isEmpty());
}

// The camera's SDK refuses the writes as not offered by the camera (the
// simulation's switch; before, the recorder and files of a GigE Vision
// camera reached through the transport were refused so): a capture of TIFF
// files, a record refused at its start and one refused at its first frame
// each say that the camera does not offer it; none blames the disk with
// "Could not write", and none leaves a file.
TEST_F(CaptureTest, AWriteTheCameraDoesNotOfferIsSaidSoAndNotBlamedOnTheDisk)
{
    const auto serve = qScopeGuard([] { HLCAM_Sim_SetFilesRefused(0); });
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFilesRefused(1));
    const int writeFailures = CameraLog().filter("Could not write").size();
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    Choose(2);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame still = MakeSynthFrame(0, 1000, 0);
    ASSERT_TRUE(Offer(still));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), 0);
    ASSERT_EQ(messages.size(), 1);
    const QString text = messages.first().at(1).toString();
    EXPECT_TRUE(text.startsWith("The camera does not offer saving \"cap") &&
                text.endsWith(".tif\"; the capture has stopped."))
        << text.toStdString();

    settings->SetVideoFormat(0);
    settings->SetTotalFrame(1, 0);
    {
        ModalCloser closer;
        manager->FrameSave(true, false);
        EXPECT_FALSE(manager->IsSaving());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !closer.shown.isEmpty(); }, 5000));
        EXPECT_TRUE(closer.shown.contains("Record failed. The camera does not offer recording."))
            << closer.shown.join(" | ").toStdString();
    }

    // Refused from its first frame on: the record started while the files
    // were served.
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFilesRefused(0));
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_EQ(HLCAM_OK, HLCAM_Sim_SetFilesRefused(1));
    SynthFrame frame = MakeSynthFrame(0, 1000, 0);
    ASSERT_TRUE(Offer(frame));
    ASSERT_TRUE(WaitFinished());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(QRegularExpression("^The camera does not offer saving \"cap.*\\.avi\"; the capture has stopped\\.\n")
                    .match(messages.last().at(1).toString())
                    .hasMatch())
        << messages.last().at(1).toString().toStdString();
    EXPECT_EQ(CameraLog().filter("Could not write").size(), writeFailures) << CameraLog().join('\n').toStdString();
    EXPECT_TRUE(Files("*").isEmpty()) << Files("*").join(' ').toStdString();
}

TEST_F(CaptureTest, ACounterGapGivesTheLostFrameLine)
{
    camera->timeStamps = true;
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(4, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    for (quint32 index : {100u, 101u, 103u, 104u}) {
        SynthFrame f = MakeSynthFrame(index, 9, index);
        ASSERT_TRUE(Offer(f));
    }
    ASSERT_TRUE(WaitFinished());
    QStringList log;
    for (const CameraLogManager::LogModel& entry : CameraLogManager::GetInstance()->GetLogMessages())
        log << entry.description;
    EXPECT_TRUE(log.contains("Acquisition finished.")) << log.join(" | ").toStdString();
    EXPECT_TRUE(log.contains("Lost frame: 1(2)")) << log.join(" | ").toStdString();
    const HvrRead r = ReadHvr(Files("*.hvr").value(0));
    ASSERT_EQ(r.frames, 4);
    EXPECT_EQ(r.indices, (QList<qint64>{0, 1, 3, 4})) << "indices relative to the first";
}

// A capture to disk by frame count stopped while its writer is held with
// five frames in its write ring: it ends once they are written, as a
// capture to memory does with what it holds. (It ended after the frame
// being written: the four behind it were neither written nor counted.)
TEST_F(CaptureTest, ACaptureToDiskStoppedWritesTheFramesItsRingHolds)
{
    SetRawSequenceToDisk(16, 20);
    Choose(2);
    const int logged = CameraLog().size();
    steps.Hold(CaptureSteps::Step::WriterWrites);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_TRUE(OfferFrames(5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::WriterWrites); }, 10000));
    manager->FrameSave(false, false); // the Capture button, pressed again
    steps.Release(CaptureSteps::Step::WriterWrites);
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(5, manager->GetSavedCount());
    EXPECT_EQ(0, manager->GetFailedCount());
    EXPECT_EQ(5, Files("*.tif").size());
    EXPECT_EQ(CameraLog().mid(logged), QStringList{"Acquisition finished."});
}

TEST_F(CaptureTest, FramesHandedToAFullWriteRingAreCountedAndReported)
{
    // A two-frame write ring and frames offered far faster than files are
    // made: each frame refused for room is counted (neither taken nor
    // written), the progress signal and the camera log report the count, and
    // the capture still writes its whole frame count.
    SetTwentyFramesThroughATwoFrameRing();
    QSignalSpy dropped(manager, &FrameSaveManager::signalUpdateDroppedNumber);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    ASSERT_TRUE(Offer(f));
    int handed = 1;
    QElapsedTimer spent;
    spent.start();
    while (manager->GetObtainedCount() < 20 && spent.elapsed() < 60000) {
        f.record.frameIndex = quint32(handed);
        if (manager->ObtainingToSave(f.record, f.block.data(), 0))
            ++handed;
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetObtainedCount(), 20);
    EXPECT_EQ(manager->GetSavedCount(), 20);
    EXPECT_EQ(Files("*.tif").size(), 20);
    const int lost = manager->GetDroppedCount();
    EXPECT_GT(lost, 0);
    EXPECT_EQ(lost, handed - 20);
    ASSERT_FALSE(dropped.isEmpty());
    EXPECT_EQ(dropped.last().at(0).toInt(), lost) << "the last report is the final count";
    const QStringList log = CameraLog();
    EXPECT_TRUE(log.contains(QString("Frames dropped, the write buffer was full: %1").arg(lost)))
        << log.join(" | ").toStdString();
}

TEST_F(CaptureTest, RawFramesHandedToAFullWriteRingAreCountedAndReported)
{
    // The SDK's raw callback path likewise: raw frames offered far faster
    // than files are made into a two-frame write ring; each one refused for
    // room is counted, reported and not taken, and the capture still
    // writes its whole frame count.
    SetTwentyFramesThroughATwoFrameRing();
    QSignalSpy dropped(manager, &FrameSaveManager::signalUpdateDroppedNumber);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    std::vector<quint16> pixels(size_t(t->width) * t->height, 7);
    HLCAM_RAWIMG_HEADER raw{};
    raw.nWidth = t->width;
    raw.nHeight = t->height;
    raw.nDepth = 16;
    raw.nChannels = 1;
    raw.nElemBytes = 2;
    raw.nPixelFormat = 0x01100007u; // Mono16: taken as it is
    raw.nDataLength = quint32(pixels.size() * 2);
    raw.pData = reinterpret_cast<uint8_t*>(pixels.data());
    // The first frame as soon as the capture takes frames, then the rest
    // as fast as they can be offered.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            manager->ObtainRAWData(raw);
            return manager->GetObtainedCount() == 1;
        },
        5000));
    int offered = 1;
    QElapsedTimer spent;
    spent.start();
    while (manager->GetObtainedCount() < 20 && spent.elapsed() < 60000) {
        raw.nFrameIndex = quint32(offered++);
        manager->ObtainRAWData(raw);
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetObtainedCount(), 20);
    EXPECT_EQ(manager->GetSavedCount(), 20);
    EXPECT_EQ(Files("*.tif").size(), 20);
    const int lost = manager->GetDroppedCount();
    EXPECT_GT(lost, 0);
    EXPECT_EQ(lost, offered - 20) << "every frame not taken was refused for room";
    ASSERT_FALSE(dropped.isEmpty());
    EXPECT_EQ(dropped.last().at(0).toInt(), lost) << "the last report is the final count";
    const QStringList log = CameraLog();
    EXPECT_TRUE(log.contains(QString("Frames dropped, the write buffer was full: %1").arg(lost)))
        << log.join(" | ").toStdString();
}

// A save to disk behind a writer slower than the camera (held at each
// frame): a capture by time holds one frame at a time, a record a few (a
// colour record skipped the frames that came while the first frame of its
// file was written, about 40 ms, where the camera's frames come every 20
// ms). The frames that come while its blocks are all held were refused
// without a word. They are counted, the progress panel's "Dropped" figure
// shows them all (not only those a full write ring refused), and the end of
// the save names them in the camera log and in a notice; the frames that
// come once the frame count is reached are not skipped ones. The record's
// video plays in the time its frames were taken over (it played at the
// camera's rate, 10 frames a second, where 10 frames had come over 1.9 s: in
// 1 s). A record that ends by its time, or by Stop, while the writer is
// held with three frames waiting writes them all before it ends (it ended
// once the frame being written was done: the two behind it were neither
// written nor counted, and the log said "Acquisition finished.").
TEST_F(CaptureTest, FramesThatComeWhileTheWriterIsBusyAreCountedAndTheVideoPlaysInItsRecordedTime)
{
    enum class End
    {
        Count, // its frame count
        Time,  // its total time, 3 s
        Stop,  // the user's Stop
    };
    const struct
    {
        const char* name;
        bool video;
        End end;
        int held;    // frames the save holds while it writes
        int skipped; // a record by count refuses the frames after its count by design
    } rows[] = {
        {"record to disk by frame count", true, End::Count, 3, 5},
        {"record to disk by time", true, End::Time, 3, 8},
        {"record to disk stopped", true, End::Stop, 3, 8},
        {"capture to disk by time", false, End::Stop, 1, 10},
    };
    FedFrameRate fed;
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    ASSERT_TRUE(RecordTenFramesASecondToDisk(fed, settings));
    settings->SetAutoStopChecked(true);
    settings->SetTotalFrame(10, 0);
    settings->SetTotalTime({0, 3, 0});
    Choose(2);
    std::atomic<qint64> now{0};
    manager->SetClock([&now] { return now.load(); });
    steps.Install(manager);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QString& video : Files("*.avi"))
            QFile::remove(video);
        settings->SetTotalFrameChecked(row.end == End::Count);
        now = 0;
        steps.Hold(CaptureSteps::Step::WriterWrites);
        QSignalSpy dropped(manager, &FrameSaveManager::signalUpdateDroppedNumber);
        manager->FrameSave(row.video, false);
        ASSERT_TRUE(manager->IsSaving());
        // Camera frames every 100 ms; the writer takes 200 ms a frame.
        int taken = 0, pending = 0;
        std::vector<qint64> takenAt;
        for (int i = 0; i < 10; ++i) {
            for (int half = 0; half < 2; ++half) {
                now = 200 * i + 100 * half;
                SynthFrame f = MakeSynthFrame(quint32(2 * i + half), quint16(1000 * (i + 1) + half), double(now.load()));
                const bool room = pending < row.held && !(row.end == End::Count && taken >= 10);
                if (taken == 0)
                    ASSERT_TRUE(Offer(f)) << "the save takes frames once it has started";
                else
                    EXPECT_EQ(room, manager->ObtainingToSave(f.record, f.block.data(), 0) != nullptr)
                        << "frame " << 2 * i + half;
                if (room) {
                    ++taken;
                    ++pending;
                    takenAt.push_back(now);
                }
            }
            steps.Pass(CaptureSteps::Step::WriterWrites);
            --pending;
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i + 1; }, 30000)) << i;
        }
        if (row.video && row.end != End::Count) {
            // The writer is held at its next frame, with three frames waiting.
            ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::WriterWrites); }, 10000));
            now = 2000;
            SynthFrame third = MakeSynthFrame(20, 1, 2000.0);
            ASSERT_TRUE(Offer(third));
            takenAt.push_back(now);
            ++taken;
            ASSERT_EQ(3, manager->GetObtainedCount() - manager->GetSavedCount());
            if (row.end == End::Time) {
                now = 3000; // the next frame finds the time up
                SynthFrame late = MakeSynthFrame(21, 1, 3000.0);
                EXPECT_EQ(nullptr, manager->ObtainingToSave(late.record, late.block.data(), 0));
            } else {
                manager->FrameSave(true, false); // the Record button, pressed again
            }
        }
        if (!row.video)
            manager->StopSaving(); // a capture by time runs until its time or a stop
        steps.Release(CaptureSteps::Step::WriterWrites);
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(taken, manager->GetObtainedCount());
        EXPECT_EQ(taken, manager->GetSavedCount()) << "every frame taken is written";
        EXPECT_EQ(0, manager->GetFailedCount());
        EXPECT_EQ(row.skipped, manager->GetSkippedCount());
        EXPECT_EQ(0, manager->GetDroppedCount()) << "no write ring";
        ASSERT_FALSE(dropped.isEmpty()) << "the progress panel was never told of a skipped frame";
        EXPECT_EQ(row.skipped, dropped.last().at(0).toInt()) << "the panel's last \"Dropped\" figure";
        const QString line = QString("Frames skipped, the save had no room for them: %1").arg(row.skipped);
        EXPECT_TRUE(CameraLog().contains(line)) << CameraLog().join(" | ").toStdString();
        const QString notice =
            QString("%1 frames skipped: the save could not keep up with the camera.").arg(row.skipped);
        EXPECT_TRUE(NoticeShown(notice)) << notice.toStdString();
        if (!row.video) {
            EXPECT_EQ(10, Files("*.tif").size());
            continue;
        }
        const QStringList videos = Files("*.avi");
        ASSERT_EQ(videos.size(), 1);
        const ProbedVideo probe = ProbeVideo(videos.first());
        EXPECT_EQ(taken, probe.frames) << probe.text.toStdString();
        ASSERT_GT(probe.rate, 0.0) << probe.text.toStdString();
        // By count, ten frames taken from 0 to 1.4 s, one every 156 ms:
        // 1.56 s.
        ASSERT_EQ(takenAt.size(), size_t(taken));
        const double recorded = (takenAt.back() - takenAt.front()) / 1000.0 * taken / (taken - 1);
        EXPECT_NEAR(recorded, taken / probe.rate, 0.05) << probe.text.toStdString();
    }
}

// A record of a 10-fps camera whose frames came a little slower than the
// rate it was started with: a video whose frames came more than 5 % slower
// plays at the rate they came at (every 115 ms: 8.7 frames a second, where
// at 10 it would play 13 % short); within 5 % (every 103 ms) it keeps the
// camera's 10, which players and the frame count agree with.
TEST_F(CaptureTest, ARecordPlaysAtTheRateItsFramesCameAtOnlyWhereThatIsMoreThanFivePercentOff)
{
    const struct
    {
        qint64 everyMs;
        double play;
    } rows[] = {
        {115, 1000.0 / 115.0},
        {103, 10.0},
    };
    FedFrameRate fed;
    ASSERT_TRUE(RecordTenFramesASecondToDisk(fed, settings));
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(10, 0);
    std::atomic<qint64> now{0};
    manager->SetClock([&now] { return now.load(); });
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "a frame every " << row.everyMs << " ms");
        for (const QString& video : Files("*.avi"))
            QFile::remove(video);
        now = 0;
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving());
        // Each frame once the one before is written: none comes while the
        // writer is busy.
        for (int i = 0; i < 10; ++i) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i; }, 30000)) << i;
            now = row.everyMs * i;
            SynthFrame f = MakeSynthFrame(quint32(i), quint16(1000 * (i + 1)), double(now.load()));
            ASSERT_TRUE(Offer(f)) << i;
        }
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(0, manager->GetSkippedCount());
        const QStringList videos = Files("*.avi");
        ASSERT_EQ(videos.size(), 1);
        const ProbedVideo probe = ProbeVideo(videos.first());
        EXPECT_EQ(10, probe.frames) << probe.text.toStdString();
        EXPECT_NEAR(row.play, probe.rate, 0.01) << probe.text.toStdString();
    }
}

// A time-lapse to disk by time (a frame every 200 ms) whose writer is still
// writing when the next frame is due: that frame is left out and the series
// takes the next one that comes once the writer is done, as a time-lapse
// does by design. Nothing was skipped for want of room: no count, no line
// in the camera log, no notice.
TEST_F(CaptureTest, ATimeLapseTakesTheFrameAfterOneThatCameWhileItWroteAndSkipsNone)
{
    Choose(2);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(false);
    settings->SetIntervalTime({0, 0, 200});
    settings->SetTotalTime({0, 10, 0});
    std::atomic<qint64> now{0};
    manager->SetClock([&now] { return now.load(); });
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    steps.Install(manager);
    steps.Hold(CaptureSteps::Step::WriterWrites);
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    const int logBefore = CameraLog().size();
    manager->FrameSave(false, true);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame first = MakeSynthFrame(0, 1000, 0.0);
    ASSERT_TRUE(Offer(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::WriterWrites); }, 10000));
    now = 250; // due, while the first is written
    SynthFrame whileWriting = MakeSynthFrame(1, 2000, 250.0);
    EXPECT_EQ(nullptr, manager->ObtainingToSave(whileWriting.record, whileWriting.block.data(), 0));
    steps.Release(CaptureSteps::Step::WriterWrites);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 1; }, 30000));
    now = 300;
    SynthFrame after = MakeSynthFrame(2, 3000, 300.0);
    EXPECT_NE(nullptr, manager->ObtainingToSave(after.record, after.block.data(), 0)) << "the series goes on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 2; }, 30000));
    manager->StopSaving();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(2, Files("*.tif").size());
    EXPECT_EQ(0, manager->GetSkippedCount());
    const QStringList log = CameraLog().mid(logBefore);
    EXPECT_TRUE(log.contains("Acquisition finished.")) << log.join(" | ").toStdString();
    EXPECT_TRUE(log.filter("Frames skipped").isEmpty()) << log.join(" | ").toStdString();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!windowsBefore.contains(w))
            for (QLabel* label : w->findChildren<QLabel*>())
                EXPECT_FALSE(label->text().contains("frames skipped")) << "a notice: " << label->text().toStdString();
}

// A capture to memory by time whose memory is full before its time is up
// (its ring was sized at the rate the camera had before: 0.5 frames a
// second, 6 blocks for 10 s): the frames that come until its time is up,
// or a stop, are skipped and counted; they went unsaid.
TEST_F(CaptureTest, FramesAfterTheMemoryOfACaptureByTimeIsFullAreCountedUntilItsEnd)
{
    FedFrameRate fed;
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    std::atomic<qint64> now{0};
    StartMemoryCaptureByTime(fed, 2000, 4000, 10, now);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_EQ(6, manager->GetBufListSize());
    for (int i = 0; i < 5; ++i) {
        now = 100 * i;
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), 100.0 * i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    // The memory is full at 0.4 s of 10.
    for (int i = 5; i < 8; ++i) {
        now = 100 * i;
        SynthFrame f = MakeSynthFrame(quint32(i), 9, 100.0 * i);
        EXPECT_EQ(nullptr, manager->ObtainingToSave(f.record, f.block.data(), 0)) << i;
    }
    manager->StopSaving();
    SynthFrame afterStop = MakeSynthFrame(8, 9, 800.0);
    EXPECT_EQ(nullptr, manager->ObtainingToSave(afterStop.record, afterStop.block.data(), 0));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(5, Files("*.tif").size());
    EXPECT_EQ(3, manager->GetSkippedCount()) << "a frame after the stop is not the capture's";
    EXPECT_TRUE(CameraLog().contains("Frames skipped, the save had no room for them: 3"))
        << CameraLog().join(" | ").toStdString();
    EXPECT_TRUE(NoticeShown("3 frames skipped: the save could not keep up with the camera."));
}

// A capture to memory by time whose memory is full early (a ring of 7
// blocks for 3 s at 2 frames a second, full at 0.5 s) runs to its time: once
// it has written what it holds it is still running, the camera log says
// nothing of its end, and the frames that come meanwhile are skipped and
// counted; it ends when its time is up, 2.5 s later.
TEST_F(CaptureTest, ACaptureToMemoryByTimeWhoseMemoryIsFullEarlyRunsToItsTime)
{
    FedFrameRate fed;
    const auto ownClock = qScopeGuard([this] { manager->SetClock(nullptr); });
    const auto ended = [] { return CameraLog().count("Acquisition finished."); };
    const int endedBefore = ended();
    std::atomic<qint64> now{0};
    StartMemoryCaptureByTime(fed, 500, 3000, 3, now);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_EQ(7, manager->GetBufListSize());
    for (int i = 0; i < 6; ++i) {
        now = 100 * i;
        SynthFrame f = MakeSynthFrame(quint32(i), quint16(i + 1), 100.0 * i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    QElapsedTimer sinceFull;
    sinceFull.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 6; }, 10000));
    QTest::qWait(300);
    EXPECT_TRUE(manager->IsSaving()) << "ended " << sinceFull.elapsed() << " ms after its memory was full";
    EXPECT_EQ(endedBefore, ended()) << "the camera log told its end";
    EXPECT_EQ(0, notes.Count(NotifyId::SavingFinished));
    for (int i = 6; i < 8; ++i) {
        SynthFrame f = MakeSynthFrame(quint32(i), 9, 100.0 * i);
        EXPECT_EQ(nullptr, manager->ObtainingToSave(f.record, f.block.data(), 0)) << i;
    }
    EXPECT_EQ(2, manager->GetSkippedCount());
    ASSERT_TRUE(WaitFinished(10000));
    EXPECT_GE(sinceFull.elapsed(), 2000) << "ms from the full memory to the end";
    EXPECT_EQ(6, Files("*.tif").size());
    EXPECT_EQ(endedBefore + 1, ended());
    EXPECT_TRUE(CameraLog().contains("Frames skipped, the save had no room for them: 2"))
        << CameraLog().join(" | ").toStdString();
}

// A capture to memory whose ring is deeper than the blocks brought in
// ahead at its start (101 blocks, 64 ahead): each hand-over hands the
// blocks past those to the thread that brings them in, so that no frame is
// copied into a block not yet in memory.
TEST_F(CaptureTest, ADeepRingToMemoryHasEveryBlockBroughtInBeforeItsFrameComes)
{
    Choose(2);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    const int frames = 100;
    settings->SetTotalFrame(frames, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetAcquireNodeCount() == frames + 1; }, 5000));
    ASSERT_LT(FrameSaveManager::kPopulatedAheadBlocks, frames);
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    for (int i = 0; i < frames; ++i) {
        // The blocks up to this frame's in memory (brought in in the ring's order).
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetTouchedBlockCount() >= i + 1; }, 10000))
            << "frame " << i << ": " << manager->GetTouchedBlockCount() << " blocks in memory";
        f.record.frameIndex = quint32(i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(frames, Files("*.tif").size());
    EXPECT_EQ(0, manager->GetColdHandOverCount()) << "hand-overs that met a block's pages first";
}

TEST_F(CaptureTest, AWriterThatCatchesUpKeepsTheCaptureOnTheBlocksAlreadyInMemory)
{
    // A write ring deeper than the blocks kept ready ahead, and frames that
    // come in bursts the writer catches up with: the hand-over runs a few
    // frames ahead of the writer, then waits. The blocks written are reused,
    // so the capture touches the blocks kept ready and about one burst more,
    // not the whole ring (every block touched for the first time costs page
    // faults in the hand-over's copy).
    Choose(1);
    const int ring = 200;
    settings->SetWriteBufferFrames(ring);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    const int bursts = 50, burst = 6, frames = bursts * burst;
    settings->SetTotalFrame(frames, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    for (int b = 0; b < bursts; ++b) {
        for (int i = 0; i < burst; ++i) {
            f.record.frameIndex = quint32(b * burst + i);
            ASSERT_TRUE(Offer(f)) << f.record.frameIndex;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() >= (b + 1) * burst; }, 20000)) << b;
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
    EXPECT_EQ(manager->GetDroppedCount(), 0);
    EXPECT_EQ(ReadHvr(Files("*.hvr").value(0)).frames, frames);
    // Two acquisition blocks, those kept ready ahead and one burst, of the
    // ring's 202.
    EXPECT_LE(manager->GetTouchedBlockCount(), 2 + FrameSaveManager::kPopulatedAheadBlocks + burst + 2);
    EXPECT_GE(manager->GetTouchedBlockCount(), 2 + burst);
}

TEST_F(CaptureTest, RingsKeptReadyWhileTheLiveViewRunsServeTheCaptureFromMemory)
{
    // While the live view runs, the rings of the next capture to disk are
    // made and the blocks it can fill brought into memory, following the
    // settings: a burst far ahead of the writer then lands in blocks already
    // there, and so does the next capture's. The rings go when the live view
    // stops, or when a capture to disk is no longer chosen.
    Choose(1);
    const int ring = 40, frames = 30;
    settings->SetWriteBufferFrames(ring);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(frames - 6, 0);
    manager->KeepRingsReady(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->IsRingReady(); }, 20000));
    // Two acquisition blocks and as many write-ring blocks as frames.
    EXPECT_EQ(manager->GetReadyBlockCount(), 2 + frames - 6);
    // More frames: more blocks, once the settings are looked at again.
    settings->SetTotalFrame(frames, 0);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return manager->GetReadyBlockCount() == 2 + frames && manager->IsRingReady(); }, 20000))
        << manager->GetReadyBlockCount();

    for (int capture = 0; capture < 2; ++capture) {
        SCOPED_TRACE(capture);
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
        ASSERT_TRUE(OfferFrames(frames));
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(manager->GetSavedCount(), frames);
        EXPECT_EQ(manager->GetDroppedCount(), 0);
        EXPECT_EQ(manager->GetColdHandOverCount(), 0) << "every frame was copied into a block in memory";
        // The capture leaves the rings for the next one.
        EXPECT_TRUE(QTest::qWaitFor([&] { return manager->IsRingReady(); }, 20000));
    }
    const QStringList sequences = Files("*.hvr");
    ASSERT_EQ(sequences.size(), 2);
    for (const QString& path : sequences) {
        const HvrRead r = ReadHvr(path);
        EXPECT_EQ(r.frames, frames) << qPrintable(path);
        EXPECT_EQ(r.indices.size(), frames) << qPrintable(path);
    }

    // A capture to memory needs no write ring.
    settings->SetRamSaveChecked(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->GetReadyBlockCount() == 0; }, 20000));
    settings->SetRamSaveChecked(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->IsRingReady(); }, 20000));

    // A live view that stops and starts again at once (for a new setting)
    // keeps them; one that stays stopped gives them back.
    manager->KeepRingsReady(false);
    QTest::qWait(200);
    manager->KeepRingsReady(true);
    QTest::qWait(3500);
    EXPECT_TRUE(manager->IsRingReady());
    manager->KeepRingsReady(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->GetReadyBlockCount() == 0; }, 10000));
    EXPECT_FALSE(manager->IsRingReady());
}

// The blocks ahead of the hand-over go to the lowest-priority populator, which
// on a busy machine may not run for a long time. Held so here (and the writer,
// which would bring blocks in as well): the blocks it was handed are not
// counted in memory, and the hand-overs that reach them count as cold.
TEST_F(CaptureTest, BlocksHandedToAPopulatorThatDoesNotRunAreNotCountedInMemory)
{
    const int ring = 20, frames = ring - 2;
    SetRawSequenceToDisk(ring, frames);
    ASSERT_TRUE(StartWithThePopulatorHeld(true));
    const int before = manager->GetTouchedBlockCount();
    EXPECT_LT(before, 2 + ring) << "the blocks queued for the populator are not in memory yet";

    ASSERT_TRUE(OfferFrames(frames));
    // Only the hand-over ran: each block it was first to bring in was a cold
    // hand-over.
    const int cold = manager->GetColdHandOverCount();
    EXPECT_GT(cold, 0);
    EXPECT_EQ(manager->GetTouchedBlockCount() - before, cold);

    steps.ReleaseAll();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
    EXPECT_EQ(manager->GetDroppedCount(), 0);
}

// The writer falls behind while the populator does not run. The block it
// writes first moves ahead into the first node whose block still waits for
// the populator, and that block goes behind untouched: the hand-over that
// reaches the node copies into a block in memory, and the capture grows no
// further into memory.
TEST_F(CaptureTest, AWrittenBlockTakesThePlaceOfABlockStillWaitingForThePopulator)
{
    const int ring = 20;
    SetRawSequenceToDisk(ring, 1000);
    ASSERT_TRUE(StartWithThePopulatorHeld(true));
    // The acquisition blocks and those the writer's look-ahead brought in;
    // the blocks further ahead wait for the populator.
    const int inMemory = manager->GetTouchedBlockCount();
    ASSERT_LE(inMemory + 1, ring);
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    int offered = 0;
    const auto offerNext = [&] {
        f.record.frameIndex = quint32(offered);
        if (!Offer(f))
            return false;
        ++offered;
        return true;
    };
    // Two frames: the writer holds the first, the second waits (so that the
    // writer's look-ahead does not run after the first write).
    ASSERT_TRUE(offerNext());
    ASSERT_TRUE(offerNext());
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::WriterWrites); }, 10000));
    steps.Pass(CaptureSteps::Step::WriterWrites);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 1; }, 10000));
    // As many hand-overs more as there were blocks in memory: the last one
    // reaches the written block's new node.
    while (offered <= inMemory)
        ASSERT_TRUE(offerNext()) << offered;
    EXPECT_EQ(manager->GetColdHandOverCount(), 0);
    EXPECT_EQ(manager->GetTouchedBlockCount(), inMemory);

    steps.ReleaseAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == offered; }, 20000));
    manager->StopSaving();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetDroppedCount(), 0);
    EXPECT_EQ(ReadHvr(Files("*.hvr").value(0)).frames, offered);
}

// The populator has taken a block ahead of the hand-over and waits for a
// processor before it brings it in (held so here), while the writer keeps
// up: the writer's own look-ahead brings that block in as well, and no frame
// is copied into a block outside memory.
TEST_F(CaptureTest, AWriterThatKeepsUpBringsInTheBlockThePopulatorIsHeldUpBringingIn)
{
    const int ring = 20, frames = 3 * ring;
    SetRawSequenceToDisk(ring, frames);
    steps.Hold(CaptureSteps::Step::PopulatorBringsIn);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::PopulatorBringsIn); }, 10000));
    OfferEachWhenWritten(frames);
    EXPECT_EQ(manager->GetColdHandOverCount(), 0);
    steps.ReleaseAll();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
}

// A capture stopped while its populator had not brought in the blocks handed
// to it: the next capture on the same rings hands them to its own populator,
// which brings every block in and ends while that capture runs.
TEST_F(CaptureTest, BlocksAStoppedPopulatorLeftAreBroughtInByTheNextCaptureOnTheSameRings)
{
    const int ring = 40, frames = 6;
    SetRawSequenceToDisk(ring, frames);
    manager->KeepRingsReady(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->IsRingReady(); }, 20000));
    // Only the blocks six frames fill were made ready.
    ASSERT_LT(manager->GetReadyBlockCount(), 2 + ring);

    ASSERT_TRUE(StartWithThePopulatorHeld(false));
    manager->StopSaving();
    // Let go one look at a time, the populator brings in a block or two
    // before the capture's end stops it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (steps.Waiting(CaptureSteps::Step::PopulatorLooks))
                steps.Pass(CaptureSteps::Step::PopulatorLooks);
            return !manager->IsSaving() && manager->IsSaveFinished();
        },
        30000));
    ASSERT_LT(manager->GetTouchedBlockCount(), 2 + ring) << "blocks were left to the populator";

    steps.ReleaseAll();
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return manager->GetTouchedBlockCount() == 2 + ring && !manager->IsPopulatorRunning(); }, 30000))
        << manager->GetTouchedBlockCount() << " blocks in memory";
    EXPECT_TRUE(manager->IsSaving()) << "the populator ended with the capture";
    ASSERT_TRUE(OfferFrames(frames));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
    EXPECT_EQ(manager->GetColdHandOverCount(), 0);
}

// Rings not made ready beforehand, a write ring deeper than the blocks kept
// ahead, and a writer that does not run: after the first frame the hand-over
// has handed the blocks ahead of it to the populator, which brings them in on
// idle time, so that the next burst meets no block outside memory.
TEST_F(CaptureTest, TheHandOverHandsTheBlocksAheadToThePopulatorSoTheNextBurstFindsThemInMemory)
{
    const int ahead = FrameSaveManager::kPopulatedAheadBlocks;
    const int frames = ahead + 3;
    SetRawSequenceToDisk(200, frames);
    steps.Hold(CaptureSteps::Step::WriterWrites);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    ASSERT_TRUE(Offer(f));
    // The two acquisition blocks, the block the frame went to and those ahead
    // of the next hand-over.
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->GetTouchedBlockCount() >= 2 + 1 + ahead; }, 20000))
        << manager->GetTouchedBlockCount();
    // The burst reaches the last of those blocks (a frame lands in the block
    // the write ring handed over two frames before).
    for (int i = 1; i < frames; ++i) {
        f.record.frameIndex = quint32(i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    EXPECT_EQ(manager->GetColdHandOverCount(), 0);
    steps.ReleaseAll();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
    EXPECT_EQ(ReadHvr(Files("*.hvr").value(0)).frames, frames);
}

// A write ring of ten blocks is soon all in memory: the populator ends then,
// not when the capture does.
TEST_F(CaptureTest, ThePopulatorEndsOnceEveryBlockIsInMemoryWhileTheCaptureRuns)
{
    const int ring = 10, frames = 1000;
    SetRawSequenceToDisk(ring, frames);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    const auto ended = [&] { return manager->GetTouchedBlockCount() == 2 + ring && !manager->IsPopulatorRunning(); };
    // Frames one at a time, each once the one before is written, until then:
    // the blocks the writer moves behind it are handed to the populator again
    // as the hand-over comes round the ring. The populator, of the lowest
    // priority, may look first after many frames on a busy machine, and
    // find every block in memory by then.
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    QElapsedTimer elapsed;
    elapsed.start();
    int offered = 0;
    while (!ended() && offered < frames && elapsed.elapsed() < 60000) {
        f.record.frameIndex = quint32(offered);
        ASSERT_TRUE(Offer(f)) << offered;
        ++offered;
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == offered; }, 20000)) << offered;
        (void)QTest::qWaitFor(ended, 100); // a moment for the populator
    }
    EXPECT_TRUE(ended()) << "the populator still ran after " << offered << " frames, with "
                         << manager->GetTouchedBlockCount() << " blocks in memory";
    EXPECT_TRUE(manager->IsSaving()) << "the capture goes on";
    manager->StopSaving();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), offered);
    EXPECT_EQ(manager->GetDroppedCount(), 0);
}

// The populator finds its queue empty; before it asks whether its work is
// done, the hand-over hands it the last blocks not yet in memory. It brings
// them in before it ends.
TEST_F(CaptureTest, ThePopulatorBringsInTheBlocksHandedToItAfterItFoundItsQueueEmpty)
{
    const int ring = FrameSaveManager::kPopulatedAheadBlocks + 6, frames = 6;
    SetRawSequenceToDisk(ring, frames);
    steps.Hold(CaptureSteps::Step::WriterWrites);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    // Not the look of a populator that has not had a block yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Count(CaptureSteps::Step::PopulatorBroughtIn) > 0; }, 20000));
    steps.Hold(CaptureSteps::Step::PopulatorFoundNone, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return steps.Waiting(CaptureSteps::Step::PopulatorFoundNone); }, 20000));
    const int broughtIn = steps.Count(CaptureSteps::Step::PopulatorBroughtIn);
    // Each frame moves the hand-over one block on: the blocks at the end of
    // the ring are handed to the populator now.
    ASSERT_TRUE(OfferFrames(frames));
    steps.Release(CaptureSteps::Step::PopulatorFoundNone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->IsPopulatorRunning(); }, 20000));
    EXPECT_EQ(steps.Count(CaptureSteps::Step::PopulatorBroughtIn) - broughtIn, frames);
    EXPECT_EQ(manager->GetTouchedBlockCount(), 2 + ring);
    steps.ReleaseAll();
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), frames);
}

// The disk refuses a full multi-page stack when the next one starts (its
// sync at the close fails, as on a full or failing device): the capture
// ends naming that stack, and every stack keeps its whole pages.
TEST_F(CaptureTest, AStackTheDiskRefusesAtItsCloseEndsTheCaptureAndKeepsItsPages)
{
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    ASSERT_NO_FATAL_FAILURE(StartStackCapture(2));
    ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(4));
    const QStringList stacks = Files("*.tif");
    ASSERT_EQ(stacks.size(), 2);
    // The first stack is listed; the second is open now.
    const QString first = QFileInfo(settings->nameList.value(0)).canonicalFilePath();
    QString second;
    for (const QString& stack : stacks)
        if (QFileInfo(stack).canonicalFilePath() != first)
            second = stack;
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    RefusedSync refused(second);
    ASSERT_TRUE(refused.made) << "the second stack is open";
    const QString message = OfferTheFrameThatFails(4, messages);
    EXPECT_TRUE(message.contains(QFileInfo(second).fileName())) << message.toStdString();
    EXPECT_EQ(Files("*.tif"), stacks) << "the refused stack is kept";
    EXPECT_EQ(RunPython("import sys, tifffile\n"
                        "print(' '.join(str([int(p.asarray().max()) for p in tifffile.TiffFile(f).pages]) "
                        "for f in sys.argv[1:]))",
                        {first, second}),
              QString("[1, 2] [3, 4]"));
}

// A failure of one capture is never named for the next: the last stack of
// a capture is refused at the capture's end, and then a video takes a frame
// its recorder cannot append (another size than the first): the message
// names the video.
TEST_F(CaptureTest, AFailureOfTheNextCaptureNamesItsOwnFileNotTheLastCapturesStack)
{
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    ASSERT_NO_FATAL_FAILURE(StartStackCapture(2));
    ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(5));
    // The third stack holds a page and is open.
    std::unique_ptr<RefusedSync> refused;
    QString stack;
    for (const QString& file : Files("*.tif")) {
        auto attempt = std::make_unique<RefusedSync>(file);
        if (attempt->made) {
            refused = std::move(attempt);
            stack = QFileInfo(file).fileName();
        }
    }
    ASSERT_TRUE(refused) << "a stack is open";
    manager->StopSaving();
    ASSERT_TRUE(WaitFinished());
    ASSERT_EQ(messages.size(), 1);
    ASSERT_TRUE(messages.last().at(1).toString().contains(stack)) << messages.last().at(1).toString().toStdString();
    refused.reset();

    settings->SetVideoFormat(0);
    settings->SetTotalFrame(5, 0);
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_EQ(settings->nameList.size(), 1);
    const QString video = QFileInfo(settings->nameList.first()).fileName();
    SynthFrame first = MakeSynthFrame(0, 1000, 0);
    ASSERT_TRUE(Offer(first));
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == 1; }, 30000));
    SynthFrame narrower = MakeSynthFrame(1, 2000, 1);
    narrower.record.width /= 2;
    narrower.record.widthStep /= 2;
    narrower.record.imageSize /= 2;
    std::memcpy(narrower.block.data(), &narrower.record, sizeof narrower.record);
    ASSERT_TRUE(Offer(narrower));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetFailedCount(), 1);
    ASSERT_EQ(messages.size(), 2);
    const QString message = messages.last().at(1).toString();
    EXPECT_TRUE(message.contains(video)) << message.toStdString();
    EXPECT_FALSE(message.contains(stack)) << message.toStdString();
}

// A stack that is not the capture's first fails on its second page (a
// file-size limit set in a child run once the first stack is whole): both
// stacks stay with their whole pages, and the failure is reported once.
TEST_F(CaptureTest, AFailedAppendKeepsTheWholePagesOfALaterStackAndIsReportedOnce)
{
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const qint64 page = qint64(t->width) * t->height * 2;
    const QByteArray childFolder = qgetenv("VISTRAND_STACK_FSIZE_CHILD");
    if (childFolder.isEmpty()) {
        const QString out = RunChild("AFailedAppendKeepsTheWholePagesOfALaterStackAndIsReportedOnce",
                                     "VISTRAND_STACK_FSIZE_CHILD", folder.path());
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        const QStringList stacks = Files("*.tif");
        ASSERT_EQ(stacks.size(), 2) << "both stacks remain";
        EXPECT_EQ(StackPages(stacks), "[1, 2] [3] clean");
        for (const QString& stack : stacks) {
            int pages = 0;
            EXPECT_EQ(LibtiffComplaints(stack, pages), QString()) << stack.toStdString();
            EXPECT_EQ(pages, stack == stacks.last() ? 1 : 2) << stack.toStdString();
        }
        return;
    }
    settings->SetSavePath(QString::fromLocal8Bit(childFolder));
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    const int logged = CameraLog().filter("Could not write").size();
    ASSERT_NO_FATAL_FAILURE(StartStackCapture(2));
    ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(3));
    // The first stack is whole and closed, the second holds one page: files
    // may now grow to a page and a half.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = rlim_t(page + page / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    const QString message = OfferTheFrameThatFails(3, messages);
    EXPECT_TRUE(message.contains(".tif")) << message.toStdString();
    EXPECT_EQ(CameraLog().filter("Could not write").size(), logged + 1) << CameraLog().join('\n').toStdString();
}

// A capture into stacks of ten frames, as multi-page TIFF and raw sequence,
// whose files may not grow past two and a half frames (a child run): the
// third frame fails in both, and the message says what each file keeps, as
// a record's says of its video; both read back with those frames. (It said
// only "Could not write ...".)
TEST_F(CaptureTest, AStackCaptureStoppedByAFailedWriteSaysWhatItsFilesKeep)
{
    const QByteArray childFolder = qgetenv("VISTRAND_STACK_KEPT_CHILD");
    if (childFolder.isEmpty()) {
        const QString out = RunChild("AStackCaptureStoppedByAFailedWriteSaysWhatItsFilesKeep",
                                     "VISTRAND_STACK_KEPT_CHILD", folder.path());
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        const QStringList stacks = Files("*.tif");
        ASSERT_EQ(stacks.size(), 1);
        EXPECT_EQ(StackPages(stacks), "[1, 2] clean");
        const QStringList raw = Files("*.hvr");
        ASSERT_EQ(raw.size(), 1);
        const HvrRead r = ReadHvr(raw.first());
        EXPECT_EQ(r.frames, 2);
        EXPECT_EQ(r.indices, (QList<qint64>{0, 1}));
        const QString message = out.section("MESSAGE ", 1).section("\nEND", 0, 0);
        EXPECT_EQ(message, QString("Could not write \"%1\"; the capture has stopped.\nFrames kept in \"%1\": 2\n"
                                   "Frames kept in \"%2\": 2")
                               .arg(QFileInfo(stacks.first()).fileName(), QFileInfo(raw.first()).fileName()));
        return;
    }
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const qint64 block = hvimg::kRecordSize + qint64(t->width) * t->height * 2;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    limit.rlim_cur = rlim_t(2 * block + block / 2);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    settings->SetSavePath(QString::fromLocal8Bit(childFolder));
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    const int logged = CameraLog().size();
    Choose(3);
    settings->SetFramesPerStack(10);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(10, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(2));
    const QString message = OfferTheFrameThatFails(2, messages);
    std::printf("MESSAGE %s\nEND\n", qPrintable(message));
    const QStringList log = CameraLog().mid(logged);
    EXPECT_EQ(log.filter("Frames kept in").size(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(log.filter("Acquisition finished.").isEmpty()) << log.join('\n').toStdString();
}

// The disk fills in the middle of a frame written in two formats (a small
// file system of its own in a child run): the message names the file that
// failed first, written by that frame; every file that holds no whole frame
// is removed (an incomplete single image, a stack or raw file that failed
// in its first frame, an extended-range result) and no longer listed; a
// stack keeps its whole pages, read by tifffile and libtiff.
TEST_F(CaptureTest, ADiskFullInTheMiddleOfAFrameNamesTheFirstFailedFileAndKeepsWholeFrames)
{
    const QByteArray childFolder = qgetenv("VISTRAND_DISK_FULL_CHILD");
    if (childFolder.isEmpty()) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
            GTEST_SKIP() << "a small file system of its own needs root and unshare";
        const QString out =
            RunChildOnASmallDisk("ADiskFullInTheMiddleOfAFrameNamesTheFirstFailedFileAndKeepsWholeFrames",
                                 "VISTRAND_DISK_FULL_CHILD", folder.path());
        if (out.contains("no-small-file-system"))
            GTEST_SKIP() << "no file system of its own can be mounted here";
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        return;
    }
    // The frame count is not cut to the small disk's room: it is to fill.
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 50000; });
    BinningManager* binning = BinningManager::GetInstance();
    UseAreaManager* area = UseAreaManager::GetInstance();
    const int areaBefore = area->GetUseArea();
    const auto restore = qScopeGuard([&] {
        ProfileEnvironment::SetDiskFreeQuery(nullptr);
        binning->SetExtendDynamicRange(false);
        area->SetUseArea(areaBefore);
    });
    const struct
    {
        const char* formats;
        int bits;           // 1 raw, 2 TIFF
        int framesPerStack; // of TIFF stacks (raw files hold one frame each)
        bool jpeg;
        bool extended;       // extended dynamic range: 32-bit results
        bool spectrum;       // a spectrum capture, with its tables
        int roomKB;          // left on the disk when it is filled (-1: room, but no new file)
        int wholeFrames;     // written before the disk is full
        const char* named;   // the end of the file the message names
        bool namedIsTheFrames; // ... a file the failing frame began
        const char* pages;   // of the TIFF files left, by tifffile ("": none)
        int rawFiles;        // raw files left
    } rows[] = {
        // The stack's page fails first, then the JPEG.
        {"stacks of two and JPEG", 2, 2, true, false, false, 40, 3, ".tif\"", false, "[1, 2] [3] clean", 0},
        // The single TIFF fails first, half written, then the JPEG.
        {"single TIFF and JPEG", 2, 1, true, false, false, 40, 3, ".tif\"", true, "[1] [2] [3] clean", 0},
        // The capture's first stack fails in its first page: nothing is left.
        {"a stack failing in its first page", 2, 2, true, false, false, 40, 0, ".tif\"", true, "", 0},
        // The single TIFF fails half written, then the raw file of the frame.
        {"single TIFF and raw files", 3, 1, false, false, false, 40, 3, ".tif\"", true, "[1] [2] [3] clean", 3},
        // The 32-bit TIFF fails half written, then the 32-bit raw file.
        {"extended range", 3, 1, false, true, false, 40, 3, "-Mono32.tif\"", true, "[1] [2] [3] clean", 3},
        // The SPE file's spectra find no room, then the table.
        {"a spectrum on a full disk", 2, 1, false, false, true, 0, 3, ".spe\"", false, "", 0},
        // The file system has room but no new file can be made: the table
        // of the spectrum fails alone.
        {"a spectrum whose table cannot be made", 2, 1, false, false, true, -1, 3, ".csv\"", true, "", 0},
    };
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    const auto spectrumDefaults = qScopeGuard([&] { spectrum->SetDefault(); });
    // A window the program opens over the strip (a file handed to it that
    // cannot be opened) is noted and closed.
    ModalCloser modals;
    QStringList& shown = modals.shown;
    const QString ballastPath = QString::fromLocal8Bit(childFolder) + "/ballast";
    const QString emptyFiles = QString::fromLocal8Bit(childFolder) + "/empty";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.formats);
        QFile::remove(ballastPath);
        QDir(emptyFiles).removeRecursively();
        const QString captures = QString::fromLocal8Bit(childFolder) + "/" + row.formats;
        settings->SetSavePath(captures);
        if (row.extended) {
            // A monochrome camera of the physics area.
            area->SetUseArea(1);
            binning->SetExtendDynamicRange(true);
            ASSERT_TRUE(binning->IsExtendDynamicRange());
        }
        QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
        Choose(row.bits);
        settings->SetJpgFormatChecked(row.jpeg);
        settings->SetFramesPerStack(row.framesPerStack);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(6, 0);
        if (row.spectrum) {
            // Binned spectra of the whole frame, with a table each.
            spectrum->SetDefault();
            spectrum->SetFVBOnFlag(1);
            spectrum->SetFVBModeAll();
            spectrum->SetSaveTIFFlag(false);
            spectrum->SetSaveCSVFlag(true);
            manager->FrameSaveAsPrismDoc(true);
        } else {
            manager->FrameSave(false, false);
        }
        ASSERT_TRUE(manager->IsSaving());
        ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(row.wholeFrames));
        // The disk is filled up to the row's room (40 KB: less than half of
        // the next frame), or every file the file system can hold is made.
        if (row.roomKB < 0) {
            ASSERT_TRUE(QDir().mkpath(emptyFiles));
            int made = 0;
            while (made < 20000 && QFile(emptyFiles + "/" + QString::number(made)).open(QIODevice::WriteOnly))
                ++made;
            ASSERT_LT(made, 20000) << "the file system holds no more files";
        } else {
            ASSERT_TRUE(FillTheDisk(ballastPath, row.roomKB));
        }
        QStringList before;
        for (const QString& file : FilesBelow(captures, "*"))
            before << QFileInfo(file).fileName();
        const QString message = OfferTheFrameThatFails(row.wholeFrames, messages);
        binning->SetExtendDynamicRange(false);
        EXPECT_TRUE(message.contains(row.named)) << message.toStdString();
        const QString named = message.section('"', 1, 1);
        EXPECT_EQ(row.namedIsTheFrames, !named.isEmpty() && !before.contains(named))
            << message.toStdString() << " " << before.join(", ").toStdString();
        const QStringList tiffs = FilesBelow(captures, "*.tif");
        if (*row.pages)
            EXPECT_EQ(StackPages(tiffs), row.pages) << "no incomplete TIFF is left";
        else
            EXPECT_EQ(tiffs, QStringList()) << "no stack without a page is left";
        for (const QString& tiff : tiffs) {
            int pages = 0;
            EXPECT_EQ(LibtiffComplaints(tiff, pages), QString()) << tiff.toStdString();
        }
        EXPECT_EQ(FilesBelow(captures, "*.jpg").size(), row.jpeg ? row.wholeFrames : 0) << "no incomplete JPEG is left";
        EXPECT_EQ(FilesBelow(captures, "*.hvr").size(), row.rawFiles) << "no raw file without a whole frame is left";
        EXPECT_EQ(FilesBelow(captures, "*.csv").size(), row.spectrum ? row.wholeFrames : 0) << "no short table is left";
        EXPECT_EQ(FilesBelow(captures, "*.spe").size(), row.spectrum ? 1 : 0);
        for (const QString& listed : settings->nameList)
            EXPECT_TRUE(QFileInfo::exists(listed)) << "listed but removed: " << listed.toStdString();
        EXPECT_EQ(shown, QStringList()) << "every file handed to the strip opens";
        shown.clear();
    }
}

// The raw sequences of a capture are converted to TIFF at its end on a disk
// that fills meanwhile (a small file system of its own in a child run): the
// capture's message names the TIFF file that could not be written; a
// multi-page file keeps its whole pages and one without a page is removed,
// a single file is written whole or not at all; the raw sequence stays
// whole.
TEST_F(CaptureTest, AConversionToTiffOnAFullDiskNamesTheFileAndKeepsWholePages)
{
    const QByteArray childFolder = qgetenv("VISTRAND_CONVERSION_FULL_CHILD");
    if (childFolder.isEmpty()) {
        if (::geteuid() != 0 || QStandardPaths::findExecutable("unshare").isEmpty())
            GTEST_SKIP() << "a small file system of its own needs root and unshare";
        const QString out = RunChildOnASmallDisk("AConversionToTiffOnAFullDiskNamesTheFileAndKeepsWholePages",
                                                 "VISTRAND_CONVERSION_FULL_CHILD", folder.path());
        if (out.contains("no-small-file-system"))
            GTEST_SKIP() << "no file system of its own can be mounted here";
        ASSERT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.right(3000).toStdString();
        return;
    }
    ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 50000; });
    const auto restore = qScopeGuard([&] {
        ProfileEnvironment::SetDiskFreeQuery(nullptr);
        settings->SetConvertHvrToTifChecked(false);
        settings->SetConvertHvrToPagedRasterChecked(false);
    });
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const int pageKB = int(qint64(t->width) * t->height * 2 / 1024);
    const struct
    {
        const char* conversion;
        bool multiPage;
        int roomKB;        // left on the disk when the capture ends
        const char* named; // the end of the file the message names
        const char* pages; // of the TIFF files left, by tifffile ("": none)
    } rows[] = {
        // The first page finds no room: no file is left.
        {"multi-page, first page", true, 40, ".tif\"", ""},
        // The second page finds no room: the file ends with the first.
        {"multi-page, second page", true, pageKB + 40, ".tif\"", "[1]"},
        // The second file finds no room, half written: it is not left.
        {"single files, second file", false, pageKB + 40, "2.tif\"", "[1]"},
    };
    const QString ballastPath = QString::fromLocal8Bit(childFolder) + "/ballast";
    for (const auto& row : rows) {
        SCOPED_TRACE(row.conversion);
        QFile::remove(ballastPath);
        const QString captures = QString::fromLocal8Bit(childFolder) + "/" + row.conversion;
        settings->SetSavePath(captures);
        settings->SetConvertHvrToTifChecked(true);
        settings->SetConvertHvrToPagedRasterChecked(row.multiPage);
        QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
        Choose(1);
        settings->SetRamSaveChecked(false);
        settings->SetTotalFrameChecked(true);
        settings->SetTotalFrame(6, 0);
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
        ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(3));
        // The frames are written; the disk fills before the capture ends.
        ASSERT_TRUE(FillTheDisk(ballastPath, row.roomKB));
        manager->StopSaving();
        ASSERT_TRUE(WaitFinished());
        EXPECT_EQ(manager->GetSavedCount(), 3);
        EXPECT_EQ(manager->GetFailedCount(), 0);
        EXPECT_EQ(messages.size(), 1) << "the conversion's failure is reported";
        const QString message = messages.isEmpty() ? QString() : messages.first().at(1).toString();
        EXPECT_TRUE(message.contains(row.named)) << message.toStdString();
        const QStringList tiffs = FilesBelow(captures, "*.tif");
        if (*row.pages)
            EXPECT_EQ(StackPages(tiffs), QString(row.pages) + " clean") << "whole pages are kept";
        else
            EXPECT_EQ(tiffs, QStringList()) << "no TIFF without a page is left";
        for (const QString& tiff : tiffs) {
            int pages = 0;
            EXPECT_EQ(LibtiffComplaints(tiff, pages), QString()) << tiff.toStdString();
        }
        const QStringList raw = FilesBelow(captures, "*.hvr");
        ASSERT_EQ(raw.size(), 1);
        EXPECT_EQ(ReadHvr(raw.first()).frames, 3) << "the raw sequence stays whole";
    }
}

// A capture leaves two raw sequences of two frames, and the first is cut
// after its first frame while it is converted to multi-page TIFF at the
// capture's end: the capture's message names that sequence as one that
// cannot be read; its multi-page file keeps its whole page, and the second
// sequence is not converted.
TEST_F(CaptureTest, ARawSequenceThatCannotBeReadForItsConversionIsNamed)
{
    const auto restore = qScopeGuard([&] {
        manager->SetPagedRasterWriter(nullptr);
        settings->SetConvertHvrToTifChecked(false);
        settings->SetConvertHvrToPagedRasterChecked(false);
    });
    settings->SetConvertHvrToTifChecked(true);
    settings->SetConvertHvrToPagedRasterChecked(true);
    Choose(1);
    settings->SetFramesPerStack(2);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(6, 0);
    // Made once the first sequence's layout has been read (on the save
    // thread): the sequence is cut then.
    int made = 0;
    manager->SetPagedRasterWriter([&] {
        if (made++ == 0) {
            QFile first(settings->nameList.first());
            EXPECT_TRUE(first.resize(first.size() / 2 + 100));
        }
        return std::make_unique<CHVPagedRasterSave>();
    });
    QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_NO_FATAL_FAILURE(OfferEachWhenWritten(4));
    manager->StopSaving();
    ASSERT_TRUE(WaitFinished());
    const QStringList raw = FilesBelow(folder.path(), "*.hvr");
    ASSERT_EQ(raw.size(), 2);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first().at(1).toString(),
              "The image " + QDir::toNativeSeparators(raw.first()) + " cannot be read.");
    const QStringList tiffs = FilesBelow(folder.path(), "*.tif");
    ASSERT_EQ(tiffs.size(), 1) << "the second sequence is not converted";
    EXPECT_EQ(QFileInfo(tiffs.first()).completeBaseName(), QFileInfo(raw.first()).completeBaseName());
    EXPECT_EQ(StackPages(tiffs), "[1] clean") << "the whole page before the cut is kept";
}

// The Save As dialog of a capture chooses the format of the file it names:
// the capture writes that format, not the one chosen before the dialog.
TEST_F(CaptureTest, ASaveAsCaptureWritesTheFormatChosenInItsDialog)
{
    const auto restore = qScopeGuard([&] { settings->SetUseDialogChecked(false); });
    Choose(2);
    settings->SetRamSaveChecked(false);
    settings->SetUseDialogChecked(true);
    AnswerSaveAs("PNG(*.png)", folder.filePath("shot.png"));
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame f = MakeSynthFrame(0, 700, 0);
    ASSERT_TRUE(Offer(f));
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(manager->GetSavedCount(), 1);
    EXPECT_EQ(settings->nameList, QStringList{folder.filePath("shot.png")});
    EXPECT_EQ(Files("*.tif"), QStringList());
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    EXPECT_EQ(RunPython("import sys,imageio as io,numpy as np; a=io.imread(sys.argv[1]); "
                        "print(a.dtype, a.shape, int(a.astype(np.int64).sum()))",
                        {folder.filePath("shot.png")}),
              QString("uint16 (%1, %2) %3").arg(t->height).arg(t->width).arg(700LL * t->width * t->height));
}

// A Save As capture whose frame fails before anything is written, where the
// chosen name is an earlier file's: the message names that file, and the
// file stays as it was, since the capture wrote nothing there.
TEST_F(CaptureTest, ASaveAsCaptureThatFailsBeforeWritingLeavesTheEarlierFileAtItsName)
{
    BinningManager* binning = BinningManager::GetInstance();
    UseAreaManager* area = UseAreaManager::GetInstance();
    JpegImageSizeManager* jpegSize = JpegImageSizeManager::GetInstance();
    const int areaBefore = area->GetUseArea();
    const auto restore = qScopeGuard([&] {
        settings->SetUseDialogChecked(false);
        binning->SetExtendDynamicRange(false);
        area->SetUseArea(areaBefore);
        jpegSize->SetResizeChecked(false);
        jpegSize->SetWidthPixels(0);
    });
    enum Frame
    {
        Plain,       // the camera's 16-bit grey frame
        TwoChannels, // two 8-bit channels: no grey and no colour picture
        Deep,        // 32-bit samples, which no binning takes
    };
    const struct
    {
        const char* failure;
        const char* filter; // chosen in the dialog
        const char* chosen; // the file chosen
        const char* named;  // the file the frame was to write: an earlier one's
        Frame frame;
        int framesPerStack;
        bool jpegTooLarge; // a JPEG size beyond what a JPEG holds
        bool extended;     // extended dynamic range: a 32-bit result
    } rows[] = {
        {"DICOM of a frame without a colour picture", "DICOM(*.dcm)", "shot.dcm", "shot.dcm", TwoChannels, 1,
         false, false},
        {"a JPEG that cannot be resized", "JPG(*.jpg *.jpeg)", "shot.jpg", "shot.jpg", Plain, 1, true, false},
        {"an extended-range result without data", "TIFF(*.tif *.tiff)", "shot.tif", "shot-Mono32.tif", Deep,
         1, false, true},
        {"a stack of no frame", "PAGEDRASTER(*.tif *.tiff)", "shot.tif", "shot.tif", TwoChannels, 2, false,
         false},
    };
    const QString earlier("an earlier capture's file\n");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.failure);
        QTemporaryDir rowFolder;
        const QString named = rowFolder.filePath(row.named);
        {
            QFile file(named);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier.toUtf8());
        }
        settings->SetRamSaveChecked(false);
        settings->SetFramesPerStack(row.framesPerStack);
        jpegSize->SetResizeChecked(row.jpegTooLarge);
        jpegSize->SetPercentageResize(false);
        jpegSize->SetWidthPixels(row.jpegTooLarge ? 70000 : 0);
        if (row.extended) {
            // A monochrome camera of the physics area.
            area->SetUseArea(1);
            binning->SetExtendDynamicRange(true);
            ASSERT_TRUE(binning->IsExtendDynamicRange());
        }
        settings->SetUseDialogChecked(true);
        QSignalSpy messages(SettingsHub::GetInstance(), &SettingsHub::signalMessageBox);
        AnswerSaveAs(row.filter, rowFolder.filePath(row.chosen));
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
        SynthFrame f = MakeSynthFrame(0, 9, 0);
        if (row.frame == TwoChannels) {
            f.record.channels = 2;
            f.record.elementBytes = 1;
            f.record.depth = 8;
        } else if (row.frame == Deep) {
            f.record.width /= 2;
            f.record.elementBytes = 4;
            f.record.depth = 32;
        }
        std::memcpy(f.block.data(), &f.record, sizeof f.record);
        ASSERT_TRUE(Offer(f));
        ASSERT_TRUE(WaitFinished());
        binning->SetExtendDynamicRange(false);
        settings->SetUseDialogChecked(false);
        EXPECT_EQ(manager->GetFailedCount(), 1);
        ASSERT_EQ(messages.size(), 1);
        const QString message = messages.first().at(1).toString();
        EXPECT_TRUE(message.contains("\"" + QString(row.named) + "\"")) << message.toStdString();
        EXPECT_EQ(FileText(named), earlier) << "the earlier file stays as it was";
    }
}

// A record with Save As over an earlier video, stopped before its first
// frame: the recorder never reached the file, which stays as it was (a
// record of no frame leaves no file of its own).
TEST_F(CaptureTest, ASaveAsRecordStoppedBeforeItsFirstFrameLeavesTheEarlierVideo)
{
    const auto restore = qScopeGuard([&] { settings->SetUseDialogChecked(false); });
    const QString video = folder.filePath("clip.avi");
    const QString earlier("an earlier record\n");
    {
        QFile file(video);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier.toUtf8());
    }
    settings->SetRamSaveChecked(false);
    settings->SetUseDialogChecked(true);
    AnswerSaveAs("AVI(*.avi)", video);
    manager->FrameSave(true, false);
    ASSERT_TRUE(manager->IsSaving());
    ASSERT_EQ(settings->nameList, QStringList{video});
    manager->FrameSave(true, false);
    ASSERT_TRUE(WaitFinished());
    EXPECT_EQ(FileText(video), earlier);
    EXPECT_TRUE(settings->nameList.isEmpty()) << "no file of this record is listed";
}

// A spectrum save asked for while an image capture runs only stops it: the
// frames it holds are written as the images it began with, and the next
// capture writes images too.
TEST_F(CaptureTest, ASpectrumSavePressedDuringACaptureOnlyStopsIt)
{
    // Settings that would give a spectrum of any frame.
    SpectrumUIManager* spectrum = SpectrumUIManager::GetInstance();
    spectrum->SetDefault();
    spectrum->SetFVBOnFlag(1);
    spectrum->SetFVBModeAll();
    Choose(2);
    settings->SetRamSaveChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(4, 0);
    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    SynthFrame f = MakeSynthFrame(0, 9, 0);
    for (int i = 0; i < 2; ++i) {
        f.record.frameIndex = quint32(i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    manager->FrameSaveAsPrismDoc(true);
    for (int i = 2; i < 4; ++i) {
        f.record.frameIndex = quint32(i);
        Offer(f, 200);
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(Files("*.spe").isEmpty());
    EXPECT_EQ(Files("*.tif").size(), 2);

    manager->FrameSave(false, false);
    ASSERT_TRUE(manager->IsSaving());
    for (int i = 0; i < 4; ++i) {
        f.record.frameIndex = quint32(i);
        ASSERT_TRUE(Offer(f)) << i;
    }
    ASSERT_TRUE(WaitFinished());
    EXPECT_TRUE(Files("*.spe").isEmpty());
    EXPECT_EQ(Files("*.tif").size(), 6);
    spectrum->SetDefault();
}

// A raw sequence holds no address of the process: the pointers of each
// frame record are written as 0, so that two captures of the same frames
// give the same frame records, and the file reads and plays back whole.
TEST_F(CaptureTest, RawSequenceRecordsHoldNoAddressesAndIdenticalFramesGiveIdenticalRecords)
{
    Choose(1);
    settings->SetRamSaveChecked(false);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    for (int capture = 0; capture < 2; ++capture) {
        manager->FrameSave(false, false);
        ASSERT_TRUE(manager->IsSaving());
        for (int i = 0; i < 3; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(50 + i), quint16(i + 1), 10.0 * i);
            // Both pointers set, as in a camera's frame record.
            f.record.buffer2 = f.block.data() + f.block.size();
            std::memcpy(f.block.data(), &f.record, sizeof f.record);
            ASSERT_TRUE(Offer(f)) << i;
        }
        ASSERT_TRUE(WaitFinished());
    }
    const QStringList sequences = Files("*.hvr");
    ASSERT_EQ(sequences.size(), 2);
    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const int block = hvimg::kRecordSize + int(t->width) * t->height * 2;
    std::vector<QByteArray> files;
    for (const QString& path : sequences) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files.push_back(file.readAll());
        ASSERT_EQ(files.back().size(), 3 * block);
        // Read back and played back as the program does.
        QVector<cv::Mat> frames;
        ASSERT_TRUE(FormatBridge::GetHvrMatVector(path, frames)) << qPrintable(path);
        ASSERT_EQ(frames.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cv::norm(frames[i], cv::NORM_INF), double(i + 1)) << i;
        std::unique_ptr<QImage> first(FormatBridge::GetHvrImage(path));
        ASSERT_TRUE(first);
        EXPECT_EQ(first->size(), QSize(t->width, t->height));
    }
    const HvrRead r = ReadHvr(sequences.first());
    EXPECT_EQ(r.indices, (QList<qint64>{0, 1, 2}));
    EXPECT_EQ(r.sums, (QList<qint64>{1 * qint64(t->width) * t->height, 2 * qint64(t->width) * t->height,
                                    3 * qint64(t->width) * t->height}));
    const QByteArray none(hvimg::kPointersEnd - hvimg::kPointers, '\0');
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Everything before the sequence header (which holds the capture's
        // date and the sensor's temperature) is the same in both files.
        EXPECT_EQ(files[0].mid(i * block, hvimg::kHvrHeader), files[1].mid(i * block, hvimg::kHvrHeader));
        EXPECT_EQ(files[0].mid(i * block + hvimg::kPointers, none.size()), none);
        EXPECT_EQ(files[1].mid(i * block + hvimg::kPointers, none.size()), none);
    }
}

// A record with the scale bar burnt in writes every frame in colour with
// the bar on it, the second and later frames into the buffer the first
// one's bar was drawn in. With the bar hidden (the graphics still combined)
// the frames are plain, and a frame needs the disk room of a plain one.
TEST_F(CaptureTest, ARecordWithTheScaleBarBurntInHasItOnEveryFrame)
{
    const struct
    {
        const char* name;
        bool barShown;
        const char* frames; // each frame: its colour, and the bar or none
    } rows[] = {
        {"bar shown", true, "colour bar, colour bar, colour bar"},
        {"bar hidden", false, "grey plain, grey plain, grey plain"},
    };
    FedFrameRate fed;
    ASSERT_TRUE(RecordTenFramesASecondToDisk(fed, settings));
    settings->SetAutoStopChecked(true);
    settings->SetTotalFrameChecked(true);
    settings->SetTotalFrame(3, 0);
    QGraphicsScene scene(0, 0, 64, 48);
    SheetWriter view(&scene);
    manager->SetViewManager(&view);
    MeasureConfigManager* measure = MeasureConfigManager::GetInstance();
    const auto before = measure->measureToolParameter;
    const auto restore = qScopeGuard([&] {
        measure->measureToolParameter = before;
        manager->SetViewManager(nullptr);
    });
    measure->measureToolParameter.combineGraphicsFlag = false;
    const qint64 plainRoom = manager->GetFrameFootprint(FrameSaveManager::SaveKind::Video).disk;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (const QString& video : Files("*.avi"))
            QFile::remove(video);
        measure->measureToolParameter.combineGraphicsFlag = true;
        measure->measureToolParameter.scaleVisible = row.barShown;
        const qint64 room = manager->GetFrameFootprint(FrameSaveManager::SaveKind::Video).disk;
        if (row.barShown)
            EXPECT_GT(room, 2 * plainRoom) << "a colour frame";
        else
            EXPECT_EQ(room, plainRoom);
        manager->FrameSave(true, false);
        ASSERT_TRUE(manager->IsSaving());
        for (int i = 0; i < 3; ++i) {
            SynthFrame f = MakeSynthFrame(quint32(i), 20000, 100.0 * i);
            ASSERT_TRUE(Offer(f)) << i;
            ASSERT_TRUE(QTest::qWaitFor([&] { return manager->GetSavedCount() == i + 1; }, 30000)) << i;
        }
        ASSERT_TRUE(WaitFinished());
        const QStringList videos = Files("*.avi");
        ASSERT_EQ(videos.size(), 1);
        // Each frame: whether its colour channels differ, and the spread of
        // its values (a plain frame has none; the bar and its text give some).
        EXPECT_EQ(RunPython(R"PY(
import sys, cv2
v = cv2.VideoCapture(sys.argv[1])
out = []
while True:
    ok, f = v.read()
    if not ok:
        break
    colour = (f[:, :, 0] != f[:, :, 1]).any() or (f[:, :, 1] != f[:, :, 2]).any()
    out.append("%s %s" % ("colour" if colour else "grey", "bar" if int(f.max()) - int(f.min()) > 60 else "plain"))
print(", ".join(out))
)PY", {videos.first()}),
                  row.frames);
    }
}
