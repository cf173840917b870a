// The vector paths of the decoders (SSE4.1 and AVX2, whichever this
// processor has) against the plain loops: the same output byte for byte, for
// every size around the vector step (tails, rows just wide enough for one
// step), every phase, both depths and both channel orders. Input buffers are
// exactly as long as the samples need, so the address sanitizer of the test
// tree catches a read past them.
#include "DecoderBayer.h"
#include "PixelFormatCodes.h"
#include "SimdLevel.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using pixelformat::Packing;

namespace {

// Restores the processor's best level when a test ends.
struct LevelGuard
{
    ~LevelGuard() { simd::Limit(simd::Supported()); }
};

std::vector<simd::Level> VectorLevels()
{
    std::vector<simd::Level> levels;
    for (simd::Level l : {simd::Level::Sse41, simd::Level::Avx2})
        if (int(l) <= int(simd::Supported()))
            levels.push_back(l);
    return levels;
}

std::vector<uint8_t> Bayer(int w, int h, int bytes, simd::Level level, uint32_t code, bool swap,
                           const std::vector<uint8_t>& raw)
{
    simd::Limit(level);
    std::vector<uint8_t> out(size_t(w) * h * 3 * bytes + 7, 0xA5); // the tail must stay
    DecoderBayer d;
    d.SetSwapRedBlue(swap);
    EXPECT_TRUE(d.Reconstruct(out.data(), raw.data(), w, h, bytes, code));
    return out;
}

} // namespace

TEST(DecoderVector, BayerMatchesThePlainLoopsAtEverySize)
{
    LevelGuard guard;
    const std::vector<simd::Level> levels = VectorLevels();
    if (levels.empty())
        GTEST_SKIP() << "no vector instruction set on this processor";
    const uint32_t codes8[] = {0x01080009, 0x01080008, 0x0108000A, 0x0108000B};
    const uint32_t codes16[] = {0x0110002F, 0x0110002E, 0x01100030, 0x01100031};
    std::mt19937 rng(7);
    int compared = 0;
    for (int bytes : {1, 2})
        for (int w : {3, 4, 5, 17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 50, 67, 68, 69, 70, 131})
            for (int h : {3, 4, 7}) {
                std::vector<uint8_t> raw(size_t(w) * h * bytes);
                for (uint8_t& b : raw)
                    b = uint8_t(rng());
                for (int phase = 0; phase < 4; ++phase)
                    for (bool swap : {false, true}) {
                        const uint32_t code = bytes == 1 ? codes8[phase] : codes16[phase];
                        const std::vector<uint8_t> plain = Bayer(w, h, bytes, simd::Level::Plain, code, swap, raw);
                        for (simd::Level level : levels) {
                            ASSERT_EQ(Bayer(w, h, bytes, level, code, swap, raw), plain)
                                << "level " << int(level) << " bytes " << bytes << " " << w << "x" << h << " phase "
                                << phase + 1 << " swap " << swap;
                            ++compared;
                        }
                    }
            }
    EXPECT_GT(compared, 0);
}

TEST(DecoderVector, BayerExtremeSamplesDoNotOverflowTheSums)
{
    // Full-scale samples beside zeros drive the sums to their largest values.
    LevelGuard guard;
    for (simd::Level level : VectorLevels())
        for (int bytes : {1, 2}) {
            const int w = 80, h = 6;
            std::vector<uint8_t> raw(size_t(w) * h * bytes);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    for (int b = 0; b < bytes; ++b)
                        raw[(size_t(y) * w + x) * bytes + b] = (x / 2 + y) % 3 ? 0xFF : 0;
            const uint32_t code = bytes == 1 ? 0x01080009 : 0x0110002F;
            EXPECT_EQ(Bayer(w, h, bytes, level, code, false, raw),
                      Bayer(w, h, bytes, simd::Level::Plain, code, false, raw))
                << "level " << int(level) << " bytes " << bytes;
        }
}

TEST(DecoderVector, UnpackMatchesThePlainLoopsForEveryLength)
{
    LevelGuard guard;
    const std::vector<simd::Level> levels = VectorLevels();
    if (levels.empty())
        GTEST_SKIP() << "no vector instruction set on this processor";
    std::mt19937 rng(11);
    for (Packing packing : {Packing::GigEShift2, Packing::GigEShift4, Packing::Pfnc12p, Packing::Pfnc10p})
        for (uint64_t samples = 0; samples < 140; ++samples) {
            std::vector<uint8_t> packed(pixelformat::PackedBytes(packing, samples));
            for (uint8_t& b : packed)
                b = uint8_t(rng());
            auto unpack = [&](simd::Level level) {
                simd::Limit(level);
                std::vector<uint16_t> out(samples + 3, 0xBEEF);
                pixelformat::Unpack(packing, packed.data(), out.data(), samples);
                return out;
            };
            const std::vector<uint16_t> plain = unpack(simd::Level::Plain);
            for (simd::Level level : levels)
                ASSERT_EQ(unpack(level), plain) << "level " << int(level) << " packing " << int(packing)
                                                << " samples " << samples;
        }
}
