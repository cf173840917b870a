// The frame pipeline's singletons as the preview thread's hand-over target:
// the capture engine (FrameSaveManager) and the live-processing worker
// (ShotPipeline).
#include "LiveViewPipeline.h"

#include "FrameSaveManager.h"
#include "ShotPipeline.h"

namespace {

class FramePipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        return FrameSaveManager::GetInstance()->ObtainingToSave(frame, buffer, size);
    }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        return ShotPipeline::GetInstance()->ObtainingToProcess(frame, buffer, size);
    }
    void GetCallbackFrame() override { FrameSaveManager::GetInstance()->GetCallbackFrame(); }
    bool IsSaving() override { return FrameSaveManager::GetInstance()->isRunning(); }
    void FrameSave(bool video, bool delayCapture) override
    {
        FrameSaveManager::GetInstance()->FrameSave(video, delayCapture);
    }
    void FrameSaveAsPrismDoc(bool on) override { FrameSaveManager::GetInstance()->FrameSaveAsPrismDoc(on); }
    void KeepCaptureReady(bool on) override { FrameSaveManager::GetInstance()->KeepRingsReady(on); }
};

} // namespace

LiveViewPipeline* LiveViewPipeline::DefaultPipeline()
{
    // Never destroyed: the preview thread and the camera's data callback
    // may still hand frames over while the process ends.
    static FramePipeline* const pipeline = new FramePipeline();
    return pipeline;
}
