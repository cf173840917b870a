#pragma once
// Stand-in for the maker's frame-storage library: what the capture pipeline
// and the acquisition loop ask of it.
//
// The first member points at the current frame record (the frame template):
// a camera frame record of the current geometry that the capture pipeline
// copies into every new frame block. Callers register their own record (the
// acquisition loop registers its live record); until then, and after the
// registered record is withdrawn, the store's own record describes the open
// camera's current frame.
//
// The acquisition loop rewrites its record with every frame on its own
// thread, so it does not register it: it publishes a copy with
// PublishFrame(), and code on other threads reads the current record through
// CurrentFrame() (a snapshot taken under the store's lock). `frame` stays for
// callers that run on one thread with the record they registered.
//
// Sizes are 64-bit: a three-channel 16-bit frame of a large sensor does not
// fit an int.

#include "HvImage.h"
#include "shotstore_export.h"

#include <QMutex>
#include <QSize>
#include <QtGlobal>

class SHOTSTORE_EXPORT ShotStore
{
public:
    HVCAM_FRAME* frame; // the current frame record; never null

    static ShotStore* GetInstance();

    // `record` becomes the current frame record; null returns to the store's
    // own record, refreshed from the open camera. The caller keeps `record`
    // alive until it registers another one.
    void RegisterFrame(HVCAM_FRAME* record);
    // `record` (copied) becomes the current frame record; safe while other
    // threads read it through CurrentFrame(). Cheap enough for every frame.
    void PublishFrame(const HVCAM_FRAME& record);
    // A copy of the current frame record, consistent even while the
    // acquisition loop publishes a new one.
    HVCAM_FRAME CurrentFrame() const;
    // Fills the store's own record from the open camera (nothing without one).
    void RefreshOwnFrame();
    // The current frame record while a camera is open; null without one (the
    // record then describes no camera and must not bound any control). A
    // registered record that holds no frame yet (the acquisition loop's
    // before its first start) gives way to the store's own record, refreshed
    // from the camera. The record is a copy kept until the next call (GUI
    // thread).
    const HVCAM_FRAME* GetCurrentFrame();
    // Width and height of the current frame record: 0 x 0 before any frame.
    QSize CurrentFrameSize() const;

    // Fills the sequence header of a new capture from the open camera and the
    // program's version. Unknown numbers are -1 (binning 0: not shown),
    // unknown texts empty; the save path is left empty (each record gets the
    // path current when it is written).
    void SetHvrHeader(HVR_HEADER& header);

    // The record of a frame as a capture receives it: the current geometry
    // (before the first frame the open camera's own) with the channels its
    // frames will have: three for a colour camera, and for a monochrome one
    // whose adjusted frames are saved while fluorescence dye or pseudo colour
    // turns them into three; one otherwise. widthStep and imageSize follow
    // (imageSize held to 32 bits: sizes are read from GetSaveFrameSize()).
    HVCAM_FRAME GetSaveFrameRecord();
    // Bytes of one frame block: the 1024-byte record and room for a frame
    // as GetSaveFrameRecord() describes it.
    qint64 GetSaveFrameSize();
    // Channels written into each block's record: those of the current record.
    int GetSaveFrameChannel();
    // Nodes of the capture pipeline's disk write ring: the write-buffer
    // frames of the file-saving settings (FileSaveManager), kept within 2 to
    // GetMaxWriteBufferFrames(); while the setting is not chosen (0), half of
    // that maximum, as the buffer pane's "Auto" chooses: deep enough that a
    // disk's stalls do not cost frames.
    int GetWriteBufferFrames();
    // Upper bound of the write-buffer frames: frame blocks that fit the
    // write-buffer capacity (FileSaveManager::GetWriteBufferCapacity(), MB),
    // at least 2.
    int GetMaxWriteBufferFrames();
    // Upper bound of the camera's acquire-buffer frames: frames of the current
    // geometry that fit the acquire-buffer capacity (MB), at least 4 and at
    // most the kMaxAcquireBufferFrames the camera SDK keeps.
    int GetMaxAcquireBufferFrames();
    static constexpr int kMaxAcquireBufferFrames = 1000;
    // Bytes of a buffer that holds any frame of the camera with the burnt-in
    // scale bar: record + largest sensor frame x 3 channels x 2 bytes +
    // the camera SDK's histogram area.
    qint64 GetMaxTotalSize();

private:
    ShotStore();
    // The current frame record, or the store's own record refreshed from the
    // open camera while the current one holds no frame yet.
    HVCAM_FRAME SizingFrame();
    // GetSaveFrameRecord(), with its pixels' bytes in 64 bits.
    HVCAM_FRAME SaveFrame(qint64& bytes);
    mutable QMutex frameMutex; // guards `frame`, ownFrame and publishedFrame
    HVCAM_FRAME ownFrame;
    HVCAM_FRAME publishedFrame;
    HVCAM_FRAME askedFrame{}; // GetCurrentFrame()'s copy
};
