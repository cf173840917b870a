// A video whose writing failed part way (a full disk, a file-size limit, a
// device gone) made readable where its container allows. Not thread-safe
// for one file; any number of files at once.
#pragma once

#include "mediacodecs_export.h"

#include <string>

namespace mediacodecs {

// An AVI file is cut after its last whole frame, and its sizes, its frame
// counts and the index of the frames that no index lists yet are set to what
// it holds, within the length the file reached (the last frames give way
// where the index needs their room). An ASF file ("WMA") is cut after the
// last data packet in which a frame ends, that packet holding no piece of
// a frame after it, and its sizes, counts and durations are set to what it
// holds. Returns the frames it holds then; 0 when it holds no whole frame,
// is no AVI or ASF file or cannot be read or written (the file then as it
// was, or cut). MP4 and MOV files keep their index at their end and cannot
// be made readable so: 0, the file as it was.
MEDIACODECS_EXPORT int KeepWholeVideoFrames(const std::string& path);

} // namespace mediacodecs
