// Deconvolution of the current image on a worker thread, through the image
// conversion library's deblurring engine.
#include "PictureStore.h"

#include "ImageAdjust.h"
#include "PixelModel.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

#include <opencv2/core.hpp>

struct PictureStore::DeconvolutionResult
{
    PixelModel* model;
    cv::Mat result;
};

bool PictureStore::DoDeconcolution(int iterations, int kernelSize)
{
    deconvolutionStopAsked = false;
    staleDeconvolutionProgress = ImageAdjust::GetDeconcolutionProgress();
    deconvolutionSettingUp = true;
    // The GUI thread waits in a modal dialog: the model and its matrix stay
    // as they are while the copy is taken. The copy is taken under the lock
    // the reading thread wrote the image under.
    PixelModel* model = nullptr;
    cv::Mat source;
    {
        QMutexLocker lock(&handOverMutex);
        model = current;
        source = model->GetMat().clone();
    }
    if (source.empty()) {
        deconvolutionSettingUp = false;
        return false;
    }
    cv::Mat result;
    const bool done = ImageAdjust::Deconcolution(source, result, iterations, kernelSize);
    deconvolutionSettingUp = false;
    if (!done || deconvolutionStopAsked)
        return false;
    {
        QMutexLocker lock(&handOverMutex);
        deconvolutionResult = std::make_shared<DeconvolutionResult>(DeconvolutionResult{model, result});
    }
    // The result is handed over under the lock and the GUI thread is only
    // told to take it: nothing the worker made is freed by the other thread
    // behind the queued call's back.
    if (QThread::currentThread() == thread())
        ShowDeconvolution();
    else
        QMetaObject::invokeMethod(this, "ShowDeconvolution", Qt::QueuedConnection);
    return true;
}

void PictureStore::ShowDeconvolution()
{
    std::shared_ptr<DeconvolutionResult> taken;
    {
        QMutexLocker lock(&handOverMutex);
        taken.swap(deconvolutionResult);
    }
    if (!taken)
        return;
    PixelModel* model = taken->model;
    if (!GetPixelModelList().contains(model))
        return; // closed meanwhile
    model->BeforeDealing();
    *model->GetCurMat() = taken->result;
    model->SetImageChanged(true);
    if (model == current)
        model->PaintCurrentImage();
}

float PictureStore::GetDeconcolutionProgress()
{
    // The engine forgets a stop asked before it set itself up: ask again.
    if (deconvolutionStopAsked)
        ImageAdjust::StopDeconcolution();
    const float progress = ImageAdjust::GetDeconcolutionProgress();
    // Until the engine's value moves, it is the previous run's.
    if (deconvolutionSettingUp) {
        if (progress == staleDeconvolutionProgress)
            return 0.0f;
        deconvolutionSettingUp = false;
    }
    return progress;
}

bool PictureStore::StopDeconcolution()
{
    deconvolutionStopAsked = true;
    return ImageAdjust::StopDeconcolution();
}
