// Disk normal capture of the simulated camera at its own rate through the
// real pipeline (acquisition loop hand-over, write ring, save thread) to
// ".hvr" and to TIFF, against dd writing the same bytes in blocks of the
// same size into the same folder: 2048 x 2048 16-bit frames and a small fast
// ROI (512 x 512 at the camera's top rate), and 2048 x 2048 with the
// simulated camera's link and readout made faster than the disk (its timing
// overrides), where only the write ring stands between the camera and the
// disk. (A 512 x 512 frame is rendered at about 900 frames/s at most, 470
// MB/s: not faster than dd here.)
// VISTRAND_BENCH_CASE runs only the cases whose name holds its text. Each
// capture starts as from the live view, with the camera already delivering
// and the capture's rings made ready by the live view (the time that took
// is printed; VISTRAND_BENCH_COLD_RINGS leaves them to the capture's start),
// and its span runs from Start to the files closed and synced; dd's span is the whole process with its fdatasync
// (conv=fdatasync; the bench syncs the pipeline's files too, which finds
// nothing left to write in a raw sequence, as the writer syncs it at the end).
// Runs alternate; prints each round, then the table of medians: the
// camera's rate, ours, dd's, the ratios and the frames dropped (handed over
// but lost to a full write ring) and missed (never reached the loop). Also
// the live stitching turn (RunLiveStitchBench).
#include "CaptureBench.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameBuffers.h"
#include "FrameSaveManager.h"
#include "HLCam.h"
#include "ImageProcessManager.h"
#include "ProfileEnvironment.h"
#include "SettingsHub.h"
#include "ShotPipeline.h"
#include "ShotStore.h"
#include "USBDeviceCore.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class BenchCamera : public USBDeviceCore
{
public:
    using USBDeviceCore::USBDeviceCore;
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

struct Run
{
    double seconds = 0.0;
    qint64 bytes = 0;
    int dropped = 0;     // handed over but lost to a full write ring
    int missed = 0;      // camera frames the loop never received
    double cameraFps = 0.0;
    // Seconds from Start: the first and the last frame taken, the files
    // closed (the save thread has ended).
    double firstFrame = 0.0, lastFrame = 0.0, closed = 0.0;
    double worstHandOverMs = 0.0; // the longest hand-over of a taken frame
    int backlog = 0; // frames waiting in the write ring after the last hand-over
    int touched = 0; // ring blocks brought into memory
    // Seconds the live view ran before the capture until the rings were
    // ready, and the blocks then in memory.
    double ready = 0.0;
    int readyBlocks = 0;
    int cold = 0; // hand-overs into a block not yet in memory
    int slow = 0; // hand-overs of more than 10 ms
};

qint64 SyncAndSize(const QString& folder)
{
    qint64 bytes = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::close(fd);
        }
        bytes += QFileInfo(path).size();
    }
    return bytes;
}

// One capture of `frames` frames in `format` (bit 1 HVR, 2 TIFF).
Run Capture(DeviceCore* camera, const QString& folder, int format, int frames)
{
    FileSaveManager* s = FileSaveManager::GetInstance();
    s->SetSavePath(folder);
    s->SetTifFormatChecked(true);
    s->SetHvrFormatChecked(format & 1);
    s->SetTifFormatChecked(format & 2);
    s->SetFramesPerStack(format == 1 ? 100000 : 1);
    s->SetRamSaveChecked(false);
    s->SetTotalFrameChecked(true);
    s->SetTotalFrame(frames, 0);
    FrameSaveManager* m = FrameSaveManager::GetInstance();

    std::atomic<bool> feeding{true};
    std::atomic<int> missed{0};
    std::atomic<double> cameraFps{0.0};
    std::atomic<qint64> firstNs{0}, lastNs{0};
    std::atomic<bool> delivering{false};
    std::atomic<qint64> worstHandOverNs{0};
    std::atomic<int> slowHandOvers{0};
    std::atomic<int> backlog{0};
    QElapsedTimer timer;
    std::thread feeder([&] {
        _tagHLCAM_FRAME frame{};
        frame.nFormat = HLCAM_FORMAT_PROCESSED;
        camera->AllocBuffer(&frame);
        camera->StartCapture(0);
        quint32 last = 0, firstIndex = 0;
        bool first = true;
        QElapsedTimer span;
        while (feeding) {
            frame.nFormat = HLCAM_FORMAT_PROCESSED;
            if (!camera->WaitForFrame(&frame, 1000))
                continue;
            delivering = true;
            HVCAM_FRAME record{};
            std::memcpy(&record, &frame, sizeof frame);
            QElapsedTimer handOver;
            handOver.start();
            if (m->ObtainingToSave(record, frame.pBuffer, 0)) {
                const qint64 handOverNs = handOver.nsecsElapsed();
                worstHandOverNs = std::max(worstHandOverNs.load(), handOverNs);
                if (handOverNs > 10000000)
                    ++slowHandOvers;
                // Frames the loop did not see while the capture took frames.
                if (!first && frame.nFrameIndex > last + 1)
                    missed += int(frame.nFrameIndex - last - 1);
                lastNs = timer.nsecsElapsed();
                backlog = m->GetBusyWriteBufferFrames();
                if (first) {
                    firstNs = lastNs.load();
                    firstIndex = frame.nFrameIndex;
                    span.start();
                } else if (span.elapsed() > 0) {
                    cameraFps = double(frame.nFrameIndex - firstIndex) * 1000.0 / double(span.elapsed());
                }
                first = false;
                last = frame.nFrameIndex;
            }
        }
        camera->StopCapture();
    });
    // The capture starts as from the live view: with the camera delivering,
    // and once the live view has made the capture's rings ready (as it does
    // from its start and after each capture; the time it took is printed).
    QElapsedTimer readying;
    readying.start();
    QTest::qWaitFor([&] { return delivering.load(); }, 60000);
    // VISTRAND_BENCH_COLD_RINGS: the rings are made when the capture starts.
    if (qEnvironmentVariableIsEmpty("VISTRAND_BENCH_COLD_RINGS")) {
        m->KeepRingsReady(true);
        QTest::qWaitFor([&] { return m->IsRingReady(); }, 120000);
    }
    const double ready = readying.nsecsElapsed() / 1e9;
    const int readyBlocks = m->GetReadyBlockCount();
    timer.start();
    m->FrameSave(false, false);
    // The span ends when the save thread has written and closed every file
    // and the files are synced; the thumbnail of the finishing step is not
    // part of writing.
    m->wait(600000);
    Run r;
    r.closed = timer.nsecsElapsed() / 1e9;
    r.bytes = SyncAndSize(folder);
    r.seconds = timer.nsecsElapsed() / 1e9;
    QTest::qWaitFor([&] { return m->IsSaveFinished(); }, 600000);
    feeding = false;
    feeder.join();
    // Handed over but lost to a full write ring (as the capture counts them),
    // and skipped by the loop.
    r.dropped = m->GetDroppedCount();
    r.missed = missed.load();
    r.cameraFps = cameraFps.load();
    r.firstFrame = firstNs / 1e9;
    r.lastFrame = lastNs / 1e9;
    r.worstHandOverMs = worstHandOverNs / 1e6;
    r.backlog = backlog.load();
    r.touched = m->GetTouchedBlockCount();
    r.ready = ready;
    r.readyBlocks = readyBlocks;
    r.cold = m->GetColdHandOverCount();
    r.slow = slowHandOvers.load();
    return r;
}

Run Dd(const QString& folder, qint64 blockSize, int count)
{
    QElapsedTimer timer;
    timer.start();
    QProcess dd;
    dd.start("dd", {"if=/dev/zero", "of=" + folder + "/dd.bin", "bs=" + QString::number(blockSize),
                    "count=" + QString::number(count), "conv=fdatasync", "status=none"});
    dd.waitForFinished(600000);
    Run r;
    r.seconds = timer.nsecsElapsed() / 1e9;
    r.bytes = QFileInfo(folder + "/dd.bin").size();
    return r;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// Starts the simulated SDK with `cameras` in `config` and makes its first
// camera current, with message boxes counted instead of shown; null (and a
// line naming `bench`) when there is none.
std::unique_ptr<BenchCamera> OpenSimCamera(const char* cameras, const QTemporaryDir& config, const char* bench)
{
    qputenv("HLCAM_SIM_CAMERAS", cameras);
    HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
    const QByteArray configPath = config.path().toLocal8Bit();
    HLCAM_INIT init{0, configPath.constData()};
    auto* handle = new _tagHLCAM{0, nullptr};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK || init.nCameraCount < 1 || HLCAM_Dev_Open(handle) != HLCAM_OK) {
        delete handle;
        std::printf("%s: no simulated camera\n", bench);
        return nullptr;
    }
    auto camera = std::make_unique<BenchCamera>(handle);
    BenchCamera::MakeCurrent(camera.get());
    ShotStore::GetInstance()->RegisterFrame(nullptr);
    SettingsHub* hub = SettingsHub::GetInstance();
    QObject::disconnect(hub, &SettingsHub::signalMessageBox, hub, nullptr);
    FileSaveManager::GetInstance()->SetUseDialogChecked(false);
    return camera;
}

} // namespace

namespace {

// The machine's load averages, as uptime prints them.
std::string LoadAverage()
{
    QFile f("/proc/loadavg");
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    return f.readAll().split(' ').mid(0, 3).join(' ').toStdString();
}

struct CaptureCase
{
    const char* name;
    const char* cameras; // the simulation's camera list
    bool topRate;        // shortest exposure: the camera's top frame rate
    int format;          // bit 1 raw sequence, 2 TIFF
    int frames;
    // The simulation's link rate (MB/s) and row readout (us) for a camera
    // faster than the disk; 0: the model's own.
    int transferMBps = 0;
    double lineUs = 0.0;
};

struct CaptureRow
{
    std::string name;
    double camera = 0, ours = 0, dd = 0;
    int dropped = 0, missed = 0, frames = 0, ring = 0;
};

} // namespace

void RunCaptureBench(int rounds)
{
    const QByteArray where = qgetenv("VISTRAND_BENCH_DIR");
    const QString folder = where.isEmpty() ? QDir::tempPath() : QString(where);
    const CaptureCase cases[] = {
        {"2048x2048 16-bit .hvr", "orvek880", false, 1, 80},
        {"2048x2048 16-bit TIFF", "orvek880", false, 2, 80},
        {"512x512 16-bit top rate .hvr", "orvek880:512x512", true, 1, 400},
        {"512x512 16-bit top rate TIFF", "orvek880:512x512", true, 2, 400},
        {"2048x2048 16-bit faster than dd .hvr", "orvek880", true, 1, 240, 4000, 0.1},
    };
    const std::string loadBefore = LoadAverage();
    std::vector<CaptureRow> table;
    const QByteArray only = qgetenv("VISTRAND_BENCH_CASE");
    for (const CaptureCase& c : cases) {
        if (!only.isEmpty() && !QByteArray(c.name).contains(only))
            continue;
        QTemporaryDir config;
        if (c.transferMBps > 0) {
            qputenv("HLCAM_SIM_TRANSFER_MBPS", QByteArray::number(c.transferMBps));
            qputenv("HLCAM_SIM_LINE_US", QByteArray::number(c.lineUs));
        }
        auto camera = OpenSimCamera(c.cameras, config, "capture bench");
        qunsetenv("HLCAM_SIM_TRANSFER_MBPS");
        qunsetenv("HLCAM_SIM_LINE_US");
        if (!camera)
            return;
        ImageProcessManager::GetInstance()->SetMode(0);
        if (c.topRate)
            camera->SetExposureTime(camera->GetMinExposureTime());
        const HVCAM_FRAME t = ShotStore::GetInstance()->CurrentFrame();
        const qint64 block = hvimg::kRecordSize + qint64(t.imageSize);
        std::vector<double> ours, theirs, fps;
        CaptureRow row;
        row.name = c.name;
        row.ring = ShotStore::GetInstance()->GetWriteBufferFrames();
        // Alternating runs: the pipeline, then dd writing as many blocks of
        // the same size into the same folder.
        for (int i = 0; i < rounds; ++i) {
            QTemporaryDir a(folder + "/capbench-XXXXXX");
            const Run r = Capture(camera.get(), a.path(), c.format, c.frames);
            ours.push_back(r.bytes / 1e6 / r.seconds);
            row.dropped += r.dropped;
            row.missed += r.missed;
            row.frames += c.frames;
            fps.push_back(r.cameraFps);
            QTemporaryDir b(folder + "/capbench-XXXXXX");
            const Run d = Dd(b.path(), block, c.frames);
            theirs.push_back(d.bytes / 1e6 / d.seconds);
            std::printf("  %s round %d: pipeline %.1f MB/s, dd %.1f MB/s, camera %.1f frames/s, dropped %d, "
                        "missed %d; first frame %.3f s, last %.3f s, closed %.3f s, synced %.3f s; longest "
                        "hand-over %.1f ms, %d over 10 ms, %d into blocks not in memory; %d frames to write "
                        "after the last; %d blocks in memory (%d ready after %.1f s of live view)\n",
                        c.name, i + 1, ours.back(), theirs.back(), r.cameraFps, r.dropped, r.missed, r.firstFrame,
                        r.lastFrame, r.closed, r.seconds, r.worstHandOverMs, r.slow, r.cold, r.backlog, r.touched,
                        r.readyBlocks, r.ready);
        }
        row.ours = Median(ours);
        row.dd = Median(theirs);
        row.camera = Median(fps) * block / 1e6;
        table.push_back(row);
        FrameSaveManager::GetInstance()->KeepRingsReady(false, true); // the live view ends
        BenchCamera::MakeCurrent(nullptr);
        camera.reset();
        HLCAM_Api_Uninit();
    }
    // "of the disk" compares with what the disk could take at this camera's
    // rate: dd's rate, or the camera's when the camera is the slower.
    std::printf("\ncapture bench, %d alternating rounds, folder %s, load %s before, %s after\n", rounds,
                qPrintable(folder), loadBefore.c_str(), LoadAverage().c_str());
    std::printf("%-30s %10s %10s %10s %8s %9s %8s %7s %6s\n", "case (median MB/s)", "camera", "pipeline", "dd",
                "vs dd", "of disk", "dropped", "missed", "ring");
    for (const CaptureRow& r : table) {
        const double bound = std::min(r.dd, r.camera);
        std::printf("%-30s %10.1f %10.1f %10.1f %7.2fx %8.2fx %4d/%-4d %7d %6d\n", r.name.c_str(), r.camera, r.ours,
                    r.dd, r.dd > 0 ? r.ours / r.dd : 0.0, bound > 0 ? r.ours / bound : 0.0, r.dropped, r.frames,
                    r.missed, r.ring);
    }
}

// One live stitching turn (the stitching step and the display image) on
// 1920 x 1080 frames of the drifting simulated camera, against the 33 ms
// interval of a 30 fps stream; and the hand-over itself in microseconds.
void RunLiveStitchBench()
{
    QTemporaryDir config;
    qputenv("HLCAM_SIM_DRIFT", "60");
    auto camera = OpenSimCamera("orvek880:1920x1080", config, "live stitching bench");
    if (!camera)
        return;
    FileSaveManager* s = FileSaveManager::GetInstance();
    QTemporaryDir out;
    s->SetSavePath(out.path());
    ShotPipeline* live = ShotPipeline::GetInstance();
    if (live->StartProcess(ShotPipeline::kStitch) != 1) {
        std::printf("live stitching bench: does not start\n");
        return;
    }
    const int turns = 40;
    std::vector<double> turnMs, handUs;
    std::thread loop([&] {
        unsigned char* capture = AllocFrameBuffer();
        const int size = int(FrameBufferSize());
        camera->AttachBuffer(capture, size);
        camera->StartCapture(0);
        _tagHLCAM_FRAME f{};
        QElapsedTimer guard;
        guard.start();
        while (int(turnMs.size()) < turns && guard.elapsed() < 120000) {
            f.nFormat = HLCAM_FORMAT_PROCESSED;
            if (!camera->WaitForFrame(&f, 1000))
                continue;
            HVCAM_FRAME record{};
            std::memcpy(&record, &f, sizeof f);
            const int before = live->GetProcessedFrames();
            QElapsedTimer t;
            t.start();
            unsigned char* next = live->ObtainingToProcess(record, capture, size);
            const qint64 handNs = t.nsecsElapsed();
            if (!next)
                continue;
            capture = next;
            while (live->GetProcessedFrames() == before && guard.elapsed() < 120000)
                std::this_thread::yield();
            handUs.push_back(handNs / 1e3);
            turnMs.push_back(t.nsecsElapsed() / 1e6);
        }
        camera->StopCapture();
        camera->DetachBuffer();
        FreeFrameBuffer(capture);
    });
    loop.join();
    live->StartProcess(ShotPipeline::kStitch);
    QTest::qWaitFor([&] { return !live->isRunning(); }, 120000);
    QTest::qWait(100);
    // The first turns set the panorama up; the median covers the run.
    const double turn = Median(turnMs);
    std::printf("live stitching 1920x1080: turn %.1f ms (median of %d) against the 33 ms frame interval: ratio "
                "%.2fx; hand-over %.1f us; panorama %dx%d\n",
                turn, int(turnMs.size()), turn / 33.0, Median(handUs), live->GetImageSize().width(),
                live->GetImageSize().height());
    BenchCamera::MakeCurrent(nullptr);
    camera.reset();
    HLCAM_Api_Uninit();
    qunsetenv("HLCAM_SIM_DRIFT");
}

namespace {

// The calling thread's clocks, in ns: the wall clock, its time on a
// processor and its time waiting for one (the kernel's per-thread scheduler
// statistics, accounted whenever it gets a processor). The rest of a span
// the thread spent asleep: in a hand-over, waiting for the capture's lock.
class ThreadClock
{
public:
    // Opened by the thread it measures.
    ThreadClock() : stats(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) {}
    ~ThreadClock()
    {
        if (stats >= 0)
            ::close(stats);
    }
    ThreadClock(const ThreadClock&) = delete;
    ThreadClock& operator=(const ThreadClock&) = delete;
    bool Valid() const { return stats >= 0; }
    struct Reading
    {
        qint64 wall = 0, run = 0, waiting = 0;
    };
    Reading Now() const
    {
        Reading r;
        char text[128] = {};
        const ssize_t n = ::pread(stats, text, sizeof text - 1, 0);
        long long run = 0, waiting = 0;
        if (n > 0 && std::sscanf(text, "%lld %lld", &run, &waiting) == 2)
            r.waiting = waiting;
        timespec t{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        r.run = qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
        ::clock_gettime(CLOCK_MONOTONIC, &t);
        r.wall = qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
        return r;
    }
    static qint64 Asleep(const Reading& a, const Reading& b)
    {
        return std::max<qint64>(0, (b.wall - a.wall) - (b.run - a.run) - (b.waiting - a.waiting));
    }

private:
    int stats = -1;
};

struct HandOverRun
{
    int handOvers = 0, taken = 0;
    qint64 asleepNs = 0, longestAsleepNs = 0, longestNs = 0;
    int asleepOver1ms = 0;
    int cold = 0;    // hand-overs into a block not yet in memory, as the capture counts them
    int dropped = 0; // frames lost to a full write ring
};

// A capture to disk by frame count of the camera's frames, offered one frame
// each millisecond for `seconds` by a thread of normal priority, as the
// acquisition loop offers them. With `ready` its rings were made ready
// beforehand (as while the live view runs); without, they were made ready for
// the camera's frame, and the frame size changes (twice as wide) just before
// the capture starts: the first capture after a new frame size makes its
// rings anew, with no block in memory.
HandOverRun HandOvers(const QString& folder, bool populator, bool ready, int seconds)
{
    FileSaveManager* s = FileSaveManager::GetInstance();
    s->SetSavePath(folder);
    s->SetTifFormatChecked(true);
    s->SetHvrFormatChecked(true);
    s->SetTifFormatChecked(false);
    s->SetFramesPerStack(100000);
    s->SetRamSaveChecked(false);
    s->SetTotalFrameChecked(true);
    s->SetTotalFrame(1000000, 0);
    s->SetWriteBufferFrames(64);
    FrameSaveManager* m = FrameSaveManager::GetInstance();
    m->SetPopulatorEnabled(populator);
    m->KeepRingsReady(true);
    QTest::qWaitFor([&] { return m->IsRingReady(); }, 120000);

    HVCAM_FRAME t = ShotStore::GetInstance()->CurrentFrame();
    if (!ready) {
        t.width *= 2;
        t.widthStep *= 2;
        t.imageSize = t.widthStep * t.height;
        ShotStore::GetInstance()->PublishFrame(t);
    }
    std::vector<unsigned char> block(size_t(hvimg::kRecordSize) + t.widthStep * t.height, 7);
    HVCAM_FRAME record = t;
    record.headerSize = hvimg::kRecordSize;
    record.imageSize = t.widthStep * t.height;
    record.buffer = block.data();
    std::memcpy(block.data(), &record, sizeof record);

    m->FrameSave(false, false);
    HandOverRun r;
    QElapsedTimer starting;
    starting.start();
    while (!m->ObtainingToSave(record, block.data(), 0) && starting.elapsed() < 30000)
        QTest::qWait(1);
    std::thread feeder([&] {
        ThreadClock clock;
        if (!clock.Valid())
            return;
        auto next = std::chrono::steady_clock::now();
        const auto end = next + std::chrono::seconds(seconds);
        while (next < end) {
            next += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(next);
            record.frameIndex = quint32(r.handOvers + 1);
            const ThreadClock::Reading before = clock.Now();
            const bool taken = m->ObtainingToSave(record, block.data(), 0) != nullptr;
            const ThreadClock::Reading after = clock.Now();
            const qint64 asleep = ThreadClock::Asleep(before, after);
            ++r.handOvers;
            r.taken += taken ? 1 : 0;
            r.asleepNs += asleep;
            r.longestAsleepNs = std::max(r.longestAsleepNs, asleep);
            r.longestNs = std::max(r.longestNs, after.wall - before.wall);
            if (asleep > 1000000)
                ++r.asleepOver1ms;
        }
    });
    feeder.join();
    m->StopSaving();
    m->wait(600000);
    QTest::qWaitFor([&] { return m->IsSaveFinished(); }, 600000);
    r.cold = m->GetColdHandOverCount();
    r.dropped = m->GetDroppedCount();
    m->KeepRingsReady(false, true);
    m->SetPopulatorEnabled(true);
    ShotStore::GetInstance()->RegisterFrame(nullptr); // the camera's own frame again
    return r;
}

} // namespace

void RunHandOverBench(int seconds, int rounds)
{
    const QByteArray where = qgetenv("VISTRAND_BENCH_DIR");
    const QString folder = where.isEmpty() ? QDir::tempPath() : QString(where);
    QTemporaryDir config;
    auto camera = OpenSimCamera("orvek880:128x128", config, "hand-over bench");
    if (!camera)
        return;
    ImageProcessManager::GetInstance()->SetMode(0);
    // Every processor busy: one stress-ng worker each, at normal priority.
    const int cores = QThread::idealThreadCount();
    QProcess stress;
    stress.start("stress-ng", {"--cpu", QString::number(cores), "--timeout",
                               QString::number(4 * rounds * (seconds + 30)) + "s", "--quiet"});
    const bool loaded = stress.waitForStarted(5000);
    if (!loaded)
        std::printf("hand-over bench: stress-ng does not start; the processors are not loaded\n");
    QTest::qWait(2000);
    const std::string loadBefore = LoadAverage();
    struct Row
    {
        const char* name;
        bool populator;
        bool ready;
        std::vector<HandOverRun> runs;
    } rows[] = {{"ready, populator", true, true, {}},
                {"ready, no populator", false, true, {}},
                {"new size, populator", true, false, {}},
                {"new size, no populator", false, false, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Row& row : rows) {
            QTemporaryDir out(folder + "/handover-XXXXXX");
            const HandOverRun r = HandOvers(out.path(), row.populator, row.ready, seconds);
            row.runs.push_back(r);
            std::printf("  %s, round %d: %d hand-overs (%d taken), asleep %.2f ms in all, longest %.2f ms, %d over "
                        "1 ms; longest hand-over %.2f ms; %d cold, %d dropped\n",
                        row.name, round + 1, r.handOvers, r.taken, r.asleepNs / 1e6, r.longestAsleepNs / 1e6,
                        r.asleepOver1ms, r.longestNs / 1e6, r.cold, r.dropped);
        }
    }
    std::printf("\nhand-over bench: %dx%d 16-bit frames each millisecond, %d s x %d rounds, %s, load %s before, %s "
                "after\n",
                camera->GetWidth(), camera->GetHeight(), seconds, rounds,
                loaded ? qPrintable(QString("stress-ng --cpu %1").arg(cores)) : "no load", loadBefore.c_str(),
                LoadAverage().c_str());
    std::printf("(ready: rings made ready beforehand; new size: the first capture after a change of frame size, "
                "%dx%d)\n",
                2 * camera->GetWidth(), camera->GetHeight());
    std::printf("%-24s %11s %14s %14s %10s %14s %8s %8s\n", "", "hand-overs", "asleep (ms)", "longest (ms)",
                "over 1 ms", "longest call", "cold", "dropped");
    for (const Row& row : rows) {
        HandOverRun sum;
        for (const HandOverRun& r : row.runs) {
            sum.handOvers += r.handOvers;
            sum.asleepNs += r.asleepNs;
            sum.longestAsleepNs = std::max(sum.longestAsleepNs, r.longestAsleepNs);
            sum.asleepOver1ms += r.asleepOver1ms;
            sum.longestNs = std::max(sum.longestNs, r.longestNs);
            sum.cold += r.cold;
            sum.dropped += r.dropped;
        }
        std::printf("%-24s %11d %14.2f %14.2f %10d %11.2f ms %8d %8d\n", row.name, sum.handOvers,
                    sum.asleepNs / 1e6, sum.longestAsleepNs / 1e6, sum.asleepOver1ms, sum.longestNs / 1e6, sum.cold,
                    sum.dropped);
    }
    // Asked to end, stress-ng ends its workers too.
    stress.terminate();
    if (!stress.waitForFinished(5000))
        stress.kill();
    BenchCamera::MakeCurrent(nullptr);
    camera.reset();
    HLCAM_Api_Uninit();
}

namespace {

// Frames of `bytes` that fit into `megabytes`, as the frame-count limits
// count them.
int FramesInto(double megabytes, qint64 bytes)
{
    return bytes > 0 ? int(std::max(0.0, megabytes * 1024 * 1024 / double(bytes))) : 0;
}

} // namespace

void RunSizingBench()
{
    FileSaveManager* files = FileSaveManager::GetInstance();
    FrameSaveManager* capture = FrameSaveManager::GetInstance();
    const int freeMemory = ProfileEnvironment::GetSystemFreeMemoryMB();
    constexpr int kMemoryMB = 16384; // a stand-in free memory
    constexpr int kDiskMB = 20480;   // a stand-in free disk
    std::printf("capture sizing of each simulated camera (default settings, TIFF alone): the block a frame takes "
                "in memory, the frames a capture to memory holds, and the frames of 1000 asked for that a capture "
                "to a disk with %d MB free takes; before: every block with room for three channels, both limits "
                "divided by it; load %s\n",
                kDiskMB, LoadAverage().c_str());
    std::printf("%-14s %-16s %12s %12s | %-22s | %-22s | %-12s\n", "camera", "frame", "block before", "block after",
                "memory 16384 MB", QString("memory %1 MB (free)").arg(freeMemory).toUtf8().constData(),
                "1000 to disk");
    for (const char* model : {"orvek880", "vantor8", "vantoraf12", "orvek520bsiv3", "spectra2048", "pw7362mcl",
                              "ze990gige", "pemba7302", "orvek5ktdi", "brisel5krtsp"}) {
        QTemporaryDir config;
        std::unique_ptr<BenchCamera> camera = OpenSimCamera(model, config, model);
        if (!camera)
            continue;
        ShotStore* store = ShotStore::GetInstance();
        store->RefreshOwnFrame();
        files->SetDefault();
        files->SetSaveFormat(2);
        files->SetFramesPerStack(1);
        const HVCAM_FRAME frame = store->GetSaveFrameRecord();
        const qint64 after = store->GetSaveFrameSize();
        const qint64 before = 1024 + qint64(frame.width) * frame.height * 3 * std::max<int>(1, frame.elementBytes);
        // What the program's own limits give now.
        ProfileEnvironment::SetFreeMemoryQuery([] { return kMemoryMB; });
        ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return 1 << 30; });
        files->SetRamSaveChecked(true);
        const int memoryAfter = capture->SetTotalFrame(1 << 30, FrameSaveManager::SaveKind::Images);
        ProfileEnvironment::SetFreeMemoryQuery([freeMemory] { return freeMemory; });
        const int freeAfter = capture->SetTotalFrame(1 << 30, FrameSaveManager::SaveKind::Images);
        ProfileEnvironment::SetFreeMemoryQuery({});
        ProfileEnvironment::SetDiskFreeQuery([](const QString&) { return kDiskMB; });
        files->SetRamSaveChecked(false);
        const int diskAfter = capture->SetTotalFrame(1000, FrameSaveManager::SaveKind::Images);
        ProfileEnvironment::SetDiskFreeQuery({});
        const QString geometry = QString("%1x%2x%3 %4-bit")
                                     .arg(frame.width)
                                     .arg(frame.height)
                                     .arg(frame.channels)
                                     .arg(8 * frame.elementBytes);
        std::printf("%-14s %-16s %12lld %12lld | %9d -> %-9d | %9d -> %-9d | %4d -> %-4d\n", model,
                    geometry.toUtf8().constData(), before, after, FramesInto(kMemoryMB * 0.9, before), memoryAfter,
                    FramesInto(freeMemory * 0.9, before), freeAfter,
                    std::min(1000, FramesInto(kDiskMB - 500, before)), diskAfter);
        BenchCamera::MakeCurrent(nullptr);
        store->RegisterFrame(nullptr);
        camera.reset();
        HLCAM_Api_Uninit();
    }
}
