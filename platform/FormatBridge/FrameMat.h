#pragma once
// Frame records seen as OpenCV matrices (no copy).
#include "HvImage.h"

#include <opencv2/core.hpp>

namespace formatbridge {

// The pixels of a record whose geometry is sane (1 to 4 channels, 1 or 2
// bytes per sample, rows of at least width x channels samples); empty
// otherwise or for a null pointer.
cv::Mat FramePixels(const HVCAM_FRAME* frame, unsigned char* pixels);
// Pixels of a record whose buffer points at the block.
inline cv::Mat BlockPixels(const HVCAM_FRAME* frame)
{
    return frame && frame->buffer ? FramePixels(frame, frame->buffer + frame->headerSize) : cv::Mat();
}

} // namespace formatbridge
