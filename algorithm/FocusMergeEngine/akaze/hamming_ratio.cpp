/*
 * Filters nearest-neighbour pairs by the ratio of their distances.
 */
#include "akaze/HammingMatcher.h"

namespace akaze {

void KeepRatioPassing(const cv::DMatch* matches, int queryRows, float ratio,
                      std::vector<std::vector<cv::DMatch>>& result)
{
    result.clear();
    for (int q = 0; q < queryRows; ++q) {
        const cv::DMatch& nearest = matches[2 * q];
        const cv::DMatch& second = matches[2 * q + 1];
        // At ratio 0.8, distances 40 and 60 pass (0.67). Two zero distances give NaN, which fails
        // the comparison.
        if (ratio > nearest.distance / second.distance)
            result.push_back({nearest, second});
    }
}

}  // namespace akaze
