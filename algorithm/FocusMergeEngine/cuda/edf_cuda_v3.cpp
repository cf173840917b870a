/*
 * Drives a Laplacian-pyramid fusion on a FuseDevice, from two 8-bit images to one. The constructor
 * allocates every buffer up front, and Fuse then uploads both inputs, widens and pads them, runs
 * pyramidLevel from fine to coarse, rebuilds the image with reconstruct and downloads it. The
 * steps share the buffers of the two sides and overwrite them on the way, so their order is fixed.
 * A failed step turns the chain of ok flags false, and the remaining steps are skipped.
 */
#include "cuda/EDFCudaV3.h"

#include "akaze/akaze_report.h"
#include "common/log_channels.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxLevels = 10;

}  // namespace

EDFCudaV3::EDFCudaV3(int rows, int cols, int channels, int levels)
    : EDFCudaV3(rows, cols, channels, levels, fuse::MakeCudaFuseDevice())
{
}

// The plan is built before the arguments are checked, so levels is clamped for it. The check below
// still sees the original value: 12 levels give a plan for 10 but leave ok() false.
EDFCudaV3::EDFCudaV3(int rows, int cols, int channels, int levels, std::unique_ptr<fuse::FuseDevice> device)
    : plan_(fuse::MakeFusePlan(rows, cols, channels, std::clamp(levels, 1, kMaxLevels))),
      device_(std::move(device))
{
    if (rows <= 0 || cols <= 0 || (channels != 1 && channels != 3) || levels < 1 || levels > kMaxLevels) {
        algo::stdoutLine("EDF: unusable image geometry for the GPU fusion");
        return;
    }
    algo::stdoutLine(fuse::AllocationMessage(plan_));
    if (!device_) {
        algo::stdoutLine("EDF: no CUDA device in this build");
        return;
    }
    allocateAll();
}

EDFCudaV3::~EDFCudaV3()
{
    releaseAll();
}

bool EDFCudaV3::allocate(fuse::Handle& buffer, size_t bytes)
{
    buffer = device_->allocate(bytes);
    return buffer != nullptr;
}

// After the first failure no further allocation is tried. Buffers not reached stay null, so
// releaseAll can tell what there is to free, and ok_ turns true only when the whole set exists.
void EDFCudaV3::allocateAll()
{
    const size_t n = plan_.inputBytes();
    const size_t p = plan_.planeBytes();
    bool ok = true;
    for (Side* s : {&a_, &b_}) {
        ok = ok && allocate(s->input, n);
        if (ok) {
            s->staging = device_->allocateStaging(n);
            ok = s->staging != nullptr;
        }
        for (fuse::Handle* h : {&s->level, &s->blurred, &s->rowPass, &s->decimated, &s->predicted, &s->detail,
                                &s->measure})
            ok = ok && allocate(*h, p);
    }
    ok = ok && allocate(result_, p) && allocate(upsample_, p);
    for (int l = 0; ok && l < plan_.levels; ++l) {
        fuse::Handle h = nullptr;
        ok = allocate(h, plan_.detailBytes(l));
        // Only real handles enter the list, since releaseAll frees its entries without a null
        // test.
        if (ok)
            fusedDetails_.push_back(h);
    }
    if (!ok) {
        algo::stdoutLine("EDF: the GPU buffers could not be allocated");
        releaseAll();
        return;
    }
    ok_ = true;
}

// Resets each handle after freeing it, so the destructor may run this again after a failed
// allocation.
void EDFCudaV3::releaseAll()
{
    ok_ = false;
    if (!device_)
        return;
    for (Side* s : {&a_, &b_}) {
        if (s->staging)
            device_->releaseStaging(s->staging);
        for (fuse::Handle h : {s->input, s->level, s->blurred, s->rowPass, s->decimated, s->predicted, s->detail,
                               s->measure})
            if (h)
                device_->release(h);
        *s = Side{};
    }
    for (fuse::Handle h : fusedDetails_)
        device_->release(h);
    fusedDetails_.clear();
    for (fuse::Handle* h : {&result_, &upsample_}) {
        if (*h)
            device_->release(*h);
        *h = nullptr;
    }
}

// Callers pass their own __LINE__, so a report points at the launch that was just waited for, not
// at this function.
bool EDFCudaV3::check(int line)
{
    const std::string error = device_->wait();
    if (error.empty())
        return true;
    akaze::reportCudaError(__FILE__, line, error);
    return false;
}

// Two one-dimensional passes; rowPass is scratch and src stays intact. The gain applies in each
// pass, so 2 means a factor of 4 in all, as needed where only one sample in four is set and the
// others are zero.
bool EDFCudaV3::blur(fuse::Handle src, int rows, int cols, int gain, fuse::Handle rowPass, fuse::Handle dst)
{
    const int c = plan_.channels;
    return device_->gaussianRows(src, rows, cols, c, gain, rowPass) && check(__LINE__) &&
           device_->gaussianCols(rowPass, rows, cols, c, gain, dst) && check(__LINE__);
}

bool EDFCudaV3::fillFirstLevel(Side& side)
{
    const fuse::FusePlan& p = plan_;
    if (p.padRows == 0 && p.padCols == 0)
        return device_->copyData(side.input, p.rows, p.cols, p.channels, side.level) && check(__LINE__);
    bool ok = device_->mirrorRows(side.input, p.rows, p.cols, p.channels, p.top, p.left, p.paddedRows,
                                  p.paddedCols, side.level) &&
              check(__LINE__);
    // Runs second because it works in place on the rows just written. It covers all padded rows,
    // so the corners get filled as well.
    if (ok && (p.left != 0 || p.right != 0))
        ok = device_->mirrorCols(side.level, p.cols, p.channels, p.left, p.paddedRows, p.paddedCols) &&
             check(__LINE__);
    return ok;
}

// Computes one detail level for both sides and merges it. The measure window k grows 3, 5, 7, 9
// and then stays at 9, as on the CPU path. After the last level, level holds the base and measure
// the last sharpness values, which reconstruct reads.
bool EDFCudaV3::pyramidLevel(int l)
{
    const int H = plan_.levelRows(l);
    const int W = plan_.levelCols(l);
    const int c = plan_.channels;
    const int k = std::min(2 * l + 3, 9);
    bool ok = true;
    for (Side* s : {&a_, &b_})
        ok = ok && blur(s->level, H, W, 1, s->rowPass, s->blurred);
    for (Side* s : {&a_, &b_})
        ok = ok && device_->push0(s->blurred, H, W, c, s->decimated) && check(__LINE__);
    for (Side* s : {&a_, &b_})
        ok = ok && blur(s->decimated, H, W, 2, s->rowPass, s->predicted);
    for (Side* s : {&a_, &b_})
        ok = ok && device_->diff(s->level, s->predicted, H, W, c, s->detail) && check(__LINE__);
    for (Side* s : {&a_, &b_})
        ok = ok && device_->measure(s->detail, H, W, c, k, s->measure) && check(__LINE__);
    ok = ok && device_->detailMerge(a_.detail, b_.detail, a_.measure, b_.measure, H, W, c, fusedDetails_[l]) &&
         check(__LINE__);
    // The next level is the blurred level at even rows and columns.
    for (Side* s : {&a_, &b_})
        ok = ok && device_->downsample(s->decimated, H, W, c, s->level) && check(__LINE__);
    return ok;
}

bool EDFCudaV3::reconstruct()
{
    const int c = plan_.channels;
    const int last = plan_.levels - 1;
    const int H = plan_.levelRows(last);
    const int W = plan_.levelCols(last);
    // The base: from the input whose last-level measure is larger.
    if (!(device_->baseMerge(a_.level, b_.level, a_.measure, b_.measure, H, W, c, result_) && check(__LINE__)))
        return false;
    // A last level of 34 x 60 has a base of 17 x 30; each round below doubles the size.
    int h = H / 2;
    int w = W / 2;
    for (int l = last; l >= 0; --l) {
        // Two bytes per 16-bit sample: 17 x 30 with 3 channels needs 2 x 34 x 60 x 3 = 12240
        // bytes. The upsampling visits only the source pixels, so the gaps between them must be
        // zeroed first.
        const size_t upBytes = 2 * static_cast<size_t>(2 * h) * static_cast<size_t>(2 * w) * c;
        bool ok = device_->zero(upsample_, upBytes) && device_->upsample(result_, h, w, c, upsample_) &&
                  check(__LINE__) && blur(upsample_, 2 * h, 2 * w, 2, a_.rowPass, a_.blurred) &&
                  device_->resultMerge(a_.blurred, fusedDetails_[l], 2 * h, 2 * w, c, result_) && check(__LINE__);
        if (!ok)
            return false;
        h *= 2;
        w *= 2;
    }
    return true;
}

int EDFCudaV3::Fuse(const unsigned char* a, const unsigned char* b, int rows, int cols, int channels,
                    unsigned char* out)
{
    if (!a || !b || !out) {
        algo::stdoutLine("ptr is null");
        return -1;
    }
    if (rows != plan_.rows || cols != plan_.cols || channels != plan_.channels) {
        algo::stdoutLine("EDF: the images differ from the size the GPU buffers were made for");
        return -1;
    }
    if (!ok_)
        return -1;
    const size_t n = plan_.inputBytes();
    std::memcpy(a_.staging, a, n);
    bool ok = device_->upload(a_.input, a_.staging, n);
    std::memcpy(b_.staging, b, n);
    // Each side has its own staging buffer, so one wait after the second upload covers both
    // transfers.
    ok = ok && device_->upload(b_.input, b_.staging, n) && check(__LINE__);
    ok = ok && fillFirstLevel(a_) && fillFirstLevel(b_);
    for (int l = 0; ok && l < plan_.levels; ++l)
        ok = pyramidLevel(l);
    ok = ok && reconstruct();
    // The input of a is no longer needed once its first level is filled, so it takes the cropped
    // 8-bit result.
    ok = ok && device_->takeOut(result_, plan_.rows, plan_.cols, channels, plan_.top, plan_.left, plan_.paddedCols,
                                a_.input) &&
         check(__LINE__);
    ok = ok && device_->download(a_.staging, a_.input, n);
    if (!ok) {
        algo::stdoutLine("EDF: the GPU fusion failed");
        return -1;
    }
    // Reached only on success; a failed fusion leaves out untouched.
    std::memcpy(out, a_.staging, n);
    return 0;
}
