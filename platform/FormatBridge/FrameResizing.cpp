// A frame resized into an OpenCV matrix (the live-processing display).
#include "FormatBridge.h"
#include "HvImage.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

// Wraps the frame's pixels without copying and scales them into a new matrix that no longer
// depends on the frame's memory; unusable input gives an empty matrix. Here the buffer must point
// at the first pixel, not at the record.
cv::Mat FormatBridge::ResizeHVImg(const _tagHVCAM_FRAME* image, int width, int height)
{
    if (!image || !image->buffer || image->width == 0 || image->height == 0 || width <= 0 || height <= 0 ||
        (image->elementBytes != 1 && image->elementBytes != 2) || image->channels < 1 || image->channels > 4)
        return cv::Mat();
    const size_t row = size_t(image->width) * image->channels * image->elementBytes;
    if (image->widthStep < row)
        return cv::Mat();
    const cv::Mat in(image->height, image->width, CV_MAKETYPE(image->elementBytes == 2 ? CV_16U : CV_8U, image->channels),
                     image->buffer, image->widthStep);
    cv::Mat out;
    // Shrinking either side selects area averaging, even if the other grows.
    const bool shrink = width < image->width || height < image->height;
    cv::resize(in, out, cv::Size(width, height), 0, 0, shrink ? cv::INTER_AREA : cv::INTER_LINEAR);
    return out;
}
