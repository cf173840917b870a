/*
 * Carries out the stitching steps as OpenCL kernel launches, with kernels and lasting buffers
 * looked up by name. A step copies its host input to the device, queues its kernels and ends with
 * a blocking read, which also waits for them; the in-order queue is what keeps dependent kernels
 * in sequence. createProgram must come before createKernels, and createMemObjects before the steps
 * that use named buffers, whose image size it limits. The two corner workers have separate kernels
 * and buffers, and products works on the gray image its worker loaded last.
 */
#include "stitch_cl_device.h"

#include "common/log_channels.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace tile {

namespace {

// R16(E): E rounded down to a multiple of 16, plus 16.
size_t roundUp16(int extent)
{
    // Yields at least one whole group even for an empty extent, and one more when the extent is
    // already a multiple: 0 and 15 give 16, 16 gives 32, 100 gives 112.
    const size_t e = static_cast<size_t>(extent > 0 ? extent : 0);
    return e - e % 16 + 16;
}

// Kernels in creation order, with the message of a failed creation (a
// leading "S:" goes to standard output, the rest to the debug channel).
const char* const kClKernels[][2] = {
    {"opencvcopyFilter2DBorderRowUhcarMode", "clCreateKernel opencvFilter2DRowCalcFloatWin5ModeKernel failed"},
    {"opencvcopyFilter2DBorderColUcharMode", "clCreateKernel opencvFilter2DRowCalcFloatWin5ModeKernel failed"},
    {"opencvFilter2DRowCalcUcharWin5Mode", "clCreateKernel opencvFilter2DRowCalcFloatWin5ModeKernel failed"},
    {"opencvFilter2DColCalcUcharWin5Mode", "clCreateKernel opencvFilter2DColCalcFloatWin5ModeKernel failed"},
    {"pretJudgeImageCh3Kernel", "clCreateKernel pretJudgeCh3Kernel failed"},
    {"pretJudgeImageCh1Kernel", "clCreateKernel pretJudgeCh1Kernel failed"},
    {"opencvInterLineARResizeDownCh3Kernel", "clCreateKernel opencvInterLineARResizeCh3Kernel failed"},
    {"opencvInterLineARResizeDownCh1Kernel", "clCreateKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvInterLineARResizeDownCh1Kernel2", "clCreateKernel opencvInterLineARResizeCh1Kernel failed"},
    {"rgb2GaryKernel", "rgb2GaryUcharKernel opencvInterLineARResizeCh1Kernel failed"},
    {"rgb2GaryKernel2", "rgb2GaryUcharKernel opencvInterLineARResizeCh1Kernel failed"},
    {"rgb2GaryTwoKernel", "rgb2GaryTwoUcharKernel opencvInterLineARResizeCh1Kernel failed"},
    {"rgb2GaryFloatTwoCh3Kernel", "rgb2GaryFloatTwoCh3Kernel opencvInterLineARResizeCh1Kernel failed"},
    {"rgb2GaryFloatTwoCh1Kernel", "rgb2GaryFloatTwoCh1Kernel opencvInterLineARResizeCh1Kernel failed"},
    {"findGradSquareCrossTermsKernel", "findGradCrossTermsKernel opencvInterLineARResizeCh1Kernel failed"},
    {"findGradSquareCrossTermsKernel2", "findGradSquareCrossTermsKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderRowUchar", "opencvcopyFilter2DBorderRowUchar opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderColUchar",
     "opencvcopyFilter2DBorderColUcharKernel opencvInterLineARResizeCh1Kernel failed"},
    {"absCalcKernel", "absCalcUcharKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderRowFloat",
     "opencvcopyFilter2DBorderRowFloatKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderRowFloat2",
     "opencvcopyFilter2DBorderRowFloatKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderColFloat",
     "opencvcopyFilter2DBorderRowFloatKernel opencvInterLineARResizeCh1Kernel failed"},
    {"opencvcopyFilter2DBorderColFloat2", "S:clCreateKernel opencvcopyFilter2DBorderColFloatKernel failed"},
    {"opencvFilter2DRowCalcFloatWin5", "S:clCreateKernel opencvFilter2DRowCalcFloatWin5 failed"},
    {"opencvFilter2DRowCalcFloatWin52", "S:clCreateKernel opencvFilter2DRowCalcFloatWin5 failed"},
    {"opencvFilter2DColCalcFloatWin5", "S:clCreateKernel opencvFilter2DColCalcFloatWin5Kernel failed"},
    {"opencvFilter2DColCalcFloatWin52", "S:clCreateKernel opencvFilter2DColCalcFloatWin5Kernel failed"},
    {"opencvcopyFilter2DTakeOutBoundFloat", "S:clCreateKernel opencvcopyFilter2DTakeOutBoundFloatKernel failed"},
    {"opencvcopyFilter2DTakeOutBoundFloat2", "S:clCreateKernel opencvcopyFilter2DTakeOutBoundFloatKernel failed"},
    {"opencvfilter2DCalcCharWin3Kernel", "S:clCreateKernel opencvfilter2DCalcCharWin3Kernel failed"},
    {"opencvcopyFilter2DTakeOutBoundUchar", "S:clCreateKernel opencvfilter2DCalcCharWin3Kernel failed"},
    {"getFusionImageKernelCh3", "S:clCreateKernel getFusionImageCh3Kernel failed"},
    {"getFusionImageKernelCh1", "S:clCreateKernel getFusionImageCh1Kernel failed"},
    {"getRowRange", "S:clCreateKernel getRowRangeKernel failed"},
    {"getRowRange2", "S:clCreateKernel getRowRange2Kernel failed"},
    {"getWeightImageKernel", "S:clCreateKernel getWeightImageClKernel failed"},
};

void reportClMessage(const char* message)
{
    if (std::strncmp(message, "S:", 2) == 0)
        algo::stdoutLine(message + 2);
    else
        algo::debugOutput(message);
}

// Per-worker kernel and buffer names: [0] first worker, [1] second.
struct ClWorkerNames {
    // Kernel names. The initialisers below are positional, so a field added or moved here has to
    // be added or moved in both of them.
    const char *gray, *halve, *gradient, *rowBorder, *colBorder, *vertical, *horizontal, *takeOut, *range;
    // Buffer names. temp and result are the padded scratch pair of the smoothing, and band takes
    // the copy of a partial band. The two workers' entries all differ, so neither overwrites the
    // other's data.
    const char *grayBuffer, *halved, *x2, *y2, *xy, *temp, *result, *band;
};
// The kernel with Row in its name fills the vertical slot and the one with Col the horizontal
// slot, so look a pass up by its slot, not by the kernel's name.
const ClWorkerNames kClWorkers[2] = {
    {"rgb2GaryKernel", "opencvInterLineARResizeDownCh1Kernel", "findGradSquareCrossTermsKernel",
     "opencvcopyFilter2DBorderRowFloat", "opencvcopyFilter2DBorderColFloat", "opencvFilter2DRowCalcFloatWin5",
     "opencvFilter2DColCalcFloatWin5", "opencvcopyFilter2DTakeOutBoundFloat", "getRowRange", "grayImageClOne",
     "gray_pointdownscalClOne", "grad_x2ClOne", "grad_y2ClOne", "grad_xyClOne", "filterTempClOne",
     "filterResultClOne", "rowRangeImageClOne"},
    {"rgb2GaryKernel2", "opencvInterLineARResizeDownCh1Kernel2", "findGradSquareCrossTermsKernel2",
     "opencvcopyFilter2DBorderRowFloat2", "opencvcopyFilter2DBorderColFloat2", "opencvFilter2DRowCalcFloatWin52",
     "opencvFilter2DColCalcFloatWin52", "opencvcopyFilter2DTakeOutBoundFloat2", "getRowRange2", "grayImageClTwo",
     "gray_pointdownscalClTwo", "grad_x2ClTwo", "grad_y2ClTwo", "grad_xyClTwo", "filterTempClTwo",
     "filterResultClTwo", "DestTempImageCL"},
};

}  // namespace

// Takes over the caller's references to context and queue: nothing is retained here, yet the
// destructor releases both.
ClStitchDevice::ClStitchDevice(cl_context context, cl_device_id device, cl_command_queue queue)
    : context_(context), device_(device), queue_(queue)
{
}

ClStitchDevice::~ClStitchDevice()
{
    // A step that failed half-way may have left kernels in the queue; they run to their end before
    // the objects they use are released.
    if (queue_)
        clFinish(queue_);
    for (auto& [name, mem] : buffers_)
        clReleaseMemObject(mem);
    for (auto& [name, kernel] : kernels_)
        clReleaseKernel(kernel);
    if (queue_)
        clReleaseCommandQueue(queue_);
    // Null when createProgram failed.
    if (program_)
        clReleaseProgram(program_);
    if (context_)
        clReleaseContext(context_);
}

bool ClStitchDevice::createProgram(const std::string& fileName)
{
    // Call this once per device, as the destructor releases just the handle stored last.
    program_ = algo::buildProgramBesideLibrary(context_, device_, fileName);
    return program_ != nullptr;
}

// Needs the built program. It stops at the first kernel that cannot be made; those already stored
// stay in kernels_ for the destructor to release.
bool ClStitchDevice::createKernels()
{
    for (const auto& entry : kClKernels) {
        cl_int err = CL_SUCCESS;
        cl_kernel k = clCreateKernel(program_, entry[0], &err);
        if (err != CL_SUCCESS || k == nullptr) {
            reportClMessage(entry[1]);
            return false;
        }
        kernels_[entry[0]] = k;
    }
    return true;
}

bool ClStitchDevice::createMemObjects(int rows, int cols, int channels)
{
    // These become the limits later steps check their image against. A smaller image uses the same
    // buffers, packed by its own width.
    rows_ = rows;
    cols_ = cols;
    const size_t R = static_cast<size_t>(rows), C = static_cast<size_t>(cols), ch = static_cast<size_t>(channels);
    // Sizes in bytes. For 100 x 200: plane 20000, floats 80000, pad4 104 * 204 = 21216, pad2 102 *
    // 202 = 20604. The floats size also has to hold the padded half-size scratch of products, here
    // 54 * 104 * 4 = 22464.
    const size_t plane = R * C, floats = 4 * R * C, pad4 = (R + 4) * (C + 4), pad2 = (R + 2) * (C + 2);
    const struct {
        const char* name;
        size_t bytes;
    } table[] = {
        {"PreFrameImageGrayCL", plane},           {"CurFrameImageGrayCL", plane},
        {"PreFrameImageGrayBoundTempCL", pad4},   {"CurFrameImageGrayBoundTempCL", pad4},
        {"PreFrameImageGrayBoundCL", pad4},       {"CurFrameImageGrayBoundCL", pad4},
        {"gray_pointdownscalClOne", plane},       {"grad_x2ClOne", floats},
        {"grad_y2ClOne", floats},                 {"grad_xyClOne", floats},
        {"grad_x2ClTwo", floats},                 {"grad_y2ClTwo", floats},
        {"grad_xyClTwo", floats},                 {"grayImageClOne", plane},
        {"filterTempClOne", floats},              {"filterResultClOne", floats},
        {"grayImageClTwo", plane},                {"filterTempClTwo", floats},
        {"filterResultClTwo", floats},            {"gray_pointdownscalClTwo", plane},
        {"overlapGrayClOne", plane},              {"overlapGrayClTwo", plane},
        {"overlapBlurClOne", plane},              {"overlapBlurClTwo", plane},
        {"overlapBoundClOne", pad2},              {"overlapBoundClTwo", pad2},
        {"overlapBlurBoundClOne", pad2},          {"overlapBlurBoundClTwo", pad2},
        {"validMaskClOne", floats},               {"validMaskClTwo", floats},
        {"weightImageCL", plane},                 {"fusionImageCL", plane * ch},
        {"rowRangeImageClOne", plane},            {"DestTempImageCL", plane},
    };
    for (const auto& b : table) {
        cl_int err = CL_SUCCESS;
        cl_mem m = clCreateBuffer(context_, CL_MEM_READ_WRITE, b.bytes, nullptr, &err);
        if (err != CL_SUCCESS || m == nullptr) {
            // A buffer that cannot be made fails the set-up: it would be used.
            algo::debugOutput(std::string(b.name) + " failed");
            // The buffers made so far remain in buffers_ and are released with the device.
            return false;
        }
        buffers_[b.name] = m;
    }
    return true;
}

cl_mem ClStitchDevice::buffer(const char* name) const
{
    // Names must match the table in createMemObjects exactly; an unknown one gives null, which run
    // does not treat as a buffer argument.
    const auto it = buffers_.find(name);
    return it == buffers_.end() ? nullptr : it->second;
}

cl_mem ClStitchDevice::wrap(const void* host, size_t bytes)
{
    cl_int err = CL_SUCCESS;
    // CL_MEM_COPY_HOST_PTR copies the bytes during the call, so the const_cast only satisfies the
    // signature and the host memory may be reused at once. The caller owns the returned buffer and
    // has to release it.
    cl_mem m = clCreateBuffer(context_, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, bytes, const_cast<void*>(host),
                              &err);
    if (err != CL_SUCCESS || m == nullptr) {
        algo::debugOutput("failed clEnqueueReadBuffer111");
        return nullptr;
    }
    return m;
}

bool ClStitchDevice::read(cl_mem from, void* to, size_t bytes)
{
    // OpenCL may reject a transfer of size 0, so an empty one counts as done.
    if (bytes == 0)
        return true;
    // Blocking: on the in-order queue it waits for the kernels queued before it, so a step's
    // results are complete in host memory when it returns.
    const cl_int err = clEnqueueReadBuffer(queue_, from, CL_TRUE, 0, bytes, to, 0, nullptr, nullptr);
    if (err != CL_SUCCESS)
        algo::debugOutput("errNum failed");
    return err == CL_SUCCESS;
}

bool ClStitchDevice::write(cl_mem to, const void* from, size_t bytes)
{
    if (bytes == 0)
        return true;
    // Blocking as well, so the source memory may be changed or freed once this returns.
    return clEnqueueWriteBuffer(queue_, to, CL_TRUE, 0, bytes, from, 0, nullptr, nullptr) == CL_SUCCESS;
}

bool ClStitchDevice::run(const char* name, std::initializer_list<Arg> args, int extentW, int extentH,
                         bool borderColumns)
{
    // Arguments are stored in the kernel object until the launch, so two threads must not run the
    // same name at once; the workers' separate names keep them apart. Once a launch is queued, the
    // object can take new arguments, which the loop in products relies on.
    const auto it = kernels_.find(name);
    if (it == kernels_.end())
        return false;
    cl_kernel k = it->second;
    cl_uint index = 0;
    for (const Arg& a : args) {
        // Arguments go by position: one that carries a buffer is set as cl_mem, any other as
        // cl_int. Their order in a call must therefore be that of the kernel's parameters.
        const cl_int err = a.mem != nullptr ? clSetKernelArg(k, index, sizeof(cl_mem), &a.mem)
                                            : clSetKernelArg(k, index, sizeof(cl_int), &a.value);
        if (err != CL_SUCCESS) {
            algo::debugOutput(std::string("failed ") + name + " argument " + std::to_string(index));
            return false;
        }
        ++index;
    }
    // Column-border kernels: extentW (the border width) items across in
    // groups of 1 x 16; the rest R16 sizes in groups of 16 x 16.
    const size_t global[2] = {borderColumns ? static_cast<size_t>(extentW) : roundUp16(extentW), roundUp16(extentH)};
    // Each global size has to be a multiple of its group size, which the rounding ensures: an
    // extent of 104 x 54 launches 112 x 64 items. A border two columns wide launches 2 x 64, and
    // groups one item wide let that width stay exact.
    const size_t local[2] = {borderColumns ? 1u : 16u, 16u};
    const cl_int err = clEnqueueNDRangeKernel(queue_, k, 2, nullptr, global, local, 0, nullptr, nullptr);
    if (err != CL_SUCCESS)
        algo::debugOutput(std::string("failed ") + name + " " + std::to_string(err));
    return err == CL_SUCCESS;
}

bool ClStitchDevice::raiseZeros(uint8_t* frame, int rows, int cols, int channels)
{
    const size_t bytes = static_cast<size_t>(rows) * cols * channels;
    // This buffer is made to the frame's own size, so no check against rows_ and cols_ is needed.
    // The kernel works on it in place and the same buffer is read back into frame.
    cl_mem m = wrap(frame, bytes);
    if (m == nullptr)
        return false;
    const bool launched =
        run(channels < 2 ? "pretJudgeImageCh1Kernel" : "pretJudgeImageCh3Kernel", {m, rows, cols}, cols, rows);
    const bool ok = launched && read(m, frame, bytes);
    // Written after success and failure alike and with the same text for 1 and 3 channels; only
    // the final 0 or -1 varies.
    algo::stdoutLine(std::string("pretJudgeCh1Kernel::::::::::::::") + (ok ? "0" : "-1"));
    clReleaseMemObject(m);
    if (!ok)
        algo::debugOutput(channels < 2 ? "failed pretJudgeCh1Kernel" : "failed pretJudgeCh3Kernel");
    return ok;
}

bool ClStitchDevice::loadFrame(int worker, const uint8_t* frame, int rows, int cols, int channels, uint8_t* grayOut)
{
    const ClWorkerNames& n = kClWorkers[worker & 1];
    Worker& w = workers_[worker & 1];
    // Cleared first, so that after a load that fails below, products refuses this worker instead
    // of using an old or half-made gray image.
    w.loaded = false;
    const size_t pixels = static_cast<size_t>(rows) * cols;
    cl_mem gray = buffer(n.grayBuffer);
    // The gray buffer holds rows_ * cols_ bytes; keeping each side within its limit keeps the
    // pixel count within it too.
    if (rows > rows_ || cols > cols_)
        return false;
    if (channels == 3) {
        cl_mem image = wrap(frame, pixels * 3);
        if (image == nullptr)
            return false;
        const bool ok = run(n.gray, {image, rows, cols, gray}, cols, rows);
        // Releasing right after the launch is allowed, since OpenCL keeps a buffer until the
        // queued commands using it have finished. Other steps drop their wrapped inputs the same
        // way.
        clReleaseMemObject(image);
        if (!ok || !read(gray, grayOut, pixels))
            return false;
    } else {
        // A one-channel frame already is the gray image, so the host copy needs no read back; the
        // device still gets its own for products.
        std::memcpy(grayOut, frame, pixels);
        if (!write(gray, frame, pixels))
            return false;
    }
    w.rows = rows;
    w.cols = cols;
    w.loaded = true;
    return true;
}

bool ClStitchDevice::products(int worker, int r0, int r1, int c0, int c1, float* Ixx, float* Iyy, float* Ixy)
{
    const ClWorkerNames& n = kClWorkers[worker & 1];
    const Worker& wk = workers_[worker & 1];
    const int bandRows = r1 - r0, bandCols = c1 - c0;
    // The band must lie inside the image of this worker's last successful loadFrame; an empty or
    // reversed range is refused too.
    if (!wk.loaded || r0 < 0 || c0 < 0 || r1 > wk.rows || c1 > wk.cols || bandRows <= 0 || bandCols <= 0)
        return false;
    cl_mem src = buffer(n.grayBuffer);
    // The full gray image is used as it is. A partial band is first cut into a packed buffer, so
    // that it starts at index 0 with bandCols as its width: rows 10 to 110 and columns 0 to 200
    // give 100 x 200.
    if (bandRows != wk.rows || bandCols != wk.cols) {
        cl_mem band = buffer(n.band);
        if (!run(n.range, {src, wk.rows, wk.cols, bandRows, bandCols, r0, c0, band}, bandCols, bandRows))
            return false;
        src = band;
    }
    // Integer halves, so an odd last row or column is left out. The 100 x 200 band gives h = 50, w
    // = 100 and 20000 bytes per product.
    const int h = bandRows / 2, w = bandCols / 2;
    const size_t bytes = static_cast<size_t>(h) * w * sizeof(float);
    // A band one pixel high or wide halves to nothing. That counts as success with no output, and
    // it avoids asking OpenCL for an empty fill.
    if (bytes == 0)
        return true;
    cl_mem halved = buffer(n.halved), temp = buffer(n.temp), result = buffer(n.result);
    cl_mem P[3] = {buffer(n.x2), buffer(n.y2), buffer(n.xy)};
    // The gradient kernel leaves the outer ring: it must read as 0.
    const float zero = 0.0f;
    for (cl_mem p : P)
        if (clEnqueueFillBuffer(queue_, p, &zero, sizeof zero, 0, bytes, 0, nullptr, nullptr) != CL_SUCCESS)
            return false;
    bool ok = run(n.halve, {src, bandRows, bandCols, 2, halved}, w, h) &&
              run(n.gradient, {halved, h, w, P[0], P[1], P[2]}, w, h);
    // Each product is padded into both temp and result, and the column borders are then added to
    // both. The vertical pass goes from result to temp, the horizontal one from temp back to
    // result, and the cut returns the inner h x w values to p. For h = 50 and w = 100 the padded
    // size is 54 x 104. The three products can share one scratch pair because the queue finishes
    // one before it starts the next.
    for (cl_mem p : P) {
        ok = ok && run(n.rowBorder, {p, h, w, 2, temp, result}, w + 4, h + 4) &&
             run(n.colBorder, {temp, h + 4, w, 2, temp, result}, 2, h + 4, true) &&
             run(n.vertical, {result, h + 4, w + 4, temp}, w + 4, h + 4) &&
             run(n.horizontal, {temp, h + 4, w + 4, result}, w + 4, h + 4) &&
             run(n.takeOut, {result, h, w, 2, p}, w + 4, h + 4);
    }
    // The outputs are read only after every launch was accepted, so a launch failure leaves the
    // caller's three arrays untouched.
    return ok && read(P[0], Ixx, bytes) && read(P[1], Iyy, bytes) && read(P[2], Ixy, bytes);
}

bool ClStitchDevice::overlapBlur(const uint8_t* refCrop, const uint8_t* curCrop, int rows, int cols, int channels,
                                 uint8_t* grayRef, uint8_t* grayCur, uint8_t* blurRef, uint8_t* blurCur)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    if (refCrop == nullptr || curCrop == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    if (rows > rows_ || cols > cols_)
        return false;
    cl_mem gray[2] = {buffer("overlapGrayClOne"), buffer("overlapGrayClTwo")};
    if (channels == 3) {
        cl_mem a = wrap(refCrop, n * 3), b = wrap(curCrop, n * 3);
        // One launch converts both crops, so a single failed wrap skips it. Each buffer is then
        // released on its own, because either may be null.
        const bool ok = a && b && run("rgb2GaryTwoKernel", {a, b, rows, cols, gray[0], gray[1]}, cols, rows);
        if (a)
            clReleaseMemObject(a);
        if (b)
            clReleaseMemObject(b);
        if (!ok || !read(gray[0], grayRef, n) || !read(gray[1], grayCur, n))
            return false;
    } else {
        std::memcpy(grayRef, refCrop, n);
        std::memcpy(grayCur, curCrop, n);
        if (!write(gray[0], refCrop, n) || !write(gray[1], curCrop, n))
            return false;
    }
    const char* bound[2] = {"overlapBoundClOne", "overlapBoundClTwo"};
    const char* blurBound[2] = {"overlapBlurBoundClOne", "overlapBlurBoundClTwo"};
    const char* blur[2] = {"overlapBlurClOne", "overlapBlurClTwo"};
    uint8_t* out[2] = {blurRef, blurCur};
    // For each crop the gray image is copied with mirrored rows into bd, whose side columns are
    // then filled from its own inner columns. The blur goes from bd to bb, because neighbours
    // still need unblurred values, and the cut from bb to bl drops the one-pixel border. A 100 x
    // 200 crop is 102 x 202 while padded.
    for (int i = 0; i < 2; ++i) {
        cl_mem bd = buffer(bound[i]), bb = buffer(blurBound[i]), bl = buffer(blur[i]);
        if (!run("opencvcopyFilter2DBorderRowUchar", {gray[i], rows, cols, 1, bd}, cols + 2, rows + 2) ||
            !run("opencvcopyFilter2DBorderColUchar", {bd, rows + 2, cols, 1, bd}, 1, rows + 2, true) ||
            !run("opencvfilter2DCalcCharWin3Kernel", {bd, rows + 2, cols + 2, bb}, cols + 2, rows + 2) ||
            !run("opencvcopyFilter2DTakeOutBoundUchar", {bb, rows, cols, 1, bl}, cols, rows) || !read(bl, out[i], n))
            return false;
    }
    return true;
}

// 5-tap byte smoothing of image (rows x cols) in place over the scratch pair.
bool ClStitchDevice::smoothBytes(cl_mem image, cl_mem s1, cl_mem s2, int rows, int cols)
{
    // Both scratch buffers receive the padded rows, and the column step below completes both. The
    // first pass then reads s1 and writes s2, the second goes back from s2 to s1, and the cut
    // takes s1, so the order of s1 and s2 in these calls matters.
    bool ok = run("opencvcopyFilter2DBorderRowUhcarMode", {image, rows, cols, 2, s1, s2}, cols + 4, rows + 4);
    if (!ok)
        algo::debugOutput("opencvcopyFilter2DBorderRowUcharModeKernel");
    ok = ok && run("opencvcopyFilter2DBorderColUcharMode", {s2, rows + 4, cols, 2, s1, s2}, 2, rows + 4, true);
    ok = ok && run("opencvFilter2DRowCalcUcharWin5Mode", {s1, rows + 4, cols + 4, s2}, cols + 4, rows + 4) &&
         run("opencvFilter2DColCalcUcharWin5Mode", {s2, rows + 4, cols + 4, s1}, cols + 4, rows + 4);
    // Writes over the source image, which is no longer needed once its padded copy exists. cut is
    // kept apart from ok so that the message below appears only when this last launch fails.
    const bool cut = ok && run("opencvcopyFilter2DTakeOutBoundUchar", {s1, rows, cols, 2, image}, cols + 4, rows + 4);
    if (ok && !cut)
        algo::debugOutput("opencvcopyFilter2DTakeOutBoundUcharKernel");
    return cut;
}

bool ClStitchDevice::frameDifference(const uint8_t* previous, const uint8_t* current, int rows, int cols,
                                     int channels, uint8_t* diff)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    if (rows > rows_ || cols > cols_)
        return false;
    cl_mem pre = buffer("PreFrameImageGrayCL"), cur = buffer("CurFrameImageGrayCL");
    if (channels == 3) {
        cl_mem p = wrap(previous, n * 3), c = wrap(current, n * 3);
        // The same kernel object serves both frames: the first launch has taken its arguments by
        // the time the second call sets new ones.
        const bool ok = p && c && run("rgb2GaryKernel", {p, rows, cols, pre}, cols, rows) &&
                        run("rgb2GaryKernel", {c, rows, cols, cur}, cols, rows);
        if (p)
            clReleaseMemObject(p);
        if (c)
            clReleaseMemObject(c);
        if (!ok) {
            algo::debugOutput("Filter2DModeKernel");
            return false;
        }
    } else if (!write(pre, previous, n) || !write(cur, current, n)) {
        return false;
    }
    // Both images have to be smoothed before absCalcKernel, whose result is read from pre, the
    // previous frame's own buffer. The first failure ends the chain and leaves diff unwritten.
    return smoothBytes(pre, buffer("PreFrameImageGrayBoundCL"), buffer("PreFrameImageGrayBoundTempCL"), rows, cols) &&
           smoothBytes(cur, buffer("CurFrameImageGrayBoundCL"), buffer("CurFrameImageGrayBoundTempCL"), rows, cols) &&
           run("absCalcKernel", {pre, cur, rows, cols}, cols, rows) && read(pre, diff, n);
}

bool ClStitchDevice::blendMasks(const uint8_t* oldPatch, const uint8_t* newFrame, int rows, int cols, int channels,
                                float* maskOld, float* maskNew)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    if (oldPatch == nullptr || newFrame == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    // The mask buffers hold rows_ * cols_ floats, so larger patches are refused before anything is
    // copied to the device.
    if (rows > rows_ || cols > cols_)
        return false;
    cl_mem a = wrap(oldPatch, n * channels), b = wrap(newFrame, n * channels);
    cl_mem m1 = buffer("validMaskClOne"), m2 = buffer("validMaskClTwo");
    // One launch fills both masks; if either input could not be wrapped it is skipped, and the
    // masks on the host stay as they were.
    const bool ok = a && b &&
                    run(channels < 2 ? "rgb2GaryFloatTwoCh1Kernel" : "rgb2GaryFloatTwoCh3Kernel",
                        {a, b, rows, cols, m1, m2}, cols, rows);
    if (a)
        clReleaseMemObject(a);
    if (b)
        clReleaseMemObject(b);
    return ok && read(m1, maskOld, n * sizeof(float)) && read(m2, maskNew, n * sizeof(float));
}

bool ClStitchDevice::fuse(uint8_t* oldPatch, const uint8_t* newFrame, const float* distanceOld,
                          const float* distanceNew, int rows, int cols, int channels)
{
    const size_t n = static_cast<size_t>(rows) * cols;
    if (rows > rows_ || cols > cols_)
        return false;
    // The weights stay on the device between the two launches. fusionImageCL was sized with the
    // channel count given to createMemObjects, so channels must not be larger than that here.
    cl_mem weights = buffer("weightImageCL"), fusion = buffer("fusionImageCL");
    cl_mem da = wrap(distanceOld, n * sizeof(float)), db = wrap(distanceNew, n * sizeof(float));
    bool ok = da && db && run("getWeightImageKernel", {da, db, rows, cols, weights}, cols, rows);
    if (da)
        clReleaseMemObject(da);
    if (db)
        clReleaseMemObject(db);
    // The distance buffers are already released at this point, so returning leaves nothing behind.
    if (!ok)
        return false;
    // oldPatch is copied in as an input and the blend goes to a buffer of its own, fusion.
    // oldPatch is overwritten only by the final read, so it keeps its old pixels when a wrap or
    // launch fails.
    cl_mem o = wrap(oldPatch, n * channels), nf = wrap(newFrame, n * channels);
    ok = o && nf &&
         run(channels < 2 ? "getFusionImageKernelCh1" : "getFusionImageKernelCh3", {o, nf, weights, rows, cols, fusion},
             cols, rows);
    if (o)
        clReleaseMemObject(o);
    if (nf)
        clReleaseMemObject(nf);
    return ok && read(fusion, oldPatch, n * channels);
}

}  // namespace tile
