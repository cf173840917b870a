/*
 * Keeps the SPE header as a byte image plus typed members, and computes where frames and footer
 * lie. reset() puts default texts and constants into buffer_, read() replaces them with the bytes
 * of a file, and write() lays the typed members over a copy of buffer_. Fields without a typed
 * member, such as date and times, live in buffer_ alone. Frame size, data type and stride must be
 * set before frameOffset() is used, and the frame count before write().
 */
#include "SpeMetadata.h"

#include "PrismDocLog.h"
#include "SpeByteIo.h"

#include <algorithm>
#include <cmath>

namespace SPE {

using ByteIo::get;
using ByteIo::put;
using ByteIo::putBlankText;
using ByteIo::putText;
namespace L = HeaderLayout;

namespace {

// "Pixel" / "Strip": the text, a zero byte, 9 blanks and a closing zero byte.
void putAxisLabel(uint8_t* b, std::size_t offset, const char* text)
{
    // The blanks go in first, as the text and its zero byte overwrite the front of them. The text
    // must be shorter than the 16-byte field.
    putBlankText(b, offset, Metadata::kLabelWidth);
    const std::size_t length = std::char_traits<char>::length(text);
    putText(b, offset, length, text);
    b[offset + length] = 0;
}

} // namespace

Metadata::Metadata()
    : Data(0, kHeaderSize), xcalibration(CalibrationData::kXOffset), ycalibration(CalibrationData::kYOffset)
{
    ROIinfoblk.reserve(kRoiCount);
    for (int k = 0; k < kRoiCount; ++k)
        ROIinfoblk.emplace_back(k);
    reset();
}

void Metadata::reset()
{
    // This zeroes the buffer, so it has to precede the default texts, which rely on those zeros
    // for their closing byte.
    Data::reset();
    uint8_t* b = buffer_.data();
    // Defaults of the fields that the system never changes.
    putText(b, L::date, kDateWidth, std::string(kUnsetDate));
    putText(b, L::ExperimentTimeLocal, kTimeWidth, std::string(kUnsetTime));
    putText(b, L::ExperimentTimeUTC, kTimeWidth, std::string(kUnsetTime));
    for (std::size_t i = 0; i < kCommentCount; ++i)
        putBlankText(b, L::Comments + i * kCommentWidth, kCommentWidth);
    putAxisLabel(b, L::xlabel, "Pixel");
    putText(b, L::sw_version, kVersionWidth, std::string("2.5"));
    putBlankText(b, L::dlabel, kLabelWidth);
    putBlankText(b, L::PulseFileName, kFileNameWidth);
    putBlankText(b, L::AbsorbFileName, kFileNameWidth);
    putAxisLabel(b, L::ylabel, "Strip");
    putBlankText(b, L::FlatField, kFileNameWidth);
    putBlankText(b, L::background, kFileNameWidth);
    putBlankText(b, L::blemish, kFileNameWidth);
    // Sets 999 bytes to 1; the last byte of the field, at 2995, stays zero.
    std::fill(b + L::YT_Info, b + L::YT_Info + kYtInfoWidth - 1, uint8_t{1});
    put<int32_t>(b, L::WinView_id, kWinViewId);
    putBlankText(b, L::Istring, kIstringWidth);
    b[L::SpecType] = 1;
    b[L::SpecModel] = 2;
    put<int16_t>(b, L::lastvalue, static_cast<int16_t>(kLastValue));

    xDimDet = yDimDet = xdim = ydim = 0;
    datatype = 0;
    scramble = 0;
    noscan = -1;
    lnoscan = -1;
    exp_sec = 0.0f;
    DetTemperature = 0.0f;
    readoutMode = 0;
    ADCresolution = 0;
    // The same 16 bits as a system gain of -999: 65536 - 999 = 64537.
    gain = 64537;
    NumFrames = 0;
    file_header_ver = 0.0f;
    footerOffset_ = kNoFooter;
    // With 0 here, frameStride() falls back to the plain frame size.
    frameStride_ = 0;
    for (ROIData& roi : ROIinfoblk)
        roi.reset();
    xcalibration.reset();
    ycalibration.reset();
}

void Metadata::resetForWriting()
{
    reset();
    file_header_ver = kWrittenVersion;
}

void Metadata::decode()
{
    const uint8_t* b = buffer_.data();
    xDimDet = get<uint16_t>(b, L::xDimDet);
    yDimDet = get<uint16_t>(b, L::yDimDet);
    xdim = get<uint16_t>(b, L::xdim);
    ydim = get<uint16_t>(b, L::ydim);
    datatype = get<int16_t>(b, L::datatype);
    scramble = get<int16_t>(b, L::scramble);
    noscan = get<int16_t>(b, L::noscan);
    lnoscan = get<int32_t>(b, L::lnoscan);
    exp_sec = get<float>(b, L::exp_sec);
    DetTemperature = get<float>(b, L::DetTemperature);
    readoutMode = get<uint16_t>(b, L::readoutMode);
    ADCresolution = get<uint16_t>(b, L::ADCresolution);
    gain = get<uint16_t>(b, L::gain);
    NumFrames = get<int32_t>(b, L::NumFrames);
    file_header_ver = get<float>(b, L::file_header_ver);
}

bool Metadata::read(std::istream& in)
{
    // Data::read() calls decode() of this class, so file_header_ver is already set when the footer
    // is judged below.
    const bool complete = Data::read(in);
    // The ROI and calibration records seek and read their own blocks again. Their results can be
    // ignored, because these blocks end at 3978 and a complete header covers them.
    for (ROIData& roi : ROIinfoblk)
        roi.read(in);
    xcalibration.read(in);
    ycalibration.read(in);
    // Headers below version 2.5 get kNoFooter, whatever bytes stand at the footer position.
    footerOffset_ = file_header_ver >= kWrittenVersion ? get<uint64_t>(buffer_.data(), L::footerOffset)
                                                       : kNoFooter;
    return complete;
}

void Metadata::setFrameSize(uint16_t width, uint16_t height, int16_t dataType)
{
    // Changing the size or type also changes frameBytes(), and with it the offsets of frames after
    // the first.
    xdim = xDimDet = width;
    ydim = yDimDet = height;
    datatype = dataType;
    scramble = 1;
    lnoscan = -1;
}

int Metadata::valueBytes(int16_t dataType)
{
    switch (dataType) {
    case Float32:
    case Int32:
    case UInt32:
        return 4;
    case Int16:
    case UInt16:
        return 2;
    case UInt8:
        return 1;
    case Float64:
        return 8;
    default:
        // An unknown type thus makes frameBytes() 0 as well, which callers can test before reading
        // frames.
        return 0;
    }
}

uint64_t Metadata::frameBytes() const
{
    // Each factor is widened before multiplying, since 65535 * 65535 * 8 = 34358689800 does not
    // fit in 32 bits.
    return uint64_t{xdim} * uint64_t{ydim} * uint64_t(valueBytes());
}

uint64_t Metadata::frameOffset(uint64_t index) const
{
    // For 1024 x 1 Float32 values without extra stride a frame takes 4096 bytes, so frame 2 starts
    // at 4100 + 2 * 4096 = 12292.
    return kHeaderSize + index * frameStride();
}

void Metadata::updateFooterOffset()
{
    // The footer lies where the frame after the last one would start. A negative count is taken as
    // 0, which gives 4100.
    footerOffset_ = frameOffset(static_cast<uint64_t>(std::max<int32_t>(NumFrames, 0)));
}

void Metadata::setGainFromSystemGain(double systemGainK)
{
    // float, truncated to an integer, kept in 16 bits (so -999 reads as 64537).
    const double truncated = std::trunc(static_cast<double>(static_cast<float>(systemGainK)));
    // Casting NaN, an infinity or a value outside the int32_t range would be undefined, so such
    // gains are refused and the old gain stays.
    if (!std::isfinite(truncated) || truncated < std::numeric_limits<int32_t>::min()
        || truncated > std::numeric_limits<int32_t>::max())
    {
        qCWarning(lcPrismDoc) << "system gain" << systemGainK << "does not fit the header's gain field";
        return;
    }
    // The second cast keeps the low 16 bits: 70000 becomes 70000 - 65536 = 4464.
    gain = static_cast<uint16_t>(static_cast<int32_t>(truncated));
}

void Metadata::setExperimentTime(const std::string& date, const std::string& localTime, const std::string& utcTime)
{
    uint8_t* b = buffer_.data();
    // Each field keeps its closing zero byte.
    const struct
    {
        // The text is held by reference, which is enough because the table does not outlive the
        // call.
        std::size_t offset;
        std::size_t width;
        const std::string& text;
    } fields[] = {{L::date, kDateWidth, date},
                  {L::ExperimentTimeLocal, kTimeWidth, localTime},
                  {L::ExperimentTimeUTC, kTimeWidth, utcTime}};
    for (const auto& field : fields)
    {
        // putText() leaves the rest of a field untouched, so a shorter text would keep the old
        // tail: "1Jan2026" over "16Dec2026" would read "1Jan20266".
        std::fill(b + field.offset, b + field.offset + field.width, uint8_t{0});
        putText(b, field.offset, field.width - 1, field.text);
    }
}

std::string Metadata::dateText() const
{
    return ByteIo::getText(buffer_.data(), L::date, kDateWidth);
}

void Metadata::write(std::ostream& out)
{
    qCDebug(lcPrismDoc) << "Metadata::write";
    // Has to come before the fields are encoded, so that the stored footer matches the current
    // NumFrames.
    updateFooterOffset();

    // Working on a copy leaves buffer_ unchanged and carries over the fields that have no typed
    // member.
    std::vector<uint8_t> image = buffer_;
    uint8_t* b = image.data();
    put<uint16_t>(b, L::xDimDet, xDimDet);
    put<uint16_t>(b, L::yDimDet, yDimDet);
    put<uint16_t>(b, L::xdim, xdim);
    put<uint16_t>(b, L::ydim, ydim);
    put<int16_t>(b, L::datatype, datatype);
    put<int16_t>(b, L::scramble, scramble);
    put<int16_t>(b, L::noscan, noscan);
    put<int32_t>(b, L::lnoscan, lnoscan);
    put<float>(b, L::exp_sec, exp_sec);
    put<float>(b, L::DetTemperature, DetTemperature);
    put<uint16_t>(b, L::readoutMode, readoutMode);
    put<uint16_t>(b, L::ADCresolution, ADCresolution);
    put<uint16_t>(b, L::gain, gain);
    put<int32_t>(b, L::NumFrames, NumFrames);
    put<int16_t>(b, L::NumROI, 0);
    // The stored version is fixed and does not depend on the member file_header_ver.
    put<float>(b, L::file_header_ver, kWrittenVersion);
    put<uint64_t>(b, L::footerOffset, footerOffset_);
    for (const ROIData& roi : ROIinfoblk)
        roi.encode(b);
    xcalibration.encode(b);
    ycalibration.encode(b);

    // Leaves the stream right behind the header, no longer at the end of the frames. A failure
    // shows only in the stream state, which the caller has to check.
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(b), static_cast<std::streamsize>(image.size()));
}

} // namespace SPE
