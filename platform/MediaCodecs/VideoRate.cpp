#include "VideoRate.h"

#include "ContainerBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

namespace mediacodecs {
namespace {

// The headers rewritten are read whole: an AVI header list or an MP4 movie
// box larger than this is not one of a recorded video.
constexpr uint64_t kMostHeaderBytes = uint64_t(256) << 20;

using bytes::Be32;
using bytes::Be64;
using bytes::EachChunk;
using bytes::File;
using bytes::FileSize;
using bytes::Is;
using bytes::Le32;
using bytes::PutBe32;
using bytes::PutBe64;
using bytes::PutLe32;
using bytes::ReadAt;
using bytes::WriteAt;

// ---- AVI ------------------------------------------------------------------------------

bool RetimeAviHeader(std::vector<unsigned char>& hdrl, double fps)
{
    // The rate as rate / scale in whole numbers, as the stream header holds
    // it: the nearest fraction (a rate such as 1 / 1250 stays exact); one that
    // comes to 0, or a frame time the main header cannot hold, is refused.
    const bytes::Fraction fraction = bytes::NearestFraction(fps, UINT32_MAX);
    const uint64_t rate = fraction.num, scale = fraction.den;
    const double microseconds = std::round(1e6 / fps);
    if (rate == 0 || microseconds > double(UINT32_MAX))
        return false;
    const uint32_t frameMicroseconds = uint32_t(microseconds);
    bool video = false;
    EachChunk(hdrl.data() + 12, hdrl.data() + hdrl.size(), [&](unsigned char* id, unsigned char* data, uint32_t size) {
        if (Is(id, "avih") && size >= 4) {
            PutLe32(data, frameMicroseconds);
        } else if (Is(id, "LIST") && size >= 4 && Is(data, "strl")) {
            bool vids = false;
            EachChunk(data + 4, data + size, [&](unsigned char* sid, unsigned char* sdata, uint32_t ssize) {
                if (Is(sid, "strh") && ssize >= 28 && Is(sdata, "vids")) {
                    PutLe32(sdata + 20, uint32_t(scale));
                    PutLe32(sdata + 24, uint32_t(rate));
                    vids = video = true;
                } else if (Is(sid, "vprp") && ssize >= 12 && vids) {
                    PutLe32(sdata + 8, uint32_t(std::max<long long>(1, std::llround(fps))));
                }
            });
        }
    });
    return video;
}

bool RetimeAvi(std::FILE* f, uint64_t fileSize, double fps)
{
    // The header list "hdrl" is the first list of the first RIFF chunk.
    uint64_t at = 12;
    while (at + 12 <= fileSize) {
        unsigned char head[12];
        if (!ReadAt(f, at, head, sizeof head))
            return false;
        const uint64_t size = Le32(head + 4);
        if (Is(head, "LIST") && Is(head + 8, "hdrl")) {
            if (size + 8 > kMostHeaderBytes || at + 8 + size > fileSize || size < 4)
                return false;
            std::vector<unsigned char> hdrl(static_cast<size_t>(size + 8));
            if (!ReadAt(f, at, hdrl.data(), hdrl.size()) || !RetimeAviHeader(hdrl, fps))
                return false;
            return WriteAt(f, at, hdrl.data(), hdrl.size());
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

// ---- ISO base media (MP4, MOV) ---------------------------------------------------------

struct Box
{
    unsigned char* start = nullptr; // its header
    unsigned char* body = nullptr;  // after the header
    unsigned char* end = nullptr;
    bool Has(uint64_t bytes) const { return uint64_t(end - body) >= bytes; }
};

// The child boxes of [begin, end).
std::vector<std::pair<std::string, Box>> Children(unsigned char* begin, unsigned char* end)
{
    std::vector<std::pair<std::string, Box>> boxes;
    while (end - begin >= 8) {
        uint64_t size = Be32(begin);
        uint64_t header = 8;
        if (size == 1) {
            if (end - begin < 16)
                break;
            size = Be64(begin + 8);
            header = 16;
        } else if (size == 0) {
            size = uint64_t(end - begin);
        }
        if (size < header || size > uint64_t(end - begin))
            break;
        boxes.push_back({std::string(reinterpret_cast<char*>(begin + 4), 4), Box{begin, begin + header, begin + size}});
        begin += size;
    }
    return boxes;
}

Box Child(const Box& parent, const char* type)
{
    for (const auto& child : Children(parent.body, parent.end))
        if (child.first == type)
            return child.second;
    return Box{};
}

// A full box's field of 32 or 64 bits (by its version) at the offsets given
// for version 0 and 1, after the version and flags.
struct Field
{
    unsigned char* at = nullptr;
    bool wide = false;
    uint64_t Get() const { return wide ? Be64(at) : Be32(at); }
    bool Set(uint64_t v) const
    {
        if (!wide && v > UINT32_MAX)
            return false;
        wide ? PutBe64(at, v) : PutBe32(at, uint32_t(v));
        return true;
    }
};

Field FullBoxField(const Box& box, size_t offset0, size_t offset1, bool wideInVersion1)
{
    if (!box.body || !box.Has(4))
        return {};
    const bool v1 = box.body[0] == 1;
    const size_t offset = 4 + (v1 ? offset1 : offset0);
    const size_t bytes = v1 && wideInVersion1 ? 8 : 4;
    if (!box.Has(offset + bytes))
        return {};
    return Field{box.body + offset, v1 && wideInVersion1};
}

uint64_t Rescale(uint64_t value, uint64_t to, uint64_t from)
{
    return uint64_t(std::llround(double(value) * double(to) / double(from)));
}

// The composition offsets of a sample table ("ctts", absent in most
// recorded videos) times `factor`: whether they all fit, and with `apply`
// set them.
bool ScaleCompositionOffsets(const Box& ctts, uint64_t factor, bool apply)
{
    if (!ctts.body)
        return true;
    if (!ctts.Has(8))
        return false;
    const bool signedOffsets = ctts.body[0] == 1;
    const uint64_t entries = Be32(ctts.body + 4);
    if (!ctts.Has(8 + entries * 8))
        return false;
    for (uint64_t i = 0; i < entries; ++i) {
        unsigned char* offset = ctts.body + 8 + 8 * i + 4;
        const int64_t value = signedOffsets ? int64_t(int32_t(Be32(offset))) : int64_t(Be32(offset));
        const int64_t scaled = value * int64_t(factor);
        if (signedOffsets ? (scaled > INT32_MAX || scaled < INT32_MIN) : scaled > int64_t(UINT32_MAX))
            return false;
        if (apply)
            PutBe32(offset, uint32_t(scaled));
    }
    return true;
}

bool RetimeMovie(std::vector<unsigned char>& moovBytes, double fps)
{
    const Box moov{moovBytes.data(), moovBytes.data() + 8, moovBytes.data() + moovBytes.size()};
    const Box mvhd = Child(moov, "mvhd");
    const Field movieScale = FullBoxField(mvhd, 8, 16, false);
    const Field movieDuration = FullBoxField(mvhd, 12, 20, true);
    if (!movieScale.at || !movieDuration.at || movieScale.Get() == 0)
        return false;
    bool video = false;
    uint64_t longest = 0;
    for (const auto& trak : Children(moov.body, moov.end)) {
        if (trak.first != "trak")
            continue;
        const Box tkhd = Child(trak.second, "tkhd");
        const Field trackDuration = FullBoxField(tkhd, 16, 24, true);
        const Box mdia = Child(trak.second, "mdia");
        const Box hdlr = Child(mdia, "hdlr");
        const bool vide = hdlr.body && hdlr.Has(12) && Is(hdlr.body + 8, "vide");
        const Box stbl = Child(Child(mdia, "minf"), "stbl");
        const Box stts = Child(stbl, "stts");
        const Box mdhd = Child(mdia, "mdhd");
        const Field mediaScale = FullBoxField(mdhd, 8, 16, false);
        if (!vide || video || !trackDuration.at || !mediaScale.at || !stts.body || !stts.Has(8)) {
            if (trackDuration.at)
                longest = std::max(longest, trackDuration.Get());
            continue;
        }
        // The frames' durations in the media's time scale: the most common
        // one becomes 1 / fps.
        const uint32_t entries = Be32(stts.body + 4);
        if (!stts.Has(8 + uint64_t(entries) * 8))
            return false;
        std::map<uint32_t, uint64_t> byDelta;
        for (uint32_t i = 0; i < entries; ++i)
            byDelta[Be32(stts.body + 8 + 8 * i + 4)] += Be32(stts.body + 8 + 8 * i);
        uint32_t delta = 0;
        uint64_t most = 0;
        for (const auto& d : byDelta)
            if (d.first > 0 && d.second > most) {
                most = d.second;
                delta = d.first;
            }
        const uint64_t oldScale = mediaScale.Get();
        const Box ctts = Child(stbl, "ctts");
        const Field mediaDuration = FullBoxField(mdhd, 12, 20, true);
        if (delta == 0 || oldScale == 0 || !mediaDuration.at)
            return false;
        // The new time scale: 1 / fps is the most common duration times a
        // whole factor, by which every time of the track in its own scale
        // is multiplied, so that the rate is the one asked for (at the
        // duration as it is a slow rate came out a sixth off, and one below
        // half a tick a second as 0). Rounded at the durations as they are
        // where the factor does not fit the fields.
        uint64_t factor = 1, newScale = 0;
        const bytes::Fraction rate = bytes::NearestFraction(fps, 1000000);
        if (rate.num > 0) {
            const uint64_t common = std::gcd(rate.den, rate.num * delta);
            factor = rate.den / common;
            newScale = rate.num * delta / common;
            const uint64_t longestDelta = byDelta.rbegin()->first;
            if (newScale > UINT32_MAX || longestDelta * factor > UINT32_MAX ||
                mediaDuration.Get() > UINT64_MAX / factor || !ScaleCompositionOffsets(ctts, factor, false) ||
                !mediaDuration.Set(mediaDuration.Get() * factor)) {
                factor = 1;
                newScale = 0;
            }
        }
        if (factor == 1) {
            newScale = uint64_t(std::max(0LL, std::llround(fps * delta)));
            if (newScale < 1 || newScale > UINT32_MAX || std::fabs(double(newScale) / delta - fps) > 1e-3 * fps)
                return false;
        } else {
            for (uint32_t i = 0; i < entries; ++i)
                PutBe32(stts.body + 8 + 8 * i + 4, uint32_t(Be32(stts.body + 8 + 8 * i + 4) * factor));
            ScaleCompositionOffsets(ctts, factor, true);
        }
        mediaScale.Set(newScale);
        // A length in the movie's scale: that of the whole media (the
        // track's, as a rule) from the media's own length, so that the
        // rounding of the old one is not carried over; any other rescaled.
        const uint64_t oldMediaLength = Rescale(mediaDuration.Get() / factor, movieScale.Get(), oldScale);
        const uint64_t newMediaLength = Rescale(mediaDuration.Get(), movieScale.Get(), newScale);
        const auto retimed = [&](uint64_t length) {
            return length + 1 >= oldMediaLength && length <= oldMediaLength + 1
                       ? newMediaLength
                       : Rescale(length, oldScale * factor, newScale);
        };
        const uint64_t scaled = retimed(trackDuration.Get());
        if (!trackDuration.Set(scaled))
            return false;
        longest = std::max(longest, scaled);
        // The edit list's segments that show media (not the empty ones):
        // their lengths in the movie's scale, their starts in the media's.
        const Box elst = Child(Child(trak.second, "edts"), "elst");
        if (elst.body && elst.Has(8)) {
            const bool v1 = elst.body[0] == 1;
            const uint64_t count = Be32(elst.body + 4);
            const uint64_t entryBytes = v1 ? 20 : 12;
            if (!elst.Has(8 + count * entryBytes))
                return false;
            for (uint64_t i = 0; i < count; ++i) {
                unsigned char* e = elst.body + 8 + i * entryBytes;
                const Field segment{e, v1};
                const Field start{e + (v1 ? 8 : 4), v1};
                const int64_t mediaTime = v1 ? int64_t(Be64(e + 8)) : int64_t(int32_t(Be32(e + 4)));
                if (mediaTime < 0)
                    continue;
                if (!segment.Set(retimed(segment.Get())) ||
                    uint64_t(mediaTime) * factor > uint64_t(v1 ? INT64_MAX : INT32_MAX))
                    return false;
                start.Set(uint64_t(mediaTime) * factor);
            }
        }
        video = true;
    }
    return video && movieDuration.Set(longest);
}

bool RetimeIsoMedia(std::FILE* f, uint64_t fileSize, double fps)
{
    uint64_t at = 0;
    while (at + 8 <= fileSize) {
        unsigned char head[16];
        if (!ReadAt(f, at, head, 8))
            return false;
        uint64_t size = Be32(head);
        if (size == 1) {
            if (!ReadAt(f, at, head, 16))
                return false;
            size = Be64(head + 8);
        } else if (size == 0) {
            size = fileSize - at;
        }
        if (size < 8 || size > fileSize - at)
            return false;
        if (Is(head + 4, "moov")) {
            if (size > kMostHeaderBytes)
                return false;
            std::vector<unsigned char> moov(static_cast<size_t>(size));
            if (!ReadAt(f, at, moov.data(), moov.size()) || Be32(moov.data()) == 1 || !RetimeMovie(moov, fps))
                return false;
            return WriteAt(f, at, moov.data(), moov.size());
        }
        at += size;
    }
    return false;
}

bool IsIsoMedia(const unsigned char* head)
{
    static const char* const kFirst[] = {"ftyp", "moov", "mdat", "free", "wide", "skip"};
    return std::any_of(std::begin(kFirst), std::end(kFirst), [head](const char* t) { return Is(head + 4, t); });
}

} // namespace

bool SetVideoFrameRate(const std::string& path, double fps)
{
    if (!(fps > 0.0) || fps > 10000.0)
        return false;
    File f(std::fopen(path.c_str(), "r+b"));
    if (!f)
        return false;
    const uint64_t size = FileSize(f.get());
    unsigned char head[12];
    if (size < sizeof head || !ReadAt(f.get(), 0, head, sizeof head))
        return false;
    if (Is(head, "RIFF") && Is(head + 8, "AVI "))
        return RetimeAvi(f.get(), size, fps);
    if (IsIsoMedia(head))
        return RetimeIsoMedia(f.get(), size, fps);
    return false;
}

}  // namespace mediacodecs
