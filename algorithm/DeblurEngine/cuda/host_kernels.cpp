// Host implementation of the GPU kernels: loops over the kernel bodies, one
// element after the other.
#include "cuda/kernel_set_on.h"

namespace deblur::gpu {

namespace {

struct HostLaunch {
    template <typename Body>
    static bool vector(int n, const Body& body)
    {
        for (int i = 0; i < n; ++i)
            body(i);
        return true;
    }
    template <typename Body>
    static bool image(int rows, int cols, const Body& body)
    {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                body(r, c);
        return true;
    }
    static bool sum(const float* x, int n, float* result)
    {
        float s = 0.0f;
        for (int i = 0; i < n; ++i)
            s += x[i];
        *result = s;
        return true;
    }
    static const float* gaussWeights(const float* host) { return host; }
};

}  // namespace

KernelSet& hostKernels()
{
    static KernelSetOn<HostLaunch> kernels;
    return kernels;
}

}  // namespace deblur::gpu
