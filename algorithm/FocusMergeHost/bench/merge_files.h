#pragma once
// Files-to-file stack merge, as a lean program that is handed slice files
// runs it: slices are decoded and the result encoded strip by strip on all
// threads, the next slices are read while the merge works on the current
// one, and the merge is set up while the first slice is read.
#include <opencv2/core.hpp>

#include <string>
#include <vector>

namespace bench {

// The merge process the enfuse comparison times as a whole; it lies beside
// the benchmark program and takes the pyramid depth, the output file and
// the slice files.
constexpr const char* kMergeToolName = "FocusMergeHost_stack_merge";

// An 8-bit TIFF of one or three samples per pixel, in strips: three-sample
// pixels come back in blue-green-red order. Empty when the file cannot be
// read or has another layout.
cv::Mat readTiff(const std::string& path);

// Writes an 8-bit one- or three-channel (blue-green-red) image as LZW TIFF
// with the horizontal predictor, its strips compressed in parallel.
bool writeTiff(const std::string& path, const cv::Mat& image);

// Returns false when a slice cannot be read, the slices differ in size or
// the result cannot be written.
bool mergeFiles(const std::vector<std::string>& slices, int levels, const std::string& output);

} // namespace bench
