#include "CommonImageReading.h"

#include "DisplayConversion.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace formatbridge {

namespace {

struct JpegErrors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged = false;
    char message[JMSG_LENGTH_MAX] = {};
};

[[noreturn]] void StopOnError(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// libjpeg only warns about missing or corrupt entropy-coded data and fills
// the rest of the picture with grey; those warnings mark the file as damaged
// and end the reading.
// Harmless ones (extra bytes before a marker, unknown JFIF versions) pass.
void NoteWarning(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        if (!errors->damaged) {
            (*cinfo->err->format_message)(cinfo, errors->message);
            errors->damaged = true;
        }
        // A damaged file gives no picture, so reading stops here: past the
        // end of a file libjpeg would otherwise hand out two-byte end marks
        // one read at a time until a length from the file is used up.
        std::longjmp(errors->jump, 1);
    default:
        break;
    }
}

// True when a file of `fileBytes` can hold the entropy-coded data of every
// 8x8 block its frame header claims. With Huffman coding each block costs at
// least a bit (its DC difference, and in sequential files its end of block),
// so a file far too short for its blocks is damaged; the limit leaves room
// for progressive files with some components never coded. Arithmetic coding
// spends well under a bit on a flat block (a flat 8000 x 8000 picture fits
// into 200 bytes) and decodes garbage as flat, so there a byte may stand for
// at most 2048 blocks: a flat 4000 x 4000 picture (128 bytes) still opens, a
// few hundred bytes claiming 8000 x 8000 do not, and any picture with
// content is far inside the limit.
bool BlocksFitFile(const jpeg_decompress_struct& cinfo, qint64 fileBytes)
{
    qint64 blocks = 0;
    for (int c = 0; c < cinfo.num_components; ++c)
        blocks += qint64(cinfo.comp_info[c].width_in_blocks) * cinfo.comp_info[c].height_in_blocks;
    const qint64 blocksPerByte = cinfo.arith_code ? 2048 : 32;
    return blocks / blocksPerByte <= fileBytes;
}

qint64 FileBytes(std::FILE* file)
{
    struct stat status;
    return fstat(fileno(file), &status) == 0 ? qint64(status.st_size) : 0;
}

// Only plain data lives in this frame: libjpeg leaves it by longjmp on an
// error. `size` gets the picture size from the frame header; without an
// `image` (the caller's) nothing more is read.
bool DecodeJpeg(std::FILE* file, QImage* image, QSize& size, JpegErrors& errors)
{
    jpeg_decompress_struct cinfo;
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = StopOnError;
    errors.base.emit_message = NoteWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    size = QSize(int(cinfo.image_width), int(cinfo.image_height));
    if (!image) {
        jpeg_destroy_decompress(&cinfo);
        return !errors.damaged && !size.isEmpty();
    }
    if (qint64(cinfo.image_width) * cinfo.image_height > kMaxPixels) {
        std::snprintf(errors.message, sizeof errors.message, "%ux%u pixels are more than can be shown",
                      cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    const qint64 fileBytes = FileBytes(file);
    if (!BlocksFitFile(cinfo, fileBytes)) {
        std::snprintf(errors.message, sizeof errors.message,
                      "the file of %lld bytes is far too short for a %ux%u picture: it is damaged",
                      static_cast<long long>(fileBytes), cinfo.image_width, cinfo.image_height);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    QImage::Format format = QImage::Format_RGB888;
    switch (cinfo.num_components) {
    case 1:
        cinfo.out_color_space = JCS_GRAYSCALE;
        format = QImage::Format_Grayscale8;
        break;
    case 4:
        cinfo.out_color_space = JCS_CMYK; // four bytes a pixel, turned into RGB below
        format = QImage::Format_RGB32;
        break;
    default:
        cinfo.out_color_space = JCS_RGB;
        break;
    }
    jpeg_start_decompress(&cinfo);
    *image = QImage(int(cinfo.output_width), int(cinfo.output_height), format);
    if (image->isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "no memory for the picture");
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image->scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (format == QImage::Format_RGB32) {
        // Adobe's CMYK JPEGs store inverted inks: the value is the share of white.
        for (int y = 0; y < image->height(); ++y) {
            uchar* px = image->scanLine(y);
            auto* out = reinterpret_cast<QRgb*>(px);
            for (int x = 0; x < image->width(); ++x, px += 4) {
                const int k = px[3];
                out[x] = qRgb(k * px[0] / 255, k * px[1] / 255, k * px[2] / 255);
            }
        }
    }
    return !errors.damaged;
}

quint32 Le32(const uchar* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

quint16 Le16(const uchar* p)
{
    return quint16(p[0] | p[1] << 8);
}

quint32 Be32(const uchar* p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | quint32(p[3]);
}

// Walks a run-length coded BMP stream to its end-of-picture mark.
bool RunLengthStreamIsWhole(const QByteArray& data, qint64 offset, bool fourBit)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qint64 size = data.size();
    qint64 at = offset;
    while (at + 2 <= size) {
        const int count = p[at], code = p[at + 1];
        at += 2;
        if (count > 0)
            continue; // a run of one value
        if (code == 1)
            return true; // end of picture
        if (code == 0)
            continue; // end of line
        if (code == 2) {
            at += 2; // move by dx, dy
            continue;
        }
        const qint64 bytes = fourBit ? (code + 1) / 2 : code; // literal pixels, padded to even
        at += bytes + (bytes & 1);
    }
    return false;
}

} // namespace

PictureKind PictureKindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("jpe"))
        return PictureKind::Jpeg;
    if (suffix == QLatin1String("bmp"))
        return PictureKind::Bmp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureKind::Other;
    const QByteArray start = file.read(4);
    if (start.startsWith("\xFF\xD8\xFF"))
        return PictureKind::Jpeg;
    if (start.startsWith("BM"))
        return PictureKind::Bmp;
    if (start == "\x89PNG")
        return PictureKind::Png;
    return PictureKind::Other;
}

QImage ReadJpegPicture(const QString& path, QString& reason)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file) {
        reason = QStringLiteral("cannot be opened");
        return QImage();
    }
    QImage image;
    QSize size;
    JpegErrors errors;
    const bool good = DecodeJpeg(file, &image, size, errors);
    std::fclose(file);
    if (!good) {
        reason = QString::fromLocal8Bit(errors.message);
        return QImage();
    }
    return image;
}

bool ReadJpegSize(const QString& path, QSize& size)
{
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;
    JpegErrors errors;
    const bool good = DecodeJpeg(file, nullptr, size, errors);
    std::fclose(file);
    return good;
}

namespace {

// Deflate turns at most about 1032 bytes out of one (a 258-byte match for
// two bits), and every PNG row starts with a filter byte; interlaced
// pictures need a little more than the plain rows, so those pass too. Only
// the chunk headers are read: a large picture is not read twice.
bool PngDataFits(QFile& file, QString& reason)
{
    const QByteArray head = file.read(33);
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 33 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR") {
        reason = QStringLiteral("no PNG header");
        return false;
    }
    const qint64 width = Be32(p + 16), height = Be32(p + 20);
    const int bits = p[24];
    int channels = 1; // grey or palette
    switch (p[25]) {
    case 2:
        channels = 3;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        break;
    }
    // Compressed bytes of every IDAT chunk, as far as the file holds them.
    const qint64 size = file.size();
    qint64 compressed = 0;
    for (qint64 at = 8; at + 8 <= size && file.seek(at);) {
        const QByteArray chunk = file.read(8);
        if (chunk.size() < 8)
            break;
        const qint64 length = Be32(reinterpret_cast<const uchar*>(chunk.constData()));
        const QByteArray type = chunk.mid(4, 4);
        if (type == "IDAT")
            compressed += std::min(length, size - at - 8);
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    const double rows = double(height) * (1.0 + std::ceil(double(width) * channels * bits / 8.0));
    if (double(compressed) * 1032.0 < rows) {
        reason = QStringLiteral("%1 bytes of compressed pixel data cannot hold %2 x %3 pixels")
                     .arg(compressed)
                     .arg(width)
                     .arg(height);
        return false;
    }
    return true;
}

bool BmpIsWhole(const QByteArray& data, QString& reason)
{
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    if (data.size() < 26 || p[0] != 'B' || p[1] != 'M') {
        reason = QStringLiteral("no BMP file header");
        return false;
    }
    const qint64 offset = Le32(p + 10);
    const quint32 infoSize = Le32(p + 14);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    if (infoSize == 12) { // OS/2 core header
        width = Le16(p + 18);
        height = Le16(p + 20);
        bits = Le16(p + 24);
    } else {
        if (data.size() < 34) {
            reason = QStringLiteral("the picture header is cut off");
            return false;
        }
        width = qint32(Le32(p + 18));
        height = qint32(Le32(p + 22));
        bits = Le16(p + 28);
        compression = Le32(p + 30);
    }
    height = qAbs(height); // negative: rows stored top down
    if (width <= 0 || height == 0 || offset >= data.size()) {
        reason = QStringLiteral("no pixel data");
        return false;
    }
    switch (compression) {
    case 0: // plain rows, padded to four bytes
    case 3: // plain rows with bit fields
    case 6: {
        // Width, height and depth come from the header: the size they give
        // is compared by division, as their product may not fit 64 bits.
        const qint64 rowBytes = (width * bits + 31) / 32 * 4;
        const qint64 available = data.size() - offset;
        if (rowBytes > available / height || rowBytes * height > available) {
            reason = QStringLiteral("%1 of %2 bytes of pixel data are in the file")
                         .arg(available)
                         .arg(QString::number(double(rowBytes) * double(height), 'f', 0));
            return false;
        }
        return true;
    }
    case 1:
    case 2:
        if (!RunLengthStreamIsWhole(data, offset, compression == 2)) {
            reason = QStringLiteral("the run-length coded pixel data ends before its end mark");
            return false;
        }
        return true;
    default:
        return true; // embedded JPEG or PNG: their decoders check them
    }
}

// Any other picture Qt knows, by its header size against the file: at most
// 8 pixels a byte for the formats of plain samples or text (PBM's bits), 4096
// for the compressed or drawn ones. Pictures Qt does not know are left to
// their decoder.
bool OtherDataFits(const QString& path, QString& reason)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid())
        return true;
    const QByteArray format = reader.format();
    const bool plain = format == "pbm" || format == "pgm" || format == "ppm" || format == "xbm" || format == "xpm";
    const qint64 bytes = QFileInfo(path).size();
    if (qint64(size.width()) * size.height() > bytes * (plain ? 8 : 4096)) {
        reason = QStringLiteral("a %1 file of %2 bytes cannot hold %3 x %4 pixels")
                     .arg(QString::fromLatin1(format))
                     .arg(bytes)
                     .arg(size.width())
                     .arg(size.height());
        return false;
    }
    return true;
}

} // namespace

bool PictureDataFits(const QString& path, PictureKind kind, QString& reason)
{
    if (kind == PictureKind::Jpeg)
        return true; // measured as it is decoded
    if (kind == PictureKind::Other)
        return OtherDataFits(path, reason);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = QStringLiteral("cannot be opened");
        return false;
    }
    return kind == PictureKind::Bmp ? BmpIsWhole(file.readAll(), reason) : PngDataFits(file, reason);
}

QImage StretchDeepColour(const QImage& image)
{
    const QImage deep = image.convertToFormat(QImage::Format_RGBA64);
    // Four 16-bit samples a pixel in red, green, blue, alpha order.
    const cv::Mat rgba(deep.height(), deep.width(), CV_16UC4, const_cast<uchar*>(deep.constBits()),
                       size_t(deep.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(rgba, bgr, cv::COLOR_RGBA2BGR);
    QImage out = MatToDisplayImage(bgr);
    if (!image.hasAlphaChannel() || out.isNull())
        return out;
    out = out.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const quint16*>(deep.constScanLine(y));
        uchar* px = out.scanLine(y);
        for (int x = 0; x < out.width(); ++x)
            px[4 * x + 3] = uchar((in[4 * x + 3] * 255 + 32767) / 65535);
    }
    return out;
}

} // namespace formatbridge
