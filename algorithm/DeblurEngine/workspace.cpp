/*
 * Owns the buffers that the CPU path computes in, all held by one process-wide workspace. A table
 * of member pointers names each buffer and its size class, and allocation, release and counting
 * all walk that table, so a buffer added there is covered by all three. Set-up keeps buffers whose
 * image and kernel size are unchanged, frees them all otherwise, then fills whatever is null. The
 * workspace is marked ready only once every table entry has memory, and teardown returns it to the
 * unallocated state.
 */
#include "workspace.h"

#include "common/log_channels.h"
#include "fft.h"
#include "wrapped_convolution.h"

#include <fftw3.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace deblur {

namespace {

// Size classes in elements. For a 40 x 56 image and a border of 31, Padded is 102 x 118 and Bound,
// padded a second time, is 164 x 180; Kernel is the kernel side squared, whatever the image size.
enum class Extent { Padded, Bound, Kernel };

// Exactly one of the two member pointers is set, and it decides both the element type and which
// member may be dereferenced.
struct Entry {
    const char* name;
    Cpx* Buffers::*complex;
    float* Buffers::*real;
    Extent extent;
};

#define DEBLUR_CPX(n) {#n, &Buffers::n, nullptr, Extent::Padded}
#define DEBLUR_REAL(n, e) {#n, nullptr, &Buffers::n, e}

// Allocation order of the set-up; names appear in the failure message.
const Entry kEntries[] = {
    DEBLUR_CPX(latentComplexXIn), DEBLUR_CPX(latentComplexYIn), DEBLUR_CPX(latentComplexXOut),
    DEBLUR_CPX(latentComplexYOut), DEBLUR_CPX(latentgXComplexIn), DEBLUR_CPX(latentgYComplexIn),
    DEBLUR_CPX(latentgXComplexOut), DEBLUR_CPX(latentgYComplexOut), DEBLUR_CPX(Kcomplex),
    DEBLUR_CPX(psfotfInComplexFft), DEBLUR_CPX(psfotfComplexOut), DEBLUR_CPX(otfX), DEBLUR_CPX(otfY),
    DEBLUR_CPX(otfXComplexOut), DEBLUR_CPX(otfYComplexOut), DEBLUR_CPX(otfConjComplexOut),
    DEBLUR_CPX(LXComplex), DEBLUR_CPX(LYComplex), DEBLUR_CPX(blurredXComplexOutInTemp),
    DEBLUR_CPX(blurredYComplexOutInTemp), DEBLUR_CPX(blurredXComplexIn), DEBLUR_CPX(blurredYComplexIn),
    DEBLUR_CPX(blurredXComplexOut), DEBLUR_CPX(blurredYComplexOut), DEBLUR_CPX(LapotfComplexOut),
    DEBLUR_REAL(latentgXConjMulOut, Extent::Padded), DEBLUR_REAL(latentgYConjMulOut, Extent::Padded),
    DEBLUR_REAL(otfOutTemp, Extent::Padded), DEBLUR_REAL(otfOut, Extent::Padded),
    DEBLUR_REAL(latentXYOut, Extent::Padded), DEBLUR_REAL(latentYYOut, Extent::Padded),
    DEBLUR_REAL(rX, Extent::Padded), DEBLUR_REAL(rY, Extent::Padded), DEBLUR_REAL(dX, Extent::Padded),
    DEBLUR_REAL(dY, Extent::Padded), DEBLUR_REAL(realBX, Extent::Padded),
    DEBLUR_REAL(realBY, Extent::Padded), DEBLUR_REAL(ConjMul, Extent::Padded),
    DEBLUR_REAL(lambda_lOut, Extent::Padded), DEBLUR_REAL(wX, Extent::Padded),
    DEBLUR_REAL(wY, Extent::Padded), DEBLUR_REAL(imgBoundOut, Extent::Bound),
    DEBLUR_REAL(imgFilterOut, Extent::Bound), DEBLUR_REAL(gradXFilterOut, Extent::Padded),
    DEBLUR_REAL(gradYFilterOut, Extent::Padded), DEBLUR_REAL(RealLapotf, Extent::Padded),
    DEBLUR_REAL(latentXOut, Extent::Padded), DEBLUR_REAL(latentYOut, Extent::Padded),
    DEBLUR_REAL(rOut, Extent::Padded), DEBLUR_REAL(gOut, Extent::Padded),
    DEBLUR_REAL(bOut, Extent::Padded), DEBLUR_REAL(guiYiData, Extent::Padded),
    DEBLUR_REAL(esGuiYiData, Extent::Padded), DEBLUR_REAL(debOutCpu, Extent::Kernel),
};

#undef DEBLUR_CPX
#undef DEBLUR_REAL

// Nulling each pointer matters as much as freeing it: set-up allocates only where it finds null.
void freeAll(Workspace& ws)
{
    for (const Entry& e : kEntries) {
        if (e.complex) {
            fftwf_free(ws.b.*e.complex);
            ws.b.*e.complex = nullptr;
        } else {
            fftwf_free(ws.b.*e.real);
            ws.b.*e.real = nullptr;
        }
    }
    freeWrapped(ws);
    ws.allocH = ws.allocW = ws.allocK = 0;
}

}  // namespace

void* allocateBuffer(size_t bytes)
{
    void* p = fftwf_malloc(bytes);
    if (!p)
        return p;
    // Large pages where the system offers them on request: a fresh buffer
    // is then brought in with one fault per 2 MB instead of one per page,
    // and the column passes' strided reads miss the address cache far less.
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // Advice must start on a page boundary, so the start is rounded up and the end down, which
    // keeps it off memory outside the block. With 4096-byte pages, a block at 5000 of 10000 bytes
    // gives 8192 to 12288.
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + page - 1) / page * page;
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) / page * page;
    // A block that spans no whole page is left alone. The call's result is ignored because it is
    // only a hint; the buffer works either way.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    return p;
}

Workspace& workspace()
{
    static Workspace ws;
    return ws;
}

bool initDeconvCpu(int height, int width, unsigned channels, unsigned iterations, int kernel)
{
    Workspace& ws = workspace();
    ws.iterations = iterations;
    ws.kernel = kernel;
    ws.channels = channels;
    ws.ready = false;
    // Buffers of another size are never reused: they would be too small or
    // laid out with another row stride.
    if (ws.allocH != height || ws.allocW != width || ws.allocK != kernel)
        freeAll(ws);
    // Recorded before allocating, so after a failure a retry at the same size keeps the buffers
    // already obtained and asks only for the rest.
    ws.allocH = height;
    ws.allocW = width;
    ws.allocK = kernel;

    const size_t hp = static_cast<size_t>(height) + 2 * kBorder;
    const size_t wp = static_cast<size_t>(width) + 2 * kBorder;
    const size_t hb = hp + 2 * kBorder;
    const size_t wb = wp + 2 * kBorder;
    for (const Entry& e : kEntries) {
        size_t count = hp * wp;
        if (e.extent == Extent::Bound)
            count = hb * wb;
        else if (e.extent == Extent::Kernel)
            count = static_cast<size_t>(kernel) * static_cast<size_t>(kernel);
        // Stays true for a buffer kept from an earlier set-up, whose old contents are not cleared.
        bool ok = true;
        if (e.complex && !(ws.b.*e.complex)) {
            ws.b.*e.complex = static_cast<Cpx*>(allocateBuffer(count * sizeof(Cpx)));
            ok = ws.b.*e.complex != nullptr;
        } else if (e.real && !(ws.b.*e.real)) {
            // FFTW's allocator for the float arrays too: real-input transforms read them.
            ws.b.*e.real = static_cast<float*>(allocateBuffer(count * sizeof(float)));
            ok = ws.b.*e.real != nullptr;
        }
        if (!ok) {
            const std::string text = std::string(e.name) + " failed";
            algo::stdoutLine(text);
            algo::debugOutput(text);
            return false;
        }
    }
    // Unlike the table's buffers, this one is zeroed on every set-up.
    ws.psfScratch.assign(static_cast<size_t>(kernel) * static_cast<size_t>(kernel), 0.0f);
    if (realTransforms() && !ws.wrapped.field)
        allocateWrapped(ws, static_cast<int>(hp), static_cast<int>(wp), kernel);
    ws.height = height;
    ws.width = width;
    ws.ready = true;
    return true;
}

// Can be repeated, since the first call leaves the table's pointers null.
bool uinitDeconvCpu()
{
    Workspace& ws = workspace();
    freeAll(ws);
    ws.iterations = 0;
    ws.kernel = 0;
    ws.ready = false;
    return true;
}

// Counts table entries only, so the wrapped convolution's memory and the PSF scratch are not
// included.
int presentBufferCount()
{
    const Workspace& ws = workspace();
    int n = 0;
    for (const Entry& e : kEntries)
        n += (e.complex ? ws.b.*e.complex != nullptr : ws.b.*e.real != nullptr) ? 1 : 0;
    return n;
}

}  // namespace deblur
