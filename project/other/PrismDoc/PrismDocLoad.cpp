// PrismDoc: the reading side (header, footer and frames of an existing file).
#include "PrismDoc.h"

#include "PrismDocLog.h"
#include "SpeByteIo.h"
#include "SpeFile.h"

#include <tinyxml2.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>
#include <cstring>
#include <new>

namespace {

// Footers hold a few short metadata nodes; a larger one is not this format.
constexpr uint64_t kMaxFooterBytes = 16u * 1024u * 1024u;

enum class NumberStatus { Ok, Invalid, OutOfRange };

// Text to double as the standard conversion reads it (leading blanks, an
// optional sign, the longest number prefix), but always with '.' as the
// decimal point, so that a footer reads the same in every locale.
NumberStatus textToDouble(const std::string& text, double& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    bool negative = false;
    if (begin != end && (*begin == '+' || *begin == '-'))
    {
        negative = *begin == '-';
        ++begin;
    }
    if (begin != end && (*begin == '+' || *begin == '-'))
        return NumberStatus::Invalid;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return NumberStatus::Invalid;
    if (result.ec == std::errc::result_out_of_range)
        return NumberStatus::OutOfRange;
    if (negative)
        value = -value;
    return NumberStatus::Ok;
}

} // namespace

bool PrismDoc::LoadPrismDoc(const QString& path)
{
    // A file already open for reading gives way to the one asked for; a file
    // being written keeps its header record, which is then decoded as it is.
    if (file_ && file_->isReading())
    {
        file_->closeFile();
        file_.reset();
    }
    if (!file_)
    {
        const std::string localPath = path.toLocal8Bit().toStdString();
        struct stat status
        {
        };
        if (::stat(localPath.c_str(), &status) != 0)
        {
            qCWarning(lcPrismDoc).noquote() << "File " + path + " does not exist.";
            return false;
        }
        auto file = std::make_unique<PRISMDoc>();
        if (!S_ISREG(status.st_mode) || !file->openForReading(localPath, static_cast<uint64_t>(status.st_size)))
        {
            qCWarning(lcPrismDoc).noquote() << "File " + path + " cannot be opened for reading.";
            return false;
        }
        if (!file->read(file->readHandle()))
        {
            qCWarning(lcPrismDoc).noquote() << "File " + path + " is not an SPE file: its header is incomplete.";
            return false;
        }
        if (file->valueBytes() == 0)
        {
            qCWarning(lcPrismDoc).noquote() << "File " + path + " holds values of data type "
                                                   + QString::number(file->datatype) + ", which SPE does not define.";
            return false;
        }
        file_ = std::move(file);
    }
    LoadMetadata();
    if (!ParseXML())
    {
        qCWarning(lcPrismDoc).noquote() << "File " + path + " has a damaged footer: its system gain is not a number.";
        file_.reset();
        return false;
    }
    return true;
}

void PrismDoc::LoadMetadata()
{
    const PRISMDoc& f = *file_;
    metadata_.width = f.width();
    metadata_.height = f.height();
    metadata_.frameCount = static_cast<uint16_t>(std::clamp<int32_t>(f.frameCount(), 0, 0xFFFF));
    metadata_.bytesPerValue = static_cast<uint8_t>(f.valueBytes());
    metadata_.dataType = f.datatype;
    metadata_.frameStride = f.frameStride();
    metadata_.calibrationValid = f.xcalibration.calib_valid ? 1 : 0;
    if (metadata_.calibrationValid)
    {
        metadata_.pixelPositions.assign(f.xcalibration.pixel_position.begin(), f.xcalibration.pixel_position.end());
        metadata_.calibrationValues.assign(f.xcalibration.calib_value.begin(), f.xcalibration.calib_value.end());
    }
    else
    {
        metadata_.pixelPositions.clear();
        metadata_.calibrationValues.clear();
    }
    metadata_.xCalibrationExpansion = f.xcalibration.expansion;
    // The header holds seconds, the record microseconds. Files of this
    // program's earlier versions held the record's microseconds as they were;
    // they are the files whose date field kept the new header's placeholder
    // (no other writer leaves it there).
    metadata_.exposureTime = f.dateText() == SPE::Metadata::kUnsetDate
                                 ? f.exp_sec
                                 : static_cast<float>(double(f.exp_sec) * kMicrosecondsPerSecond);
    metadata_.readoutMode = f.readoutMode;
    // Files written without it (or by other programs) read 0, unknown; a
    // value no camera has is not taken for a depth.
    metadata_.bitDepth = f.ADCresolution <= 32 ? uint8_t(f.ADCresolution) : 0;
    metadata_.detectorTemperature = f.DetTemperature;
    metadata_.polynomialCoefficients = f.xcalibration.polynom_coeff;
    metadata_.footerOffset = f.footerOffset();
    metadata_.headerVersion = f.file_header_ver;
    metadata_.readoutString.clear();
    metadata_.systemGainK = -999.0;
}

bool PrismDoc::ParseXML()
{
    tinyxml2::XMLDocument footer(true, tinyxml2::PRESERVE_WHITESPACE);
    footerBytes_.clear();
    nodeMap_.clear();

    const PRISMDoc& f = *file_;
    // The footer lies behind the frames: at least behind the first one.
    const uint64_t dataEnd = SPE::kHeaderSize + (f.frameCount() > 0 ? f.frameBytes() : 0);
    const uint64_t offset = f.footerOffset();
    if (f.file_header_ver >= SPE::Metadata::kWrittenVersion && offset >= dataEnd && offset < f.fileSize()
        && file_->isReading())
    {
        const uint64_t length = f.fileSize() - offset;
        if (length > kMaxFooterBytes)
        {
            qCWarning(lcPrismDoc) << "SPE footer of" << length << "bytes ignored";
        }
        else
        {
            std::ifstream& in = file_->readHandle();
            in.clear();
            in.seekg(static_cast<std::streamoff>(offset));
            footerBytes_.resize(static_cast<std::size_t>(length));
            in.read(footerBytes_.data(), static_cast<std::streamsize>(length));
            footerBytes_.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
            in.clear();
            const void* zero = std::memchr(footerBytes_.data(), 0, footerBytes_.size());
            const std::size_t textLength = zero ? static_cast<std::size_t>(static_cast<const char*>(zero) - footerBytes_.data())
                                                : footerBytes_.size();
            if (textLength > 0 && footer.Parse(footerBytes_.data(), textLength) != tinyxml2::XML_SUCCESS)
                qCWarning(lcPrismDoc) << "SPE footer is not readable XML:" << footer.ErrorStr();
        }
    }

    if (const tinyxml2::XMLElement* first = footer.FirstChildElement())
    {
        GetEleValue(first);
        TakeFrameStride(first);
    }

    auto take = [this](const std::string& name, std::string& field) {
        const auto it = nodeMap_.find(name);
        if (it != nodeMap_.end())
            field = it->second;
    };
    take(nodeNames_[0], metadata_.readoutString);
    take(nodeNames_[2], metadata_.cameraSN);
    take(nodeNames_[3], metadata_.cameraModel);
    take(nodeNames_[4], metadata_.softwareVersion);
    const auto gain = nodeMap_.find(nodeNames_[1]);
    if (gain != nodeMap_.end())
    {
        double value = 0.0;
        if (textToDouble(gain->second, value) != NumberStatus::Ok)
            return false;
        metadata_.systemGainK = value;
    }
    return true;
}

void PrismDoc::TakeFrameStride(const tinyxml2::XMLElement* root)
{
    // Version 3 footers describe the frames: <SpeFormat><DataFormat>
    // <DataBlock type="Frame" stride="bytes">, the stride counting the
    // per-frame metadata (time stamps, frame numbers) kept behind each frame.
    const tinyxml2::XMLElement* format = root->FirstChildElement("DataFormat");
    if (!format || !file_)
        return;
    for (const tinyxml2::XMLElement* block = format->FirstChildElement("DataBlock"); block;
         block = block->NextSiblingElement("DataBlock"))
    {
        const char* type = block->Attribute("type");
        if (!type || std::strcmp(type, "Frame") != 0)
            continue;
        const uint64_t stride = block->Unsigned64Attribute("stride", 0);
        // A stride shorter than the frame, or past the file, is not one.
        if (stride > file_->frameBytes() && stride <= file_->fileSize())
            file_->setFrameStride(stride);
        break;
    }
    metadata_.frameStride = file_->frameStride();
}

void PrismDoc::GetEleValue(const tinyxml2::XMLElement* element)
{
    // Nesting is bounded by the parser's element depth limit.
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
         child = child->NextSiblingElement())
    {
        if (const char* text = child->GetText())
            nodeMap_.emplace(child->Name(), text);
        if (child->FirstChild())
            GetEleValue(child);
    }
}

int64_t PrismDoc::ReadableFrameLength(int index) const
{
    if (!file_ || !file_->isReading() || index < 0 || index >= file_->frameCount())
        return -1;
    // A frame larger than the whole file is a damaged header, not a frame.
    if (file_->frameBytes() > file_->fileSize())
    {
        qCWarning(lcPrismDoc) << "SPE frame of" << file_->width() << "x" << file_->height()
                              << "values does not fit a file of" << file_->fileSize() << "bytes";
        return -1;
    }
    return static_cast<int64_t>(file_->frameBytes() / static_cast<uint64_t>(file_->valueBytes()));
}

namespace {

// A number as a 32-bit signed value: rounded to the nearest whole number,
// held at the ends of the range; not-a-number reads 0.
int toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double lo = std::numeric_limits<int32_t>::min();
    constexpr double hi = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::llround(std::clamp(value, lo, hi)));
}

// Converts `count` little-endian values of the SPE `type` in `raw` to int.
void convertValues(const uint8_t* raw, std::size_t count, int16_t type, int* values)
{
    using SPE::ByteIo::get;
    using T = SPE::Metadata;
    for (std::size_t i = 0; i < count; ++i)
    {
        switch (type)
        {
        case T::Float32: values[i] = toInt32(get<float>(raw, i * 4)); break;
        case T::Int32: values[i] = get<int32_t>(raw, i * 4); break;
        case T::UInt32: values[i] = static_cast<int>(std::min<uint32_t>(get<uint32_t>(raw, i * 4), INT32_MAX)); break;
        case T::Int16: values[i] = get<int16_t>(raw, i * 2); break;
        case T::UInt16: values[i] = get<uint16_t>(raw, i * 2); break;
        case T::UInt8: values[i] = raw[i]; break;
        case T::Float64: values[i] = toInt32(get<double>(raw, i * 8)); break;
        default: values[i] = 0; break;
        }
    }
}

} // namespace

bool PrismDoc::ReadFrame(int index, int* values)
{
    const uint64_t bytes = file_->frameBytes();
    if (bytes == 0)
        return true;
    // A frame that starts behind the end of the file holds no values (this
    // also keeps index x frame stride far from 64-bit overflow).
    const uint64_t dataBytes = file_->fileSize() > SPE::kHeaderSize ? file_->fileSize() - SPE::kHeaderSize : 0;
    if (static_cast<uint64_t>(index) > dataBytes / file_->frameStride())
        return true;
    std::ifstream& in = file_->readHandle();
    in.clear();
    in.seekg(static_cast<std::streamoff>(file_->frameOffset(static_cast<uint64_t>(index))));
    const int width = file_->valueBytes();
    const int16_t type = file_->datatype;
    std::streamsize got = 0;
    if (type == SPE::Metadata::Int32)
    {
        if (in)
            in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(bytes));
        got = std::max<std::streamsize>(in.gcount(), 0);
        in.clear();
        // A trailing partial value of a truncated file stays 0.
        const std::size_t whole = static_cast<std::size_t>(got) / 4;
        std::memset(reinterpret_cast<char*>(values) + whole * 4, 0, static_cast<std::size_t>(got) - whole * 4);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        for (std::size_t i = 0; i < whole; ++i)
            values[i] = static_cast<int>(__builtin_bswap32(static_cast<uint32_t>(values[i])));
#endif
        return true;
    }
    // Other value types are read a block at a time and converted; values
    // that a truncated file does not hold stay 0.
    constexpr std::size_t kBlockValues = 1 << 16;
    std::vector<uint8_t> raw(kBlockValues * static_cast<std::size_t>(width));
    const std::size_t total = static_cast<std::size_t>(bytes / static_cast<uint64_t>(width));
    for (std::size_t done = 0; done < total && in;)
    {
        const std::size_t want = std::min(kBlockValues, total - done);
        in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(want * width));
        const std::size_t whole = static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)) / width;
        convertValues(raw.data(), whole, type, values + done);
        done += whole;
        if (whole < want)
            break;
    }
    in.clear();
    return true;
}

int* PrismDoc::GetFrameByIndex(int index)
{
    const int64_t length = ReadableFrameLength(index);
    if (length < 0)
        return nullptr;
    int* values = new (std::nothrow) int[static_cast<std::size_t>(length)]();
    if (!values)
        return nullptr;
    ReadFrame(index, values);
    return values;
}

std::vector<int> PrismDoc::GetDataVectorByIndex(int index)
{
    const int64_t length = ReadableFrameLength(index);
    if (length < 0)
        return {};
    try
    {
        std::vector<int> values(static_cast<std::size_t>(length), 0);
        ReadFrame(index, values.data());
        return values;
    }
    catch (const std::bad_alloc&)
    {
        qCWarning(lcPrismDoc) << "no memory for an SPE frame of" << length << "values";
        return {};
    }
}
