/*
 * Opens DICOM files with DCMTK and turns their first frame into an 8-bit grey or RGB QImage, or
 * gives just its size. Both ways go through one opening step, which registers the decoders, checks
 * the status and limits the pixel count, so a file refused there yields neither picture nor size.
 * Results are copied out before the DCMTK object is released.
 */
#include "DicomReading.h"

#include "DisplayConversion.h"
#include "FormatBridge.h"

#include <QFile>
#include <QLoggingCategory>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcrledrg.h>
#include <dcmtk/dcmimage/diregist.h> // registers colour image support
#include <dcmtk/dcmimgle/dcmimage.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <dcmtk/dcmjpls/djdecode.h>

#include <memory>
#include <mutex>

Q_LOGGING_CATEGORY(lcDicom, "vistrand.formatbridge.dicom", QtWarningMsg)

namespace formatbridge {

namespace {

// The decoders of compressed transfer syntaxes are registered once per
// process; DCMTK keeps them in its own global registry.
void RegisterDecoders()
{
    static std::once_flag once;
    std::call_once(once, [] {
        DcmRLEDecoderRegistration::registerCodecs();
        DJDecoderRegistration::registerCodecs();
        DJLSDecoderRegistration::registerCodecs();
    });
}

std::unique_ptr<DicomImage> OpenDicom(const QString& path)
{
    RegisterDecoders();
    // Loads one frame starting at frame 0, with partial access so that the pixel data need not be
    // held in memory whole.
    auto image = std::make_unique<DicomImage>(QFile::encodeName(path).constData(),
                                              CIF_UsePartialAccessToPixelData, 0, 1);
    if (image->getStatus() != EIS_Normal) {
        qCWarning(lcDicom, "%s: no picture: %s", qPrintable(path), DicomImage::getString(image->getStatus()));
        return nullptr;
    }
    const qint64 pixels = qint64(image->getWidth()) * qint64(image->getHeight());
    if (pixels <= 0 || pixels > kMaxPixels)
        return nullptr;
    return image;
}

} // namespace

QImage ReadDicomImage(const QString& path)
{
    std::unique_ptr<DicomImage> dicom = OpenDicom(path);
    if (!dicom)
        return QImage();
    const int width = int(dicom->getWidth());
    const int height = int(dicom->getHeight());
    const bool mono = dicom->isMonochrome();
    if (mono)
        dicom->setMinMaxWindow(); // full value range, as the picture of a raw image
    // One byte a pixel for grey, three for colour: 100 x 50 gives 5000 or 15000. Any other size
    // would not match the row length given to QImage below.
    const unsigned long expected = (unsigned long)width * height * (mono ? 1 : 3);
    if (dicom->getOutputDataSize(8) != expected)
        return QImage();
    const auto* data = static_cast<const uchar*>(dicom->getOutputData(8, 0, 0));
    if (!data)
        return QImage();
    QImage view(data, width, height, mono ? width : width * 3,
                mono ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // The view only borrows DCMTK's buffer, which goes away with `dicom`; the deep copy lets the
    // picture outlive it.
    return view.copy();
}

bool ReadDicomSize(const QString& path, QSize& size)
{
    std::unique_ptr<DicomImage> dicom = OpenDicom(path);
    if (!dicom)
        return false;
    size = QSize(int(dicom->getWidth()), int(dicom->getHeight()));
    return true;
}

} // namespace formatbridge

// The caller owns the returned image.
QImage* FormatBridge::GetDicomImage(const QString& path)
{
    return formatbridge::ToHeapImage(formatbridge::ReadDicomImage(path));
}
