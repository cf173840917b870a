// Host stand-in of the GPU: plain aligned memory and FFTW plans of the same
// lengths as the device's.
#include "cuda/device_api.h"

#include <fftw3.h>

#include <cmath>
#include <cstring>

namespace deblur::gpu {

namespace {

// One plan carries both directions because FFTW fixes the sign when planning, while execute picks
// it per call. A rows of 0 marks a one-dimensional plan of cols points.
struct HostPlan {
    int rows;
    int cols;
    fftwf_plan forward;
    fftwf_plan inverse;
};

class HostDevice final : public DeviceApi {
public:
    // An empty request still gets one byte, so a null result means failure only. The FFTW
    // allocator gives the alignment that the plans expect of the arrays they run on.
    void* allocate(Memory, size_t bytes) override { return fftwf_malloc(bytes ? bytes : 1); }
    void release(Memory, void* p) override { fftwf_free(p); }
    bool clear(void* p, size_t bytes) override
    {
        if (!p)
            return false;
        std::memset(p, 0, bytes);
        return true;
    }
    bool copy(void* dst, const void* src, size_t bytes) override
    {
        if (!dst || !src)
            return false;
        std::memmove(dst, src, bytes);
        return true;
    }
    bool createPlan(int rows, int cols, Plan* plan) override
    {
        // Like cuFFT, a length below 1 is refused.
        if (rows < 0 || cols < 1 || (rows == 0 && cols < 1))
            return false;
        // Widening before the multiplication keeps a large product from overflowing int; rows 0
        // and cols 512 give 512 elements.
        const size_t n = static_cast<size_t>(rows == 0 ? 1 : rows) * cols;
        // The two arrays serve planning only. As they differ, the plans are out-of-place, and FFTW
        // then requires execute to get distinct arrays too.
        auto* a = static_cast<fftwf_complex*>(fftwf_malloc(n * sizeof(fftwf_complex)));
        auto* b = static_cast<fftwf_complex*>(fftwf_malloc(n * sizeof(fftwf_complex)));
        auto* p = new HostPlan{rows, cols, nullptr, nullptr};
        if (rows == 0) {
            p->forward = fftwf_plan_dft_1d(cols, a, b, FFTW_FORWARD, FFTW_ESTIMATE);
            p->inverse = fftwf_plan_dft_1d(cols, a, b, FFTW_BACKWARD, FFTW_ESTIMATE);
        } else {
            p->forward = fftwf_plan_dft_2d(rows, cols, a, b, FFTW_FORWARD, FFTW_ESTIMATE);
            p->inverse = fftwf_plan_dft_2d(rows, cols, a, b, FFTW_BACKWARD, FFTW_ESTIMATE);
        }
        fftwf_free(a);
        fftwf_free(b);
        *plan = p;
        return true;
    }
    bool destroyPlan(Plan plan) override
    {
        auto* p = static_cast<HostPlan*>(plan);
        if (!p)
            return false;
        fftwf_destroy_plan(p->forward);
        fftwf_destroy_plan(p->inverse);
        delete p;
        return true;
    }
    bool execute(Plan plan, const void* in, void* out, bool inverse) override
    {
        auto* p = static_cast<HostPlan*>(plan);
        if (!p || !in || !out)
            return false;
        // Neither direction is scaled: forward then inverse multiplies the data by the element
        // count, which scaleInverse divides out.
        fftwf_execute_dft(inverse ? p->inverse : p->forward,
                          static_cast<fftwf_complex*>(const_cast<void*>(in)), static_cast<fftwf_complex*>(out));
        return true;
    }
    // The index is 1-based as in BLAS, with 0 for an empty vector. The strict comparison keeps the
    // first of equal magnitudes: {1, -3, 3} gives 2.
    int isamax(int n, const float* x) override
    {
        if (!x || n < 1)
            return 0;
        int best = 0;
        for (int i = 1; i < n; ++i)
            if (std::fabs(x[i]) > std::fabs(x[best]))
                best = i;
        return best + 1;
    }
    // Magnitudes are added, unlike KernelSet::sum: {1, -2} gives 3 here and -1 there.
    float sasum(int n, const float* x) override
    {
        float s = 0.0f;
        for (int i = 0; x && i < n; ++i)
            s += std::fabs(x[i]);
        return s;
    }
};

}  // namespace

DeviceApi& hostDevice()
{
    static HostDevice device;
    return device;
}

}  // namespace deblur::gpu
