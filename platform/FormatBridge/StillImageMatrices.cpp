// Still images and multi-frame files as OpenCV matrices for the image model.
#include "FormatBridge.h"

#include "CommonImageReading.h"
#include "DicomReading.h"
#include "DisplayConversion.h"
#include "HvrLayout.h"
#include "MemoryBudget.h"
#include "TiffReading.h"

#include "PrismDoc.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>

#include <opencv2/core.hpp>
#include "MediaCodecs.h"
#include <opencv2/imgproc.hpp>

#include <exception>
#include <memory>

// Turns picture files into OpenCV matrices, either one picture or a whole sequence of frames.
// ReadImage picks a decoder by file suffix first and by file content second, then brings the
// result to one of four sample depths. The vector methods pass their path to the SPE, TIFF and HVR
// readers above them, which append to the caller's list only after every requested frame was read.
// The SPE and HVR readers hold the header's sizes against the pixel limit and the free memory
// before they build a matrix. Nothing is kept between calls.
Q_LOGGING_CATEGORY(lcStillMat, "vistrand.formatbridge.matrices", QtWarningMsg)

namespace formatbridge {
namespace {

// Added to the frame bytes when the header's claims are compared with the file size; a shorter
// file is refused before it is parsed.
constexpr qint64 kSpeHeaderBytes = 4100;

// Grey stays grey, colour becomes blue, green, red without alpha.
cv::Mat DropAlpha(const cv::Mat& image)
{
    cv::Mat out;
    if (image.empty())
        return out; // a failed decode can leave an empty matrix of four channels
    switch (image.channels()) {
    case 2: {
        const int from[] = {0, 0};
        // mixChannels does not allocate its output, so the one-channel matrix must exist before
        // the call.
        out.create(image.size(), CV_MAKETYPE(image.depth(), 1));
        cv::mixChannels(&image, 1, &out, 1, from, 1);
        return out;
    }
    case 4:
        cv::cvtColor(image, out, cv::COLOR_BGRA2BGR);
        return out;
    default:
        // Shares the pixels with the argument instead of copying them.
        return image;
    }
}

// Frames of an SPE file: `first` only the first one, else all of them.
bool ReadSpeFrames(const QString& path, QVector<cv::Mat>& frames, QString* expansion, bool first)
{
    const qint64 fileSize = QFileInfo(path).size();
    if (fileSize < kSpeHeaderBytes)
        return false;
    PrismDoc doc;
    PrismDoc::METADATA meta;
    try {
        if (!doc.LoadPrismDoc(path))
            return false;
        meta = *static_cast<const PrismDoc::METADATA*>(doc.GetMetadata());
    } catch (const std::exception&) {
        return false;
    }
    // Widened before multiplying, so two large header values cannot overflow; the pixel limit then
    // bounds the byte counts below.
    const qint64 pixels = qint64(meta.width) * meta.height;
    if (meta.width == 0 || meta.height == 0 || meta.frameCount == 0 || pixels > kMaxPixels)
        return false;
    const qint64 count = first ? 1 : meta.frameCount;
    // The values are held as 32-bit integers, whatever their size in the file.
    const qint64 bytes = pixels * 4 * count;
    // The last frame needs only its own pixels, not a full stride. Three frames of 100 x 100
    // two-byte values with a stride of 20064 need 2 * 20064 + 20000 = 60128 bytes after the
    // header.
    const qint64 inFile = qint64(meta.frameStride) * (count - 1) + pixels * meta.bytesPerValue;
    if (kSpeHeaderBytes + inFile > fileSize) {
        qCWarning(lcStillMat, "SPE file %s: %lld frames do not fit into the file", qPrintable(path),
                  static_cast<long long>(count));
        return false;
    }
    if (bytes > AvailableMemoryBytes()) {
        qCWarning(lcStillMat, "SPE file %s: %lld bytes of frames exceed the free memory", qPrintable(path),
                  static_cast<long long>(bytes));
        return false;
    }
    QVector<cv::Mat> read;
    for (qint64 i = 0; i < count; ++i) {
        std::unique_ptr<int[]> values;
        try {
            values.reset(doc.GetFrameByIndex(int(i)));
        } catch (const std::exception&) {
            return false;
        }
        if (!values)
            return false;
        // The matrix only borrows the buffer, which is freed at the end of this pass, so the clone
        // is what survives.
        read.push_back(cv::Mat(meta.height, meta.width, CV_32SC1, values.get()).clone());
    }
    // Appended in one step at the end: a failure at a later frame leaves the caller's list as it
    // was, and frames already in it stay in front.
    frames += read;
    // The field is padded with spaces (86 of them when no formula was set):
    // the formula is what stands between them.
    if (expansion)
        *expansion = QString::fromStdString(meta.xCalibrationExpansion).trimmed();
    return true;
}

bool ReadHvrFrames(const QString& path, QVector<cv::Mat>& frames, bool first)
{
    QFile file(path);
    HvrLayout layout;
    if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout))
        return false;
    if (layout.channels == 4 || qint64(layout.width) * layout.height > kMaxPixels)
        return false;
    const qint64 count = first ? 1 : layout.frameCount;
    const int type = CV_MAKETYPE(layout.elementBytes == 2 ? CV_16U : CV_8U, layout.channels);
    // Bytes of a row without the file's padding, because the clones counted here are stored
    // packed; widthStep is used only for reading.
    const qint64 rowBytes = qint64(layout.width) * layout.channels * layout.elementBytes;
    const qint64 bytes = rowBytes * layout.height * count;
    if (bytes > AvailableMemoryBytes()) {
        qCWarning(lcStillMat, "raw sequence %s: %lld bytes of frames exceed the free memory", qPrintable(path),
                  static_cast<long long>(bytes));
        return false;
    }
    QVector<cv::Mat> read;
    QByteArray pixels;
    for (qint64 i = 0; i < count; ++i) {
        // Frames lie blockSize apart, with pixels headerSize into each block: with 1000 and 80,
        // frame 2 starts at byte 2080.
        if (!file.seek(i * layout.blockSize + layout.headerSize))
            return false;
        pixels = file.read(qint64(layout.widthStep) * layout.height);
        // A short read means the file ends inside this frame, and the whole call fails rather than
        // returning part of a sequence.
        if (pixels.size() != qint64(layout.widthStep) * layout.height)
            return false;
        // Stepping by widthStep skips the row padding. The clone is needed because the next pass
        // replaces the buffer under this view.
        cv::Mat view(layout.height, layout.width, type, pixels.data(), size_t(layout.widthStep));
        read.push_back(view.clone());
    }
    frames += read;
    return true;
}

bool ReadTiffFrames(const QString& path, QVector<cv::Mat>& frames)
{
    std::vector<cv::Mat> pages;
    if (!ReadTiffPages(path, pages, AvailableMemoryBytes()))
        return false;
    for (const cv::Mat& page : pages)
        frames.push_back(page);
    return true;
}

} // namespace
} // namespace formatbridge

using namespace formatbridge;

namespace {

// "DICM" after the 128-byte preamble: a DICOM file, whatever its name.
bool HasDicomPreamble(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(128))
        return false;
    // A file with fewer than 132 bytes yields a shorter array here, which compares unequal.
    return file.read(4) == QByteArrayLiteral("DICM");
}

} // namespace

bool FormatBridge::ReadImage(const QString& path, cv::Mat& image, int /*mode*/)
{
    // Released first, so that a false return never leaves the caller with the previous picture.
    image.release();
    const QString suffix = QFileInfo(path).suffix().toLower();
    QVector<cv::Mat> frames;
    if (suffix == QLatin1String("spe")) {
        // On success with `first` set the list holds exactly one frame, so front() is valid.
        if (ReadSpeFrames(path, frames, nullptr, true))
            image = frames.front();
    } else if (suffix == QLatin1String("hvr")) {
        if (ReadHvrFrames(path, frames, true))
            image = frames.front();
    } else if (suffix == QLatin1String("dcm")) {
        image = PictureToMat(ReadDicomImage(path));
    } else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff")) {
        // libtiff directly: every layout, and a cut-off page is refused.
        image = ReadTiffPageMatrix(path, 0);
    } else if (const PictureKind kind = PictureKindOf(path); kind == PictureKind::Jpeg) {
        QString reason;
        image = PictureToMat(ReadJpegPicture(path, reason));
        if (image.empty())
            qCWarning(lcStillMat, "%s: no picture: %s", qPrintable(path), qPrintable(reason));
    } else if (HasDicomPreamble(path)) {
        // OpenCV would hand a DICOM file of another name to GDCM, which
        // allocates whatever element lengths the file states.
        image = PictureToMat(ReadDicomImage(path));
    } else {
        QString reason;
        // `kind` comes from the JPEG condition above and is still in scope in this branch. The
        // check runs before OpenCV decodes anything.
        if (!PictureDataFits(path, kind, reason)) {
            qCWarning(lcStillMat, "%s: no picture: %s", qPrintable(path), qPrintable(reason));
            return false;
        }
        // IMREAD_UNCHANGED keeps the stored depth but also any alpha channel, which DropAlpha then
        // removes.
        image = DropAlpha(mediacodecs::ReadImage(QFile::encodeName(path).toStdString(), cv::IMREAD_UNCHANGED));
    }
    // Other depths, such as signed 16-bit or double TIFF samples, become 32-bit float without
    // scaling: -200 stays -200.0.
    if (!image.empty() && image.depth() != CV_8U && image.depth() != CV_16U && image.depth() != CV_32S &&
        image.depth() != CV_32F) {
        cv::Mat converted;
        image.convertTo(converted, CV_MAKETYPE(CV_32F, image.channels()));
        image = converted;
    }
    if (image.empty())
        qCDebug(lcStillMat, "no picture in %s", qPrintable(path));
    return !image.empty();
}

bool FormatBridge::GetSpeMatVector(const QString& path, QVector<cv::Mat>& frames, QString& expansion)
{
    // Cleared up front, so a failed read leaves no formula from an earlier file.
    expansion.clear();
    return ReadSpeFrames(path, frames, &expansion, false);
}

bool FormatBridge::GetTIFMatVector(const QString& path, QVector<cv::Mat>& frames)
{
    // Pages keep their own depth here; the conversion to float in ReadImage is not applied.
    return ReadTiffFrames(path, frames);
}

bool FormatBridge::GetHvrMatVector(const QString& path, QVector<cv::Mat>& frames)
{
    return ReadHvrFrames(path, frames, false);
}

int FormatBridge::GetHvrImageDepth(const QString& path)
{
    QFile file(path);
    HvrLayout layout;
    if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout))
        return 0;
    const int most = layout.elementBytes * 8;
    // A stated depth counts only if it fits the stored element: two-byte elements with depth 12
    // give 12, with depth 0 they give 16, and one-byte elements with depth 12 give 8. Zero is
    // returned only for an unreadable file.
    if (layout.depth == 0 || layout.depth > most)
        return most;
    return layout.depth;
}
