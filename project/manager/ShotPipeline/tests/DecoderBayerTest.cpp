// Colour reconstruction of Bayer frames in all four phases, checked against
// OpenCV's bilinear demosaic (red and blue everywhere inside, green at red and
// blue sites; green at green sites is smoothed here by design).
#include "DecoderBayer.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Phase
{
    uint32_t code8;    // PFNC 8-bit code
    uint32_t code16;   // PFNC 16-bit code
    int opencvCode;    // OpenCV names the pattern one pixel further on
    const char* name;
};

const Phase kPhases[] = {
    {0x01080009, 0x0110002F, cv::COLOR_BayerBG2BGR, "RG"},
    {0x01080008, 0x0110002E, cv::COLOR_BayerGB2BGR, "GR"},
    {0x0108000A, 0x01100030, cv::COLOR_BayerGR2BGR, "GB"},
    {0x0108000B, 0x01100031, cv::COLOR_BayerRG2BGR, "BG"},
};

// Red, green or blue site of (y, x) in a phase named by its top-left cell.
char SiteColour(const char* name, int y, int x)
{
    const char cell[2][2] = {{name[0], name[1]}, {name[0] == 'G' ? name[1] == 'R' ? 'B' : 'R' : 'G',
                                                  name[0] == 'G' ? 'G' : name[0] == 'R' ? 'B' : 'R'}};
    return cell[y & 1][x & 1];
}

cv::Mat Decode(const cv::Mat& raw, uint32_t code, bool swap)
{
    cv::Mat out(raw.size(), CV_MAKETYPE(raw.depth(), 3), cv::Scalar::all(0));
    DecoderBayer d;
    d.SetSwapRedBlue(swap ? 1 : 0);
    EXPECT_TRUE(d.Reconstruct(out.data, raw.data, raw.cols, raw.rows, int(raw.elemSize()), code));
    return out;
}

} // namespace

TEST(DecoderBayer, UniformFramesStayUniformInEveryPhaseAndDepth)
{
    for (const Phase& p : kPhases)
        for (int depth : {CV_8U, CV_16U}) {
            const double value = depth == CV_8U ? 173 : 40000;
            const cv::Mat raw(7, 9, depth, cv::Scalar(value)); // odd sizes: a single site at row ends
            const cv::Mat out = Decode(raw, depth == CV_8U ? p.code8 : p.code16, false);
            cv::Mat diff;
            cv::absdiff(out, cv::Scalar::all(value), diff);
            EXPECT_EQ(cv::countNonZero(diff.reshape(1)), 0) << p.name << " depth " << depth;
        }
}

TEST(DecoderBayer, SwapPutsAPureRedSceneIntoTheThirdChannel)
{
    for (const Phase& p : kPhases) {
        cv::Mat raw(8, 10, CV_16U, cv::Scalar(0));
        for (int y = 0; y < raw.rows; ++y)
            for (int x = 0; x < raw.cols; ++x)
                if (SiteColour(p.name, y, x) == 'R')
                    raw.at<uint16_t>(y, x) = 4095;
        const cv::Mat swapped = Decode(raw, p.code16, true);
        const cv::Mat plain = Decode(raw, p.code16, false);
        for (int y = 0; y < raw.rows; ++y)
            for (int x = 0; x < raw.cols; ++x) {
                ASSERT_EQ(swapped.at<cv::Vec3w>(y, x), cv::Vec3w(0, 0, 4095)) << p.name << " " << y << "," << x;
                ASSERT_EQ(plain.at<cv::Vec3w>(y, x), cv::Vec3w(4095, 0, 0)) << p.name << " " << y << "," << x;
            }
    }
}

TEST(DecoderBayer, UnknownCodeOrNullBufferLeavesTheDestination)
{
    std::vector<uint8_t> raw(16, 9), out(48, 0xAA);
    DecoderBayer d;
    EXPECT_FALSE(d.Reconstruct(out.data(), raw.data(), 4, 4, 1, 0x01080001)); // Mono8
    EXPECT_FALSE(d.Reconstruct(out.data(), raw.data(), 4, 4, 2, 0x010C0006)); // Mono12Packed
    EXPECT_FALSE(d.Reconstruct(out.data(), nullptr, 4, 4, 1, 0x01080009));
    EXPECT_FALSE(d.Reconstruct(nullptr, raw.data(), 4, 4, 1, 0x01080009));
    EXPECT_EQ(out, std::vector<uint8_t>(48, 0xAA));
}

TEST(DecoderBayer, PhaseNamingPinnedOnAFourByFourFrame)
{
    // PFNC BayerRG (R at the top-left) is what OpenCV calls BayerBG.
    const uint8_t values[16] = {200, 10, 180, 12, 14, 60, 16, 70, 160, 18, 140, 20, 22, 80, 24, 90};
    const cv::Mat raw(4, 4, CV_8U, const_cast<uint8_t*>(values));
    const cv::Mat ours = Decode(raw, 0x01080009, true); // blue, green, red like OpenCV
    cv::Mat theirs;
    cv::cvtColor(raw, theirs, cv::COLOR_BayerBG2BGR);
    // (1, 1) is a blue site: blue is its own sample, red the mean of the four
    // red corners, green the mean of the four direct neighbours.
    EXPECT_EQ(ours.at<cv::Vec3b>(1, 1), cv::Vec3b(60, (10 + 18 + 14 + 16 + 2) / 4, (200 + 180 + 160 + 140 + 2) / 4));
    for (int y = 1; y <= 2; ++y)
        for (int x = 1; x <= 2; ++x) {
            EXPECT_EQ(ours.at<cv::Vec3b>(y, x)[0], theirs.at<cv::Vec3b>(y, x)[0]) << y << "," << x;
            EXPECT_EQ(ours.at<cv::Vec3b>(y, x)[2], theirs.at<cv::Vec3b>(y, x)[2]) << y << "," << x;
        }
}

TEST(DecoderBayer, InteriorMatchesOpenCvBilinear)
{
    cv::RNG rng(12345);
    for (const Phase& p : kPhases)
        for (int depth : {CV_8U, CV_16U}) {
            cv::Mat raw(37, 50, depth);
            rng.fill(raw, cv::RNG::UNIFORM, 0, depth == CV_8U ? 256 : 65536);
            const cv::Mat ours = Decode(raw, depth == CV_8U ? p.code8 : p.code16, true);
            cv::Mat theirs;
            cv::cvtColor(raw, theirs, p.opencvCode);
            int checked = 0;
            for (int y = 1; y < raw.rows - 1; ++y)
                for (int x = 1; x < raw.cols - 1; ++x) {
                    const bool greenSite = SiteColour(p.name, y, x) == 'G';
                    for (int c = 0; c < 3; ++c) {
                        if (c == 1 && greenSite)
                            continue;
                        const int a = depth == CV_8U ? ours.at<cv::Vec3b>(y, x)[c] : ours.at<cv::Vec3w>(y, x)[c];
                        const int b = depth == CV_8U ? theirs.at<cv::Vec3b>(y, x)[c] : theirs.at<cv::Vec3w>(y, x)[c];
                        ASSERT_EQ(a, b) << p.name << " depth " << depth << " at " << y << "," << x << " c" << c;
                        ++checked;
                    }
                }
            EXPECT_GT(checked, 35 * 48 * 2);
        }
}

// Green at a green site is (4 C + NW + NE + SW + SE) >> 3, except the first
// interior pixel of a row whose first interior pixel is green: it keeps its
// own sample. The OpenCV comparison leaves exactly these pixels out.
TEST(DecoderBayer, GreenAtGreenSitesWeighsItselfFourTimesAndItsDiagonalsOnce)
{
    // BayerRG8: red at (0, 0), green wherever row + column is odd.
    cv::Mat raw(5, 5, CV_8U, cv::Scalar(0));
    int next = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            if ((y + x) & 1)
                raw.at<uint8_t>(y, x) = uint8_t((37 * next * next + 11) % 230 + 10), ++next;
    const cv::Mat out = Decode(raw, 0x01080009, false);
    const auto g = [&](int y, int x) { return int(raw.at<uint8_t>(y, x)); };
    const auto smoothed = [&](int y, int x) {
        return (4 * g(y, x) + g(y - 1, x - 1) + g(y - 1, x + 1) + g(y + 1, x - 1) + g(y + 1, x + 1)) >> 3;
    };
    for (const cv::Point site : {cv::Point(2, 1), cv::Point(3, 2), cv::Point(2, 3)}) { // (x, y)
        ASSERT_NE(g(site.y, site.x), smoothed(site.y, site.x)) << site;
        EXPECT_EQ(int(out.at<cv::Vec3b>(site)[1]), smoothed(site.y, site.x)) << site;
    }
    // Row 2 is a red row: its first interior pixel (2, 1) is green and keeps it.
    ASSERT_NE(g(2, 1), smoothed(2, 1));
    EXPECT_EQ(int(out.at<cv::Vec3b>(2, 1)[1]), g(2, 1));
}

TEST(DecoderBayer, AFrameOfManyRowBandsOnWorkerThreadsMatchesOpenCv)
{
    // Large enough for several bands of rows on four worker threads: every
    // band boundary lies inside, and the outer rows are copied once all bands
    // are done.
    const int threads = cv::getNumThreads();
    cv::setNumThreads(4);
    cv::RNG rng(99);
    for (int depth : {CV_8U, CV_16U}) {
        cv::Mat raw(333, 1030, depth);
        rng.fill(raw, cv::RNG::UNIFORM, 0, depth == CV_8U ? 256 : 65536);
        const cv::Mat ours = Decode(raw, depth == CV_8U ? 0x01080009 : 0x0110002F, true);
        cv::Mat theirs;
        cv::cvtColor(raw, theirs, cv::COLOR_BayerBG2BGR);
        const cv::Rect inside(1, 1, raw.cols - 2, raw.rows - 2);
        std::vector<cv::Mat> a, b;
        cv::split(ours(inside), a);
        cv::split(theirs(inside), b);
        EXPECT_EQ(cv::countNonZero(a[0] != b[0]), 0) << "depth " << depth;
        EXPECT_EQ(cv::countNonZero(a[2] != b[2]), 0) << "depth " << depth;
        EXPECT_EQ(cv::norm(ours.row(0), ours.row(1), cv::NORM_INF), 0);
        EXPECT_EQ(cv::norm(ours.row(raw.rows - 1), ours.row(raw.rows - 2), cv::NORM_INF), 0);
    }
    cv::setNumThreads(threads);
}
