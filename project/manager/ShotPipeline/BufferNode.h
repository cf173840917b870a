#pragma once
// The frame-buffer rings of the capture engine: circular, doubly linked lists
// of nodes, each owning one frame block (the record, then the pixels).
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <memory>

typedef struct _tagHVCAM_BUFFER_NODE
{
    int index;      // position in its list, from 0
    int size;       // bytes of `data`
    bool busy;      // write ring: holds a frame the save thread has not written yet
    unsigned char* data; // one frame block
    _tagHVCAM_BUFFER_NODE* next;
    _tagHVCAM_BUFFER_NODE* previous;
} HVCAM_BUFFER_NODE;

// The frame record at the start of a frame block.
inline HVCAM_FRAME* RecordAt(unsigned char* block)
{
    return reinterpret_cast<HVCAM_FRAME*>(block);
}

// Address space for the blocks of a capture's rings, taken in one piece.
// Memory is committed page by page as frames are written into it and given
// back whole by Release(): a deep ring costs nothing until it fills, nothing
// once the capture has ended, and starting a capture does not wait for
// thousands of allocations. Large pages are asked for, so that the first
// frame copied into a block costs a few page faults rather than one per
// 4 KiB. Blocks start on 4 KiB boundaries.
class SHOTPIPELINE_EXPORT BlockArena
{
public:
    BlockArena() = default;
    ~BlockArena() { Release(); }
    BlockArena(const BlockArena&) = delete;
    BlockArena& operator=(const BlockArena&) = delete;

    // Room for `count` blocks of `blockSize` bytes (any earlier room is given
    // back first). False when the address space cannot be had.
    bool Reserve(qint64 blockSize, int count);
    void Release();
    bool IsReserved() const { return base != nullptr; }
    int Count() const { return count; }
    qint64 Stride() const { return stride; }
    qint64 BlockSize() const { return size; }
    unsigned char* Block(int i) const { return base + qint64(i) * stride; }
    // The block's position, or -1 when `block` is not the start of one.
    int IndexOf(const unsigned char* block) const;
    // Makes the first `bytes` of the block resident without changing what
    // it holds (safe while another thread writes into it); false when the
    // system cannot (the block then fills as it is written).
    bool Populate(unsigned char* block, qint64 bytes) const;

    // What is known of each block's pages, as the threads that use the
    // block note it: none touched yet, handed to a thread that is to bring
    // them in, being brought in, or in memory. Thread-safe without a lock
    // while the room stays reserved; a new reservation starts with every
    // block untouched. An address that is not the start of a block reads as
    // untouched and changes nothing.
    enum class Pages : unsigned char { Untouched, Pending, Loading, Resident };
    Pages StateOf(const unsigned char* block) const;
    bool IsResident(const unsigned char* block) const { return StateOf(block) == Pages::Resident; }
    // `from` -> `to`; false (and no change) when the block is not in `from`.
    bool Advance(const unsigned char* block, Pages from, Pages to);
    // In memory from now on; true when it was not noted so before (so that
    // each block is counted once, whichever thread gets there first).
    bool MarkResident(const unsigned char* block);
    // Blocks handed over or being brought in are untouched again (no thread
    // is bringing them in any more).
    void ForgetUnfinished();
    int ResidentCount() const;
    // The first `blocks` blocks are all in memory (false when there are fewer).
    bool AllResident(int blocks) const;

private:
    std::atomic<Pages>* PagesOf(const unsigned char* block) const;
    unsigned char* base = nullptr;
    size_t length = 0;
    qint64 stride = 0;
    qint64 size = 0;
    int count = 0;
    std::unique_ptr<std::atomic<Pages>[]> pages;
};

// Writes a block's starting record: the camera frame record of
// `frameTemplate` (bytes 0 to 55) with the reserved count 1, `channels`
// channels and its buffer pointer at the block's pixels; with
// `secondPointer` the record's second pointer marks the end of the pixels.
// The rest of the 1024-byte record is zero.
SHOTPIPELINE_EXPORT void WriteBlockRecord(unsigned char* block, const HVCAM_FRAME& frameTemplate, int channels,
                                          bool secondPointer);

// Builds `count` nodes of `blockSize` bytes, linked in a closed ring. Each
// block's record starts as the camera frame record of `frameTemplate`
// (bytes 0 to 55) with the reserved count 1, `channels` channels and its
// buffer pointer at the block's pixels; with `secondPointer` the record's
// second pointer marks the end of the pixels. False (and an empty list) when
// the memory cannot be had.
SHOTPIPELINE_EXPORT bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, int count, qint64 blockSize,
                                             const HVCAM_FRAME& frameTemplate, int channels, bool secondPointer);
// Builds `count` nodes over the arena's blocks `first` to first + count - 1,
// linked in a closed ring. The blocks are not touched: their records are
// written when they are first used (WriteBlockRecord). False (and an empty
// list) when the arena has no such blocks.
SHOTPIPELINE_EXPORT bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, const BlockArena& arena, int first,
                                             int count);
// Frees every node and block and empties the list.
SHOTPIPELINE_EXPORT void ReleaseCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list);
// Frees the nodes of a ring built over an arena (the arena keeps the
// blocks) and empties the list.
SHOTPIPELINE_EXPORT void ReleaseCircularBufNodes(QVector<HVCAM_BUFFER_NODE*>& list);
// Filled, unwritten nodes of a write ring of n nodes between the hand-over
// cursor (writeIndex) and the save cursor (saveIndex); equal cursors mean
// a full ring when the hand-over node is busy, else an empty one.
SHOTPIPELINE_EXPORT int BusyWriteFrames(int n, int writeIndex, int saveIndex, bool writeNodeBusy);
