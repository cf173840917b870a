#pragma once

#include "HvImage.h"
#include "formatbridge_export.h"

#include <QString>
#include <QtGlobal>

#include <functional>

class QByteArray;
class QIODevice;

namespace formatbridge {

// Geometry of a ".hvr" raw sequence: a run of equal frame blocks, each a
// frame record followed by the pixels. Read from the first record.
struct HvrLayout
{
    quint16 headerSize = 0; // bytes of the frame record before the pixels
    quint16 width = 0;
    quint16 height = 0;
    quint32 widthStep = 0;   // bytes per pixel row
    quint8 depth = 0;        // bits per sample as delivered by the camera
    quint8 channels = 0;     // 1 mono, 3 colour (blue, green, red)
    quint8 elementBytes = 0; // bytes per sample, 1 or 2
    quint32 imageSize = 0;   // pixel bytes of one frame
    qint64 blockSize = 0;    // headerSize + imageSize
    qint64 frameCount = 0;   // whole blocks in the file
};

// Fixed sizes and offsets of the frame record.
constexpr int kHvrRecordSize = hvimg::kRecordSize;       // record size written by the capture pipeline
constexpr int kHvrRecordMinimum = hvimg::kHvrHeaderEnd;  // the last field read ends here
constexpr int kHvrFrameIndexOffset = hvimg::kFrameIndex;

// Reads and checks the layout from the start of `file` (opened for reading).
// False when the record is too short, a geometry field is out of range, or not
// even one whole frame block fits in the file.
FORMATBRIDGE_EXPORT bool ReadHvrLayout(QIODevice& file, HvrLayout& layout);

// Writes the frames of a raw sequence (`file`, opened for reading, of
// `layout`) one file each, as its conversions do: `write` gets the whole
// block of each frame in turn (record and pixels; the frame from 0), writes
// it and answers the name of the file it could not write whole (it leaves
// none at that name), `path` for a block that is not one of the sequence, or
// an empty text. Ends at the first failure, which `failedFile` (when given)
// names: that file, or `path` when a block cannot be read. The frames
// written.
FORMATBRIDGE_EXPORT int WriteHvrFrames(QIODevice& file, const HvrLayout& layout, const QString& path, QString* failedFile,
                   const std::function<QString(const QByteArray& block, qint64 frame)>& write);

// Whether the block's own record gives the frame of `layout`: its header
// size, width, height, row step, channels, bytes per sample and pixel bytes.
// A block that gives another frame is no block of the sequence: a reader
// that took its record's word would read past the block.
FORMATBRIDGE_EXPORT bool IsHvrBlockOf(const QByteArray& block, const HvrLayout& layout);

quint16 ReadU16(const unsigned char* p);
quint32 ReadU32(const unsigned char* p);

} // namespace formatbridge
