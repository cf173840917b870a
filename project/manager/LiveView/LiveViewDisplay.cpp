// The throttled 8-bit display copy of the preview thread and the display
// multiplier of integrated frames.
#include "LiveView.h"

#include "DeviceCore.h"
#include "FormatBridge.h"
#include "FpsCalculateManager.h"
#include "HistogramCalculateManager.h"
#include "ImageProcessManager.h"

#include <algorithm>
#include <cmath>

void LiveView::Drawing()
{
    if ((displayTimer.isValid() && displayTimer.elapsed() <= kDisplayIntervalMs) || !drawBuf || frozen)
        return;
    displayTimer.restart();
    // The frame may be larger than the draw buffer only after a geometry
    // change that did not pass through Init: then there is nothing to show.
    const qint64 needed = qint64(frame.width) * frame.height * (frame.channels == 3 ? 3 : 1);
    if (needed > drawBufSize || needed == 0)
        return;
    unsigned char* pixels = drawBuf.get() + frame.headerSize;
    if (frame.headerSize + needed > drawBufSize + 1024)
        return;
    ConvertFrameToDrawBuf(pixels);
    drawFrame.width = frame.width;
    drawFrame.height = frame.height;
    drawFrame.channels = frame.channels == 3 ? 3 : 1;
    drawFrame.widthStep = uint32_t(drawFrame.channels) * frame.width;
    drawFrame.headerSize = frame.headerSize;
    const QImage view(pixels, frame.width, frame.height, int(drawFrame.widthStep),
                      frame.channels == 3 ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    emit signalPreviewImage(view.copy());
    if (++shownImages == 1)
        emit signalSetUpdatesEnabled(true);
}

void LiveView::ConvertFrameToDrawBuf(unsigned char* pixels)
{
    DeviceCore* camera = DeviceCore::GetInstance();
    const int shift = DisplayShift(camera ? camera->GetBitOfDepth() : 0,
                                   HistogramCalculateManager::GetInstance()->GetDrawShift());
    const bool realTime = ImageProcessManager::GetInstance()->IsRealTimeDisplay();
    const double multi = realTime ? GetMulti() : 1.0;
    if (frame.elementBytes == 2 && shift != 0)
        FormatBridge::ConvertFrameToShift8BitBuf(frame, pixels, shift, 0, 1, multi);
    else
        FormatBridge::ConvertFrameTo8BitBuf(frame, pixels, multi);
}

double LiveView::GetMulti()
{
    ImageProcessManager* process = ImageProcessManager::GetInstance();
    if (!process->IsTimeIntegral())
        return std::max(1, process->GetImageIntegralNumber());
    DeviceCore* camera = DeviceCore::GetInstance();
    double exposure = camera ? camera->GetExposureTime() : 0.0;
    if (exposure == 0.0)
        exposure = 1.0;
    const double integral = process->GetIntegralTime(); // ms
    int m = 1;
    if (exposure < 30.0) {
        // Frames in the integration time: ms x frames per second / 1000.
        double fps = FpsCalculateManager::GetInstance()->GetCameraFps();
        if (fps <= 0.0)
            fps = 1.0;
        m = std::max(1, int(std::trunc(integral * fps / 1000.0)));
    }
    return std::max(m, int(std::trunc(integral / exposure)));
}
