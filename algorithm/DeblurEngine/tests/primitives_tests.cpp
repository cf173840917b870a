// The CPU path's building blocks, checked against numpy / scipy where an
// independent formula exists.
#include "DeblurEngine.h"
#include "deblur_fixture.h"
#include "primitives.h"
#include "stages.h"
#include "workspace.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <random>

using namespace deblur;
using deblurfix::randomPlane;
using deblurfix::readRaw;
using deblurfix::runPython;
using deblurfix::TempDir;
using deblurfix::writeRaw;

namespace {


class DeblurPrimitives : public ::testing::Test {
protected:
    void TearDown() override { uinitDeconv(); }
};

TEST_F(DeblurPrimitives, BordersEqualNumpyReflectAndEdgePadding)
{
    const int h = 37;
    const int w = 45;
    const auto in = randomPlane(h, w, 1);
    std::vector<float> mirrored(static_cast<size_t>(h + 62) * (w + 62));
    std::vector<float> replicated(mirrored.size());
    esBoundGray(in.data(), h, w, mirrored.data());
    gauBound(in.data(), h, w, replicated.data());
    TempDir dir;
    writeRaw(dir.file("in"), in.data(), in.size());
    writeRaw(dir.file("mirror"), mirrored.data(), mirrored.size());
    writeRaw(dir.file("edge"), replicated.data(), replicated.size());
    const std::string program = R"(
import sys, numpy as np
d, h, w = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
x = np.fromfile(d + '/in', np.float32).reshape(h, w)
m = np.fromfile(d + '/mirror', np.float32).reshape(h + 62, w + 62)
e = np.fromfile(d + '/edge', np.float32).reshape(h + 62, w + 62)
ok = np.array_equal(m, np.pad(x, 31, 'reflect')) and np.array_equal(e, np.pad(x, 31, 'edge'))
print('same' if ok else 'different')
)";
    std::string out;
    ASSERT_EQ(runPython(program, dir.path + " " + std::to_string(h) + " " + std::to_string(w), &out), 0);
    EXPECT_EQ(out, "same\n");
}

TEST_F(DeblurPrimitives, GaussianWeightsAndFilterMatchTheSigmaOneKernel)
{
    const float* g = gaussWeights();
    EXPECT_FLOAT_EQ(g[3 * 7 + 3], 0.159241125f);
    EXPECT_FLOAT_EQ(g[3 * 7 + 4], 0.0965846255f);
    EXPECT_FLOAT_EQ(g[0], 1.96519159e-05f);

    // Inside the 3-pixel frame the filter is the 7 x 7 correlation; the frame is copied.
    const int h = 20;
    const int w = 24;
    const auto in = randomPlane(h, w, 2);
    std::vector<float> out(in.size());
    gaussFilterCalc(in.data(), h, w, out.data());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            double expect = in[r * w + c];
            if (r >= 3 && r < h - 3 && c >= 3 && c < w - 3) {
                expect = 0;
                for (int i = -3; i <= 3; ++i)
                    for (int j = -3; j <= 3; ++j)
                        expect += std::exp(-(i * i + j * j) / 2.0) / 6.2797282 * in[(r + i) * w + c + j];
            }
            ASSERT_NEAR(out[r * w + c], expect, 2e-5) << r << "," << c;
        }
}

TEST_F(DeblurPrimitives, GradientsAreCircularForwardDifferences)
{
    const int h = 4;
    const int w = 5;
    std::vector<float> in(h * w);
    for (int i = 0; i < h * w; ++i)
        in[i] = static_cast<float>(i * i % 7);
    std::vector<float> gx(in.size()), gy(in.size());
    gradXFilter(in.data(), h, w, gx.data());
    gradYFilter(in.data(), h, w, gy.data());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c) {
            EXPECT_EQ(gx[r * w + c], in[r * w + (c + 1) % w] - in[r * w + c]);
            EXPECT_EQ(gy[r * w + c], in[((r + 1) % h) * w + c] - in[r * w + c]);
        }
}

TEST_F(DeblurPrimitives, TransferFunctionsMatchNumpyAndInvertBack)
{
    const int h = 40;
    const int w = 48;
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 0, 7));
    Workspace& ws = workspace();

    // Laplacian: real 4 - 2cos(2 pi u / h) - 2cos(2 pi v / w), imaginary parts cleared.
    const float lap[9] = {0, -1, 0, -1, 4, -1, 0, -1, 0};
    ASSERT_TRUE(psf2otf(ws, lap, 3, h, w, ws.b.Kcomplex));
    for (int u = 0; u < h; ++u)
        for (int v = 0; v < w; ++v) {
            const Cpx k = ws.b.Kcomplex[u * w + v];
            const double expect = 4 - 2 * std::cos(2 * M_PI * u / h) - 2 * std::cos(2 * M_PI * v / w);
            ASSERT_NEAR(k.re, expect, 1e-5);
            ASSERT_EQ(k.im, 0.0f);
        }

    // An asymmetric 7 x 7 kernel against numpy's fft2 of the circularly shifted padding.
    auto kernel = randomPlane(7, 7, 3);
    ASSERT_TRUE(psf2otf(ws, kernel.data(), 7, h, w, ws.b.Kcomplex));
    TempDir dir;
    writeRaw(dir.file("k"), kernel.data(), kernel.size());
    writeRaw(dir.file("otf"), ws.b.Kcomplex, static_cast<size_t>(h) * w);
    const std::string program = R"(
import sys, numpy as np
d, h, w = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
k = np.fromfile(d + '/k', np.float32).reshape(7, 7).astype(np.float64)
pad = np.zeros((h, w)); pad[:7, :7] = k
ref = np.fft.fft2(np.roll(pad, (-3, -3), axis=(0, 1)))
ours = np.fromfile(d + '/otf', np.complex64).reshape(h, w)
print('%.3g' % (np.abs(ours - ref).max() / np.abs(ref).max()))
)";
    std::string out;
    ASSERT_EQ(runPython(program, dir.path + " " + std::to_string(h) + " " + std::to_string(w), &out), 0);
    EXPECT_LT(std::stod(out), 1e-5) << out;

    // otf2psf reads Kcomplex and gives the kernel back.
    std::vector<float> back(49);
    ASSERT_TRUE(otf2psf(ws, h, w, 7, back.data()));
    for (int i = 0; i < 49; ++i)
        EXPECT_NEAR(back[i], kernel[i], 1e-5);
}

TEST_F(DeblurPrimitives, IntensityScaleAndOutputConversion)
{
    struct Case {
        uint16_t largest;
        int scale;
    };
    for (const Case& c : {Case{0, 1}, Case{255, 1}, Case{256, 255}, Case{65535, 255}}) {
        SCOPED_TRACE(c.largest);
        std::vector<uint16_t> samples(64 * 64, 0);
        samples[100] = c.largest;
        std::vector<float> plane(samples.size()), norm(samples.size());
        loadGray(samples.data(), 1, 64, 64, plane.data());
        EXPECT_EQ(normalizeGray(plane.data(), 64, 64, norm.data()), c.scale);
        EXPECT_FLOAT_EQ(norm[100], c.largest / 255.0f / (c.scale == 255 ? 255.0f : 1.0f));
        // The round trip gives the samples back.
        toUnitRange(plane.data(), 64, 64, c.scale);
        std::vector<uint16_t> back(samples.size());
        storeGray(plane.data(), 64, 64, c.scale, 1, back.data());
        EXPECT_NEAR(back[100], c.largest, 1);
    }

    // Output conversion: clamps, truncation, not-a-number to 0, 65025 reachable from a unit value.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values = {-0.5f, 0.0f, 0.5f, 1.0f, 1.2f, nan, 0.99999f};
    std::vector<uint8_t> narrow(values.size());
    std::vector<uint16_t> wide(values.size());
    storeGray(values.data(), 1, static_cast<int>(values.size()), 1, 0, narrow.data());
    storeGray(values.data(), 1, static_cast<int>(values.size()), 255, 1, wide.data());
    EXPECT_EQ(narrow, (std::vector<uint8_t>{0, 0, 127, 255, 255, 0, 254}));
    EXPECT_EQ(wide, (std::vector<uint16_t>{0, 0, 32512, 65025, 65535, 0, 65024}));
}

TEST_F(DeblurPrimitives, ColourLuminanceUsesTheWeightsAndTheLargestPlane)
{
    const uint8_t rgb[6] = {255, 0, 0, 10, 20, 30};
    std::vector<float> r(2), g(2), b(2), y(2);
    loadRgb(rgb, 0, 1, 2, r.data(), g.data(), b.data());
    EXPECT_EQ(normalizeRgb(r.data(), g.data(), b.data(), 1, 2, y.data()), 1);
    EXPECT_FLOAT_EQ(y[0], 0.211f);
    EXPECT_FLOAT_EQ(y[1], static_cast<float>((0.211 * 10 + 0.715 * 20 + 0.07 * 30) / 255.0));
    const uint16_t deep[3] = {0, 0, 300};
    loadRgb(deep, 1, 1, 1, r.data(), g.data(), b.data());
    EXPECT_EQ(normalizeRgb(r.data(), g.data(), b.data(), 1, 1, y.data()), 255);
    EXPECT_FLOAT_EQ(y[0], static_cast<float>(0.07 * 300 / 255.0) / 255.0f);
}

TEST_F(DeblurPrimitives, MultiplierSearchFindsWhatScipyFminboundFinds)
{
    // Functions of the kind the search meets: a single dip of |lambda^2 S(lambda) - T|
    // shape somewhere in [1e-9, 1e9], and plain quadratics.
    struct Fn {
        const char* python;
        std::function<float(float)> f;
    };
    const std::vector<Fn> fns = {
        {"lambda x: (x - 1234.5) ** 2", [](float x) { return (x - 1234.5f) * (x - 1234.5f); }},
        {"lambda x: abs(x ** 0.5 - 100.0)", [](float x) { return std::fabs(std::sqrt(x) - 100.0f); }},
        {"lambda x: abs(x * 2.0e-3 - 1.0) + 1.0e-6 * x", [](float x) { return std::fabs(x * 2.0e-3f - 1.0f) + 1.0e-6f * x; }},
        {"lambda x: abs(x - 3.0e8) / 1.0e8", [](float x) { return std::fabs(x - 3.0e8f) / 1.0e8f; }},
    };
    for (const Fn& fn : fns) {
        SCOPED_TRACE(fn.python);
        const float ours = brentMinimise(fn.f, 1e-9f, 1e9f, kMaxSearchEvaluations);
        std::string out;
        const std::string program = std::string("import scipy.optimize as o\nf = ") + fn.python +
                                    "\nprint(repr(o.fminbound(f, 1e-9, 1e9, xtol=1e-4, maxfun=500)))\n";
        ASSERT_EQ(runPython(program, "", &out), 0);
        const double theirs = std::stod(out);
        EXPECT_NEAR(ours, theirs, 1e-3 * std::max(1.0, std::fabs(theirs)) + 64.0);
    }
}

TEST_F(DeblurPrimitives, MultiplierSearchEndsWhenTheMinimumLiesAtTheUpperEnd)
{
    // A residual that never reaches its target: decreasing all the way to 1e9,
    // where float spacing (64) is coarser than the tolerance.
    int evaluations = 0;
    const float x = brentMinimise(
        [&](float lambda) {
            ++evaluations;
            return 1.0f / (1.0f + lambda);
        },
        1e-9f, 1e9f, kMaxSearchEvaluations);
    EXPECT_LE(evaluations, kMaxSearchEvaluations);
    EXPECT_GT(x, 0.999e9f);
}

TEST_F(DeblurPrimitives, LogarithmicSearchFindsSmallMultipliersUnderAFlatTop)
{
    // Shaped like the residual's distance from its target: it rises through
    // the target at `root` and levels off far above it. A search over the
    // multiplier itself cannot tell values under its tolerance (3.3e-5)
    // apart, and on the flat top it may end at the upper end of the interval.
    for (float root : {3e-8f, 2e-5f, 4e-3f, 0.5f, 700.0f}) {
        SCOPED_TRACE(root);
        int evaluations = 0;
        const float x = brentMinimiseLog(
            [&](float lambda) {
                ++evaluations;
                return std::fabs(2.0f * lambda / (lambda + root) - 1.0f);
            },
            1e-9f, 1e9f, kMaxSearchEvaluations);
        EXPECT_NEAR(x, root, 1e-3f * root);
        EXPECT_LT(evaluations, 100);
    }
}

// A blurred, noisy plane in 0..1 (no quantisation) and its true 7 x 7 PSF.
struct FilterFixture {
    int h = 128;
    int w = 144;
    int k = 7;
    std::vector<float> psf = deblurfix::gaussianKernel(7, 1.5);
    std::vector<float> plane;
    FilterFixture()
    {
        plane = deblurfix::blur(deblurfix::cellScene(h, w), h, w, psf, k);
        std::mt19937 rng(9);
        std::normal_distribution<float> noise(0.0f, 0.002f);
        for (float& v : plane)
            v += noise(rng);
    }
    // Sets up for `channels` planes and prepares the taper and the transfer
    // functions of the true PSF.
    void prepare(int channels) const
    {
        ASSERT_TRUE(initDeconv(h, w, channels, 0, 0, k));
        Workspace& ws = workspace();
        std::copy(psf.begin(), psf.end(), ws.b.debOutCpu);
        edgetaperPrepare(ws, h, w, k);
    }
    float noisePower() const { return static_cast<float>(static_cast<double>(h) * 1e-5 * w); }
};

TEST_F(DeblurPrimitives, FilterLeavesAResidualEqualToTheNoisePower)
{
    // The multiplier is chosen where the filtered plane, blurred again by the
    // PSF, differs from the observed plane by the noise power: a mean square
    // of 1e-5 per pixel.
    const FilterFixture f;
    f.prepare(1);
    Buffers& b = workspace().b;
    std::copy(f.plane.begin(), f.plane.end(), b.rOut);
    edgetaper(workspace(), b.rOut, f.h, f.w, b.rOut);
    const std::vector<float> observed(b.rOut, b.rOut + f.h * f.w);
    fixture::CaptureOutput();
    ASSERT_TRUE(deconvreg(workspace(), f.noisePower(), f.h, f.w));
    std::cerr << fixture::GetCapturedOutput();
    const int c = f.k / 2;
    double squares = 0;
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            // The result blurred circularly by the PSF, as the filter models it.
            double blurred = 0;
            for (int i = 0; i < f.k; ++i)
                for (int j = 0; j < f.k; ++j) {
                    const int yy = ((y - (i - c)) % f.h + f.h) % f.h;
                    const int xx = ((x - (j - c)) % f.w + f.w) % f.w;
                    blurred += f.psf[i * f.k + j] * b.rOut[yy * f.w + xx];
                }
            const double r = observed[y * f.w + x] - blurred;
            squares += r * r;
        }
    EXPECT_NEAR(squares / (f.h * f.w), 1e-5, 0.05e-5);
}

TEST_F(DeblurPrimitives, ColourFilterOfThreeEqualPlanesEqualsTheGreyFilter)
{
    // The pipelines pass the noise power of all planes together: three times
    // the grey one for colour. Three equal planes must come out as the grey
    // plane does.
    const FilterFixture f;
    const size_t n = static_cast<size_t>(f.h) * f.w;
    f.prepare(3);
    Buffers& b = workspace().b;
    for (float* p : {b.rOut, b.gOut, b.bOut})
        std::copy(f.plane.begin(), f.plane.end(), p);
    fixture::CaptureOutput();
    ASSERT_TRUE(deconvregRgb(workspace(), 3.0f * f.noisePower(), f.h, f.w));
    const std::vector<float> colour(b.rOut, b.rOut + n);
    EXPECT_EQ(colour, std::vector<float>(b.bOut, b.bOut + n));
    std::copy(f.plane.begin(), f.plane.end(), b.rOut);
    ASSERT_TRUE(deconvreg(workspace(), f.noisePower(), f.h, f.w));
    fixture::GetCapturedOutput();
    double worst = 0;
    for (size_t i = 0; i < n; ++i)
        worst = std::max(worst, std::fabs(double(colour[i]) - b.rOut[i]));
    EXPECT_LT(worst, 1e-4);
}

}  // namespace
