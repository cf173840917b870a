/*
 * Replaces a circular convolution at an awkward transform size by one on a larger, wrapped copy of
 * the field. allocateWrapped picks the extents and buffers, setWrappedKernel turns a kernel into
 * per-frequency gains, and convolveWrapped pads, filters and crops the field with them. They must
 * run in that order, and the gains hold until the next kernel. The spectrum buffer is shared by
 * the last two steps, so they cannot overlap.
 */
#include "wrapped_convolution.h"

#include "common/log_channels.h"
#include "fft.h"
#include "ops.h"

#include <fftw3.h>

#include <vector>

namespace deblur {

bool suitsTransforms(int n)
{
    if (n < 4 || n % 4 != 0)
        return false;
    for (int p : {2, 3, 5, 7})
        while (n % p == 0)
            n /= p;
    return n == 1;
}

// With n = 22 and reach = 2 the search starts at 26 and returns 28 = 4 x 7. With n = 10 and reach
// = 4 it covers 18 and 19, finds nothing and returns 10. The bound also keeps a margin below n /
// 2, so convolveWrapped can copy it from a single period of the field.
int wrappedExtent(int n, int reach)
{
    if (suitsTransforms(n))
        return n;
    for (long m = static_cast<long>(n) + 2L * reach; m < 2L * n; ++m)
        if (suitsTransforms(static_cast<int>(m)))
            return static_cast<int>(m);
    return n;
}

void freeWrapped(Workspace& ws)
{
    WrappedConvolution& c = ws.wrapped;
    fftwf_free(c.field);
    fftwf_free(c.spectrum);
    fftwf_free(c.gain);
    // Clears the sizes too, so wrappedServes refuses and a repeated call has no stale pointer to
    // free.
    c = WrappedConvolution{};
}

void allocateWrapped(Workspace& ws, int h, int w, int k)
{
    freeWrapped(ws);
    const int reach = k - 1;
    const int rows = wrappedExtent(h, reach);
    const int cols = wrappedExtent(w, reach);
    if (rows == h && cols == w)
        return;
    WrappedConvolution& c = ws.wrapped;
    const size_t area = static_cast<size_t>(rows) * cols;
    const size_t half = static_cast<size_t>(rows) * (cols / 2 + 1);
    c.field = static_cast<float*>(allocateBuffer(area * sizeof(float)));
    c.spectrum = static_cast<Cpx*>(allocateBuffer(half * sizeof(Cpx)));
    c.gain = static_cast<float*>(allocateBuffer(half * sizeof(float)));
    if (!c.field || !c.spectrum || !c.gain) {
        // The latent operator then transforms at the padded size itself.
        algo::debugOutput("wrapped convolution buffers failed");
        freeWrapped(ws);
        return;
    }
    // The sizes are recorded only once all three buffers exist.
    c.height = h;
    c.width = w;
    c.rows = rows;
    c.cols = cols;
    c.top = rows == h ? 0 : reach;
    c.left = cols == w ? 0 : reach;
}

void setWrappedKernel(Workspace& ws, const float* psf, int k)
{
    WrappedConvolution& c = ws.wrapped;
    const size_t area = static_cast<size_t>(c.rows) * c.cols;
    clear(c.field, area);
    // a(dy, dx) = sum of psf(y, x) psf(y + dy, x + dx), placed circularly; an
    // extent kept at the field's own size folds what reaches beyond it, as
    // the circular product of spectra does.
    const int reach = k - 1;
    for (int dy = -reach; dy <= reach; ++dy) {
        // Negative shifts wrap to the far end: dy = -2 with 28 rows lands in row 26.
        const int row = ((dy % c.rows) + c.rows) % c.rows;
        for (int dx = -reach; dx <= reach; ++dx) {
            double sum = 0.0;
            for (int y = std::max(0, -dy); y < std::min(k, k - dy); ++y)
                for (int x = std::max(0, -dx); x < std::min(k, k - dx); ++x)
                    sum += static_cast<double>(psf[y * k + x]) * psf[(y + dy) * k + x + dx];
            const int col = ((dx % c.cols) + c.cols) % c.cols;
            // Adds instead of assigning because several shifts share a cell when an extent is
            // shorter than 2k - 1.
            c.field[static_cast<size_t>(row) * c.cols + col] += static_cast<float>(sum);
        }
    }
    // An even real kernel has a real transfer function; it is kept column
    // after column, as the filter's column pass reads it.
    fftReal2d(c.field, c.spectrum, c.rows, c.cols);
    const int half = c.cols / 2 + 1;
    // FFTW's forward and inverse transforms together multiply by the element count; dividing the
    // gains by it here cancels that.
    const float count = static_cast<float>(area);
    parallelFor(
        static_cast<size_t>(half),
        [&](size_t c0, size_t c1) {
            for (size_t col = c0; col < c1; ++col)
                for (int r = 0; r < c.rows; ++r)
                    c.gain[col * c.rows + r] = c.spectrum[static_cast<size_t>(r) * half + col].re / count;
        },
        16);
}

void convolveWrapped(Workspace& ws, const float* field, const ConvolvedRow& take)
{
    const WrappedConvolution& c = ws.wrapped;
    const int h = c.height;
    const int w = c.width;
    const int spanRows = c.top ? h + 2 * c.top : h;
    const int spanCols = c.left ? w + 2 * c.left : w;
    // The field continued circularly by the margins; zeros beyond them.
    const RowFill fill = [&](int r, float* values) {
        if (r >= spanRows) {
            clear(values, static_cast<size_t>(c.cols));
            return;
        }
        // Row 0 with top = 2 and h = 22 reads field row 20. Adding h keeps the index non-negative
        // in the top margin.
        const float* src = field + static_cast<size_t>((r - c.top + h) % h) * w;
        if (c.left)
            std::memcpy(values, src + w - c.left, sizeof(float) * c.left);
        std::memcpy(values + c.left, src, sizeof(float) * w);
        if (c.left)
            std::memcpy(values + c.left + w, src, sizeof(float) * c.left);
        clear(values + spanCols, static_cast<size_t>(c.cols - spanCols));
    };
    // The spectrum is overwritten as scratch, which is harmless since the gains were copied out of
    // it.
    filterReal2d(c.rows, c.cols, fill, c.gain, c.spectrum, c.top, h,
                 [&](int r, const float* values) { take(r - c.top, values + c.left); });
}

}  // namespace deblur
