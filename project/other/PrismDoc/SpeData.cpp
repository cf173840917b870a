/*
 * Moves blocks of an SPE header between a stream, a raw byte buffer and typed fields. Reading
 * fills buffer_ through loadBytes(), and the virtual decode() then turns those bytes into fields.
 * Encoding bypasses buffer_: it builds the bytes from the fields, inside a header image that the
 * caller supplies. A field changed after read() therefore shows up in the encoded image but not in
 * buffer(). Reads seek to absolute file offsets and leave the stream state cleared, so several
 * records can share one stream.
 */
#include "SpeData.h"

#include "SpeByteIo.h"

#include <algorithm>

namespace SPE {

using ByteIo::get;
using ByteIo::getText;
using ByteIo::put;
using ByteIo::putText;

namespace {

// A fixed-width text field holds at most width - 1 characters and a zero byte.
void putField(uint8_t* dst, std::size_t offset, std::size_t width, const std::string& text)
{
    // The closing zero byte is not written here, so dst must already be zero-filled. A 40-byte
    // field takes 39 characters and longer text is cut; width must be at least 1, because width -
    // 1 is unsigned.
    putText(dst, offset, width - 1, text);
}

} // namespace

// ---------------------------------------------------------------- Data

Data::Data(uint64_t offset, uint64_t size)
    : offset_(offset), size_(size), buffer_(static_cast<std::size_t>(size), 0)
{
}

bool Data::loadBytes(std::istream& in)
{
    // Zeroing first keeps leftovers of an earlier read out of the bytes that a short file does not
    // supply.
    std::fill(buffer_.begin(), buffer_.end(), 0);
    // An end-of-file or fail bit left by an earlier read would make the seek fail.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset_));
    if (!in)
    {
        in.clear();
        return false;
    }
    in.read(reinterpret_cast<char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
    // A read past the end still delivers the bytes it found, so the count decides about
    // completeness. Clearing the state afterwards lets the next record use the stream.
    const bool complete = static_cast<uint64_t>(in.gcount()) == size_;
    in.clear();
    return complete;
}

bool Data::read(std::istream& in)
{
    const bool complete = loadBytes(in);
    // Decoding also runs after a short read: fields without data then become zero or empty instead
    // of keeping their reset() defaults.
    decode();
    return complete;
}

bool Data::readStream(std::istream& in)
{
    // The virtual call reaches the derived reset(), so the fields hold defaults afterwards while
    // buffer_ holds the bytes of the file.
    reset();
    return loadBytes(in);
}

void Data::reset()
{
    // The size stays as it is, since loadBytes() takes the number of bytes to read from it.
    std::fill(buffer_.begin(), buffer_.end(), 0);
}

// ---------------------------------------------------------------- ROIData

ROIData::ROIData(int index)
    : Data(kFirstOffset + kSize * static_cast<uint64_t>(index), kSize)
{
}

void ROIData::reset()
{
    Data::reset();
    startx = endx = groupx = starty = endy = groupy = 0;
}

void ROIData::decode()
{
    // Offsets count from the start of the 12-byte record here, whereas encode() adds the record's
    // place in the header.
    const uint8_t* b = buffer_.data();
    startx = get<uint16_t>(b, 0);
    endx = get<uint16_t>(b, 2);
    groupx = get<uint16_t>(b, 4);
    starty = get<uint16_t>(b, 6);
    endy = get<uint16_t>(b, 8);
    groupy = get<uint16_t>(b, 10);
}

void ROIData::encode(uint8_t* header) const
{
    // Record 3, for example, lies at 1512 + 3 * 12 = 1548, so its startx goes to header bytes 1548
    // and 1549.
    const std::size_t at = static_cast<std::size_t>(offset_);
    put<uint16_t>(header, at + 0, startx);
    put<uint16_t>(header, at + 2, endx);
    put<uint16_t>(header, at + 4, groupx);
    put<uint16_t>(header, at + 6, starty);
    put<uint16_t>(header, at + 8, endy);
    put<uint16_t>(header, at + 10, groupy);
}

// ---------------------------------------------------------------- CalibrationData

namespace CalibrationLayout {
// Offsets count from the start of the block, each being the previous offset plus that field's
// width. The ten doubles of pixel_position at 103 put calib_value at 103 + 80 = 183, and expansion
// ends at 402 + 87 = 489, the block size. Several doubles lie on odd offsets, which the byte
// copies in get() and put() allow.
constexpr std::size_t offset = 0;
constexpr std::size_t factor = 8;
constexpr std::size_t current_unit = 16;
constexpr std::size_t reserved1 = 17;
constexpr std::size_t string = 18;
constexpr std::size_t reserved2 = 58;
constexpr std::size_t calib_valid = 98;
constexpr std::size_t input_unit = 99;
constexpr std::size_t polynom_unit = 100;
constexpr std::size_t polynom_order = 101;
constexpr std::size_t calib_count = 102;
constexpr std::size_t pixel_position = 103;
constexpr std::size_t calib_value = 183;
constexpr std::size_t polynom_coeff = 263;
constexpr std::size_t laser_position = 311;
constexpr std::size_t reserved3 = 319;
constexpr std::size_t new_calib_flag = 320;
constexpr std::size_t calib_label = 321;
constexpr std::size_t expansion = 402;
} // namespace CalibrationLayout

CalibrationData::CalibrationData(uint64_t blockOffset)
    : Data(blockOffset, kSize), expansion(kExpansionWidth - 1, ' ')
{
    // The initializer list has to fill expansion, because reset() leaves that text alone.
    reset();
}

void CalibrationData::reset()
{
    Data::reset();
    offset = 0.0;
    factor = 0.0;
    current_unit = 4;
    reserved1 = 0;
    string.assign(kStringWidth - 1, ' ');
    reserved2.assign(kStringWidth - 1, ' ');
    calib_valid = 0;
    input_unit = 4;
    polynom_unit = 4;
    polynom_order = 2;
    calib_count = 0;
    pixel_position.fill(0.0);
    calib_value.fill(0.0);
    polynom_coeff.assign(kCoefficients, 0.0);
    laser_position = 0.0;
    reserved3 = 0;
    new_calib_flag = 0;
    calib_label.assign(kLabelWidth - 1, ' ');
}

void CalibrationData::decode()
{
    namespace L = CalibrationLayout;
    const uint8_t* b = buffer_.data();
    offset = get<double>(b, L::offset);
    factor = get<double>(b, L::factor);
    current_unit = b[L::current_unit];
    reserved1 = b[L::reserved1];
    string = getText(b, L::string, kStringWidth);
    reserved2 = getText(b, L::reserved2, kStringWidth);
    calib_valid = b[L::calib_valid];
    input_unit = b[L::input_unit];
    polynom_unit = b[L::polynom_unit];
    polynom_order = b[L::polynom_order];
    calib_count = b[L::calib_count];
    for (std::size_t i = 0; i < kPoints; ++i)
    {
        pixel_position[i] = get<double>(b, L::pixel_position + 8 * i);
        calib_value[i] = get<double>(b, L::calib_value + 8 * i);
    }
    // Brings the vector back to six entries, whatever length a caller gave it, before the loop
    // indexes it.
    polynom_coeff.assign(kCoefficients, 0.0);
    for (std::size_t i = 0; i < kCoefficients; ++i)
        polynom_coeff[i] = get<double>(b, L::polynom_coeff + 8 * i);
    laser_position = get<double>(b, L::laser_position);
    reserved3 = b[L::reserved3];
    new_calib_flag = b[L::new_calib_flag];
    calib_label = getText(b, L::calib_label, kLabelWidth);
    expansion = getText(b, L::expansion, kExpansionWidth);
}

void CalibrationData::encode(uint8_t* header) const
{
    namespace L = CalibrationLayout;
    // With b at the start of the block, the offsets used by decode() apply here too. The header
    // image must reach at least to offset_ + 489.
    uint8_t* b = header + offset_;
    put<double>(b, L::offset, offset);
    put<double>(b, L::factor, factor);
    b[L::current_unit] = current_unit;
    b[L::reserved1] = reserved1;
    putField(b, L::string, kStringWidth, string);
    putField(b, L::reserved2, kStringWidth, reserved2);
    b[L::calib_valid] = calib_valid;
    b[L::input_unit] = input_unit;
    b[L::polynom_unit] = polynom_unit;
    b[L::polynom_order] = polynom_order;
    b[L::calib_count] = calib_count;
    for (std::size_t i = 0; i < kPoints; ++i)
    {
        put<double>(b, L::pixel_position + 8 * i, pixel_position[i]);
        put<double>(b, L::calib_value + 8 * i, calib_value[i]);
    }
    // The vector may have another length: missing coefficients are written as 0.0 and entries past
    // the sixth are left out.
    for (std::size_t i = 0; i < kCoefficients; ++i)
        put<double>(b, L::polynom_coeff + 8 * i, i < polynom_coeff.size() ? polynom_coeff[i] : 0.0);
    put<double>(b, L::laser_position, laser_position);
    b[L::reserved3] = reserved3;
    b[L::new_calib_flag] = new_calib_flag;
    putField(b, L::calib_label, kLabelWidth, calib_label);
    // The expansion is written with its own length and may fill the field.
    putText(b, L::expansion, kExpansionWidth, expansion);
}

void CalibrationData::write(std::ostream& out) const
{
    // encode() addresses the block from the start of a header, so the image needs room in front of
    // it. For the y axis that is 3489 + 489 = 3978 bytes, of which the last 489 are written.
    std::vector<uint8_t> image(static_cast<std::size_t>(offset_ + size_), 0);
    encode(image.data());
    out.seekp(static_cast<std::streamoff>(offset_));
    out.write(reinterpret_cast<const char*>(image.data() + offset_), static_cast<std::streamsize>(size_));
}

} // namespace SPE
