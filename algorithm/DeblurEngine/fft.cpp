#include "fft.h"

#include "parallel.h"

#include <fftw3.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace deblur {

namespace {

// Guards FFTW's planner, which is not thread-safe, the plan cache and the
// column scratch.
std::mutex g_plannerMutex;
int g_threads = 1;
bool g_real = true;

// Transforms below this element count run on one thread: splitting them costs more than it saves.
constexpr long kThreadedTransformElements = 256L * 256L;

// Rows or columns per band of a two-dimensional transform. The bands are
// the same whatever the thread count, and so is every number they give. A
// multiple of 16 keeps every band's start as aligned as the array's.
constexpr int kBand = 16;

enum Kind { Complex2d, RealForward2d, RealInverse2d, Complex1d, RowsComplex, RowsReal, RowsRealInverse, Columns };

// kind, length, count (bands: rows or columns; 0 otherwise), cols (2-D) or
// the row lengths of a band's input and output, sign
using PlanKey = std::tuple<int, int, int, int, int, int>;
std::map<PlanKey, fftwf_plan> g_plans;

// One scratch block of kBand columns per worker for the column passes.
std::vector<fftwf_complex*> g_columnScratch;
size_t g_columnScratchLength = 0;

fftwf_complex* asFftw(const Cpx* p) { return reinterpret_cast<fftwf_complex*>(const_cast<Cpx*>(p)); }

// The plan of `key`, made on first use with the arrays given (FFTW_ESTIMATE
// looks at their alignment only); the caller holds g_plannerMutex.
template <typename Make>
fftwf_plan cachedPlan(const PlanKey& key, const Make& make)
{
    auto it = g_plans.find(key);
    if (it != g_plans.end())
        return it->second;
    const fftwf_plan plan = make();
    g_plans.emplace(key, plan);
    return plan;
}

// The straight run's single-threaded plans of whole transforms.
fftwf_plan wholePlan(const void* in, void* out, int rows, int cols, bool inverse, Kind kind)
{
    const int sign = inverse ? FFTW_BACKWARD : FFTW_FORWARD;
    std::lock_guard<std::mutex> lock(g_plannerMutex);
    return cachedPlan(PlanKey{kind, rows, 0, cols, 0, sign}, [&] {
        auto* fin = static_cast<fftwf_complex*>(const_cast<void*>(in));
        auto* fout = static_cast<fftwf_complex*>(out);
        if (kind == RealForward2d)
            return fftwf_plan_dft_r2c_2d(rows, cols, static_cast<float*>(const_cast<void*>(in)), fout,
                                         FFTW_ESTIMATE);
        if (kind == RealInverse2d)
            return fftwf_plan_dft_c2r_2d(rows, cols, fin, static_cast<float*>(out), FFTW_ESTIMATE);
        return kind == Complex1d ? fftwf_plan_dft_1d(cols, fin, fout, sign, FFTW_ESTIMATE)
                                 : fftwf_plan_dft_2d(rows, cols, fin, fout, sign, FFTW_ESTIMATE);
    });
}

// Work parts for a transform of `elements` values.
int partsFor(long elements) { return elements >= kThreadedTransformElements ? g_threads : 1; }

// Runs band(index) for index = 0 .. bands - 1 on `parts` workers (each part
// takes every parts-th band); band also learns its part.
template <typename Band>
void forBands(int bands, int parts, const Band& band)
{
    parts = std::max(1, std::min(parts, bands));
    if (parts == 1) {
        for (int i = 0; i < bands; ++i)
            band(i, 0);
        return;
    }
    runParts(parts, [&](int part) {
        for (int i = part; i < bands; i += parts)
            band(i, part);
    });
}

// The row pass: `rows` one-dimensional transforms of length `length`, in
// bands of kBand rows. inStride and outStride are the row lengths of the
// arrays in their own elements.
void rowPass(Kind kind, const void* in, void* out, int rows, int length, int inStride, int outStride, int sign,
             int parts)
{
    const int bands = (rows + kBand - 1) / kBand;
    const int last = rows - (bands - 1) * kBand;
    const size_t inSize = kind == RowsReal ? sizeof(float) : sizeof(fftwf_complex);
    const size_t outSize = kind == RowsRealInverse ? sizeof(float) : sizeof(fftwf_complex);
    fftwf_plan plans[2];
    {
        std::lock_guard<std::mutex> lock(g_plannerMutex);
        for (int i = 0; i < 2; ++i) {
            const int count = i == 0 ? kBand : last;
            plans[i] = cachedPlan(PlanKey{kind, length, count, inStride, outStride, sign}, [&] {
                int n = length;
                auto* fin = static_cast<fftwf_complex*>(const_cast<void*>(in));
                auto* fout = static_cast<fftwf_complex*>(out);
                if (kind == RowsReal)
                    return fftwf_plan_many_dft_r2c(1, &n, count, static_cast<float*>(const_cast<void*>(in)), nullptr,
                                                   1, inStride, fout, nullptr, 1, outStride, FFTW_ESTIMATE);
                if (kind == RowsRealInverse)
                    return fftwf_plan_many_dft_c2r(1, &n, count, fin, nullptr, 1, inStride,
                                                   static_cast<float*>(out), nullptr, 1, outStride, FFTW_ESTIMATE);
                return fftwf_plan_many_dft(1, &n, count, fin, nullptr, 1, inStride, fout, nullptr, 1, outStride,
                                           sign, FFTW_ESTIMATE);
            });
        }
    }
    const auto* src = static_cast<const char*>(in);
    auto* dst = static_cast<char*>(out);
    forBands(bands, parts, [&](int band, int) {
        const fftwf_plan plan = band == bands - 1 ? plans[1] : plans[0];
        const size_t row = static_cast<size_t>(band) * kBand;
        void* bandIn = const_cast<char*>(src) + row * inStride * inSize;
        void* bandOut = dst + row * outStride * outSize;
        if (kind == RowsReal)
            fftwf_execute_dft_r2c(plan, static_cast<float*>(bandIn), static_cast<fftwf_complex*>(bandOut));
        else if (kind == RowsRealInverse)
            fftwf_execute_dft_c2r(plan, static_cast<fftwf_complex*>(bandIn), static_cast<float*>(bandOut));
        else
            fftwf_execute_dft(plan, static_cast<fftwf_complex*>(bandIn), static_cast<fftwf_complex*>(bandOut));
    });
}

// Makes sure every worker part has a scratch block of `length` complex
// values (kept until releasePlans); the caller holds g_plannerMutex.
void ensureScratch(int parts, size_t length)
{
    if (g_columnScratchLength < length) {
        for (fftwf_complex* s : g_columnScratch)
            fftwf_free(s);
        g_columnScratch.clear();
        g_columnScratchLength = length;
    }
    while (static_cast<int>(g_columnScratch.size()) < parts) {
        auto* s = static_cast<fftwf_complex*>(fftwf_malloc(g_columnScratchLength * sizeof(fftwf_complex)));
        if (!s)
            throw std::bad_alloc();
        g_columnScratch.push_back(s);
    }
}

// Transforms of `count` columns of `rows` values lying one after the other
// in a scratch block, in place; the caller holds g_plannerMutex.
fftwf_plan columnPlan(int rows, int count, int sign)
{
    return cachedPlan(PlanKey{Columns, rows, count, 0, 0, sign}, [&] {
        int n = rows;
        fftwf_complex* s = g_columnScratch[0];
        return fftwf_plan_many_dft(1, &n, count, s, nullptr, 1, rows, s, nullptr, 1, rows, sign, FFTW_ESTIMATE);
    });
}

// The column pass, in place on the first cols columns of a complex array
// of `rows` rows of `stride` values: bands of kBand columns are copied into a
// worker's scratch, one column after the other, transformed there and copied
// back. Strided transforms over a large array read a cache line for every
// value; the copy reads whole lines. With a gain (rows values per column,
// one column after the other) each column is transformed forward, multiplied
// by its gain and transformed back while it is in the scratch.
void columnPass(fftwf_complex* data, int rows, int cols, int stride, int sign, int parts,
                const float* gain = nullptr)
{
    const int bands = (cols + kBand - 1) / kBand;
    const int last = cols - (bands - 1) * kBand;
    parts = std::max(1, std::min(parts, bands));
    fftwf_plan plans[2];
    fftwf_plan inverse[2] = {nullptr, nullptr};
    {
        std::lock_guard<std::mutex> lock(g_plannerMutex);
        ensureScratch(parts, static_cast<size_t>(rows) * kBand);
        plans[0] = columnPlan(rows, kBand, sign);
        plans[1] = columnPlan(rows, last, sign);
        if (gain) {
            inverse[0] = columnPlan(rows, kBand, FFTW_BACKWARD);
            inverse[1] = columnPlan(rows, last, FFTW_BACKWARD);
        }
    }
    forBands(bands, parts, [&](int band, int part) {
        const int first = band * kBand;
        const bool lastBand = band == bands - 1;
        const int width = lastBand ? last : kBand;
        fftwf_complex* scratch = g_columnScratch[static_cast<size_t>(part)];
        for (int r = 0; r < rows; ++r) {
            const fftwf_complex* row = data + static_cast<size_t>(r) * stride + first;
            for (int c = 0; c < width; ++c) {
                scratch[static_cast<size_t>(c) * rows + r][0] = row[c][0];
                scratch[static_cast<size_t>(c) * rows + r][1] = row[c][1];
            }
        }
        fftwf_execute_dft(plans[lastBand ? 1 : 0], scratch, scratch);
        if (gain) {
            const float* g = gain + static_cast<size_t>(first) * rows;
            const size_t count = static_cast<size_t>(width) * rows;
            for (size_t i = 0; i < count; ++i) {
                scratch[i][0] *= g[i];
                scratch[i][1] *= g[i];
            }
            fftwf_execute_dft(inverse[lastBand ? 1 : 0], scratch, scratch);
        }
        for (int r = 0; r < rows; ++r) {
            fftwf_complex* row = data + static_cast<size_t>(r) * stride + first;
            for (int c = 0; c < width; ++c) {
                row[c][0] = scratch[static_cast<size_t>(c) * rows + r][0];
                row[c][1] = scratch[static_cast<size_t>(c) * rows + r][1];
            }
        }
    });
}

}  // namespace

void fft2d(const Cpx* in, Cpx* out, int rows, int cols, bool inverse)
{
    const int sign = inverse ? FFTW_BACKWARD : FFTW_FORWARD;
    if (!g_real) {
        fftwf_execute_dft(wholePlan(in, out, rows, cols, inverse, Complex2d), asFftw(in), asFftw(out));
        return;
    }
    const int parts = partsFor(static_cast<long>(rows) * cols);
    rowPass(RowsComplex, in, out, rows, cols, cols, cols, sign, parts);
    columnPass(asFftw(out), rows, cols, cols, sign, parts);
}

void fft1d(const Cpx* in, Cpx* out, int length, bool inverse)
{
    fftwf_execute_dft(wholePlan(in, out, 0, length, inverse, Complex1d), asFftw(in), asFftw(out));
}

void fftReal2d(const float* in, Cpx* out, int rows, int cols)
{
    const int half = cols / 2 + 1;
    const int parts = partsFor(static_cast<long>(rows) * cols);
    rowPass(RowsReal, in, out, rows, cols, cols, half, FFTW_FORWARD, parts);
    columnPass(asFftw(out), rows, half, half, FFTW_FORWARD, parts);
}

void fftRealFull2d(const float* in, Cpx* out, int rows, int cols)
{
    const int half = cols / 2 + 1;
    const int parts = partsFor(static_cast<long>(rows) * cols);
    rowPass(RowsReal, in, out, rows, cols, cols, cols, FFTW_FORWARD, parts);
    columnPass(asFftw(out), rows, half, cols, FFTW_FORWARD, parts);
    // The other half: the spectrum of real values is conjugate symmetric.
    forBands((rows + kBand - 1) / kBand, parts, [&](int band, int) {
        const int end = std::min(rows, (band + 1) * kBand);
        for (int r = band * kBand; r < end; ++r) {
            const Cpx* mirror = out + static_cast<size_t>(r == 0 ? 0 : rows - r) * cols;
            Cpx* row = out + static_cast<size_t>(r) * cols;
            for (int c = half; c < cols; ++c)
                row[c] = {mirror[cols - c].re, -mirror[cols - c].im};
        }
    });
}

void fftInverseReal2d(Cpx* in, float* out, int rows, int cols)
{
    const int half = cols / 2 + 1;
    const int parts = partsFor(static_cast<long>(rows) * cols);
    columnPass(asFftw(in), rows, half, cols, FFTW_BACKWARD, parts);
    rowPass(RowsRealInverse, in, out, rows, cols, cols, cols, FFTW_BACKWARD, parts);
}

void fftRealInverse2d(Cpx* in, float* out, int rows, int cols)
{
    const int half = cols / 2 + 1;
    const int parts = partsFor(static_cast<long>(rows) * cols);
    columnPass(asFftw(in), rows, half, half, FFTW_BACKWARD, parts);
    rowPass(RowsRealInverse, in, out, rows, cols, half, cols, FFTW_BACKWARD, parts);
}

void filterReal2d(int rows, int cols, const RowFill& fill, const float* gain, Cpx* spectrum, int firstRow,
                  int rowCount, const RowTake& take)
{
    const int half = cols / 2 + 1;
    const int parts = partsFor(static_cast<long>(rows) * cols);
    const int bands = (rows + kBand - 1) / kBand;
    const int last = rows - (bands - 1) * kBand;
    fftwf_plan forward[2];
    fftwf_plan inverse[2];
    {
        std::lock_guard<std::mutex> lock(g_plannerMutex);
        ensureScratch(std::max(1, std::min(parts, bands)),
                      static_cast<size_t>(std::max(rows, cols)) * kBand);
        float* rowsIn = reinterpret_cast<float*>(g_columnScratch[0]);
        for (int i = 0; i < 2; ++i) {
            const int count = i == 0 ? kBand : last;
            int n = cols;
            forward[i] = cachedPlan(PlanKey{RowsReal, cols, count, cols, half, FFTW_FORWARD}, [&] {
                return fftwf_plan_many_dft_r2c(1, &n, count, rowsIn, nullptr, 1, cols, asFftw(spectrum), nullptr,
                                               1, half, FFTW_ESTIMATE);
            });
            inverse[i] = cachedPlan(PlanKey{RowsRealInverse, cols, count, half, cols, FFTW_BACKWARD}, [&] {
                return fftwf_plan_many_dft_c2r(1, &n, count, asFftw(spectrum), nullptr, 1, half, rowsIn, nullptr,
                                               1, cols, FFTW_ESTIMATE);
            });
        }
    }
    // Rows in: each band filled in a worker's scratch, then transformed.
    forBands(bands, parts, [&](int band, int part) {
        const int first = band * kBand;
        const bool lastBand = band == bands - 1;
        const int count = lastBand ? last : kBand;
        float* values = reinterpret_cast<float*>(g_columnScratch[static_cast<size_t>(part)]);
        for (int r = 0; r < count; ++r)
            fill(first + r, values + static_cast<size_t>(r) * cols);
        fftwf_execute_dft_r2c(forward[lastBand ? 1 : 0], values,
                              asFftw(spectrum + static_cast<size_t>(first) * half));
    });
    columnPass(asFftw(spectrum), rows, half, half, FFTW_FORWARD, parts, gain);
    // Rows out: only the bands that hold a row asked for.
    const int firstBand = firstRow / kBand;
    const int endBand = (firstRow + rowCount + kBand - 1) / kBand;
    forBands(endBand - firstBand, parts, [&](int index, int part) {
        const int band = firstBand + index;
        const int first = band * kBand;
        const bool lastBand = band == bands - 1;
        const int count = lastBand ? last : kBand;
        float* values = reinterpret_cast<float*>(g_columnScratch[static_cast<size_t>(part)]);
        fftwf_execute_dft_c2r(inverse[lastBand ? 1 : 0], asFftw(spectrum + static_cast<size_t>(first) * half),
                              values);
        for (int r = std::max(first, firstRow); r < std::min(first + count, firstRow + rowCount); ++r)
            take(r, values + static_cast<size_t>(r - first) * cols);
    });
}

bool realTransforms() { return g_real; }

int workerThreads() { return g_threads; }

void configureWorkerThreads()
{
    // The processors this process may run on (taskset, a container's CPU
    // set), not all the machine has: a worker more than there are
    // processors waits for one, and every band of every pass then waits for it.
    unsigned usable = std::max(1u, std::thread::hardware_concurrency());
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        usable = static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
    int threads = static_cast<int>(std::min(8u, usable));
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
    for (fftwf_complex* s : g_columnScratch)
        fftwf_free(s);
    g_columnScratch.clear();
    g_columnScratchLength = 0;
}

}  // namespace deblur
