#pragma once
// The process-wide capture and record engine. Its save thread writes the
// frames handed over by the acquisition loop; this part holds the frame
// records' sequence header and the decoder of raw callback frames.
#include "BufferNode.h"
#include "CaptureSettings.h"
#include "FileSaveManager.h"
#include "HvImage.h"
#include "shotpipeline_export.h"
#include "WriteFailures.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>
#include <QString>
#include <QThread>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class CHVPagedRasterSave;
class DeviceCore;
class DecoderCallbackRaw;
class GaugeDesk;
class ScaleGraphics;
class ImageSaveManager;
class QTimer;
class QWidget;
class SheetWriter;
class SpectrumSaveManager;
struct _tagHLCAM_RAWIMG_HEADER;

class SHOTPIPELINE_EXPORT FrameSaveManager : public QThread
{
    Q_OBJECT
public:
    static FrameSaveManager* GetInstance();
    ~FrameSaveManager() override;

    // Copies the sequence header into a frame record, only while the raw
    // sequence format is chosen: the texts (each cut to its field and
    // terminated), the current save path (local 8-bit, cut to 99 bytes),
    // the numbers and flags; the frame-total field is set to -1. Without
    // the raw format the record is left as it is.
    static void SetImageHeader(HVIMG* image, const HVR_HEADER& header);

    // ---- operating modes: the video flag and the time-lapse flag ----------------
    bool IsSaveAsVideo() const { return saveAsVideo; }
    bool IsDelayCaptureChecked() const { return delayCapture; }
    void SetSaveAsVideoChecked(bool on) { saveAsVideo = on; }
    void SetDelayCaptureChecked(bool on) { delayCapture = on; }
    bool IsNormalCapture() const { return !saveAsVideo && !delayCapture; }
    bool IsNormalRecord() const { return saveAsVideo && !delayCapture; }
    bool IsDelayCapture() const { return !saveAsVideo && delayCapture; }
    bool IsDelayRecord() const { return saveAsVideo && delayCapture; }

    // Derived predicates, evaluated afresh on every call.
    // Averaging or integration on, in normal capture.
    bool IsImageProcess() const;
    bool IsRAMSave() const;
    // Normal capture to disk by frame count: the one mode with a write ring.
    bool IsDiskNormalCapture() const;
    bool IsTotalFrameChecked() const;
    bool IsAutoStop() const;
    // The acquisition ends by time rather than by count.
    bool IsTimeAutoStop() const;
    // Frames combined into one saved result (averaging, integration by count
    // or by time).
    int GetProcessFrames() const;
    // Target frame count: the file-saving total times the frames per result.
    int GetTotalFrame() const;
    int GetProgressBarMaxValue() const;
    // Nodes of the acquisition ring for the current settings.
    int GetBufListSize() const;

    // What one frame of a save takes with the current settings: its block
    // in memory (the block a capture to memory holds it in), and about the
    // bytes its files take on the save disk (the chosen image formats, the
    // video's 8-bit frame, or the spectra of a spectrum save).
    enum class SaveKind
    {
        Images,
        Video,
        Spectrum,
    };
    struct FrameFootprint
    {
        qint64 memory = 0;
        qint64 disk = 0;
    };
    FrameFootprint GetFrameFootprint(SaveKind kind) const;
    // FileSaveManager::SetTotalFrame(count, ...) with the footprint of a
    // frame of `kind` (GUI thread); returns the count stored.
    int SetTotalFrame(int count, SaveKind kind);

    DecoderCallbackRaw* GetRawDecoder() const { return rawDecoder; }
    ImageSaveManager* GetImageSaver() const { return imageSaver; }
    void SetViewManager(SheetWriter* manager);

    // Converts the raw sequences of the finished capture (when the raw
    // format and the conversion are chosen) into TIFF files in the folder
    // "TIF" beside the first file ("TIF_" + its base name for a one-frame
    // capture): single files, or multi-page files when chosen. False when a
    // TIFF file could not be written or a raw sequence not read (the
    // conversion ends there and `failedFile` gets that file).
    bool ExtractHvrToTif(QString* failedFile = nullptr);
    // One raw sequence to numbered single TIFF files "<counter>.tif" in
    // `folder`. The sequence is read as the strip's conversions read it
    // (record size 1024 here, imageSize = widthStep x height > 0, at least
    // one whole block), and every block must give the first record's frame;
    // an extended-range result (4-byte samples) converts nothing and fails
    // nothing. Returns the frames converted. The first failure ends the
    // conversion and is given in `failedFile`: a TIFF file that cannot be
    // written (it is not left), or `path` when the sequence or one of its
    // blocks cannot be read; the files written before it stay.
    int ExtractHvrToTif(const QString& path, const QString& folder, int& counter,
                        QString* failedFile = nullptr);
    // One raw sequence, read as above, to multi-page TIFF files of at most
    // FramesPerPagedRasterFile(block size) frames each: folder/<base>.tif,
    // then <base>_2.tif, ... Returns the frames converted. A file whose page
    // or close fails ends the conversion and is given in `failedFile`, as is
    // `path` when the sequence or one of its blocks cannot be read: the
    // file written then keeps the pages written whole before the failure,
    // and is removed when it holds none.
    int ExtractHvrToPagedRaster(const QString& path, const QString& folder, int& counter,
                                QString* failedFile = nullptr);
    // Frames per multi-page file that keep each file below `kilobytes` x 1024
    // bytes (about 4.1 x 10^9 by default); at least 1.
    static int FramesPerPagedRasterFile(qint64 blockSize, double kilobytes = 4100000.0);
    // The size limit of ExtractHvrToPagedRaster's files, in units of 1024 bytes.
    void SetPagedRasterFileKilobytes(double kilobytes) { pagedRasterKilobytes = kilobytes; }

    // ---- starting and stopping (GUI thread) ------------------------------------
    // Starts a capture or record; while the save thread runs it stops it
    // instead; until the previous save has finished it does nothing.
    void FrameSave(bool video, bool delayCapture);
    // FrameSave(false, false) for a capture that writes a spectrum file; a
    // start that is refused leaves the next capture writing images, and a
    // running save stopped by it goes on as it began.
    void FrameSaveAsPrismDoc(bool on);
    // File names, video file and recorder; the save thread when asked. False
    // when the dialog is cancelled, the camera was closed while it was open,
    // or the recorder cannot start.
    bool StartSave(bool startThread);
    // Starts the save thread unless it runs; always true.
    bool StartSaving();
    // Asks the running save to stop (any thread); posts "saving is stopping"
    // on the GUI thread.
    void StopSaving();
    // The camera the capture takes its frames from is closed (lost, or
    // closed to open the camera list again): the capture stops as the
    // user's stop does, keeping every frame it has taken, and its end says
    // why; a start waiting for the user's answer in its save dialog does
    // not start (GUI thread).
    void StopForClosedCamera();
    bool IsSaving() const { return isRunning(); }
    // The last save has finished: its finishing step has brought every state
    // to rest (only the thumbnail and message it shows may still be open).
    bool IsSaveFinished() const { return !savePending.load(); }
    // The video frame rate: the chosen play rate, else the camera's rate
    // (FpsCalculateManager::GetCameraFps(); 25 when it is 0).
    double GetPlayFps();
    static void SetWidget(QWidget* widget);

    // ---- hand-overs (acquisition and SDK callback threads) -------------------------
    // Copies an accepted frame (record and pixels at frame.buffer) into the
    // capture's ring; returns `buffer` when taken, null when refused. The
    // caller keeps its buffer either way; `size` is not used.
    unsigned char* ObtainingToSave(HVCAM_FRAME& frame, unsigned char* buffer, int size);
    // Body of the camera SDK's data callback.
    void GetCallbackFrame();
    // Takes one raw frame fetched from the SDK.
    void ObtainRAWData(_tagHLCAM_RAWIMG_HEADER& header);

    // Writes one frame block (save thread, or standalone from any thread
    // when no capture runs).
    bool SaveFile(unsigned char* block, bool withMeasure, bool standalone);
    // Filled, unwritten nodes of the disk write ring.
    int GetBusyWriteBufferFrames();

    // Save-thread set-up and release of the rings (public for tests).
    bool Init();
    bool Uninit();

    // ---- the next capture's rings, made while the live view runs (any thread) -----
    // On: while the settings ask for a capture to disk by frame count, the
    // rings of such a capture are made now, as the capture would make them,
    // and an idle-priority thread brings the blocks it can fill (its
    // acquisition blocks and as many write-ring blocks as it takes frames,
    // within the write ring) into memory, so that the first capture does not
    // meet fresh memory at the camera's rate (on a virtual machine each new
    // MB costs about 3 ms). The settings are looked at again every second; a
    // capture takes the rings over and leaves them for the next one. Off:
    // the rings are given back a few seconds later (at once when `now`),
    // unless turned on again meanwhile (the live view restarts for a new
    // setting); a running capture gives them back at its end.
    void KeepRingsReady(bool on, bool now = false);
    // Blocks of the kept rings in memory, and whether every block the next
    // capture can fill is among them (GUI thread).
    int GetReadyBlockCount();
    bool IsRingReady();

    // ---- counters of the current (or last) capture ---------------------------------
    int GetObtainedCount() const { return obtainedCount.load(); }
    int GetSavedCount() const { return savedCount.load(); }
    // Frames taken and not written (not counted as saved): those whose
    // writing failed, those still held when a failure, the free-space floor
    // or the loss of the camera ended the capture, those of an average or
    // integration left unfinished, and those a failed record's video does
    // not keep. Saved and not written make up the frames taken.
    int GetFailedCount() const { return failedCount.load(); }
    // Frames handed over while the disk write ring was full: lost, neither
    // taken nor written.
    int GetDroppedCount() const { return droppedCount.load(); }
    // Every frame the camera delivered while the save took frames and that
    // the save would have taken had it had room: those lost to a full write
    // ring (GetDroppedCount), those that came while a save holding one frame
    // at a time (a record or time-limited capture to disk, averaging) was
    // still writing the one before, and those that came after the memory of
    // a capture by time was full, until its time was up. Not the frames that
    // an interval, a delay or a reached frame count leaves out by design; in
    // a time-lapse, a frame that comes while the one before is written is
    // not counted either: the series takes the next one in its place. Nor
    // are the frames that came once the write a failure (or the free-space
    // floor) stopped the save at had begun: they came after its last frame.
    int GetSkippedCount() const { return droppedCount.load() + skippedCount.load(); }
    int GetAcquireNodeCount() const { return acquireNodeCount.load(); }
    // Blocks of the rings in memory during the running (or the last)
    // capture, those made ready ahead included: a capture that keeps pace
    // reuses a few, whatever the ring's depth.
    int GetTouchedBlockCount() const { return touchedBlocks.load(); }
    // Hand-overs of the running (or the last) capture that copied into a
    // block not yet in memory (each paid for its pages at the camera's rate).
    int GetColdHandOverCount() const { return coldHandOvers.load(); }
    // Write-ring blocks kept in memory ahead of the hand-over at most (fewer
    // when they would take more than 256 MB).
    static constexpr int kPopulatedAheadBlocks = 64;

    // ---- test seams -----------------------------------------------------------
    // Free space of a folder in MB (default CommonKit::GetDiskFreeSpaceMB).
    void SetDiskFreeSpaceQuery(std::function<int(const QString&)> query);
    // Makes the writer of each raw sequence's multi-page files (default, or
    // null: a CHVPagedRasterSave over the multi-page TIFF library). Called on
    // the thread that converts, after the sequence's layout is read.
    void SetPagedRasterWriter(std::function<std::unique_ptr<CHVPagedRasterSave>()> make)
    {
        pagedRasterWriter = std::move(make);
    }
    // Milliseconds of a monotonic clock for the delay, interval and total
    // timers (default: a steady clock).
    void SetClock(std::function<qint64()> clock);
    // Whether a capture to disk by frame count runs its lowest-priority
    // thread bringing the write-ring blocks ahead into memory (default on;
    // the hand-over bench measures with and without it).
    void SetPopulatorEnabled(bool on) { populatorEnabled = on; }
    // The points at which the capture's populator and writer call the
    // function set by SetStepHook, on their own threads (a test holds them
    // there, or counts what they did).
    enum class CaptureStep
    {
        PopulatorLooks,     // the populator is about to look at its queue
        PopulatorFoundNone, // it found the queue empty, and is about to ask whether its work is done
        PopulatorBringsIn,  // it has taken a block from its queue and is about to bring it in
        PopulatorBroughtIn, // it has brought a block into memory
        WriterWrites,       // the writer is about to write a frame to disk (or to the video)
    };
    // Set while no capture runs (null: none).
    void SetStepHook(std::function<void(CaptureStep)> hook) { stepHook = std::move(hook); }
    // Whether the running capture's populator still runs.
    bool IsPopulatorRunning() const { return populatorRunning.load(); }

    // Frames accepted by the current capture.
    std::atomic<int> obtainedCount{0};

signals:
    void signalSaveThreadRunningChanged(bool running);
    void signalUpdateSaveNumber(int value);
    // Frames the save had no room for so far (GetSkippedCount(); only once
    // there are some, and at its end once it has reported some).
    void signalUpdateDroppedNumber(int value);
    void signalUpdateRAMSaveFrames(int value);
    void signalSetTotalSaveNumber(int value);
    void signalUpdateDelayTime(int time);
    void signalUpdateTotalTime(int time);
    void signalUpdateHvrExtractNumber(int value);
    void signalDiskNotEnough();
    void signalNotify(int message, void* param);

public slots:
    void slotNotify(int message, void* param);
    void slotFrameSaveFinish();
    void slotDiskNotEnough();
    void slotUpdateNumber();

protected:
    void run() override;

private:
    FrameSaveManager();
    void ReportExtractProgress(int counter);

    // The settings of the running capture, or the current ones when none runs.
    std::shared_ptr<const CaptureSettings> Settings() const;

    // Hand-over helpers (under `mutex`).
    // Whether the frame handed over now is taken; one the save has no room
    // for is counted as skipped.
    bool BeforeObtain();
    // A frame handed over while the capture no longer takes frames: counted
    // as skipped while the memory of a capture by time is full before its
    // time is up (any thread, without the lock).
    void CountIfMemoryFull();
    // Save thread: a capture by time whose memory was full before its time
    // ends with its time (or a stop), counting the frames until then.
    void WaitWhileMemoryFull();
    // Save thread, at the end of a record whose play rate is the camera's:
    // the video plays at the rate its frames came at (the intervals between
    // them over the span of the moments they were taken) where that differs from
    // the rate it was started with by more than 5 %; a video whose rate
    // cannot be set so is named in the camera log.
    void KeepRecordedTime(const QString& video);
    void AfterObtain();
    // Hands the filled acquisition node to the write ring (disk normal
    // capture) or counts it, advances the cursor and runs AfterObtain;
    // `wasResident`: its block was known to be in memory before the copy.
    void CommitObtained(bool wasResident, const char* lostLine);
    bool CheckRecordFits(const HVCAM_FRAME& frame);
    // Writes the block's starting record the first time the block is used.
    void PrepareBlockRecord(unsigned char* block);
    // Save thread: makes the blocks of the next few write-ring nodes
    // resident (those handed to the populator too: on a busy machine it may
    // not run for long), so that the acquisition loop's copy does not wait
    // for page faults when the writer is behind.
    void PopulateAhead();
    // Under `mutex`, while the populator runs: hands it the blocks not yet
    // in memory among the free write-ring nodes ahead of the hand-over (as
    // many as it has room for). They count as in memory only once brought in.
    void QueueBlocksAhead();
    // Populator: the next block handed to it, or null.
    unsigned char* TakeQueuedBlock();
    // Whether `block` is known to be in memory (any thread).
    using Pages = BlockArena::Pages;
    bool IsResident(const unsigned char* block) const { return arena.IsResident(block); }
    // Notes that `block` is in memory now, and counts it once; false when
    // it already was (any thread).
    bool MarkResident(const unsigned char* block);
    // Save thread, under `mutex`: the written node's block moved ahead of
    // the hand-over.
    void RecycleWrittenBlock(HVCAM_BUFFER_NODE* written);
    // Save thread: starts and ends the thread that brings the blocks ahead
    // of the hand-over into memory: the write ring's, on idle time, or a
    // capture to memory's ring's. It takes no lock:
    // the hand-over, which holds `mutex` anyway, hands it the blocks through
    // a queue of its own, so that a thread of the lowest priority never
    // holds the lock the acquisition loop waits for; it notes each block in
    // memory once it has brought it in. Blocks handed to it and not brought
    // in are untouched again once it has been stopped.
    void StartPopulator();
    void StopPopulator();
    std::thread populator;
    std::atomic<bool> populating{false};
    std::atomic<bool> populatorEnabled{true};
    // Set when the populator starts (under `mutex`), cleared as it ends: the
    // hand-over hands it blocks only while it runs.
    std::atomic<bool> populatorRunning{false};
    std::function<void(CaptureStep)> stepHook;
    void Step(CaptureStep step) const
    {
        if (stepHook)
            stepHook(step);
    }
    // The blocks handed to the populator: a ring filled under `mutex` and
    // emptied by the populator alone, without a lock.
    static constexpr unsigned kPopulateQueue = kPopulatedAheadBlocks;
    std::array<std::atomic<unsigned char*>, kPopulateQueue> populateQueue{};
    std::atomic<unsigned> queueHead{0}; // the next block to take
    std::atomic<unsigned> queueTail{0}; // where the next block goes
    int populateDepth = 0;              // nodes ahead looked at (under `mutex`)

    // The rings made ahead (GUI thread, while no capture runs).
    struct RingLayout
    {
        qint64 blockSize = 0;  // bytes of a block
        qint64 frameBytes = 0; // bytes of a block a frame fills
        int blocks = 0;        // acquisition and write-ring blocks
        int fillable = 0;      // the first blocks a capture can fill
        bool operator==(const RingLayout& o) const
        {
            return blockSize == o.blockSize && frameBytes == o.frameBytes && blocks == o.blocks;
        }
    };
    // The rings a capture makes: `acquireBlocks` acquisition blocks, then,
    // for a capture to disk by frame count, the write ring (at least two).
    static constexpr int kDiskAcquireBlocks = 2; // acquisition blocks of a capture to disk
    // A record to disk holds the frames that come while one is written (a
    // colour frame is converted and written in about 5 ms, but the first
    // one of a file and a write the page cache holds up take 30 to 50 ms,
    // where the camera's frames come every 20 ms).
    static constexpr int kDiskRecordBlocks = 4;
    static RingLayout CaptureRings(qint64 blockSize, quint32 imageSize, int acquireBlocks, bool writeRing);
    // The layout of a capture to disk by frame count with the settings `s`
    // (a capture's, or those of the next one), the frame `frame` and blocks
    // of `blockSize` bytes; no blocks when the settings ask for another kind.
    static RingLayout NextCaptureLayout(const CaptureSettings& s, const HVCAM_FRAME& frame, qint64 blockSize);
    void PrepareRings();
    void ReleaseKeptRings();
    // The thread that brings the kept blocks into memory: asks it to end
    // (with `stop`) and joins it once it has ended, without waiting; true
    // when none runs (GUI thread, while no capture runs).
    bool EndPreparer(bool stop = true);
    // Ends it and waits (save thread).
    void StopPreparer();
    // Gives the rings' memory back (`mutex` held by `lock`): the thread
    // bringing blocks in is ended first, with the lock let go meanwhile.
    void ReleaseRings(QMutexLocker& lock);
    // The same with that thread known to have ended (`mutex` held).
    void DropRingMemory();
    std::thread preparer;
    std::atomic<bool> preparing{false};
    std::atomic<bool> preparerEnded{true};
    // The blocks it brings in: the first ones, up to this count.
    std::atomic<int> fillTarget{0};
    // The live view asks for the rings to stay (read by the save thread at
    // the end of a capture).
    std::atomic<bool> ringsWanted{false};
    RingLayout prepared;
    QTimer* ringCheckTimer = nullptr;
    QTimer* ringReleaseTimer = nullptr;
    void FrameFlip(unsigned char* block);

    // Timers.
    void InitTimes();
    void DeleteTimes();
    bool IsDelayFinish();
    bool UpdateTotalTime();
    qint64 Now() const;

    // Save thread.
    bool SaveImage();
    bool SaveProcessImage();
    bool SaveVideo();
    // The frames a record holds now, in the order taken; false when the
    // record has ended on a failure (a frame not written, the free-space
    // floor, its camera gone).
    bool SaveHeldVideoFrames();
    // Below the free-space floor (1024 MB): the capture stops, and the
    // notice is shown; false then.
    bool CheckDisk();
    // Save thread: the counts of frames refused for room before a write
    // begins. A write that fails, or the floor found before it, ends the
    // capture there: the frames refused since came after its last frame,
    // and are not counted as ones the save could not keep up with.
    void NoteSkippedBeforeWrite();
    void ForgetSkippedSinceWrite();
    int skippedBeforeWrite = 0;
    int droppedBeforeWrite = 0;
    // Some were reported to the progress panel (GUI thread).
    bool skippedReported = false;
    // Save thread, once the capture takes no more frames: every frame it
    // took and did not write is counted as not written.
    void CountUnwritten();
    bool IsSaveMeasure() const;
    // The scale bar a record burns into its frames (making them colour),
    // when the measurement settings ask for it; null otherwise.
    ScaleGraphics* VideoScaleBar() const;
    // A record's frame with the scale bar burnt in (save thread).
    std::unique_ptr<unsigned char[]> scaled;
    qint64 scaledBytes = 0;
    // A write failed: the capture ends with a message naming the file (or the
    // disk shortage); a half-written image is removed.
    // `refusedByCamera`: the camera does not offer the write that failed,
    // where no image writer names a failed file (a record's frame).
    void EndOnWriteFailure(const QStringList& listedBefore, bool refusedByCamera = false);
    // Logs "Could not write <file>; the capture has stopped." and returns it.
    // Says that the camera does not offer writing it instead when
    // `refusedByCamera` (its SDK refused the write: no disk failed).
    QString LogWriteFailure(const QString& failed, bool refusedByCamera = false);
    // A file the disk refused at its close, at the capture's end: logged, and
    // shown unless a failure of the capture was shown already. With
    // `unreadable`, a file of the capture that could not be read back (a raw
    // sequence to convert): "The image <path> cannot be read.".
    void ReportCloseFailure(const QString& failed, bool unreadable = false);
    // Save thread, at the end of a record whose frame, end or close failed:
    // an AVI or ASF file keeps its whole frames, an MP4 or MOV file is
    // removed (unless the recorder never reached it); which, is logged, and
    // shown after `message` (the failure's, when it is still to be shown).
    void EndFailedRecord(const QString& video, const QString& message);
    bool failureShown = false; // save thread
    // A frame, the end or the close of the record's video failed, and the
    // message of it waiting for what became of the video (save thread).
    bool recordFailed = false;
    QString recordFailure;
    // Ends the record's recorder once, whichever asks first: the tear-down,
    // or StopForClosedCamera before the program closes the camera under the
    // record (whose close would end it unasked, the file's end unreported).
    // False when a frame, the file's end or its close failed; true where no
    // camera is left to ask. Any thread.
    bool EndRecorder();
    QMutex recorderMutex; // guards the two below, and recordCamera where it changes
    bool recorderEnded = true;
    bool recorderEndOk = true;
    int HandledCount() const { return savedCount.load() + failedCount.load(); }
    unsigned char* SaveCursorBlock() const;
    // Save thread: returns once no hand-over is copying a frame.
    void WaitForHandOver();
    // Disk normal capture: a filled write-ring node waits at the save cursor.
    bool NextFrameWaiting();
    void AdvanceSaveCursor();
    void TearDown();

    std::atomic<bool> saveAsVideo{false};
    std::atomic<bool> delayCapture{false};
    std::atomic<bool> saveAsPrismDoc{false};
    std::atomic<bool> obtaining{false};
    std::atomic<bool> obtainIdle{true};
    std::atomic<bool> intervalWaiting{false};
    std::atomic<bool> running{false};
    // Stopped because its camera was closed (StopForClosedCamera).
    std::atomic<bool> cameraClosed{false};
    // Stopped by the free-space floor (CheckDisk), or never started for
    // want of memory (Init).
    std::atomic<bool> diskShort{false};
    std::atomic<bool> noMemory{false};
    // The closes of the camera told by StopForClosedCamera (GUI thread): a
    // start compares them across its save dialog.
    int cameraCloses = 0;
    // A stop asked for before the save thread began taking frames.
    bool stopRequested = false;
    std::atomic<bool> videoFrameAppended{false};
    // The camera whose recorder holds the record's video (set before the
    // save thread starts, cleared at its tear-down under recorderMutex): its frames, its end and
    // its close go there, whichever camera is current meanwhile, and the
    // video is mended or removed only once that recorder has let it go.
    DeviceCore* recordCamera = nullptr;
    // The record's file as it was before the recorder started (set before
    // the save thread starts): a record without a frame removes only a file
    // the recorder made or reached.
    FileState videoBefore;
    std::atomic<int> savedCount{0};
    std::atomic<int> failedCount{0};
    std::atomic<int> droppedCount{0};
    // Frames skipped for want of room other than the write ring's.
    std::atomic<int> skippedCount{0};
    // Until when (ms of steadyClock) the memory of a capture by time is full
    // before its time; -1: not so.
    std::atomic<qint64> memoryFullUntil{-1};
    std::atomic<int> acquireNodeCount{0};
    std::atomic<int> touchedBlocks{0};
    std::atomic<int> coldHandOvers{0};
    int accumulatedCount = 0;
    int refusedRecords = 0;

    // The blocks of both rings (under `mutex`), the record every block starts
    // with, and which blocks have had it written.
    BlockArena arena;
    HVCAM_FRAME blockTemplate{};
    int blockChannels = 1;
    std::vector<bool> recordWritten;
    // When the frame each block holds was taken (ms since the epoch, 0: none;
    // under `mutex`): its files are named after that moment.
    std::vector<qint64> takenAt;
    // The same moment in ms of Now(), for the span of a record's frames.
    std::vector<qint64> takenTick;
    qint64 TakenTick(const unsigned char* block);
    // The frames appended to the video, the first's and the last's moments
    // (save thread).
    int videoFrames = 0;
    qint64 firstVideoTick = 0;
    qint64 lastVideoTick = 0;
    // The play rate was chosen, not the camera's (set before the save
    // thread starts).
    bool playFpsChosen = false;
    QDateTime TakenAt(const unsigned char* block);
    qint64 populateBytes = 0;
    QVector<HVCAM_BUFFER_NODE*> acquireBufList;
    QVector<HVCAM_BUFFER_NODE*> writeBufList;
    HVCAM_BUFFER_NODE* acquireCursor = nullptr;
    HVCAM_BUFFER_NODE* saveCursor = nullptr;
    HVCAM_BUFFER_NODE* writeCursor = nullptr;
    qint64 blockSize = 0;
    std::vector<double> averageBuffer;
    std::vector<int> integralBuffer;

    // Wakes the save thread. It outlives every capture, so a late stop from
    // another thread never meets a deleted semaphore; `savePending` stands
    // for its life (set when a save starts, cleared when it has finished).
    QSemaphore frameSemaphore;
    std::atomic<bool> savePending{false};
    QTimer* numberTimer = nullptr;
    // Start times (ms of Now()) of the running timers; -1 when absent.
    qint64 delayTimer = -1;
    qint64 totalTimer = -1;
    qint64 intervalTimer = -1;
    int delayMs = 0;
    int totalMs = 0;
    int intervalMs = 0;

    HVR_HEADER hvrHeader{};
    QMutex mutex;
    double playFps = 25.0;
    // Set at capture start (GUI thread), read by every thread of the capture.
    std::shared_ptr<const CaptureSettings> runSettings;

    std::function<int(const QString&)> diskFreeSpace;
    std::function<std::unique_ptr<CHVPagedRasterSave>()> pagedRasterWriter;
    std::function<qint64()> clock;
    QElapsedTimer steadyClock;

    DecoderCallbackRaw* rawDecoder;
    ImageSaveManager* imageSaver;
    SpectrumSaveManager* spectrumSaver;
    SheetWriter* viewManager = nullptr;
    GaugeDesk* gaugeDesk = nullptr;
    QElapsedTimer progressTimer;
    double pagedRasterKilobytes = 4100000.0;
    static QWidget* ui;
};
