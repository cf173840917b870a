// Reading and writing a container's fields in place: little-endian RIFF
// (AVI) and ASF and big-endian ISO base media (MP4, MOV) numbers, the
// chunks of a RIFF list, and positioned reads and writes of a file.
// Internal to MediaCodecs.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/types.h>

namespace mediacodecs {
namespace bytes {

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

inline bool ReadAt(std::FILE* f, uint64_t at, void* to, size_t count)
{
    return fseeko(f, off_t(at), SEEK_SET) == 0 && std::fread(to, 1, count, f) == count;
}

inline bool WriteAt(std::FILE* f, uint64_t at, const void* from, size_t count)
{
    return fseeko(f, off_t(at), SEEK_SET) == 0 && std::fwrite(from, 1, count, f) == count && std::fflush(f) == 0;
}

inline uint64_t FileSize(std::FILE* f)
{
    if (fseeko(f, 0, SEEK_END) != 0)
        return 0;
    const off_t end = ftello(f);
    return end > 0 ? uint64_t(end) : 0;
}

inline uint32_t Le32(const unsigned char* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint64_t Le64(const unsigned char* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }
inline void PutLe16(unsigned char* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void PutLe32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
inline void PutLe64(unsigned char* p, uint64_t v)
{
    PutLe32(p, uint32_t(v));
    PutLe32(p + 4, uint32_t(v >> 32));
}
inline uint32_t Be32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline uint64_t Be64(const unsigned char* p) { return uint64_t(Be32(p)) << 32 | Be32(p + 4); }
inline void PutBe32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (24 - 8 * i));
}
inline void PutBe64(unsigned char* p, uint64_t v)
{
    PutBe32(p, uint32_t(v >> 32));
    PutBe32(p + 4, uint32_t(v));
}
inline bool Is(const unsigned char* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }

// The chunks of a RIFF list body [begin, end): calls `visit(id, data, size)`
// for each whole chunk.
template <typename Visit>
void EachChunk(unsigned char* begin, unsigned char* end, Visit visit)
{
    while (end - begin >= 8) {
        const uint32_t size = Le32(begin + 4);
        if (size > uint64_t(end - begin - 8))
            return;
        visit(begin, begin + 8, size);
        begin += 8 + uint64_t(size) + (size & 1);
    }
}

// The fraction num / den nearest to `value` (above 0) with neither part
// above `most`: continued fractions, the last convergent or semiconvergent
// that fits. {0, 1} when even 1 / most is too far above it.
struct Fraction
{
    uint64_t num = 0;
    uint64_t den = 1;
};
Fraction NearestFraction(double value, uint64_t most);

} // namespace bytes
} // namespace mediacodecs
