// Live display benchmark: a simulated 2048 x 2048 16-bit camera running at
// 100 frames per second with the acquisition loop (LiveView) live, in three
// runs of one program: a null consumer of the preview images (the peer: the
// loop and its image hand-over with nobody drawing), the live stack with CPU
// drawing and the live stack with GL drawing (Mesa under Xvfb). Each run
// prints the acquired frame rate (and the camera's frames the loop missed,
// by the camera's frame counter), the displayed frame rate, the GUI thread's CPU
// time per displayed frame, the most preview images pending at once (emitted
// by the acquisition thread, not yet taken by the GUI thread), images the
// view replaced before drawing them, and the resident memory drift over the
// run; then the acquired rate of each stack against the null consumer's.
// Goals: acquired fps at least 0.98x the null consumer's (acquisition never
// waits for the display), display held to the 41 ms pacing, never more than
// one pending image, no memory growth.
//
// Arguments: seconds per run (default 60). The program binds itself (and the
// Xvfb it starts) to LIVE_BENCH_CORES cores (default 2; 0: no binding).
#include "../GLBenchDisplay.h"
#include "CameraStackedWidget.h"
#include "DrawViewBase.h"
#include "FileSaveManager.h"
#include "GPUDrawFrame.h"
#include "HLCam.h"
#include "LiveView.h"
#include "LiveViewPipeline.h"
#include "ResolutionManager.h"
#include "SettingsHub.h"
#include "ShotStore.h"
#include "USBDeviceCore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QSurfaceFormat>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <sched.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class BenchCamera : public USBDeviceCore
{
public:
    explicit BenchCamera(_tagHLCAM* handle) : USBDeviceCore(handle) {}
    static void MakeCurrent(DeviceCore* camera) { instance = camera; }
};

// The program's own frame pipeline, counting the frames the loop hands it.
class CountingPipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        return inner->ObtainingToSave(frame, buffer, size);
    }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        frames.fetch_add(1);
        lastIndex.store(frame.frameIndex);
        return inner->ObtainingToProcess(frame, buffer, size);
    }
    void GetCallbackFrame() override { inner->GetCallbackFrame(); }
    bool IsSaving() override { return inner->IsSaving(); }
    void FrameSave(bool video, bool delayCapture) override { inner->FrameSave(video, delayCapture); }
    void FrameSaveAsPrismDoc(bool on) override { inner->FrameSaveAsPrismDoc(on); }

    LiveViewPipeline* inner = LiveViewPipeline::DefaultPipeline();
    std::atomic<long> frames{0};
    // The camera's counter of the newest frame handed over.
    std::atomic<uint32_t> lastIndex{0};
};

// Preview images between their emission on the acquisition thread and their
// arrival on the GUI thread.
struct PendingImages
{
    std::atomic<int> now{0};
    std::atomic<int> most{0};
    std::atomic<long> received{0};
    void Emitted()
    {
        const int n = now.fetch_add(1) + 1;
        int seen = most.load();
        while (n > seen && !most.compare_exchange_weak(seen, n)) {
        }
    }
    void Arrived()
    {
        now.fetch_sub(1);
        received.fetch_add(1);
    }
};

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double ResidentMB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs the event loop for `ms` milliseconds, idle between events (the
// timed processEvents would poll and eat the GUI thread's time).
void Spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Result
{
    const char* name = "";
    double acquiredFps = 0;
    long missed = 0; // frames the camera made that the loop never saw
    double displayedFps = 0;
    double cpuPerFrameMs = 0;
    int mostPending = 0;
    int replaced = 0;
    double rssStartMB = 0;
    double rssDriftMB = 0;
    double rssMostMB = 0;
};

// One run: the preview runs; `displayed` counts what the consumer showed.
template <typename Displayed>
Result Run(const char* name, CountingPipeline& pipeline, PendingImages& pending, Displayed displayed,
           DrawViewBase* view, int seconds)
{
    LiveView* live = LiveView::GetInstance();
    Result r;
    r.name = name;
    if (!live->StartPreview()) {
        std::fprintf(stderr, "%s: the preview did not start\n", name);
        return r;
    }
    Spin(3000); // warm-up: buffers, textures, first allocations
    pending.most = 0;
    const long frames0 = pipeline.frames.load();
    const uint32_t index0 = pipeline.lastIndex.load();
    const long shown0 = displayed();
    const int replaced0 = view ? view->GetDroppedImageCount() : 0;
    const double cpu0 = ThreadCpuMs();
    r.rssStartMB = ResidentMB();
    r.rssMostMB = r.rssStartMB;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000) {
        Spin(1000);
        r.rssMostMB = std::max(r.rssMostMB, ResidentMB());
    }
    const double elapsed = timer.elapsed() / 1000.0;
    const double cpu = ThreadCpuMs() - cpu0;
    const long shown = displayed() - shown0;
    const long received = pipeline.frames.load() - frames0;
    r.acquiredFps = received / elapsed;
    r.missed = long(pipeline.lastIndex.load() - index0) - received;
    r.displayedFps = shown / elapsed;
    r.cpuPerFrameMs = shown > 0 ? cpu / shown : 0;
    r.mostPending = pending.most.load();
    r.replaced = view ? view->GetDroppedImageCount() - replaced0 : 0;
    r.rssDriftMB = ResidentMB() - r.rssStartMB;
    live->StopPreview();
    QApplication::processEvents();
    return r;
}

void Print(const Result& r)
{
    std::printf("%-14s acquired %6.1f fps (missed %ld)  displayed %5.1f fps (every %5.1f ms)  GUI CPU %6.2f ms/frame  "
                "pending at most %d  replaced %d  RSS %.0f MB, drift %+.1f MB (peak %+.1f)\n",
                r.name, r.acquiredFps, r.missed, r.displayedFps, r.displayedFps > 0 ? 1000.0 / r.displayedFps : 0.0,
                r.cpuPerFrameMs, r.mostPending, r.replaced, r.rssStartMB, r.rssDriftMB, r.rssMostMB - r.rssStartMB);
    std::fflush(stdout);
}

void BindCores()
{
    const char* env = std::getenv("LIVE_BENCH_CORES");
    const int cores = env ? std::atoi(env) : 2;
    if (cores <= 0)
        return;
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int i = 0; i < cores && i < CPU_SETSIZE; ++i)
        CPU_SET(i, &set);
    sched_setaffinity(0, sizeof set, &set);
}

} // namespace

int main(int argc, char** argv)
{
    BindCores(); // before any exec: Xvfb inherits the binding
    EnsureBenchDisplay(argc, argv);
    UseBenchGL();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VistrandBench"));
    QCoreApplication::setApplicationName(QStringLiteral("LiveDisplayBench"));
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;

    // 2048 x 2048 16-bit at 100 fps: 4 us per row and a 1000 MB/s link leave
    // the exposure (9.8 ms + 0.2 ms) to set the pace.
    qputenv("HLCAM_SIM_CAMERAS", "orvek880");
    qputenv("HLCAM_SIM_LINE_US", "4");
    qputenv("HLCAM_SIM_TRANSFER_MBPS", "1000");
    HLCAM_Api_Config(HLCAM_API_TRANSPORTS, HLCAM_TRANSPORT_ALL);
    QTemporaryDir sdkFolder;
    const QByteArray folder = sdkFolder.path().toLocal8Bit();
    HLCAM_INIT init{0, folder.constData()};
    auto* record = new _tagHLCAM{0, nullptr};
    if (HLCAM_Api_Init(&init, 1000) != HLCAM_OK || init.nCameraCount < 1 || HLCAM_Dev_Open(record) != HLCAM_OK) {
        std::fprintf(stderr, "the simulated camera did not open\n");
        return 2;
    }
    auto camera = std::make_unique<BenchCamera>(record);
    BenchCamera::MakeCurrent(camera.get());
    camera->SetExposureTime(9.8);
    ShotStore::GetInstance()->RefreshOwnFrame();
    ResolutionManager::GetInstance()->Init();
    FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
    FileSaveManager::GetInstance()->SetSaveAdjustedImageChecked(false);

    LiveView* live = LiveView::GetInstance();
    CountingPipeline pipeline;
    live->SetPipeline(&pipeline);
    PendingImages pending;
    QObject guiSide;
    QObject::connect(live, &LiveView::signalPreviewImage, live, [&pending](QImage) { pending.Emitted(); },
                     Qt::DirectConnection);

    std::printf("camera %s, %d-bit, exposure %.1f ms; %d s per run; cores %ld online, bound to %s\n",
                "orvek880 2048 x 2048", camera->GetBitOfDepth(), 9.8, seconds, sysconf(_SC_NPROCESSORS_ONLN),
                std::getenv("LIVE_BENCH_CORES") ? std::getenv("LIVE_BENCH_CORES") : "2");
    std::fflush(stdout);

    std::vector<Result> results;
    {
        // The null consumer: the images reach the GUI thread and are dropped.
        auto arrival = QObject::connect(live, &LiveView::signalPreviewImage, &guiSide,
                                        [&pending](QImage) { pending.Arrived(); });
        results.push_back(Run("null consumer", pipeline, pending, [&pending] { return pending.received.load(); },
                              nullptr, seconds));
        QObject::disconnect(arrival);
        Print(results.back());
    }
    {
        // One live stack, as in the program (the coordinator keeps its
        // scene): built in CPU drawing, then switched to GL drawing the way
        // the stored choice is applied at start.
        SettingsHub* hub = SettingsHub::GetInstance();
        hub->SetCPUDraw(true, false);
        auto stack = std::make_unique<CameraStackedWidget>();
        stack->resize(1200, 1000);
        stack->show();
        DrawViewBase* view = stack->GetDrawFrame()->GetDrawView();
        for (bool cpu : {true, false}) {
            hub->SetCPUDraw(cpu, true);
            QApplication::processEvents();
            if (view->IsCPUDraw() != cpu) {
                std::fprintf(stderr, "the view did not switch its drawing mode\n");
                return 2;
            }
            // Connected after the view: an image counts as arrived once the
            // view has taken it.
            auto arrival = QObject::connect(live, &LiveView::signalPreviewImage, &guiSide,
                                            [&pending](QImage) { pending.Arrived(); });
            results.push_back(Run(cpu ? "stack, CPU" : "stack, GL", pipeline, pending,
                                  [view] { return long(view->GetDrawnImageCount()); }, view, seconds));
            QObject::disconnect(arrival);
            Print(results.back());
        }
        hub->SetCPUDraw(true, false);
    }
    const double peer = results[0].acquiredFps;
    for (size_t i = 1; i < results.size(); ++i)
        std::printf("ratio %-12s acquired fps / null consumer's: %.3f (goal >= 0.98)\n", results[i].name,
                    peer > 0 ? results[i].acquiredFps / peer : 0.0);
    live->SetPipeline(nullptr);
    BenchCamera::MakeCurrent(nullptr);
    camera.reset();
    HLCAM_Api_Uninit();
    return 0;
}
