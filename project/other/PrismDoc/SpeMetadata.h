#pragma once
// The 4100-byte header of an SPE 2.x file. The record keeps the header image
// as bytes (every field at its published offset) and typed members for the
// fields that this system sets or reads; the ten ROI records and the two
// calibration blocks are records of their own. Internal to the library.

#include "SpeData.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <vector>

namespace SPE {

// Byte offsets of the header fields that the writer sets or the reader uses.
namespace HeaderLayout {
constexpr std::size_t xDimDet = 6;
constexpr std::size_t exp_sec = 10;
constexpr std::size_t yDimDet = 18;
constexpr std::size_t date = 20;
constexpr std::size_t noscan = 34;
constexpr std::size_t DetTemperature = 36;
constexpr std::size_t xdim = 42;
constexpr std::size_t datatype = 108;
constexpr std::size_t ExperimentTimeLocal = 172;
constexpr std::size_t ExperimentTimeUTC = 179;
constexpr std::size_t ADCresolution = 194;
constexpr std::size_t gain = 198;
constexpr std::size_t Comments = 200;
constexpr std::size_t xlabel = 602;
constexpr std::size_t ydim = 656;
constexpr std::size_t scramble = 658;
constexpr std::size_t lnoscan = 664;
constexpr std::size_t footerOffset = 678;
constexpr std::size_t sw_version = 688;
constexpr std::size_t dlabel = 726;
constexpr std::size_t PulseFileName = 1178;
constexpr std::size_t AbsorbFileName = 1298;
constexpr std::size_t NumFrames = 1446;
constexpr std::size_t ylabel = 1458;
constexpr std::size_t readoutMode = 1480;
constexpr std::size_t NumROI = 1510;
constexpr std::size_t FlatField = 1632;
constexpr std::size_t background = 1752;
constexpr std::size_t blemish = 1872;
constexpr std::size_t file_header_ver = 1992;
constexpr std::size_t YT_Info = 1996;
constexpr std::size_t WinView_id = 2996;
constexpr std::size_t Istring = 3978;
constexpr std::size_t SpecType = 4043;
constexpr std::size_t SpecModel = 4044;
constexpr std::size_t lastvalue = 4098;
} // namespace HeaderLayout

class Metadata : public Data
{
public:
    // Widths of the text fields.
    static constexpr std::size_t kDateWidth = 10;
    static constexpr std::size_t kTimeWidth = 7;
    static constexpr std::size_t kCommentWidth = 80;
    static constexpr std::size_t kCommentCount = 5;
    static constexpr std::size_t kLabelWidth = 16;
    static constexpr std::size_t kVersionWidth = 16;
    static constexpr std::size_t kFileNameWidth = 120;
    static constexpr std::size_t kYtInfoWidth = 1000;
    static constexpr std::size_t kIstringWidth = 40;
    static constexpr int kRoiCount = 10;
    static constexpr uint64_t kNoFooter = std::numeric_limits<uint64_t>::max();
    static constexpr float kWrittenVersion = 2.5f;
    static constexpr int32_t kWinViewId = 0x01234567;
    static constexpr uint16_t kLastValue = 21849;
    // The largest frame side that the 16-bit header fields hold.
    static constexpr int kMaxDimension = std::numeric_limits<uint16_t>::max();

    Metadata();

    // Decodes the whole header: every field, the ten ROI records, both
    // calibration blocks, and the footer offset when the version is >= 2.5.
    // False when the file does not hold a complete header.
    bool read(std::istream& in) override;
    // Restores every default of a new header.
    void reset() override;
    // reset() and the version mark of a file about to be written.
    void resetForWriting();

    // Frame size: width and height each 0..kMaxDimension.
    void setFrameSize(uint16_t width, uint16_t height, int16_t dataType);
    uint16_t width() const { return xdim; }
    uint16_t height() const { return ydim; }
    int32_t frameCount() const { return NumFrames; }
    void setFrameCount(int32_t count) { NumFrames = count; }

    // Value types of the frames named by the header's data type.
    enum DataType : int16_t {
        Float32 = 0,
        Int32 = 1,
        Int16 = 2,
        UInt16 = 3,
        Float64 = 5,
        UInt8 = 6,
        UInt32 = 8,
    };
    // Bytes of one value of `dataType`; 0 for a type that no SPE writer
    // defines (such frames are not read).
    static int valueBytes(int16_t dataType);
    int valueBytes() const { return valueBytes(datatype); }

    // Bytes of one frame of the header's values, in 64-bit arithmetic.
    uint64_t frameBytes() const;
    // Bytes from the start of one frame to the next: the frame bytes, or
    // more where the writer keeps per-frame metadata behind each frame.
    uint64_t frameStride() const { return frameStride_ > frameBytes() ? frameStride_ : frameBytes(); }
    void setFrameStride(uint64_t bytes) { frameStride_ = bytes; }
    // File offset of frame index (4100 + index x frame stride).
    uint64_t frameOffset(uint64_t index) const;
    // 4100 + width x height x frame count x 4, stored as the footer offset.
    void updateFooterOffset();
    uint64_t footerOffset() const { return footerOffset_; }

    // Gain from the system gain: converted to float, truncated, kept in 16 bits.
    void setGainFromSystemGain(double systemGainK);

    // The experiment's date ("16Dec2026") and its local and UTC times
    // ("hhmmss") in the header's text fields, each cut to its field.
    void setExperimentTime(const std::string& date, const std::string& localTime, const std::string& utcTime);
    // The header's date text (up to its zero byte); a new header holds
    // kUnsetDate until setExperimentTime.
    std::string dateText() const;
    static constexpr const char* kUnsetDate = "ddmmmyyyy";
    static constexpr const char* kUnsetTime = "hhmmss";

    // Writes the whole header at offset 0 of the stream.
    void write(std::ostream& out);

    // Header fields that the system sets or reads.
    uint16_t xDimDet = 0;
    uint16_t yDimDet = 0;
    uint16_t xdim = 0;
    uint16_t ydim = 0;
    int16_t datatype = 0;
    int16_t scramble = 0;
    int16_t noscan = -1;
    int32_t lnoscan = -1;
    float exp_sec = 0.0f;
    float DetTemperature = 0.0f;
    uint16_t readoutMode = 0;
    // The camera's bit depth of the saved spectra; 0 where unknown.
    uint16_t ADCresolution = 0;
    uint16_t gain = 64537;
    int32_t NumFrames = 0;
    float file_header_ver = 0.0f;

    std::vector<ROIData> ROIinfoblk;
    CalibrationData xcalibration;
    CalibrationData ycalibration;

protected:
    void decode() override;

private:
    uint64_t footerOffset_ = kNoFooter;
    uint64_t frameStride_ = 0;
};

} // namespace SPE
