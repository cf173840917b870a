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


// Stricter than ==, which treats 0.0 and -0.0 as equal, yet it accepts two NaNs with the same
// bits.
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The CPU results are computed first, and the CPU's mirrored image feeds both versions of the
// filter and the gradients. A wrong border kernel therefore cannot disturb the later comparisons.
// Bit equality also ties both sides to the same order of float additions.
TEST(GpuElements, BordersFilterAndGradientsEqualTheCpuOperations)
{
    const int h = 40;
    const int w = 35;
    const auto in = deblurfix::randomPlane(h, w, 3, -0.5f, 1.5f);
    // 62 is twice the border of 31 pixels. Height 40 and width 35 both exceed 31, as the single
    // reflection in the mirrored border requires; the padded image is 102 x 97.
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
    // Passing the CPU's own weight table means that only the filter arithmetic is under
    // comparison.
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
    // psf2otf returns false while its workspace buffers are null, so the set-up has to come before
    // it.
    ASSERT_TRUE(initDeconv(rows, cols, 1, 0, 0, 9));
    deblur::Workspace& ws = deblur::workspace();
    // Two odd sizes and an even one, with shifts of 1, 3 and 4. For k = 8, element (0, 0) belongs
    // at row 36, column 44, which is slot 1772.
    for (int k : {3, 7, 8}) {
        SCOPED_TRACE(k);
        std::vector<float> kernel(static_cast<size_t>(k) * k);
        // The values 1 to k * k are distinct and non-zero, so a swapped, lost or misplaced element
        // shows up against the zero background.
        for (size_t i = 0; i < kernel.size(); ++i)
            kernel[i] = static_cast<float>(1 + i);
        ASSERT_TRUE(deblur::psf2otf(ws, kernel.data(), k, rows, cols, ws.b.Kcomplex));
        std::vector<float> padded(static_cast<size_t>(rows) * cols, 0.0f);
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                padded[otfSlot(r, c, k, rows, cols)] = kernel[r * k + c];
        // Exact equality is fair here, because padding and shifting only copy values.
        for (size_t i = 0; i < padded.size(); ++i)
            ASSERT_EQ(padded[i], ws.b.otfOut[i]) << i;
    }
    uinitDeconv();
}

TEST(GpuElements, OutputConversionMatchesTheCpuStore)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Covers both clamps, truncation and NaN. At scale 1, 257 * 255 is exactly the 65535 limit,
    // while at scale 255 it lies far above; 0.999 at scale 1 gives 254.745 and is stored as 254.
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
    // The first case removes the lapPower terms. In the second, n is (0.25 * 64) squared, or 256,
    // b is 4096 and a is only 1e-12, so the terms differ widely in size.
    for (const Case& c : {Case{0.0f, 1.0f, 3.0f, 1.0f}, Case{64.0f, 1e-6f, 0.25f, 0.02f}, Case{2.5f, 0.3f, 10.0f, 1e-9f}}) {
        const SearchTerms t = searchTerms(c.lapPower, c.psfPower, c.modulus);
        EXPECT_FLOAT_EQ(t.n, (c.modulus * c.lapPower) * (c.modulus * c.lapPower));
        EXPECT_FLOAT_EQ(t.a, c.psfPower * c.psfPower);
        EXPECT_FLOAT_EQ(t.b, c.lapPower * c.lapPower);
        EXPECT_FLOAT_EQ(t.c, 2.0f * c.psfPower * c.lapPower);
        const float floor = 1.4901161e-08f;
        EXPECT_GE(regularisedDenominator(c.lapPower, c.psfPower, c.lam, floor), floor);
    }
    // With both powers zero the floor itself must come back, and the next check demands the same
    // for NaN, so that a division by the result stays finite.
    EXPECT_EQ(regularisedDenominator(0.0f, 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(regularisedDenominator(std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f, 0.5f), 0.5f);
    EXPECT_EQ(taperAlpha(1.0f, 0.0f), 0.0f);
    // Weight 1 keeps the first value, 0.7. Weight 0 takes the second, which the following checks
    // expect to be limited to the range 0 to 1.
    EXPECT_EQ(taperBlend(1.0f, 0.7f, 0.2f, 1.0f, 0.0f), 0.7f);
    EXPECT_EQ(taperBlend(0.0f, 0.7f, 2.0f, 1.0f, 0.0f), 1.0f);
    EXPECT_EQ(taperBlend(0.0f, 0.7f, -2.0f, 1.0f, 0.0f), 0.0f);
    // A zero input must still give a finite weight, here about 6310; the next check shows that the
    // sign of the input is ignored.
    EXPECT_EQ(latentWeight(0.0f, 0.1f), powf(0.01f, -1.9f));
    EXPECT_EQ(latentWeight(-0.5f, 0.1f), powf(0.5f, -1.9f));
}

TEST(GpuElements, SampleKernelsMatchTheCpuConversions)
{
    // 16-bit colour samples whose largest value is at most 255 (intensity scale 1).
    const int n = 300;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> sample(0, 255);
    std::vector<uint16_t> rgb(static_cast<size_t>(n) * 3);
    for (auto& v : rgb)
        v = static_cast<uint16_t>(sample(rng));
    std::vector<float> r(n), g(n), b(n), lum(n);
    deblur::loadRgb(rgb.data(), 1, 1, n, r.data(), g.data(), b.data());
    // A scale of 1 is asserted because the luminance kernel is called without a scale, and its
    // output is compared with the CPU result for that case.
    ASSERT_EQ(deblur::normalizeRgb(r.data(), g.data(), b.data(), 1, n, lum.data()), 1);
    KernelSet& kernels = hostKernels();
    std::vector<float> kr(n), kg(n), kb(n), klum(n);
    ASSERT_TRUE(kernels.loadSamples(rgb.data(), 1, 3, n, kr.data(), kg.data(), kb.data()));
    ASSERT_TRUE(kernels.luminance(kr.data(), kg.data(), kb.data(), n, klum.data()));
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(sameBits(kr[i], r[i]) && sameBits(kg[i], g[i]) && sameBits(kb[i], b[i])) << i;
        ASSERT_TRUE(sameBits(klum[i], lum[i])) << i;
    }
    // Back to interleaved 8-bit samples from planes in 0..1, scale 1.
    for (float* p : {r.data(), g.data(), b.data()})
        deblur::toUnitRange(p, 1, n, 1);
    // Both conversions start from the same CPU planes and are compared with each other, not with
    // the original samples, since truncation may lower a value by one on the way back.
    std::vector<uint8_t> cpu(rgb.size()), kernel(rgb.size());
    deblur::storeRgb(r.data(), g.data(), b.data(), 1, n, 1, 0, cpu.data());
    ASSERT_TRUE(kernels.storeSamples(r.data(), g.data(), b.data(), 3, n, 1.0f, 0, kernel.data()));
    EXPECT_EQ(kernel, cpu);
}

TEST(GpuElements, ColourResidualRoundsItsDenominatorToFloatOnce)
{
    const float sqrtEps = static_cast<float>(std::sqrt(2.2204e-16));
    struct Case {
        float d, n0, n1, n2;
    };
    for (const Case& c : {Case{1e-8f, 3.0f, 5.0f, 7.0f}, Case{0.37f, 1e-3f, 2.5f, 0.0f}, Case{12345.6f, 1e6f, 1.0f, 2.0f}}) {
        // The sum is formed in double and rounded to float once. The quotients are then added one
        // by one to 0.5 in channel order, because regrouping float additions can change the last
        // bit.
        const float den = static_cast<float>(static_cast<double>(c.d) + static_cast<double>(sqrtEps));
        float expected = 0.5f;
        expected += c.n0 / den;
        expected += c.n1 / den;
        expected += c.n2 / den;
        EXPECT_TRUE(sameBits(addColourQuotients(0.5f, c.d, sqrtEps, c.n0, c.n1, c.n2), expected)) << c.d;
    }
    // The denominator shared with the CPU search: lambda c + a + lambda^2 b.
    EXPECT_EQ(residualDenominator(2.0f, 4.0f, 1.0f, 3.0f, 5.0f), 2.0f * 5.0f + 1.0f + 4.0f * 3.0f);
}

}  // namespace
