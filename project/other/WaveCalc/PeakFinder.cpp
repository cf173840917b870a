// Peaks of a spectrum curve: local maxima of a sliding window, ranked when
// there are more than asked for.
#include "WaveCalc.h"
#include "WaveCalcLog.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstdint>

namespace {

struct Candidate
{
    int position;
    float prominence; // window maximum - window minimum
    float height;     // window maximum
    float ratio;      // prominence / height
};

// The index of the first strictly greatest value, compared from 0: index 0
// when no value is positive.
template <typename T>
size_t FirstGreatest(const std::vector<T>& values)
{
    T best = T(0);
    size_t index = 0;
    for (size_t j = 0; j < values.size(); ++j)
        if (values[j] > best) {
            best = values[j];
            index = j;
        }
    return index;
}

// Adds k - 1 points to the largest value, k - 2 to the next, and so on; each
// value taken is set to 0.
void Rank(std::vector<float> values, std::vector<int64_t>& scores)
{
    const size_t k = values.size();
    for (size_t round = 0; round < k; ++round) {
        const size_t index = FirstGreatest(values);
        scores[index] += int64_t(k - 1 - round);
        values[index] = 0.0f;
    }
}

} // namespace

void WaveCalc::Findcurvepeak(unsigned int* curve, int n, int count, std::vector<int>& peaks, int halfWindow,
                             float minHeight, int mode)
{
    peaks.clear();
    if (halfWindow == 0 && count >= 0)
        halfWindow = (n / 2) / (count + 1);
    if (!curve || n < 3 || count < 1 || halfWindow < 1)
        return;

    // The curve holds 32-bit signed values (as the spectra are stored).
    const cv::Mat wrapped(1, n, CV_32SC1, curve);
    cv::Mat line;
    wrapped.convertTo(line, CV_32F);
    double low = 0.0, high = 0.0;
    cv::minMaxLoc(line, &low, &high);
    qCDebug(lcWaveCalcPeaks, "min:%lf, max:%lf", low, high);
    if (!(high > low))
        return; // a flat curve has no peaks
    line.convertTo(line, CV_32F, 65535.0 / (high - low), -low * 65535.0 / (high - low));

    // Padding one below each end sample, so it never beats the real ends.
    cv::Mat padded;
    const int pad = halfWindow - 1;
    cv::copyMakeBorder(line, padded, 0, 0, pad, 0, cv::BORDER_CONSTANT,
                       cv::Scalar(double(line.at<float>(0, 0)) - 1.0));
    cv::copyMakeBorder(padded, padded, 0, 0, 0, pad, cv::BORDER_CONSTANT,
                       cv::Scalar(double(line.at<float>(0, n - 1)) - 1.0));

    std::vector<Candidate> candidates;
    const int length = padded.cols;
    for (int i = halfWindow; i <= length - halfWindow - 2; ++i) {
        const cv::Mat window = padded(cv::Rect(i - halfWindow, 0, 2 * halfWindow + 1, 1));
        double wMin = 0.0, wMax = 0.0;
        cv::Point maxAt;
        cv::minMaxLoc(window, &wMin, &wMax, nullptr, &maxAt);
        if (maxAt.x != halfWindow || wMax < minHeight)
            continue;
        const float prominence = float(wMax - wMin);
        const float height = float(wMax);
        candidates.push_back({i - halfWindow + 1, prominence, height, height > 0.0f ? prominence / height : 0.0f});
    }

    if (int(candidates.size()) <= count) {
        for (const Candidate& c : candidates)
            peaks.push_back(c.position);
        return;
    }

    const size_t k = candidates.size();
    std::vector<int64_t> scores(k, 0);
    std::vector<float> prominence(k), height(k), ratio(k);
    for (size_t j = 0; j < k; ++j) {
        prominence[j] = candidates[j].prominence;
        height[j] = candidates[j].height;
        ratio[j] = candidates[j].ratio;
    }
    if (mode == 0 || mode == 3)
        Rank(prominence, scores);
    if (mode == 1 || mode == 3)
        Rank(height, scores);
    if (mode == 2 || mode == 3)
        Rank(ratio, scores);

    for (int round = 0; round < count; ++round) {
        const size_t index = FirstGreatest(scores);
        peaks.push_back(candidates[index].position);
        scores[index] = 0;
    }
}
