// The simulated 2048 x 2048 16-bit camera live through the preview thread
// with every analysis off and the display on, for a bounded time: frames
// received against frames the camera produced (goal: none missed).
#include "Benches.h"

#include "FileSaveManager.h"
#include "LiveView.h"
#include "SimulatedCamera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

// Replaces the real pipeline with a counter. `received` counts the frames handed over, while
// `first` and `last` keep camera frame indices, so gaps between them show up as missed frames.
class CountingPipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME&, unsigned char* buffer, int) override { return buffer; }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char*, int) override
    {
        if (received++ == 0)
            first = frame.frameIndex;
        last = frame.frameIndex;
        return nullptr;
    }
    void GetCallbackFrame() override {}
    bool IsSaving() override { return false; }
    void FrameSave(bool, bool) override {}
    void FrameSaveAsPrismDoc(bool) override {}
    std::atomic<int> received{0};
    std::atomic<uint32_t> first{0}, last{0};
};

} // namespace

bool RunLiveBench()
{
    QTemporaryDir dir;
    _tagHLCAM* record = OpenSimulatedCamera(dir.path().toLocal8Bit(), "orvek880");
    if (!record)
        return false;
    bool ok = true;
    {
        // The inner scope ends the camera's life before HLCAM_Api_Uninit shuts the SDK down below.
        BenchCamera camera(record);
        FileSaveManager::GetInstance()->SetKeepPreviewChecked(true);
        FileSaveManager::GetInstance()->SetSaveAdjustedImageChecked(false);
        CountingPipeline pipeline;
        LiveView* view = LiveView::GetInstance();
        view->SetPipeline(&pipeline);
        int images = 0;
        QObject::connect(view, &LiveView::signalPreviewImage, [&](QImage) { ++images; });
        QElapsedTimer timer;
        timer.start();
        ok = view->StartPreview();
        // The loop keeps this thread's events running while frames arrive; 50 ms caps one pass,
        // and a failed start skips the wait.
        while (ok && timer.elapsed() < 4000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        view->StopPreview();
        const int received = pipeline.received;
        // Both ends count, hence the + 1: indices 7 to 406 make 400 produced. Without a frame the
        // indices mean nothing, so the result is 0.
        const int produced = received ? int(pipeline.last - pipeline.first) + 1 : 0;
        const HVCAM_FRAME& f = view->GetFrameRecord();
        std::printf("Live 2048x2048 (%d-bit samples), analysis off, display on, 4 s: %d frames received of %d "
                    "produced (%d missed), %d display images (at most one per 41 ms)\n",
                    f.elementBytes == 1 ? 8 : 16, received, produced, produced - received, images);
        // The pipeline is a local, so the view must let go of it before the scope ends.
        view->SetPipeline(nullptr);
        // Missed frames are only printed; the run fails when the preview did not start or no frame
        // came.
        ok = ok && received > 0;
    }
    HLCAM_Api_Uninit();
    std::fflush(stdout);
    return ok;
}
