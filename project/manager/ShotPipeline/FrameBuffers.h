#pragma once
// The one allocator of the frame buffers that cross between the acquisition
// loop and live processing: at the end of a run each side frees the buffers
// it then holds, whichever side allocated them.
#include "shotpipeline_export.h"

#include <QtGlobal>

// A prepared frame buffer: ShotStore::GetMaxTotalSize() bytes beginning with
// the frame store's current record (its first 56 bytes), the reserved count
// 1, the buffer pointer at the pixels and the second pointer behind them.
// Null when the memory cannot be had.
SHOTPIPELINE_EXPORT unsigned char* AllocFrameBuffer();
// Frees a buffer of AllocFrameBuffer (null is ignored).
SHOTPIPELINE_EXPORT void FreeFrameBuffer(unsigned char* buffer);
// Byte size of every frame buffer.
SHOTPIPELINE_EXPORT qint64 FrameBufferSize();
