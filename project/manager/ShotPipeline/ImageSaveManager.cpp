#include "ImageSaveManager.h"

#include "BinningManager.h"
#include "CameraNameManager.h"
#include "CommonKit.h"
#include "DeviceCore.h"
#include "FileSaveManager.h"
#include "FormatBridge.h"
#include "GaugeDesk.h"
#include "HLCam.h"
#include "ImageAdjust.h"
#include "ImageProcessManager.h"
#include "JpegImageSizeManager.h"
#include "MeasureConfigManager.h"
#include "ProfileEnvironment.h"
#include "ResolutionManager.h"
#include "SettingsHub.h"
#include "SheetWriter.h"
#include "ShotPipelineLog.h"
#include "ShotStore.h"
#include "StackStore.h"

#include <QFile>
#include <QImage>
#include <QStringList>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

namespace {

struct BlockDeleter
{
    void operator()(unsigned char* p) const { delete[] p; }
};
using Block = std::unique_ptr<unsigned char[], BlockDeleter>;

HVCAM_FRAME RecordOf(unsigned char* block)
{
    HVCAM_FRAME frame;
    std::memcpy(&frame, block, sizeof frame);
    frame.buffer = block;
    return frame;
}

HVIMG* ImageOf(const HVCAM_FRAME& frame)
{
    return reinterpret_cast<HVIMG*>(frame.buffer);
}

bool ExtendedRange()
{
    return BinningManager::GetInstance()->IsExtendDynamicRange();
}

// The raw file of an extended-range result: its name tells where the samples
// start and the result's size.
QString ExtendedRawSuffix(const HVCAM_FRAME& frame, int width, int height)
{
    return QString::asprintf("-offset_%d-w_%d-h_%d-Mono32.hvr", int(frame.headerSize), width, height);
}

// Hands a file just written to the disk without waiting for it: a capture of
// many single images streams to the disk as it goes instead of leaving all
// of them in the page cache for the end.
void StartWriteBack(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    ::close(fd);
}

} // namespace

ImageSaveManager::ImageSaveManager(QObject* parent) : QObject(parent) {}

ImageSaveManager::~ImageSaveManager()
{
    ReleaseSave();
}

void ImageSaveManager::PrepareSave(std::shared_ptr<const CaptureSettings> capture)
{
    captureSettings = std::move(capture);
    frameSettings = captureSettings;
    pagedFrames = 0;
    stackSize = 0;
    stackSlot = 0;
    framesSeen = 0;
    baseIndex = 0;
    lostFrameCount = 0;
    previousIndex = 0;
    lostList.clear();
    failures.Clear();
}

bool ImageSaveManager::ReleaseSave()
{
    // A frame's failure was reported with that frame; what follows is the
    // close's own.
    failures.Clear();
    bool ok = true;
    QString unsynced;
    if (!syncer.Wait(&unsynced)) {
        // The image stays; the disk may not hold it whole.
        SHOT_WARN("an image of the capture could not be synced to the disk: %s", qPrintable(unsynced));
        if (!unsynced.isEmpty())
            failures.Note(unsynced, true);
        ok = false;
    }
    if (hvrStream) {
        // A write that failed earlier was reported when it failed; the
        // close reports only what the disk refused at the end.
        const bool failedBefore = hvrStream->failed;
        CloseHvrStream(*hvrStream);
        if (hvrStream->failed && !failedBefore) {
            failures.Note(hvrStream->file.fileName(), true);
            ok = false;
        }
        hvrStream.reset();
    }
    // The stack likewise: a frame it could not take was reported then.
    if (stackOpen) {
        stackOpen = false;
        if (!Close_StackStore(stackSlot) && !stackFailed) {
            failures.Note(stackPath, true);
            ok = false;
        }
    }
    stackSize = 0;
    Uninit_StackStore(stackSlot);
    return ok;
}

const CaptureSettings& ImageSaveManager::Settings()
{
    if (!frameSettings)
        frameSettings = std::make_shared<const CaptureSettings>(CaptureSettings::Current());
    return *frameSettings;
}

void ImageSaveManager::TrackFrameIndex(quint32 frameIndex)
{
    if (framesSeen == 0) {
        baseIndex = frameIndex;
        lostFrameCount = 0;
        previousIndex = 0;
        SHOT_FRAME_LOG("index: %u initIndex: %u", frameIndex, baseIndex);
    } else {
        const qint64 c = qint64(frameIndex) - qint64(baseIndex);
        SHOT_FRAME_LOG("index: %u initIndex: %u index: %lld", frameIndex, baseIndex, c);
        const qint64 gap = c - previousIndex - 1;
        if (gap > 0)
            lostFrameCount += gap;
        else if (gap < 0)
            SHOT_LOG("Frame reverse.");
        // The list is bounded; the count above still holds the whole gap.
        for (qint64 k = previousIndex + 1; k < c && lostList.size() < kMaxLostList; ++k) {
            lostList.append(int(k));
            SHOT_FRAME_LOG("index: %lld  previousFrameIndex:%lld-%lld lost: %lld actualIndex:%u lostFrameCount:%lld",
                           c, previousIndex, c, k, frameIndex, lostFrameCount);
        }
        previousIndex = c == 0 ? previousIndex + 1 : c;
    }
    ++framesSeen;
}

QString ImageSaveManager::LostFrameText() const
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera || !camera->IsSupportTimeStamp() || !camera->GetTimeStampEnable())
        return QString();
    if (lostFrameCount == 0)
        return tr("No lost frame.");
    QStringList indices;
    for (int i : lostList)
        indices << QString::number(i);
    return tr("Lost frame: ") + QString::number(lostFrameCount) + "(" + indices.join(", ") + ")";
}

bool ImageSaveManager::SaveFile(unsigned char* block, bool withMeasure, const QDateTime& takenAt)
{
    failures.Clear();
    if (!block)
        return false;
    frameSettings = captureSettings; // without them, taken afresh for this frame
    const CaptureSettings& s = Settings();
    FileSaveManager* settings = FileSaveManager::GetInstance();
    DeviceCore* camera = DeviceCore::GetInstance();
    HVCAM_FRAME frame = RecordOf(block);

    // Lost frames, while the camera stamps its frames.
    if (camera && camera->GetTimeStampEnable())
        TrackFrameIndex(frame.frameIndex);

    // Samples of a depth that is not a whole number of bytes are expanded to
    // 16 bits for the overlay or when asked.
    int depth = camera ? camera->GetBitOfDepth() : frame.depth;
    if (depth <= 0)
        depth = 8;
    bool expanded = false;
    if (depth % 8 != 0 && depth < 16 && frame.elementBytes == 2 && (withMeasure || s.file.depthConvertFlag)) {
        FormatBridge::FrameScale(&frame, double(1 << (16 - depth)));
        ImageOf(frame)->hvrHeader.depth = 16;
        frame.depth = 16; // the copy's samples now span 16 bits
        expanded = true;
    }

    // The frame's name is free of every file it writes: the chosen formats
    // of the capture, or the extended-range results.
    const bool extended = ExtendedRange();
    const QDateTime moment = takenAt.isValid() ? takenAt : ProfileEnvironment::Now();
    const int memoryCheck = int(std::min<qint64>(INT_MAX, qint64(frame.imageSize) * 5));
    if (!CommonKit::IsSystemMemoryEnough(memoryCheck, 0.3)) {
        SettingsHub::GetInstance()->ShowMessageBox(tr("Image Saving"), tr("There is not enough memory to save image!"));
        // The frame's files are the ones not written.
        const QStringList suffixes = WrittenSuffixes(frame, extended);
        const QString first =
            settings->GetFileSavePath(true, QString(), moment, nullptr, suffixes) + suffixes.value(0);
        failures.Expect({first});
        failures.Note(first);
        return false;
    }

    Block overlay, resized;
    if (withMeasure && !extended && viewManager) {
        unsigned char* own = nullptr;
        if (BurnMeasureOverlay(frame, own))
            overlay.reset(own);
        else
            delete[] own;
    }
    ResolutionManager* resolution = ResolutionManager::GetInstance();
    if (resolution->IsInterpolateResolution()) {
        int w = resolution->GetInterpolateWidth();
        int h = resolution->GetInterpolateHeight();
        if (camera && camera->IsRotate90Degree())
            std::swap(w, h);
        if (unsigned char* r = FormatBridge::ResizeImage(&frame, w, h)) {
            resized.reset(r);
            frame = RecordOf(r);
        }
    }
    // The frame's name and its time text, both of the moment it was taken.
    QString timeText;
    const QStringList suffixes = WrittenSuffixes(frame, extended);
    const QString base = settings->GetFileSavePath(true, QString(), moment, &timeText, suffixes);
    // A Save As name may be an earlier file's: a failure that never reached
    // it leaves it as it is.
    QStringList paths;
    for (const QString& suffix : suffixes)
        paths << base + suffix;
    failures.Expect(paths);
    if (s.file.saveWithTimeFormatFlag)
        FormatBridge::PutTextHVImg(&frame, timeText);
    ImageProcessManager* processing = ImageProcessManager::GetInstance();
    if (processing->IsUSMChecked() && (!CommonKit::IsWin32() || CommonKit::IsSystemMemoryEnough(0.5f)))
        ImageAdjust::SharpUSM(&frame, processing->GetUSMThreshold(), processing->GetUSMAmount(), 9.0);

    bool ok = true;
    ok &= SaveImage(frame, base, 4);
    ok &= SaveImage(frame, base, 2);
    ok &= SaveDicom(block, base, expanded);
    ok &= SavePagedRasterImage(frame, base);
    ok &= AppendHvrFrame(frame, base);
    if (extended)
        ok &= SaveExtendedRange(frame, base);
    ok &= SaveJpeg(frame, base, expanded, depth);
    return ok;
}

ImageSaveManager::ExtendedSize ImageSaveManager::ExtendedSizeOf(const HVCAM_FRAME& frame)
{
    BinningManager* binning = BinningManager::GetInstance();
    ExtendedSize size;
    size.horizontal = std::max(1, binning->GetAnyBinHorizontal());
    size.vertical = std::max(1, binning->GetAnyBinVertical());
    size.width = frame.width / size.horizontal;
    size.height = frame.height / size.vertical;
    return size;
}

qint64 ImageSaveManager::DiskBytesPerFrame(const CaptureSettings& s, const HVCAM_FRAME& frame, bool withMeasure)
{
    // A file's header and the file system's last, partly filled block; a
    // page of a stack its directory.
    constexpr qint64 kFileOverhead = 8 << 10;
    constexpr qint64 kPageOverhead = 1 << 10;
    const auto samples = [](qint64 width, qint64 height, int channels, int bytes) {
        return width * height * std::max(1, channels) * std::max(1, bytes);
    };
    const int channels = frame.channels;
    const int bytes = frame.elementBytes;
    if (ExtendedRange()) {
        const ExtendedSize size = ExtendedSizeOf(frame);
        const qint64 result = samples(std::max(0, size.width), std::max(0, size.height), channels, 4);
        return (s.tif ? result + kFileOverhead : 0) + (s.hvr ? hvimg::kRecordSize + result + kFileOverhead : 0);
    }
    // The frame as the formats take it: resized to the interpolated
    // resolution, an 8-bit colour picture with the measurements burnt in.
    qint64 width = frame.width;
    qint64 height = frame.height;
    DeviceCore* camera = DeviceCore::GetInstance();
    const bool turned = camera && camera->IsRotate90Degree();
    ResolutionManager* resolution = ResolutionManager::GetInstance();
    if (resolution->IsInterpolateResolution()) {
        width = resolution->GetInterpolateWidth();
        height = resolution->GetInterpolateHeight();
        if (turned)
            std::swap(width, height);
    }
    const int pictureChannels = withMeasure ? 3 : channels;
    const int pictureBytes = withMeasure ? 1 : bytes;
    const qint64 picture = samples(width, height, pictureChannels, pictureBytes);
    qint64 total = 0;
    if (s.saveFormat & 4) // stored blocks at worst, a filter byte per row
        total += picture + picture / 256 + height + kFileOverhead;
    if ((s.saveFormat & 2) && s.file.framesPerStack <= 1)
        total += picture + kFileOverhead;
    if (s.file.dicomFormatFlag) // written from the block as it was taken
        total += samples(frame.width, frame.height, channels, bytes) + kFileOverhead;
    if (s.tif && s.file.framesPerStack > 1)
        total += picture + kPageOverhead;
    if (s.hvr)
        total += hvimg::kRecordSize + picture;
    if (s.file.jpgFormatFlag) {
        JpegImageSizeManager* size = JpegImageSizeManager::GetInstance();
        qint64 jpegWidth = width;
        qint64 jpegHeight = height;
        if (size->IsResize()) {
            jpegWidth = size->GetResizeWidth(int(width));
            jpegHeight = size->GetResizeHeight(int(height));
            if (turned) {
                jpegWidth = size->GetResizeHeight(int(height));
                jpegHeight = size->GetResizeWidth(int(width));
            }
        }
        total += samples(std::max<qint64>(0, jpegWidth), std::max<qint64>(0, jpegHeight), pictureChannels, 1) +
                 kFileOverhead;
    }
    return total;
}

QStringList ImageSaveManager::WrittenSuffixes(const HVCAM_FRAME& frame, bool extended)
{
    const CaptureSettings& s = Settings();
    QStringList suffixes;
    if (extended) {
        if (s.tif)
            suffixes << QStringLiteral("-Mono32.tif");
        if (s.hvr) {
            const ExtendedSize size = ExtendedSizeOf(frame);
            suffixes << ExtendedRawSuffix(frame, size.width, size.height);
        }
        return suffixes;
    }
    // In the order SaveFile writes them.
    if (s.saveFormat & 4)
        suffixes << FileSaveManager::GetImageSuffix(4);
    if ((s.saveFormat & 2) && s.file.framesPerStack <= 1)
        suffixes << FileSaveManager::GetImageSuffix(2);
    if (s.file.dicomFormatFlag)
        suffixes << QStringLiteral(".dcm");
    if (s.tif && s.file.framesPerStack > 1 && !suffixes.contains(QStringLiteral(".tif")))
        suffixes << QStringLiteral(".tif");
    if (s.hvr)
        suffixes << QStringLiteral(".hvr");
    if (s.file.jpgFormatFlag)
        suffixes << FileSaveManager::GetImageSuffix(8);
    return suffixes;
}

bool ImageSaveManager::BurnMeasureOverlay(HVCAM_FRAME& frame, unsigned char*& ownBlock)
{
    // Room for an 8-bit colour picture of the frame template's geometry, and
    // never less than this frame needs.
    const HVCAM_FRAME tmpl = ShotStore::GetInstance()->CurrentFrame();
    const qint64 templateBytes = qint64(tmpl.width) * tmpl.height * 3 * std::max<int>(1, tmpl.elementBytes);
    const qint64 frameBytes = qint64(frame.width) * frame.height * 3;
    const qint64 size = qint64(frame.headerSize) + std::max(templateBytes, frameBytes);
    ownBlock = new (std::nothrow) unsigned char[size_t(size)];
    if (!ownBlock)
        return false;
    std::memcpy(ownBlock, frame.buffer, frame.headerSize);
    HVCAM_FRAME record = frame;
    record.reservedCount = 1;
    record.buffer = ownBlock + frame.headerSize;
    std::memcpy(ownBlock, &record, sizeof record);
    unsigned char* area = ownBlock + frame.headerSize;
    if (!FormatBridge::ConvertFrameTo24BitBuf(&frame, area, true))
        return false;
    QImage image(area, frame.width, frame.height, int(frame.width) * 3, QImage::Format_RGB888);
    if (!viewManager->GetGraphicsViewImageSynchronous(image))
        return false;
    if (!FormatBridge::ConvertImage(image, ownBlock))
        return false;
    frame = RecordOf(ownBlock);
    return true;
}

bool ImageSaveManager::SaveImage(HVCAM_FRAME frame, const QString& base, int code)
{
    const CaptureSettings& s = Settings();
    if (ExtendedRange() || !(s.saveFormat & code) || (code == 2 && s.file.framesPerStack > 1))
        return true;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    DeviceCore* camera = DeviceCore::GetInstance();
    QByteArray path = QFile::encodeName(base);
    if (!camera || !camera->SaveImage(reinterpret_cast<_tagHLCAM_FRAME&>(frame), path.data(), code)) {
        SHOT_WARN("Save image failed.%s %d", path.constData(), code);
        const QString failed = base + FileSaveManager::GetImageSuffix(code);
        if (camera && DeviceCore::LastFileCallRefusedByCamera())
            failures.NoteRefusedByCamera(failed);
        else
            failures.Note(failed);
        return false;
    }
    const QString written = base + FileSaveManager::GetImageSuffix(code);
    StartWriteBack(written);
    // During a capture the file is synced behind the writer, and its pages
    // are then reused for the next images.
    if (captureSettings)
        syncer.Request(written);
    settings->nameList.append(written);
    return true;
}

bool ImageSaveManager::SaveDicom(unsigned char* block, const QString& base, bool expanded)
{
    if (ExtendedRange() || !Settings().file.dicomFormatFlag)
        return true;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    HVCAM_FRAME image;
    std::memcpy(&image, block, sizeof image);
    image.buffer = block + image.headerSize; // the DICOM writer takes the pixels
    if (expanded)
        image.depth = 16; // the samples were expanded in place
    Block rgb;
    if (image.channels > 1) {
        const qint64 size = std::max<qint64>(ShotStore::GetInstance()->GetSaveFrameSize(),
                                             qint64(image.headerSize) + image.imageSize);
        rgb.reset(new (std::nothrow) unsigned char[size_t(size)]);
        if (!rgb || !FormatBridge::ConvertBGR2RGB(&image, rgb.get())) {
            SHOT_WARN("the colour frame could not be converted for %s.dcm", qPrintable(base));
            failures.Note(base + QStringLiteral(".dcm"));
            return false;
        }
        std::memcpy(&image, rgb.get(), sizeof image);
    }
    const QString path = base + QStringLiteral(".dcm");
    if (!FormatBridge::SaveDicomImage(&image, path, CameraNameManager::GetInstance()->GetCameraName())) {
        SHOT_WARN("Save image failed.%s %d", qPrintable(path), 32);
        failures.Note(path);
        return false;
    }
    settings->nameList.append(path);
    return true;
}

bool ImageSaveManager::SavePagedRasterImage(const HVCAM_FRAME& frame, const QString& base)
{
    const CaptureSettings& s = Settings();
    if (ExtendedRange() || !s.tif || s.file.framesPerStack <= 1)
        return true;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    const QByteArray path = QFile::encodeName(base + QStringLiteral(".tif"));
    if (pagedFrames == 0 && stackSize == 0) {
        int size = s.file.framesPerStack;
        if (s.totalFrameChecked && s.file.totalFrame > 0 && s.file.totalFrame < size)
            size = s.file.totalFrame;
        while (size > 0 && !Init_StackStore(path.constData(), frame.width, frame.height, frame.channels,
                                            8 * frame.elementBytes, size, 1, stackSlot))
            size /= 2;
        SHOT_LOG("stackNumber: %d", size);
        if (size == 0) {
            SHOT_WARN("the stack file cannot be prepared: %s", path.constData());
            failures.Note(QFile::decodeName(path));
            return false;
        }
        stackSize = size;
    }
    if (stackSize == 0) {
        failures.Note(QFile::decodeName(path));
        return false;
    }
    if (pagedFrames % stackSize == 0) {
        SHOT_LOG("%s frames: %d stack: %d", path.constData(), pagedFrames, stackSize);
        if (stackOpen) {
            // The full stack is closed and synced; a file the disk did not
            // take whole at its close is a failed write, its pages kept.
            stackOpen = false;
            if (!Close_StackStore(stackSlot) && !stackFailed) {
                SHOT_WARN("the stack could not be synced: %s", qPrintable(stackPath));
                failures.Note(stackPath, true);
                return false;
            }
        }
        DeviceCore* camera = DeviceCore::GetInstance();
        const bool swap = s.swapRedBlue || !camera || !camera->IsColorCamera();
        if (!Open_StackStore(path.constData(), swap, stackSlot)) {
            failures.Note(QFile::decodeName(path));
            return false;
        }
        stackPath = QFile::decodeName(path);
        stackOpen = true;
        stackFailed = false;
    }
    if (!Append_FileBuffer(frame.buffer + frame.headerSize, int(std::min<quint32>(INT_MAX, frame.imageSize)),
                           stackSlot)) {
        // The pages before it stay readable; a stack without a whole page is
        // an incomplete file, not listed.
        failures.Note(stackPath, pagedFrames % stackSize != 0, pagedFrames % stackSize);
        stackFailed = true;
        return false;
    }
    // The capture's stack is listed once it holds a whole page.
    if (pagedFrames == 0)
        settings->nameList.append(stackPath);
    ++pagedFrames;
    return true;
}

bool ImageSaveManager::AppendHvrFrame(HVCAM_FRAME& frame, const QString& base)
{
    const CaptureSettings& s = Settings();
    if (ExtendedRange() || !s.hvr)
        return true;
    FileSaveManager* settings = FileSaveManager::GetInstance();
    HVIMG* image = ImageOf(frame);
    if (!hvrStream) {
        hvrStream = std::make_unique<HvrStream>();
        OpenHvrStream(*hvrStream, base);
        if (hvrStream->failed) {
            SHOT_WARN("write failed. %s", qPrintable(base));
            hvrStream.reset();
            failures.Note(base + QStringLiteral(".hvr"));
            return false;
        }
        hvrFramesInFile = 0;
        hvrFirstTimeStamp = image->timeStamp;
        hvrFirstIndex = image->frame.frameIndex;
    }
    image->timeStamp -= hvrFirstTimeStamp;
    image->frame.frameIndex -= hvrFirstIndex;
    frame.frameIndex = image->frame.frameIndex;
    if (MeasureConfigManager::GetInstance()->measureToolParameter.combineGraphicsFlag && viewManager &&
        viewManager->GetGaugeDesk() && viewManager->GetGaugeDesk()->IsMeasureShowing())
        image->hvrHeader.depth = 8;
    const QString path = hvrStream->file.fileName();
    const int whole = hvrFramesInFile; // the file's whole frames before this one
    bool written = WriteHvrFrame(*hvrStream, frame);
    const bool appended = written;
    // A file is listed once it holds a whole frame; one whose first frame
    // failed holds none, and is an incomplete file.
    if (written && hvrFramesInFile == 0)
        settings->nameList.append(path);
    const bool holdsFrames = hvrFramesInFile > 0 || written;
    ++hvrFramesInFile;
    if (hvrFramesInFile >= s.file.framesPerStack) {
        // A file the disk did not take whole at its close is a failed write.
        CloseHvrStream(*hvrStream);
        written = written && !hvrStream->failed;
        hvrStream.reset();
    }
    // A frame that failed part way leaves the whole frames before it (the
    // rest is cut at the capture's end); how many a file keeps that the
    // disk refused at its close is not known.
    if (!written)
        failures.Note(path, holdsFrames, appended ? 0 : whole);
    return written;
}

bool ImageSaveManager::SaveExtendedRange(const HVCAM_FRAME& frame, const QString& base)
{
    FileSaveManager* settings = FileSaveManager::GetInstance();
    const CaptureSettings& s = Settings();
    const ExtendedSize size = ExtendedSizeOf(frame);
    const int w2 = size.width;
    const int h2 = size.height;
    const QString tifPath = base + QStringLiteral("-Mono32.tif");
    const QString rawPath = base + ExtendedRawSuffix(frame, w2, h2);
    // A result that cannot be made is a failure of every file it was to go to.
    const auto noResult = [&](const char* why) {
        SHOT_WARN("extended-range result of %s not made: %s", qPrintable(base), why);
        if (s.tif)
            failures.Note(tifPath);
        if (s.hvr)
            failures.Note(rawPath);
        return false;
    };
    if (w2 < 1 || h2 < 1)
        return noResult("the binning is larger than the frame");
    HVCAM_FRAME record = frame;
    record.width = quint16(w2);
    record.height = quint16(h2);
    record.elementBytes = 4;
    record.depth = 4;
    record.widthStep = quint32(frame.channels) * quint32(w2) * 4;
    record.imageSize = quint32(h2) * record.widthStep;
    Block block(new (std::nothrow) unsigned char[size_t(frame.headerSize) + record.imageSize]);
    if (!block)
        return noResult("no memory");
    std::memcpy(block.get(), frame.buffer, frame.headerSize);
    record.buffer = block.get();
    std::memcpy(block.get(), &record, sizeof record);
    reinterpret_cast<HVIMG*>(block.get())->hvrHeader.depth = 32;
    auto* samples = reinterpret_cast<quint32*>(block.get() + frame.headerSize);
    if (!FormatBridge::ImageAnyBin(&frame, size.horizontal, size.vertical, w2, h2, samples))
        return noResult("the frame cannot be binned");
    bool ok = true;
    if (s.tif) {
        if (FormatBridge::Save32BitMat(samples, w2, h2, frame.channels, tifPath)) {
            settings->nameList.append(tifPath);
        } else {
            SHOT_WARN("Save image failed.%s", qPrintable(tifPath));
            failures.Note(tifPath);
            ok = false;
        }
    }
    if (s.hvr) {
        QFile file(rawPath);
        const qint64 bytes = qint64(frame.headerSize) + record.imageSize;
        // The record as a file holds it.
        const HVCAM_FRAME head = hvimg::FileRecord(block.get());
        std::memcpy(block.get(), &head, sizeof head);
        // The close flushes and closes: the error it leaves tells either.
        bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char*>(block.get()), bytes) == bytes;
        file.close();
        written = written && file.error() == QFileDevice::NoError;
        if (written) {
            settings->nameList.append(rawPath);
        } else {
            SHOT_WARN("write failed. %s", qPrintable(rawPath));
            failures.Note(rawPath);
            ok = false;
        }
    }
    return ok;
}

bool ImageSaveManager::SaveJpeg(HVCAM_FRAME& frame, const QString& base, bool expanded, int depth)
{
    if (ExtendedRange() || !Settings().file.jpgFormatFlag)
        return true;
    if (expanded && frame.elementBytes == 2) {
        FormatBridge::FrameScale(&frame, 1.0 / double(1 << (16 - depth)));
        frame.depth = quint8(depth);
    }
    JpegImageSizeManager* size = JpegImageSizeManager::GetInstance();
    if (size->IsResize()) {
        DeviceCore* camera = DeviceCore::GetInstance();
        int w = size->GetResizeWidth(frame.width);
        int h = size->GetResizeHeight(frame.height);
        if (camera && camera->IsRotate90Degree()) {
            w = size->GetResizeHeight(frame.height);
            h = size->GetResizeWidth(frame.width);
        }
        Block resized(FormatBridge::ResizeImage(&frame, w, h));
        if (!resized) {
            SHOT_WARN("the frame could not be resized for %s.jpg", qPrintable(base));
            failures.Note(base + FileSaveManager::GetImageSuffix(8));
            return false;
        }
        return SaveImage(RecordOf(resized.get()), base, 8);
    }
    return SaveImage(frame, base, 8);
}
