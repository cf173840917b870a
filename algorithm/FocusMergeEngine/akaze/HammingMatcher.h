#pragma once
// The device matcher of 61-byte descriptors: the nearest and second-nearest
// train row of every query row by Hamming distance, kept when they pass a
// distance-ratio test. A work area that grows on demand and keeps its
// buffers until destroyed; one caller at a time.
#include "focusmergeengine_export.h"

#include <opencv2/core.hpp>

#include <cstddef>
#include <vector>

struct FOCUSMERGEENGINE_EXPORT HammingMatcher {
    int queryCapacity = 0;
    unsigned char* queryBuffer = nullptr;  // device, pitched rows of 64 bytes
    int trainCapacity = 0;
    unsigned char* trainBuffer = nullptr;
    cv::DMatch* deviceMatches = nullptr;  // 2 per query row: nearest, second-nearest
    cv::DMatch* hostMatches = nullptr;
    size_t pitch = 0;

    HammingMatcher() = default;
    HammingMatcher(const HammingMatcher&) = delete;
    HammingMatcher& operator=(const HammingMatcher&) = delete;
    ~HammingMatcher();

    // One (nearest, second-nearest) list per query row whose distance ratio
    // is below `ratio`, in query order. Both matrices hold continuous rows of
    // 61 bytes.
    void RatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                    std::vector<std::vector<cv::DMatch>>& result);
};

namespace akaze {
// The ratio test over the match list: (nearest, second) of each query row
// kept when ratio > nearest / second (0 / 0 is not kept).
FOCUSMERGEENGINE_EXPORT void KeepRatioPassing(const cv::DMatch* matches, int queryRows, float ratio,
                                              std::vector<std::vector<cv::DMatch>>& result);
}  // namespace akaze
