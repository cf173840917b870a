#include "TiffReading.h"

#include "DisplayConversion.h"
#include "TiffDataCheck.h"

#include <QFile>
#include <QLoggingCategory>

#include <opencv2/core.hpp>

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <vector>

Q_LOGGING_CATEGORY(lcTiff, "vistrand.formatbridge.tiff", QtWarningMsg)

namespace formatbridge {

namespace {

// libtiff reports through per-handle callbacks so that no process-wide
// handler is changed; messages go to the debug log only.
int QuietHandler(TIFF*, void*, const char* module, const char* fmt, va_list ap)
{
    char text[512];
    std::vsnprintf(text, sizeof text, fmt, ap);
    qCDebug(lcTiff, "%s: %s", module ? module : "libtiff", text);
    return 1;
}

struct TiffCloser
{
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

TiffPtr OpenTiff(const QString& path)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, QuietHandler, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, QuietHandler, nullptr);
    TiffPtr tif(TIFFOpenExt(QFile::encodeName(path).constData(), "r", options));
    TIFFOpenOptionsFree(options);
    return tif;
}

struct PageInfo
{
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t samples = 1;
    uint16_t bits = 1;
    uint16_t format = SAMPLEFORMAT_UINT;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
};

bool ReadPageInfo(TIFF* tif, PageInfo& info)
{
    if (!TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &info.width) ||
        !TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &info.height))
        return false;
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &info.samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &info.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &info.format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &info.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PHOTOMETRIC, &info.photometric);
    // A pixel of more samples than a matrix has channels (libtiff allows
    // up to 65535) cannot be read: its matrix type would wrap to a
    // narrower one.
    if (info.width == 0 || info.height == 0 || info.samples == 0 || info.samples > CV_CN_MAX)
        return false;
    return qint64(info.width) * qint64(info.height) <= kMaxPixels;
}

// The page header, and the page's strips or tiles checked against the file
// before anything of the page's size is allocated; a damaged page is logged.
bool ReadDecodablePageInfo(TIFF* tif, PageInfo& info, const QString& path, int page)
{
    if (!ReadPageInfo(tif, info)) {
        qCWarning(lcTiff, "%s page %d: no readable image header", qPrintable(path), page);
        return false;
    }
    QString reason;
    if (!TiffPageDataFits(tif, reason)) {
        qCWarning(lcTiff, "%s page %d: damaged: %s", qPrintable(path), page, qPrintable(reason));
        return false;
    }
    return true;
}

// Pages of up to 8 bits per sample: libtiff's RGBA reader handles every
// photometric interpretation, palette and compression. It stops at the first
// strip or tile that cannot be read, so a cut-off page gives no picture
// rather than whatever the buffer held. Its colour comes premultiplied by
// alpha, and the picture says so (pages with unassociated alpha are read as
// stored instead, see ReadStoredAlphaPage).
QImage ReadRgbaPage(TIFF* tif, const PageInfo& info)
{
    QImage image(int(info.width), int(info.height), QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull() || image.bytesPerLine() != int(info.width) * 4)
        return QImage();
    // Each uint32 holds R, G, B, A in its bytes from low to high: RGBA8888 in memory.
    auto* raster = reinterpret_cast<uint32_t*>(image.bits());
    if (!TIFFReadRGBAImageOriented(tif, info.width, info.height, raster, ORIENTATION_TOPLEFT, 1))
        return QImage();
    if (info.samples == 1 && info.photometric != PHOTOMETRIC_PALETTE)
        return image.convertToFormat(QImage::Format_Grayscale8);
    // Grey or colour with extra samples keeps alpha (opaque when there is none).
    const bool extra = info.photometric != PHOTOMETRIC_PALETTE && (info.samples == 2 || info.samples >= 4);
    return extra ? image : image.convertToFormat(QImage::Format_RGB888);
}

// Whether the page's first extra sample is alpha not premultiplied into
// the colour (ExtraSamples = 2, as tifffile and Pillow write RGBA).
bool HasUnassociatedAlpha(TIFF* tif, const PageInfo& info)
{
    const int colour = info.photometric == PHOTOMETRIC_RGB ? 3 : info.photometric == PHOTOMETRIC_MINISBLACK ? 1 : 0;
    if (colour == 0 || info.samples <= colour)
        return false;
    uint16_t count = 0;
    uint16_t* types = nullptr;
    return TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &types) && count > 0 && types &&
           types[0] == EXTRASAMPLE_UNASSALPHA;
}

bool ReadPixels(TIFF* tif, const PageInfo& info, cv::Mat& mat, uint16_t sample);

// 8-bit grey or RGB with unassociated alpha: the samples as stored, alpha
// beside them (libtiff's RGBA reader would premultiply the colour, zeroing it
// wherever alpha is 0). The picture is not premultiplied.
QImage ReadStoredAlphaPage(TIFF* tif, const PageInfo& info)
{
    const int colour = info.photometric == PHOTOMETRIC_RGB ? 3 : 1;
    std::vector<cv::Mat> planes; // colour samples, then alpha
    if (info.planar == PLANARCONFIG_SEPARATE) {
        for (int s = 0; s <= colour; ++s) {
            cv::Mat plane(int(info.height), int(info.width), CV_8UC1);
            if (!ReadPixels(tif, info, plane, uint16_t(s)))
                return QImage();
            planes.push_back(plane);
        }
    } else {
        cv::Mat all(int(info.height), int(info.width), CV_8UC(info.samples));
        if (!ReadPixels(tif, info, all, 0))
            return QImage();
        std::vector<cv::Mat> samples;
        cv::split(all, samples);
        planes.assign(samples.begin(), samples.begin() + colour + 1);
    }
    QImage image(int(info.width), int(info.height), QImage::Format_RGBA8888);
    if (image.isNull())
        return QImage();
    cv::Mat rgba(image.height(), image.width(), CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    const std::vector<cv::Mat> order = colour == 3 ? planes
                                                   : std::vector<cv::Mat>{planes[0], planes[0], planes[0], planes[1]};
    cv::merge(order, rgba);
    return image;
}

int CvDepth(const PageInfo& info)
{
    switch (info.bits) {
    case 16:
        return info.format == SAMPLEFORMAT_INT ? CV_16S : CV_16U;
    case 32:
        return info.format == SAMPLEFORMAT_IEEEFP ? CV_32F : CV_32S;
    case 64:
        return info.format == SAMPLEFORMAT_IEEEFP ? CV_64F : -1;
    default:
        return -1;
    }
}

// Reads sample plane `sample` (separate planes) or all samples (contiguous)
// into `mat`, whose row holds width x samplesPerRow samples.
bool ReadPixels(TIFF* tif, const PageInfo& info, cv::Mat& mat, uint16_t sample)
{
    const size_t rowBytes = mat.cols * mat.elemSize();
    if (TIFFIsTiled(tif)) {
        uint32_t tileW = 0, tileH = 0;
        TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileW);
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileH);
        const tmsize_t tileSize = TIFFTileSize(tif);
        const size_t tileRowBytes = size_t(tileW) * mat.elemSize();
        if (tileW == 0 || tileH == 0 || tileSize <= 0 || size_t(tileSize) < tileRowBytes * tileH)
            return false;
        std::vector<uchar> tile(static_cast<size_t>(tileSize));
        for (uint32_t y = 0; y < info.height; y += tileH) {
            for (uint32_t x = 0; x < info.width; x += tileW) {
                if (TIFFReadTile(tif, tile.data(), x, y, 0, sample) < 0)
                    return false;
                const uint32_t rows = std::min(tileH, info.height - y);
                const size_t bytes = std::min<size_t>(tileW, info.width - x) * mat.elemSize();
                for (uint32_t r = 0; r < rows; ++r)
                    std::memcpy(mat.ptr(int(y + r)) + x * mat.elemSize(), tile.data() + r * tileRowBytes,
                                bytes);
            }
        }
        return true;
    }
    if (TIFFScanlineSize(tif) < tmsize_t(rowBytes))
        return false;
    std::vector<uchar> line(static_cast<size_t>(TIFFScanlineSize(tif)));
    for (uint32_t row = 0; row < info.height; ++row) {
        if (TIFFReadScanline(tif, line.data(), row, sample) < 0)
            return false;
        std::memcpy(mat.ptr(int(row)), line.data(), rowBytes);
    }
    return true;
}

// Grey, or the first three colour samples in blue, green, red order, of a
// page whose samples have the OpenCV depth `depth`; empty on a read error.
cv::Mat ReadSamples(TIFF* tif, const PageInfo& info, int depth)
{
    const int shown = info.samples >= 3 ? 3 : 1;
    cv::Mat out;
    if (info.planar == PLANARCONFIG_SEPARATE && info.samples > 1) {
        std::vector<cv::Mat> planes;
        for (int s = 0; s < shown; ++s) {
            cv::Mat plane(int(info.height), int(info.width), depth);
            if (!ReadPixels(tif, info, plane, uint16_t(s)))
                return cv::Mat();
            planes.push_back(plane);
        }
        if (shown == 3)
            std::swap(planes[0], planes[2]); // RGB -> BGR
        cv::merge(planes, out);
    } else {
        cv::Mat all(int(info.height), int(info.width), CV_MAKETYPE(depth, info.samples));
        if (!ReadPixels(tif, info, all, 0))
            return cv::Mat();
        out = cv::Mat(all.size(), CV_MAKETYPE(depth, shown));
        const int bgr[] = {0, 2, 1, 1, 2, 0};
        const int grey[] = {0, 0};
        cv::mixChannels(&all, 1, &out, 1, shown == 3 ? bgr : grey, size_t(shown));
    }
    return out;
}

// Pages of 16, 32 or 64 bits per sample: grey or the first three colour
// samples, stretched to 8 bits for display.
QImage ReadDeepPage(TIFF* tif, const PageInfo& info)
{
    const int depth = CvDepth(info);
    if (depth < 0)
        return QImage();
    const cv::Mat display = ReadSamples(tif, info, depth);
    if (display.empty())
        return QImage();
    QImage image = MatToDisplayImage(display);
    if (display.channels() == 1 && info.photometric == PHOTOMETRIC_MINISWHITE)
        image.invertPixels();
    return image;
}

} // namespace

QImage ReadTiffPage(const QString& path, int page)
{
    TiffPtr tif = OpenTiff(path);
    if (!tif)
        return QImage();
    if (page > 0 && !TIFFSetDirectory(tif.get(), tdir_t(page)))
        return QImage();
    PageInfo info;
    if (!ReadDecodablePageInfo(tif.get(), info, path, page))
        return QImage();
    QImage image;
    if (info.bits == 8 && info.format != SAMPLEFORMAT_IEEEFP && HasUnassociatedAlpha(tif.get(), info))
        image = ReadStoredAlphaPage(tif.get(), info);
    else if (info.bits <= 8 && info.format != SAMPLEFORMAT_IEEEFP)
        image = ReadRgbaPage(tif.get(), info);
    else
        image = ReadDeepPage(tif.get(), info);
    if (image.isNull())
        qCWarning(lcTiff, "%s page %d: the pixel data is damaged, cut off or of an unsupported layout",
                  qPrintable(path), page);
    return image;
}

bool ReadTiffSize(const QString& path, QSize& size)
{
    TiffPtr tif = OpenTiff(path);
    PageInfo info;
    if (!tif || !ReadPageInfo(tif.get(), info))
        return false;
    size = QSize(int(info.width), int(info.height));
    return true;
}

bool ReadTiffSampleBytes(const QString& path, int& bytesPerPixel)
{
    TiffPtr tif = OpenTiff(path);
    PageInfo info;
    if (!tif || !ReadPageInfo(tif.get(), info))
        return false;
    bytesPerPixel = std::max(1, int(info.samples) * ((int(info.bits) + 7) / 8));
    return true;
}

namespace {

// One page as a matrix with its own sample depth: grey, or colour in blue,
// green, red order (extra samples dropped). Pages of up to 8 bits per sample
// in other layouts (palette, bilevel, YCbCr) go through libtiff's RGBA reader.
cv::Mat ReadPageMat(TIFF* tif, const PageInfo& info)
{
    const int shown = info.samples >= 3 ? 3 : 1;
    const bool plainEight = info.bits == 8 && info.format != SAMPLEFORMAT_IEEEFP &&
                            (info.photometric == PHOTOMETRIC_MINISBLACK || info.photometric == PHOTOMETRIC_RGB);
    const int depth = plainEight ? CV_8U : CvDepth(info);
    if (depth < 0) {
        if (info.bits > 8 || info.format == SAMPLEFORMAT_IEEEFP)
            return cv::Mat();
        return PictureToMat(ReadRgbaPage(tif, info));
    }
    cv::Mat out = ReadSamples(tif, info, depth);
    if (out.empty())
        return out;
    if (shown == 1 && info.photometric == PHOTOMETRIC_MINISWHITE && depth == CV_8U)
        cv::bitwise_not(out, out);
    return out;
}

} // namespace

cv::Mat ReadTiffPageMatrix(const QString& path, int page)
{
    TiffPtr tif = OpenTiff(path);
    if (!tif || (page > 0 && !TIFFSetDirectory(tif.get(), tdir_t(page))))
        return cv::Mat();
    PageInfo info;
    if (!ReadDecodablePageInfo(tif.get(), info, path, page))
        return cv::Mat();
    cv::Mat mat = ReadPageMat(tif.get(), info);
    if (mat.empty())
        qCWarning(lcTiff, "%s page %d: the pixel data is damaged, cut off or of an unsupported layout",
                  qPrintable(path), page);
    return mat;
}

bool ReadTiffPages(const QString& path, std::vector<cv::Mat>& pages, qint64 byteBudget)
{
    TiffPtr tif = OpenTiff(path);
    if (!tif)
        return false;
    // Sizes of every page first: nothing is decoded when one page is damaged
    // or the pages together would not fit into the budget.
    qint64 total = 0;
    int count = 0;
    do {
        PageInfo info;
        if (!ReadDecodablePageInfo(tif.get(), info, path, count))
            return false;
        const int bytes = info.bits <= 8 ? 1 : (info.bits + 7) / 8;
        total += qint64(info.width) * info.height * (info.samples >= 3 ? 3 : 1) * bytes;
        if (total > byteBudget)
            return false;
        ++count;
    } while (TIFFReadDirectory(tif.get()));
    std::vector<cv::Mat> read;
    for (int page = 0; page < count; ++page) {
        if (!TIFFSetDirectory(tif.get(), tdir_t(page)))
            return false;
        PageInfo info;
        if (!ReadPageInfo(tif.get(), info))
            return false;
        cv::Mat mat = ReadPageMat(tif.get(), info);
        if (mat.empty())
            return false;
        read.push_back(mat);
    }
    pages.insert(pages.end(), read.begin(), read.end());
    return true;
}

} // namespace formatbridge
