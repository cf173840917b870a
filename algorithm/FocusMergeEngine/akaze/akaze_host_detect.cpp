/*
 * Turns a scale space into keypoints, binary descriptors and ratio-tested matches, one element
 * after another on the CPU. Detection computes derivatives and a Hessian response per level,
 * collects extrema, sorts them within their level, links close ones and lets them compete in
 * rounds before the survivors are compacted. Description then takes the strongest survivors, finds
 * an angle for each and samples the level images again, so the derivative images stored at
 * detection must accompany the keypoints. Matching needs only the two descriptor matrices. The
 * level index ties the stages together: it travels from the raw keypoint into class_id and selects
 * the images there.
 */
#include "akaze/akaze_host_detect.h"

#include "akaze/HammingMatcher.h"
#include "akaze/akaze_detect_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>

namespace akaze {

namespace {

// Row stride in elements rather than bytes, because the shared rules index float pointers with it.
int pitchOf(const cv::Mat& m) { return static_cast<int>(m.step1()); }

// Upper bound on suppression rounds. A keypoint still undecided at the bound keeps status -1,
// which HostCompact drops.
constexpr int kMaxRounds = 10000;

}  // namespace

// The step d must be smaller than both width and height: the border mirroring folds only once, so
// a larger step would index outside the image.
void HostLevelResponse(const cv::Mat& smoothed, int d, cv::Mat& lx, cv::Mat& ly, cv::Mat& response)
{
    const int w = smoothed.cols, h = smoothed.rows, p = pitchOf(smoothed);
    lx.create(h, w, CV_32F);
    ly.create(h, w, CV_32F);
    response.create(h, w, CV_32F);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            lx.at<float>(y, x) = xDifference(smoothed.ptr<float>(), p, w, h, x, y, d);
            ly.at<float>(y, x) = yDifference(smoothed.ptr<float>(), p, w, h, x, y, d);
        }
    // A separate pass is needed because the Hessian reads lx and ly up to d rows below y, which
    // must already be filled.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            response.at<float>(y, x) = hessianAt(lx.ptr<float>(), ly.ptr<float>(), pitchOf(lx), w, h, x, y, d);
}

std::vector<RawKeypoint> HostCollectExtrema(const cv::Mat& response, float threshold, int level, int octave,
                                            float sizeParameter)
{
    std::vector<RawKeypoint> raw;
    const int p = pitchOf(response);
    const float scale = static_cast<float>(1 << octave);
    for (int y = 0; y < response.rows; ++y)
        for (int x = 0; x < response.cols; ++x) {
            if (!isExtremum(response.ptr<float>(), p, response.cols, response.rows, x, y, threshold))
                continue;
            const Offset o = refineExtremum(response.ptr<float>(), p, x, y);
            RawKeypoint k;
            // Stored in octave-0 pixels so that levels of different octaves can be compared:
            // column 10 of octave 2 becomes 40. The subpixel offset stays separate, in level
            // pixels, until HostCompact.
            k.x = static_cast<float>(x) * scale;
            k.y = static_cast<float>(y) * scale;
            const float size = static_cast<float>(2.0 * static_cast<double>(sizeParameter));
            // A failed refinement is marked by the sign instead of being dropped here. Such a
            // keypoint gets an empty neighbour row but can still be listed by others and compete
            // with them; HostCompact removes it afterwards.
            k.size = o.ok ? size : -size;
            k.ox = o.ox;
            k.oy = o.oy;
            k.response = response.at<float>(y, x);
            k.octave = octave;
            k.level = level;
            raw.push_back(k);
        }
    return raw;
}

// Row order matters beyond presentation: neighbourRow stops scanning once the row distance exceeds
// its radius. The keys are narrowed to 16 bits, so the order holds for coordinates up to 32767.
void HostSortLevel(std::vector<RawKeypoint>& keypoints, int begin, int end)
{
    std::stable_sort(keypoints.begin() + begin, keypoints.begin() + end,
                     [](const RawKeypoint& a, const RawKeypoint& b) {
                         const auto ya = static_cast<int16_t>(static_cast<int>(a.y));
                         const auto yb = static_cast<int16_t>(static_cast<int>(b.y));
                         if (ya != yb)
                             return ya < yb;
                         return static_cast<int16_t>(static_cast<int>(a.x)) < static_cast<int16_t>(static_cast<int>(b.x));
                     });
}

// Row i starts at i * 49, and entries beyond its count stay 0. The listed indices are always
// smaller than i, which is what lets the suppression rounds progress.
std::vector<int> HostFindNeighbours(const std::vector<RawKeypoint>& sorted, const std::vector<int>& levelEnds)
{
    std::vector<int> rows(sorted.size() * kNeighbourRow, 0);
    for (size_t i = 0; i < sorted.size(); ++i)
        neighbourRow(sorted.data(), levelEnds.data(), static_cast<int>(i), &rows[i * kNeighbourRow]);
    return rows;
}

// Each round first judges undecided keypoints against the statuses left by the previous round,
// then writes results. Example: 1 lists 0, 2 lists 1 and 0, responses 5, 7, 6. Round one keeps 0;
// round two lets 1 beat 0; round three has 2 lose to 1; round four finds nothing undecided and
// stops. The lowest undecided index has only decided neighbours, so every round settles at least
// one keypoint.
std::vector<int> HostSuppressionStatus(const std::vector<RawKeypoint>& sorted, const std::vector<int>& neighbours)
{
    const int n = static_cast<int>(sorted.size());
    std::vector<int> status(static_cast<size_t>(n), -1), rival(static_cast<size_t>(n));
    std::vector<uint8_t> flag(static_cast<size_t>(n));
    for (int round = 0; round < kMaxRounds; ++round) {
        std::fill(rival.begin(), rival.end(), n + 1);
        std::fill(flag.begin(), flag.end(), uint8_t(1));
        bool undecided = false;
        for (int i = 0; i < n; ++i) {
            if (status[static_cast<size_t>(i)] != -1)
                continue;
            undecided = true;
            const int* row = &neighbours[static_cast<size_t>(i) * kNeighbourRow];
            bool ended = true;
            int firstKept = n + 1;
            for (int e = 1; e < row[0]; ++e) {
                const int j = row[e];
                const int s = status[static_cast<size_t>(j)];
                // An undecided neighbour postpones the decision to a later round, even if a kept
                // one was already seen.
                if (s == -1) {
                    flag[static_cast<size_t>(i)] = 0;
                    ended = false;
                    break;
                }
                if (s >= 0) {
                    flag[static_cast<size_t>(i)] = 0;
                    firstKept = std::min(firstKept, j);
                }
            }
            // Here firstKept is a real index, since a cleared flag without a break means a kept
            // neighbour was found. Several keypoints may challenge the same one; the lowest index
            // goes first and the others wait for another round.
            if (ended && !flag[static_cast<size_t>(i)])
                rival[static_cast<size_t>(firstKept)] = std::min(rival[static_cast<size_t>(firstKept)], i);
        }
        // No neighbour is kept or undecided, so nothing competes with this keypoint.
        for (int i = 0; i < n; ++i)
            if (status[static_cast<size_t>(i)] == -1 && flag[static_cast<size_t>(i)])
                status[static_cast<size_t>(i)] = i;
        for (int k = 0; k < n; ++k) {
            const int j = rival[static_cast<size_t>(k)];
            if (j == n + 1 || status[static_cast<size_t>(j)] != -1 || flag[static_cast<size_t>(j)])
                continue;
            // The comparison is strict, so on equal responses the already kept keypoint k stays.
            if (sorted[static_cast<size_t>(j)].response > sorted[static_cast<size_t>(k)].response) {
                status[static_cast<size_t>(j)] = j;
                status[static_cast<size_t>(k)] = -2;
            } else {
                status[static_cast<size_t>(j)] = -2;
            }
        }
        if (!undecided)
            break;
    }
    return status;
}

std::vector<cv::KeyPoint> HostCompact(const std::vector<RawKeypoint>& sorted, const std::vector<int>& status,
                                      const std::vector<RawKeypoint>& unsorted)
{
    std::vector<cv::KeyPoint> kept;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const RawKeypoint& k = sorted[i];
        if (status[i] < 0 || k.size < 0)
            continue;
        const float scale = static_cast<float>(1 << k.octave);
        cv::KeyPoint out;
        // For example, x = 40 at octave 2 with offset 0.25 gives 4 * (10 + 0.25) = 41.
        out.pt.x = keptCoordinate(k.x, scale, k.ox);
        out.pt.y = keptCoordinate(k.y, scale, k.oy);
        out.size = k.size;
        out.response = k.response;
        out.octave = k.octave;
        // HostDescribe uses this as the index of the level images.
        out.class_id = k.level;
        // The angle is not written here: what the buffer held at this position stays.
        out.angle = unsorted[kept.size()].oy;
        // Must follow the angle assignment, which uses the current size as the output position.
        kept.push_back(out);
    }
    return kept;
}

std::vector<cv::KeyPoint> HostKeepStrongest(const std::vector<cv::KeyPoint>& keypoints, int keep)
{
    if (static_cast<int>(keypoints.size()) <= keep)
        return keypoints;
    std::vector<int> order(keypoints.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorting indices leaves the input untouched. Inputs that fit within keep returned earlier, so
    // their order is not by strength.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return keypoints[static_cast<size_t>(a)].response > keypoints[static_cast<size_t>(b)].response;
    });
    std::vector<cv::KeyPoint> out;
    for (int k = 0; k < keep; ++k)
        out.push_back(keypoints[static_cast<size_t>(order[static_cast<size_t>(k)])]);
    return out;
}

HostDetection HostDetectKeypoints(const HostScaleSpace& space, DetectorOptions options)
{
    HostDetection d;
    const auto levels = BuildScaleLevels(options);
    const float threshold = std::max(options.detectorThreshold, options.minDetectorThreshold);
    std::vector<RawKeypoint> raw;
    std::vector<int> ends;
    for (size_t l = 0; l < levels.size() && l < space.smoothed.size(); ++l) {
        const int o = static_cast<int>(levels[l].octave);
        // Declared inside the loop on purpose: cv::Mat copies share pixels, so reusing these
        // across levels of equal size would overwrite the derivatives already stored in d.
        cv::Mat lx, ly, response;
        HostLevelResponse(space.smoothed[l], derivativeStep(levels[l].sigma, options.derivativeFactor, o), lx, ly,
                          response);
        const auto found = HostCollectExtrema(response, threshold, static_cast<int>(l), o,
                                              levels[l].sigma * options.derivativeFactor);
        raw.insert(raw.end(), found.begin(), found.end());
        // Cumulative end, so level l occupies ends[l - 1] up to ends[l], also when it has no
        // extrema.
        ends.push_back(static_cast<int>(raw.size()));
        d.lx.push_back(lx);
        d.ly.push_back(ly);
    }
    // The unsorted list is kept because HostCompact reads it by output position.
    std::vector<RawKeypoint> sorted = raw;
    for (size_t l = 0; l < ends.size(); ++l)
        HostSortLevel(sorted, l == 0 ? 0 : ends[l - 1], ends[l]);
    const auto neighbours = HostFindNeighbours(sorted, ends);
    d.keypoints = HostCompact(sorted, HostSuppressionStatus(sorted, neighbours), raw);
    return d;
}

const ComparisonTables& BuildComparisonTables()
{
    static const ComparisonTables tables = [] {
        ComparisonTables t;
        int m = 0;
        // Cell ranges of the 2x2, 3x3 and 4x4 grids. Their 6 + 36 + 120 pairs times 3 channels
        // make 486 comparisons; the last two table entries stay 0 and are not read by
        // descriptorByte. Pairing only within a grid compares sums over equal sample counts, so no
        // averaging is needed.
        const int grids[3][2] = {{0, 4}, {4, 13}, {13, 29}};
        for (const auto& g : grids)
            for (int channel = 0; channel < 3; ++channel)
                for (int a = g[0]; a < g[1]; ++a)
                    for (int b = a + 1; b < g[1]; ++b) {
                        // Cells 4 and 5 in channel 1 give values 13 and 16. The loop order fixes
                        // the bit position, so changing it makes descriptors incompatible with
                        // ones built before.
                        t.first[static_cast<size_t>(m)] = 3 * a + channel;
                        t.second[static_cast<size_t>(m)] = 3 * b + channel;
                        ++m;
                    }
        return t;
    }();
    return tables;
}

namespace {
// The view borrows the pixels, so the matrix must outlive it.
LevelView viewOf(const cv::Mat& m) { return {m.ptr<float>(), m.cols, m.rows, pitchOf(m)}; }
}  // namespace

// Position and size are scaled down by the octave, so lx and ly must have that octave's
// resolution.
float HostOrientation(const cv::KeyPoint& kp, const cv::Mat& lx, const cv::Mat& ly)
{
    return orientationOf(kp.pt.x, kp.pt.y, kp.size, kp.octave, viewOf(lx), viewOf(ly));
}

// With patternSize 10 the cells are 10, 7 and 5 samples wide, and 21 x 21 samples cover all three
// grids.
std::array<float, 87> HostDescriptorValues(const cv::KeyPoint& kp, float angle, const cv::Mat& lt, const cv::Mat& lx,
                                           const cv::Mat& ly, int patternSize)
{
    std::array<float, 87> values{};
    descriptorValues(kp.pt.x, kp.pt.y, kp.size, kp.octave, angle, viewOf(lt), viewOf(lx), viewOf(ly), patternSize,
                     values.data());
    return values;
}

// Writes 61 bytes to row; the last byte carries 6 comparisons and leaves its top two bits 0.
void HostBuildDescriptor(const std::array<float, 87>& values, uint8_t* row)
{
    const ComparisonTables& t = BuildComparisonTables();
    for (int b = 0; b < kDescriptorBytes; ++b)
        row[b] = descriptorByte(values.data(), t.first.data(), t.second.data(), b);
}

void HostDescribe(const HostScaleSpace& space, const HostDetection& detection, const DetectorOptions& options,
                  std::vector<cv::KeyPoint>& keypoints, cv::Mat& descriptors)
{
    const int keep = std::min(static_cast<int>(detection.keypoints.size()), kKeepStrongest);
    keypoints = HostKeepStrongest(detection.keypoints, keep);
    descriptors = cv::Mat::zeros(static_cast<int>(keypoints.size()), kDescriptorBytes, CV_8U);
    for (size_t k = 0; k < keypoints.size(); ++k) {
        const cv::KeyPoint& kp = keypoints[k];
        const size_t l = static_cast<size_t>(kp.class_id);
        const float angle = HostOrientation(kp, detection.lx[l], detection.ly[l]);
        const auto values = HostDescriptorValues(kp, angle, space.evolving[l], detection.lx[l], detection.ly[l],
                                                 options.patternSize);
        HostBuildDescriptor(values, descriptors.ptr<uint8_t>(static_cast<int>(k)));
    }
}

void HostRatioMatch(const cv::Mat& query, const cv::Mat& train, float ratio,
                    std::vector<std::vector<cv::DMatch>>& result)
{
    result.clear();
    // Widens rows to eight 64-bit words for hammingDistance. The zero padding is equal on both
    // sides and adds no distance; rows may have at most 64 columns.
    auto padded = [](const cv::Mat& m) {
        std::vector<uint64_t> rows(static_cast<size_t>(m.rows) * 8, 0);
        for (int r = 0; r < m.rows; ++r)
            std::memcpy(&rows[static_cast<size_t>(r) * 8], m.ptr(r), static_cast<size_t>(m.cols));
        return rows;
    };
    const auto q = padded(query);
    const auto t = padded(train);
    std::vector<cv::DMatch> matches;
    for (int row = 0; row < query.rows; ++row) {
        // Train row j goes to slot j % 32, and this split decides ties. If rows 1 and 32 are both
        // nearest at distance 40, slot 0 holds row 32 and wins the final merge, leaving row 1
        // second, whereas a plain scan would put row 1 first.
        Candidates threads[32];
        for (int th = 0; th < 32; ++th)
            for (int j = th; j < train.rows; j += 32)
                offer(threads[th], hammingDistance(&q[static_cast<size_t>(row) * 8], &t[static_cast<size_t>(j) * 8]), j);
        for (int stride = 16; stride >= 1; stride /= 2)
            for (int th = 0; th < stride; ++th)
                mergeCandidates(threads[th], threads[th + stride]);
        // Two consecutive entries per query row, nearest first. With fewer than two train rows,
        // the unfilled places keep index 0 and distance 512.
        matches.emplace_back(row, threads[0].i1, 0, static_cast<float>(threads[0].d1));
        matches.emplace_back(row, threads[0].i2, 0, static_cast<float>(threads[0].d2));
    }
    KeepRatioPassing(matches.data(), query.rows, ratio, result);
}

}  // namespace akaze
