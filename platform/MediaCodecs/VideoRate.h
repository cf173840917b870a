// The play rate of a video file that is already written, set in place: the
// container's timing fields are rewritten, the frames are not touched (no
// decoding, no copy of the file). AVI (the main header's frame time, each
// video stream's scale and rate and its video properties' refresh rate) and
// the ISO base media file format of MP4 and QuickTime MOV (the video track's
// media time scale, so that its frames' durations give the rate, its times
// in that scale multiplied where the rate needs it, and the durations of the
// movie, the track and its edit list). The rate is kept as a fraction
// exactly, not rounded to a step. Not thread-safe for one file; any number
// of files at once.
#pragma once

#include "mediacodecs_export.h"

#include <string>

namespace mediacodecs {

// Sets the play rate of the video at `path` to `fps` frames a second (above
// 0, at most 10000). False, and the file as it was, when the file is not
// such a container, holds no video stream or cannot be written, or when its
// fields cannot hold the rate (an AVI frame time over 71 minutes); false also
// for a container whose timing lives in every frame (ASF).
MEDIACODECS_EXPORT bool SetVideoFrameRate(const std::string& path, double fps);

}  // namespace mediacodecs
