/*
 * Merges a stack of TIFF slices into one TIFF, with reading, merging and compressing overlapped
 * across threads. mergeFiles starts the merge set-up from the first header on another thread,
 * keeps up to two more slices decoding, and folds each slice into a running image through edfCalc.
 * Reading and writing both split the image by strips. A libtiff handle must not be used by two
 * threads at once, so each reading band and each compressed strip has its own. Colour pixels are
 * blue-green-red in memory and red-green-blue in the files, and are swapped on the way in and out.
 */
#include "merge_files.h"

#include "FocusMergeHost.h"

#include <oneapi/tbb/parallel_for.h>
#include <tiffio.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <utility>

namespace bench {

namespace {

// Slices being read ahead of the merge.
constexpr size_t kReadAhead = 2;
// Rows per strip of the written result.
constexpr int kStripRows = 64;

struct TiffClose {
    void operator()(TIFF* t) const { TIFFClose(t); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffClose>;

TiffPtr openTiff(const std::string& path, const char* mode)
{
    // Unknown tags and the like are no reason to stop; failures are told by
    // the calls' results.
    TIFFSetWarningHandler(nullptr);
    // A failed open gives an empty pointer, for which unique_ptr does not call TIFFClose.
    return TiffPtr(TIFFOpen(path.c_str(), mode));
}

struct Layout {
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint16_t samples = 0, bits = 0, planar = 0;
};

bool readLayout(TIFF* t, Layout* l)
{
    if (!TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &l->width) || !TIFFGetField(t, TIFFTAG_IMAGELENGTH, &l->height))
        return false;
    // Absent tags yield the TIFF defaults. libtiff writes through these pointers, so the field
    // widths in Layout must match the tags' types.
    TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &l->samples);
    TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &l->bits);
    TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &l->planar);
    TIFFGetFieldDefaulted(t, TIFFTAG_ROWSPERSTRIP, &l->rowsPerStrip);
    // An absent tag reads as the largest 32-bit value, meaning one strip for the whole image.
    // Clamped to the height, a 100-row file then has 100 rows per strip and one strip.
    l->rowsPerStrip = std::min(l->rowsPerStrip, l->height);
    // The limit of 65536 per side keeps the later casts to int and the 32-bit strip arithmetic
    // from overflowing.
    return l->width > 0 && l->height > 0 && l->width <= 1u << 16 && l->height <= 1u << 16 && l->bits == 8 &&
           (l->samples == 1 || l->samples == 3) && l->planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(t) &&
           l->rowsPerStrip > 0;
}

// In place, inside the file loops' oneTBB tasks: cv::cvtColor would start an
// OpenCV parallel loop there (see bandsFor).
void swapRedBlue(uchar* p, size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i, p += 3)
        std::swap(p[0], p[2]);
}

// Bands of a parallel loop over `count` items, a few per thread. The loops
// of the files go to oneTBB directly: OpenCV runs a parallel loop that starts
// while another one runs (the merge's) on one thread only.
int bandsFor(int count)
{
    // With 8 threads, 100 strips give 32 bands and 10 strips give 10; a count of zero still gives
    // one band.
    return std::max(1, std::min(count, 4 * std::max(1, cv::getNumThreads())));
}

// A TIFF written into memory: one strip of the result, compressed alone.
struct MemoryFile {
    std::vector<char> bytes;
    toff_t at = 0;

    static tsize_t read(thandle_t, tdata_t, tsize_t) { return 0; }
    // Writes at the current position, growing the buffer only past its end, so libtiff can seek
    // back and overwrite header fields it wrote earlier.
    static tsize_t write(thandle_t h, tdata_t data, tsize_t size)
    {
        auto* m = static_cast<MemoryFile*>(h);
        if (m->bytes.size() < m->at + size)
            m->bytes.resize(m->at + size);
        std::memcpy(m->bytes.data() + m->at, data, size);
        m->at += size;
        return size;
    }
    static toff_t seek(thandle_t h, toff_t offset, int whence)
    {
        auto* m = static_cast<MemoryFile*>(h);
        m->at = whence == SEEK_SET ? offset : whence == SEEK_CUR ? m->at + offset : m->bytes.size() + offset;
        return m->at;
    }
    // Nothing to close: the bytes belong to the MemoryFile and stay readable after the handle has
    // gone.
    static int close(thandle_t) { return 0; }
    static toff_t size(thandle_t h) { return static_cast<MemoryFile*>(h)->bytes.size(); }
};

// Used for both the in-memory strip files and the final file. A strip compressed under one set of
// tags is copied raw into the other, so width, samples, compression and predictor must agree; only
// the row count differs.
void setTags(TIFF* t, const cv::Mat& image, int rows)
{
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.cols));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(rows));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, image.channels());
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, image.channels() == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(std::min(kStripRows, rows)));
}

// Compresses rows [y0, y0 + rows) as the one strip of a TIFF in memory and
// returns the strip's bytes.
bool compressStrip(const cv::Mat& image, int y0, int rows, std::vector<char>* strip)
{
    // Declared before the handle so that it outlives it: closing the handle may still write into
    // this file.
    MemoryFile file;
    TiffPtr t(TIFFClientOpen("strip", "w", &file, MemoryFile::read, MemoryFile::write, MemoryFile::seek,
                             MemoryFile::close, MemoryFile::size, nullptr, nullptr));
    if (!t)
        return false;
    setTags(t.get(), image, rows);
    // The copy keeps the caller's image unchanged by the in-place swap, and makes the rows
    // continuous for the single write below.
    cv::Mat band = image.rowRange(y0, y0 + rows).clone();
    if (band.channels() == 3)
        swapRedBlue(band.data, band.total());
    const tmsize_t size = static_cast<tmsize_t>(band.total() * band.elemSize());
    if (TIFFWriteEncodedStrip(t.get(), 0, band.data, size) != size)
        return false;
    // libtiff hands out pointers to its own arrays here, valid only while the handle is open, so
    // the strip is copied out before returning.
    uint64_t* offsets = nullptr;
    uint64_t* counts = nullptr;
    if (!TIFFGetField(t.get(), TIFFTAG_STRIPOFFSETS, &offsets) ||
        !TIFFGetField(t.get(), TIFFTAG_STRIPBYTECOUNTS, &counts) || offsets[0] + counts[0] > file.bytes.size())
        return false;
    strip->assign(file.bytes.begin() + offsets[0], file.bytes.begin() + offsets[0] + counts[0]);
    return true;
}

} // namespace

cv::Mat readTiff(const std::string& path)
{
    Layout layout;
    tstrip_t strips = 0;
    {
        TiffPtr t = openTiff(path, "r");
        if (!t || !readLayout(t.get(), &layout))
            return cv::Mat();
        strips = TIFFNumberOfStrips(t.get());
    }
    // The strip count must follow from the height, or a strip's first row could lie past the
    // image. For 2048 rows in strips of 64, (2048 + 63) / 64 = 32.
    if (strips != (layout.height + layout.rowsPerStrip - 1) / layout.rowsPerStrip)
        return cv::Mat();
    cv::Mat image(layout.height, layout.width, layout.samples == 3 ? CV_8UC3 : CV_8UC1);
    const size_t rowBytes = image.step[0];
    std::atomic<bool> ok{true};
    const int bands = bandsFor(static_cast<int>(strips));
    // Each band decodes its strips through its own handle of the file.
    tbb::parallel_for(0, bands, [&](int band) {
        // Each band ends where the next begins, so every strip is decoded once. Ten strips in four
        // bands split at 0, 2, 5, 7 and 10.
        const tstrip_t first = static_cast<tstrip_t>(static_cast<uint64_t>(strips) * band / bands);
        const tstrip_t last = static_cast<tstrip_t>(static_cast<uint64_t>(strips) * (band + 1) / bands);
        if (first == last || !ok)
            return;
        TiffPtr t = openTiff(path, "r");
        Layout again;
        if (!t || !readLayout(t.get(), &again) || again.width != layout.width ||
            again.height != layout.height || TIFFNumberOfStrips(t.get()) != strips) {
            ok = false;
            return;
        }
        for (tstrip_t s = first; s < last; ++s) {
            const uint32_t y0 = s * layout.rowsPerStrip;
            // The last strip may be shorter: 100 rows in strips of 64 leave 36.
            const uint32_t rows = std::min(layout.rowsPerStrip, layout.height - y0);
            const tmsize_t size = static_cast<tmsize_t>(rows * rowBytes);
            // Decodes straight into the image, whose freshly allocated rows are continuous. Bands
            // write to separate rows and need no lock.
            if (TIFFReadEncodedStrip(t.get(), s, image.ptr(y0), size) != size) {
                ok = false;
                return;
            }
            if (layout.samples == 3)
                swapRedBlue(image.ptr(y0), static_cast<size_t>(rows) * layout.width);
        }
    });
    return ok ? image : cv::Mat();
}

bool writeTiff(const std::string& path, const cv::Mat& image)
{
    if (image.empty() || image.depth() != CV_8U || (image.channels() != 1 && image.channels() != 3))
        return false;
    const int strips = (image.rows + kStripRows - 1) / kStripRows;
    std::vector<std::vector<char>> encoded(strips);
    std::atomic<bool> ok{true};
    tbb::parallel_for(0, strips, [&](int s) {
        // Each task fills only its own element of encoded, and strips not yet started are skipped
        // after a failure.
        if (ok && !compressStrip(image, s * kStripRows, std::min(kStripRows, image.rows - s * kStripRows),
                                 &encoded[s]))
            ok = false;
    });
    if (!ok)
        return false;
    TiffPtr t = openTiff(path, "w");
    if (!t)
        return false;
    setTags(t.get(), image, image.rows);
    for (int s = 0; s < strips; ++s) {
        const tmsize_t size = static_cast<tmsize_t>(encoded[s].size());
        // The strips are already compressed, so they are stored as they are, in order, through one
        // handle on this thread.
        if (TIFFWriteRawStrip(t.get(), s, encoded[s].data(), size) != size)
            return false;
    }
    // Written explicitly because TIFFClose returns no result and a failure there would go
    // unnoticed.
    return TIFFWriteDirectory(t.get()) != 0;
}

bool mergeFiles(const std::vector<std::string>& slices, int levels, const std::string& output)
{
    if (slices.empty())
        return false;
    // The merge is set up (devices surveyed, working memory planned) from
    // the first slice's header while its pixels are read.
    Layout first;
    {
        TiffPtr t = openTiff(slices.front(), "r");
        if (!t || !readLayout(t.get(), &first))
            return false;
    }
    std::future<bool> setUp = std::async(std::launch::async, [&] {
        return initEdf(static_cast<int>(first.height), static_cast<int>(first.width), first.samples, levels);
    });

    std::deque<std::future<cv::Mat>> reading;
    size_t next = 0;
    auto readAhead = [&] {
        while (reading.size() < kReadAhead && next < slices.size()) {
            const std::string path = slices[next++];
            reading.push_back(std::async(std::launch::async, [path] { return readTiff(path); }));
        }
    };
    // Returns the slices in list order, waiting for the front one if needed, then starts the next
    // read. It must be called at most once per slice, as front() needs a non-empty queue.
    auto take = [&] {
        readAhead();
        cv::Mat slice = reading.front().get();
        reading.pop_front();
        readAhead();
        return slice;
    };

    cv::Mat running = take();
    // The set-up must have finished before the first edfCalc.
    const bool ready = setUp.get();
    // The merge was set up from the header alone, so the decoded image is checked against it.
    bool ok = ready && !running.empty() && running.rows == static_cast<int>(first.height) &&
              running.cols == static_cast<int>(first.width);
    // edfCalc writes into existing memory of the right size. Swapping after each merge turns the
    // result into the next input without copying pixels; a single slice skips the loop and is
    // written unmerged.
    cv::Mat out(running.size(), running.type());
    for (size_t i = 1; i < slices.size() && ok; ++i) {
        const cv::Mat slice = take();
        ok =
            slice.size() == running.size() && slice.type() == running.type() && edfCalc(running, slice, &out);
        std::swap(running, out);
    }
    if (ready)
        uinitEdf();
    // Reads still running finish before their futures go.
    reading.clear();
    return ok && writeTiff(output, running);
}

} // namespace bench
