#pragma once
// Host reference of the GPU stitching paths: runs every device step with the
// kernels' own per-pixel arithmetic (kernels/stitch_pixel_ops.h), kernel by
// kernel over the same padded buffers, on the CPU. The tests run the GPU
// paths' flow on it and compare the kernels of both devices with it.
#include "stitch_device.h"

#include <cstdint>
#include <vector>

namespace tile {

class TILEMERGE_EXPORT HostStitchDevice : public StitchDevice {
public:
    bool raiseZeros(uint8_t* frame, int rows, int cols, int channels) override;
    bool loadFrame(int worker, const uint8_t* frame, int rows, int cols, int channels, uint8_t* grayOut) override;
    bool products(int worker, int r0, int r1, int c0, int c1, float* Ixx, float* Iyy, float* Ixy) override;
    bool overlapBlur(const uint8_t* refCrop, const uint8_t* curCrop, int rows, int cols, int channels,
                     uint8_t* grayRef, uint8_t* grayCur, uint8_t* blurRef, uint8_t* blurCur) override;
    bool frameDifference(const uint8_t* previous, const uint8_t* current, int rows, int cols, int channels,
                         uint8_t* diff) override;
    bool blendMasks(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols, int channels,
                    float* maskOld, float* maskNew) override;
    bool fuse(uint8_t* oldPatch, const uint8_t* newFrame, const float* distanceOld, const float* distanceNew, int rows,
              int cols, int channels) override;

    // The kernel sequences, on plain host buffers:
    // 5-tap float smoothing of P (h x w) in place over a padded pair.
    static void smoothFloat5(float* P, int h, int w, std::vector<float>& padA, std::vector<float>& padB);
    // 5-tap byte smoothing of g (rows x cols) in place over a padded pair.
    static void smoothByte5(uint8_t* g, int rows, int cols, std::vector<uint8_t>& padA, std::vector<uint8_t>& padB);
    // Mirrored 3 x 3 binomial blur of gray (rows x cols) into blur.
    static void blur3(const uint8_t* gray, int rows, int cols, uint8_t* blur);

private:
    struct Worker {
        std::vector<uint8_t> gray, band, halved;
        std::vector<float> padA, padB;
        int rows = 0, cols = 0;
    };
    Worker workers_[2];
};

}  // namespace tile
