/*
 * Decides from counts alone whether a still image may be opened, and formats such counts for the
 * log. Both checks keep one order: the pixel limit first, which `allowLarge` lifts, then a third
 * of the free memory, which it does not lift. The memory callback runs only once the pixel test
 * has passed, so an image over both limits is reported as TooLarge. Nothing is kept between calls.
 */
#include "ImageAdmission.h"

#include "CoordinatorLog.h"
#include "LogLine.h"

#include <QFileInfo>

namespace ImageAdmission {

QString FormatCount(qint64 count)
{
    if (count < 1000)
        return QString::number(count);
    // The unit is picked from the exact count, before rounding: 999,999 prints as "1000.00 K",
    // 1,000,000 as "1.00 M".
    if (count <= 999999)
        return QString::number(count / 1000.0, 'f', 2) + " K";
    if (count <= 999999999)
        return QString::number(count / 1000000.0, 'f', 2) + " M";
    return QString::number(count / 1000000000.0, 'f', 2) + " B";
}

QString FormatBytes(qint64 bytes, bool withKilobytes)
{
    // Without `withKilobytes` small sizes fall through to megabytes: 524,288 bytes give "0.50 MB"
    // instead of "512.00 KB".
    if (withKilobytes && bytes <= 1048575)
        return QString::number(bytes / 1024.0, 'f', 2) + " KB";
    if (bytes <= 1073741823)
        return QString::number(bytes / 1048576.0, 'f', 2) + " MB";
    return QString::number(bytes / 1073741824.0, 'f', 2) + " GB";
}

Verdict CheckFile(const QString& path, qint64 pixels, qint64 bytes, bool allowLarge,
                  void (*readMemory)(qint64& total, qint64& free))
{
    VISTRAND_CDEBUG(lcCoordinator, "CheckImageSizeBeforeOpen: path=%s, pixelCount=%lld, memorySize=%lld bytes",
           qUtf8Printable(path), pixels, bytes);
    if (pixels > kMaxPixels && !allowLarge) {
        VISTRAND_CWARNING(lcCoordinator, "Image too large: pixelCount=%lld (%s), maxAllowed=%lld", pixels,
                  qUtf8Printable(FormatCount(pixels)), kMaxPixels);
        return TooLarge;
    }
    qint64 total = 0;
    qint64 free = 0;
    readMemory(total, free);
    VISTRAND_CDEBUG(lcCoordinator, "System memory: total=%lld bytes, free=%lld bytes", total, free);
    // A free amount of zero or less skips the memory test, so the pixel count alone decides.
    if (free < 1)
        return Admitted;
    // Integer division rounds down: with 100 bytes free, 33 are admitted and 34 refused.
    const qint64 allowed = free / 3;
    if (bytes <= allowed)
        return Admitted;
    VISTRAND_CWARNING(lcCoordinator,
              "Insufficient memory: imageSize=%lld bytes (%s), freeMemory=%lld bytes (%s), maxAllowed=%lld bytes (%s)",
              bytes, qUtf8Printable(FormatBytes(bytes, true)), free, qUtf8Printable(FormatBytes(free, false)), allowed,
              qUtf8Printable(FormatBytes(allowed, false)));
    return InsufficientMemory;
}

Verdict CheckDecoded(int width, int height, qint64 bytes, bool allowLarge,
                     void (*readMemory)(qint64& total, qint64& free))
{
    // Widened before multiplying, because 50,000 x 50,000 = 2,500,000,000 does not fit a 32-bit
    // int.
    const qint64 pixels = qint64(width) * height;
    VISTRAND_CDEBUG(lcCoordinator, "CheckImageSize: pixelCount=%lld, memorySize=%lld bytes, width=%d, height=%d", pixels,
           bytes, width, height);
    if (pixels > kMaxPixels && !allowLarge) {
        VISTRAND_CWARNING(lcCoordinator, "Image too large: pixelCount=%lld, maxAllowed=%lld", pixels, kMaxPixels);
        return TooLarge;
    }
    qint64 total = 0;
    qint64 free = 0;
    readMemory(total, free);
    VISTRAND_CDEBUG(lcCoordinator, "System memory: total=%lld bytes, free=%lld bytes", total, free);
    // The same bound as in CheckFile: an image of exactly free / 3 bytes still passes.
    if (free > 0 && free / 3 < bytes) {
        VISTRAND_CWARNING(lcCoordinator, "Insufficient memory: imageSize=%lld bytes, freeMemory=%lld bytes, maxAllowed=%lld bytes",
                  bytes, free, free / 3);
        return InsufficientMemory;
    }
    return Admitted;
}

} // namespace ImageAdmission
