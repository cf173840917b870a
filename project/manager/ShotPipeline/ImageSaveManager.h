#pragma once
// The per-frame image writer of the capture pipeline (save thread): writes a
// frame block in every format the file-saving settings choose (PNG, TIFF,
// JPEG, DICOM, multi-page TIFF stacks, raw sequences, extended-range 32-bit
// results), burns in the measurement overlay and time text, resizes, and
// keeps count of frames the camera dropped.
//
// What it writes follows the capture's settings, handed over once when the
// capture starts (PrepareSave); without them (a frame written on its own) it
// takes the settings as they are at each frame, all of one frame from one
// look.
#include "CaptureSettings.h"
#include "HvImage.h"
#include "HvrStream.h"
#include "shotpipeline_export.h"
#include "WriteFailures.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class SheetWriter;

class SHOTPIPELINE_EXPORT ImageSaveManager : public QObject
{
    Q_OBJECT
public:
    // Entries of the lost-frame list kept at most.
    static constexpr int kMaxLostList = 150;

    explicit ImageSaveManager(QObject* parent = nullptr);
    ~ImageSaveManager() override;

    // Writes the block (record at `block`, pixels after it) in every chosen
    // format, named after the moment the frame was taken (`takenAt`; now when
    // not given), whose time text is burnt in when asked. True when every
    // chosen format was written; false on a null block, a failed memory
    // check or any failed format (the files already written stay listed in
    // FileSaveManager::nameList).
    bool SaveFile(unsigned char* block, bool withMeasure, const QDateTime& takenAt = QDateTime());
    // One single image through the camera SDK (record buffer at the block);
    // true when the format is not to be written.
    bool SaveImage(HVCAM_FRAME frame, const QString& base, int code);
    // Appends the frame to the multi-page TIFF stack; true when stacks are
    // not chosen.
    bool SavePagedRasterImage(const HVCAM_FRAME& frame, const QString& base);
    // Appends the block to the raw sequence (making its time stamp and
    // frame index relative to the file's first frame); true when the raw
    // format is not chosen.
    bool AppendHvrFrame(HVCAM_FRAME& frame, const QString& base);

    // A new acquisition: multi-page count and slot, frames seen, base index
    // and the lost list are cleared; `capture` holds the settings of the
    // whole acquisition (null: the current settings at every frame).
    void PrepareSave(std::shared_ptr<const CaptureSettings> capture = nullptr);
    // Closes the open raw-sequence file and the stack file (each synced to
    // the disk), once the single images of the capture are on the disk;
    // false when the disk refused data it had taken (GetFailedPath() names
    // the raw sequence or the stack when it was that file).
    bool ReleaseSave();
    // "Lost frame: N(i, j, ...)" or "No lost frame."; empty unless the
    // camera supports and uses time stamps.
    QString LostFrameText() const;

    void SetViewManager(SheetWriter* manager) { viewManager = manager; }
    // The first file that could not be written by the last SaveFile (or
    // closed by ReleaseSave); empty when everything was written.
    QString GetFailedPath() const { return failures.FirstPath(); }
    // Whether that file holds whole frames written before the failure (a
    // raw sequence or a multi-page stack), to be kept rather than removed as
    // an incomplete image.
    bool FailedFileKeepsFrames() const { return failures.FirstKeepsFrames(); }
    // Whether that file was not written because the camera does not offer
    // the write (its SDK refused it), not because the disk failed.
    bool FailedByCamera() const { return failures.FirstRefusedByCamera(); }
    // Every file of those failures that holds no whole frame and that the
    // failed write reached: incomplete images, to be removed (a file found
    // as it was before the frame, such as an earlier file at a Save As
    // name, is not among them).
    QStringList GetIncompleteFiles() const { return failures.Incomplete(); }
    // The failed files that keep whole frames written before the failure (a
    // stack's pages, a raw sequence's frames), with how many.
    QList<QPair<QString, int>> GetKeptFrames() const { return failures.Kept(); }

    // About the bytes the chosen formats of `s` write on the disk for one
    // frame of `frame`'s geometry (width, height, channels, bytes per
    // sample), the measurements burnt in when `withMeasure`: each file its
    // samples as written (resized where asked, an 8-bit colour picture under
    // burnt-in measurements, 32-bit binned samples for an extended-range
    // result), a compressed format (PNG, JPEG) no more than it would take
    // uncompressed, with room for each file's header and last block.
    static qint64 DiskBytesPerFrame(const CaptureSettings& s, const HVCAM_FRAME& frame, bool withMeasure);

    // Counts one frame index of the camera for the lost-frame summary.
    void TrackFrameIndex(quint32 frameIndex);
    qint64 GetLostFrameCount() const { return lostFrameCount; }
    const QList<int>& GetLostFrameList() const { return lostList; }

private:
    // The settings of the frame being written (taken now when there are
    // none yet).
    const CaptureSettings& Settings();
    bool BurnMeasureOverlay(HVCAM_FRAME& frame, unsigned char*& ownBlock);
    // The size of an extended-range result: the free-binning factors and
    // the frame's size divided by them.
    struct ExtendedSize
    {
        int horizontal = 1;
        int vertical = 1;
        int width = 0;
        int height = 0;
    };
    static ExtendedSize ExtendedSizeOf(const HVCAM_FRAME& frame);
    // The endings of the files the frame will be written to (after its base
    // name), in the order they are written.
    QStringList WrittenSuffixes(const HVCAM_FRAME& frame, bool extended);
    bool SaveExtendedRange(const HVCAM_FRAME& frame, const QString& base);
    bool SaveDicom(unsigned char* block, const QString& base, bool expanded);
    bool SaveJpeg(HVCAM_FRAME& frame, const QString& base, bool expanded, int depth);

    int pagedFrames = 0;   // frames appended to stacks in this acquisition
    int stackSize = 0;     // frames per stack file, 0 until prepared
    int stackSlot = 0;
    QString stackPath;       // the stack file written now
    bool stackOpen = false;  // ... and not closed yet
    bool stackFailed = false; // a frame of it could not be written (reported then)
    std::unique_ptr<HvrStream> hvrStream;
    // Syncs the single images of a capture behind the writer.
    FileSyncer syncer;
    int hvrFramesInFile = 0;
    double hvrFirstTimeStamp = 0.0;
    quint32 hvrFirstIndex = 0;
    // Lost-frame state: counted against the first frame of the acquisition
    // (kept apart from the raw file's first index, so that the numbering does
    // not restart with every new raw file).
    quint32 baseIndex = 0;
    int framesSeen = 0;
    qint64 lostFrameCount = 0;
    qint64 previousIndex = 0;
    QList<int> lostList;
    SheetWriter* viewManager = nullptr;
    WriteFailures failures;
    std::shared_ptr<const CaptureSettings> captureSettings;
    std::shared_ptr<const CaptureSettings> frameSettings;
};
