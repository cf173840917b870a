// Files written from capture-pipeline frames: DICOM, one-frame raw sequences,
// TIFF (single frames, raw-sequence conversion, 32-bit sums) and the split of
// a raw sequence into one-frame files.
#include "FormatBridge.h"
#include "FrameMat.h"
#include "HvrLayout.h"
#include "TiffWriting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <tiffio.h>

#include <cstdlib>
#include <cstring>
#include <vector>

using namespace formatbridge;

// Writes frames as DICOM objects built field by field, as raw blocks with the record's pointers
// zeroed, or as TIFFs described by a FrameView and passed to WriteTiff. SaveDicomImage expects the
// frame's buffer to point at the pixels, while the block functions take the record first and find
// the pixels headerSize bytes after it. The split of a raw sequence sends its blocks one by one
// through SaveHvrImage, so its files have the same layout as a single saved frame.
bool FormatBridge::SaveDicomImage(const HVCAM_FRAME* frame, const QString& path, const QString& cameraName)
{
    const cv::Mat pixels = frame ? FramePixels(frame, frame->buffer) : cv::Mat();
    if (pixels.empty() || (pixels.channels() != 1 && pixels.channels() != 3))
        return false;
    const bool sixteen = pixels.depth() == CV_16U;
    // The record's depth counts only from 9 to 16: 12-bit samples get BitsStored 12 and HighBit 11
    // in 16 allocated bits, while a depth of 0 falls back to 16.
    const int depth = sixteen ? (frame->depth > 8 && frame->depth <= 16 ? frame->depth : 16) : 8;
    DcmFileFormat file;
    DcmDataset* d = file.getDataset();
    // One buffer serves all three UIDs because putAndInsertString copies the text.
    char uid[100];
    bool ok = d->putAndInsertString(DCM_SOPClassUID, UID_SecondaryCaptureImageStorage).good();
    ok = ok && d->putAndInsertString(DCM_SOPInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_INSTANCE_UID_ROOT)).good();
    ok = ok && d->putAndInsertString(DCM_StudyInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_STUDY_UID_ROOT)).good();
    ok = ok && d->putAndInsertString(DCM_SeriesInstanceUID, dcmGenerateUniqueIdentifier(uid, SITE_SERIES_UID_ROOT)).good();
    ok = ok && d->putAndInsertString(DCM_Modality, "OT").good();
    ok = ok && d->putAndInsertString(DCM_ConversionType, "DV").good();
    ok = ok && d->putAndInsertString(DCM_ManufacturerModelName, cameraName.toUtf8().left(64).constData()).good();
    ok = ok && d->putAndInsertUint16(DCM_SamplesPerPixel, Uint16(pixels.channels())).good();
    ok = ok && d->putAndInsertString(DCM_PhotometricInterpretation,
                                     pixels.channels() == 3 ? "RGB" : "MONOCHROME2").good();
    if (pixels.channels() == 3)
        ok = ok && d->putAndInsertUint16(DCM_PlanarConfiguration, 0).good();
    ok = ok && d->putAndInsertUint16(DCM_Rows, Uint16(pixels.rows)).good();
    ok = ok && d->putAndInsertUint16(DCM_Columns, Uint16(pixels.cols)).good();
    ok = ok && d->putAndInsertUint16(DCM_BitsAllocated, sixteen ? 16 : 8).good();
    ok = ok && d->putAndInsertUint16(DCM_BitsStored, Uint16(depth)).good();
    ok = ok && d->putAndInsertUint16(DCM_HighBit, Uint16(depth - 1)).good();
    ok = ok && d->putAndInsertUint16(DCM_PixelRepresentation, 0).good();
    if (!ok)
        return false;
    // DICOM pixel data has no row stride, so padded rows are first cloned without gaps: 100 grey
    // 16-bit pixels in a 256-byte step become 200 bytes.
    const cv::Mat packed = pixels.isContinuous() ? pixels : pixels.clone();
    const size_t samples = packed.total() * size_t(packed.channels());
    if (sixteen)
        ok = d->putAndInsertUint16Array(DCM_PixelData, packed.ptr<Uint16>(), static_cast<unsigned long>(samples)).good();
    else
        ok = d->putAndInsertUint8Array(DCM_PixelData, packed.ptr<Uint8>(), static_cast<unsigned long>(samples)).good();
    if (!ok)
        return false;
    const OFCondition saved = file.saveFile(QFile::encodeName(path).constData(), EXS_LittleEndianExplicit);
    // saveFile writes to the path itself, so a failed save can leave a partial file to remove.
    if (saved.bad()) {
        QFile::remove(path);
        return false;
    }
    return true;
}

bool FormatBridge::SaveHvrImage(const unsigned char* block, const QString& path)
{
    if (!block)
        return false;
    HVCAM_FRAME record;
    std::memcpy(&record, block, sizeof record);
    if (record.headerSize != hvimg::kRecordSize || record.imageSize == 0)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The record as a file holds it, then the rest of the block.
    const HVCAM_FRAME head = hvimg::FileRecord(block);
    // The head covers the first 64 bytes; an imageSize of 2000 leaves 1024 + 2000 - 64 = 2960. The
    // block's length is not known here, so the caller must supply headerSize + imageSize bytes.
    const qint64 rest = qint64(record.headerSize) + record.imageSize - qint64(sizeof head);
    if (file.write(reinterpret_cast<const char*>(&head), sizeof head) != qint64(sizeof head) ||
        file.write(reinterpret_cast<const char*>(block) + sizeof head, rest) != rest)
        return false;
    // Until this commit the data sits in a temporary file, so the early returns leave an existing
    // file at the path untouched.
    return file.commit();
}

bool FormatBridge::SaveHvrToTif(const unsigned char* block, const QString& path)
{
    if (!block)
        return false;
    HVCAM_FRAME record;
    std::memcpy(&record, block, sizeof record);
    // The pixels are located from the block itself, because the record's own pointer is 0 in a
    // block that came from a file.
    const cv::Mat pixels = FramePixels(&record, const_cast<unsigned char*>(block) + record.headerSize);
    // The product is taken in 64 bits: a step of 70000 with 65535 rows exceeds 32 bits and would
    // wrap to a size that could pass.
    if (pixels.empty() || pixels.channels() == 2 || quint64(record.widthStep) * record.height > record.imageSize)
        return false;
    const FrameView view{pixels.data, pixels.cols, pixels.rows, pixels.channels(), int(pixels.elemSize1()),
                         qint64(record.widthStep)};
    return WriteTiff(path, view);
}

int FormatBridge::ExtractHvrToTif(const QString& path, QString* failedFile)
{
    const QFileInfo info(path);
    int counter = 1;
    const QString folder = info.dir().filePath(info.completeBaseName());
    // The sign of the other overload's result is dropped, so callers here see only its magnitude.
    return std::abs(ExtractHvrToTif(path, folder, counter, failedFile));
}

int FormatBridge::DecompressHvrImage(const QString& path, QString* failedFile)
{
    QFile file(path);
    HvrLayout layout;
    // Other header sizes are refused up front, since SaveHvrImage accepts only 1024-byte records.
    if (!file.open(QIODevice::ReadOnly) || !ReadHvrLayout(file, layout) ||
        layout.headerSize != hvimg::kRecordSize) {
        if (failedFile)
            *failedFile = path;
        return 0;
    }
    const QFileInfo info(path);
    const QDir folder(info.dir().filePath(info.completeBaseName() + "_HVR"));
    // A folder that cannot be made fails the first file, which is named.
    QDir().mkpath(folder.path());
    // The callback returns an empty string for success, otherwise the file to blame: the source
    // for a block that does not fit the sequence, the output for a failed write.
    return WriteHvrFrames(file, layout, path, failedFile, [&](const QByteArray& block, qint64 frame) {
        // The block is written as its own record sizes it: one that gives
        // another frame than the first record is no block of this sequence.
        if (!IsHvrBlockOf(block, layout))
            return path;
        const QString name = folder.filePath(QString::number(frame + 1) + ".hvr");
        const auto* bytes = reinterpret_cast<const unsigned char*>(block.constData());
        return SaveHvrImage(bytes, name) ? QString() : name;
    });
}

// Samples must be packed without row padding, as the step is derived from the width: 640 colour
// pixels take 640 x 3 x 4 = 7680 bytes.
bool FormatBridge::Save32BitMat(const quint32* samples, int width, int height, int channels, const QString& path)
{
    if (!samples || width < 1 || height < 1 || (channels != 1 && channels != 3))
        return false;
    // Blue, green, red sums are written as red, green, blue.
    const formatbridge::FrameView view{reinterpret_cast<const unsigned char*>(samples), width, height, channels,
                                       4, qint64(width) * channels * 4};
    return formatbridge::WriteTiff(path, view);
}
