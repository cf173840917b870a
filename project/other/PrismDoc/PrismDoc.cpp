// PrismDoc: construction and the writing side.
#include "PrismDoc.h"

#include "PrismDocLog.h"
#include "SpeFile.h"

#include <tinyxml2.h>

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// Held as int because std::min in copyCalibrationPoints needs both arguments of one type and
// QVector sizes are int.
constexpr int kCalibrationPoints = static_cast<int>(SPE::CalibrationData::kPoints);

// Copies up to kCalibrationPoints values into target; false when there were more.
template <typename Array>
bool copyCalibrationPoints(const QVector<double>& values, Array& target)
{
    // With 12 values and room for 10, the first 10 are copied and the result is false. With 3
    // values only entries 0 to 2 change; the rest of target keeps what it held.
    const int count = std::min(values.size(), kCalibrationPoints);
    std::copy(values.begin(), values.begin() + count, target.begin());
    return values.size() <= kCalibrationPoints;
}

// Cuts UTF-8 text to at most limit bytes without splitting a character.
QByteArray cutUtf8(QByteArray text, int limit)
{
    if (text.size() <= limit)
        return text;
    // text.at(end) is the first byte to be dropped. If it is a continuation byte (binary
    // 10xxxxxx), the cut would split a character, so the cut moves back to that character's lead
    // byte. With limit 87 and a two-byte character at bytes 86 and 87, end becomes 86 and the
    // whole character goes.
    int end = limit;
    while (end > 0 && (static_cast<uint8_t>(text.at(end)) & 0xC0) == 0x80)
        --end;
    return text.left(end);
}

// The gain as "%f" prints it in the C locale (six decimals), whatever the
// process locale: footers must read back the same everywhere.
std::string formatFixed6(double value)
{
    char text[400];  // %f of the largest double needs 316 characters
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return std::string();
    // std::to_chars writes no terminating zero, so result.ptr marks the end of the text; 1.5 gives
    // "1.500000".
    return std::string(text, result.ptr);
}

} // namespace

// The order of nodeNames_ matters: SetMetaData and ParseXML pick the names by index, with the gain
// at 1. The root element is created later, by the first node added.
PrismDoc::PrismDoc()
    : nodeNames_{{"readoutString", "systemGainK", "cameraSN", "cameraModel", "softwareVersion"}},
      xml_(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)),
      printer_(std::make_unique<tinyxml2::XMLPrinter>(nullptr, false))
{
}

PrismDoc::~PrismDoc()
{
    // The footer is written only through ClosePrismDoc, so nodes still held in xml_ do not reach
    // the file here.
    if (file_)
    {
        file_->closeFile();
        file_.reset();
    }
}

bool PrismDoc::CreatePrismDoc(QString path)
{
    if (file_)
        return true;
    // A reused document starts the footer of its new file afresh.
    if (footerPrinted_)
        ResetFooter();
    // Built in a local pointer and moved into file_ only once the header is set up, so a failed
    // open leaves the document with no open file.
    auto file = std::make_unique<PRISMDoc>();
    const std::string localPath = (path + QStringLiteral(".spe")).toLocal8Bit().toStdString();
    if (!file->openForWriting(localPath))
    {
        qCWarning(lcPrismDoc) << "cannot create the SPE file" << path + QStringLiteral(".spe");
        return false;
    }
    file->resetForWriting();
    // The experiment's date and times, as other SPE writers give them: the
    // date with the month's English abbreviation in every locale.
    const QDateTime now = QDateTime::currentDateTime();
    // All three texts come from the single instant in now, so they agree with each other. At two
    // hours ahead of UTC, 14:07:09 gives "140709" and "120709".
    const QLocale c = QLocale::c();
    file->setExperimentTime(c.toString(now, QStringLiteral("ddMMMyyyy")).toStdString(),
                            c.toString(now, QStringLiteral("hhmmss")).toStdString(),
                            c.toString(now.toUTC(), QStringLiteral("hhmmss")).toStdString());
    file_ = std::move(file);
    return true;
}

bool PrismDoc::SetMetadata(int width, int height)
{
    if (!file_)
        return false;
    // Checked before the casts to uint16_t below, which would otherwise turn 65536 into 0 without
    // notice.
    if (width < 0 || height < 0 || width > SPE::Metadata::kMaxDimension || height > SPE::Metadata::kMaxDimension)
    {
        qCWarning(lcPrismDoc) << "frame size" << width << "x" << height << "does not fit an SPE header";
        return false;
    }
    file_->setFrameSize(static_cast<uint16_t>(width), static_cast<uint16_t>(height), 1);
    return true;
}

// Without an open file the header part is skipped, but the footer nodes are still added. Each call
// appends five more nodes, and on loading the first node of a name wins.
void PrismDoc::SetMetaData(METADATA data)
{
    if (file_)
    {
        // The record counts microseconds and the header seconds: 250000 is stored as 0.25.
        file_->exp_sec = static_cast<float>(double(data.exposureTime) / kMicrosecondsPerSecond);
        file_->readoutMode = data.readoutMode;
        file_->ADCresolution = data.bitDepth;
        file_->DetTemperature = data.detectorTemperature;
        file_->setGainFromSystemGain(data.systemGainK);
        file_->xcalibration.polynom_coeff = data.polynomialCoefficients;
    }
    const std::string gain = formatFixed6(data.systemGainK);
    SetMetaDataCustomNodeString(nodeNames_[0], data.readoutString);
    SetMetaDataCustomNodeString(nodeNames_[1], gain);
    SetMetaDataCustomNodeString(nodeNames_[2], data.cameraSN);
    SetMetaDataCustomNodeString(nodeNames_[3], data.cameraModel);
    SetMetaDataCustomNodeString(nodeNames_[4], data.softwareVersion);
}

void PrismDoc::SetMetadataCalibValue(double first, double second)
{
    if (!file_)
        return;
    file_->xcalibration.calib_value[0] = first;
    file_->xcalibration.calib_value[1] = second;
    file_->xcalibration.calib_valid = 1;
    file_->xcalibration.calib_count = 2;
}

bool PrismDoc::SetMetadataCalibValue(QVector<double> values)
{
    if (!file_)
        return false;
    if (!copyCalibrationPoints(values, file_->xcalibration.calib_value))
    {
        qCWarning(lcPrismDoc) << values.size() << "calibration values given; the file holds" << kCalibrationPoints;
        return false;
    }
    file_->xcalibration.calib_valid = 1;
    // The cast cannot lose anything, as longer lists have returned above. An empty list gets here
    // too and marks the calibration valid with count 0.
    file_->xcalibration.calib_count = static_cast<uint8_t>(values.size());
    return true;
}

void PrismDoc::SetMetadataPixelPositon(double first, double second)
{
    // Pixel positions leave calib_valid and calib_count alone; only the calibration value setters
    // change those.
    if (!file_)
        return;
    file_->xcalibration.pixel_position[0] = first;
    file_->xcalibration.pixel_position[1] = second;
}

bool PrismDoc::SetMetadataPixelPositon(QVector<double> positions)
{
    if (!file_)
        return false;
    if (!copyCalibrationPoints(positions, file_->xcalibration.pixel_position))
    {
        qCWarning(lcPrismDoc) << positions.size() << "pixel positions given; the file holds" << kCalibrationPoints;
        return false;
    }
    return true;
}

void PrismDoc::SetXCalibrationExpansion(const QString& text)
{
    if (!file_)
        return;
    const QByteArray utf8 = cutUtf8(text.toUtf8(), static_cast<int>(SPE::CalibrationData::kExpansionWidth));
    file_->xcalibration.expansion = utf8.toStdString();
}

void PrismDoc::SetMetadataNumFrame(int count)
{
    // A negative count becomes 0, because AddFrame converts the count to an unsigned frame index.
    if (file_)
        file_->setFrameCount(std::max(count, 0));
}

void PrismDoc::SetExposureTime(float seconds)
{
    // Takes seconds, as the header stores them, unlike METADATA::exposureTime.
    if (file_)
        file_->exp_sec = seconds;
}

float PrismDoc::GetExposureTime() const
{
    return file_ ? file_->exp_sec : 0.0f;
}

void PrismDoc::SetReadoutMode(uint16_t mode)
{
    if (file_)
        file_->readoutMode = mode;
}

uint16_t PrismDoc::GetReadoutMode() const
{
    return file_ ? file_->readoutMode : uint16_t{0};
}

void PrismDoc::SetMetaDataCustomNodeString(std::string name, std::string value)
{
    // Must come before AddNode, which drops the node when there is no root.
    CreateXML();
    AddNode(name, value);
}

void PrismDoc::CreateXML()
{
    if (root_)
        return;
    root_ = xml_->NewElement("Root");
    xml_->InsertFirstChild(root_);
}

void PrismDoc::AddNode(const std::string& name, const std::string& value)
{
    if (!root_)
        return;
    tinyxml2::XMLElement* node = xml_->NewElement(name.c_str());
    node->SetText(value.c_str());
    root_->InsertEndChild(node);
}

bool PrismDoc::AddFrame(const int* values)
{
    if (!file_ || !file_->isWriting())
        return false;
    const uint64_t bytes = file_->frameBytes();
    // A null pointer is accepted only when the frame size is zero; such a frame still raises the
    // count.
    if (bytes > 0 && !values)
        return false;
    if (file_->frameCount() == std::numeric_limits<int32_t>::max())
        return false;
    std::ofstream& out = file_->writeStream();
    out.seekp(static_cast<std::streamoff>(file_->frameOffset(static_cast<uint64_t>(file_->frameCount()))));
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    // The file holds little-endian values, so a big-endian machine swaps each one into a temporary
    // and leaves the caller's array unchanged.
    for (uint64_t i = 0; i < bytes / 4; ++i)
    {
        const uint32_t v = __builtin_bswap32(static_cast<uint32_t>(values[i]));
        out.write(reinterpret_cast<const char*>(&v), 4);
    }
#else
    out.write(reinterpret_cast<const char*>(values), static_cast<std::streamsize>(bytes));
#endif
    if (!out)
    {
        qCWarning(lcPrismDoc) << "writing frame" << file_->frameCount() << "failed";
        return false;
    }
    // Raised only after a good write, so a failed frame is not counted and its index stays the
    // next one to write.
    file_->setFrameCount(file_->frameCount() + 1);
    file_->updateFooterOffset();
    return true;
}

bool PrismDoc::WriteXMl()
{
    // Having no footer to write is not an error, so closing a file opened for reading still
    // succeeds.
    if (!root_ || !file_ || !file_->isWriting())
        return true;
    // An XMLPrinter appends to what it has already printed, so each footer needs a new one.
    printer_ = std::make_unique<tinyxml2::XMLPrinter>(nullptr, false);
    xml_->Print(printer_.get());
    footerPrinted_ = true;
    // The footer lies right behind the last frame written.
    file_->updateFooterOffset();
    std::ofstream& out = file_->writeStream();
    out.seekp(static_cast<std::streamoff>(file_->footerOffset()));
    // CStrSize counts the terminating zero, which must not go into the file here.
    out.write(printer_->CStr(), printer_->CStrSize() - 1);
    return static_cast<bool>(out);
}

bool PrismDoc::ClosePrismDoc()
{
    if (!file_)
        return true;
    const bool footerOk = WriteXMl();
    // Runs even when the footer failed, so the file is closed in either case; both results are
    // combined only afterwards.
    const bool closeOk = file_->closeFile();
    file_.reset();
    return footerOk && closeOk;
}

void PrismDoc::ResetFooter()
{
    xml_->Clear();
    // Clear has deleted the element root_ pointed to. Without this, CreateXML would keep the
    // dangling pointer and AddNode would use it.
    root_ = nullptr;
    printer_ = std::make_unique<tinyxml2::XMLPrinter>(nullptr, false);
    footerPrinted_ = false;
}

const void* PrismDoc::GetMetadata() const
{
    // Filled by LoadPrismDoc only; the setters write to the open file and the footer, not to this
    // record.
    return &metadata_;
}

QString PrismDoc::GetXCalirationExpansion() const
{
    return QString::fromUtf8(metadata_.xCalibrationExpansion.data(),
                             static_cast<int>(metadata_.xCalibrationExpansion.size()));
}

// The caller's string is left as it was passed.
void PrismDoc::GetMetadataCustomNodeString(std::string, std::string&)
{
}

void PrismDoc::SetReadoutString(std::string)
{
}
