#include "TiffWriting.h"

#include <QFile>

#include <tiffio.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace formatbridge {

bool WriteTiff(const QString& path, const FrameView& f)
{
    // The file is opened here, so that a file made (or cut short) for this
    // image and not written whole is removed, while an earlier file whose
    // open failed stays as it was.
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    TIFF* tif = TIFFFdOpen(fd, name.constData(), "w"); // closes fd when closed
    if (!tif) {
        ::close(fd);
        QFile::remove(path);
        return false;
    }
    const bool colour = f.channels >= 3;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(f.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(f.height));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(f.channels));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8 * f.elementBytes));
    TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, uint16_t(SAMPLEFORMAT_UINT));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, colour ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(1));
    if (f.channels == 4) {
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    const size_t rowBytes = size_t(f.width) * f.channels * f.elementBytes;
    std::vector<unsigned char> row(rowBytes);
    bool ok = true;
    for (int y = 0; y < f.height && ok; ++y) {
        const unsigned char* src = f.pixels + y * f.step;
        std::memcpy(row.data(), src, rowBytes);
        if (colour) {
            // Blue and red swap places; each sample is elementBytes wide.
            const size_t pixelBytes = size_t(f.channels) * f.elementBytes;
            for (size_t p = 0; p < rowBytes; p += pixelBytes)
                std::swap_ranges(row.data() + p, row.data() + p + f.elementBytes,
                                 row.data() + p + 2 * f.elementBytes);
        }
        ok = TIFFWriteScanline(tif, row.data(), uint32_t(y), 0) >= 0;
    }
    // The directory is written at the flush: a file whose directory the
    // disk refused is no image.
    ok = ok && TIFFFlush(tif) != 0;
    TIFFClose(tif);
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace formatbridge
