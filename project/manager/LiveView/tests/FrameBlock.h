#pragma once
// Test frames: a frame block (the 1024-byte record, then the pixels) with
// its record, optionally with room for three channels behind the record.
#include "HvImage.h"

#include <QtGlobal>

#include <cstring>
#include <vector>

// The test frame blocks of the tests' several folders differ but are linked
// into one program now and then: each lives in a namespace of its own, so
// that their inline members never stand in for each other.
namespace liveframes {

struct FrameBlock
{
    FrameBlock(int w, int h, int channels, int bytes, int roomChannels = 0)
    {
        data.assign(1024 + size_t(w) * h * size_t(roomChannels > channels ? roomChannels : channels) * bytes, 0);
        frame.headerSize = 1024;
        frame.width = uint16_t(w);
        frame.height = uint16_t(h);
        frame.channels = uint8_t(channels);
        frame.elementBytes = uint8_t(bytes);
        frame.widthStep = uint32_t(w * channels * bytes);
        frame.imageSize = frame.widthStep * frame.height;
        frame.buffer = data.data();
        std::memcpy(data.data(), &frame, sizeof frame);
    }
    qint64 Size() const { return qint64(data.size()); }
    uint8_t* Pixels() { return data.data() + 1024; }
    uint16_t* Deep() { return reinterpret_cast<uint16_t*>(data.data() + 1024); }
    const HVCAM_FRAME* Head() const { return reinterpret_cast<const HVCAM_FRAME*>(data.data()); }
    int Count() const { return frame.width * frame.height * frame.channels; }
    // Element i of the pixels, 8 or 16 bits as the record says.
    uint32_t At(int i) const
    {
        return frame.elementBytes == 1 ? data[1024 + size_t(i)]
                                       : reinterpret_cast<const uint16_t*>(data.data() + 1024)[i];
    }
    void Set(int i, uint32_t v)
    {
        if (frame.elementBytes == 1)
            data[1024 + size_t(i)] = uint8_t(v);
        else
            reinterpret_cast<uint16_t*>(data.data() + 1024)[i] = uint16_t(v);
    }
    std::vector<uint32_t> Values() const
    {
        std::vector<uint32_t> v;
        for (int i = 0; i < Count(); ++i)
            v.push_back(At(i));
        return v;
    }

    std::vector<unsigned char> data;
    HVCAM_FRAME frame{};
};

} // namespace liveframes
using liveframes::FrameBlock;
