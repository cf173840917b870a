#include "DecoderBayer.h"

#include "PixelFormatCodes.h"

#include <cstring>

namespace {

// Row parity and column parity of the red site for each phase 1..4
// (RG/GB, GR/BG, GB/RG, BG/GR).
constexpr int kRedRow[5] = {0, 0, 0, 1, 1};
constexpr int kRedColumn[5] = {0, 0, 1, 0, 1};

template <typename T>
void ReconstructRows(T* dst, const T* src, int w, int h, int phase, bool swap)
{
    const int redOut = swap ? 2 : 0;
    const int blueOut = swap ? 0 : 2;
    const size_t outStep = size_t(w) * 3;
    for (int y = 1; y < h - 1; ++y) {
        const T* n = src + size_t(y - 1) * w;
        const T* c = src + size_t(y) * w;
        const T* s = src + size_t(y + 1) * w;
        T* o = dst + size_t(y) * outStep;
        const bool redRow = (y & 1) == kRedRow[phase];
        // In a red row the red and blue sites hold red, the green sites have
        // red left and right and blue above and below; a blue row is the mirror.
        const int siteOut = redRow ? redOut : blueOut;
        const int otherOut = redRow ? blueOut : redOut;
        const int siteParity = redRow ? kRedColumn[phase] : 1 - kRedColumn[phase];
        int x = 1;
        if ((x & 1) != siteParity) {
            // The first interior pixel of a row that starts with green keeps
            // its own green.
            T* p = o + 3 * x;
            p[1] = c[x];
            p[siteOut] = T((c[x - 1] + c[x + 1] + 1) >> 1);
            p[otherOut] = T((n[x] + s[x] + 1) >> 1);
            ++x;
        }
        for (; x + 1 < w - 1; x += 2) {
            // Red or blue site at x.
            T* p = o + 3 * x;
            p[siteOut] = c[x];
            p[1] = T((n[x] + s[x] + c[x - 1] + c[x + 1] + 2) >> 2);
            p[otherOut] = T((n[x - 1] + n[x + 1] + s[x - 1] + s[x + 1] + 2) >> 2);
            // Green site at x + 1.
            const int g = x + 1;
            T* q = p + 3;
            q[1] = T((4 * c[g] + n[g - 1] + n[g + 1] + s[g - 1] + s[g + 1]) >> 3);
            q[siteOut] = T((c[g - 1] + c[g + 1] + 1) >> 1);
            q[otherOut] = T((n[g] + s[g] + 1) >> 1);
        }
        if (x < w - 1) { // a single remaining red or blue site
            T* p = o + 3 * x;
            p[siteOut] = c[x];
            p[1] = T((n[x] + s[x] + c[x - 1] + c[x + 1] + 2) >> 2);
            p[otherOut] = T((n[x - 1] + n[x + 1] + s[x - 1] + s[x + 1] + 2) >> 2);
        }
        // Row ends take the values of their neighbours.
        std::memcpy(o, o + 3, 3 * sizeof(T));
        std::memcpy(o + 3 * (w - 1), o + 3 * (w - 2), 3 * sizeof(T));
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
