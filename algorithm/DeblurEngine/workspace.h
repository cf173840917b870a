#pragma once
// The CPU path's process-wide state: the working buffers of one set-up, the
// stored counts and the intensity scale. One computation uses it at a time;
// only the progress and the stop flag (progress.h) are shared with other
// threads.
#include "deblurengine_export.h"

#include <cstddef>
#include <vector>

namespace deblur {

// Single-precision complex value, layout-compatible with fftwf_complex.
struct Cpx {
    float re;
    float im;
};

struct Buffers {
    Cpx* latentComplexXIn = nullptr;
    Cpx* latentComplexYIn = nullptr;
    Cpx* latentComplexXOut = nullptr;
    Cpx* latentComplexYOut = nullptr;
    Cpx* latentgXComplexIn = nullptr;
    Cpx* latentgYComplexIn = nullptr;
    Cpx* latentgXComplexOut = nullptr;
    Cpx* latentgYComplexOut = nullptr;
    Cpx* Kcomplex = nullptr;
    Cpx* psfotfInComplexFft = nullptr;
    Cpx* psfotfComplexOut = nullptr;
    Cpx* otfX = nullptr;
    Cpx* otfY = nullptr;
    Cpx* otfXComplexOut = nullptr;
    Cpx* otfYComplexOut = nullptr;
    Cpx* otfConjComplexOut = nullptr;
    Cpx* LXComplex = nullptr;
    Cpx* LYComplex = nullptr;
    Cpx* blurredXComplexOutInTemp = nullptr;
    Cpx* blurredYComplexOutInTemp = nullptr;
    Cpx* blurredXComplexIn = nullptr;
    Cpx* blurredYComplexIn = nullptr;
    Cpx* blurredXComplexOut = nullptr;
    Cpx* blurredYComplexOut = nullptr;
    Cpx* LapotfComplexOut = nullptr;
    float* latentgXConjMulOut = nullptr;
    float* latentgYConjMulOut = nullptr;
    float* otfOutTemp = nullptr;
    float* otfOut = nullptr;
    float* latentXYOut = nullptr;
    float* latentYYOut = nullptr;
    float* rX = nullptr;
    float* rY = nullptr;
    float* dX = nullptr;
    float* dY = nullptr;
    float* realBX = nullptr;
    float* realBY = nullptr;
    float* ConjMul = nullptr;
    float* lambda_lOut = nullptr;
    float* wX = nullptr;
    float* wY = nullptr;
    float* imgBoundOut = nullptr;
    float* imgFilterOut = nullptr;
    float* gradXFilterOut = nullptr;
    float* gradYFilterOut = nullptr;
    float* RealLapotf = nullptr;
    float* latentXOut = nullptr;
    float* latentYOut = nullptr;
    float* rOut = nullptr;
    float* gOut = nullptr;
    float* bOut = nullptr;
    float* guiYiData = nullptr;
    float* esGuiYiData = nullptr;
    float* debOutCpu = nullptr;
};

constexpr int kBorder = 31;

// The latent operator's convolution at a transform size of small factors
// (wrapped_convolution.h). Absent (null) when the padded size has small
// factors itself, in the straight reference run, or when memory ran short.
struct WrappedConvolution {
    int height = 0;  // the field's size
    int width = 0;
    int rows = 0;  // the transform's size
    int cols = 0;
    int top = 0;  // margin above and left of the field in the wrapped copy
    int left = 0;
    float* field = nullptr;   // rows x cols: the autocorrelation placed for its transform
    Cpx* spectrum = nullptr;  // rows x (cols / 2 + 1)
    // The autocorrelation's transfer function / (rows x cols): rows values
    // for each of the cols / 2 + 1 columns, one column after the other.
    float* gain = nullptr;
};

struct Workspace {
    Buffers b;
    // Size the buffers were allocated for (0 when nothing is allocated).
    int allocH = 0;
    int allocW = 0;
    int allocK = 0;
    // Counts stored by the set-up.
    int height = 0;
    int width = 0;
    unsigned channels = 0;
    unsigned iterations = 0;
    int kernel = 0;
    int dataType = -1;
    bool ready = false;  // the CPU set-up succeeded
    // 1 or 255: set by the normalisation of every image, read by the output conversion.
    int intensityScale = 1;
    // The kernel of the previous estimate, kept while a new one is checked.
    std::vector<float> psfScratch;
    WrappedConvolution wrapped;
};

DEBLURENGINE_EXPORT Workspace& workspace();

// A working buffer of `bytes` from FFTW's allocator (freed with fftwf_free),
// or null when memory is short.
void* allocateBuffer(size_t bytes);

// Allocates the missing buffers for height x width images and kernel k
// (freeing everything first when the allocated size differs). Writes the
// first failing buffer's name followed by " failed" and returns false.
DEBLURENGINE_EXPORT bool initDeconvCpu(int height, int width, unsigned channels,
                                       unsigned iterations, int kernel);
// Frees every buffer; resets the iteration count and kernel size.
DEBLURENGINE_EXPORT bool uinitDeconvCpu();

// Number of buffers the set-up allocates (all present after a successful set-up).
DEBLURENGINE_EXPORT int presentBufferCount();

}  // namespace deblur
