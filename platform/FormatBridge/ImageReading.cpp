#include "FormatBridge.h"

#include "CommonImageReading.h"
#include "DicomReading.h"
#include "DisplayConversion.h"
#include "HvrLayout.h"
#include "SpeReading.h"
#include "TiffReading.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcCommonImage, "vistrand.formatbridge.images", QtWarningMsg)

namespace formatbridge {

namespace {

enum class Kind
{
    Tiff,
    Dicom,
    Hvr,
    Spe,
    Video,
    Common
};

Kind KindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
        return Kind::Tiff;
    if (suffix == QLatin1String("dcm"))
        return Kind::Dicom;
    if (suffix == QLatin1String("hvr"))
        return Kind::Hvr;
    if (suffix == QLatin1String("spe"))
        return Kind::Spe;
    if (suffix == QLatin1String("avi") || suffix == QLatin1String("mp4") || suffix == QLatin1String("wma") ||
        suffix == QLatin1String("mov"))
        return Kind::Video;
    return Kind::Common;
}

// PNG, JPEG, BMP and whatever else Qt's readers know. Deep pictures (16-bit
// grey or 64-bit colour PNGs) are stretched to 8 bits like the other readers.
// JPEG goes through libjpeg, which tells a cut-off or corrupt file from a
// whole one, and a BMP's pixel data is measured first: Qt's readers would
// return such files as good pictures. Every other picture is measured against
// its file before Qt allocates it; JPEG and BMP are known by their content
// too, whatever the file is called.
QImage ReadCommonImage(const QString& path)
{
    const PictureKind kind = PictureKindOf(path);
    QString reason;
    if (kind == PictureKind::Jpeg) {
        const QImage image = ReadJpegPicture(path, reason);
        if (image.isNull())
            qCWarning(lcCommonImage, "%s: no picture: %s", qPrintable(path), qPrintable(reason));
        return image;
    }
    if (!PictureDataFits(path, kind, reason)) {
        qCWarning(lcCommonImage, "%s: no picture: %s", qPrintable(path), qPrintable(reason));
        return QImage();
    }
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return QImage();
    QImage image = reader.read();
    if (image.isNull()) {
        qCWarning(lcCommonImage, "%s: no picture: %s", qPrintable(path), qPrintable(reader.errorString()));
        return image;
    }
    if (image.format() == QImage::Format_Grayscale16) {
        QImage out(image.size(), QImage::Format_Grayscale8);
        quint16 lo = 0xFFFF, hi = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint16*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                lo = qMin(lo, row[x]);
                hi = qMax(hi, row[x]);
            }
        }
        const double scale = hi > lo ? 255.0 / (hi - lo) : 0.0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const quint16*>(image.constScanLine(y));
            uchar* dst = out.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                dst[x] = uchar((row[x] - lo) * scale + 0.5);
        }
        return out;
    }
    if (image.depth() > 32)
        return StretchDeepColour(image);
    return image;
}

bool ReadSize(const QString& path, QSize& size)
{
    switch (KindOf(path)) {
    case Kind::Tiff:
        return ReadTiffSize(path, size);
    case Kind::Dicom:
        return ReadDicomSize(path, size);
    case Kind::Spe:
        return ReadSpeSize(path, size);
    case Kind::Hvr: {
        QFile file(path);
        HvrLayout layout;
        if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout))
            return false;
        size = QSize(layout.width, layout.height);
        return true;
    }
    case Kind::Video: {
        std::unique_ptr<QImage> frame(FormatBridge::GetVideoFrame(path));
        if (!frame)
            return false;
        size = frame->size();
        return true;
    }
    case Kind::Common: {
        if (PictureKindOf(path) == PictureKind::Jpeg)
            return ReadJpegSize(path, size);
        QImageReader reader(path);
        size = reader.size();
        return size.isValid() && !size.isEmpty();
    }
    }
    return false;
}

} // namespace

} // namespace formatbridge

using namespace formatbridge;

QImage* FormatBridge::ReadQImage(const QString& path, int mode)
{
    if (!QFileInfo(path).isFile())
        return nullptr;
    switch (KindOf(path)) {
    case Kind::Tiff:
        return ToHeapImage(ReadTiffPage(path, mode));
    case Kind::Dicom:
        return GetDicomImage(path);
    case Kind::Hvr:
        return GetHvrImage(path);
    case Kind::Spe:
        // The opened file shows its own values, whatever its height: the
        // views, curves and tools take positions on the picture as positions
        // in the file's frame.
        return ReadSpePicture(path, false);
    case Kind::Video:
        return GetVideoFrame(path);
    case Kind::Common:
        return ToHeapImage(ReadCommonImage(path));
    }
    return nullptr;
}

bool FormatBridge::GetImageSizeInfo(const QString& path, qint64& pixelCount, qint64& memorySize)
{
    QSize size;
    if (!ReadSize(path, size) || size.isEmpty())
        return false;
    // Bytes per pixel of what opening makes of it: the file's own samples
    // for TIFF and the plain pictures, a 32-bit picture otherwise.
    int bytesPerPixel = 4;
    if (KindOf(path) == Kind::Tiff) {
        ReadTiffSampleBytes(path, bytesPerPixel);
    } else if (KindOf(path) == Kind::Common) {
        const QImage::Format format = QImageReader(path).imageFormat();
        if (format != QImage::Format_Invalid)
            bytesPerPixel = std::max(1, (QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8);
    }
    pixelCount = qint64(size.width()) * size.height();
    memorySize = pixelCount * bytesPerPixel;
    return true;
}

bool FormatBridge::IsImageSizeMatched(const QList<QString>& paths)
{
    QSize first;
    for (const QString& path : paths) {
        QSize size;
        if (!ReadSize(path, size))
            return false;
        if (first.isValid() && size != first)
            return false;
        first = size;
    }
    return true;
}
