// The program's record and capture at full size, on the simulated monochrome
// camera (2048 x 2048, 16-bit) and then on the colour one (2048 x 1536, Bayer
// frames reconstructed to three channels), with the default acquisition
// settings (Save To "To RAM", the camera's own
// acquisition buffer), through the real live view, the camera's data
// callback and the capture engine: a Record of two seconds (AVI, ending by
// itself) and a capture of 100 TIFF frames. Each round prints the camera's
// rate before the save and the lowest rate a closed measuring window gave
// while it ran (the title bar's), the frames the camera delivered from the
// first frame the save took to its last, the frames taken, those the save
// counted as skipped, and for the video what ffprobe reads: its frames, its
// play rate and the time it plays against the time it recorded. Goal: no
// frame skipped, and the video plays in the time it recorded.
// VISTRAND_BENCH_DIR chooses the folder written to (default the temporary
// folder); `rounds` alternates record and capture that many times.
#include "Benches.h"

#include "FileSaveManager.h"
#include "FpsCalculateManager.h"
#include "FrameSaveManager.h"
#include "LiveView.h"
#include "SimulatedCamera.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

// The program's pipeline, watched: each frame handed to the capture is
// counted, and whether the capture took it. A camera whose saves take the
// adjusted image (a colour camera) hands its frames over from the live
// view's thread; the others from the camera's data callback.
class WatchedPipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        const int before = FrameSaveManager::GetInstance()->GetObtainedCount();
        unsigned char* taken = inner->ObtainingToSave(frame, buffer, size);
        Note(before);
        return taken;
    }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        return inner->ObtainingToProcess(frame, buffer, size);
    }
    void GetCallbackFrame() override
    {
        const int before = FrameSaveManager::GetInstance()->GetObtainedCount();
        inner->GetCallbackFrame();
        if (!FileSaveManager::GetInstance()->IsSaveAdjustedImageChecked())
            Note(before);
    }
    bool IsSaving() override { return inner->IsSaving(); }
    void FrameSave(bool video, bool delayCapture) override { inner->FrameSave(video, delayCapture); }
    void FrameSaveAsPrismDoc(bool on) override { inner->FrameSaveAsPrismDoc(on); }
    void KeepCaptureReady(bool on) override { inner->KeepCaptureReady(on); }

    void Reset()
    {
        delivered = 0;
        firstTaken = lastTaken = -1;
        firstMs = lastMs = 0;
        clock.start();
    }
    // Frames delivered from the first one taken to the last one taken.
    int DeliveredWhileTaking() const { return firstTaken < 0 ? 0 : lastTaken - firstTaken + 1; }
    double TakingSeconds() const { return (lastMs - firstMs) / 1000.0; }

private:
    void Note(int before)
    {
        const int n = ++delivered;
        if (FrameSaveManager::GetInstance()->GetObtainedCount() > before) {
            if (firstTaken < 0) {
                firstTaken = n;
                firstMs = clock.elapsed();
            }
            lastTaken = n;
            lastMs = clock.elapsed();
        }
    }
    LiveViewPipeline* inner = LiveViewPipeline::DefaultPipeline();
    std::atomic<int> delivered{0}, firstTaken{-1}, lastTaken{-1};
    std::atomic<qint64> firstMs{0}, lastMs{0};
    QElapsedTimer clock;
};

void Pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Waits until the save has finished (bounded), pumping events; the lowest
// rate a closed window gave meanwhile goes to `lowest`.
bool WaitSaved(int limitMs)
{
    FrameSaveManager* saver = FrameSaveManager::GetInstance();
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!saver->IsSaving() && saver->IsSaveFinished())
            return true;
    }
    return false;
}

QString Probe(const QString& video)
{
    QProcess probe;
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=nb_read_frames,r_frame_rate", "-of", "default=noprint_wrappers=1", video});
    if (!probe.waitForFinished(120000))
        return QString();
    return QString::fromUtf8(probe.readAllStandardOutput());
}

QStringList FilesIn(const QString& folder, const QString& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The rounds on the simulated camera `model`.
bool RecordOn(const char* model, int rounds)
{
    QTemporaryDir sdkFolder;
    QTemporaryDir out(QDir(qEnvironmentVariable("VISTRAND_BENCH_DIR", QDir::tempPath())).filePath("record-XXXXXX"));
    _tagHLCAM* record = OpenSimulatedCamera(sdkFolder.path().toLocal8Bit(), model);
    if (!record)
        return false;
    bool ok = true;
    {
        BenchCamera camera(record);
        FileSaveManager* files = FileSaveManager::GetInstance();
        // The defaults of a first start (a fresh configuration folder).
        files->SetRamSaveChecked(true);
        files->SetSavePath(out.path());
        FrameSaveManager* saver = FrameSaveManager::GetInstance();
        FpsCalculateManager* fps = FpsCalculateManager::GetInstance();
        float lowest = 0.0f;
        QObject receiver;
        QObject::connect(fps, &FpsCalculateManager::signalUpdateFps, &receiver, [&lowest](float rate) {
            if (rate > 0.0f && (lowest == 0.0f || rate < lowest))
                lowest = rate;
        });
        WatchedPipeline pipeline;
        LiveView* view = LiveView::GetInstance();
        view->SetPipeline(&pipeline);
        ok = view->StartPreview();
        Pump(3000); // the rate is measured
        const HVCAM_FRAME& f = view->GetFrameRecord();
        std::printf("Record and capture of the simulated %s camera %s %dx%d (%d-bit samples), default settings "
                    "(To RAM), to %s\n",
                    camera.IsColorCamera() ? "colour" : "monochrome", model, f.width, f.height,
                    f.elementBytes == 1 ? 8 : 16, qPrintable(out.path()));
        QElapsedTimer spent;
        for (int round = 0; ok && round < rounds; ++round) {
            // A Record of two seconds, ending by itself (AVI): to memory (the
            // default), then to disk (frames written as they come).
            for (const bool toRam : {true, false}) {
                files->SetRamSaveChecked(toRam);
                files->SetTotalFrameChecked(false);
                files->SetTotalTime({0, 2, 0});
                files->SetAutoStopChecked(true);
                files->SetVideoFormat(0);
                Pump(1200); // a closed window at the live rate
                const float before = fps->GetFps();
                lowest = 0.0f;
                pipeline.Reset();
                spent.start();
                view->FrameSave(true, false);
                ok = WaitSaved(300000);
                const double seconds = spent.elapsed() / 1000.0;
                const QStringList videos = FilesIn(out.path(), "*.avi");
                const QString probe = videos.isEmpty() ? QString() : Probe(videos.last());
                int frames = 0;
                double play = 0.0;
                for (const QString& line : probe.split('\n')) {
                    if (line.startsWith("nb_read_frames="))
                        frames = line.section('=', 1).toInt();
                    if (line.startsWith("r_frame_rate=")) {
                        const QStringList r = line.section('=', 1).split('/');
                        play = r.value(0).toDouble() / std::max(1.0, r.value(1).toDouble());
                    }
                }
                const double recorded = pipeline.TakingSeconds() + (before > 0 ? 1.0 / before : 0.0);
                std::printf("  Record 2 s %s: camera %.1f fps before, lowest %.1f fps while saving; delivered %d "
                            "while taking, taken %d (%d into blocks not yet in memory), skipped %d; video %d "
                            "frames at %.2f fps plays %.2f s, recorded %.2f s (%+.0f %%); save %.1f s\n",
                            toRam ? "to RAM " : "to disk", before, lowest, pipeline.DeliveredWhileTaking(),
                            saver->GetObtainedCount(), saver->GetColdHandOverCount(), saver->GetSkippedCount(),
                            frames, play,
                            play > 0 ? frames / play : 0.0, recorded,
                            play > 0 && recorded > 0 ? (frames / play / recorded - 1.0) * 100.0 : 0.0, seconds);
                std::fflush(stdout);
                ok = ok && frames > 0;
                for (const QString& video : videos)
                    QFile::remove(video);
            }
            files->SetRamSaveChecked(true);

            // A capture of 100 TIFF frames.
            files->SetTotalFrameChecked(true);
            files->SetTotalFrame(100, 0);
            files->SetTifFormatChecked(true);
            files->SetHvrFormatChecked(false);
            files->SetFramesPerStack(1);
            Pump(1200);
            const float captureBefore = fps->GetFps();
            lowest = 0.0f;
            pipeline.Reset();
            spent.start();
            view->FrameSave(false, false);
            ok = ok && WaitSaved(300000);
            const QStringList tiffs = FilesIn(out.path(), "*.tif");
            std::printf("  Capture 100 TIFF: camera %.1f fps before, lowest %.1f fps while saving; delivered %d "
                        "while taking (%.2f s), taken %d (%d into blocks not yet in memory), skipped %d, files %d; "
                        "save %.1f s\n",
                        captureBefore, lowest, pipeline.DeliveredWhileTaking(), pipeline.TakingSeconds(),
                        saver->GetObtainedCount(), saver->GetColdHandOverCount(), saver->GetSkippedCount(),
                        int(tiffs.size()),
                        spent.elapsed() / 1000.0);
            std::fflush(stdout);
            ok = ok && tiffs.size() == 100;
            for (const QString& tiff : tiffs)
                QFile::remove(tiff);
        }
        view->StopPreview();
        view->SetPipeline(nullptr);
    }
    HLCAM_Api_Uninit();
    std::fflush(stdout);
    if (!ok)
        std::printf("FAILED: a save did not finish or wrote nothing\n");
    return ok;
}

} // namespace

bool RunRecordBench(int rounds)
{
    bool ok = true;
    for (const char* model : {"orvek880", "vantor8"})
        ok = RecordOn(model, rounds) && ok;
    return ok;
}
