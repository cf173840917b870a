#pragma once
// The OpenCL device of the stitching flow: one context, in-order queue and
// program ("cl.bin" beside the library), the 36 kernels and the 34
// frame-sized buffers. Frames, crops and distance maps that live in host
// memory are copied into buffers made for one operation.
#include "common/opencl/gpu_context.h"
#include "gpu/stitch_device.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

namespace tile {

class ClStitchDevice : public StitchDevice {
public:
    // Takes the context, device and queue over; every object is released by
    // the destructor.
    ClStitchDevice(cl_context context, cl_device_id device, cl_command_queue queue);
    ~ClStitchDevice() override;
    ClStitchDevice(const ClStitchDevice&) = delete;
    ClStitchDevice& operator=(const ClStitchDevice&) = delete;

    // Builds the kernel source file beside the library; false (with the
    // build's messages) when it fails.
    bool createProgram(const std::string& fileName = "cl.bin");
    // Creates the 36 kernels; false at the first that cannot be created.
    bool createKernels();
    // Creates the 34 buffers for frames of rows x cols x channels; false
    // when one cannot be created.
    bool createMemObjects(int rows, int cols, int channels);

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

private:
    // One kernel launch: arguments (buffers or ints) and the extent.
    struct Arg {
        cl_mem mem = nullptr;
        int value = 0;
        Arg(cl_mem m) : mem(m) {}
        Arg(int v) : value(v) {}
    };
    bool run(const char* kernel, std::initializer_list<Arg> args, int extentW, int extentH, bool borderColumns = false);
    cl_mem buffer(const char* name) const;
    cl_mem wrap(const void* host, size_t bytes);  // a buffer holding a copy of host memory; null on failure
    bool read(cl_mem from, void* to, size_t bytes);
    bool write(cl_mem to, const void* from, size_t bytes);
    bool smoothBytes(cl_mem image, cl_mem s1, cl_mem s2, int rows, int cols);

    cl_context context_;
    cl_device_id device_;
    cl_command_queue queue_;
    cl_program program_ = nullptr;
    std::map<std::string, cl_kernel> kernels_;
    std::map<std::string, cl_mem> buffers_;
    int rows_ = 0, cols_ = 0;
    struct Worker {
        int rows = 0, cols = 0;
        bool loaded = false;
    };
    Worker workers_[2];
};

}  // namespace tile
