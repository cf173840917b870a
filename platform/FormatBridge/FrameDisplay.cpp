// Live display conversions of camera frames to 8 bits, and the background
// images of the live background subtraction.
#include "FormatBridge.h"
#include "FrameMat.h"

#include <QFileInfo>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cstring>

using namespace formatbridge;

namespace {

// One row through the table: grey as it is, colour from blue, green, red
// to red, green, blue.
template <typename Sample>
void ConvertRow(const Sample* in, unsigned char* o, size_t row, int channels, const std::vector<uint8_t>& table)
{
    if (channels == 1) {
        for (size_t i = 0; i < row; ++i)
            o[i] = table[in[i]];
        return;
    }
    for (size_t i = 0; i < row; i += 3) {
        o[i] = table[in[i + 2]];
        o[i + 1] = table[in[i + 1]];
        o[i + 2] = table[in[i]];
    }
}

// Converts with a per-sample table (8-bit: 256 entries, 16-bit: 65536), so
// that the per-pixel work is one look-up whatever the arithmetic.
bool ConvertWithTable(const HVCAM_FRAME& frame, unsigned char* out, const std::vector<uint8_t>& table)
{
    const cv::Mat pixels = BlockPixels(&frame);
    if (pixels.empty() || !out || (pixels.channels() != 1 && pixels.channels() != 3))
        return false;
    const int channels = pixels.channels();
    const size_t row = size_t(pixels.cols) * channels;
    for (int y = 0; y < pixels.rows; ++y) {
        unsigned char* o = out + size_t(y) * row;
        if (pixels.depth() == CV_8U)
            ConvertRow(pixels.ptr<uint8_t>(y), o, row, channels, table);
        else
            ConvertRow(pixels.ptr<uint16_t>(y), o, row, channels, table);
    }
    return true;
}

// Tables are rebuilt only when their parameters change (per thread).
struct TableKey
{
    int bytes = 0, shift = -1, offset = 0, scale = 0;
    double multi = 0.0;
    bool operator==(const TableKey& o) const
    {
        return bytes == o.bytes && shift == o.shift && offset == o.offset && scale == o.scale && multi == o.multi;
    }
};

const std::vector<uint8_t>& TableFor(const TableKey& key)
{
    thread_local TableKey cachedKey;
    thread_local std::vector<uint8_t> table;
    if (cachedKey == key && !table.empty())
        return table;
    const int entries = key.bytes == 1 ? 256 : 65536;
    table.resize(size_t(entries));
    for (int v = 0; v < entries; ++v) {
        if (key.bytes == 1) {
            table[size_t(v)] = uint8_t(std::clamp(double(v) * key.multi, 0.0, 255.0));
            continue;
        }
        double value = double(v - key.offset) * key.scale * key.multi;
        value = std::clamp(value, 0.0, 65535.0);
        const uint64_t shifted = std::min<uint64_t>(uint64_t(value) << std::clamp(key.shift, 0, 16), 65535);
        table[size_t(v)] = uint8_t(shifted >> 8);
    }
    cachedKey = key;
    return table;
}

// The file's first frame, checked against the record's geometry.
bool ReadMatching(const QString& path, const HVCAM_FRAME& image, cv::Mat& pixels)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("hvr")) {
        if (FormatBridge::GetHvrImageCount(path) != 1)
            return false;
    } else if (suffix != QLatin1String("tif") && suffix != QLatin1String("tiff")) {
        return false;
    }
    if (!FormatBridge::ReadImage(path, pixels, 0))
        return false;
    const int depth = image.elementBytes == 1 ? CV_8U : CV_16U;
    const size_t bytes = size_t(image.width) * image.height * image.channels * (image.elementBytes == 1 ? 1 : 2);
    return image.buffer && pixels.cols == image.width && pixels.rows == image.height &&
           pixels.channels() == image.channels && pixels.depth() == depth && bytes <= image.imageSize;
}

void CopyRows(const cv::Mat& pixels, unsigned char* out)
{
    const size_t row = size_t(pixels.cols) * pixels.elemSize();
    for (int y = 0; y < pixels.rows; ++y)
        std::memcpy(out + size_t(y) * row, pixels.ptr(y), row);
}

} // namespace

bool FormatBridge::ConvertFrameTo8BitBuf(const _tagHVCAM_FRAME& frame, unsigned char* out, double multi)
{
    TableKey key;
    key.bytes = frame.elementBytes == 1 ? 1 : 2;
    key.shift = 0;
    key.scale = 1;
    key.multi = multi > 0 ? multi : 1.0;
    return ConvertWithTable(frame, out, TableFor(key));
}

namespace {

// One grey 16-bit row: (v << up) >> 8 saturates exactly when v >> (8 - up)
// exceeds 255. Built for AVX2 as well where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx2", "default")))
#endif
void ShiftRow16(const uint16_t* in, unsigned char* o, int count, unsigned down)
{
    for (int x = 0; x < count; ++x) {
        const uint16_t s = uint16_t(in[x] >> down);
        o[x] = uint8_t(s < 255 ? s : 255);
    }
}

// Grey 16-bit frames with no offset, scale or multiplier (the usual live
// case): min(v << shift, 65535) >> 8 in 16-bit lanes, without a table.
bool ShiftGrey16(const HVCAM_FRAME& frame, unsigned char* out, int shift)
{
    const cv::Mat pixels = BlockPixels(&frame);
    if (pixels.empty() || !out)
        return false;
    const unsigned down = 8 - unsigned(std::clamp(shift, 0, 8));
    for (int y = 0; y < pixels.rows; ++y)
        ShiftRow16(pixels.ptr<uint16_t>(y), out + size_t(y) * size_t(pixels.cols), pixels.cols, down);
    return true;
}

} // namespace

bool FormatBridge::ConvertFrameToShift8BitBuf(const _tagHVCAM_FRAME& frame, unsigned char* out, int shift,
                                              int offset, int scale, double multi)
{
    if (frame.elementBytes == 2 && frame.channels == 1 && offset == 0 && scale == 1 && multi == 1.0 &&
        shift >= 0 && shift <= 8)
        return ShiftGrey16(frame, out, shift);
    TableKey key;
    key.bytes = frame.elementBytes == 1 ? 1 : 2;
    key.shift = key.bytes == 1 ? 0 : shift;
    key.offset = key.bytes == 1 ? 0 : offset;
    key.scale = key.bytes == 1 ? 1 : scale;
    key.multi = multi > 0 ? multi : 1.0;
    return ConvertWithTable(frame, out, TableFor(key));
}

bool FormatBridge::ReadHVImage(const QString& path, _tagHVCAM_FRAME& image)
{
    cv::Mat pixels;
    if (!ReadMatching(path, image, pixels))
        return false;
    CopyRows(pixels, image.buffer);
    return true;
}

bool FormatBridge::ImageAdd(const QString& background, const QString& reference, _tagHVCAM_FRAME& image)
{
    cv::Mat first, second;
    if (!ReadMatching(background, image, first) || !ReadMatching(reference, image, second))
        return false;
    cv::Mat sum;
    cv::add(first, second, sum); // saturating for 8- and 16-bit samples
    CopyRows(sum, image.buffer);
    return true;
}
