#include "merge_files.h"

#include "FocusMergeHost.h"

#include <opencv2/imgcodecs.hpp>

#include <deque>
#include <future>
#include <utility>

namespace bench {

namespace {
// Slices being read ahead of the merge.
constexpr size_t kReadAhead = 4;
} // namespace

bool mergeFiles(const std::vector<std::string>& slices, int levels, const std::string& output)
{
    if (slices.empty())
        return false;
    std::deque<std::future<cv::Mat>> reading;
    size_t next = 0;
    auto readAhead = [&] {
        while (reading.size() < kReadAhead && next < slices.size()) {
            const std::string path = slices[next++];
            reading.push_back(
                std::async(std::launch::async, [path] { return cv::imread(path, cv::IMREAD_COLOR); }));
        }
    };
    auto take = [&] {
        readAhead();
        cv::Mat slice = reading.front().get();
        reading.pop_front();
        readAhead();
        return slice;
    };

    cv::Mat running = take();
    if (running.empty() || !initEdf(running.rows, running.cols, running.channels(), levels))
        return false;
    cv::Mat out(running.size(), running.type());
    bool ok = true;
    for (size_t i = 1; i < slices.size() && ok; ++i) {
        const cv::Mat slice = take();
        ok =
            slice.size() == running.size() && slice.type() == running.type() && edfCalc(running, slice, &out);
        std::swap(running, out);
    }
    uinitEdf();
    // Reads still running finish before their futures go.
    reading.clear();
    return ok && cv::imwrite(output, running);
}

} // namespace bench
