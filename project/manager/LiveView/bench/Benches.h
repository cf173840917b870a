#pragma once
// The benchmark parts after the histogram and line profile; each prints its
// lines and returns false when a result is wrong.
bool RunCorrectionBench(); // dark field and pseudo colour against OpenCV
bool RunDisplayBench();    // 16-to-8-bit display conversion against OpenCV
bool RunLiveBench();       // the simulated camera live, frames received vs produced
// A Record of two seconds and a capture of 100 TIFF frames at full size with
// the default settings, `rounds` times on the monochrome camera (2048 x 2048),
// then on the colour one (2048 x 1536): frames taken against frames delivered.
bool RunRecordBench(int rounds);


#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// Median time of `work` over `rounds` runs, in milliseconds.
template <typename Work>
double MedianMs(int rounds, Work work)
{
    std::vector<double> ms;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        work();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}
