/*
 * Decodes one raw camera frame into a frame block in one or two stages. Packed samples are first
 * spread to 16 bits, and a Bayer pattern is then interpolated to three channels by a DecoderBayer
 * made for that frame. A single stage writes straight into the block; when both are needed, the
 * unpack buffer carries the samples between them, so AllocUnpackBuffer has to succeed before such
 * a frame arrives.
 */
#include "DecoderCallbackRaw.h"

#include "DecoderBayer.h"
#include "HLCam.h"
#include "HvImage.h"
#include "PixelFormatCodes.h"
#include "ShotPipelineLog.h"

#include <new>

using pixelformat::Packing;

DecoderCallbackRaw::DecoderCallbackRaw() = default;
DecoderCallbackRaw::~DecoderCallbackRaw() = default;

// A buffer already present is kept whatever size is asked for, so a larger block size takes effect
// only after FreeUnpackBuffer.
void DecoderCallbackRaw::AllocUnpackBuffer(qint64 blockSize)
{
    if (unpackSize > 0 || blockSize <= 0)
        return;
    // When the memory cannot be had, the size stays 0, and DecodeRawFrame then refuses packed
    // Bayer frames instead of writing through null.
    unpackBuffer.reset(new (std::nothrow) uint8_t[size_t(blockSize) + hvimg::kRecordSize]);
    unpackSize = unpackBuffer ? size_t(blockSize) + hvimg::kRecordSize : 0;
}

void DecoderCallbackRaw::FreeUnpackBuffer()
{
    unpackBuffer.reset();
    unpackSize = 0;
}

bool DecoderCallbackRaw::NeedsDecoding(uint32_t pixelFormat) const
{
    return pixelformat::PackingOf(pixelFormat) != Packing::None ||
           (enabled && pixelformat::BayerPhaseOf(pixelFormat) != 0);
}

bool DecoderCallbackRaw::DecodeRawFrame(uint8_t* block, qint64 blockSize, const HLCAM_RAWIMG_HEADER& header)
{
    const uint32_t code = header.nPixelFormat;
    const Packing packing = pixelformat::PackingOf(code);
    const bool bayer = enabled && pixelformat::BayerPhaseOf(code) != 0;
    if (!block || !header.pData || (packing == Packing::None && !bayer))
        return false;
    const uint64_t samples = uint64_t(header.nWidth) * header.nHeight;
    const uint64_t room = blockSize > hvimg::kRecordSize ? uint64_t(blockSize - hvimg::kRecordSize) : 0;
    uint8_t* destination = block + hvimg::kRecordSize;
    if (packing != Packing::None && header.nDataLength < pixelformat::PackedBytes(packing, samples)) {
        SHOT_WARN("packed frame refused: %u bytes for %llu samples", header.nDataLength,
                  static_cast<unsigned long long>(samples));
        return false;
    }
    if (!bayer) {
        if (samples * 2 > room)
            return false;
        pixelformat::Unpack(packing, header.pData, reinterpret_cast<uint16_t*>(destination), samples);
        return true;
    }

    const uint8_t* source = header.pData;
    // Unpacked output is 16-bit, so one byte per sample remains only for frames that arrive
    // unpacked. A 4 x 2 Bayer frame has 8 samples and needs 8 * 3 * 1 = 24 bytes of room, or 48 at
    // two bytes.
    const int bytesPerSample = (packing == Packing::None && header.nElemBytes == 1) ? 1 : 2;
    if (samples * 3 * uint64_t(bytesPerSample) > room)
        return false;
    if (packing != Packing::None) {
        // Compared before subtracting, because the unsigned difference would wrap to a huge room
        // when no buffer is allocated.
        const uint64_t unpackRoom = unpackSize > size_t(hvimg::kRecordSize) ? unpackSize - hvimg::kRecordSize : 0;
        if (samples * 2 > unpackRoom)
            return false; // no unpack buffer, or one too small for this frame
        uint8_t* unpacked = unpackBuffer.get() + hvimg::kRecordSize;
        pixelformat::Unpack(packing, header.pData, reinterpret_cast<uint16_t*>(unpacked), samples);
        source = unpacked;
    } else if (header.nDataLength < samples * uint64_t(bytesPerSample)) {
        SHOT_WARN("Bayer frame refused: %u bytes for %llu samples", header.nDataLength,
                  static_cast<unsigned long long>(samples));
        return false;
    }
    DecoderBayer decoder;
    decoder.SetSwapRedBlue(swapRedBlue);
    return decoder.Reconstruct(destination, source, header.nWidth, header.nHeight, bytesPerSample, code);
}
