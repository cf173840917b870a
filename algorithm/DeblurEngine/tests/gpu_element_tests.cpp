// The GPU kernels' element functions against the CPU path's operations on
// the same inputs: identical where both name the same float arithmetic.
#include "cuda/element_ops.h"
#include "cuda/kernel_set.h"
#include "DeblurEngine.h"
#include "deblur_fixture.h"
#include "primitives.h"
#include "workspace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

using namespace deblur::gpu;

namespace {


bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(GpuElements, BordersFilterAndGradientsEqualTheCpuOperations)
{
    const int h = 40;
    const int w = 35;
    const auto in = deblurfix::randomPlane(h, w, 3, -0.5f, 1.5f);
    const int h2 = h + 62;
    const int w2 = w + 62;
    std::vector<float> mirrored(static_cast<size_t>(h2) * w2), replicated(mirrored.size());
    deblur::esBoundGray(in.data(), h, w, mirrored.data());
    deblur::gauBound(in.data(), h, w, replicated.data());
    std::vector<float> filtered(mirrored.size()), gx(mirrored.size()), gy(mirrored.size());
    deblur::gaussFilterCalc(mirrored.data(), h2, w2, filtered.data());
    deblur::gradXFilter(mirrored.data(), h2, w2, gx.data());
    deblur::gradYFilter(mirrored.data(), h2, w2, gy.data());
    // The host kernel set runs the GPU kernels' element functions over their grids.
    KernelSet& kernels = hostKernels();
    std::vector<float> gm(mirrored.size()), gr(mirrored.size()), gf(mirrored.size()), ggx(mirrored.size()),
        ggy(mirrored.size());
    ASSERT_TRUE(kernels.mirroredBorder(in.data(), h, w, gm.data()));
    ASSERT_TRUE(kernels.replicatedBorder(in.data(), h, w, gr.data()));
    ASSERT_TRUE(kernels.gaussian(mirrored.data(), deblur::gaussWeights(), h2, w2, gf.data()));
    ASSERT_TRUE(kernels.gradients(mirrored.data(), h2, w2, ggx.data(), ggy.data()));
    for (size_t i = 0; i < mirrored.size(); ++i) {
        ASSERT_TRUE(sameBits(gm[i], mirrored[i])) << i;
        ASSERT_TRUE(sameBits(gr[i], replicated[i])) << i;
        ASSERT_TRUE(sameBits(gf[i], filtered[i])) << i;
        ASSERT_TRUE(sameBits(ggx[i], gx[i])) << i;
        ASSERT_TRUE(sameBits(ggy[i], gy[i])) << i;
    }
}

TEST(GpuElements, KernelLandsWhereTheCpuTransferFunctionPutsIt)
{
    // The CPU psf2otf leaves its padded, centre-shifted kernel in otfOut.
    const int rows = 40;
    const int cols = 48;
    ASSERT_TRUE(initDeconv(rows, cols, 1, 0, 0, 9));
    deblur::Workspace& ws = deblur::workspace();
    for (int k : {3, 7, 8}) {
        SCOPED_TRACE(k);
        std::vector<float> kernel(static_cast<size_t>(k) * k);
        for (size_t i = 0; i < kernel.size(); ++i)
            kernel[i] = static_cast<float>(1 + i);
        ASSERT_TRUE(deblur::psf2otf(ws, kernel.data(), k, rows, cols, ws.b.Kcomplex));
        std::vector<float> padded(static_cast<size_t>(rows) * cols, 0.0f);
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                padded[otfSlot(r, c, k, rows, cols)] = kernel[r * k + c];
        for (size_t i = 0; i < padded.size(); ++i)
            ASSERT_EQ(padded[i], ws.b.otfOut[i]) << i;
    }
    uinitDeconv();
}

TEST(GpuElements, OutputConversionMatchesTheCpuStore)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values = {-1.0f, 0.0f, 0.3f, 0.999f, 1.0f, 1.5f, nan, 257.0f};
    for (int scale : {1, 255}) {
        std::vector<uint16_t> cpu(values.size());
        deblur::storeGray(values.data(), 1, static_cast<int>(values.size()), scale, 1, cpu.data());
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(static_cast<uint16_t>(sampleValue(values[i], static_cast<float>(scale), 65535.0f)), cpu[i]) << i;
    }
}

TEST(GpuElements, SearchTermsTaperAndDenominatorFollowTheirFormulas)
{
    struct Case {
        float lapPower, psfPower, modulus, lam;
    };
    for (const Case& c : {Case{0.0f, 1.0f, 3.0f, 1.0f}, Case{64.0f, 1e-6f, 0.25f, 0.02f}, Case{2.5f, 0.3f, 10.0f, 1e-9f}}) {
        const SearchTerms t = searchTerms(c.lapPower, c.psfPower, c.modulus);
        EXPECT_FLOAT_EQ(t.n, (c.modulus * c.lapPower) * (c.modulus * c.lapPower));
        EXPECT_FLOAT_EQ(t.a, c.psfPower * c.psfPower);
        EXPECT_FLOAT_EQ(t.b, c.lapPower * c.lapPower);
        EXPECT_FLOAT_EQ(t.c, 2.0f * c.psfPower * c.lapPower);
        const float floor = 1.4901161e-08f;
        EXPECT_GE(regularisedDenominator(c.lapPower, c.psfPower, c.lam, floor), floor);
    }
    EXPECT_EQ(regularisedDenominator(0.0f, 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(regularisedDenominator(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(taperAlpha(1.0f, 0.0f), 0.0f);
    EXPECT_EQ(taperBlend(1.0f, 0.7f, 0.2f, 1.0f, 0.0f), 0.7f);
    EXPECT_EQ(taperBlend(0.0f, 0.7f, 2.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(taperBlend(0.0f, 0.7f, -2.0f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(latentWeight(0.0f, 0.1f), powf(0.01f, -1.9f));
    EXPECT_EQ(latentWeight(-0.5f, 0.1f), powf(0.5f, -1.9f));
}

}  // namespace
