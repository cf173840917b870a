/*
 * Keeps the record describing the current camera frame and derives file headers, saved-frame sizes
 * and buffer counts from it. The pointer frame leads to a registered record, the published copy or
 * the store's own record, and frameMutex guards switching and copying it. Sizes flow from
 * SizingFrame through SaveFrame to GetSaveFrameSize, whose result divides the write buffer's
 * capacity into frames. RefreshOwnFrame locks the mutex itself, so it is called before a caller
 * takes the lock.
 */
#include "ShotStore.h"

#include "CommonKit.h"
#include "DeviceCore.h"
#include "DyeManager.h"
#include "FileSaveManager.h"
#include "HLCam.h"

#include <QDateTime>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Copies a text into a fixed field: at most size - 1 bytes, always terminated.
void PutText(char* field, size_t size, const QByteArray& text)
{
    // The size must be at least 1, or size - 1 wraps around. An 8-byte field takes at most 7 bytes
    // of text, and the zero fill supplies the terminator.
    const size_t n = std::min(size - 1, size_t(text.size()));
    std::memset(field, 0, size);
    std::memcpy(field, text.constData(), n);
}

// A null text becomes an empty array, which PutText turns into a field of zeros.
QByteArray Text(const char* text)
{
    return text ? QByteArray(text) : QByteArray();
}

int ElementBytesOfDepth(int depth)
{
    // Depths of 9 and more take two bytes per element, so a 12-bit frame is sized like a 16-bit
    // one.
    return depth > 8 ? 2 : 1;
}

// Channels of the frames a capture receives with `current` the current
// frame record. A colour camera's frames have three; a monochrome camera's
// are handed over as the camera gave them, unless its adjusted frames are
// saved: the live dye and pseudo colour then make them three channels in
// place.
int HeldChannels(const HVCAM_FRAME& current)
{
    if (current.channels >= 3)
        return 3;
    DeviceCore* camera = DeviceCore::GetInstance();
    if (camera && camera->IsColorCamera())
        return 3;
    const DyeManager* dye = DyeManager::GetInstance();
    if ((dye->IsDyeChecked() || dye->IsPseudoChecked()) &&
        FileSaveManager::GetInstance()->IsSaveAdjustedImageChecked())
        return 3;
    return 1;
}

} // namespace

// Without a camera the own record keeps width and height 0. GetCurrentFrame and SizingFrame take
// that as not filled yet and refresh it later, once a camera exists.
ShotStore::ShotStore() : frame(&ownFrame), ownFrame{}, publishedFrame{}
{
    ownFrame.headerSize = hvimg::kRecordSize;
    ownFrame.reservedCount = 1;
    RefreshOwnFrame();
}

ShotStore* ShotStore::GetInstance()
{
    static ShotStore* store = new ShotStore(); // never destroyed: frames may arrive at exit
    return store;
}

// The record is kept by pointer, not copied, so it must stay alive until another record is
// registered or published. Null goes back to the store's own record, refreshed first.
void ShotStore::RegisterFrame(HVCAM_FRAME* record)
{
    if (!record)
        RefreshOwnFrame();
    QMutexLocker lock(&frameMutex);
    frame = record ? record : &ownFrame;
}

// Copies the record, so the caller's may go away afterwards. The copy replaces a registered record
// as the current one.
void ShotStore::PublishFrame(const HVCAM_FRAME& record)
{
    QMutexLocker lock(&frameMutex);
    publishedFrame = record;
    frame = &publishedFrame;
}

// Returns a copy made under the lock, so a caller can work on it while a new record is published.
HVCAM_FRAME ShotStore::CurrentFrame() const
{
    QMutexLocker lock(&frameMutex);
    return *frame;
}

void ShotStore::RefreshOwnFrame()
{
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera)
        return;
    const int depth = camera->GetBitOfDepth();
    QMutexLocker lock(&frameMutex);
    // Clamped before the cast to 16 bits, where a width of 70000 would otherwise wrap to 4464.
    ownFrame.width = quint16(std::max(0, std::min(65535, camera->GetWidth())));
    ownFrame.height = quint16(std::max(0, std::min(65535, camera->GetHeight())));
    ownFrame.depth = quint8(depth > 0 ? depth : 8);
    ownFrame.elementBytes = quint8(ElementBytesOfDepth(ownFrame.depth));
    ownFrame.channels = camera->IsColorCamera() ? 3 : 1;
    // Rows are taken as unpadded: 2048 monochrome pixels of 12 bits give 2048 * 1 * 2 = 4096
    // bytes.
    ownFrame.widthStep = quint32(ownFrame.width) * ownFrame.channels * ownFrame.elementBytes;
    ownFrame.imageSize = ownFrame.widthStep * ownFrame.height;
    ownFrame.format = HLCAM_FORMAT_PROCESSED;
}

// Null without a camera. Otherwise the pointer leads to askedFrame, which the next call
// overwrites, so callers that need the values longer must copy them.
const HVCAM_FRAME* ShotStore::GetCurrentFrame()
{
    if (!DeviceCore::GetInstance())
        return nullptr;
    // A copy: the acquisition loop may publish a new record meanwhile.
    HVCAM_FRAME current = CurrentFrame();
    if (current.width == 0 || current.height == 0) {
        RefreshOwnFrame();
        QMutexLocker lock(&frameMutex);
        current = ownFrame;
    }
    askedFrame = current;
    return &askedFrame;
}

QSize ShotStore::CurrentFrameSize() const
{
    const HVCAM_FRAME current = CurrentFrame();
    return QSize(current.width, current.height);
}

void ShotStore::SetHvrHeader(HVR_HEADER& header)
{
    // Zeroing first leaves text fields empty and flags 0 for features the camera lacks; the
    // negative values below stay wherever no real value replaces them.
    std::memset(&header, 0, sizeof header);
    header.temperature = -1.0f;
    header.lineTime = -1.0f;
    header.frameTotal = -1;
    header.offset = -1.0f;
    header.exposureTime = -2.0f; // every record carries its own exposure at offset 136
    header.signalGain = -1.0f;
    PutText(header.softwareVersion, sizeof header.softwareVersion,
            CommonKit::GetSoftWareVersion(QStringLiteral("FileVersion")).toLatin1());
    PutText(header.dateTime, sizeof header.dateTime,
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1());
    DeviceCore* camera = DeviceCore::GetInstance();
    if (!camera) {
        // With no camera to ask, only the depth can still be filled, from the current frame.
        header.depth = CurrentFrame().depth;
        return;
    }
    // Binning is filled only when both directions are supported; otherwise both fields stay 0.
    if (camera->IsSupportBinningHorizontal() && camera->IsSupportBinningVertical()) {
        header.horizontalBinning = camera->GetBinningHorizontal();
        header.verticalBinning = camera->GetBinningVertical();
    }
    header.dpcOn = camera->IsSupportDPC() && camera->GetDPC() ? 1 : 0;
    header.temperature = float(camera->GetTemperature());
    PutText(header.cameraModel, sizeof header.cameraModel, Text(camera->GetCameraName()));
    PutText(header.cameraSN, sizeof header.cameraSN, Text(camera->GetSN()));
    PutText(header.resolution, sizeof header.resolution,
            QByteArray::number(camera->GetWidth()) + 'x' + QByteArray::number(camera->GetHeight()));
    PutText(header.gainMode, sizeof header.gainMode, Text(camera->GetGainModeString()));
    // These texts and the line time are filled for TDI cameras only; for others lineTime stays -1.
    if (camera->IsSupportTDI()) {
        PutText(header.operationMode, sizeof header.operationMode, Text(camera->GetOperationModeString()));
        PutText(header.scanDirection, sizeof header.scanDirection, Text(camera->GetScanDirectionString()));
        PutText(header.tdiStages, sizeof header.tdiStages, Text(camera->GetTDIStagesP1String()));
        PutText(header.digitalGain, sizeof header.digitalGain, Text(camera->GetDigitalGainString()));
        PutText(header.analogGain, sizeof header.analogGain, Text(camera->GetAnalogGainString()));
        PutText(header.pixelFormat, sizeof header.pixelFormat, Text(camera->GetPixelFormatString()));
        header.lineTime = float(camera->GetLineTime());
    }
    const int depth = camera->GetBitOfDepth();
    header.depth = quint8(depth > 0 ? depth : 8);
    if (camera->IsSupportDPCLevel())
        PutText(header.dpcLevel, sizeof header.dpcLevel, Text(camera->GetDPCLevelString()));
    header.timeStampFlag = camera->IsSupportTimeStamp() && camera->GetTimeStampEnable() ? 1 : 0;
    if (camera->IsSupportSystemGainK())
        header.signalGain = float(camera->GetSystemGainK());
}

// Falls back to the own record like GetCurrentFrame, but returns a value and leaves askedFrame
// alone. Without a camera the result may have zero width or height, so callers that divide by a
// size raise it to at least 1.
HVCAM_FRAME ShotStore::SizingFrame()
{
    HVCAM_FRAME current = CurrentFrame();
    if ((current.width == 0 || current.height == 0) && DeviceCore::GetInstance()) {
        RefreshOwnFrame();
        QMutexLocker lock(&frameMutex);
        current = ownFrame;
    }
    return current;
}

// Turns the current frame into the record of a saved one and puts the size of its pixels into
// bytes. A monochrome frame that will be held as three channels is sized for three.
HVCAM_FRAME ShotStore::SaveFrame(qint64& bytes)
{
    const HVCAM_FRAME current = SizingFrame();
    HVCAM_FRAME record = current;
    record.headerSize = hvimg::kRecordSize;
    record.elementBytes = quint8(std::max<int>(1, current.elementBytes));
    record.channels = quint8(HeldChannels(current));
    // Widened to 64 bits before multiplying, so large frames do not overflow.
    qint64 step = qint64(record.width) * record.channels * record.elementBytes;
    bytes = step * record.height;
    // Rows the camera pads are kept as they come.
    if (current.channels == record.channels) {
        step = std::max<qint64>(step, current.widthStep);
        bytes = std::max<qint64>(step * record.height, current.imageSize);
    }
    // These fields are limited to 32 bits, while bytes keeps the full size for the buffer
    // calculations.
    record.widthStep = quint32(std::min<qint64>(UINT_MAX, step));
    record.imageSize = quint32(std::min<qint64>(UINT_MAX, bytes));
    return record;
}

HVCAM_FRAME ShotStore::GetSaveFrameRecord()
{
    qint64 bytes = 0;
    return SaveFrame(bytes);
}

// Size of one saved frame, its record included; GetMaxWriteBufferFrames uses it as the block size.
qint64 ShotStore::GetSaveFrameSize()
{
    qint64 bytes = 0;
    SaveFrame(bytes);
    return hvimg::kRecordSize + bytes;
}

// Gives the current frame's own channel count, not the held one that SaveFrame uses; a count of 0
// becomes 1.
int ShotStore::GetSaveFrameChannel()
{
    const int channels = CurrentFrame().channels;
    return channels > 0 ? channels : 1;
}

// The result is at least 2 and never above the maximum. With a maximum of 9, a setting of 0 gives
// 4, 50 gives 9 and 1 gives 2.
int ShotStore::GetWriteBufferFrames()
{
    const int frames = FileSaveManager::GetInstance()->GetWriteBufferFrames();
    const int most = GetMaxWriteBufferFrames();
    if (frames <= 0)
        return std::max(2, most / 2); // not chosen: sized from free memory
    return std::max(2, std::min(frames, most));
}

int ShotStore::GetMaxWriteBufferFrames()
{
    // The shift by 20 turns mebibytes into bytes, in 64 bits because a capacity of 2048 would
    // already overflow an int. A negative capacity counts as 0 and ends at the minimum of 2
    // frames.
    const qint64 bytes = qint64(std::max(0, FileSaveManager::GetInstance()->GetWriteBufferCapacity())) << 20;
    const qint64 block = std::max<qint64>(1, GetSaveFrameSize());
    return int(std::max<qint64>(2, std::min<qint64>(INT_MAX, bytes / block)));
}

int ShotStore::GetMaxAcquireBufferFrames()
{
    const qint64 bytes = qint64(std::max(0, FileSaveManager::GetInstance()->GetAcquireBufferCapacity())) << 20;
    const HVCAM_FRAME current = SizingFrame();
    // Counts the frame as the camera delivers it, without record or added channels. At 2048 x 2048
    // with one channel of 2 bytes a frame takes 8 MiB, so a capacity of 100 holds 12.
    const qint64 frameBytes = std::max<qint64>(
        1, qint64(current.width) * current.height * std::max<int>(1, current.channels) *
               std::max<int>(1, current.elementBytes));
    return int(std::max<qint64>(4, std::min<qint64>(kMaxAcquireBufferFrames, bytes / frameBytes)));
}

qint64 ShotStore::GetMaxTotalSize()
{
    const HVCAM_FRAME current = CurrentFrame();
    qint64 width = current.width;
    qint64 height = current.height;
    // The larger of the current and the camera's maximum extent is taken per axis, so a later
    // switch to the full picture is covered.
    if (DeviceCore* camera = DeviceCore::GetInstance()) {
        width = std::max<qint64>(width, camera->GetMaxWidth());
        height = std::max<qint64>(height, camera->GetMaxHeight());
    }
    // Counts three channels of two bytes whatever the current format: 100 x 100 pixels take 60000
    // bytes, plus the record and the histogram.
    return hvimg::kRecordSize + width * height * 3 * 2 + HLCAM_HISTOGRAM_BYTES;
}
