#pragma once
// Tone and sharpness adjustments of the image conversion library on OpenCV
// matrices of 8- or 16-bit samples with one or three (blue, green, red)
// channels, and unsharp masking of capture frames in place. Every matrix
// operation may write into its source (dst == src); a false result leaves dst
// unchanged.
#include "formatbridge_export.h"

namespace cv {
class Mat;
}
struct _tagHVCAM_FRAME;

class FORMATBRIDGE_EXPORT ImageAdjust
{
public:
    // Brightness -255..255 (in 8-bit steps, scaled for 16-bit samples) and
    // contrast -100..100 around the middle of the value range: contrast c
    // multiplies the distance from the middle by (100 + c) / 100 when c <= 0
    // and by 100 / (100 - c) when c > 0. Results saturate.
    static bool LightEx(int brightness, int contrast, const cv::Mat& src, cv::Mat& dst);
    // out = top * (in / top) ^ (1 / gamma): gamma above 1 brightens the
    // shadows. gamma must be positive.
    static bool GammaEx(float gamma, const cv::Mat& src, cv::Mat& dst);
    // Moves every colour away from (value > 0) or towards (value < 0) its grey
    // level by the factor 1 + value / 255; grey images are copied unchanged.
    static bool AdjustSaturation(int value, const cv::Mat& src, cv::Mat& dst);
    // Unsharp mask: src + (src - blurred) * amount / 20, blurred by a Gaussian
    // of sigma 2. amount 0 copies.
    static bool UnsharpMaskOpenCV(int amount, const cv::Mat& src, cv::Mat& dst);

    // Blind deconvolution by the deblurring engine (point-spread function
    // estimated from the image, `iterations` passes, square kernel of `kernel`
    // pixels). One image at a time: a second call waits for the first. False
    // (dst unchanged) for images under 32 x 32, a kernel that does not fit, a
    // stop request or a failure. Blocks the caller; progress (0..1) and stop
    // are meant for other threads.
    static bool Deconcolution(const cv::Mat& src, cv::Mat& dst, int iterations, int kernel);
    static float GetDeconcolutionProgress();
    static bool StopDeconcolution();

    // Record buffer at the block. Unsharp masking in place: the difference
    // to a Gaussian blur of sigma `radius` / 3 is added `amount` times where
    // it exceeds `threshold` (in sample units), saturating.
    static void SharpUSM(_tagHVCAM_FRAME* frame, int threshold, float amount, double radius);
};
