/*
 * Turns a raw frame sequence on disk into a display picture, a frame count, copies of the frame
 * records or a text of missing frame indices. The calls that take a path open the file afresh
 * through OpenHvr, which has ReadHvrLayout check the first record, and then reach frame n by
 * seeking to n * blockSize. The first record thus speaks for the whole file; IsHvrBlockOf tests a
 * later block against it. Nothing is remembered between calls.
 */
#include "FormatBridge.h"

#include "DisplayConversion.h"
#include "HvrLayout.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <opencv2/core.hpp>

#include <cstring>
#include <memory>

namespace formatbridge {

// Takes the low byte first whatever the byte order of the host, and needs no alignment of `p`: the
// bytes 0x34 0x12 give 0x1234.
quint16 ReadU16(const unsigned char* p)
{
    return quint16(p[0] | (p[1] << 8));
}

quint32 ReadU32(const unsigned char* p)
{
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

bool ReadHvrLayout(QIODevice& file, HvrLayout& layout)
{
    unsigned char record[kHvrRecordMinimum];
    // A short read is a failure, so that no field is taken from bytes of the array that were never
    // filled.
    if (!file.seek(0) || file.read(reinterpret_cast<char*>(record), sizeof record) != qint64(sizeof record))
        return false;
    // The fields are stored before they are checked: after a false result `layout` may hold
    // rejected values and must not be used.
    layout.headerSize = ReadU16(record + hvimg::kHeaderSize);
    layout.width = ReadU16(record + hvimg::kWidth);
    layout.height = ReadU16(record + hvimg::kHeight);
    layout.widthStep = ReadU32(record + hvimg::kWidthStep);
    layout.depth = record[hvimg::kDepth];
    layout.channels = record[hvimg::kChannels];
    layout.elementBytes = record[hvimg::kElementBytes];
    layout.imageSize = ReadU32(record + hvimg::kImageSize);
    if (layout.headerSize < kHvrRecordMinimum || layout.width == 0 || layout.height == 0)
        return false;
    if (layout.elementBytes != 1 && layout.elementBytes != 2)
        return false;
    if (layout.channels != 1 && layout.channels != 3 && layout.channels != 4)
        return false;
    // Rows may be padded but not shorter than their samples: 100 pixels of 3 channels at 2 bytes
    // need a step of at least 600. Step times height is computed in 64 bits, because a wrapped
    // 32-bit product could pass as small enough.
    const quint64 minStep = quint64(layout.width) * layout.channels * layout.elementBytes;
    if (layout.widthStep < minStep || quint64(layout.widthStep) * layout.height > layout.imageSize)
        return false;
    layout.blockSize = qint64(layout.headerSize) + qint64(layout.imageSize);
    const qint64 fileSize = file.size();
    if (layout.blockSize <= 0 || layout.blockSize > fileSize)
        return false;
    // The division drops an incomplete block at the end: 1050 bytes in blocks of 500 give 2
    // frames. The check above ensures at least one.
    layout.frameCount = fileSize / layout.blockSize;
    return true;
}

// The result counts the frames `write` accepted, so a failure at frame 5 returns 5, for frames 0
// to 4. `failedFile` is left untouched on success; a caller that tests it must clear it first.
int WriteHvrFrames(QIODevice& file, const HvrLayout& layout, const QString& path, QString* failedFile,
                   const std::function<QString(const QByteArray& block, qint64 frame)>& write)
{
    int written = 0;
    QByteArray block;
    for (qint64 frame = 0; frame < layout.frameCount; ++frame) {
        // The layout counts whole blocks only: a block that cannot be read
        // now is a failure of the sequence, not its end.
        if (!file.seek(frame * layout.blockSize) ||
            (block = file.read(layout.blockSize)).size() != layout.blockSize) {
            if (failedFile)
                *failedFile = path;
            break;
        }
        const QString failed = write(block, frame);
        if (!failed.isEmpty()) {
            if (failedFile)
                *failedFile = failed;
            break;
        }
        ++written;
    }
    return written;
}

bool IsHvrBlockOf(const QByteArray& block, const HvrLayout& layout)
{
    // The fields below are read at fixed offsets, so the block must reach past the last of them.
    // This does not show that the pixels are complete; WriteHvrFrames checks the full block size
    // itself.
    if (block.size() < kHvrRecordMinimum)
        return false;
    const auto* record = reinterpret_cast<const unsigned char*>(block.constData());
    return ReadU16(record + hvimg::kHeaderSize) == layout.headerSize &&
           ReadU16(record + hvimg::kWidth) == layout.width &&
           ReadU16(record + hvimg::kHeight) == layout.height &&
           ReadU32(record + hvimg::kWidthStep) == layout.widthStep &&
           record[hvimg::kChannels] == layout.channels &&
           record[hvimg::kElementBytes] == layout.elementBytes &&
           ReadU32(record + hvimg::kImageSize) == layout.imageSize;
}

namespace {

// Gives null both when the file cannot be opened and when its layout is refused. The read position
// is left behind the first record's fields, so callers seek before they read.
std::unique_ptr<QFile> OpenHvr(const QString& path, HvrLayout& layout)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || !ReadHvrLayout(*file, layout))
        return nullptr;
    return file;
}

// Describes runs of missing frame indices, at most a screenful of them.
QString DescribeLostFrames(const std::vector<quint32>& indices)
{
    constexpr int kMaxRuns = 20;
    quint64 lost = 0;
    QStringList runs;
    for (size_t i = 1; i < indices.size(); ++i) {
        // Repeated or falling indices are no gap. The 64-bit 1 keeps the sum from wrapping to 0
        // after index 0xFFFFFFFF.
        if (indices[i] <= indices[i - 1] + 1ull)
            continue;
        const quint64 first = quint64(indices[i - 1]) + 1;
        const quint64 last = quint64(indices[i]) - 1;
        lost += last - first + 1;
        // The 21st run adds the dots and later ones add no text, but `lost` goes on counting them
        // all.
        if (runs.size() < kMaxRuns)
            runs << (first == last ? QString::number(first) : QString("%1-%2").arg(first).arg(last));
        else if (runs.size() == kMaxRuns)
            runs << QStringLiteral("...");
    }
    if (lost == 0)
        return QStringLiteral("0");
    // Indices 3, 7, 8, 10 give "4 (4-6; 9)".
    return QString("%1 (%2)").arg(lost).arg(runs.join(QStringLiteral("; ")));
}

} // namespace

} // namespace formatbridge

using namespace formatbridge;

// Shows the first frame only. Null when the file, its layout or one of the rows cannot be read.
QImage* FormatBridge::GetHvrImage(const QString& path)
{
    HvrLayout layout;
    std::unique_ptr<QFile> file = OpenHvr(path, layout);
    if (!file || !file->seek(layout.headerSize))
        return nullptr;
    const int type = CV_MAKETYPE(layout.elementBytes == 1 ? CV_8U : CV_16U, layout.channels);
    cv::Mat pixels(layout.height, layout.width, type);
    const qint64 rowBytes = qint64(pixels.cols) * qint64(pixels.elemSize());
    // Rows are read one by one because those in the file may be padded to widthStep, while those
    // of the matrix are packed.
    for (int row = 0; row < layout.height; ++row) {
        if (!file->seek(layout.headerSize + qint64(row) * layout.widthStep) ||
            file->read(reinterpret_cast<char*>(pixels.ptr(row)), rowBytes) != rowBytes)
            return nullptr;
    }
    return ToHeapImage(MatToDisplayImage(pixels));
}

int FormatBridge::GetHvrImageCount(const QString& path)
{
    HvrLayout layout;
    if (!OpenHvr(path, layout))
        return 0;
    // Clamped, since the 64-bit count could turn negative or small when cut down to int.
    return int(qMin<qint64>(layout.frameCount, std::numeric_limits<int>::max()));
}

void FormatBridge::GetHvrImageHeaderList(const QString& path, std::vector<unsigned char*>& headers)
{
    HvrLayout layout;
    std::unique_ptr<QFile> file = OpenHvr(path, layout);
    if (!file)
        return;
    // A longer header is cut to the buffer size; a shorter one leaves zeros behind it, so the
    // buffers all have kHvrRecordSize bytes.
    const qint64 copied = qMin<qint64>(layout.headerSize, kHvrRecordSize);
    // Gathered apart from `headers`, so that a read failure midway frees these buffers and leaves
    // the caller's list as it was.
    std::vector<unsigned char*> read;
    read.reserve(size_t(layout.frameCount));
    for (qint64 frame = 0; frame < layout.frameCount; ++frame) {
        auto block = std::make_unique<unsigned char[]>(kHvrRecordSize); // zero-filled
        if (!file->seek(frame * layout.blockSize) ||
            file->read(reinterpret_cast<char*>(block.get()), copied) != copied) {
            FreeHvrImageHeaderList(read);
            return;
        }
        read.push_back(block.release());
    }
    // Appended behind existing entries. The caller now owns the buffers and gives them back
    // through FreeHvrImageHeaderList.
    headers.insert(headers.end(), read.begin(), read.end());
}

// Buffers must come from new unsigned char[], as in GetHvrImageHeaderList. Clearing the list keeps
// a second call from freeing them again.
void FormatBridge::FreeHvrImageHeaderList(std::vector<unsigned char*>& headers)
{
    for (unsigned char* block : headers)
        delete[] block;
    headers.clear();
}

// An empty text means the file could not be read; a sequence without gaps gives "0".
QString FormatBridge::GetHvrImageLostFrameInfo(const QString& path)
{
    HvrLayout layout;
    std::unique_ptr<QFile> file = OpenHvr(path, layout);
    if (!file)
        return QString();
    std::vector<quint32> indices;
    indices.reserve(size_t(layout.frameCount));
    for (qint64 frame = 0; frame < layout.frameCount; ++frame) {
        unsigned char index[4];
        if (!file->seek(frame * layout.blockSize + kHvrFrameIndexOffset) ||
            file->read(reinterpret_cast<char*>(index), 4) != 4)
            return QString();
        indices.push_back(ReadU32(index));
    }
    return DescribeLostFrames(indices);
}
