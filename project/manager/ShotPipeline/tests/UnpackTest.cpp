// Expansion of packed 10 and 12-bit samples and the refusal of frames whose
// data or destination is too small.
#include "DecoderCallbackRaw.h"
#include "HLCam.h"
#include "HvImage.h"
#include "PixelFormatCodes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using pixelformat::Packing;

namespace {

// Packs samples the way the PFNC "p" formats do: one LSB-first bit stream.
std::vector<uint8_t> PackLsbFirst(const std::vector<uint16_t>& samples, int bits)
{
    std::vector<uint8_t> out((samples.size() * size_t(bits) + 7) / 8, 0);
    for (size_t i = 0; i < samples.size(); ++i)
        for (int b = 0; b < bits; ++b)
            if (samples[i] >> b & 1) {
                const size_t bit = i * size_t(bits) + size_t(b);
                out[bit / 8] |= uint8_t(1u << (bit % 8));
            }
    return out;
}

std::vector<uint16_t> Unpacked(Packing packing, const std::vector<uint8_t>& bytes, size_t samples)
{
    std::vector<uint16_t> out(samples, 0xFFFF);
    pixelformat::Unpack(packing, bytes.data(), out.data(), samples);
    return out;
}

} // namespace

TEST(Unpack, GigEVisionPackedTriplesFollowTheShiftFormula)
{
    const std::vector<uint8_t> triple = {0xAB, 0xCD, 0xEF};
    EXPECT_EQ(Unpacked(Packing::GigEShift4, triple, 2), (std::vector<uint16_t>{0xABD, 0xEFC}));
    EXPECT_EQ(Unpacked(Packing::GigEShift2, triple, 2), (std::vector<uint16_t>{0x2B9, 0x3C8}));
    // An odd count: the last sample is made from the first two bytes of its
    // triple, as the first of a pair.
    const std::vector<uint8_t> odd = {0xAB, 0xCD, 0xEF, 0x12, 0x34};
    EXPECT_EQ(Unpacked(Packing::GigEShift4, odd, 3), (std::vector<uint16_t>{0xABD, 0xEFC, 0x124}));
    EXPECT_EQ(Unpacked(Packing::GigEShift2, odd, 3), (std::vector<uint16_t>{0x2B9, 0x3C8, 0x04C}));
    // The group of each code.
    EXPECT_EQ(pixelformat::PackingOf(0x010C0004), Packing::GigEShift2);
    EXPECT_EQ(pixelformat::PackingOf(0x010C0029), Packing::GigEShift2);
    EXPECT_EQ(pixelformat::PackingOf(0x010C0006), Packing::GigEShift4);
    EXPECT_EQ(pixelformat::PackingOf(0x010C002D), Packing::GigEShift4);
    EXPECT_EQ(pixelformat::PackingOf(0x01100005), Packing::None); // Mono12, unpacked
}

TEST(Unpack, PfncFormatsAreLsbFirstBitStreams)
{
    // Known samples, including an odd tail that does not fill a group.
    std::vector<uint16_t> ten = {0x3FF, 0x000, 0x155, 0x2AA, 0x001, 0x200, 0x0F0};
    std::vector<uint16_t> twelve = {0xFFF, 0x000, 0xABC, 0x123, 0x800};
    const struct
    {
        uint32_t code;
        Packing packing;
        const std::vector<uint16_t>& samples;
        int bits;
    } cases[] = {{0x010A0046, Packing::Pfnc10p, ten, 10},   {0x010A0052, Packing::Pfnc10p, ten, 10},
                 {0x010A0058, Packing::Pfnc10p, ten, 10},   {0x010C0047, Packing::Pfnc12p, twelve, 12},
                 {0x010C0053, Packing::Pfnc12p, twelve, 12}, {0x010C0059, Packing::Pfnc12p, twelve, 12}};
    for (const auto& c : cases) {
        ASSERT_EQ(pixelformat::PackingOf(c.code), c.packing) << std::hex << c.code;
        const std::vector<uint8_t> packed = PackLsbFirst(c.samples, c.bits);
        EXPECT_EQ(pixelformat::PackedBytes(c.packing, c.samples.size()), packed.size());
        EXPECT_EQ(Unpacked(c.packing, packed, c.samples.size()), c.samples) << std::hex << c.code;
    }
    // 10p: 4 pixels in 5 bytes; the first sample is the low bits of byte 0.
    EXPECT_EQ(Unpacked(Packing::Pfnc10p, {0x01, 0x00, 0x00, 0x00, 0x80}, 4),
              (std::vector<uint16_t>{1, 0, 0, 0x200}));
}

TEST(Unpack, DecoderRefusesFramesThatDoNotFit)
{
    DecoderCallbackRaw decoder;
    const int w = 4, h = 2;
    std::vector<uint8_t> packed(size_t(w * h / 2 * 3), 0x11);
    HLCAM_RAWIMG_HEADER raw{};
    raw.nWidth = w;
    raw.nHeight = h;
    raw.nElemBytes = 2;
    raw.nPixelFormat = 0x010C0006; // Mono12Packed
    raw.pData = packed.data();
    raw.nDataLength = uint32_t(packed.size());
    std::vector<uint8_t> block(1024 + size_t(w * h * 2) + 4, 0x77);

    EXPECT_TRUE(decoder.NeedsDecoding(raw.nPixelFormat));
    EXPECT_FALSE(decoder.NeedsDecoding(0x01100005)); // Mono12 needs no decoding
    EXPECT_FALSE(decoder.NeedsDecoding(0x01080009)); // Bayer while not enabled
    decoder.SetEnabled(true);
    EXPECT_TRUE(decoder.NeedsDecoding(0x01080009));
    decoder.SetEnabled(false);

    // Data shorter than the samples need: refused, block unchanged.
    raw.nDataLength = uint32_t(packed.size() - 1);
    EXPECT_FALSE(decoder.DecodeRawFrame(block.data(), qint64(block.size()), raw));
    EXPECT_EQ(block[1024], 0x77);
    // A block too small for the expanded samples: refused.
    raw.nDataLength = uint32_t(packed.size());
    EXPECT_FALSE(decoder.DecodeRawFrame(block.data(), qint64(1024 + w * h * 2 - 1), raw));
    EXPECT_EQ(block[1024], 0x77);
    // Fits: every sample expanded, the bytes after the samples untouched.
    ASSERT_TRUE(decoder.DecodeRawFrame(block.data(), qint64(block.size()), raw));
    uint16_t first;
    std::memcpy(&first, block.data() + 1024, 2);
    EXPECT_EQ(first, (0x11 << 4) + 0x1);
    EXPECT_EQ(block[1024 + w * h * 2], 0x77);

    // A packed Bayer frame while enabled needs the unpack buffer.
    decoder.SetEnabled(true);
    raw.nPixelFormat = 0x010C002B; // BayerRG12Packed
    std::vector<uint8_t> colour(1024 + size_t(w * h * 3 * 2), 0x55);
    EXPECT_FALSE(decoder.DecodeRawFrame(colour.data(), qint64(colour.size()), raw));
    decoder.AllocUnpackBuffer(qint64(colour.size()));
    EXPECT_TRUE(decoder.DecodeRawFrame(colour.data(), qint64(colour.size()), raw));
    EXPECT_FALSE(decoder.DecodeRawFrame(colour.data(), qint64(colour.size() - 1), raw));
}
