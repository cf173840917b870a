#pragma once
// Colour reconstruction of one Bayer frame (bilinear, 3 x 3 neighbourhood):
// one sample per pixel in, three samples per pixel out (red, green, blue, or
// blue, green, red with the swap set), of the same sample size. A
// short-lived object per frame.
#include "shotpipeline_export.h"

#include <cstdint>

class SHOTPIPELINE_EXPORT DecoderBayer
{
public:
    DecoderBayer();
    virtual ~DecoderBayer();

    void SetSwapRedBlue(int swap) { swapRedBlue = swap; }
    int GetSwapRedBlue() const { return swapRedBlue; }

    // Reconstructs `width` x `height` samples (8-bit when bytesPerSample is
    // 1, else 16-bit) at `source` into `destination` (3 x width x height
    // samples). False, with the destination untouched, for a null buffer,
    // a code outside the Bayer table or a negative size.
    bool Reconstruct(uint8_t* destination, const uint8_t* source, int width, int height, int bytesPerSample,
                     uint32_t pixelFormat) const;

private:
    int swapRedBlue = 0;
};
