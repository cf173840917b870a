// The frame pipeline's singletons as the preview thread's hand-over target.
//
// The capture engine's hand-over operations and the live-processing worker
// are built in the frame-pipeline library alongside this one; each call
// below binds to its operation when the library offers it and otherwise
// refuses the frame (logged once), so the live view runs either way.
#include "LiveViewPipeline.h"

#include "FrameSaveManager.h"
#if __has_include("ShotPipeline.h")
#include "ShotPipeline.h"
#define LIVEVIEW_HAVE_LIVE_PROCESSING 1
#endif

#include "LiveViewLog.h"

#include <atomic>
#include <type_traits>
#include <utility>

namespace {

template <typename T, typename = void>
struct HasObtainingToSave : std::false_type {};
template <typename T>
struct HasObtainingToSave<T, std::void_t<decltype(std::declval<T&>().ObtainingToSave(
                                 std::declval<HVCAM_FRAME&>(), std::declval<unsigned char*>(), 0))>>
    : std::true_type {};

template <typename T, typename = void>
struct HasCallbackFrame : std::false_type {};
template <typename T>
struct HasCallbackFrame<T, std::void_t<decltype(std::declval<T&>().GetCallbackFrame())>> : std::true_type {};

template <typename T, typename = void>
struct HasFrameSave : std::false_type {};
template <typename T>
struct HasFrameSave<T, std::void_t<decltype(std::declval<T&>().FrameSave(false, false))>> : std::true_type {};

template <typename T, typename = void>
struct HasFrameSaveAsPrismDoc : std::false_type {};
template <typename T>
struct HasFrameSaveAsPrismDoc<T, std::void_t<decltype(std::declval<T&>().FrameSaveAsPrismDoc(true))>>
    : std::true_type {};

void MissingOnce(std::atomic<bool>& logged, const char* what)
{
    if (!logged.exchange(true))
        qCWarning(lcLiveView, "The frame pipeline offers no %s: frames are not handed to it", what);
}

template <typename T>
unsigned char* Save(T* capture, HVCAM_FRAME& frame, unsigned char* buffer, int size)
{
    if constexpr (HasObtainingToSave<T>::value) {
        return capture->ObtainingToSave(frame, buffer, size);
    } else {
        static std::atomic<bool> logged{false};
        MissingOnce(logged, "capture hand-over");
        return nullptr;
    }
}

template <typename T>
void Callback(T* capture)
{
    if constexpr (HasCallbackFrame<T>::value) {
        capture->GetCallbackFrame();
    } else {
        static std::atomic<bool> logged{false};
        MissingOnce(logged, "data-callback hand-over");
    }
}

template <typename T>
void Start(T* capture, bool video, bool delayCapture)
{
    if constexpr (HasFrameSave<T>::value) {
        capture->FrameSave(video, delayCapture);
    } else {
        static std::atomic<bool> logged{false};
        MissingOnce(logged, "capture start");
    }
}

template <typename T>
void StartSpectrum(T* capture, bool on)
{
    if constexpr (HasFrameSaveAsPrismDoc<T>::value) {
        capture->FrameSaveAsPrismDoc(on);
    } else {
        static std::atomic<bool> logged{false};
        MissingOnce(logged, "spectrum capture start");
    }
}

class FramePipeline : public LiveViewPipeline
{
public:
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
        return Save(FrameSaveManager::GetInstance(), frame, buffer, size);
    }
    unsigned char* ObtainingToProcess(HVCAM_FRAME& frame, unsigned char* buffer, int size) override
    {
#ifdef LIVEVIEW_HAVE_LIVE_PROCESSING
        return ShotPipeline::GetInstance()->ObtainingToProcess(frame, buffer, size);
#else
        (void)frame;
        (void)buffer;
        (void)size;
        return nullptr; // no live processing in this build: the loop keeps its buffer
#endif
    }
    void GetCallbackFrame() override { Callback(FrameSaveManager::GetInstance()); }
    bool IsSaving() override { return FrameSaveManager::GetInstance()->isRunning(); }
    void FrameSave(bool video, bool delayCapture) override
    {
        Start(FrameSaveManager::GetInstance(), video, delayCapture);
    }
    void FrameSaveAsPrismDoc(bool on) override { StartSpectrum(FrameSaveManager::GetInstance(), on); }
};

} // namespace

LiveViewPipeline* LiveViewPipeline::DefaultPipeline()
{
    static FramePipeline pipeline;
    return &pipeline;
}
