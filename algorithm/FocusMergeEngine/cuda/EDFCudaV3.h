#pragma once
// The GPU fusion context of the focus merging engine: every device and
// pinned host buffer of a Laplacian-pyramid fusion, allocated once for one
// image size, and Fuse, which merges two registered 8-bit images with the
// fusion kernels in a fixed launch order, waiting for the device after each.
//
// The context owns its buffers and its device. It must not be used by two
// threads at once.
#include "cuda/fuse_device.h"
#include "cuda/fuse_plan.h"

#include <memory>
#include <vector>

class FOCUSMERGEENGINE_EXPORT EDFCudaV3 {
public:
    // Prints the allocation line and allocates everything on the CUDA
    // device. levels is at most 10.
    EDFCudaV3(int rows, int cols, int channels, int levels);
    // The same on the given device (the host reference in the tests).
    EDFCudaV3(int rows, int cols, int channels, int levels, std::unique_ptr<fuse::FuseDevice> device);
    ~EDFCudaV3();
    EDFCudaV3(const EDFCudaV3&) = delete;
    EDFCudaV3& operator=(const EDFCudaV3&) = delete;

    // False when a buffer could not be allocated (then nothing stays
    // allocated) or the arguments were out of range.
    bool ok() const { return ok_; }
    const fuse::FusePlan& plan() const { return plan_; }

    // Merges a and b (rows x cols x channels bytes each, rows continuous)
    // into out, which has the same size. Returns 0; -1 when a pointer is
    // null, the size differs from the context's, the context has no buffers
    // or a copy or launch failed (out is then not to be used).
    int Fuse(const unsigned char* a, const unsigned char* b, int rows, int cols, int channels, unsigned char* out);

private:
    struct Side {
        fuse::Handle input = nullptr;
        void* staging = nullptr;
        fuse::Handle level = nullptr, blurred = nullptr, rowPass = nullptr, decimated = nullptr;
        fuse::Handle predicted = nullptr, detail = nullptr, measure = nullptr;
    };

    void allocateAll();
    void releaseAll();
    bool allocate(fuse::Handle& buffer, size_t bytes);
    // Waits for the device; reports a pending error with the line it was
    // found at. False when there was one.
    bool check(int line);
    bool blur(fuse::Handle src, int rows, int cols, int gain, fuse::Handle rowPass, fuse::Handle dst);
    bool fillFirstLevel(Side& side);
    bool pyramidLevel(int l);
    bool reconstruct();

    fuse::FusePlan plan_;
    std::unique_ptr<fuse::FuseDevice> device_;
    Side a_, b_;
    std::vector<fuse::Handle> fusedDetails_;  // one per level, finest first
    fuse::Handle result_ = nullptr;
    fuse::Handle upsample_ = nullptr;
    bool ok_ = false;
};
