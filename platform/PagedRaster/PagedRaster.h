#pragma once
// Stand-in for the maker's multi-page TIFF library: one file at a time,
// built page by page. Pages are uncompressed, 8 or 16 bits per sample, grey
// (1 channel) or RGB (3 channels, given in blue, green, red order and
// written as red, green, blue). Thread-safe; the flat functions share one
// process-wide file.
#include "pagedraster_export.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>

// One multi-page TIFF file being written (also used by StackStore).
class PAGEDRASTER_EXPORT MultiPageTiff
{
public:
    MultiPageTiff();
    ~MultiPageTiff();
    MultiPageTiff(const MultiPageTiff&) = delete;
    MultiPageTiff& operator=(const MultiPageTiff&) = delete;

    // Creates (truncates) the file; closes one still open first.
    bool Open(const QString& path);
    bool IsOpen() const { return tif != nullptr; }
    // Appends a page of width x height pixels, rows packed
    // (width x channels x bits / 8 bytes). With `bgr` a three-channel page is
    // turned into red, green, blue order.
    bool AddPage(const uint8_t* pixels, int width, int height, int channels, int bits, bool bgr);
    // Syncs and closes the file; false when a write failed or the disk
    // refused the file at the sync. A file whose page could not be written
    // whole (a full disk) is cut back to the pages written before it: the
    // last whole page ends the file, and no directory of the broken page
    // remains, nor a link to it. A cut that fails is logged (a warning in
    // "vistrand.pagedraster" naming the file).
    bool Close();
    int Pages() const { return pages; }

private:
    // Cuts the closed file back to its first `pages` pages, which end at
    // `wholeEnd`; false when the link to the broken page could not be
    // cleared or the file not cut and synced.
    bool CutToWholePages();

    void* tif = nullptr;
    QString path;
    int pages = 0;
    qint64 wholeEnd = 0; // the end of the file after its last whole page
    bool failed = false;
    bool pageFailed = false;
};

// The process-wide file of the flat interface. `path` is in the local 8-bit
// encoding. CloseMPFile answers as MultiPageTiff::Close() does.
PAGEDRASTER_EXPORT bool CreatMPFile(const char* path);
PAGEDRASTER_EXPORT bool CombPagedRaster(const uint8_t* pixels, int width, int height, int channels, int bits);
PAGEDRASTER_EXPORT bool CloseMPFile();
