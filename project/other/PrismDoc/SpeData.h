#pragma once
// In-memory records of the blocks of an SPE 2.x header: the base block, one
// region-of-interest record and one axis calibration block. Internal to the
// library; not thread-safe (a record belongs to one document).

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace SPE {

// Size of the binary header; the first frame starts right behind it.
constexpr uint64_t kHeaderSize = 4100;

// One block of the header: where it lies in the file and its raw bytes.
class Data
{
public:
    Data(uint64_t offset, uint64_t size);
    virtual ~Data() = default;

    // Seeks to the block and reads it into the buffer, then decodes the fields.
    // Bytes that the file does not hold read as zero. False on a short read.
    virtual bool read(std::istream& in);
    // Resets the record, then reads the raw block bytes without decoding.
    virtual bool readStream(std::istream& in);
    // Empties the buffer; derived records restore their default fields.
    virtual void reset();

    uint64_t blockOffset() const { return offset_; }
    uint64_t blockSize() const { return size_; }
    const std::vector<uint8_t>& buffer() const { return buffer_; }

protected:
    // Decodes the fields of a derived record from buffer_.
    virtual void decode() {}
    bool loadBytes(std::istream& in);

    uint64_t offset_;
    uint64_t size_;
    std::vector<uint8_t> buffer_;
};

// One of the ten region-of-interest records at 1512 + 12 k.
class ROIData : public Data
{
public:
    static constexpr uint64_t kFirstOffset = 1512;
    static constexpr uint64_t kSize = 12;

    explicit ROIData(int index);
    void reset() override;
    // Encodes the six fields into a header image at this record's offset.
    void encode(uint8_t* header) const;

    uint16_t startx = 0;
    uint16_t endx = 0;
    uint16_t groupx = 0;
    uint16_t starty = 0;
    uint16_t endy = 0;
    uint16_t groupy = 0;

protected:
    void decode() override;
};

// One axis calibration block of 489 bytes (x axis at 3000, y axis at 3489).
class CalibrationData : public Data
{
public:
    static constexpr uint64_t kXOffset = 3000;
    static constexpr uint64_t kYOffset = 3489;
    static constexpr uint64_t kSize = 489;
    static constexpr std::size_t kPoints = 10;       // pixel_position, calib_value
    static constexpr std::size_t kCoefficients = 6;  // polynom_coeff written to the file
    static constexpr std::size_t kStringWidth = 40;
    static constexpr std::size_t kLabelWidth = 81;
    static constexpr std::size_t kExpansionWidth = 87;

    explicit CalibrationData(uint64_t offset);
    // Restores the defaults; the expansion text keeps its value.
    void reset() override;
    // Encodes the block into a header image at this block's offset.
    void encode(uint8_t* header) const;
    // Writes the block to the stream at its offset.
    void write(std::ostream& out) const;

    double offset = 0.0;
    double factor = 0.0;
    uint8_t current_unit = 4;
    uint8_t reserved1 = 0;
    std::string string;
    std::string reserved2;
    uint8_t calib_valid = 0;
    uint8_t input_unit = 4;
    uint8_t polynom_unit = 4;
    uint8_t polynom_order = 2;
    uint8_t calib_count = 0;
    std::array<double, kPoints> pixel_position{};
    std::array<double, kPoints> calib_value{};
    std::vector<double> polynom_coeff;
    double laser_position = 0.0;
    uint8_t reserved3 = 0;
    uint8_t new_calib_flag = 0;
    std::string calib_label;
    // Written with its own length (at most kExpansionWidth bytes).
    std::string expansion;

protected:
    void decode() override;
};

} // namespace SPE
