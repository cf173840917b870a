#include "DecoderBayer.h"

#include "PixelFormatCodes.h"

#include <opencv2/core.hpp>

#include <cstring>
#include <vector>

namespace {

// Row parity and column parity of the red site for each phase 1..4
// (RG/GB, GR/BG, GB/RG, BG/GR).
constexpr int kRedRow[5] = {0, 0, 0, 1, 1};
constexpr int kRedColumn[5] = {0, 0, 1, 0, 1};

// Sums wide enough for eight neighbours of a sample.
template <typename T>
struct Wide;
template <>
struct Wide<uint8_t>
{
    using type = int16_t;
};
template <>
struct Wide<uint16_t>
{
    using type = int32_t;
};

// Planar rows of one output row: the site colour (red in a red row, blue in
// a blue row), green, and the other colour.
template <typename T>
struct RowPlanes
{
    std::vector<T> site, green, other;
    void Resize(int w)
    {
        site.resize(size_t(w));
        green.resize(size_t(w));
        other.resize(size_t(w));
    }
};

// Interior pixels 1 .. w - 2 of one row into planes, branch-free so that the
// compiler vectorises it: every formula is computed at every pixel and the
// column parity picks the one that applies.
template <typename T>
void ReconstructRowPlanes(const T* __restrict n, const T* __restrict c, const T* __restrict s, int w,
                          int siteParity, T* __restrict site, T* __restrict green, T* __restrict other)
{
    using W = typename Wide<T>::type;
    for (int x = 1; x < w - 1; ++x) {
        const W cross = W(n[x]) + W(s[x]) + W(c[x - 1]) + W(c[x + 1]);
        const W diag = W(n[x - 1]) + W(n[x + 1]) + W(s[x - 1]) + W(s[x + 1]);
        const bool isSite = (x & 1) == siteParity;
        site[x] = isSite ? c[x] : T((W(c[x - 1]) + W(c[x + 1]) + 1) >> 1);
        green[x] = isSite ? T((cross + 2) >> 2) : T((4 * W(c[x]) + diag) >> 3);
        other[x] = isSite ? T((diag + 2) >> 2) : T((W(n[x]) + W(s[x]) + 1) >> 1);
    }
    // The first interior pixel of a row that starts with green keeps its own
    // green.
    if ((1 & 1) != siteParity)
        green[1] = c[1];
    // Row ends take the values of their neighbours.
    site[0] = site[1];
    green[0] = green[1];
    other[0] = other[1];
    site[w - 1] = site[w - 2];
    green[w - 1] = green[w - 2];
    other[w - 1] = other[w - 2];
}

// Three planar rows into one row of pixels (OpenCV's interleaving store).
template <typename T>
void Interleave(const T* a, const T* b, const T* c, T* out, int w)
{
    const int type = sizeof(T) == 1 ? CV_8U : CV_16U;
    const cv::Mat planes[3] = {cv::Mat(1, w, type, const_cast<T*>(a)), cv::Mat(1, w, type, const_cast<T*>(b)),
                               cv::Mat(1, w, type, const_cast<T*>(c))};
    cv::Mat target(1, w, CV_MAKETYPE(type, 3), out);
    cv::merge(planes, 3, target);
}

template <typename T>
void ReconstructRows(T* dst, const T* src, int w, int h, int phase, bool swap)
{
    thread_local RowPlanes<T> planes; // reused: no allocation per frame
    planes.Resize(w);
    const size_t outStep = size_t(w) * 3;
    for (int y = 1; y < h - 1; ++y) {
        const T* n = src + size_t(y - 1) * w;
        const T* c = src + size_t(y) * w;
        const T* s = src + size_t(y + 1) * w;
        // In a red row the sites hold red, the green sites have red left and
        // right and blue above and below; a blue row is the mirror.
        const bool redRow = (y & 1) == kRedRow[phase];
        const int siteParity = redRow ? kRedColumn[phase] : 1 - kRedColumn[phase];
        ReconstructRowPlanes(n, c, s, w, siteParity, planes.site.data(), planes.green.data(), planes.other.data());
        T* o = dst + size_t(y) * outStep;
        if (redRow != swap) // the site colour goes to channel 0
            Interleave(planes.site.data(), planes.green.data(), planes.other.data(), o, w);
        else
            Interleave(planes.other.data(), planes.green.data(), planes.site.data(), o, w);
    }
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
        ReconstructRows(destination, source, width, height, phase, swapRedBlue != 0);
    else
        ReconstructRows(reinterpret_cast<uint16_t*>(destination), reinterpret_cast<const uint16_t*>(source),
                        width, height, phase, swapRedBlue != 0);
    return true;
}
