// The exported interface end to end: set-up rules, argument checks, progress,
// stop requests, thread independence and restoration of blurred scenes.
#include "DeblurEngine.h"
#include "deblur_fixture.h"
#include "progress.h"
#include "workspace.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// The debug channel is read once per process: switch it on before any call.
const bool g_debugOn = [] {
    ::setenv("VISTRAND_ALGO_DEBUG", "1", 1);
    return true;
}();

std::vector<uint8_t> blurredGrey8(int h, int w)
{
    const auto scene = deblurfix::sharpScene(h, w);
    return deblurfix::toSamples<uint8_t>(deblurfix::blur(scene, h, w, deblurfix::gaussianKernel(7, 1.5), 7),
                                         1, 255.0);
}

class DeblurPipeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_debugOn);
        initStopFlagAndPer();
    }
    void TearDown() override
    {
        deblur::setProgressListener(nullptr, nullptr);
        initStopFlagAndPer();
        uinitDeconv();
        ::unsetenv("VISTRAND_DEBLUR_THREADS");
        ::unsetenv("VISTRAND_DEBLUR_REFERENCE");
    }

    std::vector<float> progressOf(int iterations)
    {
        const int h = 48;
        const int w = 56;
        const auto in = blurredGrey8(h, w);
        std::vector<uint8_t> out(in.size());
        EXPECT_TRUE(initDeconv(h, w, 1, 0, iterations, 7));
        std::vector<float> seen;
        deblur::setProgressListener(deblurfix::recordValue, &seen);
        EXPECT_TRUE(deconvCalc(in.data(), 0, 1, h, w, out.data()));
        deblur::setProgressListener(nullptr, nullptr);
        return seen;
    }
};

TEST_F(DeblurPipeline, ProgressRunsThroughTheListedValues)
{
    const std::vector<float> none = {0.01f, 0.05f, 0.15f, 0.7f, 0.75f, 0.9f, 1.0f};
    const std::vector<float> three = {0.01f, 0.05f,                                     //
                                      0.10f, 0.10f, 0.12f, 0.16f, 0.22f, 0.30f, 0.30f,  //
                                      0.35f, 0.35f, 0.37f, 0.41f, 0.47f, 0.55f, 0.57f,  //
                                      0.62f, 0.62f, 0.64f, 0.68f, 0.74f, 0.82f, 0.86f,  //
                                      0.96f, 0.70f, 0.75f, 0.90f, 1.0f};
    for (const auto& [n, expected] : {std::make_pair(0, none), std::make_pair(3, three)}) {
        SCOPED_TRACE(n);
        const auto seen = progressOf(n);
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], expected[i], 1e-6) << "value " << i;
        uinitDeconv();
    }
}

TEST_F(DeblurPipeline, ProgressStaysBelowOneUntilTheOutputIsWritten)
{
    // With five outer passes the stages' own count climbs to 1.6.
    const auto seen = progressOf(5);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0f);
    for (size_t i = 0; i + 1 < seen.size(); ++i)
        EXPECT_LE(seen[i], 0.99f) << "value " << i;
    EXPECT_EQ(getCalcPer(), 1.0f);
}

TEST_F(DeblurPipeline, StopRequestLeavesTheOutputUntouchedUntilCleared)
{
    const int h = 40;
    const int w = 40;
    const auto in = blurredGrey8(h, w);
    std::vector<uint8_t> out(in.size(), 0xAB);
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 1, 7));
    setStopCalc();
    EXPECT_FALSE(deconvCalc(in.data(), 0, 1, h, w, out.data()));
    EXPECT_FALSE(deconvCalc(in.data(), 0, 1, h, w, out.data()));  // still in force
    EXPECT_EQ(out, std::vector<uint8_t>(in.size(), 0xAB));
    initStopFlagAndPer();
    EXPECT_EQ(getCalcPer(), 0.0f);
    EXPECT_TRUE(deconvCalc(in.data(), 0, 1, h, w, out.data()));
    EXPECT_NE(out, std::vector<uint8_t>(in.size(), 0xAB));
}

TEST_F(DeblurPipeline, StopFromAnotherThreadEndsTheRunWithoutOutput)
{
    const int h = 96;
    const int w = 96;
    const auto scene = deblurfix::sharpScene(h, w);
    const auto in = deblurfix::toSamples<uint8_t>(scene, 3, 255.0);
    std::vector<uint8_t> out(in.size(), 0x5A);
    ASSERT_TRUE(initDeconv(h, w, 3, 0, 5, 9));
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        // Polls the progress as a dialog would; bounded by the run itself.
        while (!done.load() && getCalcPer() < 0.3f)
            std::this_thread::yield();
        setStopCalc();
    });
    const bool ok = deconvCalc(in.data(), 0, 3, h, w, out.data());
    done = true;
    watcher.join();
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, std::vector<uint8_t>(in.size(), 0x5A));
    EXPECT_GE(getCalcPer(), 0.3f);
    EXPECT_LT(getCalcPer(), 0.7f);
}

TEST_F(DeblurPipeline, CallsThatDoNotMatchTheSetUpFailWithTheirMessages)
{
    const int h = 40;
    const int w = 48;
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 0, 7));
    std::vector<uint8_t> in(static_cast<size_t>(h) * w * 4, 100);
    struct Case {
        const char* what;
        int dataType;
        int chNum;
        int height;
        int width;
        bool nullInput;
        const char* message;
    };
    const Case cases[] = {
        {"two channels", 0, 2, h, w, false, "chNum error\n[DeblurEngine] deconvCalcCpu failed"},
        {"four channels", 0, 4, h, w, false, "chNum error\n[DeblurEngine] deconvCalcCpu failed"},
        {"data type 2", 2, 1, h, w, false, "dataType error"},
        {"other size", 0, 1, h + 1, w, false, "deconvCalcCpu failed"},
        {"other channel count", 0, 3, h, w, false, "deconvCalcCpu failed"},
        {"other data type", 1, 1, h, w, false, "deconvCalcCpu failed"},
        {"no input", 0, 1, h, w, true, "ptr si null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(in.size(), 0xEE);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(deconvCalc(c.nullInput ? nullptr : in.data(), c.dataType, c.chNum, c.height, c.width,
                                out.data()));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
        EXPECT_EQ(out, std::vector<uint8_t>(in.size(), 0xEE));
    }
}

TEST_F(DeblurPipeline, SetUpRefusesWhatTheBordersCannotHoldAndResizesOnDemand)
{
    EXPECT_FALSE(initDeconv(31, 64, 1, 0, 1, 7));
    EXPECT_FALSE(initDeconv(64, 31, 1, 0, 1, 7));
    EXPECT_FALSE(initDeconv(64, 100, 1, 0, 1, 64));
    EXPECT_FALSE(initDeconv(64, 100, 1, 0, -1, 7));
    EXPECT_FALSE(initDeconv(64, 100, 1, 0, 1, 0));
    // Releasing without a set-up is fine.
    EXPECT_TRUE(uinitDeconv());

    // A set-up for a small image, then one for a larger image without release:
    // the second must not reuse the small buffers.
    ASSERT_TRUE(initDeconv(32, 32, 1, 0, 1, 7));
    EXPECT_EQ(deblur::presentBufferCount(), 54);
    const int h = 80;
    const int w = 72;
    const auto in = blurredGrey8(h, w);
    std::vector<uint8_t> out(in.size());
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 1, 11));
    EXPECT_TRUE(deconvCalc(in.data(), 0, 1, h, w, out.data()));
    // The same size again reuses everything.
    const float* before = deblur::workspace().b.rOut;
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 1, 11));
    EXPECT_EQ(deblur::workspace().b.rOut, before);
    EXPECT_TRUE(uinitDeconv());
    EXPECT_EQ(deblur::presentBufferCount(), 0);
}

TEST_F(DeblurPipeline, ConstantImageStaysConstantAndZeroPassesKeepThePointKernel)
{
    const int h = 40;
    const int w = 44;
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        std::vector<uint16_t> in(static_cast<size_t>(h) * w, 1000), out(in.size());
        ASSERT_TRUE(initDeconv(h, w, 1, 1, n, 5));
        ASSERT_TRUE(deconvCalc(in.data(), 1, 1, h, w, out.data()));
        for (uint16_t v : out)
            ASSERT_NEAR(v, 1000, 1);
        if (n == 0) {
            const float* psf = deblur::workspace().b.debOutCpu;
            for (int i = 0; i < 25; ++i)
                EXPECT_EQ(psf[i], i == 12 ? 1.0f : 0.0f);
        }
        uinitDeconv();
    }
}

// The engine's lines (the device test, the stages) go to its log category,
// silent until switched on: a deconvolution prints nothing on the console's
// standard output (its debug lines go to standard error here, where the
// tests ask for them).
TEST_F(DeblurPipeline, ADeconvolutionPrintsNothingOnStandardOutput)
{
    const int h = 48;
    const int w = 56;
    const auto in = blurredGrey8(h, w);
    std::vector<uint8_t> out(in.size());
    testing::internal::CaptureStdout();
    ASSERT_TRUE(initDeconv(h, w, 1, 0, 2, 7));
    EXPECT_TRUE(deconvCalc(in.data(), 0, 1, h, w, out.data()));
    uinitDeconv();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(DeblurPipeline, FastRunStaysWithinTheStraightSingleThreadedReference)
{
    const int h = 400;
    const int w = 390;
    const auto scene = deblurfix::sharpScene(h, w);
    const auto in = deblurfix::toSamples<uint16_t>(
        deblurfix::blur(scene, h, w, deblurfix::gaussianKernel(7, 1.5), 7), 1, 4000.0);
    std::vector<std::vector<float>> planes;
    std::vector<std::vector<float>> kernels;
    // The reference: complex transforms only, one thread. Then real-input
    // transforms and four threads.
    for (const char* reference : {"1", "0"}) {
        ::setenv("VISTRAND_DEBLUR_REFERENCE", reference, 1);
        ::setenv("VISTRAND_DEBLUR_THREADS", "4", 1);
        std::vector<uint16_t> out(in.size());
        ASSERT_TRUE(initDeconv(h, w, 1, 1, 1, 7));
        ASSERT_TRUE(deconvCalc(in.data(), 1, 1, h, w, out.data()));
        const auto& b = deblur::workspace().b;
        planes.emplace_back(b.rOut, b.rOut + static_cast<size_t>(h) * w);
        kernels.emplace_back(b.debOutCpu, b.debOutCpu + 49);
        uinitDeconv();
    }
    double largest = 0, worst = 0;
    for (size_t i = 0; i < planes[0].size(); ++i) {
        largest = std::max(largest, std::fabs(double(planes[0][i])));
        worst = std::max(worst, std::fabs(double(planes[0][i]) - planes[1][i]));
    }
    EXPECT_LE(worst, 1e-5 * largest);
    for (int i = 0; i < 49; ++i)
        EXPECT_NEAR(kernels[0][i], kernels[1][i], 1e-5 * kernels[0][24]);
}

// The deconvolution pane's default settings: 3 passes, kernel index 7 (21 x 21).
constexpr int kPanePasses = 3;
constexpr int kPaneKernel = 21;
// Noise of the blurred scenes and of the sharp one, on the 0..1 scale. The
// filter's noise power is a variance of 1e-5 (about 0.3 %): the sharp scene
// carries noise above that, as a camera image does.
constexpr double kBlurredNoise = 0.005;
constexpr double kSharpNoise = 0.01;
// PSNR leaves out a frame this wide, where every restoration depends on how
// the image is continued beyond its border.
constexpr int kMargin = 16;

struct SceneCase {
    const char* name;
    int channels;
    int dataType;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class DeblurScenes : public DeblurPipeline, public ::testing::WithParamInterface<SceneCase> {
protected:
    struct Outcome {
        double before = 0;  // PSNR of the input against the sharp scene
        double after = 0;   // and of the result
        std::vector<float> psf;
    };

    // The sharp cell scene, blurred by a Gaussian of `sigma` (none for 0) and
    // given noise, through deconvCalc with the pane's settings.
    template <typename T>
    Outcome run(double sigma, double noise, double peak)
    {
        const SceneCase& c = GetParam();
        const int h = 256;
        const int w = 288;
        const auto scene = deblurfix::cellScene(h, w);
        const auto observed =
            sigma > 0 ? deblurfix::blur(scene, h, w, deblurfix::gaussianKernel(kPaneKernel, sigma), kPaneKernel)
                      : scene;
        const auto truth = deblurfix::toSamples<T>(scene, c.channels, peak);
        const auto in = deblurfix::noisySamples<T>(observed, c.channels, peak, noise);
        std::vector<T> out(in.size());
        Outcome o;
        fixture::CaptureOutput();  // the stages' diagnostics
        const bool set = initDeconv(h, w, c.channels, c.dataType, kPanePasses, kPaneKernel);
        const bool done = set && deconvCalc(in.data(), c.dataType, c.channels, h, w, out.data());
        fixture::GetCapturedOutput();
        EXPECT_TRUE(done);
        const float* psf = deblur::workspace().b.debOutCpu;
        o.psf.assign(psf, psf + kPaneKernel * kPaneKernel);
        uinitDeconv();
        o.before = deblurfix::interiorPsnr(in, truth, h, w, c.channels, peak, kMargin);
        o.after = deblurfix::interiorPsnr(out, truth, h, w, c.channels, peak, kMargin);
        return o;
    }

    Outcome run(double sigma, double noise)
    {
        return GetParam().dataType == 1 ? run<uint16_t>(sigma, noise, 65535.0) : run<uint8_t>(sigma, noise, 255.0);
    }
};

// Spread of a kernel about its centre of mass: the sigma of a Gaussian.
double kernelWidth(const std::vector<float>& psf, int k)
{
    double s = 0, cy = 0, cx = 0;
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c) {
            s += psf[r * k + c];
            cy += psf[r * k + c] * r;
            cx += psf[r * k + c] * c;
        }
    cy /= s;
    cx /= s;
    double v = 0;
    for (int r = 0; r < k; ++r)
        for (int c = 0; c < k; ++c)
            v += psf[r * k + c] * ((r - cy) * (r - cy) + (c - cx) * (c - cx));
    return std::sqrt(v / s / 2);
}

TEST_P(DeblurScenes, BlurredSceneComesAtLeastOneDecibelCloserToTheTruth)
{
    for (double sigma : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(testing::Message() << "sigma " << sigma);
        const Outcome o = run(sigma, kBlurredNoise);
        EXPECT_GE(o.after, o.before + 1.0) << "blurred " << o.before << " dB, restored " << o.after << " dB";
        double sum = 0;
        for (float v : o.psf) {
            EXPECT_GE(v, 0.0f);
            sum += v;
        }
        EXPECT_NEAR(sum, 1.0, 1e-5);
        // The estimate is a blur of about the right size, neither a point nor
        // a spread over the whole kernel.
        const double width = kernelWidth(o.psf, kPaneKernel);
        EXPECT_GT(width, 0.5 * sigma);
        EXPECT_LT(width, 2.5 * sigma);
    }
}

TEST_P(DeblurScenes, SharpSceneStaysWithinHalfADecibelAndItsKernelIsAPoint)
{
    const Outcome o = run(0.0, kSharpNoise);
    EXPECT_GE(o.after, o.before - 0.5) << "input " << o.before << " dB, result " << o.after << " dB";
    const int centre = (kPaneKernel / 2) * kPaneKernel + kPaneKernel / 2;
    EXPECT_GT(o.psf[centre], 0.9f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DeblurScenes,
                         ::testing::Values(SceneCase{"grey8", 1, 0}, SceneCase{"grey16", 1, 1},
                                           SceneCase{"rgb8", 3, 0}, SceneCase{"rgb16", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
