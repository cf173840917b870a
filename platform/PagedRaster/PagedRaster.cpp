#include "PagedRaster.h"

#include <QFile>
#include <QLoggingCategory>

#include <tiffio.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

Q_LOGGING_CATEGORY(lcPagedRaster, "vistrand.pagedraster", QtInfoMsg)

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
    this->path = path;
    pages = 0;
    // The header is written at once; a file without a whole page ends there.
    struct stat st;
    wholeEnd = tif && ::fstat(TIFFFileno(static_cast<TIFF*>(tif)), &st) == 0 ? st.st_size : 0;
    failed = false;
    pageFailed = false;
    return tif != nullptr;
}

bool MultiPageTiff::AddPage(const uint8_t* pixels, int width, int height, int channels, int bits, bool bgr)
{
    TIFF* t = static_cast<TIFF*>(tif);
    if (pageFailed)
        return false; // the file ends with its last whole page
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
    if (!ok || !TIFFWriteDirectory(t)) {
        // The page's fields stay set, and part of it may be written: the
        // close would write its directory and link it from the page before.
        // The file is cut back to the pages before it at the close.
        failed = true;
        pageFailed = true;
        return false;
    }
    ++pages;
    struct stat st;
    if (::fstat(TIFFFileno(t), &st) == 0)
        wholeEnd = st.st_size;
    // The page is handed to the disk without waiting for it, so that a
    // long stack streams to the disk as it grows and the sync at the close
    // finds little left to write.
    ::sync_file_range(TIFFFileno(t), 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool MultiPageTiff::Close()
{
    if (!tif)
        return !failed;
    TIFF* t = static_cast<TIFF*>(tif);
    // A closed file is on the disk: the disk's refusal of data it took
    // earlier (a full or failing device) is found here, not never.
    if (!pageFailed && (!TIFFFlush(t) || ::fdatasync(TIFFFileno(t)) != 0))
        failed = true;
    TIFFClose(t);
    tif = nullptr;
    if (pageFailed && !CutToWholePages()) {
        // The broken page, or the link to it, may still be in the file.
        failed = true;
        qCWarning(lcPagedRaster, "%s could not be cut back to its %d whole pages", qUtf8Printable(path),
                  pages);
    }
    return !failed;
}

namespace {

// Reads an unsigned number of `size` bytes at `offset` in the file's byte
// order; false past the end.
bool ReadNumber(int fd, qint64 offset, int size, bool bigEndian, quint64& value)
{
    unsigned char bytes[8];
    if (::pread(fd, bytes, size_t(size), off_t(offset)) != ssize_t(size))
        return false;
    value = 0;
    for (int i = 0; i < size; ++i)
        value |= quint64(bytes[bigEndian ? i : size - 1 - i]) << (8 * (size - 1 - i));
    return true;
}

bool WriteZero(int fd, qint64 offset, int size)
{
    const unsigned char zero[8] = {};
    return ::pwrite(fd, zero, size_t(size), off_t(offset)) == ssize_t(size);
}

} // namespace

bool MultiPageTiff::CutToWholePages()
{
    // The directories of the whole pages are followed from the header; the
    // link after the last of them is cleared and everything after the end of
    // that page (the broken page's strips, its directory, if written) goes.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // removed meanwhile: nothing is left to cut
    bool cut = true;
    unsigned char header[4];
    if (::pread(fd, header, sizeof header, 0) == ssize_t(sizeof header) &&
        (header[0] == 'I' || header[0] == 'M') && header[0] == header[1]) {
        const bool bigEndian = header[0] == 'M';
        quint64 version = 0;
        ReadNumber(fd, 2, 2, bigEndian, version);
        const bool big = version == 43; // BigTIFF
        const int offsetBytes = big ? 8 : 4;
        const int countBytes = big ? 8 : 2;
        const int entryBytes = big ? 20 : 12;
        qint64 link = big ? 8 : 4; // where the first directory's offset is kept
        bool found = true;
        for (int page = 0; page < pages && found; ++page) {
            quint64 directory = 0, entries = 0;
            found = ReadNumber(fd, link, offsetBytes, bigEndian, directory) && directory > 0 &&
                    qint64(directory) < wholeEnd &&
                    ReadNumber(fd, qint64(directory), countBytes, bigEndian, entries);
            if (found)
                link = qint64(directory) + countBytes + qint64(entries) * entryBytes;
        }
        if (found && link + offsetBytes <= wholeEnd && !WriteZero(fd, link, offsetBytes))
            cut = false;
    }
    if (::ftruncate(fd, off_t(wholeEnd)) != 0 || ::fdatasync(fd) != 0)
        cut = false;
    ::close(fd);
    return cut;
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

bool CloseMPFile()
{
    std::lock_guard<std::mutex> lock(FileMutex());
    return File().Close();
}
