/*
 * Hands out frame buffers of the size the shot store gives, each headed by a record derived from
 * the store's current one, and frees them with the matching delete[].
 */
#include "FrameBuffers.h"

#include "HvImage.h"
#include "ShotStore.h"

#include <cstring>
#include <new>

qint64 FrameBufferSize()
{
    return ShotStore::GetInstance()->GetMaxTotalSize();
}

unsigned char* AllocFrameBuffer()
{
    const qint64 size = FrameBufferSize();
    const HVCAM_FRAME tmpl = ShotStore::GetInstance()->CurrentFrame();
    if (size < hvimg::kRecordSize || qint64(tmpl.headerSize) + tmpl.imageSize > size)
        return nullptr;
    auto* buffer = new (std::nothrow) unsigned char[size_t(size)];
    if (!buffer)
        return nullptr;
    // Only the record area is cleared; the pixels stay uninitialised.
    std::memset(buffer, 0, hvimg::kRecordSize);
    HVCAM_FRAME record{};
    // Copies the fields in front of buffer2; the later ones keep their zeros.
    std::memcpy(&record, &tmpl, offsetof(HVCAM_FRAME, buffer2));
    record.reservedCount = 1;
    const int header = record.headerSize ? record.headerSize : hvimg::kRecordSize;
    record.headerSize = quint16(header);
    record.buffer = buffer + header;
    record.buffer2 = buffer + header + record.imageSize;
    std::memcpy(buffer, &record, sizeof record);
    return buffer;
}

void FreeFrameBuffer(unsigned char* buffer)
{
    delete[] buffer;
}
