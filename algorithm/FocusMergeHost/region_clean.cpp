/*
 * Flips small connected regions of a decision map to the opposite value. Pixels of the class to be
 * left alone are marked first; each remaining pixel then starts a flood fill that collects its
 * region, and the region's size decides its final label. The map itself is written only in a last
 * pass, so the fill works on labels alone.
 */
#include "region_clean.h"

#include <vector>

namespace edf {

void removeSmallRegions(cv::Mat& map, int limit, int mode, RegionConnectivity connectivity)
{
    CV_Assert(map.type() == CV_8UC1 && map.isContinuous());
    const int rows = map.rows;
    const int cols = map.cols;
    const size_t n = map.total();
    uchar* m = map.ptr<uchar>();

    // Label 3: the class this call leaves alone (or a large region), 1: in
    // the walk, 2: a small region to flip.
    std::vector<uchar> label(n, 0);
    for (size_t i = 0; i < n; ++i) {
        // A value of exactly 10 is not kept in either mode, so it can be part of a region in both.
        const bool keep = (mode == 1) ? (m[i] < 10) : (m[i] > 10);
        if (keep)
            label[i] = 3;
    }

    static const int dx[8] = {-1, 1, 0, 0, -1, -1, 1, 1};
    static const int dy[8] = {0, 0, -1, 1, -1, 1, -1, 1};
    const int offsets = connectivity == Connect8 ? 8 : 4;

    std::vector<int> region;
    region.reserve(1024);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const size_t start = static_cast<size_t>(y) * cols + x;
            if (label[start] != 0)
                continue;
            region.clear();
            region.push_back(static_cast<int>(start));
            // Marked when queued, not when visited, so no pixel enters the list twice.
            label[start] = 1;
            // The list is also the queue: size() is read again each round because the body
            // appends.
            for (size_t k = 0; k < region.size(); ++k) {
                const int cy = region[k] / cols;
                const int cx = region[k] % cols;
                for (int o = 0; o < offsets; ++o) {
                    const int nx = cx + dx[o];
                    const int ny = cy + dy[o];
                    if (nx < 0 || ny < 0 || nx >= cols || ny >= rows)
                        continue;
                    const size_t idx = static_cast<size_t>(ny) * cols + nx;
                    if (label[idx] == 0) {
                        label[idx] = 1;
                        region.push_back(static_cast<int>(idx));
                    }
                }
            }
            // Added to the 1 from the walk: 1 + 2 = 3 keeps the region, 1 + 1 = 2 flips it. With a
            // limit of 1000, a region of 1000 pixels flips and one of 1001 stays.
            const uchar add = static_cast<int>(region.size()) > limit ? 2 : 1;
            for (int idx : region)
                label[idx] = static_cast<uchar>(label[idx] + add);
        }
    }

    const uchar flipped = mode == 1 ? 0 : 255;
    for (size_t i = 0; i < n; ++i)
        if (label[i] == 2)
            m[i] = flipped;
}

}  // namespace edf
