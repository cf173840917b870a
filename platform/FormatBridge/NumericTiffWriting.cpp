// One-page TIFF files of numeric values: photon-count sums (unsigned) and
// spectra (signed 32-bit).
#include "FormatBridge.h"

#include <QFile>
#include <QLoggingCategory>

#include <tiffio.h>

#include <cstdarg>
#include <cstdio>

// Writes numeric buffers as uncompressed TIFF files through libtiff. SaveBufferToTiff and
// Save32BitMat check the sample layout and hand a fixed sample format to WriteNumericTiff, which
// opens the file, sets the tags, writes the rows from top to bottom and closes it. LogHandler
// carries libtiff's errors and warnings into this logging category, which also takes
// WriteNumericTiff's own failure messages.
Q_LOGGING_CATEGORY(lcTiffWrite, "vistrand.formatbridge.tiffwrite", QtWarningMsg)

namespace {

int LogHandler(TIFF*, void*, const char* module, const char* fmt, va_list ap)
{
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    qCWarning(lcTiffWrite, "%s: %s", module ? module : "libtiff", text);
    // A nonzero result tells libtiff that the message is dealt with, so its global handlers do not
    // report it again.
    return 1;
}

// Writes rows of `rowBytes` bytes; removes the file again when a step fails.
bool WriteNumericTiff(const QString& path, const void* data, int width, int height, int samples, int bits,
               int sampleFormat)
{
    if (!data || width <= 0 || height <= 0 || path.isEmpty())
        return false;
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, LogHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, LogHandler, nullptr);
    const QByteArray name = QFile::encodeName(path);
    TIFF* tif = TIFFOpenExt(name.constData(), "w", options);
    TIFFOpenOptionsFree(options);
    if (!tif) {
        qCWarning(lcTiffWrite, "cannot create %s", name.constData());
        return false;
    }
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, uint16_t(sampleFormat));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    // Must follow the size, sample and layout tags, because libtiff derives the default strip from
    // the length of a row.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
    // The source rows are taken as packed, without padding: 100 pixels of 3 samples at 32 bits
    // make 1200 bytes.
    const tmsize_t rowBytes = tmsize_t(width) * samples * (bits / 8);
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool ok = true;
    for (int y = 0; ok && y < height; ++y)
        ok = TIFFWriteScanline(tif, const_cast<unsigned char*>(bytes + rowBytes * y), uint32_t(y), 0) == 1;
    // Written explicitly because TIFFClose returns no result that could show a failure.
    ok = ok && TIFFWriteDirectory(tif) == 1;
    TIFFClose(tif);
    if (!ok) {
        qCWarning(lcTiffWrite, "writing %s failed", name.constData());
        QFile::remove(path);
    }
    return ok;
}

} // namespace

bool FormatBridge::SaveBufferToTiff(const void* buffer, int width, int height, const QString& path, int bits)
{
    if (bits != 8 && bits != 16 && bits != 32)
        return false;
    return WriteNumericTiff(path, buffer, width, height, 1, bits, SAMPLEFORMAT_UINT);
}

// Three channels are tagged as RGB and stored in the order given, so the values must come
// interleaved with red first.
bool FormatBridge::Save32BitMat(const QString& path, const int* values, int width, int height, int channels)
{
    if (channels != 1 && channels != 3)
        return false;
    return WriteNumericTiff(path, values, width, height, channels, 32, SAMPLEFORMAT_INT);
}
