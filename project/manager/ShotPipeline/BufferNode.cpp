#include "BufferNode.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

bool InitCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list, int count, qint64 blockSize,
                         const HVCAM_FRAME& frameTemplate, int channels, bool secondPointer)
{
    ReleaseCircularBufList(list);
    if (count < 1 || blockSize < hvimg::kRecordSize)
        return false;
    for (int i = 0; i < count; ++i) {
        auto* node = new (std::nothrow) HVCAM_BUFFER_NODE{i, int(std::min<qint64>(blockSize, INT_MAX)), false,
                                                          nullptr, nullptr, nullptr};
        unsigned char* block = node ? new (std::nothrow) unsigned char[size_t(blockSize)] : nullptr;
        if (!block) {
            delete node;
            ReleaseCircularBufList(list);
            return false;
        }
        std::memset(block, 0, hvimg::kRecordSize);
        HVCAM_FRAME record{};
        std::memcpy(&record, &frameTemplate, offsetof(HVCAM_FRAME, buffer));
        record.headerSize = hvimg::kRecordSize;
        record.reservedCount = 1;
        record.channels = quint8(channels);
        record.buffer = block + record.headerSize;
        if (secondPointer)
            record.buffer2 = block + record.headerSize + record.imageSize;
        std::memcpy(block, &record, sizeof record);
        node->data = block;
        list.append(node);
    }
    for (int i = 0; i < count; ++i) {
        list[i]->next = list[(i + 1) % count];
        list[i]->previous = list[(i + count - 1) % count];
    }
    return true;
}

void ReleaseCircularBufList(QVector<HVCAM_BUFFER_NODE*>& list)
{
    for (HVCAM_BUFFER_NODE* node : list) {
        delete[] node->data;
        delete node;
    }
    list.clear();
}

int BusyWriteFrames(int n, int writeIndex, int saveIndex, bool writeNodeBusy)
{
    if (n < 1)
        return 0;
    if (saveIndex < writeIndex)
        return writeIndex - saveIndex;
    if (writeIndex < saveIndex)
        return writeIndex + n - saveIndex;
    return writeNodeBusy ? n : 0;
}
