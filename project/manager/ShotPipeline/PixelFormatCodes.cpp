#include "PixelFormatCodes.h"

#include "SimdLevel.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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
// second = (b2 << shift) + (b1 >> 4). Pairs [from, pairs).
template <int shift>
void UnpackGigE(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t from, uint64_t samples)
{
    const uint64_t pairs = samples / 2;
    for (uint64_t i = from; i < pairs; ++i) {
        const uint8_t b0 = src[3 * i], b1 = src[3 * i + 1], b2 = src[3 * i + 2];
        dst[2 * i] = uint16_t((b0 << shift) + (b1 & 0x0F));
        dst[2 * i + 1] = uint16_t((b2 << shift) + (b1 >> 4));
    }
    if (samples % 2)
        dst[samples - 1] = uint16_t((src[3 * pairs] << shift) + (src[3 * pairs + 1] & 0x0F));
}

void Unpack12p(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t from, uint64_t samples)
{
    const uint64_t pairs = samples / 2;
    for (uint64_t i = from; i < pairs; ++i) {
        const uint8_t b0 = src[3 * i], b1 = src[3 * i + 1], b2 = src[3 * i + 2];
        dst[2 * i] = uint16_t(b0 | ((b1 & 0x0F) << 8));
        dst[2 * i + 1] = uint16_t((b1 >> 4) | (b2 << 4));
    }
    if (samples % 2)
        dst[samples - 1] = uint16_t(src[3 * pairs] | ((src[3 * pairs + 1] & 0x0F) << 8));
}

// Groups of four samples [from, samples / 4), then the tail.
void Unpack10p(const uint8_t* __restrict src, uint16_t* __restrict dst, uint64_t from, uint64_t samples)
{
    const uint64_t groups = samples / 4;
    for (uint64_t i = from; i < groups; ++i) {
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

#if defined(__x86_64__) || defined(__i386__)

// The vector loops below read whole 16-byte pieces; each stops while the
// piece it reads still lies within the packed bytes, and the plain loops
// above finish the rest. Every 16-bit lane is built from two packed bytes
// picked by a byte shuffle (0x80 gives a zero byte).

// Three bytes to two samples (GigE Vision Packed and 12p): four triples in
// each 16-byte piece.
struct TripleShuffles
{
    uint8_t wide[16];  // GigE: b0 for the first sample, b2 for the second
    uint8_t low[16];   // GigE: b1 for both samples
    uint8_t words[16]; // 12p: (b0, b1) for the first sample, (b1, b2) for the second
};
constexpr TripleShuffles kTriples = {
    {0, 0x80, 2, 0x80, 3, 0x80, 5, 0x80, 6, 0x80, 8, 0x80, 9, 0x80, 11, 0x80},
    {1, 0x80, 1, 0x80, 4, 0x80, 4, 0x80, 7, 0x80, 7, 0x80, 10, 0x80, 10, 0x80},
    {0, 1, 1, 2, 3, 4, 4, 5, 6, 7, 7, 8, 9, 10, 10, 11}};
// Five bytes to four samples (10p): (b0, b1), (b1, b2), (b2, b3), (b3, b4)
// for two groups in each piece. A sample's ten bits start at bit 0, 2, 4 or
// 6 of its lane: multiplying by 64, 16, 4 or 1 moves them to the top (the
// bits above fall out), and a shift by 6 brings them down.
constexpr uint8_t kTen[16] = {0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 6, 7, 7, 8, 8, 9};

template <int shift>
__attribute__((target("sse4.1"))) inline __m128i GigESamples(__m128i in)
{
    const __m128i wide = _mm_shuffle_epi8(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.wide)));
    const __m128i low = _mm_shuffle_epi8(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.low)));
    const __m128i nibble = _mm_blend_epi16(_mm_and_si128(low, _mm_set1_epi16(0x0F)), _mm_srli_epi16(low, 4), 0xAA);
    return _mm_add_epi16(_mm_slli_epi16(wide, shift), nibble);
}

__attribute__((target("sse4.1"))) inline __m128i Samples12p(__m128i in)
{
    const __m128i w = _mm_shuffle_epi8(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.words)));
    return _mm_blend_epi16(_mm_and_si128(w, _mm_set1_epi16(0x0FFF)), _mm_srli_epi16(w, 4), 0xAA);
}

__attribute__((target("sse4.1"))) inline __m128i Samples10p(__m128i in)
{
    const __m128i w = _mm_shuffle_epi8(in, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kTen)));
    return _mm_srli_epi16(_mm_mullo_epi16(w, _mm_setr_epi16(64, 16, 4, 1, 64, 16, 4, 1)), 6);
}

// Bytes of packed input per eight samples, and the units (pairs or groups
// of four) they hold.
template <Packing P>
constexpr uint64_t kBytesPerEight = P == Packing::Pfnc10p ? 10 : 12;
template <Packing P>
constexpr uint64_t kUnitsPerEight = P == Packing::Pfnc10p ? 2 : 4;

template <Packing P>
__attribute__((target("sse4.1"))) inline __m128i EightSamples(__m128i in)
{
    if constexpr (P == Packing::GigEShift2)
        return GigESamples<2>(in);
    else if constexpr (P == Packing::GigEShift4)
        return GigESamples<4>(in);
    else if constexpr (P == Packing::Pfnc12p)
        return Samples12p(in);
    else
        return Samples10p(in);
}

// Eight samples per step; returns the units done.
template <Packing P>
__attribute__((target("sse4.1"))) uint64_t UnpackSse(const uint8_t* src, uint16_t* dst, uint64_t bytes,
                                                    uint64_t units)
{
    uint64_t i = 0, in = 0;
    for (; i + kUnitsPerEight<P> <= units && in + 16 <= bytes;
         i += kUnitsPerEight<P>, in += kBytesPerEight<P>, dst += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst),
                         EightSamples<P>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(src + in))));
    return i;
}

// Sixteen samples per step: two 128-bit pieces, each shuffled within its half.
template <int shift>
__attribute__((target("avx2"))) inline __m256i GigESamples2(__m256i in)
{
    const __m256i wide = _mm256_shuffle_epi8(
        in, _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.wide))));
    const __m256i low = _mm256_shuffle_epi8(
        in, _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.low))));
    const __m256i nibble =
        _mm256_blend_epi16(_mm256_and_si256(low, _mm256_set1_epi16(0x0F)), _mm256_srli_epi16(low, 4), 0xAA);
    return _mm256_add_epi16(_mm256_slli_epi16(wide, shift), nibble);
}

__attribute__((target("avx2"))) inline __m256i Samples12p2(__m256i in)
{
    const __m256i w = _mm256_shuffle_epi8(
        in, _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kTriples.words))));
    return _mm256_blend_epi16(_mm256_and_si256(w, _mm256_set1_epi16(0x0FFF)), _mm256_srli_epi16(w, 4), 0xAA);
}

__attribute__((target("avx2"))) inline __m256i Samples10p2(__m256i in)
{
    const __m256i w =
        _mm256_shuffle_epi8(in, _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(kTen))));
    return _mm256_srli_epi16(
        _mm256_mullo_epi16(w, _mm256_setr_epi16(64, 16, 4, 1, 64, 16, 4, 1, 64, 16, 4, 1, 64, 16, 4, 1)), 6);
}

template <Packing P>
__attribute__((target("avx2"))) inline __m256i SixteenSamples(__m256i in)
{
    if constexpr (P == Packing::GigEShift2)
        return GigESamples2<2>(in);
    else if constexpr (P == Packing::GigEShift4)
        return GigESamples2<4>(in);
    else if constexpr (P == Packing::Pfnc12p)
        return Samples12p2(in);
    else
        return Samples10p2(in);
}

// Sixteen samples per step, the second eight from a piece that starts where
// the first eight end; returns the units done.
template <Packing P>
__attribute__((target("avx2"))) uint64_t UnpackAvx2(const uint8_t* src, uint16_t* dst, uint64_t bytes,
                                                   uint64_t units)
{
    constexpr uint64_t half = kBytesPerEight<P>;
    uint64_t i = 0, in = 0;
    for (; i + 2 * kUnitsPerEight<P> <= units && in + half + 16 <= bytes;
         i += 2 * kUnitsPerEight<P>, in += 2 * half, dst += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + in + half));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), SixteenSamples<P>(_mm256_setr_m128i(a, b)));
    }
    return i;
}

template <Packing P>
uint64_t UnpackBest(const uint8_t* src, uint16_t* dst, uint64_t samples, simd::Level level)
{
    const uint64_t bytes = PackedBytes(P, samples);
    const uint64_t units = P == Packing::Pfnc10p ? samples / 4 : samples / 2;
    if (level == simd::Level::Avx2)
        return UnpackAvx2<P>(src, dst, bytes, units);
    if (level == simd::Level::Sse41)
        return UnpackSse<P>(src, dst, bytes, units);
    return 0;
}

// Units (pairs or groups of four) done by the best vector loop.
uint64_t UnpackVector(Packing packing, const uint8_t* src, uint16_t* dst, uint64_t samples)
{
    const simd::Level level = simd::Current();
    switch (packing) {
    case Packing::GigEShift2: return UnpackBest<Packing::GigEShift2>(src, dst, samples, level);
    case Packing::GigEShift4: return UnpackBest<Packing::GigEShift4>(src, dst, samples, level);
    case Packing::Pfnc12p: return UnpackBest<Packing::Pfnc12p>(src, dst, samples, level);
    case Packing::Pfnc10p: return UnpackBest<Packing::Pfnc10p>(src, dst, samples, level);
    default: return 0;
    }
}

#else

uint64_t UnpackVector(Packing, const uint8_t*, uint16_t*, uint64_t)
{
    return 0;
}

#endif

} // namespace

void Unpack(Packing packing, const uint8_t* src, uint16_t* dst, uint64_t samples)
{
    const uint64_t done = UnpackVector(packing, src, dst, samples);
    switch (packing) {
    case Packing::GigEShift2: UnpackGigE<2>(src, dst, done, samples); break;
    case Packing::GigEShift4: UnpackGigE<4>(src, dst, done, samples); break;
    case Packing::Pfnc10p: Unpack10p(src, dst, done, samples); break;
    case Packing::Pfnc12p: Unpack12p(src, dst, done, samples); break;
    default: break;
    }
}

} // namespace pixelformat
