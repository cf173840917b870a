#pragma once
// Runs of the GPU stitching paths against the CPU path: a path is anything
// that stitches one frame with the arguments of stichingImagedJoint.
#include "TileMerge.h"
#include "flow/stitch_flow.h"
#include "opencl_test_rig.h"
#include "stitch_fixture.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fixture {

struct StitchCall {
    int rc = 0;
    StitchFlags flags{};
    uint64_t topLeft = 0, bottomRight = 0;
    cv::Mat panorama;
};

// Stitches `current` (with `reference` on a new panorama, continuing = 0).
using StitchFn = std::function<StitchCall(const uint8_t* reference, const uint8_t* current, bool continuing,
                                          int hintX, int hintY, bool overlapOnly)>;

inline StitchFn flowStitcher(tile::StitchFlow& flow, tile::StitchModes modes = {})
{
    return [&flow, modes](const uint8_t* reference, const uint8_t* current, bool continuing, int hx, int hy,
                          bool overlapOnly) {
        StitchCall c;
        c.rc = flow.stitch(reference, current, continuing ? 1 : 0, 1, hx, hy, overlapOnly, modes, &c.topLeft,
                           &c.bottomRight, &c.panorama, &c.flags);
        return c;
    };
}

inline int32_t boxX(uint64_t word) { return static_cast<int32_t>(word & 0xFFFFFFFFu); }
inline int32_t boxY(uint64_t word) { return static_cast<int32_t>(word >> 32); }

// A stage path over one textured image: each frame is matched against the
// one before. The hint of a frame is its true offset.
struct PathRun {
    std::vector<StitchCall> calls;  // one per frame after the first
};

inline PathRun runPath(const StitchFn& stitch, const cv::Mat& source, const std::vector<cv::Point>& origins, int rows,
                       int cols, bool overlapOnly)
{
    PathRun run;
    std::vector<uint8_t> previous = cutFrame(source, origins[0].x, origins[0].y, rows, cols);
    for (size_t i = 1; i < origins.size(); ++i) {
        const auto frame = cutFrame(source, origins[i].x, origins[i].y, rows, cols);
        const cv::Point step = origins[i] - origins[i - 1];
        run.calls.push_back(stitch(i == 1 ? previous.data() : nullptr, frame.data(), i > 1, step.x, step.y,
                                   overlapOnly));
        run.calls.back().panorama = run.calls.back().panorama.clone();
    }
    return run;
}

// How far two panoramas of one size differ: the largest byte difference and
// the share of bytes that differ at all.
struct PanoramaDifference {
    double largest = 0;
    double share = 0;
};

inline PanoramaDifference compare(const cv::Mat& a, const cv::Mat& b)
{
    PanoramaDifference d;
    if (a.size() != b.size() || a.type() != b.type()) {
        d.largest = 255;
        d.share = 1;
        return d;
    }
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    cv::minMaxLoc(diff.reshape(1), nullptr, &d.largest);
    d.share = static_cast<double>(cv::countNonZero(diff.reshape(1))) / static_cast<double>(diff.total() * diff.channels());
    return d;
}

// Every frame of a GPU path's run against the CPU path's: the same offsets
// and content box, and a panorama that differs by at most 1 in under 0.1 %
// of its bytes (the device computes the blend weights in double precision,
// so a weight may be one lower where the single-precision quotient rounds
// up).
inline void expectLikeTheCpuPath(const PathRun& expected, const PathRun& got)
{
    ASSERT_EQ(got.calls.size(), expected.calls.size());
    for (size_t i = 0; i < got.calls.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        const auto &e = expected.calls[i], &g = got.calls[i];
        ASSERT_EQ(g.rc, 0);
        EXPECT_EQ(g.flags.offset.x, e.flags.offset.x);
        EXPECT_EQ(g.flags.offset.y, e.flags.offset.y);
        EXPECT_EQ(g.flags.stitch_flags, 1);
        EXPECT_EQ(g.flags.position.x, e.flags.position.x);
        EXPECT_EQ(g.flags.position.y, e.flags.position.y);
        EXPECT_EQ(g.topLeft, e.topLeft);
        EXPECT_EQ(g.bottomRight, e.bottomRight);
        const auto d = compare(g.panorama, e.panorama);
        EXPECT_LE(d.largest, 1);
        EXPECT_LT(d.share, 1e-3);
    }
}

// A flat scene with `blobs` bright rectangles: few corners, so that the
// number of consensus inliers is small and known.
inline cv::Mat blobScene(int rows, int cols, int type, int blobs, unsigned seed)
{
    cv::RNG rng(seed);
    cv::Mat image(rows, cols, type, cv::Scalar::all(90));
    for (int i = 0; i < blobs; ++i) {
        const cv::Point c(rng.uniform(10, cols - 30), rng.uniform(10, rows - 30));
        const cv::Scalar colour(rng.uniform(140, 250), rng.uniform(140, 250), rng.uniform(140, 250));
        cv::rectangle(image, c, c + cv::Point(rng.uniform(6, 20), rng.uniform(6, 20)), colour, cv::FILLED);
    }
    return image;
}

// Blob scenes whose 200 x 260 frames, 60 columns apart, match with exactly
// 10 and exactly 9 consensus inliers.
struct InlierCase {
    int inliers, blobs;
    unsigned seed;
};
constexpr InlierCase kTenInliers{10, 4, 8};
constexpr InlierCase kNineInliers{9, 5, 29};
constexpr int kBlobRows = 200, kBlobCols = 260, kBlobShift = 60;

inline std::vector<uint8_t> blobFrame(const InlierCase& c, int x)
{
    return cutFrame(blobScene(kBlobRows, kBlobCols + kBlobShift, CV_8UC1, c.blobs, c.seed), x, 0, kBlobRows,
                    kBlobCols);
}

inline int threadCount()
{
    return static_cast<int>(procStatusNumber("Threads:"));
}

}  // namespace fixture
