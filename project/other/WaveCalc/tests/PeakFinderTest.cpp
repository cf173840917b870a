// Peak finding on spectrum curves: window, candidates, ranking by mode.
#include "WaveCalc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Peaks(std::vector<unsigned int> curve, int count, int halfWindow, float minHeight = 10.0f,
                       int mode = 0)
{
    std::vector<int> peaks{-1}; // stale content must go
    WaveCalc::Findcurvepeak(curve.data(), int(curve.size()), count, peaks, halfWindow, minHeight, mode);
    return peaks;
}

// Four spikes, each on a pedestal filling its window, so that prominence,
// height and prominence / height rank them differently:
//   spike at  4: pedestal   0, top 100 -> prominence 100, height 100, ratio 1.0
//   spike at 10: pedestal 150, top 300 -> prominence 150, height 300, ratio 0.5
//   spike at 16: pedestal 350, top 400 -> prominence  50, height 400, ratio 0.125
//   spike at 22: pedestal  20, top  80 -> prominence  60, height  80, ratio 0.75
std::vector<unsigned int> PedestalCurve()
{
    std::vector<unsigned int> curve(28, 0);
    const struct { int at; unsigned pedestal, top; } spikes[] = {
        {4, 0, 100}, {10, 150, 300}, {16, 350, 400}, {22, 20, 80}};
    for (const auto& s : spikes) {
        for (int i = s.at - 2; i <= s.at + 2; ++i)
            curve[size_t(i)] = s.pedestal;
        curve[size_t(s.at)] = s.top;
    }
    return curve;
}

} // namespace

TEST(PeakFinder, RanksCandidatesByModeWhenThereAreMoreThanAskedFor)
{
    // Mode 3 sums the rankings: the spikes at 4 and 10 both score 6 (the
    // earlier wins the tie), 16 and 22 both 3.
    const struct { int mode; std::vector<int> expected; } rows[] = {
        {0, {10, 4, 22}}, {1, {16, 10, 4}}, {2, {4, 22, 10}}, {3, {4, 10, 16}}};
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, Peaks(PedestalCurve(), 3, 2, 10.0f, row.mode)) << "mode " << row.mode;
    // No more candidates than asked for: all of them, ascending, whatever the mode.
    EXPECT_EQ((std::vector<int>{4, 10, 16, 22}), Peaks(PedestalCurve(), 10, 2, 10.0f, 1));
    EXPECT_EQ((std::vector<int>{4, 10, 16, 22}), Peaks(PedestalCurve(), 4, 2, 10.0f, 2));
}

TEST(PeakFinder, EightSpikesComeBackAscendingOrBestFirst)
{
    std::vector<unsigned int> curve(100, 5);
    const int heights[8] = {300, 900, 100, 700, 500, 800, 200, 600};
    for (int k = 0; k < 8; ++k)
        curve[size_t(10 + 10 * k)] = unsigned(heights[k]);
    EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80}), Peaks(curve, 10, 3));
    EXPECT_EQ((std::vector<int>{20, 60, 40}), Peaks(curve, 3, 3, 10.0f, 1));
}

TEST(PeakFinder, AutomaticHalfWindowIsHalfTheCurveOverCountPlusOne)
{
    // n 2048, count 5: half window (1024) / 6 = 170. A smaller spike 170
    // samples from a taller one is inside the taller one's window and drops
    // out; one 171 samples away stays.
    std::vector<unsigned int> curve(2048, 0);
    curve[500] = 1000;
    curve[670] = 500;
    curve[1000] = 1000;
    curve[1171] = 500;
    EXPECT_EQ((std::vector<int>{500, 1000, 1171}), Peaks(curve, 5, 0));
    // A half window of 169 keeps both small spikes.
    EXPECT_EQ((std::vector<int>{500, 670, 1000, 1171}), Peaks(curve, 5, 169));
}

TEST(PeakFinder, EndsFlatCurvesAndDegenerateWindowsGiveNoPeaks)
{
    // Falling from the first sample: the first sample is never a peak, nor
    // are the last two.
    std::vector<unsigned int> falling(50);
    for (int i = 0; i < 50; ++i)
        falling[size_t(i)] = unsigned(1000 - i);
    EXPECT_TRUE(Peaks(falling, 3, 2).empty());
    std::vector<unsigned int> rising(50);
    for (int i = 0; i < 50; ++i)
        rising[size_t(i)] = unsigned(i * 10);
    EXPECT_TRUE(Peaks(rising, 3, 2).empty());
    // One sample in from each end still counts.
    std::vector<unsigned int> nearEnds(20, 0);
    nearEnds[1] = 100;
    nearEnds[17] = 100;
    EXPECT_EQ((std::vector<int>{1, 17}), Peaks(nearEnds, 5, 2));

    EXPECT_TRUE(Peaks(std::vector<unsigned int>(64, 7), 3, 2).empty()) << "flat curve";
    // Automatic half window 0 (n / 2 < count + 1), too few samples, no count.
    std::vector<unsigned int> spike(8, 0);
    spike[4] = 100;
    EXPECT_TRUE(Peaks(spike, 4, 0).empty());
    EXPECT_TRUE(Peaks({0, 100}, 1, 1).empty());
    EXPECT_TRUE(Peaks(spike, 0, 1).empty());
    EXPECT_EQ(std::vector<int>{4}, Peaks(spike, 1, 1));
}
