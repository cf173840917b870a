// Test helper: frame blocks of the capture pipeline (the 1024-byte record,
// then the pixels) and raw-sequence files made of them. Also used by the
// frame pipeline's tests.
#pragma once

#include "HvImage.h"

#include <QFile>
#include <QString>

#include <cstring>
#include <vector>

// The test frame blocks of the tests' several folders differ but are linked
// into one program now and then: each lives in a namespace of its own, so
// that their inline members never stand in for each other.
namespace captureframes {

struct FrameBlock
{
    std::vector<unsigned char> bytes;

    FrameBlock(int width, int height, int channels = 1, int elementBytes = 2, int depth = 16)
        : bytes(1024 + size_t(width) * height * channels * elementBytes, 0)
    {
        HVCAM_FRAME& f = Frame();
        std::memcpy(f.signature, "HLCAMFRM", 8);
        f.headerSize = 1024;
        f.width = quint16(width);
        f.height = quint16(height);
        f.channels = quint8(channels);
        f.elementBytes = quint8(elementBytes);
        f.depth = quint8(depth);
        f.widthStep = quint32(width * channels * elementBytes);
        f.imageSize = f.widthStep * quint32(height);
        f.reservedCount = 1;
        f.buffer = bytes.data();
    }
    HVIMG* Image() { return reinterpret_cast<HVIMG*>(bytes.data()); }
    HVCAM_FRAME& Frame() { return Image()->frame; }
    unsigned char* data() { return bytes.data(); }
    template <typename T>
    T* Pixels() { return reinterpret_cast<T*>(bytes.data() + 1024); }
};

} // namespace captureframes
using captureframes::FrameBlock;

// Writes `count` blocks, block n made by make(n), back to back into a new
// file; false when the file cannot be written.
template <typename Make>
bool WriteBlocks(const QString& path, int count, Make make)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int n = 0; n < count; ++n) {
        FrameBlock b = make(n);
        if (file.write(reinterpret_cast<const char*>(b.data()), qint64(b.bytes.size())) != qint64(b.bytes.size()))
            return false;
    }
    return true;
}
