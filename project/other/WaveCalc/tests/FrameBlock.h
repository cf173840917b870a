// Test fixture: a frame block (record, then pixels) as the camera layer
// hands it over, with pixels the test draws.
#pragma once

#include "HvImage.h"

#include <opencv2/core.hpp>

#include <cstring>
#include <vector>

// The test frame blocks of the tests' several folders differ but are linked
// into one program now and then: each lives in a namespace of its own, so
// that their inline members never stand in for each other.
namespace spectrumframes {

class FrameBlock
{
public:
    static constexpr int kHeaderSize = 1024;

    // A block of width x height samples of 1 or 2 bytes and 1 or 3 channels,
    // all zero.
    FrameBlock(int width, int height, int elementBytes = 1, int channels = 1)
        : block(size_t(kHeaderSize) + size_t(width) * height * elementBytes * channels, 0)
    {
        HVCAM_FRAME& r = Record();
        r.headerSize = kHeaderSize;
        r.width = uint16_t(width);
        r.height = uint16_t(height);
        r.widthStep = uint32_t(width * elementBytes * channels);
        r.depth = uint8_t(elementBytes == 1 ? 8 : 16);
        r.channels = uint8_t(channels);
        r.elementBytes = uint8_t(elementBytes);
        r.format = 16;
        r.imageSize = r.widthStep * uint32_t(height);
        r.buffer = block.data();
    }

    // The record at the start of the block, its buffer pointing at the block.
    HVCAM_FRAME& Record() { return *reinterpret_cast<HVCAM_FRAME*>(block.data()); }
    // A copy of the record, as callers pass frames around.
    HVCAM_FRAME Frame() { return Record(); }
    unsigned char* Block() { return block.data(); }

    // The pixels as a matrix to draw on (shares the block).
    cv::Mat Pixels()
    {
        const HVCAM_FRAME& r = Record();
        const int depth = r.elementBytes == 1 ? CV_8U : CV_16U;
        return cv::Mat(r.height, r.width, CV_MAKETYPE(depth, r.channels), block.data() + kHeaderSize,
                       r.widthStep);
    }

private:
    std::vector<unsigned char> block;
};

} // namespace spectrumframes
using spectrumframes::FrameBlock;
