/*
 * Decodes header records into translated names and display text, appended to a flat list. For a
 * raw-sequence frame, fields are read from the block by byte offset through Field, Ascii and
 * Local; an SPE record is read through its struct members. The camera model and the time stamp
 * flag decide which rows a frame gets, and marker values such as a negative gain leave a row out.
 * Reading a one-frame sequence can also write to its block, so the blocks must be writable.
 */
#include "HeaderRows.h"

#include "CommonKit.h"
#include "HvImage.h"
#include "PrismDoc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("MetaViewer", text);
}

// Copies the bytes instead of casting the pointer, because an offset need not be aligned for T.
// The bytes are taken in the machine's own order, and the caller must keep offset plus size within
// the block.
template <typename T>
T Field(const unsigned char* block, int offset)
{
    T value;
    std::memcpy(&value, block + offset, sizeof value);
    return value;
}

template <typename T>
void SetField(unsigned char* block, int offset, T value)
{
    std::memcpy(block + offset, &value, sizeof value);
}

// A text field ends at its first zero byte or at the end of its width.
QByteArray TextBytes(const unsigned char* block, int offset, int width)
{
    const char* start = reinterpret_cast<const char*>(block + offset);
    // strnlen keeps the read inside the field: a 24-byte text with no zero byte yields exactly 24
    // characters and never runs into the next field.
    return QByteArray(start, int(strnlen(start, size_t(width))));
}

QString Ascii(const unsigned char* block, int offset, int width = 24)
{
    return QString::fromLatin1(TextBytes(block, offset, width));
}

// Like Ascii, but decodes with the system's 8-bit encoding, for fields whose text may go beyond
// Latin-1, such as the save path.
QString Local(const unsigned char* block, int offset, int width = 24)
{
    return QString::fromLocal8Bit(TextBytes(block, offset, width));
}

// Only the name is translated; a value that needs translation must arrive translated, as the DPC
// row does with "Off".
void Add(QStringList& rows, const char* name, const QString& value)
{
    rows << Tr(name) << value;
}

const QString kTdiCamera = QStringLiteral("Orvek 5KTDI");

// Record offsets of the sequence header's fields.
constexpr int kHorizontalBinning = HVIMG_HVR_OFFSET(horizontalBinning);
constexpr int kVerticalBinning = HVIMG_HVR_OFFSET(verticalBinning);
constexpr int kDpcOn = HVIMG_HVR_OFFSET(dpcOn);
constexpr int kTemperature = HVIMG_HVR_OFFSET(temperature);
constexpr int kModel = HVIMG_HVR_OFFSET(cameraModel);
constexpr int kSerial = HVIMG_HVR_OFFSET(cameraSN);
constexpr int kVersion = HVIMG_HVR_OFFSET(softwareVersion);
constexpr int kDateTime = HVIMG_HVR_OFFSET(dateTime);
constexpr int kResolution = HVIMG_HVR_OFFSET(resolution);
constexpr int kGainMode = HVIMG_HVR_OFFSET(gainMode);
constexpr int kTriggerMode = HVIMG_HVR_OFFSET(triggerMode);
constexpr int kOperationMode = HVIMG_HVR_OFFSET(operationMode);
constexpr int kScanDirection = HVIMG_HVR_OFFSET(scanDirection);
constexpr int kTdiStages = HVIMG_HVR_OFFSET(tdiStages);
constexpr int kDigitalGain = HVIMG_HVR_OFFSET(digitalGain);
constexpr int kAnalogGain = HVIMG_HVR_OFFSET(analogGain);
constexpr int kPixelFormat = HVIMG_HVR_OFFSET(pixelFormat);
constexpr int kSavePath = HVIMG_HVR_OFFSET(savePath);
constexpr int kLineTime = HVIMG_HVR_OFFSET(lineTime);
constexpr int kFrameTotal = HVIMG_HVR_OFFSET(frameTotal);
constexpr int kOffset = HVIMG_HVR_OFFSET(offset);
constexpr int kExposureTime = HVIMG_HVR_OFFSET(exposureTime);
constexpr int kDepth = HVIMG_HVR_OFFSET(depth);
constexpr int kDpcLevel = HVIMG_HVR_OFFSET(dpcLevel);
constexpr int kTimeStampFlag = HVIMG_HVR_OFFSET(timeStampFlag);
constexpr int kSignalGain = HVIMG_HVR_OFFSET(signalGain);

} // namespace

QString HeaderRows::TimeStampString(double ms)
{
    // The negated test also catches NaN, for which every comparison is false. Minutes are not
    // wrapped into hours, so 3600000 ms reads "60:00:000.000".
    double s = ms / 1000.0;
    if (!(s >= 0.0) || s >= double(std::numeric_limits<quint32>::max()))
        s = 0.0; // a damaged record: never convert an unrepresentable value
    // For 90500 ms, s is 90.5: whole is 90 and micro 500000, giving "01:30:500.000". Digits below
    // a microsecond are cut off, not rounded.
    const quint32 whole = quint32(s);
    const quint32 micro = quint32((s - whole) * 1000000.0);
    return QString::asprintf("%02u:%02u:%03u.%03u", whole / 60, whole % 60, micro / 1000, micro % 1000);
}

void HeaderRows::AppendHvrFrameRows(QStringList& rows, std::vector<unsigned char*>& headers, int frame,
                                    const QString& fileName)
{
    if (frame < 0 || size_t(frame) >= headers.size())
        return;
    unsigned char* h = headers[size_t(frame)];
    // Needs an exact match with the model text; any other model takes the non-TDI rows.
    const bool tdi = Ascii(h, kModel) == kTdiCamera;
    const bool timeStamp = h[kTimeStampFlag] != 0;

    Add(rows, "File Name", fileName);
    Add(rows, "Camera Model", Ascii(h, kModel));
    Add(rows, "Camera SN", Local(h, kSerial));
    Add(rows, "Software Version", Ascii(h, kVersion));
    Add(rows, "Date and Time", Ascii(h, kDateTime));
    if (timeStamp)
        Add(rows, "Time Stamp", TimeStampString(Field<double>(h, hvimg::kTimeStamp)));
    if (tdi) {
        Add(rows, "Operation Mode", Ascii(h, kOperationMode));
    } else {
        if (timeStamp) {
            quint32 index = Field<quint32>(h, hvimg::kFrameIndex);
            qint64 total = 0;
            if (headers.size() > 1) {
                // The total follows the recorded numbering, not the number of headers: a last
                // index of 99 gives 100. The sum is made in 64 bits so that the largest index
                // cannot wrap to zero.
                total = qint64(Field<quint32>(headers.back(), hvimg::kFrameIndex)) + 1;
            } else {
                total = Field<qint32>(h, kFrameTotal);
                // With a single header, the stored count and index are forced to agree. A count of
                // 0 becomes 1 with index 0, shown as "1/1"; a count of 5 with index 7 moves the
                // index to 4, shown as "5/5".
                if (total < 1) {
                    total = 1;
                    index = 0;
                } else if (qint64(index) >= total) {
                    index = quint32(total - 1);
                }
                // Written back into the caller's block, so later reads of it see the corrected
                // pair; running this again changes nothing.
                SetField<qint32>(h, kFrameTotal, qint32(total));
                SetField<quint32>(h, hvimg::kFrameIndex, index);
            }
            // The stored index starts at zero and the display at one; widening before the addition
            // avoids a wrap.
            Add(rows, "Sequence Numbering", QString("%1/%2").arg(quint64(index) + 1).arg(total));
        }
        Add(rows, "Image Size", QString("%1x%2").arg(Field<quint16>(h, hvimg::kWidth)).arg(Field<quint16>(h, hvimg::kHeight)));
        Add(rows, "Gain Mode", Local(h, kGainMode));
        Add(rows, "Resolution", Ascii(h, kResolution));
        Add(rows, "Depth", QString::number(h[kDepth]) + "bit");
    }
    float exposure = Field<float>(h, kExposureTime);
    // -1 means no exposure row, and -2 sends the reader to the double stored at hvimg::kExposure.
    // Both markers are exact in a float, so comparing with == is reliable.
    if (exposure != -1.0f) {
        const double shown = exposure == -2.0f ? Field<double>(h, hvimg::kExposure) : double(exposure);
        Add(rows, "Exposure Time", QString::number(shown, 'f', 3) + "ms");
    }
    const float offset = Field<float>(h, kOffset);
    // A negative or NaN value omits the row, while zero is shown; the signal gain and line time
    // tests work the same way.
    if (offset >= 0.0f)
        Add(rows, "Offset", QString::number(double(offset), 'f', 1));
    const float gain = Field<float>(h, kSignalGain);
    if (gain >= 0.0f)
        Add(rows, "Signal Gain", QString::number(double(gain), 'f', 3));
    if (!tdi) {
        if (timeStamp)
            Add(rows, "Interval Time", TimeStampString(Field<double>(h, hvimg::kInterval)));
        // The factor 1000 turns milliseconds into microseconds: 0.025 is shown as 25.
        const float lineTime = Field<float>(h, kLineTime);
        if (lineTime >= 0.0f)
            Add(rows, "Line Time", QString::number(double(lineTime) * 1000.0, 'f', 0) + QString::fromUtf8("μs"));
        Add(rows, "Trigger Mode", Local(h, kTriggerMode));
    }
    // The level text is read with a width of 8, not the default 24, which would reach into the
    // bytes after it.
    Add(rows, "DPC", Field<qint32>(h, kDpcOn) == 0 ? Tr("Off") : Ascii(h, kDpcLevel, 8));
    // The horizontal value alone decides whether both binning rows appear.
    if (Field<qint32>(h, kHorizontalBinning) > 0) {
        Add(rows, "Horizontal Binning", QString::number(Field<qint32>(h, kHorizontalBinning)));
        Add(rows, "Vertical Binning", QString::number(Field<qint32>(h, kVerticalBinning)));
    }
    if (tdi) {
        Add(rows, "Scan Direction", Ascii(h, kScanDirection));
        Add(rows, "TDIStagesP1", Ascii(h, kTdiStages));
        Add(rows, "Digital Gain", Ascii(h, kDigitalGain));
        Add(rows, "Analog Gain", Ascii(h, kAnalogGain));
        Add(rows, "Pixel Format", Ascii(h, kPixelFormat));
    }
    Add(rows, "Temperature",
        QString::number(double(Field<float>(h, kTemperature)), 'f', 2) + CommonKit::GetSpecialSymbol(8451));
    Add(rows, "Save To", Local(h, kSavePath, 100));
}

// The pointer is cast without a check, so it must really point to a PrismDoc::METADATA.
void HeaderRows::AppendSpeRows(QStringList& rows, const void* metadata, const QString& path)
{
    const auto& meta = *static_cast<const PrismDoc::METADATA*>(metadata);
    const QFileInfo info(path);
    Add(rows, "File Name", info.fileName());
    Add(rows, "Camera Model", QString::fromStdString(meta.cameraModel));
    Add(rows, "Camera SN", QString::fromStdString(meta.cameraSN));
    Add(rows, "Software Version", QString::fromStdString(meta.softwareVersion));
    // Taken from the file's modification time, not from the record, so it changes when the file is
    // rewritten.
    Add(rows, "Date and Time", info.lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    // Unlike the raw-sequence exposure, this one is divided by 1000 for display: 2500 reads
    // "2.500ms".
    if (meta.exposureTime != -1.0f)
        Add(rows, "Exposure Time", QString::number(double(meta.exposureTime) / 1000.0, 'f', 3) + "ms");
    if (meta.systemGainK > 0.0)
        Add(rows, "Signal Gain", QString::number(meta.systemGainK, 'f', 3));
    if (!meta.readoutString.empty())
        Add(rows, "Gain Mode", QString::fromStdString(meta.readoutString));
    Add(rows, "Temperature",
        QString::number(double(meta.detectorTemperature), 'f', 2) + CommonKit::GetSpecialSymbol(8451));
}
