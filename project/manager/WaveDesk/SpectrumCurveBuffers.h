#pragma once
// The hand-over records of the live spectrum curves, shared by their two
// producers (the spectrum manager: binned and multi-track spectra; the
// intensity manager: the row and column through the anchor point) and every
// view that draws them.
//
// Triple buffering. The producer fills its back buffer without the lock;
// then, under the record's mutex, it stores the extra values (range, levels,
// counts), exchanges back and front and counts the result in `sequence`;
// then it emits the record's address. The views connect those signals
// queued (never blocking, so that the GUI thread may stop the preview at any
// time) and take the result with the Take functions below. The size of the
// frame a result was made from travels in the record (its counts): the live
// frame record is rewritten by the acquisition thread at every frame.
//
// Lifetime. A record lives as long as its producer (a singleton); its arrays
// are allocated, re-allocated and freed only under the record's mutex, and
// every such change counts up `generation`. A delivery may therefore arrive
// after the arrays were freed (preview stopped) or replaced (new frame
// size): the Take functions look at the record only under the mutex, skip a
// record without arrays or without a result newer than the last one taken,
// and copy the curve into the caller's own storage before they unlock, so a
// view never reads an array that another thread may free.
//
// Stride. Every array holds curves of the largest frame size the buffers
// were made for: `width` ints per row (multi-track: row t holds track t).
// Producer and views index with that stride, never with the size of the
// current frame.
#include <QMutex>
#include <QRectF>
#include <QVector>

#include <algorithm>
#include <cstring>

struct SPECTRUM_CURVE_BUFFERS
{
    int* back = nullptr;  // written by the manager
    int* front = nullptr; // the newest complete result
    int* spare = nullptr; // the last result a view took
    QMutex mutex;         // guards every field of the record
    int minimum = 0;      // of the last result
    int maximum = 0;
    int width = 0;              // ints per curve row (the largest frame width)
    int rows = 0;               // curve rows per array (1, or the track count)
    int count = 0;              // valid values per row of the newest result
                                // (the width of the frame it was made from)
    unsigned generation = 0;    // counts (re)allocations and releases
    unsigned sequence = 0;      // counts published results
    unsigned takenSequence = 0; // the result a view took last
};

struct INTENSITY_INFO
{
    int anchorX = -1; // -1: no anchor
    int anchorY = -1;
    QRectF anchorRect = QRectF(0, 0, 1, 1);
    int horizontalCount = 0; // valid samples of the published curves (the
    int verticalCount = 0;   // width and height of their frame)
    int* horizontalWork = nullptr; // sized by the largest frame width
    int* verticalWork = nullptr;   // sized by the largest frame height
    int* horizontal = nullptr;     // published: the newest complete curves
    int* vertical = nullptr;
    int* horizontalSpare = nullptr; // the last curves a view took
    int* verticalSpare = nullptr;
    QMutex* mutex = nullptr; // guards every field of the record
    int leftLevel = 0;       // display levels of the live image at publication
    int rightLevel = 255;
    int horizontalSize = 0; // ints per array (the largest frame width)
    int verticalSize = 0;   // (the largest frame height)
    unsigned generation = 0;
    unsigned sequence = 0;
    unsigned takenSequence = 0;
};

// One spectrum as a view took it.
struct SPECTRUM_CURVE_COPY
{
    QVector<int> values; // the rows asked for, `width` values each
    int width = 0;
    int count = 0; // valid values per row (the frame's width)
    int minimum = 0;
    int maximum = 0;
    unsigned generation = 0;
    unsigned sequence = 0;
};

// The row and column curves as a view took them.
struct LINE_CURVE_COPY
{
    QVector<int> horizontal; // horizontalCount values
    QVector<int> vertical;   // verticalCount values
    int anchorX = -1;
    int anchorY = -1;
    QRectF anchorRect;
    int leftLevel = 0;
    int rightLevel = 255;
    unsigned generation = 0;
    unsigned sequence = 0;
};

// Takes the newest result of `set`: rows firstRow .. firstRow + rowCount - 1
// (clamped to the rows the arrays hold). False, and `out` unchanged, for a
// null record, a record without arrays or without a result newer than the
// last one taken. GUI thread; holds the mutex for the exchange and the copy.
inline bool TakeSpectrumCurve(SPECTRUM_CURVE_BUFFERS* set, int firstRow, int rowCount, SPECTRUM_CURVE_COPY& out)
{
    if (!set)
        return false;
    QMutexLocker lock(&set->mutex);
    if (!set->front || !set->spare || set->width <= 0 || set->sequence == set->takenSequence)
        return false;
    std::swap(set->front, set->spare);
    set->takenSequence = set->sequence;
    const int first = std::clamp(firstRow, 0, std::max(set->rows - 1, 0));
    const int count = std::clamp(rowCount, 0, set->rows - first);
    out.values.resize(count * set->width);
    if (count > 0)
        std::memcpy(out.values.data(), set->spare + size_t(first) * size_t(set->width),
                    size_t(count) * size_t(set->width) * sizeof(int));
    out.width = set->width;
    out.count = std::clamp(set->count, 0, set->width);
    out.minimum = set->minimum;
    out.maximum = set->maximum;
    out.generation = set->generation;
    out.sequence = set->sequence;
    return true;
}

// Takes the newest row and column curves of `info`; the same rules as
// TakeSpectrumCurve.
inline bool TakeLineCurves(INTENSITY_INFO* info, LINE_CURVE_COPY& out)
{
    if (!info || !info->mutex)
        return false;
    QMutexLocker lock(info->mutex);
    if (!info->horizontal || !info->vertical || !info->horizontalSpare || !info->verticalSpare ||
        info->sequence == info->takenSequence)
        return false;
    std::swap(info->horizontal, info->horizontalSpare);
    std::swap(info->vertical, info->verticalSpare);
    info->takenSequence = info->sequence;
    const int h = std::clamp(info->horizontalCount, 0, info->horizontalSize);
    const int v = std::clamp(info->verticalCount, 0, info->verticalSize);
    out.horizontal = QVector<int>(info->horizontalSpare, info->horizontalSpare + h);
    out.vertical = QVector<int>(info->verticalSpare, info->verticalSpare + v);
    out.anchorX = info->anchorX;
    out.anchorY = info->anchorY;
    out.anchorRect = info->anchorRect;
    out.leftLevel = info->leftLevel;
    out.rightLevel = info->rightLevel;
    out.generation = info->generation;
    out.sequence = info->sequence;
    return true;
}
