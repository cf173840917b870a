// ROI histogram of a camera frame: the matrix form over the frame's pixels.
#include "FormatBridge.h"
#include "FrameMat.h"

#include <QRect>

double* FormatBridge::CalculateROIHistogramData(const _tagHVCAM_FRAME& frame, const QRect& rect, int minimum,
                                                int maximum, int option, int count)
{
    const cv::Mat pixels = formatbridge::BlockPixels(&frame);
    if (pixels.empty())
        return nullptr;
    return CalculateROIHistogramData(pixels, rect, minimum, maximum, option, count);
}
