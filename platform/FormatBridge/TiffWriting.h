#pragma once
// The TIFF writer shared by the conversions of raw sequences and frames.
#include <QString>
#include <QtGlobal>

namespace formatbridge {

// One frame's pixels: `height` rows of `width` x `channels` samples of
// `elementBytes` bytes each, `step` bytes apart, channels in blue, green, red
// (and alpha) order as the camera delivers them.
struct FrameView
{
    const unsigned char* pixels;
    int width;
    int height;
    int channels;
    int elementBytes;
    qint64 step;
};

// Writes one frame as an uncompressed TIFF (grey, or RGB / RGBA with the
// channels put into red, green, blue order). False, with no file left
// behind, when it cannot be written whole (its pixels or its directory);
// an earlier file at `path` that could not be opened stays as it was.
bool WriteTiff(const QString& path, const FrameView& f);

} // namespace formatbridge
