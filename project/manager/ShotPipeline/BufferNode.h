#pragma once
// The frame-buffer rings of the capture engine: circular, doubly linked lists
// of nodes, each owning one frame block (the record, then the pixels).
#include "HvImage.h"
#include "shotpipeline_export.h"

#include <QVector>
#include <QtGlobal>

typedef struct _tagHVCAM_BUFFER_NODE
{
    int index;      // position in its list, from 0
    int size;       // bytes of `data`
    bool busy;      // write ring: holds a frame the save thread has not written yet
    unsigned char* data; // one frame block
    _tagHVCAM_BUFFER_NODE* next;
    _tagHVCAM_BUFFER_NODE* previous;
} HVCAM_BUFFER_NODE;

// Builds `count` nodes of `blockSize` bytes, linked in a closed ring. Each
// block's record starts as the camera frame record of `frameTemplate`
// (bytes 0 to 55) with the reserved count 1, `channels` channels and its
// buffer pointer at the block's pixels; with `secondPointer` the record's
// second pointer marks the end of the pixels. False (and an empty list) when
// the memory cannot be had.
SHOTPIPELINE_EXPORT bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, int count, qint64 blockSize,
                                             const HVCAM_FRAME& frameTemplate, int channels, bool secondPointer);
// Frees every node and block and empties the list.
SHOTPIPELINE_EXPORT void ReleaseCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list);
// Filled, unwritten nodes of a write ring of n nodes between the hand-over
// cursor (writeIndex) and the save cursor (saveIndex); equal cursors mean
// a full ring when the hand-over node is busy, else an empty one.
SHOTPIPELINE_EXPORT int BusyWriteFrames(int n, int writeIndex, int saveIndex, bool writeNodeBusy);
