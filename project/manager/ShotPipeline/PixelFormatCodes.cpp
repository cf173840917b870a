#include "PixelFormatCodes.h"

namespace pixelformat {

Packing PackingOf(uint32_t code)
{
    switch (code) {
    case 0x010C0004: // Mono10Packed
    case 0x010C0026: case 0x010C0027: case 0x010C0028: case 0x010C0029: // Bayer 10 Packed
        return Packing::GigEShift2;
    case 0x010C0006: // Mono12Packed
    case 0x010C002A: case 0x010C002B: case 0x010C002C: case 0x010C002D: // Bayer 12 Packed
        return Packing::GigEShift4;
    case 0x010A0046: // Mono10p
    case 0x010A0052: case 0x010A0054: case 0x010A0056: case 0x010A0058: // Bayer 10p
        return Packing::Pfnc10p;
    case 0x010C0047: // Mono12p
    case 0x010C0053: case 0x010C0055: case 0x010C0057: case 0x010C0059: // Bayer 12p
        return Packing::Pfnc12p;
    default:
        return Packing::None;
    }
}

int BayerPhaseOf(uint32_t code)
{
    switch (code) {
    case 0x01080009: case 0x010A0058: case 0x010C0027: case 0x010C002B: case 0x010C0059:
    case 0x0110000D: case 0x01100011: case 0x0110002F: case 0x0110010A:
        return 1; // RG
    case 0x01080008: case 0x010A0056: case 0x010C0026: case 0x010C002A: case 0x010C0057:
    case 0x0110000C: case 0x01100010: case 0x0110002E: case 0x01100109:
        return 2; // GR
    case 0x0108000A: case 0x010A0054: case 0x010C0028: case 0x010C002C: case 0x010C0055:
    case 0x0110000E: case 0x01100012: case 0x01100030: case 0x0110010B:
        return 3; // GB
    case 0x0108000B: case 0x010A0052: case 0x010C0029: case 0x010C002D: case 0x010C0053:
    case 0x0110000F: case 0x01100013: case 0x01100031: case 0x0110010C:
        return 4; // BG
    default:
        return 0;
    }
}

uint64_t PackedBytes(Packing packing, uint64_t samples)
{
    switch (packing) {
    case Packing::GigEShift2:
    case Packing::GigEShift4:
        // A trailing odd sample needs the first two bytes of its triple.
        return samples / 2 * 3 + (samples % 2 ? 2 : 0);
    case Packing::Pfnc10p:
        return (samples * 10 + 7) / 8;
    case Packing::Pfnc12p:
        return (samples * 12 + 7) / 8;
    default:
        return 0;
    }
}

namespace {

// GigE Vision Packed: first = (b0 << shift) + (b1 & 0x0F),
// second = (b2 << shift) + (b1 >> 4).
template <int shift>
void UnpackGigE(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t samples)
{
    const uint64_t pairs = samples / 2;
    for (uint64_t i = 0; i < pairs; ++i) {
        const uint8_t b0 = src[3 * i], b1 = src[3 * i + 1], b2 = src[3 * i + 2];
        dst[2 * i] = uint16_t((b0 << shift) + (b1 & 0x0F));
        dst[2 * i + 1] = uint16_t((b2 << shift) + (b1 >> 4));
    }
    if (samples % 2)
        dst[samples - 1] = uint16_t((src[3 * pairs] << shift) + (src[3 * pairs + 1] & 0x0F));
}

void Unpack12p(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t samples)
{
    const uint64_t pairs = samples / 2;
    for (uint64_t i = 0; i < pairs; ++i) {
        const uint8_t b0 = src[3 * i], b1 = src[3 * i + 1], b2 = src[3 * i + 2];
        dst[2 * i] = uint16_t(b0 | ((b1 & 0x0F) << 8));
        dst[2 * i + 1] = uint16_t((b1 >> 4) | (b2 << 4));
    }
    if (samples % 2)
        dst[samples - 1] = uint16_t(src[3 * pairs] | ((src[3 * pairs + 1] & 0x0F) << 8));
}

void Unpack10p(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t samples)
{
    const uint64_t groups = samples / 4;
    for (uint64_t i = 0; i < groups; ++i) {
        const uint8_t* s = src + 5 * i;
        uint16_t* d = dst + 4 * i;
        d[0] = uint16_t(s[0] | ((s[1] & 0x03) << 8));
        d[1] = uint16_t((s[1] >> 2) | ((s[2] & 0x0F) << 6));
        d[2] = uint16_t((s[2] >> 4) | ((s[3] & 0x3F) << 4));
        d[3] = uint16_t((s[3] >> 6) | (s[4] << 2));
    }
    // The last one to three samples, read bit by bit within the packed bytes.
    for (uint64_t k = groups * 4; k < samples; ++k) {
        const uint64_t bit = k * 10;
        const uint64_t byte = bit / 8;
        const unsigned shift = unsigned(bit % 8);
        uint32_t v = src[byte];
        if (byte + 1 < PackedBytes(Packing::Pfnc10p, samples))
            v |= uint32_t(src[byte + 1]) << 8;
        dst[k] = uint16_t((v >> shift) & 0x3FF);
    }
}

} // namespace

void Unpack(Packing packing, const uint8_t* src, uint16_t* dst, uint64_t samples)
{
    switch (packing) {
    case Packing::GigEShift2: UnpackGigE<2>(src, dst, samples); break;
    case Packing::GigEShift4: UnpackGigE<4>(src, dst, samples); break;
    case Packing::Pfnc10p: Unpack10p(src, dst, samples); break;
    case Packing::Pfnc12p: Unpack12p(src, dst, samples); break;
    default: break;
    }
}

} // namespace pixelformat
