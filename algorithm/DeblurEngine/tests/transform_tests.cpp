// The transforms of the fast run: the latent operator's convolution at a
// transform size of small factors, the worker count, and numbers that do not
// depend on the thread count.
#include "DeblurEngine.h"
#include "deblur_fixture.h"
#include "fft.h"
#include "log_capture.h"
#include "workspace.h"
#include "wrapped_convolution.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

class DeblurTransforms : public ::testing::Test {
protected:
    void TearDown() override
    {
        uinitDeconv();
        ::unsetenv("VISTRAND_DEBLUR_THREADS");
        ::unsetenv("VISTRAND_DEBLUR_REFERENCE");
    }
};

TEST_F(DeblurTransforms, PaddedExtentsWithALargePrimeFactorGoToTheNextExtentThatHoldsTheMargins)
{
    struct Case {
        int n;
        int reach;
        int expected;
    };
    const Case cases[] = {
        {2110, 20, 2160},  // 2 x 5 x 211: the 2048 x 2048 grey image
        {1142, 20, 1200},  // 2 x 571
        {1982, 20, 2048},  // 2 x 991; 2025 is odd
        {2112, 20, 2160},  // 2^6 x 3 x 11: a factor 11
        {2160, 20, 2160},  // suits as it is
        {94, 60, 94},      // nothing below twice the extent holds the margins
    };
    for (const Case& c : cases)
        EXPECT_EQ(deblur::wrappedExtent(c.n, c.reach), c.expected) << c.n;
}

// The field convolved with the kernel and then correlated with it, at the
// field's own size, in double: the autocorrelation's circular convolution by
// another road.
std::vector<double> twiceFiltered(const std::vector<float>& f, int h, int w, const std::vector<float>& p, int k)
{
    std::vector<double> once(f.size()), twice(f.size());
    auto at = [](int t, int n) { return ((t % n) + n) % n; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j)
                    s += double(p[i * k + j]) * f[static_cast<size_t>(at(y + i, h)) * w + at(x + j, w)];
            once[static_cast<size_t>(y) * w + x] = s;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double s = 0;
            for (int i = 0; i < k; ++i)
                for (int j = 0; j < k; ++j)
                    s += double(p[i * k + j]) * once[static_cast<size_t>(at(y - i, h)) * w + at(x - j, w)];
            twice[static_cast<size_t>(y) * w + x] = s;
        }
    return twice;
}

TEST_F(DeblurTransforms, WrappedConvolutionEqualsTheCircularConvolutionAtTheFieldsOwnSize)
{
    struct Case {
        const char* what;
        int height;  // of the image: the field is 62 larger each way
        int width;
        int k;
        bool wrapped;
    };
    const Case cases[] = {
        {"both extents wrapped", 40, 56, 7, true},          // 102 x 118
        {"rows wrapped, columns as they are", 40, 38, 9, true},  // 102 x 100
        {"a kernel reaching far", 48, 44, 31, true},        // 110 x 106, margins of 30
        {"both extents suit the transforms", 66, 98, 7, false},  // 128 x 160
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(initDeconv(c.height, c.width, 1, 0, 0, c.k));
        deblur::Workspace& ws = deblur::workspace();
        const int h = c.height + 2 * deblur::kBorder;
        const int w = c.width + 2 * deblur::kBorder;
        ASSERT_EQ(ws.wrapped.field != nullptr, c.wrapped);
        if (!c.wrapped) {
            uinitDeconv();
            continue;
        }
        EXPECT_TRUE(deblur::suitsTransforms(ws.wrapped.rows));
        EXPECT_TRUE(deblur::suitsTransforms(ws.wrapped.cols));
        std::vector<float> psf = deblurfix::randomPlane(c.k, c.k, 3, 0.0f, 1.0f);
        const auto field = deblurfix::randomPlane(h, w, 4);
        deblur::setWrappedKernel(ws, psf.data(), c.k);
        std::vector<float> out(field.size(), -1e9f);
        deblur::convolveWrapped(ws, field.data(), [&](int y, const float* row) {
            std::copy(row, row + w, out.begin() + static_cast<std::ptrdiff_t>(y) * w);
        });
        const auto expected = twiceFiltered(field, h, w, psf, c.k);
        double largest = 0, worst = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            largest = std::max(largest, std::fabs(expected[i]));
            worst = std::max(worst, std::fabs(expected[i] - out[i]));
        }
        EXPECT_LT(worst, 2e-6 * largest) << "largest " << largest;
        uinitDeconv();
    }
}

TEST_F(DeblurTransforms, WorkersFollowTheProcessorsTheProcessMayRunOn)
{
    cpu_set_t saved;
    ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    int kept = 0;
    for (int cpu = 0; cpu < CPU_SETSIZE && kept < 2; ++cpu)
        if (CPU_ISSET(cpu, &saved)) {
            CPU_SET(cpu, &fewer);
            ++kept;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    deblur::configureWorkerThreads();
    const int workers = deblur::workerThreads();
    ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
    EXPECT_EQ(workers, kept);
    // Asked for, the count is the one asked.
    ::setenv("VISTRAND_DEBLUR_THREADS", "5", 1);
    deblur::configureWorkerThreads();
    EXPECT_EQ(deblur::workerThreads(), 5);
}

TEST_F(DeblurTransforms, DeconvolutionGivesTheSameNumbersOnOneThreadAndOnSeveral)
{
    // Large enough for the transforms to run on several threads and for the
    // latent operator to use the wrapped convolution (262 x 292).
    const int h = 200;
    const int w = 230;
    const auto scene = deblurfix::cellScene(h, w);
    const auto in = deblurfix::noisySamples<uint16_t>(
        deblurfix::blur(scene, h, w, deblurfix::gaussianKernel(9, 1.5), 9), 3, 4000.0, 0.005);
    std::vector<std::vector<uint16_t>> outs;
    std::vector<std::vector<float>> planes;
    for (const char* threads : {"1", "3", "8"}) {
        ::setenv("VISTRAND_DEBLUR_THREADS", threads, 1);
        std::vector<uint16_t> out(in.size());
        fixture::CaptureOutput();
        ASSERT_TRUE(initDeconv(h, w, 3, 1, 2, 9));
        EXPECT_NE(deblur::workspace().wrapped.field, nullptr);
        ASSERT_TRUE(deconvCalc(in.data(), 1, 3, h, w, out.data()));
        fixture::GetCapturedOutput();
        const float* r = deblur::workspace().b.rOut;
        planes.emplace_back(r, r + static_cast<size_t>(h) * w);
        outs.push_back(out);
        uinitDeconv();
    }
    for (size_t i = 1; i < outs.size(); ++i) {
        EXPECT_EQ(planes[i], planes[0]) << "run " << i;
        EXPECT_EQ(outs[i], outs[0]) << "run " << i;
    }
}

}  // namespace
