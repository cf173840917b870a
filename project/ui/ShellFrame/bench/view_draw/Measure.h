#pragma once
// How the drawing benchmarks measure a viewer: frames offered for a while,
// paints counted, the GUI thread's CPU time per drawn frame.
#include <vector>

class FrameSource;
class PaintCounter;
class QWidget;

// CPU time of the calling thread in milliseconds (CLOCK_THREAD_CPUTIME_ID).
double ThreadCpuMs();
double Median(std::vector<double> v);

struct Result
{
    double fps = 0;
    double cpuPerFrameMs = 0;
};

// Shows `widget`, lets `source` offer its frames (at 100 fps from a thread
// of its own, as the acquisition thread does, through a queued signal) for
// a warm-up and then for `seconds`, and measures the paints `counter` saw.
Result RunWidget(QWidget* widget, FrameSource& source, const PaintCounter& counter, int seconds);
