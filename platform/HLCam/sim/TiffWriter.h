#pragma once
// The SDK's uncompressed TIFF files, written in one system call per file.
//
// The layout is the one the SDK's files have always had (that of OpenCV's
// TIFF encoder over libtiff, which earlier versions used for every file):
// the 8-byte header, the strips of whole rows of at most 8 KB (at least one
// row) one after the other from byte 8, red-green-blue for colour, then the
// directory at the next even offset with its out-of-line values behind it.
// Frames outside the layouts covered here (other sample types, more than
// 65535 rows or columns, files beyond 2 GB) go to OpenCV's encoder instead.
#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace hlcam {
namespace tiff {

// Whether WriteUncompressed handles `image`: 8 or 16-bit samples, 1 or 3
// channels (blue, green, red), at most 65535 rows and columns, under 2 GB.
bool Covered(const cv::Mat& image);

// The bytes that surround the samples: the 8-byte header (`head`) and the
// padding, directory and out-of-line values behind the samples (`tail`).
// Only for a covered image.
void LayOut(const cv::Mat& image, std::vector<uint8_t>& head, std::vector<uint8_t>& tail);

// Writes `image` to `path` (created or truncated). False when the file
// cannot be written; the caller checks Covered first.
bool WriteUncompressed(const std::string& path, const cv::Mat& image);

} // namespace tiff
} // namespace hlcam
