#include "PagedRaster.h"

#include <QFile>

#include <tiffio.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

MultiPageTiff::MultiPageTiff() = default;

MultiPageTiff::~MultiPageTiff()
{
    Close();
}

bool MultiPageTiff::Open(const QString& path)
{
    Close();
    // A page counts against 4 GB of a classic TIFF; larger stacks are BigTIFF.
    tif = TIFFOpen(QFile::encodeName(path).constData(), "w");
    pages = 0;
    failed = false;
    return tif != nullptr;
}

bool MultiPageTiff::AddPage(const uint8_t* pixels, int width, int height, int channels, int bits, bool bgr)
{
    TIFF* t = static_cast<TIFF*>(tif);
    if (!t || !pixels || width < 1 || height < 1 || (channels != 1 && channels != 3) || (bits != 8 && bits != 16))
        return false;
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(height));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, uint16_t(bits));
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, channels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(std::max(1, (1 << 20) / std::max(1, width * channels * bits / 8))));
    TIFFSetField(t, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(t, TIFFTAG_PAGENUMBER, uint16_t(pages), uint16_t(0));
    const size_t sampleBytes = size_t(bits / 8);
    const size_t rowBytes = size_t(width) * channels * sampleBytes;
    std::vector<uint8_t> row(rowBytes);
    bool ok = true;
    for (int y = 0; y < height && ok; ++y) {
        const uint8_t* src = pixels + size_t(y) * rowBytes;
        const uint8_t* data = src;
        if (bgr && channels == 3) {
            std::memcpy(row.data(), src, rowBytes);
            const size_t pixel = 3 * sampleBytes;
            for (size_t p = 0; p < rowBytes; p += pixel)
                std::swap_ranges(row.data() + p, row.data() + p + sampleBytes, row.data() + p + 2 * sampleBytes);
            data = row.data();
        }
        ok = TIFFWriteScanline(t, const_cast<uint8_t*>(data), uint32_t(y), 0) >= 0;
    }
    ok = ok && TIFFWriteDirectory(t) != 0;
    if (ok)
        ++pages;
    else
        failed = true;
    // The page is handed to the disk without waiting for it, so that a
    // long stack streams to the disk as it grows and the sync at the close
    // finds little left to write.
    if (ok)
        ::sync_file_range(TIFFFileno(t), 0, 0, SYNC_FILE_RANGE_WRITE);
    return ok;
}

bool MultiPageTiff::Close()
{
    if (!tif)
        return !failed;
    TIFF* t = static_cast<TIFF*>(tif);
    // A closed file is on the disk: the disk's refusal of data it took
    // earlier (a full or failing device) is found here, not never.
    if (!TIFFFlush(t) || ::fdatasync(TIFFFileno(t)) != 0)
        failed = true;
    TIFFClose(t);
    tif = nullptr;
    return !failed;
}

namespace {

std::mutex& FileMutex()
{
    static std::mutex m;
    return m;
}

MultiPageTiff& File()
{
    static MultiPageTiff* file = new MultiPageTiff(); // never destroyed: writes may run at exit
    return *file;
}

} // namespace

bool CreatMPFile(const char* path)
{
    std::lock_guard<std::mutex> lock(FileMutex());
    return path && *path && File().Open(QFile::decodeName(path));
}

bool CombPagedRaster(const uint8_t* pixels, int width, int height, int channels, int bits)
{
    std::lock_guard<std::mutex> lock(FileMutex());
    return File().AddPage(pixels, width, height, channels, bits, true);
}

void CloseMPFile()
{
    std::lock_guard<std::mutex> lock(FileMutex());
    File().Close();
}
