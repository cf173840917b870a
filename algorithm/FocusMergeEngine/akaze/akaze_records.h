#pragma once
// Records the detector keeps on the device, laid out as the host types they
// are copied into.
#include <cstdint>

namespace akaze {

// One keypoint, laid out as cv::KeyPoint (pt.x, pt.y, size, angle, response,
// octave, class_id). Raw extrema carry the row offset in `angle` and the
// column offset's float bits in `octave`; their octave follows from the
// level (`classId` / sublevels), so the two never share one field.
struct KeyRecord {
    float x, y, size, angle, response;
    int octave;
    int classId;
};
static_assert(sizeof(KeyRecord) == 28, "laid out as cv::KeyPoint");

#ifdef __CUDACC__
__host__ __device__
#endif
inline int levelOf(const KeyRecord& k) { return k.classId; }

// The device copy of an image record.
struct ImageRecord {
    int width, height, pitch;
    float* pixels;
    bool ownsPixels;
    bool reservedFlag;
};
static_assert(sizeof(ImageRecord) == 32, "32 bytes per record");

}  // namespace akaze
