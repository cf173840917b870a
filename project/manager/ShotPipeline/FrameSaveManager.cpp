/*
 * Builds the process-wide manager of frame saving and connects its parts. The first GetInstance
 * creates the decoder and the image and spectrum savers, wires the signals to the slots and starts
 * the clock; the setters then supply the view, the widget and replaceable sources for disk space
 * and time. SetImageHeader copies capture details into an image's header while the HVR format is
 * selected.
 */
#include "FrameSaveManager.h"

#include "DecoderCallbackRaw.h"
#include "ExtractManager.h"
#include "FileSaveManager.h"
#include "CommonKit.h"
#include "GaugeDesk.h"
#include "ImageSaveManager.h"
#include "SheetWriter.h"
#include "SignalHub.h"
#include "SpectrumSaveManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QSemaphore>

#include <algorithm>
#include <cstring>

namespace {

// Copies a NUL-terminated text into a field of `size` bytes: at most
// size - 1 bytes, then the terminator and zeros.
void CopyText(char* field, const char* text, size_t size)
{
    // The length is bounded even if the text has no terminator: "abcdef" into a field of 4 gives n
    // = 3, so "abc" and one zero are stored. `size` must be at least 1, or size - 1 wraps.
    const size_t n = strnlen(text, size - 1);
    // memmove keeps the copy defined when both are the same memory, as when SetImageHeader is
    // passed the image's own header.
    std::memmove(field, text, n);
    std::memset(field + n, 0, size - n);
}

} // namespace

QWidget* FrameSaveManager::ui = nullptr;

FrameSaveManager::FrameSaveManager()
    : rawDecoder(new DecoderCallbackRaw()), imageSaver(new ImageSaveManager(this)),
      spectrumSaver(new SpectrumSaveManager(this))
{
    // Called for its side effect: the first use builds the conversion manager and connects it to
    // the strip.
    ExtractManager::GetInstance();
    // The manager lives on to the end of the process: the thread bringing the
    // next capture's blocks into memory, which is otherwise joined at the
    // next look at the settings, is ended and joined with the application.
    qAddPostRoutine([] { GetInstance()->StopPreparer(); });
    steadyClock.start();
    connect(this, &FrameSaveManager::signalNotify, this, &FrameSaveManager::slotNotify);
    // QThread emits this from the ending thread, so the slot is queued to the thread this object
    // lives in.
    connect(this, &QThread::finished, this, &FrameSaveManager::slotFrameSaveFinish);
    connect(this, &FrameSaveManager::signalDiskNotEnough, this, &FrameSaveManager::slotDiskNotEnough);
}

FrameSaveManager::~FrameSaveManager()
{
    // The thread must have ended before the decoder is deleted, so the stop request and the wait
    // come first.
    StopSaving();
    wait();
    delete rawDecoder;
}

void FrameSaveManager::SetViewManager(SheetWriter* manager)
{
    viewManager = manager;
    imageSaver->SetViewManager(manager);
    // A null manager clears the desk too, so no pointer obtained from an earlier manager remains.
    gaugeDesk = manager ? manager->GetGaugeDesk() : nullptr;
}

void FrameSaveManager::SetWidget(QWidget* widget)
{
    ui = widget;
}

void FrameSaveManager::SetDiskFreeSpaceQuery(std::function<int(const QString&)> query)
{
    diskFreeSpace = std::move(query);
}

void FrameSaveManager::SetClock(std::function<qint64()> source)
{
    clock = std::move(source);
}

qint64 FrameSaveManager::Now() const
{
    // An empty function passed to SetClock brings back the built-in clock, which counts from
    // construction.
    return clock ? clock() : steadyClock.elapsed();
}

void FrameSaveManager::slotNotify(int message, void* param)
{
    GlobalNotifyObserver(message, param);
}

FrameSaveManager* FrameSaveManager::GetInstance()
{
    static FrameSaveManager* manager = new FrameSaveManager(); // never destroyed
    return manager;
}

void FrameSaveManager::SetImageHeader(HVIMG* image, const HVR_HEADER& header)
{
    FileSaveManager* settings = FileSaveManager::GetInstance();
    if (!image || !settings->IsHvrFormatChecked())
        return;
    HVR_HEADER& out = image->hvrHeader;
    struct Text
    {
        char* to;
        const char* from;
        size_t size;
    };
    // Each entry carries the size of its destination field, so a longer source text is cut to fit.
    // A new text member of the header needs an entry here to be copied.
    const Text texts[] = {
        {out.cameraModel, header.cameraModel, sizeof out.cameraModel},
        {out.cameraSN, header.cameraSN, sizeof out.cameraSN},
        {out.softwareVersion, header.softwareVersion, sizeof out.softwareVersion},
        {out.dateTime, header.dateTime, sizeof out.dateTime},
        {out.resolution, header.resolution, sizeof out.resolution},
        {out.gainMode, header.gainMode, sizeof out.gainMode},
        {out.triggerMode, header.triggerMode, sizeof out.triggerMode},
        {out.operationMode, header.operationMode, sizeof out.operationMode},
        {out.scanDirection, header.scanDirection, sizeof out.scanDirection},
        {out.tdiStages, header.tdiStages, sizeof out.tdiStages},
        {out.digitalGain, header.digitalGain, sizeof out.digitalGain},
        {out.analogGain, header.analogGain, sizeof out.analogGain},
        {out.pixelFormat, header.pixelFormat, sizeof out.pixelFormat},
        {out.dpcLevel, header.dpcLevel, sizeof out.dpcLevel},
    };
    for (const Text& t : texts)
        CopyText(t.to, t.from, t.size);
    // The encoded bytes are held in a local because constData() points into them. The path comes
    // from the settings, not from `header`.
    const QByteArray path = QFile::encodeName(settings->GetSavePath());
    CopyText(out.savePath, path.constData(), sizeof out.savePath);
    out.horizontalBinning = header.horizontalBinning;
    out.verticalBinning = header.verticalBinning;
    out.dpcOn = header.dpcOn;
    out.temperature = header.temperature;
    out.lineTime = header.lineTime;
    out.offset = header.offset;
    out.exposureTime = header.exposureTime;
    out.signalGain = header.signalGain;
    out.depth = header.depth;
    out.timeStampFlag = header.timeStampFlag;
    // Set to -1 whatever `header` holds.
    out.frameTotal = -1;
}
