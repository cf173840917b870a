// An ASF file ("WMA", "WMV") cut part way made readable with its whole
// frames. Internal to MediaCodecs; see KeepWholeVideoFrames.
#pragma once

#include <cstdint>
#include <cstdio>

namespace mediacodecs {

// Whether the file's first bytes are those of an ASF header object.
bool IsAsf(const unsigned char* head, size_t bytes);

// The ASF file `f` of `fileSize` bytes cut after its last data packet in
// which a frame of its video stream ends, that packet left without the
// pieces of frames it does not hold whole, and its header's sizes, packet
// counts and durations set to what it holds. Returns the whole frames of
// the video stream it holds then (a whole file: as it is); 0 when it holds
// none or cannot be read or written (the file then as it was, or cut).
int KeepWholeAsfFrames(std::FILE* f, uint64_t fileSize);

} // namespace mediacodecs
