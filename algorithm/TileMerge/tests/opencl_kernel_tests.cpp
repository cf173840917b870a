// The kernels of "cl.bin", run for real on PoCL's CPU device with the
// rounded-up (R16) global sizes of the OpenCL path, against the per-pixel
// arithmetic on the host and the CPU path's filters. Every buffer carries
// guard bytes after its end that no kernel may touch.
#include "TileMerge.h"

#include "corner_detect.h"
#include "gpu/host_stitch_device.h"
#include "kernels/stitch_pixel_ops.h"

#include <gtest/gtest.h>

#include "opencl_test_rig.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>


namespace {

using u8 = unsigned char;

std::string clLibraryDir()
{
    // initJoint is only an anchor here: its address leads to the folder of the library that holds
    // it, and both cl.bin and the kernel cache are addressed relative to that folder.
    return fixture::libraryDirOf(reinterpret_cast<void*>(&initJoint));
}

// For the whole program, before any case runs: PoCL keeps its compiled
// kernels in the build tree, and the debug channel (which the device choice,
// set-up and OpenCL path cases read) is read once per process.
const bool kClEnvironment = [] {
    ::setenv("POCL_CACHE_DIR", (clLibraryDir() + "/pocl-cache").c_str(), 0);
    ::setenv("VISTRAND_ALGO_DEBUG", "1", 1);
    // The first call passes 0 for overwrite, so a POCL_CACHE_DIR already set by the caller stays,
    // while the debug channel is switched on regardless. The value only gives SetUp something to
    // assert.
    return true;
}();

using StitchClRig = fixture::ClProgramRig;

StitchClRig& clRig()
{
    // Built on the first call and then shared by the cases, so the program is loaded once. Being
    // local to the function, it is not created during static initialisation ahead of
    // kClEnvironment unless some initialiser calls clRig.
    static StitchClRig r(clLibraryDir() + "/cl.bin");
    return r;
}

constexpr size_t kGuard = 64;
// A non-zero pattern, so that a stray write of 0 into the guard shows up as a change.
constexpr u8 kGuardByte = 0xA5;

// A kernel argument: a buffer (its bytes) or an int.
struct KArg {
    // Selects which of the two members below counts: bytes for a buffer, value for an int.
    bool isBuffer = false;
    std::vector<u8> bytes;
    int value = 0;
};

KArg ints(int v)
{
    KArg a;
    a.value = v;
    return a;
}

// Copies the raw bytes, so T must be trivially copyable. The caller's vector is not touched by
// launch; results have to be fetched from the KArg with as<T>().
template <typename T>
KArg buf(const std::vector<T>& v)
{
    KArg a;
    a.isBuffer = true;
    a.bytes.resize(v.size() * sizeof(T));
    std::memcpy(a.bytes.data(), v.data(), a.bytes.size());
    return a;
}

// R16(E) = E - E % 16 + 16.
size_t r16(int e)
{
    // The result is strictly greater than e, even for a multiple of 16: 53 gives 64, 1 gives 16
    // and 16 gives 32. Work items outside the image therefore always exist, and the kernels have
    // to ignore them.
    return static_cast<size_t>(e - e % 16 + 16);
}

// Runs the kernel over the given global and local sizes and writes the
// buffers back into args; fails the test when a guard byte changed.
void launch(const std::string& name, std::vector<KArg>& args, size_t globalW, size_t globalH, size_t localW = 16,
            size_t localH = 16)
{
    StitchClRig& r = clRig();
    cl_int err = CL_SUCCESS;
    cl_kernel k = clCreateKernel(r.program, name.c_str(), &err);
    // Leaves launch only, not the calling case, which goes on with its args unchanged.
    ASSERT_EQ(err, CL_SUCCESS) << "no kernel " << name;
    // An entry that stays null marks an int argument, which the read-back loop skips.
    std::vector<cl_mem> mems(args.size(), nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        if (!args[i].isBuffer) {
            const cl_int v = args[i].value;
            // OpenCL copies the value during this call, so a variable local to the loop is enough.
            clSetKernelArg(k, static_cast<cl_uint>(i), sizeof v, &v);
            continue;
        }
        // The guard is added to a copy, so args[i].bytes keeps its true size, and that size later
        // tells where the guard starts.
        std::vector<u8> withGuard = args[i].bytes;
        withGuard.resize(withGuard.size() + kGuard, kGuardByte);
        // Each buffer argument gets a device buffer of its own, filled from host memory at
        // creation. Passing the same KArg at two positions therefore gives the kernel two separate
        // buffers with equal content, not one shared buffer.
        mems[i] = clCreateBuffer(r.context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, withGuard.size(),
                                 withGuard.data(), &err);
        clSetKernelArg(k, static_cast<cl_uint>(i), sizeof(cl_mem), &mems[i]);
    }
    // Width comes first, so get_global_id(0) is x. Each global size must be a multiple of its
    // local size, which r16 ensures for the default of 16.
    const size_t global[2] = {globalW, globalH}, local[2] = {localW, localH};
    EXPECT_EQ(clEnqueueNDRangeKernel(r.queue, k, 2, nullptr, global, local, 0, nullptr, nullptr), CL_SUCCESS) << name;
    for (size_t i = 0; i < args.size(); ++i) {
        if (!mems[i])
            continue;
        std::vector<u8> back(args[i].bytes.size() + kGuard);
        clEnqueueReadBuffer(r.queue, mems[i], CL_TRUE, 0, back.size(), back.data(), 0, nullptr, nullptr);
        clReleaseMemObject(mems[i]);
        // A changed guard byte returns before the copy below, so this argument keeps its input
        // bytes.
        for (size_t g = args[i].bytes.size(); g < back.size(); ++g)
            ASSERT_EQ(back[g], kGuardByte) << name << ": argument " << i << " written past its end";
        std::memcpy(args[i].bytes.data(), back.data(), args[i].bytes.size());
    }
    clReleaseKernel(k);
}

template <typename T>
std::vector<T> as(const KArg& a)
{
    // The element type must be the one given to buf, since only bytes are stored. memcpy avoids
    // reading them through a pointer of another type.
    std::vector<T> v(a.bytes.size() / sizeof(T));
    std::memcpy(v.data(), a.bytes.data(), a.bytes.size());
    return v;
}

std::vector<u8> randomBytes(size_t n, int seed, int lo = 0)
{
    // The fixed seed makes the bytes repeatable from run to run. The upper bound of uniform is
    // exclusive, so 256 lets 255 occur.
    cv::RNG rng(seed);
    std::vector<u8> v(n);
    for (auto& b : v)
        b = static_cast<u8>(rng.uniform(lo, 256));
    return v;
}

class ClKernels : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kClEnvironment);
        // Without a program the case is skipped with the rig's reason; a program that comes with a
        // reported problem fails instead.
        if (clRig().program == nullptr)
            GTEST_SKIP() << clRig().problem;
        ASSERT_TRUE(clRig().problem.empty()) << clRig().problem;
    }
};

TEST_F(ClKernels, KernelTableValues)
{
    // Zero raise of one pixel, each channel by itself.
    std::vector<KArg> a = {buf(std::vector<u8>{0, 5, 0}), ints(1), ints(1)};
    // One pixel is run with 16 x 16 work items, so 255 of them lie outside the image and would hit
    // the guard if they wrote.
    launch("pretJudgeImageCh3Kernel", a, r16(1), r16(1));
    EXPECT_EQ(as<u8>(a[0]), (std::vector<u8>{1, 5, 1}));

    for (const char* name : {"rgb2GaryKernel", "rgb2GaryKernel2"}) {
        std::vector<KArg> g = {buf(std::vector<u8>{255, 255, 255, 0, 0, 1, 0, 1, 1}), ints(1), ints(3),
                               buf(std::vector<u8>(3, 77))};
        launch(name, g, r16(3), r16(1));
        // The last pixel has only two of its three channels at 1 and must still give 1, so the
        // weighted sum is rounded, not cut off. The 77s put in beforehand show that all three
        // results were written.
        EXPECT_EQ(as<u8>(g[3]), (std::vector<u8>{255, 0, 1})) << name;
    }

    // Fusion: w = 255 keeps A, w = 0 takes B, two 255s stay 255.
    std::vector<KArg> f = {buf(std::vector<u8>{10, 10, 255}), buf(std::vector<u8>{200, 200, 255}),
                           buf(std::vector<u8>{255, 0, 0}), ints(1), ints(3), buf(std::vector<u8>(3, 0))};
    launch("getFusionImageKernelCh1", f, r16(3), r16(1));
    EXPECT_EQ(as<u8>(f[5]), (std::vector<u8>{10, 200, 255}));

    // Weights: 0 where both distances are 0, 127 where they are equal.
    std::vector<KArg> w = {buf(std::vector<float>{0.0f, 3.5f, 1.0f}), buf(std::vector<float>{0.0f, 3.5f, 0.0f}),
                           ints(1), ints(3), buf(std::vector<u8>(3, 9))};
    launch("getWeightImageKernel", w, r16(3), r16(1));
    // The values fit 255 * a / (a + b) cut to an integer: 255 * 3.5 / 7 = 127.5 gives 127, and 1 /
    // (1 + 0) gives 255. The first pixel would be 0 / 0 and needs its own case.
    EXPECT_EQ(as<u8>(w[4]), (std::vector<u8>{0, 127, 255}));
}

// Per-pixel kernels on odd sizes against the pixel functions on the host.
TEST_F(ClKernels, PixelKernelsMatchTheHostArithmetic)
{
    // Neither size is a multiple of 16, so the global size is 64 x 48 for a 53 x 37 image, with
    // idle items on the right and at the bottom.
    const int H = 37, W = 53;
    const size_t n = static_cast<size_t>(H) * W;
    const auto colour = randomBytes(n * 3, 1), colour2 = randomBytes(n * 3, 2), gray = randomBytes(n, 3),
               gray2 = randomBytes(n, 4);
    auto each = [&](int w, int h, const auto& f) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                f(x, y);
    };

    for (int ch : {1, 3}) {
        auto img = randomBytes(n * ch, 5 + ch);
        // Plants zeros for the raise to find: every third pixel with one channel, the first
        // channel of every pixel with three.
        for (size_t i = 0; i < img.size(); i += 3)
            img[i] = 0;
        std::vector<KArg> a = {buf(img), ints(H), ints(W)};
        launch(ch == 1 ? "pretJudgeImageCh1Kernel" : "pretJudgeImageCh3Kernel", a, r16(W), r16(H));
        // The host works in place too, so this must come after buf(img) has taken its copy;
        // otherwise the kernel would start from the finished result.
        each(W, H, [&](int x, int y) { stitchRaiseZeros(img.data(), W, ch, x, y); });
        EXPECT_EQ(as<u8>(a[0]), img) << ch;

        std::vector<float> ma(n), mb(n);
        const auto& A = ch == 1 ? gray : colour;
        const auto& B = ch == 1 ? gray2 : colour2;
        // ma and mb go in as zeros for the kernel's output and are filled by the host afterwards;
        // buf has copied them by then.
        std::vector<KArg> m = {buf(A), buf(B), ints(H), ints(W), buf(ma), buf(mb)};
        launch(ch == 1 ? "rgb2GaryFloatTwoCh1Kernel" : "rgb2GaryFloatTwoCh3Kernel", m, r16(W), r16(H));
        each(W, H, [&](int x, int y) {
            stitchMaskPixel(A.data(), W, ch, ma.data(), x, y);
            stitchMaskPixel(B.data(), W, ch, mb.data(), x, y);
        });
        EXPECT_EQ(as<float>(m[4]), ma);
        EXPECT_EQ(as<float>(m[5]), mb);

        std::vector<u8> weights = randomBytes(n, 9), fused(n * ch);
        std::vector<KArg> f = {buf(A), buf(B), buf(weights), ints(H), ints(W), buf(fused)};
        launch(ch == 1 ? "getFusionImageKernelCh1" : "getFusionImageKernelCh3", f, r16(W), r16(H));
        // There is one weight per pixel, applied to each of its channels.
        for (size_t p = 0; p < n; ++p)
            for (int c = 0; c < ch; ++c)
                fused[p * ch + c] = stitchFuse(A[p * ch + c], B[p * ch + c], weights[p]);
        EXPECT_EQ(as<u8>(f[5]), fused);
    }

    std::vector<u8> ga(n), gb(n);
    std::vector<KArg> two = {buf(colour), buf(colour2), ints(H), ints(W), buf(ga), buf(gb)};
    launch("rgb2GaryTwoKernel", two, r16(W), r16(H));
    each(W, H, [&](int x, int y) {
        stitchGrayPixel(colour.data(), W, ga.data(), x, y);
        stitchGrayPixel(colour2.data(), W, gb.data(), x, y);
    });
    EXPECT_EQ(as<u8>(two[4]), ga);
    EXPECT_EQ(as<u8>(two[5]), gb);

    for (const char* name : {"opencvInterLineARResizeDownCh1Kernel", "opencvInterLineARResizeDownCh1Kernel2"}) {
        std::vector<u8> half(static_cast<size_t>(H / 2) * (W / 2));
        std::vector<KArg> h = {buf(gray), ints(H), ints(W), ints(2), buf(half)};
        // The work size follows the halved image: 53 x 37 becomes 26 x 18, rounded up to 32 x 32.
        launch(name, h, r16(W / 2), r16(H / 2));
        each(W / 2, H / 2, [&](int x, int y) { stitchHalvePixel(gray.data(), W, W / 2, half.data(), x, y); });
        EXPECT_EQ(as<u8>(h[4]), half) << name;
    }

    for (const char* name : {"findGradSquareCrossTermsKernel", "findGradSquareCrossTermsKernel2"}) {
        std::vector<float> xx(n, 0.0f), yy(n, 0.0f), xy(n, 0.0f);
        std::vector<KArg> g = {buf(gray), ints(H), ints(W), buf(xx), buf(yy), buf(xy)};
        launch(name, g, r16(W), r16(H));
        // The host visits only (W - 2) x (H - 2) positions. Since the planes start at zero on both
        // sides, comparing them whole also checks that the kernel leaves zeros wherever the host
        // writes nothing.
        each(W - 2, H - 2, [&](int x, int y) { stitchGradientProducts(gray.data(), W, xx.data(), yy.data(), xy.data(), x, y); });
        EXPECT_EQ(as<float>(g[3]), xx) << name;
        EXPECT_EQ(as<float>(g[4]), yy) << name;
        EXPECT_EQ(as<float>(g[5]), xy) << name;
    }

    std::vector<KArg> d = {buf(gray), buf(gray2), ints(H), ints(W)};
    launch("absCalcKernel", d, r16(W), r16(H));
    std::vector<u8> diff(n);
    for (size_t i = 0; i < n; ++i)
        diff[i] = stitchAbsDiff(gray[i], gray2[i]);
    // The kernel has no output argument: the difference replaces the first image.
    EXPECT_EQ(as<u8>(d[0]), diff);

    for (const char* name : {"getRowRange", "getRowRange2"}) {
        // The 20 x 31 window starts at row 9, column 17 and ends before row 29 and column 48,
        // inside the 37 x 53 image. The unequal offsets expose swapped rows and columns.
        const int sr = 20, sc = 31, r0 = 9, c0 = 17;
        std::vector<u8> band(static_cast<size_t>(sr) * sc);
        std::vector<KArg> b = {buf(gray), ints(H), ints(W), ints(sr), ints(sc), ints(r0), ints(c0), buf(band)};
        launch(name, b, r16(sc), r16(sr));
        each(sc, sr, [&](int x, int y) { band[static_cast<size_t>(y) * sc + x] = gray[static_cast<size_t>(y + r0) * W + x + c0]; });
        EXPECT_EQ(as<u8>(b[7]), band) << name;
    }
}

// The five kernels of the float smoothing, with the path's work sizes.
std::vector<float> clSmoothFloat(const std::vector<float>& P, int h, int w, bool second, std::vector<float>* padded)
{
    const std::string s = second ? "2" : "";
    // A window of five reaches two pixels to each side, hence four extra rows and columns.
    const size_t pn = static_cast<size_t>(h + 4) * (w + 4);
    // The test's input is never negative, so a padded element that no kernel wrote would stand out
    // as -1.
    std::vector<KArg> a = {buf(P), ints(h), ints(w), ints(2), buf(std::vector<float>(pn, -1)), buf(std::vector<float>(pn, -1))};
    launch("opencvcopyFilter2DBorderRowFloat" + s, a, r16(w + 4), r16(h + 4));
    std::vector<KArg> b = {a[4], ints(h + 4), ints(w), ints(2), a[4], a[5]};
    // The first global size equals the border width of 2, which 16 does not divide, so the local
    // width drops to 1.
    launch("opencvcopyFilter2DBorderColFloat" + s, b, 2, r16(h + 4), 1, 16);
    // Both outputs of the column kernel hold the padded image.
    if (padded)
        *padded = as<float>(b[4]);
    std::vector<KArg> c = {b[5], ints(h + 4), ints(w + 4), b[4]};
    launch("opencvFilter2DRowCalcFloatWin5" + s, c, r16(w + 4), r16(h + 4));
    // The two passes swap buffers: the row result c[3] is the input, and the row pass's source
    // c[0] is overwritten with the column result.
    std::vector<KArg> d = {c[3], ints(h + 4), ints(w + 4), c[0]};
    launch("opencvFilter2DColCalcFloatWin5" + s, d, r16(w + 4), r16(h + 4));
    std::vector<KArg> e = {d[3], ints(h), ints(w), ints(2), buf(std::vector<float>(P.size(), -1))};
    launch("opencvcopyFilter2DTakeOutBoundFloat" + s, e, r16(w + 4), r16(h + 4));
    return as<float>(e[4]);
}

TEST_F(ClKernels, BordersAndSmoothingsMatchOpenCvAndTheHostReference)
{
    const int h = 29, w = 41;
    cv::Mat src(h, w, CV_32F);
    cv::randu(src, 0, 5000);
    const std::vector<float> P(src.ptr<float>(), src.ptr<float>() + src.total());
    for (bool second : {false, true}) {
        SCOPED_TRACE(second ? "second worker" : "first worker");
        std::vector<float> padded;
        const auto smoothed = clSmoothFloat(P, h, w, second, &padded);
        cv::Mat border;
        // BORDER_REFLECT_101 mirrors without repeating the edge pixel, so the two columns left of
        // column 0 are copies of columns 2 and 1.
        cv::copyMakeBorder(src, border, 2, 2, 2, 2, cv::BORDER_REFLECT_101);
        EXPECT_EQ(padded, std::vector<float>(border.ptr<float>(), border.ptr<float>() + border.total()));

        std::vector<float> host = P, padA, padB;
        tile::HostStitchDevice::smoothFloat5(host.data(), h, w, padA, padB);
        // Exact float equality is intended: the kernels and the host reference must agree bit for
        // bit in value, unlike the comparison with OpenCV below.
        EXPECT_EQ(smoothed, host);
        // The CPU path smooths in single precision: within 1e-5.
        const cv::Mat g = (cv::Mat_<float>(5, 1) << 0.187627f, 0.206068f, 0.212609f, 0.206068f, 0.187627f);
        cv::Mat cpu;
        cv::sepFilter2D(src, cpu, CV_32F, g, g, cv::Point(-1, -1), 0, cv::BORDER_REFLECT_101);
        // The tolerance is relative above 1 and absolute below it: a value of 2500 may differ by
        // 0.025.
        for (size_t i = 0; i < smoothed.size(); ++i)
            ASSERT_NEAR(smoothed[i], cpu.ptr<float>()[i], 1e-5 * std::max(1.0f, std::fabs(cpu.ptr<float>()[i])));
    }

    // Byte smoothing of the frame difference and the 3 x 3 blur of the
    // brightness measure, kernel by kernel as the path runs them.
    const int R = 23, C = 35;
    const auto g8 = randomBytes(static_cast<size_t>(R) * C, 11);
    const size_t p4 = static_cast<size_t>(R + 4) * (C + 4), p2 = static_cast<size_t>(R + 2) * (C + 2);
    std::vector<KArg> a = {buf(g8), ints(R), ints(C), ints(2), buf(std::vector<u8>(p4)), buf(std::vector<u8>(p4))};
    launch("opencvcopyFilter2DBorderRowUhcarMode", a, r16(C + 4), r16(R + 4));
    // Here the row kernel's second output is the input, where the float version takes the first.
    std::vector<KArg> b = {a[5], ints(R + 4), ints(C), ints(2), a[4], a[5]};
    launch("opencvcopyFilter2DBorderColUcharMode", b, 2, r16(R + 4), 1, 16);
    std::vector<KArg> c = {b[4], ints(R + 4), ints(C + 4), b[5]};
    launch("opencvFilter2DRowCalcUcharWin5Mode", c, r16(C + 4), r16(R + 4));
    std::vector<KArg> d = {c[3], ints(R + 4), ints(C + 4), c[0]};
    launch("opencvFilter2DColCalcUcharWin5Mode", d, r16(C + 4), r16(R + 4));
    std::vector<KArg> e = {d[3], ints(R), ints(C), ints(2), buf(std::vector<u8>(g8.size()))};
    launch("opencvcopyFilter2DTakeOutBoundUchar", e, r16(C + 4), r16(R + 4));
    std::vector<u8> hostBytes = g8, pa, pb, cpuBytes;
    tile::HostStitchDevice::smoothByte5(hostBytes.data(), R, C, pa, pb);
    EXPECT_EQ(as<u8>(e[4]), hostBytes);
    tile::smoothGray5(g8.data(), R, C, cpuBytes);
    // On bytes the CPU path has to match exactly, with no tolerance.
    EXPECT_EQ(as<u8>(e[4]), cpuBytes);

    std::vector<KArg> f = {buf(g8), ints(R), ints(C), ints(1), buf(std::vector<u8>(p2))};
    launch("opencvcopyFilter2DBorderRowUchar", f, r16(C + 2), r16(R + 2));
    // The padded image is passed as input and as output; only the output copy, fc[4], holds the
    // finished border.
    std::vector<KArg> fc = {f[4], ints(R + 2), ints(C), ints(1), f[4]};
    // The border is one pixel wide here, so the global width is 1.
    launch("opencvcopyFilter2DBorderColUchar", fc, 1, r16(R + 2), 1, 16);
    // The Mat wraps g8 without copying, which needs a non-const pointer; copyMakeBorder only reads
    // it.
    cv::Mat src8(R, C, CV_8U, const_cast<u8*>(g8.data())), border8;
    cv::copyMakeBorder(src8, border8, 1, 1, 1, 1, cv::BORDER_REFLECT_101);
    EXPECT_EQ(as<u8>(fc[4]), std::vector<u8>(border8.data, border8.data + border8.total()));
    std::vector<KArg> fw = {fc[4], ints(R + 2), ints(C + 2), buf(std::vector<u8>(p2))};
    launch("opencvfilter2DCalcCharWin3Kernel", fw, r16(C + 2), r16(R + 2));
    std::vector<KArg> ft = {fw[3], ints(R), ints(C), ints(1), buf(std::vector<u8>(g8.size()))};
    // Sized by the unpadded image, unlike the five-wide case above; at 35 x 23 both round up to 48
    // x 32.
    launch("opencvcopyFilter2DTakeOutBoundUchar", ft, r16(C), r16(R));
    std::vector<u8> blur(g8.size());
    tile::HostStitchDevice::blur3(g8.data(), R, C, blur.data());
    EXPECT_EQ(as<u8>(ft[4]), blur);
}

}  // namespace
