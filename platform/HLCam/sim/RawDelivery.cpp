#include "RawDelivery.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace hlcam {
namespace {

std::string Lower(std::string s)
{
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int PhaseIndex(BayerPhase p)
{
    switch (p) {
    case BayerPhase::GR: return 0;
    case BayerPhase::RG: return 1;
    case BayerPhase::GB: return 2;
    default: return 3; // BG
    }
}

bool Packed(int depth, const RawDelivery& d)
{
    return d.packing != RawPacking::Unpacked && (depth == 10 || depth == 12);
}

// Sample (y, x) of the delivered phase, read from an RGGB frame: the cell is
// shifted by one column (GR), one row (GB) or both (BG); the last column or
// row takes the one two before it, which has the same colour.
template <typename T>
void Rephase(const cv::Mat& in, BayerPhase phase, std::vector<uint16_t>& out)
{
    const int dx = (phase == BayerPhase::GR || phase == BayerPhase::BG) ? 1 : 0;
    const int dy = (phase == BayerPhase::GB || phase == BayerPhase::BG) ? 1 : 0;
    out.resize(size_t(in.rows) * in.cols);
    for (int y = 0; y < in.rows; ++y) {
        int sy = y + dy;
        if (sy >= in.rows)
            sy = in.rows >= 2 ? y - 1 : y;
        const T* row = in.ptr<T>(sy);
        uint16_t* o = out.data() + size_t(y) * in.cols;
        for (int x = 0; x < in.cols; ++x) {
            int sx = x + dx;
            if (sx >= in.cols)
                sx = in.cols >= 2 ? x - 1 : x;
            o[x] = row[sx];
        }
    }
}

} // namespace

RawPacking ParseRawPacking(const std::string& text)
{
    const std::string t = Lower(text);
    if (t == "packed")
        return RawPacking::GigEPacked;
    if (t == "pfnc")
        return RawPacking::Pfnc;
    return RawPacking::Unpacked;
}

BayerPhase ParseBayerPhase(const std::string& text)
{
    const std::string t = Lower(text);
    if (t == "gr")
        return BayerPhase::GR;
    if (t == "gb")
        return BayerPhase::GB;
    if (t == "bg")
        return BayerPhase::BG;
    return BayerPhase::RG;
}

uint32_t RawPixelFormat(bool bayer, int depth, const RawDelivery& d)
{
    const int p = PhaseIndex(d.phase); // GR, RG, GB, BG order of the code tables
    if (Packed(depth, d)) {
        if (d.packing == RawPacking::GigEPacked) {
            if (!bayer)
                return depth == 10 ? 0x010C0004u : 0x010C0006u;
            return (depth == 10 ? 0x010C0026u : 0x010C002Au) + uint32_t(p);
        }
        if (!bayer)
            return depth == 10 ? 0x010A0046u : 0x010C0047u;
        // PFNC p codes run BG, GB, GR, RG two apart.
        static const uint32_t tenP[4] = {0x010A0056u, 0x010A0058u, 0x010A0054u, 0x010A0052u};
        return depth == 10 ? tenP[p] : tenP[p] + 0x00020001u;
    }
    if (!bayer) {
        switch (depth) {
        case 8: return 0x01080001u;
        case 10: return 0x01100003u;
        case 12: return 0x01100005u;
        case 14: return 0x01100025u;
        default: return 0x01100007u;
        }
    }
    switch (depth) {
    case 8: return 0x01080008u + uint32_t(p);
    case 10: return 0x0110000Cu + uint32_t(p);
    case 12: return 0x01100010u + uint32_t(p);
    case 14: return 0x01100109u + uint32_t(p);
    default: return 0x0110002Eu + uint32_t(p);
    }
}

bool EncodeRawFrame(const cv::Mat& native, bool bayer, int depth, const RawDelivery& d,
                    std::vector<uint8_t>& out)
{
    const bool rephase = bayer && d.phase != BayerPhase::RG;
    const bool packed = Packed(depth, d) && native.depth() == CV_16U;
    if (!rephase && !packed)
        return false;
    std::vector<uint16_t> samples;
    if (rephase) {
        if (native.depth() == CV_8U)
            Rephase<uint8_t>(native, d.phase, samples);
        else
            Rephase<uint16_t>(native, d.phase, samples);
    } else {
        samples.resize(native.total());
        for (int y = 0; y < native.rows; ++y)
            std::memcpy(samples.data() + size_t(y) * native.cols, native.ptr<uint16_t>(y),
                        size_t(native.cols) * 2);
    }
    const size_t n = samples.size();
    if (!packed) {
        if (native.depth() == CV_8U) {
            out.resize(n);
            for (size_t i = 0; i < n; ++i)
                out[i] = uint8_t(samples[i]);
        } else {
            out.resize(n * 2);
            std::memcpy(out.data(), samples.data(), n * 2);
        }
        return true;
    }
    auto s = [&](size_t i) -> uint32_t { return i < n ? samples[i] & ((1u << depth) - 1) : 0u; };
    if (d.packing == RawPacking::GigEPacked) {
        // Two samples in three bytes: the high bits of the first, the low bits
        // of both (first in the low nibble), the high bits of the second.
        const int shift = depth - 8;
        out.assign((n + 1) / 2 * 3, 0);
        for (size_t i = 0, o = 0; i < n; i += 2, o += 3) {
            const uint32_t a = s(i), b = s(i + 1);
            const uint32_t low = (1u << shift) - 1;
            out[o] = uint8_t(a >> shift);
            out[o + 1] = uint8_t((a & low) | ((b & low) << 4));
            out[o + 2] = uint8_t(b >> shift);
        }
        return true;
    }
    // PFNC: the samples as one little-endian bit stream, first sample in the
    // lowest bits.
    out.assign((n * size_t(depth) + 7) / 8, 0);
    size_t bit = 0;
    for (size_t i = 0; i < n; ++i, bit += size_t(depth)) {
        const uint32_t v = s(i) << (bit & 7);
        const size_t byte = bit >> 3;
        for (int k = 0; k < 3 && byte + size_t(k) < out.size(); ++k)
            out[byte + size_t(k)] |= uint8_t(v >> (8 * k));
    }
    return true;
}

} // namespace hlcam
