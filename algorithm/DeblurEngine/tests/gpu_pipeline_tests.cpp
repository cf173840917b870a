// The GPU pipelines run on the host stand-in of the device: their output
// against the CPU path on the same image, their progress, a stop inside a
// latent step and the lines a colour run prints.
#include "DeblurEngine.h"
#include "cuda/device_api.h"
#include "cuda/gpu_pipelines.h"
#include "cuda/gpu_setup.h"
#include "deblur_fixture.h"
#include "progress.h"
#include "workspace.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace deblur::gpu;

namespace {

// Renders the sharp scene, blurs it with a 7 x 7 Gaussian of sigma 1.5 and converts it to samples
// of T scaled to peak. The set-ups in this suite ask for a kernel of size 7 too, so the blur fits
// the kernel to be estimated.
template <typename T>
std::vector<T> blurredScene(int h, int w, int channels, double peak)
{
    const auto scene = deblurfix::sharpScene(h, w);
    return deblurfix::toSamples<T>(deblurfix::blur(scene, h, w, deblurfix::gaussianKernel(7, 1.5), 7), channels,
                                   peak);
}

class GpuPipeline : public ::testing::Test {
protected:
    // The stop flag and the progress are global to the process, and a stop left by an earlier test
    // would make the next calculation fail.
    void SetUp() override { initStopFlagAndPer(); }
    void TearDown() override
    {
        // The listener's context points to a local of the test body, so it is detached here too,
        // for a test that an ASSERT ends early.
        deblur::setProgressListener(nullptr, nullptr);
        initStopFlagAndPer();
        // Both paths are released, because the comparison tests set up the CPU path as well as the
        // GPU one.
        deblur::gpu::uinitDeconvCuda();
        uinitDeconv();
        ::unsetenv("VISTRAND_DEBLUR_REFERENCE");
    }
};

struct MatchCase {
    const char* name;
    int channels;
    // 0 stands for 8-bit samples and 1 for 16-bit ones; the test body picks T from it.
    int dataType;
    double peak;
    // Largest difference of a sample from the CPU path's.
    int tolerance;
};

// GoogleTest finds this overload by argument lookup and shows the case's name in place of the
// struct's raw bytes.
void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

class GpuMatchesCpu : public GpuPipeline, public ::testing::WithParamInterface<MatchCase> {
protected:
    // Runs one image through both paths and compares kernel, intensity scale and samples. T must
    // agree with c.dataType, since the engine learns the sample type only from that number.
    template <typename T>
    void compare(const MatchCase& c)
    {
        const int h = 256;
        const int w = 256;
        const int iterations = 1;
        const int k = 7;
        const auto in = blurredScene<T>(h, w, c.channels, c.peak);
        // The CPU path's straight run: complex transforms on one thread, as
        // the device's transforms are.
        ::setenv("VISTRAND_DEBLUR_REFERENCE", "1", 1);
        std::vector<T> cpu(in.size());
        fixture::CaptureOutput();
        ASSERT_TRUE(initDeconv(h, w, c.channels, c.dataType, iterations, k));
        ASSERT_TRUE(deconvCalc(in.data(), c.dataType, c.channels, h, w, cpu.data()));
        // A copy, because debOutCpu points into the engine's workspace and the comparison comes
        // after the GPU set-up and run.
        const std::vector<float> cpuPsf(deblur::workspace().b.debOutCpu, deblur::workspace().b.debOutCpu + k * k);
        const int cpuScale = deblur::workspace().intensityScale;

        // Prefilled with 7, so samples the GPU path leaves unwritten show up as differences
        // wherever the CPU image is not close to 7.
        std::vector<T> gpu(in.size(), T(7));
        ASSERT_TRUE(initDeconvCuda(hostDevice(), h, w, c.channels, c.dataType, iterations, k));
        // The CPU run leaves the progress at 1. Without this reset the check for 1.0 below could
        // pass on the old value.
        initStopFlagAndPer();
        ASSERT_TRUE(deconvCalcCuda(in.data(), c.dataType, c.channels, h, w, gpu.data()));
        fixture::GetCapturedOutput();
        EXPECT_EQ(getCalcPer(), 1.0f);
        EXPECT_EQ(gpuIntensityScale(), cpuScale);

        const auto* psf = static_cast<const float*>(gpuBuffer("debOutCudaH"));
        for (int i = 0; i < k * k; ++i)
            EXPECT_NEAR(psf[i], cpuPsf[i], 1e-5) << "kernel element " << i;
        int worst = 0;
        size_t differing = 0;
        for (size_t i = 0; i < in.size(); ++i) {
            const int d = std::abs(int(gpu[i]) - int(cpu[i]));
            // Only the largest difference decides the test; the count of differing samples just
            // goes into the failure message.
            worst = std::max(worst, d);
            differing += d != 0;
        }
        EXPECT_LE(worst, c.tolerance) << differing << " samples differ";
        // The output is the deconvolved image, not the input passed through.
        EXPECT_NE(gpu, in);
    }
};

TEST_P(GpuMatchesCpu, SameImageWithinASmallTolerance)
{
    const MatchCase& c = GetParam();
    if (c.dataType == 1)
        compare<uint16_t>(c);
    else
        compare<uint8_t>(c);
}

// The lambda turns each case's name into the test name's suffix, so names must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, GpuMatchesCpu,
                         ::testing::Values(MatchCase{"grey8", 1, 0, 255.0, 1}, MatchCase{"grey16", 1, 1, 40000.0, 2},
                                           MatchCase{"rgb8", 3, 0, 255.0, 1}, MatchCase{"rgb16", 3, 1, 40000.0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Progress values of the GPU path with three outer passes.
std::vector<float> expectedProgress(bool colour)
{
    // The whole list has 2 + 3 * 7 + 4 = 27 values for grey and 3 + 3 * 7 + 1 + 4 = 29 for colour.
    std::vector<float> v = colour ? std::vector<float>{0.01f, 0.015f, 0.02f} : std::vector<float>{0.02f, 0.02f};
    // The increments grow: 0.03, 0.06, 0.09, 0.12. Each outer pass starts again at 0.025, so the
    // progress falls back between passes.
    const float latent[] = {0.025f, 0.025f, 0.055f, 0.115f, 0.205f, 0.325f};
    // The value closing a pass is 0.325 plus 0.02 for each pass before it. Its length must equal
    // the iteration count the progress test sets up.
    const float afterPass[] = {0.325f, 0.345f, 0.365f};
    for (float end : afterPass) {
        v.insert(v.end(), std::begin(latent), std::end(latent));
        v.push_back(end);
    }
    if (colour)
        v.push_back(0.385f);
    for (float f : {0.65f, 0.7f, 0.9f, 1.0f})
        v.push_back(f);
    return v;
}

TEST_F(GpuPipeline, ProgressRunsThroughTheGpuValues)
{
    const int h = 48;
    const int w = 56;
    for (int channels : {1, 3}) {
        SCOPED_TRACE(channels);
        const auto in = blurredScene<uint8_t>(h, w, channels, 255.0);
        std::vector<uint8_t> out(in.size());
        ASSERT_TRUE(initDeconvCuda(hostDevice(), h, w, channels, 0, 3, 7));
        initStopFlagAndPer();
        std::vector<float> seen;
        deblur::setProgressListener(deblurfix::recordValue, &seen);
        fixture::CaptureOutput();
        EXPECT_TRUE(deconvCalcCuda(in.data(), 0, channels, h, w, out.data()));
        fixture::GetCapturedOutput();
        deblur::setProgressListener(nullptr, nullptr);
        const auto expected = expectedProgress(channels == 3);
        // Fatal, because the loop below indexes both vectors by the same i.
        ASSERT_EQ(seen.size(), expected.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], expected[i], 1e-6) << "value " << i;
        deblur::gpu::uinitDeconvCuda();
    }
}

// Asks for a stop when the progress reaches a given value.
struct StopAt {
    float value;
    std::vector<float> seen;
};

// Called with each progress value during the calculation, so the stop arrives at a fixed point
// without a second thread. The comparison allows 1e-6 for float rounding.
void stopWhenReached(float value, void* context)
{
    auto* s = static_cast<StopAt*>(context);
    s->seen.push_back(value);
    if (std::abs(value - s->value) < 1e-6f)
        setStopCalc();
}

TEST_F(GpuPipeline, StopDuringALatentStepEndsAfterTheCurrentPassWithTheOutputUntouched)
{
    const int h = 48;
    const int w = 48;
    const auto in = blurredScene<uint16_t>(h, w, 1, 4000.0);
    // 0xBEEF is 48879, far above the input's peak of 4000, so written samples stand out from the
    // filling.
    std::vector<uint16_t> out(in.size(), 0xBEEF);
    ASSERT_TRUE(initDeconvCuda(hostDevice(), h, w, 1, 1, 3, 7));
    // 0.115 is the fourth latent value of a pass. The first pass reaches it, so the run ends there
    // and 0.205 is not reported.
    StopAt stop{0.115f, {}};
    deblur::setProgressListener(stopWhenReached, &stop);
    EXPECT_FALSE(deconvCalcCuda(in.data(), 1, 1, h, w, out.data()));
    deblur::setProgressListener(nullptr, nullptr);
    EXPECT_EQ(out, std::vector<uint16_t>(in.size(), 0xBEEF));
    // Nothing follows the pass in which the stop came.
    ASSERT_FALSE(stop.seen.empty());
    EXPECT_NEAR(stop.seen.back(), 0.115f, 1e-6);
    EXPECT_NEAR(getCalcPer(), 0.115f, 1e-6);
    // The stop stays in force until cleared; then the same set-up runs through.
    EXPECT_FALSE(deconvCalcCuda(in.data(), 1, 1, h, w, out.data()));
    initStopFlagAndPer();
    EXPECT_TRUE(deconvCalcCuda(in.data(), 1, 1, h, w, out.data()));
    EXPECT_NE(out, std::vector<uint16_t>(in.size(), 0xBEEF));
}

// "<prefix><number with ten decimals>"
bool tenDecimals(const std::string& line, const std::string& prefix)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // an empty prefix accepts any line.
    if (line.rfind(prefix, 0) != 0)
        return false;
    const std::string number = line.substr(prefix.size());
    const size_t dot = number.find('.');
    char* end = nullptr;
    std::strtod(number.c_str(), &end);
    // "1.0000000000" passes: 12 characters, the dot at 1, 12 - 1 - 1 = 10. "1.000000000x" has the
    // same length but strtod stops at the x, so it fails.
    return dot != std::string::npos && number.size() - dot - 1 == 10 && end && *end == '\0';
}

// getline drops the line ends and yields no extra entry after a final newline; empty text gives an
// empty vector.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(GpuPipeline, ColourRunPrintsItsSearchAndGreyRunPrintsNothing)
{
    const int h = 64;
    const int w = 64;
    for (int channels : {1, 3}) {
        SCOPED_TRACE(channels);
        const auto in = blurredScene<uint8_t>(h, w, channels, 255.0);
        std::vector<uint8_t> out(in.size());
        ASSERT_TRUE(initDeconvCuda(hostDevice(), h, w, channels, 0, 1, 7));
        initStopFlagAndPer();
        fixture::CaptureOutput();
        ASSERT_TRUE(deconvCalcCuda(in.data(), 0, channels, h, w, out.data()));
        const auto lines = linesOf(fixture::GetCapturedOutput());
        deblur::gpu::uinitDeconvCuda();
        if (channels == 1) {
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty vector.
            EXPECT_TRUE(lines.empty()) << lines.front();
            continue;
        }
        // Seven is the least a colour run can print: two opening lines, one pair for a search pass
        // and three closing lines.
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[0], "ooooooooooooooooooo");
        EXPECT_EQ(lines[1], "ppppppppin");
        // Two lines per pass of the search, then the multiplier and its step.
        size_t i = 2;
        int passes = 0;
        while (i + 1 < lines.size() && lines[i].rfind("tol2 - 0.5*(b - a)", 0) == 0) {
            EXPECT_NE(lines[i + 1].find("xf"), std::string::npos) << lines[i + 1];
            i += 2;
            ++passes;
        }
        EXPECT_GE(passes, 1);
        // After n passes i is 2 + 2n, so the total must be 5 + 2n. Being fatal, it also guards the
        // reads up to i + 2.
        ASSERT_EQ(lines.size(), i + 3);
        EXPECT_TRUE(tenDecimals(lines[i], "")) << lines[i];
        EXPECT_EQ(lines[i + 1], "ppppppppiout");
        EXPECT_TRUE(tenDecimals(lines[i + 2], "1cuda:::::::")) << lines[i + 2];
    }
}

TEST_F(GpuPipeline, CallsThatDoNotMatchTheSetUpAreRefusedWithoutOutput)
{
    const int h = 40;
    const int w = 48;
    ASSERT_TRUE(initDeconvCuda(hostDevice(), h, w, 1, 0, 0, 7));
    // Six bytes per pixel cover three channels of 16 bits, so the calls with another channel
    // count, sample type or height stay inside the buffer even if one were accepted.
    std::vector<uint8_t> in(static_cast<size_t>(h) * w * 6, 90);
    struct Case {
        const char* what;
        int dataType;
        int chNum;
        int height;
        bool nullInput;
    };
    // Each case departs from the set-up of 40 x 48, one channel, 8 bits in a single argument.
    for (const Case& c : {Case{"data type 2", 2, 1, h, false}, Case{"channel count 2", 0, 2, h, false},
                          Case{"other data type", 1, 1, h, false}, Case{"other channel count", 0, 3, h, false},
                          Case{"other size", 0, 1, h + 2, false}, Case{"no input", 0, 1, h, true}}) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> out(in.size(), 0xEE);
        fixture::CaptureOutput();
        EXPECT_FALSE(deconvCalcCuda(c.nullInput ? nullptr : in.data(), c.dataType, c.chNum, c.height, w, out.data()));
        fixture::GetCapturedOutput();
        EXPECT_EQ(out, std::vector<uint8_t>(in.size(), 0xEE));
    }
    // No iterations: the centred single-pixel kernel, and the image goes through.
    std::vector<uint8_t> out(static_cast<size_t>(h) * w);
    // No new set-up precedes this call, so it also shows that the refused calls left the existing
    // one usable.
    EXPECT_TRUE(deconvCalcCuda(in.data(), 0, 1, h, w, out.data()));
    const auto* psf = static_cast<const float*>(gpuBuffer("debOutCudaH"));
    // The 7 x 7 kernel is stored row by row, so its centre is element 3 * 7 + 3 = 24.
    for (int i = 0; i < 49; ++i)
        EXPECT_EQ(psf[i], i == 24 ? 1.0f : 0.0f);
    for (uint8_t v : out)
        ASSERT_NEAR(v, 90, 1);
}

}  // namespace
