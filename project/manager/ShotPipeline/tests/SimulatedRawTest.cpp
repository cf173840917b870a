// Raw callback frames of the simulated cameras in every packing: each packed
// delivery of a still test pattern decodes to the samples of the unpacked
// 16-bit delivery, and the Bayer phase option names its phase in the code.
#include "DecoderCallbackRaw.h"
#include "HLCam.h"
#include "PixelFormatCodes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// After a capture header.pData points into data of the same object. A copied RawCapture would
// still point into the original's vector, so captures are filled through a reference and used in
// place.
struct RawCapture
{
    HLCAM_RAWIMG_HEADER header{};
    std::vector<uint8_t> data;
};

// Starts the SDK with one camera and the given raw options, sets the test
// pattern and bit depth, and fetches one raw frame.
bool CaptureRaw(const char* camera, int bitDepthValue, const char* packing, const char* phase, RawCapture& out)
{
    // Declared first, so the folder handed to the SDK is removed only after the SDK has been shut
    // down at the end of the function.
    QTemporaryDir folder;
    ::setenv("HLCAM_SIM_CAMERAS", camera, 1);
    ::setenv("HLCAM_SIM_RAW_PACKING", packing, 1);
    ::setenv("HLCAM_SIM_BAYER_PHASE", phase, 1);
    const QByteArray path = folder.path().toLocal8Bit();
    HLCAM_INIT init{0, path.constData()};
    // Each later step is joined with `ok &&`, so after the first failure no further setup call is
    // made, while the teardown at the end still runs.
    bool ok = HLCAM_Api_Init(&init, 1000) == HLCAM_OK && init.nCameraCount == 1;
    HLCAM cam{0, nullptr};
    ok = ok && HLCAM_Dev_Open(&cam) == HLCAM_OK;
    ok = ok && HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_TEST_IMAGE, 1) == HLCAM_OK; // still gradient
    ok = ok && HLCAM_Capa_SetValue(&cam, HLCAM_CAPA_BIT_DEPTH, bitDepthValue) == HLCAM_OK;
    HLCAM_FRAME frame{};
    ok = ok && HLCAM_Buf_Alloc(&cam, &frame) == HLCAM_OK && HLCAM_Cap_Start(&cam, 0) == HLCAM_OK;
    frame.nFormat = HLCAM_FORMAT_RAW;
    ok = ok && HLCAM_Buf_WaitForFrame(&cam, &frame, 5000) == HLCAM_OK;
    ok = ok && HLCAM_Buf_GetData(&cam, &out.header) == HLCAM_OK;
    if (ok) {
        // The bytes are copied while the capture is still running, and the header is then pointed
        // at the copy: the SDK's own buffer cannot be relied on once the camera is closed and the
        // SDK shut down.
        out.data.assign(out.header.pData, out.header.pData + out.header.nDataLength);
        out.header.pData = out.data.data();
    }
    // The SDK is stopped in every case, so that the next capture starts it anew with its own
    // camera and raw options.
    HLCAM_Cap_Stop(&cam);
    HLCAM_Dev_Close(&cam);
    HLCAM_Api_Uninit();
    ::unsetenv("HLCAM_SIM_RAW_PACKING");
    ::unsetenv("HLCAM_SIM_BAYER_PHASE");
    return ok;
}

} // namespace

TEST(SimulatedRaw, PackedDeliveriesDecodeToTheUnpackedSamples)
{
    const struct
    {
        const char* camera;
        int bitDepthValue;
        bool bayer;
        int bits;
    } cameras[] = {{"ze990gige:96x64", 1, false, 12}, {"vantor8:96x64", 16, true, 12}};
    // The value set for the bit depth is the camera's option, not a number of bits: 1 on the first
    // camera and 16 on the second must both report a depth of 12.
    for (const auto& c : cameras) {
        RawCapture plain;
        ASSERT_TRUE(CaptureRaw(c.camera, c.bitDepthValue, "unpacked", "rg", plain)) << c.camera;
        ASSERT_EQ(plain.header.nElemBytes, 2);
        ASSERT_EQ(plain.header.nDepth, c.bits);
        // For 96x64 this is 6144 samples, thus 12288 bytes unpacked at 2 bytes each.
        const size_t samples = size_t(plain.header.nWidth) * plain.header.nHeight;
        ASSERT_EQ(plain.header.nDataLength, samples * 2);
        std::vector<uint16_t> expected(samples);
        std::memcpy(expected.data(), plain.data.data(), samples * 2);
        // In a flat frame a decoder that mixes up the sample order would still compare equal.
        ASSERT_NE(expected.front(), expected.back()) << "a pattern, not a flat frame";

        // Each packing is a fresh start of the SDK, so two separate captures are compared; that
        // works because the test pattern stands still.
        for (const char* packing : {"packed", "pfnc"}) {
            RawCapture packed;
            ASSERT_TRUE(CaptureRaw(c.camera, c.bitDepthValue, packing, "rg", packed)) << packing;
            const pixelformat::Packing kind = pixelformat::PackingOf(packed.header.nPixelFormat);
            ASSERT_NE(kind, pixelformat::Packing::None) << std::hex << packed.header.nPixelFormat;
            // Phase 1 is RG, the option asked for here; a monochrome code has phase 0.
            EXPECT_EQ(pixelformat::BayerPhaseOf(packed.header.nPixelFormat), c.bayer ? 1 : 0);
            EXPECT_EQ(packed.header.nDataLength, pixelformat::PackedBytes(kind, samples));
            // Decoded as samples (Bayer reconstruction off): the unpacked frame.
            DecoderCallbackRaw decoder;
            // The decoder writes a 1024-byte frame record ahead of the pixels, so the block has
            // room for both and the samples are read from byte 1024.
            std::vector<uint8_t> block(1024 + samples * 2);
            ASSERT_TRUE(decoder.DecodeRawFrame(block.data(), qint64(block.size()), packed.header)) << packing;
            std::vector<uint16_t> decoded(samples);
            std::memcpy(decoded.data(), block.data() + 1024, samples * 2);
            EXPECT_EQ(decoded, expected) << c.camera << " " << packing;
        }
    }
}

TEST(SimulatedRaw, BayerPhaseOptionChoosesTheCodeAndShiftsTheMosaic)
{
    RawCapture rg;
    ASSERT_TRUE(CaptureRaw("vantor8:96x64", 8, "unpacked", "rg", rg));
    ASSERT_EQ(rg.header.nPixelFormat, 0x01080009u); // BayerRG8
    const struct
    {
        const char* option;
        uint32_t code;
        int phase;
        int dy, dx;
    } cases[] = {{"gr", 0x01080008u, 2, 0, 1}, {"gb", 0x0108000Au, 3, 1, 0}, {"bg", 0x0108000Bu, 4, 1, 1}};
    const int w = rg.header.nWidth;
    // The check takes the sample at column 7 of row 5. With a width of 96 that is byte 487, since
    // 8-bit samples take one byte each. It must equal byte 488 of the RG frame for gr (one column
    // on), 583 for gb (one row on) and 584 for bg (both).
    for (const auto& c : cases) {
        RawCapture other;
        ASSERT_TRUE(CaptureRaw("vantor8:96x64", 8, "unpacked", c.option, other)) << c.option;
        EXPECT_EQ(other.header.nPixelFormat, c.code) << c.option;
        EXPECT_EQ(pixelformat::BayerPhaseOf(other.header.nPixelFormat), c.phase);
        // Equal lengths are required before the two frames are indexed with the width of the first
        // one.
        ASSERT_EQ(other.header.nDataLength, rg.header.nDataLength);
        // The same sensor samples one column and/or row further on.
        EXPECT_EQ(other.data[size_t(5 * w + 7)], rg.data[size_t((5 + c.dy) * w + 7 + c.dx)]) << c.option;
    }
}
