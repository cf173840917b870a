#include "fft.h"

#include <fftw3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>

namespace deblur {

namespace {

// Guards FFTW's planner, which is not thread-safe, and the plan cache.
std::mutex g_plannerMutex;
using PlanKey = std::tuple<int, int, int, int>;  // rows (0 for 1-D), cols, sign, threads
std::map<PlanKey, fftwf_plan> g_plans;
int g_threads = 1;

// Transforms below this element count run on one thread: splitting them costs more than it saves.
constexpr long kThreadedTransformElements = 256L * 256L;

fftwf_plan planFor(const Cpx* in, Cpx* out, int rows, int cols, bool inverse)
{
    const int sign = inverse ? FFTW_BACKWARD : FFTW_FORWARD;
    const long elements = static_cast<long>(std::max(rows, 1)) * cols;
    const int threads = elements >= kThreadedTransformElements ? g_threads : 1;
    const PlanKey key{rows, cols, sign, threads};
    std::lock_guard<std::mutex> lock(g_plannerMutex);
    auto it = g_plans.find(key);
    if (it != g_plans.end())
        return it->second;
    static const bool threadsReady = fftwf_init_threads() != 0;
    if (threadsReady)
        fftwf_plan_with_nthreads(threads);
    // FFTW_ESTIMATE does not touch the arrays while planning.
    auto* fin = reinterpret_cast<fftwf_complex*>(const_cast<Cpx*>(in));
    auto* fout = reinterpret_cast<fftwf_complex*>(out);
    fftwf_plan plan = rows == 0 ? fftwf_plan_dft_1d(cols, fin, fout, sign, FFTW_ESTIMATE)
                                : fftwf_plan_dft_2d(rows, cols, fin, fout, sign, FFTW_ESTIMATE);
    g_plans.emplace(key, plan);
    return plan;
}

void run(const Cpx* in, Cpx* out, int rows, int cols, bool inverse)
{
    fftwf_plan plan = planFor(in, out, rows, cols, inverse);
    fftwf_execute_dft(plan, reinterpret_cast<fftwf_complex*>(const_cast<Cpx*>(in)),
                      reinterpret_cast<fftwf_complex*>(out));
}

}  // namespace

void fft2d(const Cpx* in, Cpx* out, int rows, int cols, bool inverse) { run(in, out, rows, cols, inverse); }

void fft1d(const Cpx* in, Cpx* out, int length, bool inverse) { run(in, out, 0, length, inverse); }

int workerThreads() { return g_threads; }

void configureWorkerThreads()
{
    int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    if (const char* text = std::getenv("VISTRAND_DEBLUR_THREADS")) {
        const int asked = std::atoi(text);
        if (asked >= 1 && asked <= 64)
            threads = asked;
    }
    g_threads = threads;
}

void releasePlans()
{
    std::lock_guard<std::mutex> lock(g_plannerMutex);
    for (auto& entry : g_plans)
        fftwf_destroy_plan(entry.second);
    g_plans.clear();
}

}  // namespace deblur
