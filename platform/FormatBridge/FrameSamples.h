#pragma once

#include <cstddef>
#include <cstdint>

struct _tagHVCAM_FRAME;

namespace formatbridge {

// Read access to the pixels of a frame record, checked once: a view is valid
// only when the record has a buffer, a non-empty geometry, 1 or 3 channels
// and a row length that holds a whole row.
struct FrameSamples
{
    const uint8_t* pixels = nullptr; // first pixel row
    int width = 0;
    int height = 0;
    size_t step = 0;  // bytes from one row to the next
    int bytes = 1;    // bytes per sample: 1 or 2
    int channels = 1; // 1 grey, 3 blue-green-red

    bool Valid() const { return pixels != nullptr; }
    // Grey value of pixel (x, y); the caller keeps x and y inside the frame.
    int Value(int x, int y) const;
};

FrameSamples ViewOf(const _tagHVCAM_FRAME& frame);

} // namespace formatbridge
