#include "TiffWriter.h"

#include <opencv2/imgproc.hpp>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace hlcam {
namespace tiff {
namespace {

enum FieldType : uint16_t { kShort = 3, kLong = 4 };

struct Geometry
{
    uint32_t width, height, channels, bits;
    uint64_t rowBytes, rowsPerStrip, strips, dataBytes;
};

Geometry GeometryOf(const cv::Mat& image)
{
    Geometry g{};
    g.width = uint32_t(image.cols);
    g.height = uint32_t(image.rows);
    g.channels = uint32_t(image.channels());
    g.bits = image.depth() == CV_16U ? 16 : 8;
    g.rowBytes = uint64_t(g.width) * g.channels * g.bits / 8;
    // About 8 KB of whole rows per strip, at least one row.
    g.rowsPerStrip = std::max<uint64_t>(1, std::min<uint64_t>(g.height, 8192 / g.rowBytes));
    g.strips = (g.height + g.rowsPerStrip - 1) / g.rowsPerStrip;
    g.dataBytes = g.rowBytes * g.height;
    return g;
}

void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(uint8_t(v >> (8 * i)));
}

void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// One directory entry: values that fit four bytes are stored in the entry
// (left-justified), others in the out-of-line area at `outOfLine`, which
// advances.
struct Entry
{
    uint16_t tag;
    FieldType type;
    std::vector<uint32_t> values;
};

} // namespace

bool Covered(const cv::Mat& image)
{
    if (image.empty() || image.dims != 2 || (image.depth() != CV_8U && image.depth() != CV_16U) ||
        (image.channels() != 1 && image.channels() != 3) || image.cols > 65535 || image.rows > 65535)
        return false;
    const Geometry g = GeometryOf(image);
    return g.dataBytes + g.strips * 8 + 4096 < (uint64_t(1) << 31);
}

void LayOut(const cv::Mat& image, std::vector<uint8_t>& head, std::vector<uint8_t>& tail)
{
    const Geometry g = GeometryOf(image);
    const uint32_t end = uint32_t(8 + g.dataBytes);
    const uint32_t directory = end + (end & 1); // word boundary

    std::vector<uint32_t> offsets, counts;
    uint32_t maxCount = 0;
    for (uint64_t s = 0; s < g.strips; ++s) {
        const uint64_t rows = std::min<uint64_t>(g.rowsPerStrip, g.height - s * g.rowsPerStrip);
        offsets.push_back(uint32_t(8 + s * g.rowsPerStrip * g.rowBytes));
        counts.push_back(uint32_t(rows * g.rowBytes));
        maxCount = std::max(maxCount, counts.back());
    }
    const auto sizeType = [](uint32_t v) { return v > 65535 ? kLong : kShort; };
    // A single strip's byte count is a LONG; several are SHORTs when they all
    // fit.
    const FieldType countType = g.strips > 1 && maxCount <= 65535 ? kShort : kLong;
    const std::vector<uint32_t> perSample(g.channels, g.bits), sampleFormat(g.channels, 1);
    const Entry entries[] = {
        {256, sizeType(g.width), {g.width}},
        {257, sizeType(g.height), {g.height}},
        {258, kShort, perSample},
        {259, kShort, {1}},                          // no compression
        {262, kShort, {g.channels == 3 ? 2u : 1u}}, // RGB or black is zero
        {273, kLong, offsets},
        {277, kShort, {g.channels}},
        {278, sizeType(uint32_t(g.rowsPerStrip)), {uint32_t(g.rowsPerStrip)}},
        {279, countType, counts},
        {284, kShort, {1}},  // samples of a pixel together
        {339, kShort, sampleFormat}, // unsigned integers
    };
    // libtiff writes the out-of-line values in this order behind the
    // directory, not in tag order.
    const uint16_t outOfLineOrder[] = {258, 279, 273, 339};

    const size_t count = sizeof entries / sizeof entries[0];
    tail.assign(directory - end, 0);
    const size_t entryAt = tail.size() + 2;
    Put16(tail, uint16_t(count));
    for (const Entry& e : entries) {
        Put16(tail, e.tag);
        Put16(tail, e.type);
        Put32(tail, uint32_t(e.values.size()));
        Put32(tail, 0);
    }
    Put32(tail, 0); // no further directory
    const auto bytesOf = [](const Entry& e) { return e.values.size() * (e.type == kShort ? 2 : 4); };
    for (size_t i = 0; i < count; ++i) {
        const Entry& e = entries[i];
        if (bytesOf(e) > 4)
            continue;
        std::vector<uint8_t> field;
        for (uint32_t v : e.values)
            e.type == kShort ? Put16(field, uint16_t(v)) : Put32(field, v);
        std::memcpy(tail.data() + entryAt + 12 * i + 8, field.data(), field.size());
    }
    for (uint16_t tag : outOfLineOrder)
        for (size_t i = 0; i < count; ++i) {
            const Entry& e = entries[i];
            if (e.tag != tag || bytesOf(e) <= 4)
                continue;
            Set32(tail, entryAt + 12 * i + 8, uint32_t(end + tail.size()));
            for (uint32_t v : e.values)
                e.type == kShort ? Put16(tail, uint16_t(v)) : Put32(tail, v);
        }

    head = {'I', 'I', 42, 0};
    Put32(head, directory);
}

bool WriteUncompressed(const std::string& path, const cv::Mat& image)
{
    std::vector<uint8_t> head, tail;
    LayOut(image, head, tail);
    // The samples as they go to disk: rows without gaps, colour as red,
    // green, blue. A continuous grey frame is written from where it is.
    cv::Mat samples = image;
    thread_local cv::Mat converted; // reused from frame to frame
    if (image.channels() == 3) {
        cv::cvtColor(image, converted, cv::COLOR_BGR2RGB);
        samples = converted;
    } else if (!image.isContinuous()) {
        image.copyTo(converted);
        samples = converted;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    iovec parts[3] = {{head.data(), head.size()},
                      {samples.data, samples.total() * samples.elemSize()},
                      {tail.data(), tail.size()}};
    iovec* next = parts;
    int left = 3;
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::writev(fd, next, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        size_t done = size_t(n);
        while (left > 0 && done >= next->iov_len) {
            done -= next->iov_len;
            ++next;
            --left;
        }
        if (left > 0) {
            next->iov_base = static_cast<uint8_t*>(next->iov_base) + done;
            next->iov_len -= done;
        }
    }
    return ::close(fd) == 0 && ok;
}

} // namespace tiff
} // namespace hlcam
