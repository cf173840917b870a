#include "VideoMend.h"

#include "AsfMend.h"
#include "ContainerBytes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace mediacodecs {
namespace {

using bytes::Is;
using bytes::Le32;
using bytes::PutLe16;
using bytes::PutLe32;
using bytes::PutLe64;
using bytes::ReadAt;
using bytes::WriteAt;

// The header list "hdrl" is read whole: one larger than this is not one of
// a recorded video.
constexpr uint64_t kMostHeaderBytes = uint64_t(64) << 20;
// Main header flag: the file has an "idx1" index.
constexpr uint32_t kHasIndex = 0x10;
// Index entry flag of a key frame ("idx1"); a standard index ("ix##") marks
// the others in its size's top bit instead.
constexpr uint32_t kKeyFrame = 0x10;
constexpr uint32_t kNotKeyFrame = 0x80000000u;
// The first bytes of a frame looked at for its kind (MPEG-4 puts its stream
// headers before the picture's).
constexpr uint32_t kFrameHeadBytes = 256;

struct FrameChunk
{
    uint64_t at = 0;   // its id
    uint32_t size = 0; // of its data
    bool key = true;
    uint64_t End() const { return at + 8 + size + (size & 1); }
};

// One RIFF chunk of the file: "AVI " first, "AVIX" after it (OpenDML).
struct Riff
{
    uint64_t at = 0;
    uint64_t end = 0;    // where its size says it ends
    uint64_t moviAt = 0; // its "LIST" "movi", 0 when it has none
    bool complete = false;
    std::vector<FrameChunk> frames; // the video's whole frames in its movi list
};

// The header list and where the fields to set live in it (offsets into
// `bytes`, 0: absent).
struct Header
{
    uint64_t at = 0;
    std::vector<unsigned char> bytes;
    size_t avih = 0;     // the main header's data
    size_t strh = 0;     // the video stream header's data
    size_t indx = 0;     // the video stream's super index ("indx" chunk)
    size_t dmlh = 0;     // the OpenDML header's data
    size_t odmlJunk = 0; // a "JUNK" chunk of the list, room for the OpenDML header
    char stream[2] = {'0', '0'};
    bool mpeg4 = false; // frames other than key frames may follow
};

bool ReadHeader(std::FILE* f, uint64_t at, uint32_t size, Header& h)
{
    if (size + uint64_t(8) > kMostHeaderBytes)
        return false;
    h.at = at;
    h.bytes.resize(size_t(size) + 8);
    if (!ReadAt(f, at, h.bytes.data(), h.bytes.size()))
        return false;
    unsigned char* base = h.bytes.data();
    int streams = 0;
    bool found = false;
    bytes::EachChunk(base + 12, base + h.bytes.size(), [&](unsigned char* id, unsigned char* data, uint32_t bytes) {
        if (Is(id, "avih") && bytes >= 40) {
            h.avih = size_t(data - base);
        } else if (Is(id, "LIST") && bytes >= 4 && Is(data, "strl")) {
            const int number = streams++;
            if (found)
                return;
            bytes::EachChunk(data + 4, data + bytes, [&](unsigned char* sid, unsigned char* sdata, uint32_t sbytes) {
                if (Is(sid, "strh") && sbytes >= 36 && Is(sdata, "vids")) {
                    found = true;
                    h.strh = size_t(sdata - base);
                    h.stream[0] = char('0' + number / 10 % 10);
                    h.stream[1] = char('0' + number % 10);
                    // MPEG-4 Part 2 under its usual names.
                    static const char* const kMpeg4[] = {"mp4v", "MP4V", "FMP4", "fmp4", "XVID", "xvid",
                                                         "DIVX", "divx", "DX50", "MP4S", "M4S2"};
                    h.mpeg4 = std::any_of(std::begin(kMpeg4), std::end(kMpeg4),
                                          [sdata](const char* name) { return Is(sdata + 4, name); });
                } else if (Is(sid, "indx") && sbytes >= 24 && found && !h.indx) {
                    h.indx = size_t(sid - base);
                }
            });
        } else if (Is(id, "LIST") && bytes >= 4 && Is(data, "odml")) {
            bytes::EachChunk(data + 4, data + bytes, [&](unsigned char* oid, unsigned char* odata, uint32_t obytes) {
                if (Is(oid, "dmlh") && obytes >= 4)
                    h.dmlh = size_t(odata - base);
            });
        } else if (Is(id, "JUNK") && bytes >= 16 && !h.odmlJunk) {
            h.odmlJunk = size_t(id - base);
        }
    });
    return h.avih && h.strh;
}

// Whether an MPEG-4 frame starting with `head` is a key frame: its picture
// (start code 00 00 01 B6) is intra coded. One whose picture is not found in
// its first bytes counts as one.
bool Mpeg4KeyFrame(const unsigned char* head, size_t bytes)
{
    for (size_t i = 0; i + 4 < bytes; ++i)
        if (head[i] == 0 && head[i + 1] == 0 && head[i + 2] == 1 && head[i + 3] == 0xB6)
            return (head[i + 4] >> 6) == 0;
    return true;
}

// The chunks of the movi list at `moviAt` up to `limit` (the list's end
// where its size is in the file, else the file's): the video's whole frames,
// and whether every chunk up to `limit` is whole.
bool WalkMovie(std::FILE* f, uint64_t moviAt, uint64_t limit, const Header& h, std::vector<FrameChunk>& frames)
{
    uint64_t at = moviAt + 12;
    unsigned char head[8 + kFrameHeadBytes];
    while (at + 8 <= limit) {
        if (!ReadAt(f, at, head, 8))
            return false;
        const uint32_t size = Le32(head + 4);
        const uint64_t end = at + 8 + uint64_t(size) + (size & 1);
        if (at + 8 + uint64_t(size) > limit)
            return false; // cut
        if (head[0] == uint8_t(h.stream[0]) && head[1] == uint8_t(h.stream[1]) && head[2] == 'd' &&
            (head[3] == 'c' || head[3] == 'b')) {
            FrameChunk frame{at, size, true};
            if (h.mpeg4 && size > 0) {
                const uint32_t look = std::min(size, kFrameHeadBytes);
                if (!ReadAt(f, at + 8, head + 8, look))
                    return false;
                frame.key = Mpeg4KeyFrame(head + 8, look);
            }
            frames.push_back(frame);
        }
        at = std::min(end, limit);
    }
    return at == limit;
}

int Mend(std::FILE* f, uint64_t fileSize)
{
    unsigned char head[12];
    std::vector<Riff> riffs;
    Header header;
    uint64_t at = 0;
    bool whole = true; // every RIFF chunk ends within the file, each whole
    while (at + 12 <= fileSize) {
        if (!ReadAt(f, at, head, 12) || !Is(head, "RIFF") || !Is(head + 8, riffs.empty() ? "AVI " : "AVIX")) {
            if (riffs.empty())
                return 0;
            whole = false; // a RIFF chunk begun and cut in its header
            break;
        }
        Riff riff;
        riff.at = at;
        const uint64_t declared = at + 8 + Le32(head + 4);
        const bool sized = declared <= fileSize;
        const uint64_t riffEnd = sized ? declared : fileSize;
        bool complete = sized;
        uint64_t child = at + 12;
        while (child + 8 <= riffEnd) {
            std::fill_n(head, sizeof head, 0);
            if (!ReadAt(f, child, head, std::min<uint64_t>(12, riffEnd - child)))
                return 0;
            const uint32_t size = Le32(head + 4);
            const uint64_t declaredEnd = child + 8 + uint64_t(size);
            if (Is(head, "LIST") && Is(head + 8, "hdrl") && riffs.empty() && !header.avih) {
                if (declaredEnd > riffEnd || !ReadHeader(f, child, size, header))
                    return 0;
            } else if (Is(head, "LIST") && Is(head + 8, "movi") && !riff.moviAt) {
                if (!header.avih)
                    return 0;
                riff.moviAt = child;
                const uint64_t moviEnd = declaredEnd <= riffEnd ? declaredEnd : riffEnd;
                if (!WalkMovie(f, child, moviEnd, header, riff.frames) || declaredEnd > riffEnd)
                    complete = false;
            } else if (declaredEnd > riffEnd) {
                complete = false;
            }
            if (declaredEnd > riffEnd)
                break;
            child = declaredEnd + (size & 1);
        }
        if (child < riffEnd && child + 8 > riffEnd && sized)
            complete = false;
        riff.complete = complete && riff.moviAt;
        riff.end = riffEnd;
        whole = whole && riff.complete;
        riffs.push_back(std::move(riff));
        if (!sized)
            break;
        at = riffEnd + (riffEnd & 1);
    }
    if (riffs.empty() || !header.avih)
        return 0;
    if (at < fileSize && riffs.back().complete)
        whole = false; // bytes after the last whole RIFF chunk
    auto total = [&riffs] {
        uint64_t frames = 0;
        for (const Riff& r : riffs)
            frames += r.frames.size();
        return frames;
    };
    if (whole)
        return int(std::min<uint64_t>(INT32_MAX, total())); // as it was written

    // The last RIFF chunk is cut: back to its last whole frame that its
    // index has room for, and, where it holds none, back to the chunk
    // before it.
    unsigned char* base = header.bytes.data();
    const bool first = riffs.size() == 1;
    const bool superIndex =
        !first && header.indx && Le32(base + header.indx + 12) < (Le32(base + header.indx + 4) - 24) / 16;
    // The index of its frames: "idx1" after the list of the first RIFF
    // chunk, a standard index at the end of the list of a later one
    // (listed in the stream's super index).
    auto indexBytes = [&](size_t frames) -> uint64_t {
        if (first)
            return 8 + 16 * uint64_t(frames);
        return superIndex ? 8 + 24 + 8 * uint64_t(frames) : 0;
    };
    size_t kept = 0;
    if (!riffs.back().complete && riffs.back().moviAt) {
        const std::vector<FrameChunk>& frames = riffs.back().frames;
        kept = frames.size();
        while (kept > 0 && frames[kept - 1].End() + indexBytes(kept) > fileSize)
            --kept;
    }
    if (riffs.back().complete) {
        std::fflush(f);
        if (::ftruncate(fileno(f), off_t(riffs.back().end)) != 0)
            return 0;
    } else if (kept == 0) {
        if (first)
            return 0;
        const uint64_t cut = riffs.back().at;
        riffs.pop_back();
        std::fflush(f);
        if (::ftruncate(fileno(f), off_t(cut)) != 0)
            return 0;
    } else {
        Riff& last = riffs.back();
        last.frames.resize(kept);
        const uint64_t framesEnd = last.frames.back().End();
        const uint64_t moviData = last.moviAt + 8; // where index offsets count from
        std::vector<unsigned char> index(size_t(indexBytes(kept)), 0);
        if (first) {
            std::copy_n("idx1", 4, index.begin());
            PutLe32(index.data() + 4, uint32_t(16 * kept));
            for (size_t i = 0; i < kept; ++i) {
                unsigned char* e = index.data() + 8 + 16 * i;
                const FrameChunk& frame = last.frames[i];
                if (!ReadAt(f, frame.at, e, 4))
                    return 0;
                PutLe32(e + 4, frame.key ? kKeyFrame : 0);
                PutLe32(e + 8, uint32_t(frame.at - moviData));
                PutLe32(e + 12, frame.size);
            }
        } else if (superIndex) {
            unsigned char* ix = index.data();
            const char id[4] = {'i', 'x', header.stream[0], header.stream[1]};
            std::copy_n(id, 4, ix);
            PutLe32(ix + 4, uint32_t(index.size() - 8));
            PutLe16(ix + 8, 2);  // longs per entry
            ix[10] = 0;          // index sub-type
            ix[11] = 1;          // an index of chunks
            PutLe32(ix + 12, uint32_t(kept));
            if (!ReadAt(f, last.frames.front().at, ix + 16, 4))
                return 0;
            PutLe64(ix + 20, moviData);
            for (size_t i = 0; i < kept; ++i) {
                unsigned char* e = ix + 32 + 8 * i;
                const FrameChunk& frame = last.frames[i];
                PutLe32(e, uint32_t(frame.at + 8 - moviData));
                PutLe32(e + 4, frame.size | (frame.key ? 0 : kNotKeyFrame));
            }
            unsigned char* super = base + header.indx + 8;
            const uint32_t entry = Le32(super + 4);
            unsigned char* e = super + 24 + 16 * uint64_t(entry);
            PutLe64(e, framesEnd);
            PutLe32(e + 8, uint32_t(index.size()));
            PutLe32(e + 12, uint32_t(kept));
            PutLe32(super + 4, entry + 1);
        }
        const uint64_t end = framesEnd + index.size();
        std::fflush(f);
        if (::ftruncate(fileno(f), off_t(framesEnd)) != 0 ||
            (!index.empty() && !WriteAt(f, framesEnd, index.data(), index.size())))
            return 0;
        // The sizes of the list and the RIFF chunk; the first chunk's
        // "idx1" lies after its list, a standard index within it.
        unsigned char size[4];
        PutLe32(size, uint32_t((first ? framesEnd : end) - last.moviAt - 8));
        if (!WriteAt(f, last.moviAt + 4, size, 4))
            return 0;
        PutLe32(size, uint32_t(end - last.at - 8));
        if (!WriteAt(f, last.at + 4, size, 4))
            return 0;
        if (first) {
            PutLe32(base + header.avih + 12, Le32(base + header.avih + 12) | kHasIndex);
            // The standard index the super index names (written when a
            // second RIFF chunk began) lay after the frames, where "idx1"
            // is now: the super index goes, "idx1" lists the frames.
            if (header.indx) {
                unsigned char* indx = base + header.indx;
                std::copy_n("JUNK", 4, indx);
                std::fill_n(indx + 8, Le32(indx + 4), 0);
            }
        }
    }

    // The counts: the main header's of the first RIFF chunk, the stream's
    // and the OpenDML header's of them all.
    const uint64_t frames = total();
    PutLe32(base + header.avih + 16, uint32_t(riffs.front().frames.size()));
    PutLe32(base + header.strh + 32, uint32_t(std::min<uint64_t>(UINT32_MAX, frames)));
    if (riffs.size() > 1) {
        if (!header.dmlh && header.odmlJunk) {
            // The room the writer kept for the OpenDML header.
            unsigned char* junk = base + header.odmlJunk;
            const uint32_t room = Le32(junk + 4);
            std::fill_n(junk + 8, room, 0);
            std::copy_n("LIST", 4, junk);
            std::copy_n("odml", 4, junk + 8);
            std::copy_n("dmlh", 4, junk + 12);
            PutLe32(junk + 16, room - 12);
            header.dmlh = header.odmlJunk + 20;
        }
        if (header.dmlh)
            PutLe32(base + header.dmlh, uint32_t(std::min<uint64_t>(UINT32_MAX, frames)));
    }
    if (!WriteAt(f, header.at, header.bytes.data(), header.bytes.size()) || ::fdatasync(fileno(f)) != 0)
        return 0;
    return int(std::min<uint64_t>(INT32_MAX, frames));
}

} // namespace

int KeepWholeVideoFrames(const std::string& path)
{
    bytes::File f(std::fopen(path.c_str(), "r+b"));
    struct stat st;
    if (!f || ::fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    unsigned char head[16];
    if (st.st_size >= off_t(sizeof head) && ReadAt(f.get(), 0, head, sizeof head) && IsAsf(head, sizeof head))
        return KeepWholeAsfFrames(f.get(), uint64_t(st.st_size));
    return Mend(f.get(), uint64_t(st.st_size));
}

} // namespace mediacodecs
