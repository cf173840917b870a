#include "HeaderRows.h"

#include "CommonKit.h"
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
    return QByteArray(start, int(strnlen(start, size_t(width))));
}

QString Ascii(const unsigned char* block, int offset, int width = 24)
{
    return QString::fromLatin1(TextBytes(block, offset, width));
}

QString Local(const unsigned char* block, int offset, int width = 24)
{
    return QString::fromLocal8Bit(TextBytes(block, offset, width));
}

void Add(QStringList& rows, const char* name, const QString& value)
{
    rows << Tr(name) << value;
}

const QString kTdiCamera = QStringLiteral("Orvek 5KTDI");

} // namespace

QString HeaderRows::TimeStampString(double ms)
{
    double s = ms / 1000.0;
    if (!(s >= 0.0) || s >= double(std::numeric_limits<quint32>::max()))
        s = 0.0; // a damaged record: never convert an unrepresentable value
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
    const bool tdi = Ascii(h, 408) == kTdiCamera;
    const bool timeStamp = h[849] != 0;

    Add(rows, "File Name", fileName);
    Add(rows, "Camera Model", Ascii(h, 408));
    Add(rows, "Camera SN", Local(h, 432));
    Add(rows, "Software Version", Ascii(h, 456));
    Add(rows, "Date and Time", Ascii(h, 480));
    if (timeStamp)
        Add(rows, "Time Stamp", TimeStampString(Field<double>(h, 320)));
    if (tdi) {
        Add(rows, "Operation Mode", Ascii(h, 576));
    } else {
        if (timeStamp) {
            quint32 index = Field<quint32>(h, 28);
            qint64 total = 0;
            if (headers.size() > 1) {
                total = qint64(Field<quint32>(headers.back(), 28)) + 1;
            } else {
                total = Field<qint32>(h, 828);
                if (total < 1) {
                    total = 1;
                    index = 0;
                } else if (qint64(index) >= total) {
                    index = quint32(total - 1);
                }
                SetField<qint32>(h, 828, qint32(total));
                SetField<quint32>(h, 28, index);
            }
            Add(rows, "Sequence Numbering", QString("%1/%2").arg(quint64(index) + 1).arg(total));
        }
        Add(rows, "Image Size", QString("%1x%2").arg(Field<quint16>(h, 12)).arg(Field<quint16>(h, 14)));
        Add(rows, "Gain Mode", Local(h, 528));
        Add(rows, "Resolution", Ascii(h, 504));
        Add(rows, "Depth", QString::number(h[840]) + "bit");
    }
    float exposure = Field<float>(h, 836);
    if (exposure != -1.0f) {
        const double shown = exposure == -2.0f ? Field<double>(h, 136) : double(exposure);
        Add(rows, "Exposure Time", QString::number(shown, 'f', 3) + "ms");
    }
    const float offset = Field<float>(h, 832);
    if (offset >= 0.0f)
        Add(rows, "Offset", QString::number(double(offset), 'f', 1));
    const float gain = Field<float>(h, 852);
    if (gain >= 0.0f)
        Add(rows, "Signal Gain", QString::number(double(gain), 'f', 3));
    if (!tdi) {
        if (timeStamp)
            Add(rows, "Interval Time", TimeStampString(Field<double>(h, 328)));
        const float lineTime = Field<float>(h, 820);
        if (lineTime >= 0.0f)
            Add(rows, "Line Time", QString::number(double(lineTime) * 1000.0, 'f', 0) + QString::fromUtf8("μs"));
        Add(rows, "Trigger Mode", Local(h, 552));
    }
    Add(rows, "DPC", Field<qint32>(h, 400) == 0 ? Tr("Off") : Ascii(h, 841, 8));
    if (Field<qint32>(h, 392) > 0) {
        Add(rows, "Horizontal Binning", QString::number(Field<qint32>(h, 392)));
        Add(rows, "Vertical Binning", QString::number(Field<qint32>(h, 396)));
    }
    if (tdi) {
        Add(rows, "Scan Direction", Ascii(h, 600));
        Add(rows, "TDIStagesP1", Ascii(h, 624));
        Add(rows, "Digital Gain", Ascii(h, 648));
        Add(rows, "Analog Gain", Ascii(h, 672));
        Add(rows, "Pixel Format", Ascii(h, 696));
    }
    Add(rows, "Temperature",
        QString::number(double(Field<float>(h, 404)), 'f', 2) + CommonKit::GetSpecialSymbol(8451));
    Add(rows, "Save To", Local(h, 720, 100));
}

void HeaderRows::AppendSpeRows(QStringList& rows, const void* metadata, const QString& path)
{
    const auto& meta = *static_cast<const PrismDoc::METADATA*>(metadata);
    const QFileInfo info(path);
    Add(rows, "File Name", info.fileName());
    Add(rows, "Camera Model", QString::fromStdString(meta.cameraModel));
    Add(rows, "Camera SN", QString::fromStdString(meta.cameraSN));
    Add(rows, "Software Version", QString::fromStdString(meta.softwareVersion));
    Add(rows, "Date and Time", info.lastModified().toString("yyyy-MM-dd hh:mm:ss"));
    if (meta.exposureTime != -1.0f)
        Add(rows, "Exposure Time", QString::number(double(meta.exposureTime) / 1000.0, 'f', 3) + "ms");
    if (meta.systemGainK > 0.0)
        Add(rows, "Signal Gain", QString::number(meta.systemGainK, 'f', 3));
    if (!meta.readoutString.empty())
        Add(rows, "Gain Mode", QString::fromStdString(meta.readoutString));
    Add(rows, "Temperature",
        QString::number(double(meta.detectorTemperature), 'f', 2) + CommonKit::GetSpecialSymbol(8451));
}
