#pragma once
// An OpenCV matrix allocator whose new matrices are already filled with 0:
// the memory comes from calloc, which for large blocks maps fresh zero pages
// instead of writing them, so a large panorama costs only the pages that
// frames are later written to.
#include <opencv2/core.hpp>

namespace tile {

// The allocator lives for the whole process (matrices handed to callers
// may outlive the stitching run and the library's own state).
cv::MatAllocator* zeroedAllocator();

// A rows x cols matrix of `type` with every byte 0.
cv::Mat zeroedMat(int rows, int cols, int type);

}  // namespace tile
