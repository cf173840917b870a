// Disk normal capture of the simulated 2048 x 2048 16-bit camera at its own
// rate through the real pipeline (acquisition loop hand-over, write ring,
// save thread) to ".hvr" and to TIFF, against dd writing the same bytes in
// blocks of the same size into the same folder. Both spans end with one
// fdatasync (dd conv=fdatasync; the bench syncs the pipeline's files).
// Runs alternate; prints MB/s, the ratio and the dropped frames. Also the
// live stitching turn (RunLiveStitchBench).
#include "CaptureBench.h"

#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameBuffers.h"
#include "FrameSaveManager.h"
#include "HLCam.h"
#include "ImageProcessManager.h"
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

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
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
    std::atomic<int> handed{0};
    std::atomic<int> missed{0};
    std::atomic<double> cameraFps{0.0};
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
            HVCAM_FRAME record{};
            std::memcpy(&record, &frame, sizeof frame);
            if (m->ObtainingToSave(record, frame.pBuffer, 0)) {
                // Frames the loop did not see while the capture took frames.
                if (!first && frame.nFrameIndex > last + 1)
                    missed += int(frame.nFrameIndex - last - 1);
                if (first) {
                    firstIndex = frame.nFrameIndex;
                    span.start();
                } else if (span.elapsed() > 0) {
                    cameraFps = double(frame.nFrameIndex - firstIndex) * 1000.0 / double(span.elapsed());
                }
                first = false;
                last = frame.nFrameIndex;
                ++handed;
            }
        }
        camera->StopCapture();
    });
    QElapsedTimer timer;
    timer.start();
    m->FrameSave(false, false);
    // The span ends when the save thread has written and closed every file
    // and the files are synced; the thumbnail of the finishing step is not
    // part of writing.
    m->wait(600000);
    Run r;
    r.bytes = SyncAndSize(folder);
    r.seconds = timer.nsecsElapsed() / 1e9;
    QTest::qWaitFor([&] { return m->IsSaveFinished(); }, 600000);
    feeding = false;
    feeder.join();
    // Handed over but lost to a full write ring, and skipped by the loop.
    r.dropped = std::max(0, handed.load() - m->GetObtainedCount());
    r.missed = missed.load();
    r.cameraFps = cameraFps.load();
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

void RunCaptureBench()
{
    const QByteArray where = qgetenv("VISTRAND_BENCH_DIR");
    QTemporaryDir config;
    auto camera = OpenSimCamera("orvek880", config, "capture bench");
    if (!camera)
        return;
    ImageProcessManager::GetInstance()->SetMode(0);

    const HVCAM_FRAME* t = ShotStore::GetInstance()->frame;
    const qint64 block = hvimg::kRecordSize + qint64(t->imageSize);
    const int frames = 40;
    const int rounds = 3;
    std::printf("capture bench: %dx%d %d-byte samples, %d frames of %lld bytes per run, folder %s\n",
                int(t->width), int(t->height), int(t->elementBytes), frames, block,
                where.isEmpty() ? qPrintable(QDir::tempPath()) : where.constData());
    for (int format : {1, 2}) {
        std::vector<double> ours, theirs, fps;
        int dropped = 0, missed = 0;
        for (int i = 0; i < rounds; ++i) {
            QTemporaryDir a(where.isEmpty() ? QDir::tempPath() + "/capbench-XXXXXX" : QString(where) + "/capbench-XXXXXX");
            const Run r = Capture(camera.get(), a.path(), format, frames);
            ours.push_back(r.bytes / 1e6 / r.seconds);
            dropped += r.dropped;
            missed += r.missed;
            fps.push_back(r.cameraFps);
            QTemporaryDir b(where.isEmpty() ? QDir::tempPath() + "/capbench-XXXXXX" : QString(where) + "/capbench-XXXXXX");
            const Run d = Dd(b.path(), block, frames);
            theirs.push_back(d.bytes / 1e6 / d.seconds);
        }
        const double ourRate = Median(ours), ddRate = Median(theirs);
        std::printf("capture to %-4s: pipeline %8.1f MB/s   dd %8.1f MB/s   ratio %.2fx   dropped %d (write ring "
                    "full), missed by the loop %d   (camera %.1f frames/s = %.1f MB/s)\n",
                    format == 1 ? "HVR" : "TIFF", ourRate, ddRate, ddRate > 0 ? ourRate / ddRate : 0.0, dropped,
                    missed, Median(fps), Median(fps) * block / 1e6);
    }
    BenchCamera::MakeCurrent(nullptr);
    camera.reset();
    HLCAM_Api_Uninit();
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
