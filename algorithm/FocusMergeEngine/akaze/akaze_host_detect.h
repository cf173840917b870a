#pragma once
// Host reference of the detector's keypoints, orientations, descriptors and
// matcher: the device rules run one keypoint after another on the CPU.
#include "akaze/akaze_scale.h"

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace akaze {

// A raw extremum. The octave and the column offset are kept apart (packed
// into one float, an offset of exactly 1 would read back as the next octave).
struct RawKeypoint {
    float x = 0, y = 0;  // pixel of the level times 2^octave
    float size = 0;      // 2 sigma factor, negative when the refinement failed
    float ox = 0, oy = 0;
    float response = 0;
    int octave = 0;
    int level = 0;
};

inline int levelOf(const RawKeypoint& k) { return k.level; }

// Derivatives and Hessian response of one level's smoothed image at step d.
FOCUSMERGEENGINE_EXPORT void HostLevelResponse(const cv::Mat& smoothed, int d, cv::Mat& lx, cv::Mat& ly,
                                               cv::Mat& response);
// The strict maxima above the threshold of one level, in row order.
FOCUSMERGEENGINE_EXPORT std::vector<RawKeypoint> HostCollectExtrema(const cv::Mat& response, float threshold,
                                                                    int level, int octave, float sizeParameter);
// Sorted order of one level's raw keypoints: by row, then column.
FOCUSMERGEENGINE_EXPORT void HostSortLevel(std::vector<RawKeypoint>& keypoints, int begin, int end);
// Neighbour lists (rows of 49: 1 + count, then indices) of sorted raw
// keypoints with the given level ends.
FOCUSMERGEENGINE_EXPORT std::vector<int> HostFindNeighbours(const std::vector<RawKeypoint>& sorted,
                                                            const std::vector<int>& levelEnds);
// Status after the suppression rounds: own index kept, -2 suppressed, -1 undecided.
FOCUSMERGEENGINE_EXPORT std::vector<int> HostSuppressionStatus(const std::vector<RawKeypoint>& sorted,
                                                               const std::vector<int>& neighbours);
// The kept keypoints with their final positions, in sorted order; `angles`
// are what the keypoint buffer held at the output positions.
FOCUSMERGEENGINE_EXPORT std::vector<cv::KeyPoint> HostCompact(const std::vector<RawKeypoint>& sorted,
                                                              const std::vector<int>& status,
                                                              const std::vector<RawKeypoint>& unsorted);
// The `keep` strongest, strongest first, equal responses in index order;
// unchanged when there are no more than that.
FOCUSMERGEENGINE_EXPORT std::vector<cv::KeyPoint> HostKeepStrongest(const std::vector<cv::KeyPoint>& keypoints,
                                                                    int keep);

struct HostDetection {
    std::vector<cv::Mat> lx, ly;  // per level
    std::vector<cv::KeyPoint> keypoints;
};
FOCUSMERGEENGINE_EXPORT HostDetection HostDetectKeypoints(const HostScaleSpace& space, DetectorOptions options);

// The two value indices of every descriptor comparison (486 used, 488 entries).
struct ComparisonTables {
    std::array<int, 488> first{};
    std::array<int, 488> second{};
};
FOCUSMERGEENGINE_EXPORT const ComparisonTables& BuildComparisonTables();

FOCUSMERGEENGINE_EXPORT float HostOrientation(const cv::KeyPoint& kp, const cv::Mat& lx, const cv::Mat& ly);
// The 87 cell sums of one keypoint.
FOCUSMERGEENGINE_EXPORT std::array<float, 87> HostDescriptorValues(const cv::KeyPoint& kp, float angle,
                                                                  const cv::Mat& lt, const cv::Mat& lx,
                                                                  const cv::Mat& ly, int patternSize);
FOCUSMERGEENGINE_EXPORT void HostBuildDescriptor(const std::array<float, 87>& values, uint8_t* row);

// Keeps the 3072 strongest and describes them: descriptors of 61 bytes per
// row; the keypoints keep the angle they had before their orientation.
FOCUSMERGEENGINE_EXPORT void HostDescribe(const HostScaleSpace& space, const HostDetection& detection,
                                          const DetectorOptions& options, std::vector<cv::KeyPoint>& keypoints,
                                          cv::Mat& descriptors);

// Nearest and second-nearest train row of every query row by the matcher's
// rules; the pairs passing the ratio test, in query order.
FOCUSMERGEENGINE_EXPORT void HostRatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                                            std::vector<std::vector<cv::DMatch>>& result);

}  // namespace akaze
