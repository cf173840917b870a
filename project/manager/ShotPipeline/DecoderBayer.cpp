#include "DecoderBayer.h"

#include "PixelFormatCodes.h"
#include "SimdLevel.h"

#include <opencv2/core.hpp>

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VISTRAND_BAYER_X86 1
#endif

namespace {

// Row parity and column parity of the red site for each phase 1..4
// (RG/GB, GR/BG, GB/RG, BG/GR).
constexpr int kRedRow[5] = {0, 0, 0, 1, 1};
constexpr int kRedColumn[5] = {0, 0, 1, 0, 1};

// What every row routine needs: the three source rows, the output row, the
// column parity of the red or blue sites of this row, and whether the site
// colour goes to channel 0 (else to channel 2).
template <typename T>
struct BayerRow
{
    const T* n;
    const T* c;
    const T* s;
    T* out;
    int siteParity;
    bool siteFirst;
};

// Columns [from, to) of the interior of one row, one pixel at a time. The
// vector routines below compute exactly these values.
template <typename T>
void PlainColumns(const BayerRow<T>& r, int from, int to)
{
    const T* n = r.n;
    const T* c = r.c;
    const T* s = r.s;
    for (int x = from; x < to; ++x) {
        int site, green, other;
        if ((x & 1) == r.siteParity) {
            site = c[x];
            green = (int(n[x]) + s[x] + c[x - 1] + c[x + 1] + 2) >> 2;
            other = (int(n[x - 1]) + n[x + 1] + s[x - 1] + s[x + 1] + 2) >> 2;
        } else {
            site = (int(c[x - 1]) + c[x + 1] + 1) >> 1;
            green = (4 * int(c[x]) + n[x - 1] + n[x + 1] + s[x - 1] + s[x + 1]) >> 3;
            other = (int(n[x]) + s[x] + 1) >> 1;
        }
        T* o = r.out + 3 * size_t(x);
        o[0] = T(r.siteFirst ? site : other);
        o[1] = T(green);
        o[2] = T(r.siteFirst ? other : site);
    }
}

#ifdef VISTRAND_BAYER_X86

// Byte shuffles that interleave three planes of 16 samples (bytes) or 8
// samples (16-bit) into three 16-byte pieces of pixels: m[j][p] picks the
// bytes of plane p for output piece j; 0x80 leaves a zero.
struct InterleaveMasks
{
    alignas(16) uint8_t m[3][3][16];
};

constexpr InterleaveMasks MakeInterleave(int sampleBytes)
{
    InterleaveMasks masks{};
    const int perPiece = 16 / sampleBytes;
    for (int j = 0; j < 3; ++j)
        for (int p = 0; p < 3; ++p)
            for (int b = 0; b < 16; ++b) {
                const int g = perPiece * j + b / sampleBytes; // sample index in the pixel stream
                masks.m[j][p][b] = g % 3 == p ? uint8_t(sampleBytes * (g / 3) + b % sampleBytes) : uint8_t(0x80);
            }
    return masks;
}

constexpr InterleaveMasks kInterleave8 = MakeInterleave(1);
constexpr InterleaveMasks kInterleave16 = MakeInterleave(2);

// ---- SSE4.1: 16 pixels (8-bit) or 8 pixels (16-bit) per step -----------------

__attribute__((target("sse4.1"))) inline __m128i Load128(const void* p)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

__attribute__((target("sse4.1"))) inline void StoreInterleaved128(uint8_t* out, __m128i a, __m128i b, __m128i c,
                                                                   const InterleaveMasks& k)
{
    for (int j = 0; j < 3; ++j) {
        const __m128i piece = _mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(a, Load128(k.m[j][0])), _mm_shuffle_epi8(b, Load128(k.m[j][1]))),
            _mm_shuffle_epi8(c, Load128(k.m[j][2])));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * j), piece);
    }
}

// The samples of one row around the step at x: even columns x, x + 2, ...
// (e), the odd ones after them (o), the odd ones before them (om) and the
// even ones after them (e1); as 16-bit lanes for 8-bit samples, 32-bit lanes
// for 16-bit samples.
struct Lanes128
{
    __m128i e, o, om, e1;
};

__attribute__((target("sse4.1"))) inline Lanes128 Split128(const uint8_t* row, int x)
{
    const __m128i low = _mm_set1_epi16(0xFF);
    const __m128i at = Load128(row + x);
    return {_mm_and_si128(at, low), _mm_srli_epi16(at, 8), _mm_srli_epi16(Load128(row + x - 2), 8),
            _mm_and_si128(Load128(row + x + 2), low)};
}

__attribute__((target("sse4.1"))) inline Lanes128 Split128(const uint16_t* row, int x)
{
    const __m128i low = _mm_set1_epi32(0xFFFF);
    const __m128i at = Load128(row + x);
    return {_mm_and_si128(at, low), _mm_srli_epi32(at, 16), _mm_srli_epi32(Load128(row + x - 2), 16),
            _mm_and_si128(Load128(row + x + 2), low)};
}

// One step of 16 8-bit pixels from x (even).
__attribute__((target("sse4.1"))) void Step8Sse(const BayerRow<uint8_t>& r, int x)
{
    const Lanes128 n = Split128(r.n, x), c = Split128(r.c, x), s = Split128(r.s, x);
    const __m128i two = _mm_set1_epi16(2);
    const __m128i nsE = _mm_add_epi16(n.e, s.e), nsE1 = _mm_add_epi16(n.e1, s.e1);
    const __m128i nsO = _mm_add_epi16(n.o, s.o), nsOm = _mm_add_epi16(n.om, s.om);
    __m128i siteE, greenE, otherE, siteO, greenO, otherO;
    if (r.siteParity == 0) { // sites at even columns
        siteE = c.e;
        greenE = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(nsE, two), _mm_add_epi16(c.om, c.o)), 2);
        otherE = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(nsOm, nsO), two), 2);
        siteO = _mm_avg_epu16(c.e, c.e1);
        greenO = _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(c.o, 2), _mm_add_epi16(nsE, nsE1)), 3);
        otherO = _mm_avg_epu16(n.o, s.o);
    } else {
        siteO = c.o;
        greenO = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(nsO, two), _mm_add_epi16(c.e, c.e1)), 2);
        otherO = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(nsE, nsE1), two), 2);
        siteE = _mm_avg_epu16(c.om, c.o);
        greenE = _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(c.e, 2), _mm_add_epi16(nsOm, nsO)), 3);
        otherE = _mm_avg_epu16(n.e, s.e);
    }
    const __m128i site = _mm_or_si128(siteE, _mm_slli_epi16(siteO, 8));
    const __m128i green = _mm_or_si128(greenE, _mm_slli_epi16(greenO, 8));
    const __m128i other = _mm_or_si128(otherE, _mm_slli_epi16(otherO, 8));
    StoreInterleaved128(r.out + 3 * size_t(x), r.siteFirst ? site : other, green, r.siteFirst ? other : site,
                        kInterleave8);
}

// (a + b + 1) >> 1 in 32-bit lanes.
__attribute__((target("sse4.1"))) inline __m128i Avg32(__m128i a, __m128i b)
{
    return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(a, b), _mm_set1_epi32(1)), 1);
}

// One step of 8 16-bit pixels from x (even).
__attribute__((target("sse4.1"))) void Step16Sse(const BayerRow<uint16_t>& r, int x)
{
    const Lanes128 n = Split128(r.n, x), c = Split128(r.c, x), s = Split128(r.s, x);
    const __m128i two = _mm_set1_epi32(2);
    const __m128i nsE = _mm_add_epi32(n.e, s.e), nsE1 = _mm_add_epi32(n.e1, s.e1);
    const __m128i nsO = _mm_add_epi32(n.o, s.o), nsOm = _mm_add_epi32(n.om, s.om);
    __m128i siteE, greenE, otherE, siteO, greenO, otherO;
    if (r.siteParity == 0) {
        siteE = c.e;
        greenE = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(nsE, two), _mm_add_epi32(c.om, c.o)), 2);
        otherE = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(nsOm, nsO), two), 2);
        siteO = Avg32(c.e, c.e1);
        greenO = _mm_srli_epi32(_mm_add_epi32(_mm_slli_epi32(c.o, 2), _mm_add_epi32(nsE, nsE1)), 3);
        otherO = Avg32(n.o, s.o);
    } else {
        siteO = c.o;
        greenO = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(nsO, two), _mm_add_epi32(c.e, c.e1)), 2);
        otherO = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(nsE, nsE1), two), 2);
        siteE = Avg32(c.om, c.o);
        greenE = _mm_srli_epi32(_mm_add_epi32(_mm_slli_epi32(c.e, 2), _mm_add_epi32(nsOm, nsO)), 3);
        otherE = Avg32(n.e, s.e);
    }
    const __m128i site = _mm_or_si128(siteE, _mm_slli_epi32(siteO, 16));
    const __m128i green = _mm_or_si128(greenE, _mm_slli_epi32(greenO, 16));
    const __m128i other = _mm_or_si128(otherE, _mm_slli_epi32(otherO, 16));
    StoreInterleaved128(reinterpret_cast<uint8_t*>(r.out + 3 * size_t(x)), r.siteFirst ? site : other, green,
                        r.siteFirst ? other : site, kInterleave16);
}

// ---- AVX2: 32 pixels (8-bit) or 16 pixels (16-bit) per step -------------------

__attribute__((target("avx2"))) inline __m256i Load256(const void* p)
{
    return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// The 128-bit shuffles work within each half: the low half holds the first
// 48 output bytes, the high half the next 48.
__attribute__((target("avx2"))) inline void StoreInterleaved256(uint8_t* out, __m256i a, __m256i b, __m256i c,
                                                                 const InterleaveMasks& k)
{
    __m256i piece[3];
    for (int j = 0; j < 3; ++j) {
        const __m256i ka = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(k.m[j][0])));
        const __m256i kb = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(k.m[j][1])));
        const __m256i kc = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(k.m[j][2])));
        piece[j] = _mm256_or_si256(_mm256_or_si256(_mm256_shuffle_epi8(a, ka), _mm256_shuffle_epi8(b, kb)),
                                   _mm256_shuffle_epi8(c, kc));
    }
    auto* o = reinterpret_cast<__m256i*>(out);
    _mm256_storeu_si256(o, _mm256_permute2x128_si256(piece[0], piece[1], 0x20));
    _mm256_storeu_si256(o + 1, _mm256_permute2x128_si256(piece[2], piece[0], 0x30));
    _mm256_storeu_si256(o + 2, _mm256_permute2x128_si256(piece[1], piece[2], 0x31));
}

struct Lanes256
{
    __m256i e, o, om, e1;
};

__attribute__((target("avx2"))) inline Lanes256 Split256(const uint8_t* row, int x)
{
    const __m256i low = _mm256_set1_epi16(0xFF);
    const __m256i at = Load256(row + x);
    return {_mm256_and_si256(at, low), _mm256_srli_epi16(at, 8), _mm256_srli_epi16(Load256(row + x - 2), 8),
            _mm256_and_si256(Load256(row + x + 2), low)};
}

__attribute__((target("avx2"))) inline Lanes256 Split256(const uint16_t* row, int x)
{
    const __m256i low = _mm256_set1_epi32(0xFFFF);
    const __m256i at = Load256(row + x);
    return {_mm256_and_si256(at, low), _mm256_srli_epi32(at, 16), _mm256_srli_epi32(Load256(row + x - 2), 16),
            _mm256_and_si256(Load256(row + x + 2), low)};
}

__attribute__((target("avx2"))) void Step8Avx2(const BayerRow<uint8_t>& r, int x)
{
    const Lanes256 n = Split256(r.n, x), c = Split256(r.c, x), s = Split256(r.s, x);
    const __m256i two = _mm256_set1_epi16(2);
    const __m256i nsE = _mm256_add_epi16(n.e, s.e), nsE1 = _mm256_add_epi16(n.e1, s.e1);
    const __m256i nsO = _mm256_add_epi16(n.o, s.o), nsOm = _mm256_add_epi16(n.om, s.om);
    __m256i siteE, greenE, otherE, siteO, greenO, otherO;
    if (r.siteParity == 0) {
        siteE = c.e;
        greenE = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(nsE, two), _mm256_add_epi16(c.om, c.o)), 2);
        otherE = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(nsOm, nsO), two), 2);
        siteO = _mm256_avg_epu16(c.e, c.e1);
        greenO = _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(c.o, 2), _mm256_add_epi16(nsE, nsE1)), 3);
        otherO = _mm256_avg_epu16(n.o, s.o);
    } else {
        siteO = c.o;
        greenO = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(nsO, two), _mm256_add_epi16(c.e, c.e1)), 2);
        otherO = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(nsE, nsE1), two), 2);
        siteE = _mm256_avg_epu16(c.om, c.o);
        greenE = _mm256_srli_epi16(_mm256_add_epi16(_mm256_slli_epi16(c.e, 2), _mm256_add_epi16(nsOm, nsO)), 3);
        otherE = _mm256_avg_epu16(n.e, s.e);
    }
    const __m256i site = _mm256_or_si256(siteE, _mm256_slli_epi16(siteO, 8));
    const __m256i green = _mm256_or_si256(greenE, _mm256_slli_epi16(greenO, 8));
    const __m256i other = _mm256_or_si256(otherE, _mm256_slli_epi16(otherO, 8));
    StoreInterleaved256(r.out + 3 * size_t(x), r.siteFirst ? site : other, green, r.siteFirst ? other : site,
                        kInterleave8);
}

__attribute__((target("avx2"))) inline __m256i Avg32x8(__m256i a, __m256i b)
{
    return _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(a, b), _mm256_set1_epi32(1)), 1);
}

__attribute__((target("avx2"))) void Step16Avx2(const BayerRow<uint16_t>& r, int x)
{
    const Lanes256 n = Split256(r.n, x), c = Split256(r.c, x), s = Split256(r.s, x);
    const __m256i two = _mm256_set1_epi32(2);
    const __m256i nsE = _mm256_add_epi32(n.e, s.e), nsE1 = _mm256_add_epi32(n.e1, s.e1);
    const __m256i nsO = _mm256_add_epi32(n.o, s.o), nsOm = _mm256_add_epi32(n.om, s.om);
    __m256i siteE, greenE, otherE, siteO, greenO, otherO;
    if (r.siteParity == 0) {
        siteE = c.e;
        greenE = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(nsE, two), _mm256_add_epi32(c.om, c.o)), 2);
        otherE = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(nsOm, nsO), two), 2);
        siteO = Avg32x8(c.e, c.e1);
        greenO = _mm256_srli_epi32(_mm256_add_epi32(_mm256_slli_epi32(c.o, 2), _mm256_add_epi32(nsE, nsE1)), 3);
        otherO = Avg32x8(n.o, s.o);
    } else {
        siteO = c.o;
        greenO = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(nsO, two), _mm256_add_epi32(c.e, c.e1)), 2);
        otherO = _mm256_srli_epi32(_mm256_add_epi32(_mm256_add_epi32(nsE, nsE1), two), 2);
        siteE = Avg32x8(c.om, c.o);
        greenE = _mm256_srli_epi32(_mm256_add_epi32(_mm256_slli_epi32(c.e, 2), _mm256_add_epi32(nsOm, nsO)), 3);
        otherE = Avg32x8(n.e, s.e);
    }
    const __m256i site = _mm256_or_si256(siteE, _mm256_slli_epi32(siteO, 16));
    const __m256i green = _mm256_or_si256(greenE, _mm256_slli_epi32(greenO, 16));
    const __m256i other = _mm256_or_si256(otherE, _mm256_slli_epi32(otherO, 16));
    StoreInterleaved256(reinterpret_cast<uint8_t*>(r.out + 3 * size_t(x)), r.siteFirst ? site : other, green,
                        r.siteFirst ? other : site, kInterleave16);
}

// Runs `step` over whole steps of `width` pixels from column 2 while every
// sample it reads (up to x + width + 1) lies in the row; returns the first
// column left over.
template <typename T, typename Step>
int VectorColumns(const BayerRow<T>& r, int w, int width, Step step)
{
    int x = 2;
    for (; x + width + 2 <= w; x += width)
        step(r, x);
    return x;
}

#endif // VISTRAND_BAYER_X86

template <typename T>
int VectorPart(const BayerRow<T>& r, int w, simd::Level level)
{
#ifdef VISTRAND_BAYER_X86
    constexpr bool eight = sizeof(T) == 1;
    if (level == simd::Level::Avx2) {
        if constexpr (eight)
            return VectorColumns(r, w, 32, Step8Avx2);
        else
            return VectorColumns(r, w, 16, Step16Avx2);
    }
    if (level == simd::Level::Sse41) {
        if constexpr (eight)
            return VectorColumns(r, w, 16, Step8Sse);
        else
            return VectorColumns(r, w, 8, Step16Sse);
    }
#else
    (void)r;
    (void)w;
    (void)level;
#endif
    return 1;
}

// Interior rows [y0, y1) of the output; each row is whole, its end pixels
// included.
template <typename T>
void ReconstructRows(T* dst, const T* src, int w, int y0, int y1, int phase, bool swap, simd::Level level)
{
    const size_t outStep = size_t(w) * 3;
    for (int y = y0; y < y1; ++y) {
        // In a red row the sites hold red, the green sites have red left and
        // right and blue above and below; a blue row is the mirror.
        const bool redRow = (y & 1) == kRedRow[phase];
        BayerRow<T> r{src + size_t(y - 1) * w, src + size_t(y) * w, src + size_t(y + 1) * w, dst + size_t(y) * outStep,
                      redRow ? kRedColumn[phase] : 1 - kRedColumn[phase], redRow != swap};
        PlainColumns(r, 1, 2);
        const int rest = VectorPart(r, w, level);
        PlainColumns(r, std::max(rest, 2), w - 1);
        // The first interior pixel of a row that starts with a red or blue
        // site is green and keeps its own green.
        if (r.siteParity == 0)
            r.out[3 + 1] = r.c[1];
        // Row ends take the values of their neighbours.
        T* o = r.out;
        std::memcpy(o, o + 3, 3 * sizeof(T));
        std::memcpy(o + 3 * size_t(w - 1), o + 3 * size_t(w - 2), 3 * sizeof(T));
    }
}

// The interior rows of a frame in bands. The caller releases `done` once the
// body is made and each band acquires it first; each band ends with a release
// on `done`, which the caller acquires once the loop has returned, before the
// body goes away. The hand-over both ways is then ordered by our own code,
// not only by the thread pool's (oneTBB is not seen by the thread sanitizer).
template <typename T>
struct BandBody : cv::ParallelLoopBody
{
    T* dst;
    const T* src;
    int w, phase;
    bool swap;
    simd::Level level;
    mutable std::atomic<int> done{0};

    BandBody(T* d, const T* s, int width, int p, bool sw, simd::Level l)
        : dst(d), src(s), w(width), phase(p), swap(sw), level(l)
    {
    }
    void operator()(const cv::Range& rows) const override
    {
        (void)done.load(std::memory_order_acquire);
        ReconstructRows(dst, src, w, rows.start, rows.end, phase, swap, level);
        done.fetch_add(1, std::memory_order_release);
    }
};

template <typename T>
void ReconstructFrame(T* dst, const T* src, int w, int h, int phase, bool swap)
{
    // Bands of rows on OpenCV's worker threads (as many as cv::setNumThreads
    // allows), about 64 k pixels each.
    const BandBody<T> body(dst, src, w, phase, swap, simd::Current());
    body.done.store(0, std::memory_order_release);
    cv::parallel_for_(cv::Range(1, h - 1), body, double(w) * h / double(1 << 16));
    (void)body.done.load(std::memory_order_acquire);
    const size_t outStep = size_t(w) * 3;
    std::memcpy(dst, dst + outStep, outStep * sizeof(T));
    std::memcpy(dst + (h - 1) * outStep, dst + (h - 2) * outStep, outStep * sizeof(T));
}

} // namespace

DecoderBayer::DecoderBayer() = default;
DecoderBayer::~DecoderBayer() = default;

bool DecoderBayer::Reconstruct(uint8_t* destination, const uint8_t* source, int width, int height,
                               int bytesPerSample, uint32_t pixelFormat) const
{
    const int phase = pixelformat::BayerPhaseOf(pixelFormat);
    if (!destination || !source || phase == 0 || width < 0 || height < 0)
        return false;
    const size_t sampleBytes = bytesPerSample == 1 ? 1 : 2;
    if (width < 3 || height < 3) {
        // No interior pixel to reconstruct from.
        std::memset(destination, 0, size_t(width) * height * 3 * sampleBytes);
        return true;
    }
    if (sampleBytes == 1)
        ReconstructFrame(destination, source, width, height, phase, swapRedBlue != 0);
    else
        ReconstructFrame(reinterpret_cast<uint16_t*>(destination), reinterpret_cast<const uint16_t*>(source), width,
                         height, phase, swapRedBlue != 0);
    return true;
}
