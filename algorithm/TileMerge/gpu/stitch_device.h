#pragma once
// The device work of a GPU stitching path (CUDA, OpenCL) or of its host
// reference, which runs the same kernel arithmetic on the CPU.
//
// The stitching flow calls it from its caller's thread (zero raise, measures,
// blend) and from its two corner workers (worker 0 works on the reference,
// worker 1 on the current frame), each worker with its own index only. An
// implementation keeps the buffers of the two workers and of the caller
// apart, so that the three may call at the same time. Every pointer is host
// memory owned by the caller of the function; frames are rows x cols pixels,
// packed, 1 or 3 interleaved channels (blue, green, red).
#include "tilemerge_export.h"

#include <cstdint>

namespace tile {

class TILEMERGE_EXPORT StitchDevice {
public:
    virtual ~StitchDevice();

    // Every byte 0 of the frame becomes 1, in place.
    virtual bool raiseZeros(uint8_t* frame, int rows, int cols, int channels) = 0;

    // Worker: takes the frame, makes its gray image on the device and copies
    // it into grayOut (rows x cols bytes).
    virtual bool loadFrame(int worker, const uint8_t* frame, int rows, int cols, int channels, uint8_t* grayOut) = 0;
    // Worker: the smoothed gradient products of the band rows [r0, r1) x
    // columns [c0, c1) of the loaded gray image, at half size
    // ((r1 - r0) / 2 x (c1 - c0) / 2 floats each).
    virtual bool products(int worker, int r0, int r1, int c0, int c1, float* Ixx, float* Iyy, float* Ixy) = 0;

    // The gray images of two overlap crops (rows x cols each) into grayRef
    // and grayCur, and their mirrored 3 x 3 binomial blur into blurRef and
    // blurCur.
    virtual bool overlapBlur(const uint8_t* refCrop, const uint8_t* curCrop, int rows, int cols, int channels,
                             uint8_t* grayRef, uint8_t* grayCur, uint8_t* blurRef, uint8_t* blurCur) = 0;
    // The absolute difference of the 5-tap smoothed gray images of two
    // frames, into diff (rows x cols bytes).
    virtual bool frameDifference(const uint8_t* previous, const uint8_t* current, int rows, int cols, int channels,
                                 uint8_t* diff) = 0;
    // Blend masks: 255.0 where the pixel's gray value is above 0, else 0.0.
    virtual bool blendMasks(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols, int channels,
                            float* maskOld, float* maskNew) = 0;
    // Weights from the two distance maps, then the blend of newFrame into
    // oldPatch, which receives the result.
    virtual bool fuse(uint8_t* oldPatch, const uint8_t* newFrame, const float* distanceOld, const float* distanceNew,
                      int rows, int cols, int channels) = 0;
};

}  // namespace tile
