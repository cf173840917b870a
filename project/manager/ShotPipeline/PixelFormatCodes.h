#pragma once
// The camera pixel-format codes (GenICam Pixel Format Naming Convention and
// the older GigE Vision codes) that the frame decoders tell apart.
#include "shotpipeline_export.h"

#include <cstdint>

namespace pixelformat {

enum class Packing {
    None,
    GigEShift2, // GigE Vision 10 Packed: 2 samples in 3 bytes, shift 2
    GigEShift4, // GigE Vision 12 Packed: 2 samples in 3 bytes, shift 4
    Pfnc10p,    // 4 samples in 5 bytes, LSB first
    Pfnc12p,    // 2 samples in 3 bytes, LSB first
};

// How a code packs its samples (None for unpacked and unknown codes).
SHOTPIPELINE_EXPORT Packing PackingOf(uint32_t code);
// Bayer phase of the top-left 2 x 2 cell: 1 RG/GB, 2 GR/BG, 3 GB/RG, 4 BG/GR;
// 0 for a code that is not a Bayer code.
SHOTPIPELINE_EXPORT int BayerPhaseOf(uint32_t code);

// Bytes that `samples` packed samples occupy (0 for Packing::None).
SHOTPIPELINE_EXPORT uint64_t PackedBytes(Packing packing, uint64_t samples);

// Expands `samples` packed samples from `src` into 16-bit samples at `dst`.
// The caller has checked that `src` holds PackedBytes(packing, samples)
// bytes and `dst` room for `samples` samples.
SHOTPIPELINE_EXPORT void Unpack(Packing packing, const uint8_t* src, uint16_t* dst, uint64_t samples);

} // namespace pixelformat
