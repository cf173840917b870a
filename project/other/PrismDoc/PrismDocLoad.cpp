// PrismDoc: the reading side (header, footer and frames of an existing file).
#include "PrismDoc.h"

#include "PrismDocLog.h"
#include "SpeFile.h"

#include <tinyxml2.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <charconv>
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
    metadata_.bytesPerValue = 4;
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
    metadata_.exposureTime = f.exp_sec;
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
        GetEleValue(first);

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
    return static_cast<int64_t>(file_->frameBytes() / 4);
}

bool PrismDoc::ReadFrame(int index, int* values)
{
    const uint64_t bytes = file_->frameBytes();
    if (bytes == 0)
        return true;
    // A frame that starts behind the end of the file holds no values (this
    // also keeps index x frame bytes far from 64-bit overflow).
    const uint64_t dataBytes = file_->fileSize() > SPE::kHeaderSize ? file_->fileSize() - SPE::kHeaderSize : 0;
    if (static_cast<uint64_t>(index) > dataBytes / bytes)
        return true;
    std::ifstream& in = file_->readHandle();
    in.clear();
    in.seekg(static_cast<std::streamoff>(file_->frameOffset(static_cast<uint64_t>(index))));
    if (in)
        in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(bytes));
    const std::streamsize got = std::max<std::streamsize>(in.gcount(), 0);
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
