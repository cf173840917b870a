/*
 * Measures a widget by differences: paint count and CPU time of the calling thread are read before
 * and after a timed run, then divided into a rate and a cost per paint. RunWidget takes both
 * baselines only after a warm-up, with the source stopped and pending events processed, so
 * start-up work stays out.
 */
#include "Measure.h"

#include "Peers.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <ctime>

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // An even count gives the upper middle value: 1, 2, 3, 4 picks index 2, so 3.
    return v[v.size() / 2];
}

Result RunWidget(QWidget* widget, FrameSource& source, const PaintCounter& counter, int seconds)
{
    widget->show();
    widget->raise();
    // Warm up: the first frames set up GL state and textures (or fit the
    // image and lay the view out).
    source.Start();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 700)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    source.Stop();
    QApplication::processEvents();
    const int paints0 = counter.Count();
    const double cpu0 = ThreadCpuMs();
    source.Start();
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < seconds * 1000)
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    source.Stop();
    const double cpu = ThreadCpuMs() - cpu0;
    const int paints = counter.Count() - paints0;
    const double elapsed = timer.elapsed() / 1000.0;
    widget->hide();
    QApplication::processEvents();
    Result r;
    r.fps = paints / elapsed;
    r.cpuPerFrameMs = paints > 0 ? cpu / paints : 0;
    return r;
}
