// The OpenCL path of the stack merge, run for real on PoCL's CPU device:
// every kernel of "edfcl.bin" against the pixel functions on the host, whole
// merges against the host reference, device choice and failures.
#include "FocusMergeHost.h"

#include "focus_stack_fixture.h"
#include "opencl_test_rig.h"
#include "gpu/host_reference.h"
#include "kernels/edf_pixel_ops.h"
#include "log_capture.h"

#include <gtest/gtest.h>

// The macro has to stand before the include of CL/cl.h, which reads it to pick the API level it
// declares; 120 selects OpenCL 1.2.
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

#include <opencv2/core.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <unistd.h>

namespace {

using u8 = unsigned char;

// The folder is found from the address of initEdf inside the loaded library, so the tests find
// "edfcl.bin" and the library file without depending on the working directory.
std::string libraryDir()
{
    return fixture::libraryDirOf(reinterpret_cast<void*>(&initEdf));
}

// PoCL keeps its compiled kernels in the build tree; the debug channel is
// read once per process. Both are set before any test runs.
const bool kEnvironmentReady = [] {
    ::setenv("POCL_CACHE_DIR", (libraryDir() + "/pocl-cache").c_str(), 0);
    ::setenv("VISTRAND_ALGO_DEBUG", "1", 1);
    // The returned value just gives the static initializer something to store; the setenv calls
    // are what matter. The last argument differs on purpose: 0 keeps a cache folder the caller has
    // already set, 1 forces the debug channel on.
    return true;
}();

using fixture::readFile;

// ---------------------------------------------------------------------------
// Kernel by kernel

// One OpenCL device (the first of any platform) and the built edfcl.bin.
using ClRig = fixture::ClProgramRig;

// The function-local static builds the program on the first call, which comes from a test and so
// after kEnvironmentReady has set the cache folder. Later calls share the same context, queue and
// program.
ClRig& rig()
{
    static ClRig r(libraryDir() + "/edfcl.bin");
    return r;
}

// A kernel argument: a buffer of typed elements or a 32-bit int.
struct Arg {
    // The letter decides three things: the element size in buffer(), how runOnDevice binds the
    // argument, and whether the comparison is exact ('b', 's', 'u'), within a tolerance ('f') or
    // skipped ('i').
    char type = 'i';  // 'b' 8-bit, 's' 16-bit, 'u' 32-bit unsigned, 'f' float, 'i' int value
    // Initial contents, given unchanged to both the device and the host run. Stays empty for an
    // 'i' argument.
    std::vector<u8> bytes;
    int value = 0;
};

// Fills count elements with random values from lo up to, but not including, hi. The cast drops the
// fraction, so 'b' with 0 and 256 gives 0 to 255, and 'b' with 0 and 2 gives a map of zeros and
// ones. For 'b' and 'u' the range must fit the unsigned type, since converting an out-of-range
// double is undefined.
Arg buffer(char type, size_t count, cv::RNG& rng, double lo, double hi)
{
    const size_t size = type == 'b' ? 1 : type == 's' ? 2 : 4;
    Arg a;
    a.type = type;
    a.bytes.resize(count * size);
    for (size_t i = 0; i < count; ++i) {
        const double v = rng.uniform(lo, hi);
        switch (type) {
        case 'b': a.bytes[i] = static_cast<u8>(v); break;
        case 's': { const short s = static_cast<short>(v); std::memcpy(&a.bytes[2 * i], &s, 2); break; }
        case 'u': { const unsigned u = static_cast<unsigned>(v); std::memcpy(&a.bytes[4 * i], &u, 4); break; }
        default: { const float f = static_cast<float>(v); std::memcpy(&a.bytes[4 * i], &f, 4); break; }
        }
    }
    return a;
}

// Leaves the type at its default 'i' and bytes empty, which is how the later loops recognise an
// argument without a buffer.
Arg value(int v)
{
    Arg a;
    a.value = v;
    return a;
}

// The position in args is the kernel's parameter index and also the index host uses into its
// pointer list. Inserting or moving an argument therefore means renumbering the p indices in that
// case's lambda.
struct KernelCase {
    std::string name;
    std::vector<Arg> args;
    int extentW, extentH;  // the work items launched
    // Computes the expected buffers from the same initial contents.
    std::function<void(std::vector<void*>&)> host;
};

// Runs the kernel on the device; returns the buffers after the run.
std::vector<std::vector<u8>> runOnDevice(const KernelCase& c, std::string* error)
{
    ClRig& r = rig();
    cl_int err = CL_SUCCESS;
    cl_kernel k = clCreateKernel(r.program, c.name.c_str(), &err);
    // Nothing but the failed kernel has been requested yet, so this return has nothing to release.
    if (err != CL_SUCCESS) {
        *error = "no kernel " + c.name;
        return {};
    }
    // An entry that stays null marks an argument passed by value; the read-back loop skips it.
    std::vector<cl_mem> mems(c.args.size(), nullptr);
    for (size_t i = 0; i < c.args.size(); ++i) {
        const Arg& a = c.args[i];
        if (a.type == 'i') {
            const cl_int v = a.value;
            // clSetKernelArg copies the value during the call, so the local v may go out of scope
            // before the launch.
            clSetKernelArg(k, static_cast<cl_uint>(i), sizeof v, &v);
        } else {
            // CL_MEM_COPY_HOST_PTR copies the bytes when the buffer is created, so the kernel
            // never writes into the case itself and the host run can start from the same contents.
            // The const_cast is there because the API takes a plain void pointer.
            mems[i] = clCreateBuffer(r.context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, a.bytes.size(),
                                     const_cast<u8*>(a.bytes.data()), &err);
            clSetKernelArg(k, static_cast<cl_uint>(i), sizeof(cl_mem), &mems[i]);
        }
    }
    // OpenCL 1.2 wants the global size to be a multiple of the local size, so each extent goes up
    // to the next multiple of 16: 53 x 37 becomes 64 x 48, and an exact 16 would become 32.
    // Kernels thus receive work items beyond the image and have to ignore them. A write by item
    // (53, 0) at y * W + x would land on pixel (0, 1).
    const size_t global[2] = {(static_cast<size_t>(c.extentW) / 16 + 1) * 16,
                              (static_cast<size_t>(c.extentH) / 16 + 1) * 16};
    const size_t local[2] = {16, 16};
    err = clEnqueueNDRangeKernel(r.queue, k, 2, nullptr, global, local, 0, nullptr, nullptr);
    // No early return here: the buffers still have to be released below. The caller rejects the
    // run through the error text.
    if (err != CL_SUCCESS)
        *error = c.name + " enqueue error " + std::to_string(err);
    std::vector<std::vector<u8>> after(c.args.size());
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (mems[i] == nullptr)
            continue;
        // The result keeps one slot per argument, empty for int values, so its indices match those
        // of args.
        after[i].resize(c.args[i].bytes.size());
        // The blocking read finishes before the buffer is released. No event links it to the
        // launch, so it relies on the queue running its commands in order.
        clEnqueueReadBuffer(r.queue, mems[i], CL_TRUE, 0, after[i].size(), after[i].data(), 0, nullptr, nullptr);
        clReleaseMemObject(mems[i]);
    }
    clReleaseKernel(k);
    return after;
}

// Pairs each kernel name with its arguments and a host loop over the matching pixel function.
// Output buffers start with random contents too: a pixel the host function leaves alone must come
// back from the device untouched. The host lambdas capture by value because they run after this
// function's locals are gone.
std::vector<KernelCase> kernelCases()
{
    // The fixed seed makes the data the same in each run. The cases draw from one generator in
    // turn, so a case added in the middle changes the data of those after it.
    cv::RNG rng(1234);
    const int H = 37, W = 53;                 // odd sizes
    const size_t n = static_cast<size_t>(H) * W;
    // Padded size 44 x 58: 3 rows above and 4 below, 2 columns left and 3 right. Since the sides
    // differ, a kernel that mixes up two of them gives a different image.
    const int top = 3, left = 2, Hp = H + 7, Wp = W + 5;
    std::vector<KernelCase> cases;
    auto each = [](int w, int h, const std::function<void(int, int)>& f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                f(x, y);
    };
    // These helpers view argument i as a typed pointer. Nothing checks the type, so the helper has
    // to agree with the letter given to buffer() at that position.
    auto b8 = [](std::vector<void*>& p, size_t i) { return static_cast<u8*>(p[i]); };
    auto s16 = [](std::vector<void*>& p, size_t i) { return static_cast<short*>(p[i]); };
    auto u32 = [](std::vector<void*>& p, size_t i) { return static_cast<unsigned*>(p[i]); };
    auto f32 = [](std::vector<void*>& p, size_t i) { return static_cast<float*>(p[i]); };

    for (int C : {1, 3}) {
        const std::string v = C == 3 ? "Rgb" : "Gray";
        const size_t nc = n * C;
        // Runs over the W original columns but over all Hp padded rows. The side columns of the
        // destination are left to the column kernel.
        cases.push_back({"mirrorRowExtensionBound" + v + "CL",
                         {buffer('b', nc, rng, 0, 256), value(H), value(W), value(top), value(left),
                          buffer('b', static_cast<size_t>(Hp) * Wp * C, rng, 0, 256), value(Hp), value(Wp)},
                         W, Hp, [=](std::vector<void*>& p) {
                             each(W, Hp, [&](int x, int y) { edfMirrorRowPixel(b8(p, 0), H, W, C, top, left, b8(p, 5), Wp, x, y); });
                         }});
        // The host loop works in place on argument 5 and never touches argument 0, so a kernel
        // that wrote to argument 0 would fail the comparison. The extent is 58 - 53 - 2 = 3
        // columns by 44 rows.
        cases.push_back({"mirrorColExtensionBound" + v + "CL",
                         {buffer('b', static_cast<size_t>(Hp) * Wp * C, rng, 0, 256), value(H), value(W), value(top),
                          value(left), buffer('b', static_cast<size_t>(Hp) * Wp * C, rng, 0, 256), value(Hp), value(Wp)},
                         Wp - W - left, Hp, [=](std::vector<void*>& p) {
                             each(Wp - W - left, Hp, [&](int x, int y) { edfMirrorColPixel(b8(p, 5), W, C, left, Wp, x, y); });
                         }});
        // Four cases per channel count. In the kernel names "Row" goes with vertical = 1 and "Col"
        // with vertical = 0; the scale s is an ordinary argument, so both scales run the same
        // kernel.
        for (int s : {1, 2})
            for (int vertical : {1, 0})
                cases.push_back({std::string("gauss5ColorXscale") + (vertical ? "Row" : "Col") + v + "CL",
                                 {buffer('b', nc, rng, 0, 256), value(H), value(W), value(s), buffer('b', nc, rng, 0, 256)},
                                 W, H, [=](std::vector<void*>& p) {
                                     each(W, H, [&](int x, int y) { edfGauss5Pixel(b8(p, 0), H, W, C, s, vertical, b8(p, 4), x, y); });
                                 }});
        cases.push_back({"pushOvenIn" + v + "ColorCL",
                         {buffer('b', nc, rng, 0, 256), value(H), value(W), buffer('b', nc, rng, 0, 256)}, W, H,
                         [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { edfPushOvenPixel(b8(p, 0), W, C, b8(p, 3), x, y); }); }});
        cases.push_back({"imageDif" + v + "HighFreColorCL",
                         {buffer('b', nc, rng, 0, 256), buffer('b', nc, rng, 0, 256), value(H), value(W), buffer('s', nc, rng, -9, 9)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) { edfDifferencePixel(b8(p, 0), b8(p, 1), W, C, s16(p, 4), x, y); });
                         }});
        // -255 to 255 is the span of a difference between two 8-bit samples. The result has one
        // float per pixel whatever the channel count, hence n elements and not nc.
        cases.push_back({"highChoose" + v + "GaussColCalcCL",
                         {buffer('s', nc, rng, -255, 256), value(H), value(W), buffer('f', n, rng, 0, 1)}, W, H,
                         [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { edfActivityColPixel(s16(p, 0), W, C, f32(p, 3), x, y); }); }});
        cases.push_back({"highChoose" + v + "GaussRowCalcCL",
                         {buffer('f', n, rng, 0, 300), value(H), value(W), buffer('u', n, rng, 0, 9)}, W, H,
                         [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { edfActivityRowPixel(f32(p, 0), H, W, u32(p, 3), x, y); }); }});
        // Activities are drawn from 0 to 3 so that about one pixel in four has equal values on
        // both sides, which exercises the tie as well as both winners.
        cases.push_back({std::string("high") + v + "ChooseCompoundCL",
                         {buffer('s', nc, rng, -255, 256), buffer('s', nc, rng, -255, 256), buffer('u', n, rng, 0, 4),
                          buffer('u', n, rng, 0, 4), value(H), value(W), buffer('s', nc, rng, 0, 9)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) {
                                 edfChooseDetailPixel(s16(p, 0), s16(p, 1), u32(p, 2), u32(p, 3), H, W, C, s16(p, 6), x, y);
                             });
                         }});
        const int He = 36, We = 52;  // even level sizes for the sampling kernels
        // The destination has half the rows and half the columns, 18 x 26 for a 36 x 52 source,
        // while the launch still covers the full source size.
        cases.push_back({"down" + v + "SampleColorCL",
                         {buffer('b', static_cast<size_t>(He) * We * C, rng, 0, 256), value(He), value(We),
                          buffer('b', static_cast<size_t>(He / 2) * (We / 2) * C, rng, 0, 256)},
                         We, He, [=](std::vector<void*>& p) { each(We, He, [&](int x, int y) { edfDownSamplePixel(b8(p, 0), We, C, b8(p, 3), x, y); }); }});
        // The destination has twice the rows and columns, 72 x 104, hence the factor 4. Its random
        // start values show whether the device writes samples that the host function does not.
        cases.push_back({"upsamplecolor" + v + "CalcCL",
                         {buffer('b', static_cast<size_t>(He) * We * C, rng, 0, 256), value(He), value(We),
                          buffer('b', static_cast<size_t>(4) * He * We * C, rng, 0, 256)},
                         We, He, [=](std::vector<void*>& p) { each(We, He, [&](int x, int y) { edfUpSamplePixel(b8(p, 0), We, C, b8(p, 3), x, y); }); }});
        // The contents start at 1, not 0, so a byte the kernel fails to clear cannot pass by
        // chance.
        cases.push_back({"upsamplecolor" + v + "ZeroCalcCL", {buffer('b', nc, rng, 1, 256), value(H), value(W)}, W, H,
                         [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { edfZeroPixel(b8(p, 0), W, C, x, y); }); }});
        // Details from -300 to 299 push many sums outside 0 to 255, for example 10 - 200 and 200 +
        // 100, so device and host must also agree on how such sums are stored in 8 bits.
        cases.push_back({"imageAddcolor" + v + "CalcCL",
                         {buffer('b', nc, rng, 0, 256), buffer('s', nc, rng, -300, 300), value(H), value(W), buffer('b', nc, rng, 0, 256)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) { edfAddDetailPixel(b8(p, 0), s16(p, 1), W, C, b8(p, 4), x, y); });
                         }});
        cases.push_back({"takeOut" + v + "BoundCalcCL",
                         {buffer('b', static_cast<size_t>(Hp) * Wp * C, rng, 0, 256), value(H), value(W), value(top),
                          value(left), buffer('b', nc, rng, 0, 256), value(Hp), value(Wp)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) { edfTakeOutPixel(b8(p, 0), W, C, top, left, Wp, b8(p, 5), x, y); });
                         }});
        // The first weight may be negative, so the sum of the two weights can come close to zero
        // or fall below it. The result is 8-bit and must match exactly, although it is computed
        // from floats.
        cases.push_back({"lowFrecomposition" + v + "CalcCL",
                         {buffer('b', nc, rng, 0, 256), buffer('b', nc, rng, 0, 256), buffer('f', n, rng, -1, 1),
                          buffer('f', n, rng, 0, 1), value(H), value(W), buffer('b', nc, rng, 0, 256)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) {
                                 edfComposeBasePixel(b8(p, 0), b8(p, 1), f32(p, 2), f32(p, 3), W, C, b8(p, 6), x, y);
                             });
                         }});
    }
    cases.push_back({"rgb2GrayCL", {buffer('b', n * 3, rng, 0, 256), value(H), value(W), buffer('b', n, rng, 0, 256)}, W, H,
                     [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { edfGrayPixel(b8(p, 0), W, b8(p, 3), x, y); }); }});
    cases.push_back({"maxContrastV2CL",
                     {buffer('b', n, rng, 0, 256), buffer('b', n, rng, 0, 256), value(H), value(W), buffer('b', n, rng, 0, 256)},
                     W, H, [=](std::vector<void*>& p) {
                         each(W, H, [&](int x, int y) { edfMaxContrastPixel(b8(p, 0), b8(p, 1), H, W, b8(p, 4), x, y); });
                     }});
    // The same host function serves both kernels, with the flag telling them apart. The map holds
    // just 0 and 1.
    for (int inverted : {0, 1})
        cases.push_back({inverted ? "guiyiCalc1CL" : "guiyiCalcCL",
                         {buffer('b', n, rng, 0, 256), buffer('b', n, rng, 0, 2), value(H), value(W), buffer('f', n, rng, 0, 1),
                          buffer('f', n, rng, 0, 1)},
                         W, H, [=](std::vector<void*>& p) {
                             each(W, H, [&](int x, int y) { edfGuideInputPixel(b8(p, 0), b8(p, 1), W, inverted, f32(p, 4), f32(p, 5), x, y); });
                         }});
    // The kernel filters two planes in one launch and takes the window size as an argument. The
    // host function is fixed at 3 x 3, so 3 is the one size this case can check.
    cases.push_back({"meanBlurCalcCL",
                     {buffer('f', n, rng, -1, 1), buffer('f', n, rng, 0, 1), value(3), value(H), value(W), buffer('f', n, rng, 0, 1),
                      buffer('f', n, rng, 0, 1)},
                     W, H, [=](std::vector<void*>& p) {
                         each(W, H, [&](int x, int y) {
                             f32(p, 5)[y * W + x] = edfMean3x3(f32(p, 0), H, W, x, y);
                             f32(p, 6)[y * W + x] = edfMean3x3(f32(p, 1), H, W, x, y);
                         });
                     }});
    cases.push_back({"meanBlurSCalcCL", {buffer('f', n, rng, -1, 1), value(3), value(H), value(W), buffer('f', n, rng, 0, 1)}, W, H,
                     [=](std::vector<void*>& p) { each(W, H, [&](int x, int y) { f32(p, 4)[y * W + x] = edfMean3x3(f32(p, 0), H, W, x, y); }); }});
    // The second operand lies between 0 and 0.01, which gives the division very small divisors.
    // These operations need no neighbours, so their host loop runs over a flat index.
    const std::vector<std::pair<std::string, std::function<float(float, float)>>> elementwise = {
        {"dotProductCalcCL", [](float a, float b) { return a * b; }},
        {"diffCalcCL", [](float a, float b) { return a - b; }},
        {"dotDivideCalcCL", [](float a, float b) { return edfDotDivide(a, b); }},
        {"addFloatCalcCL", [](float a, float b) { return a + b; }}};
    for (const auto& [name, op] : elementwise)
        cases.push_back({name, {buffer('f', n, rng, -1, 1), buffer('f', n, rng, 0, 0.01), value(H), value(W), buffer('f', n, rng, 0, 1)},
                         W, H, [=](std::vector<void*>& p) {
                             for (size_t i = 0; i < n; ++i)
                                 f32(p, 4)[i] = op(f32(p, 0)[i], f32(p, 1)[i]);
                         }});
    return cases;
}

// Device and host start from identical bytes, and every buffer is compared afterwards, inputs
// included, so a kernel that overwrites an input fails as well.
TEST(OpenClKernels, EveryKernelMatchesThePixelFunctionsOnTheHost)
{
    ASSERT_TRUE(kEnvironmentReady);
    // A problem that left no program skips the test; a problem reported although a program exists
    // fails it at the next assertion.
    if (!rig().problem.empty() && rig().program == nullptr)
        GTEST_SKIP() << rig().problem;
    ASSERT_TRUE(rig().problem.empty()) << rig().problem;
    for (const KernelCase& c : kernelCases()) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto device = runOnDevice(c, &error);
        // A kernel that cannot be created or launched ends the test here, while a wrong result
        // below is recorded and the remaining kernels still run.
        ASSERT_TRUE(error.empty()) << error;
        std::vector<std::vector<u8>> expected(c.args.size());
        std::vector<void*> pointers(c.args.size(), nullptr);
        for (size_t i = 0; i < c.args.size(); ++i) {
            expected[i] = c.args[i].bytes;
            // Int arguments get a null pointer, which keeps the pointer list aligned with the
            // argument positions.
            pointers[i] = expected[i].empty() ? nullptr : expected[i].data();
        }
        c.host(pointers);
        for (size_t i = 0; i < c.args.size(); ++i) {
            if (c.args[i].type == 'i')
                continue;
            if (c.args[i].type != 'f') {
                // 8-bit, 16-bit and 32-bit integer results: identical.
                EXPECT_TRUE(device[i] == expected[i]) << "argument " << i;
                continue;
            }
            // Float planes: within 1e-5 relative.
            const size_t count = expected[i].size() / 4;
            // Mismatches are counted so that a broken kernel gives one message per buffer and not
            // one per element.
            int bad = 0;
            for (size_t e = 0; e < count; ++e) {
                float d = 0, h = 0;
                std::memcpy(&d, &device[i][4 * e], 4);
                std::memcpy(&h, &expected[i][4 * e], 4);
                // The floor of 1e-3 keeps the limit from shrinking to nothing near zero: for h =
                // 0.5 the allowed difference is 5e-6, for h = 0 it is 1e-8.
                if (std::fabs(d - h) > 1e-5f * std::max(1e-3f, std::fabs(h)))
                    ++bad;
            }
            EXPECT_EQ(bad, 0) << "argument " << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Whole merges through the exported interface

class OpenClMerge : public ::testing::Test {
protected:
    // The survey "none" rules out the CUDA path, and the second switch lets OpenCL accept a device
    // it would otherwise pass over, such as PoCL's CPU device. Both must be set before initEdf
    // chooses a path.
    void SetUp() override
    {
        ::setenv("VISTRAND_CUDA_SURVEY", "none", 1);
        ::setenv("VISTRAND_OPENCL_ANY_DEVICE", "1", 1);
    }
    void TearDown() override
    {
        // Runs even when an assertion left the test early, so one test's set-up does not carry
        // over into the next. Tests that release the library themselves call it a second time
        // here.
        uinitEdf();
        ::unsetenv("VISTRAND_CUDA_SURVEY");
        ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
    }
};

struct MergeRun {
    cv::Mat out;
    std::string stdoutText, debugText;
    bool set = false, merged = false;
};

// Capturing starts before initEdf because the lines that tell which path was chosen are printed
// during the set-up. The set-up stays in place on return; the caller or TearDown has to release
// it.
MergeRun setUpAndMerge(const cv::Mat& a, const cv::Mat& b, int levels)
{
    MergeRun r;
    fixture::CaptureOutput();
    testing::internal::CaptureStderr();
    r.set = initEdf(a.rows, a.cols, a.channels(), levels);
    // The output is allocated with the input's size and type and filled with zeros, so pixels the
    // merge does not write show up in a comparison.
    r.out = cv::Mat(a.size(), a.type(), cv::Scalar::all(0));
    r.merged = edfCalc(a, b, &r.out);
    r.debugText = testing::internal::GetCapturedStderr();
    r.stdoutText = fixture::GetCapturedOutput();
    return r;
}

void expectIdenticalToTheHostReference(int type)
{
    // Both dimensions need padding at both level counts: 1001 x 1537 grows to 1008 x 1544 for 3
    // levels (multiples of 8) and to 1024 x 1568 for 5 levels (multiples of 32).
    const cv::Mat scene = fixture::texturedScene(1001, 1537, type, 9);
    const auto stack = fixture::focusStack(scene, 3, 2.5);
    for (int levels : {3, 5}) {
        SCOPED_TRACE("levels " + std::to_string(levels));
        const MergeRun run = setUpAndMerge(stack[0], stack[1], levels);
        ASSERT_TRUE(run.set && run.merged) << run.stdoutText << run.debugText;
        // The merge would also succeed after a fall-back to the CPU, so the debug text has to
        // prove that the OpenCL path did the work before the images are compared.
        ASSERT_NE(run.debugText.find("edfCalcCL in"), std::string::npos) << run.debugText;
        cv::Mat reference(scene.size(), scene.type(), cv::Scalar::all(0));
        ASSERT_TRUE(edf::mergeOnHostReference(stack[0].ptr<u8>(), stack[1].ptr<u8>(), reference.ptr<u8>(), scene.rows,
                                              scene.cols, scene.channels(), levels));
        EXPECT_EQ(cv::countNonZero(cv::Mat(run.out != reference).reshape(1)), 0);
        // Released within the loop because the next round sets up again with another level count.
        uinitEdf();
    }
}

TEST_F(OpenClMerge, ColourMergeIsByteIdenticalToTheHostReference)
{
    expectIdenticalToTheHostReference(CV_8UC3);
}

TEST_F(OpenClMerge, GrayMergeIsByteIdenticalToTheHostReference)
{
    expectIdenticalToTheHostReference(CV_8UC1);
}

// SetUp has already turned the switch on, so the test removes it before the set-up. The
// expectation holds on a machine whose OpenCL devices are not accepted without it.
TEST_F(OpenClMerge, WithoutTheSwitchThisMachineMergesOnTheCpu)
{
    ::unsetenv("VISTRAND_OPENCL_ANY_DEVICE");
    const cv::Mat a = fixture::texturedScene(64, 80, CV_8UC3);
    const MergeRun run = setUpAndMerge(a, a.clone(), 3);
    EXPECT_TRUE(run.set && run.merged);
    EXPECT_NE(run.stdoutText.find("initEdfCpu in"), std::string::npos) << run.stdoutText;
    EXPECT_EQ(run.debugText.find("edfCalcCL in"), std::string::npos);
}

long residentKb()
{
    // Linux reports VmRSS in kB, the unit used for the limit in the leak test.
    return fixture::procStatusNumber("VmRSS:");
}

TEST_F(OpenClMerge, RepeatedSetUpMergeReleaseKeepsResidentMemoryFlat)
{
    // One buffer set at this size is over 100 MB: a leak shows at once.
    const cv::Mat a = fixture::texturedScene(1001, 1537, CV_8UC3, 4);
    const cv::Mat b = fixture::focusStack(a, 2)[1];
    cv::Mat out(a.size(), a.type());
    long settled = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        fixture::CaptureOutput();
        const bool set = initEdf(a.rows, a.cols, 3, 5);
        const bool merged = edfCalc(a, b, &out);
        uinitEdf();
        fixture::GetCapturedOutput();
        // Checked after the release and after the capture has ended, so a failing cycle leaves
        // neither open.
        ASSERT_TRUE(set && merged) << "cycle " << cycle;
        // Freed memory first fills the allocator's (and the sanitizer's)
        // caches; measure from there.
        if (cycle == 5)
            settled = residentKb();
    }
    const long grown = residentKb() - settled;
    // The baseline is taken at the end of cycle 5, which leaves cycles 6 to 19. The limit of 60 MB
    // over those 14 cycles lies below the size of a single leaked buffer set.
    EXPECT_LT(grown, 60 * 1024) << "resident memory grew by " << grown << " kB over 14 cycles";
}

// ---------------------------------------------------------------------------
// A private copy of the library in its own folder, where "edfcl.bin" can be
// missing or broken without disturbing the other tests.

class IsolatedLibrary {
public:
    // A null kernelSource leaves the folder without "edfcl.bin"; otherwise the text is written
    // there as given. The pointer is not kept after construction.
    explicit IsolatedLibrary(const std::string* kernelSource)
    {
        char dirTemplate[] = "/tmp/vistrand-edfcl-XXXXXX";
        dir_ = ::mkdtemp(dirTemplate);
        const std::string copy = dir_ + "/libFocusMergeHost.so";
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before dlopen reads it.
        std::ofstream(copy, std::ios::binary) << readFile(libraryDir() + "/libFocusMergeHost.so");
        if (kernelSource != nullptr)
            std::ofstream(dir_ + "/edfcl.bin", std::ios::binary) << *kernelSource;
        // As a different file, the copy is loaded beside the library the tests are linked with.
        // RTLD_LOCAL keeps its symbols out of later lookups, so the tests reach it through dlsym
        // on this handle.
        handle_ = ::dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            init = reinterpret_cast<decltype(init)>(::dlsym(handle_, "initEdf"));
            calc = reinterpret_cast<decltype(calc)>(::dlsym(handle_, "edfCalc"));
            release = reinterpret_cast<decltype(release)>(::dlsym(handle_, "uinitEdf"));
        }
    }
    // The order matters: release is code inside the library and has to run before dlclose, and the
    // folder goes last.
    ~IsolatedLibrary()
    {
        if (handle_ != nullptr) {
            if (release != nullptr)
                release();
            ::dlclose(handle_);
        }
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // Also false when dlopen failed, since the pointers then keep their null defaults. Tests
    // assert it before they call through the pointers.
    bool loaded() const { return init != nullptr && calc != nullptr && release != nullptr; }

    // The casts from dlsym are unchecked, so these types have to be kept in step with the exported
    // functions by hand.
    bool (*init)(int, int, int, int) = nullptr;
    bool (*calc)(cv::Mat, cv::Mat, cv::Mat*) = nullptr;
    bool (*release)() = nullptr;

private:
    std::string dir_;
    void* handle_ = nullptr;
};

struct IsolatedRun {
    bool set = false;
    std::vector<bool> merged;
    cv::Mat out;
    std::string stdoutText, debugText;
};

// Sets up once with 3 levels and repeats the same merge, recording each result. The merges share
// one output image, and the release is left to the destructor of lib.
IsolatedRun runIsolated(IsolatedLibrary& lib, const cv::Mat& a, const cv::Mat& b, int merges)
{
    IsolatedRun r;
    fixture::CaptureOutput();
    testing::internal::CaptureStderr();
    r.set = lib.init(a.rows, a.cols, a.channels(), 3);
    r.out = cv::Mat(a.size(), a.type(), cv::Scalar::all(0));
    for (int i = 0; i < merges; ++i)
        r.merged.push_back(lib.calc(a, b, &r.out));
    r.debugText = testing::internal::GetCapturedStderr();
    r.stdoutText = fixture::GetCapturedOutput();
    return r;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_F(OpenClMerge, MissingKernelSourceFallsBackToTheCpu)
{
    IsolatedLibrary lib(nullptr);
    ASSERT_TRUE(lib.loaded());
    const cv::Mat a = fixture::texturedScene(64, 80, CV_8UC1);
    const IsolatedRun run = runIsolated(lib, a, a.clone(), 1);
    EXPECT_TRUE(run.set && run.merged[0]);
    EXPECT_NE(run.stdoutText.find("Can't open"), std::string::npos) << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("Failed to create CL program for source"), std::string::npos);
    EXPECT_NE(run.stdoutText.find("initEdfCpu in"), std::string::npos);
    // Equal inputs on the CPU path: A with its detail raised slightly.
    cv::Mat diff;
    cv::absdiff(run.out, a, diff);
    double worst = 0;
    cv::minMaxLoc(diff, nullptr, &worst);
    EXPECT_LE(worst, 3.0);
}

TEST_F(OpenClMerge, KernelSourceWithAnErrorPrintsTheBuildLogAndFallsBack)
{
    // The real source stays intact and one faulty kernel is appended. The program is built as a
    // whole, so this single error makes the entire build fail.
    const std::string broken = readFile(libraryDir() + "/edfcl.bin") + "\n__kernel void brokenCL(__global int* p) { p[0] = undeclared; }\n";
    IsolatedLibrary lib(&broken);
    ASSERT_TRUE(lib.loaded());
    const cv::Mat a = fixture::texturedScene(64, 80, CV_8UC3);
    const IsolatedRun run = runIsolated(lib, a, a.clone(), 1);
    EXPECT_TRUE(run.set && run.merged[0]);
    EXPECT_NE(run.stdoutText.find("Error in kernel:"), std::string::npos) << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("undeclared"), std::string::npos);  // PoCL's build log names it
    EXPECT_NE(run.stdoutText.find("initEdfCpu in"), std::string::npos);
}

TEST_F(OpenClMerge, AFailedDetailChoiceFailsTheMergeAndTheNextMergeStartsAgain)
{
    // The gray detail choice takes one parameter too many, so its launch
    // cannot be made.
    std::string source = readFile(libraryDir() + "/edfcl.bin");
    const std::string signature = "EDF_KERNEL EDF_NAME(highGrayChooseCompound)(";
    const size_t at = source.find(signature);
    // If the signature in the kernel source changes, the test stops here and does not go on with
    // an unmodified source.
    ASSERT_NE(at, std::string::npos);
    // An extra int parameter is valid source, so the program still builds and the set-up succeeds;
    // the failure appears only when the merge uses this kernel.
    source.insert(at + signature.size(), "int extra, ");
    IsolatedLibrary lib(&source);
    ASSERT_TRUE(lib.loaded());
    const cv::Mat a = fixture::texturedScene(64, 80, CV_8UC1);
    const IsolatedRun run = runIsolated(lib, a, a.clone(), 2);
    ASSERT_TRUE(run.set);
    // Once OpenCL has been set up, a failure during a merge is reported as false and is not hidden
    // by a switch to the CPU.
    EXPECT_EQ(run.merged, (std::vector<bool>{false, false}));
    // Two merges and exactly two messages: the second call gets as far as the first one did, so
    // the earlier failure does not block it at the start.
    EXPECT_EQ(count(run.debugText, "failed highGrayChooseCompoundCLKernel"), 2u) << run.debugText;
    EXPECT_EQ(count(run.stdoutText, "th in"), 2u);
    EXPECT_EQ(count(run.debugText, "edfCalcCL failed at the detail choice"), 2u);
}

}  // namespace
