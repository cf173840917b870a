#pragma once
// What the preview thread hands frames to: the capture pipeline (copies the
// frames it wants; the data callback feeds it raw frames) and live
// processing (exchanges buffers). The program uses the frame pipeline's
// singletons (DefaultPipeline); tests install a recording double.
#include "HvImage.h"
#include "liveview_export.h"

class LIVEVIEW_EXPORT LiveViewPipeline
{
public:
    virtual ~LiveViewPipeline() = default;
    // Capture: copies the frame when it wants it and returns `buffer`, or
    // null when it refuses the frame. The caller keeps its buffer.
    virtual unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size) = 0;
    // Live processing: null when it wants no frame; otherwise it keeps
    // `buffer` and returns the buffer the loop captures into from now on.
    virtual unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) = 0;
    // Body of the camera's data callback (camera callback thread).
    virtual void GetCallbackFrame() = 0;
    // True while the capture pipeline's save thread runs.
    virtual bool IsSaving() = 0;
    // Starts a capture or record, or stops the running one.
    virtual void FrameSave(bool video, bool delayCapture) = 0;
    // Starts a capture into a spectrum file.
    virtual void FrameSaveAsPrismDoc(bool on) = 0;
    // The live view has started (on) or stopped: the capture keeps the
    // memory of its next capture ready while the live view runs.
    virtual void KeepCaptureReady(bool /*on*/) {}

    // The frame pipeline's own singletons.
    static LiveViewPipeline* DefaultPipeline();
};
