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
// rows (0 for 1-D), cols, sign, threads, kind (0 complex, 1 real forward, 2 real inverse)
using PlanKey = std::tuple<int, int, int, int, int>;
std::map<PlanKey, fftwf_plan> g_plans;
int g_threads = 1;
bool g_real = true;

// Transforms below this element count run on one thread: splitting them costs more than it saves.
constexpr long kThreadedTransformElements = 256L * 256L;

fftwf_plan planFor(const void* in, void* out, int rows, int cols, bool inverse, int kind = 0)
{
    const int sign = inverse ? FFTW_BACKWARD : FFTW_FORWARD;
    const long elements = static_cast<long>(std::max(rows, 1)) * cols;
    const int threads = elements >= kThreadedTransformElements ? g_threads : 1;
    const PlanKey key{rows, cols, sign, threads, kind};
    std::lock_guard<std::mutex> lock(g_plannerMutex);
    auto it = g_plans.find(key);
    if (it != g_plans.end())
        return it->second;
    static const bool threadsReady = fftwf_init_threads() != 0;
    if (threadsReady)
        fftwf_plan_with_nthreads(threads);
    // FFTW_ESTIMATE does not touch the arrays while planning.
    fftwf_plan plan;
    if (kind == 1) {
        plan = fftwf_plan_dft_r2c_2d(rows, cols, static_cast<float*>(const_cast<void*>(in)),
                                     static_cast<fftwf_complex*>(out), FFTW_ESTIMATE);
    } else if (kind == 2) {
        plan = fftwf_plan_dft_c2r_2d(rows, cols, static_cast<fftwf_complex*>(const_cast<void*>(in)),
                                     static_cast<float*>(out), FFTW_ESTIMATE);
    } else {
        auto* fin = static_cast<fftwf_complex*>(const_cast<void*>(in));
        auto* fout = static_cast<fftwf_complex*>(out);
        plan = rows == 0 ? fftwf_plan_dft_1d(cols, fin, fout, sign, FFTW_ESTIMATE)
                         : fftwf_plan_dft_2d(rows, cols, fin, fout, sign, FFTW_ESTIMATE);
    }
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

void fftReal2d(const float* in, Cpx* out, int rows, int cols)
{
    fftwf_plan plan = planFor(in, out, rows, cols, false, 1);
    fftwf_execute_dft_r2c(plan, const_cast<float*>(in), reinterpret_cast<fftwf_complex*>(out));
}

void fftRealInverse2d(Cpx* in, float* out, int rows, int cols)
{
    fftwf_plan plan = planFor(in, out, rows, cols, true, 2);
    fftwf_execute_dft_c2r(plan, reinterpret_cast<fftwf_complex*>(in), out);
}

bool realTransforms() { return g_real; }

int workerThreads() { return g_threads; }

void configureWorkerThreads()
{
    int threads = static_cast<int>(std::min(8u, std::max(1u, std::thread::hardware_concurrency())));
    if (const char* text = std::getenv("VISTRAND_DEBLUR_THREADS")) {
        const int asked = std::atoi(text);
        if (asked >= 1 && asked <= 64)
            threads = asked;
    }
    const char* reference = std::getenv("VISTRAND_DEBLUR_REFERENCE");
    g_real = !(reference && *reference && *reference != '0');
    g_threads = g_real ? threads : 1;
}

void releasePlans()
{
    std::lock_guard<std::mutex> lock(g_plannerMutex);
    for (auto& entry : g_plans)
        fftwf_destroy_plan(entry.second);
    g_plans.clear();
}

}  // namespace deblur
