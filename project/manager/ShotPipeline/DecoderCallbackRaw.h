#pragma once
// Turns frames taken straight from the camera SDK's data callback into the
// frame-block layout every writer expects: packed 10 and 12-bit samples are
// expanded to 16 bits, Bayer frames (while enabled) are reconstructed into
// three-channel colour. Owned by the capture pipeline; the unpack buffer is
// allocated once per capture.
//
// Every decode checks sizes against the raw header's data length and the
// destination block: a frame whose samples are not all in the data, or
// whose decoded form does not fit the block, is refused (false) and the
// block keeps its pixels.
#include "shotpipeline_export.h"

#include <QtGlobal>

#include <cstdint>
#include <memory>

struct _tagHLCAM_RAWIMG_HEADER;

class SHOTPIPELINE_EXPORT DecoderCallbackRaw
{
public:
    DecoderCallbackRaw();
    virtual ~DecoderCallbackRaw();

    // Allocates the unpack buffer (block size + 1024 bytes) unless present;
    // its memory is first touched by the frames unpacked into it.
    void AllocUnpackBuffer(qint64 blockSize);
    void FreeUnpackBuffer();
    bool HasUnpackBuffer() const { return unpackSize > 0; }

    void SetEnabled(bool on) { enabled = on; }
    bool IsEnabled() const { return enabled; }
    void SetSwapRedBlue(int swap) { swapRedBlue = swap; }
    int GetSwapRedBlue() const { return swapRedBlue; }

    // True for a packed code, or for a Bayer code while enabled.
    bool NeedsDecoding(uint32_t pixelFormat) const;

    // Decodes the raw frame into the pixels of `block` (byte 1024 on) of
    // `blockSize` bytes. Bayer frames while enabled become three 16-bit (or
    // 8-bit, when unpacked 8-bit) samples per pixel; other packed frames
    // become one 16-bit sample per pixel.
    bool DecodeRawFrame(uint8_t* block, qint64 blockSize, const _tagHLCAM_RAWIMG_HEADER& header);

private:
    bool enabled = false;
    int swapRedBlue = 0;
    std::unique_ptr<uint8_t[]> unpackBuffer;
    size_t unpackSize = 0;
};
