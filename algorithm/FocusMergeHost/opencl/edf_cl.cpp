/*
 * Merges two images on an OpenCL GPU. Set-up plans the geometry, creates the context, queue and
 * program if they do not exist yet, and rebuilds the buffers and kernels for the new size. A merge
 * wraps the caller's pixels, lets the shared merge sequence issue its steps through a kernel
 * adapter, and reads the result back into the caller's memory. All of this works on one global
 * context without a lock, so set-up, merges and release must not overlap, and a merge needs a
 * successful set-up before it.
 */
#include "edf_cl.h"

#include "common/log_channels.h"
#include "common/opencl/gpu_context.h"
#include "gpu/gpu_geometry.h"
#include "gpu/gpu_kernels.h"
#include "gpu/gpu_merge_sequence.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace edf {

namespace {

// Context of the OpenCL path; every handle is null until created.
struct ClContext {
    cl_device_id device = nullptr;
    cl_context context = nullptr;
    cl_command_queue queue = nullptr;
    cl_program program = nullptr;
    // Keyed by OpenCL name. A failed set-up leaves this empty, which is how edfCalcCL knows that
    // it cannot run.
    std::map<std::string, cl_kernel> kernels;
    // Indexed by role. The two input slots stay null here, because each merge fills them in its
    // own copy of the set.
    GpuBufferSet buffers{};
    std::vector<unsigned char> mapHost;  // host copy of the decision map
    // Stored only at the end of a successful set-up, so it matches the sizes the buffers were made
    // with.
    GpuGeometry geometry;
};
ClContext g_cl;

cl_mem mem(GpuHandle h)
{
    return static_cast<cl_mem>(h);
}

// Names of the device buffers in the log lines.
std::string bufferName(int role)
{
    static const std::map<int, const char*> names = {
        {LevelA, "boundDstCL"},      {LevelB, "boundDst1CL"},     {RowPassA, "uctmp1CL"},
        {RowPassB, "uctmp2CL"},      {BlurredA, "step1_1CL"},     {BlurredB, "step2_1CL"},
        {DecimatedA, "step1_2CL"},   {DecimatedB, "step2_2CL"},   {PredictedA, "step1_3CL"},
        {PredictedB, "step2_3CL"},   {DetailA, "s_step1_4CL"},    {DetailB, "s_step2_4CL"},
        {FirstPassA, "temp_c1CL"},   {FirstPassB, "temp_c2CL"},   {ActivityA, "c1CL"},
        {ActivityB, "c2CL"},         {GrayA, "pucgray1CL"},       {GrayB, "pucgray2CL"},
        {DecisionMap, "puclowchoose1CL"}, {WeightsA, "step1_4CL"}, {WeightsB, "step2_4CL"},
        {PlaneI, "I_CL"},            {PlaneP, "P_CL"},            {MeanI, "mean_ICL"},
        {MeanP, "mean_PCL"},         {PlaneTemp, "IdotPCL"},      {MeanIp, "mean_IPCL"},
        {Cov, "cov_IPCL"},           {MeanII, "mean_IICL"},       {Var, "Var_ICL"},
        {MergedBase, "lowFreCL"},    {UpsampleTarget, "upsampleCL"}, {Result, "puclowupCL"}};
    // The fused levels share one name with an index: Fused0 gives pfhighCL[0]. A role without a
    // name falls back to "buffer" and its number.
    if (role >= Fused0 && role <= Fused4)
        return "pfhighCL[" + std::to_string(role - Fused0) + "]";
    const auto it = names.find(role);
    return it != names.end() ? it->second : "buffer" + std::to_string(role);
}

// Kernels of one variant, by their OpenCL names.
std::vector<std::string> kernelNames(bool colour)
{
    // The variant goes into the middle of a name, as in mirrorRowExtensionBoundRgbCL. ClKernels
    // builds the same strings when it looks a kernel up, so a name changed here must change there
    // too; a mismatch shows only when that step runs.
    const char* v = colour ? "Rgb" : "Gray";
    std::vector<std::string> names = {
        std::string("mirrorRowExtensionBound") + v + "CL", std::string("mirrorColExtensionBound") + v + "CL",
        std::string("gauss5ColorXscaleRow") + v + "CL",    std::string("gauss5ColorXscaleCol") + v + "CL",
        std::string("pushOvenIn") + v + "ColorCL",         std::string("imageDif") + v + "HighFreColorCL",
        std::string("highChoose") + v + "GaussColCalcCL",  std::string("highChoose") + v + "GaussRowCalcCL",
        std::string("high") + v + "ChooseCompoundCL",      std::string("down") + v + "SampleColorCL",
        std::string("upsamplecolor") + v + "CalcCL",       std::string("upsamplecolor") + v + "ZeroCalcCL",
        std::string("imageAddcolor") + v + "CalcCL",       std::string("takeOut") + v + "BoundCalcCL",
        std::string("lowFrecomposition") + v + "CalcCL",
        "maxContrastV2CL", "guiyiCalcCL", "guiyiCalc1CL", "meanBlurCalcCL", "meanBlurSCalcCL",
        "dotProductCalcCL", "diffCalcCL", "dotDivideCalcCL", "addFloatCalcCL"};
    if (colour)
        names.push_back("rgb2GrayCL");
    return names;
}

// Drops what depends on the image size or the variant and keeps the context, queue and program for
// the next set-up. Handles are nulled and the map emptied, so a repeated call releases nothing
// twice.
void releaseBuffersAndKernels()
{
    for (GpuHandle& b : g_cl.buffers) {
        if (b != nullptr)
            clReleaseMemObject(mem(b));
        b = nullptr;
    }
    for (auto& [name, kernel] : g_cl.kernels)
        clReleaseKernel(kernel);
    g_cl.kernels.clear();
    g_cl.mapHost.clear();
    // clear() alone keeps the capacity; this asks for the memory back as well.
    g_cl.mapHost.shrink_to_fit();
}

// Goes from the dependent objects to the context they were made from, then resets the whole state.
// It copes with a half-finished set-up, since null handles are skipped.
void releaseAll()
{
    releaseBuffersAndKernels();
    if (g_cl.program) clReleaseProgram(g_cl.program);
    if (g_cl.queue) clReleaseCommandQueue(g_cl.queue);
    if (g_cl.context) clReleaseContext(g_cl.context);
    g_cl = ClContext{};
}

// Global size of one dimension: rounded up to a multiple of 16 and raised
// by 16 when it already is one.
size_t globalSize(int n)
{
    // Examples: 15 gives 16, 16 gives 32, 100 gives 112. The result is a multiple of the
    // work-group size of 16 that run() uses, and work items past the image edge are part of the
    // range.
    return (static_cast<size_t>(n) / 16 + 1) * 16;
}

// Turns each step of the merge sequence into one kernel launch. The methods only choose the kernel
// name, the work range and the argument order, which must match the kernel's parameters; run()
// does the rest. Launches do not wait for completion: a true result means the step was queued, not
// that it has finished.
class ClKernels final : public GpuKernels {
public:
    explicit ClKernels(bool colour) : v(colour ? "Rgb" : "Gray") {}
    ~ClKernels() override { releaseWrappers(); }

    // Wrappers made during the merge (the cleaned decision map).
    void releaseWrappers()
    {
        for (cl_mem m : wrappers)
            clReleaseMemObject(m);
        wrappers.clear();
    }

    // The range covers the original width but the padded height Hp; the side margins are left to
    // mirrorCols, which works in place on one buffer.
    bool mirrorRows(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) override
    {
        return run("mirrorRowExtensionBound" + v + "CL", W, Hp, src, H, W, top, left, dst, Hp, Wp);
    }
    bool mirrorCols(GpuHandle buf, int H, int W, int top, int left, int Hp, int Wp) override
    {
        // Over the wider margin: with an odd padding the right one.
        const int margin = Wp - W - left > left ? Wp - W - left : left;
        // Without this return, globalSize(0) would still launch 16 columns of work items.
        if (margin == 0)
            return true;
        // For W = 100, left = 5 and Wp = 111 the right margin is 6, so the range is 6 columns wide
        // and covers both sides.
        return run("mirrorColExtensionBound" + v + "CL", margin, Hp, buf, H, W, top, left, buf, Hp, Wp);
    }
    bool gauss5Rows(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        return run("gauss5ColorXscaleRow" + v + "CL", W, H, src, H, W, s, dst);
    }
    bool gauss5Cols(GpuHandle src, int H, int W, int s, GpuHandle dst) override
    {
        return run("gauss5ColorXscaleCol" + v + "CL", W, H, src, H, W, s, dst);
    }
    bool keepEven(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        return run("pushOvenIn" + v + "ColorCL", W, H, src, H, W, dst);
    }
    bool difference(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("imageDif" + v + "HighFreColorCL", W, H, a, b, H, W, out);
    }
    bool activityCols(GpuHandle detail, int H, int W, GpuHandle out) override
    {
        return run("highChoose" + v + "GaussColCalcCL", W, H, detail, H, W, out);
    }
    bool activityRows(GpuHandle in, int H, int W, GpuHandle out) override
    {
        return run("highChoose" + v + "GaussRowCalcCL", W, H, in, H, W, out);
    }
    bool chooseDetail(GpuHandle dA, GpuHandle dB, GpuHandle actA, GpuHandle actB, int H, int W, GpuHandle out) override
    {
        // A failure logs "failed high<variant>ChooseCompoundCLKernel".
        return run("high" + v + "ChooseCompoundCL", W, H, dA, dB, actA, actB, H, W, out);
    }
    bool downSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        return run("down" + v + "SampleColorCL", W, H, src, H, W, dst);
    }
    bool upSample(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        return run("upsamplecolor" + v + "CalcCL", W, H, src, H, W, dst);
    }
    bool zero(GpuHandle buf, int H, int W) override
    {
        return run("upsamplecolor" + v + "ZeroCalcCL", W, H, buf, H, W);
    }
    bool addDetail(GpuHandle up, GpuHandle detail, int H, int W, GpuHandle out) override
    {
        return run("imageAddcolor" + v + "CalcCL", W, H, up, detail, H, W, out);
    }
    bool takeOut(GpuHandle src, int H, int W, int top, int left, GpuHandle dst, int Hp, int Wp) override
    {
        return run("takeOut" + v + "BoundCalcCL", W, H, src, H, W, top, left, dst, Hp, Wp);
    }
    bool toGray(GpuHandle src, int H, int W, GpuHandle dst) override
    {
        return run("rgb2GrayCL", W, H, src, H, W, dst);
    }
    bool maxContrast(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("maxContrastV2CL", W, H, a, b, H, W, out);
    }
    // Both kernels take the same arguments; `inverted` only selects which of them runs.
    bool guideInput(GpuHandle guide, GpuHandle mask, int H, int W, bool inverted, GpuHandle I, GpuHandle p) override
    {
        return run(inverted ? "guiyiCalc1CL" : "guiyiCalcCL", W, H, guide, mask, H, W, I, p);
    }
    bool meanBlur(GpuHandle a, GpuHandle b, int H, int W, GpuHandle meanA, GpuHandle meanB) override
    {
        return run("meanBlurCalcCL", W, H, a, b, 3, H, W, meanA, meanB);
    }
    bool meanBlurSingle(GpuHandle a, int H, int W, GpuHandle meanA) override
    {
        return run("meanBlurSCalcCL", W, H, a, 3, H, W, meanA);
    }
    bool product(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("dotProductCalcCL", W, H, a, b, H, W, out);
    }
    bool subtract(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("diffCalcCL", W, H, a, b, H, W, out);
    }
    bool divide(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("dotDivideCalcCL", W, H, a, b, H, W, out);
    }
    bool add(GpuHandle a, GpuHandle b, int H, int W, GpuHandle out) override
    {
        return run("addFloatCalcCL", W, H, a, b, H, W, out);
    }
    bool composeBase(GpuHandle A, GpuHandle B, GpuHandle wA, GpuHandle wB, int H, int W, GpuHandle out) override
    {
        return run("lowFrecomposition" + v + "CalcCL", W, H, A, B, wA, wB, H, W, out);
    }
    // The one step that leaves the GPU: the map is read to the host, cleaned there and wrapped as
    // a new buffer. The caller gets the handle through `cleaned`, but this object keeps ownership,
    // so the handle is valid only until releaseWrappers. On failure `cleaned` is not written.
    bool cleanMap(GpuHandle map, int H, int W, GpuHandle* cleaned) override
    {
        const size_t bytes = static_cast<size_t>(H) * W;
        g_cl.mapHost.resize(bytes);
        // The queue was created without out-of-order execution, so this blocking read also waits
        // for the kernels queued before it, including the one that fills the map.
        cl_int err = clEnqueueReadBuffer(g_cl.queue, mem(map), CL_TRUE, 0, bytes, g_cl.mapHost.data(), 0, nullptr, nullptr);
        if (err != CL_SUCCESS) {
            algo::debugOutput("failed to read puclowchoose1CL: " + std::to_string(err));
            return false;
        }
        cleanDecisionMap(g_cl.mapHost.data(), H, W);
        // The buffer uses mapHost's own memory, so the vector must not be reallocated or freed
        // while the wrapper is in use.
        cl_mem wrapped = clCreateBuffer(g_cl.context, CL_MEM_READ_ONLY | CL_MEM_USE_HOST_PTR, bytes,
                                        g_cl.mapHost.data(), &err);
        if (err != CL_SUCCESS || wrapped == nullptr) {
            algo::debugOutput("failed to wrap the cleaned decision map: " + std::to_string(err));
            return false;
        }
        wrappers.push_back(wrapped);
        *cleaned = wrapped;
        return true;
    }

private:
    static bool setArg(cl_kernel k, cl_uint i, GpuHandle buffer)
    {
        // OpenCL wants the address of the handle and copies the value during the call, so a local
        // variable is enough.
        cl_mem m = mem(buffer);
        return clSetKernelArg(k, i, sizeof(cl_mem), &m) == CL_SUCCESS;
    }
    static bool setArg(cl_kernel k, cl_uint i, int value)
    {
        const cl_int v32 = value;
        return clSetKernelArg(k, i, sizeof(cl_int), &v32) == CL_SUCCESS;
    }

    // Looks the kernel up, sets the arguments in the order given and queues it over W by H work
    // items, each rounded up by globalSize. Overloads of setArg pick buffer or integer by type, so
    // an integer argument has to be an int. Arguments are captured at the launch, so one kernel
    // object can be queued again with others before the first run ends.
    template <typename... Args>
    bool run(const std::string& name, int W, int H, Args... args)
    {
        const auto it = g_cl.kernels.find(name);
        if (it == g_cl.kernels.end()) {
            algo::debugOutput("no kernel " + name);
            return false;
        }
        cl_kernel k = it->second;
        cl_uint index = 0;
        // The fold runs left to right and stops at the first argument that is refused; the launch
        // is then skipped and reported as CL_INVALID_KERNEL_ARGS.
        const bool set = (setArg(k, index++, args) && ...);
        const size_t global[2] = {globalSize(W), globalSize(H)};
        const size_t local[2] = {16, 16};
        const cl_int err =
            set ? clEnqueueNDRangeKernel(g_cl.queue, k, 2, nullptr, global, local, 0, nullptr, nullptr) : CL_INVALID_KERNEL_ARGS;
        if (err != CL_SUCCESS) {
            algo::debugOutput("failed " + name + "Kernel");
            algo::stdoutFormat("%s error %d\n", name.c_str(), static_cast<int>(err));
            return false;
        }
        return true;
    }

    const std::string v;
    // Owned here and released by the destructor, after edfCalcCL has drained the queue.
    std::vector<cl_mem> wrappers;
};

// Makes the device buffers the plan asks for. Each handle is stored as soon as it exists, so after
// a failure part way the caller's releaseAll finds the earlier ones.
bool createBuffers(const GpuGeometry& g)
{
    const auto plan = gpuBufferPlan(g);
    for (int role = 0; role < GpuBufferCount; ++role) {
        // The inputs are wrapped per merge; host buffers are CUDA's.
        if (plan[role].bytes == 0 || plan[role].host || role == InputA || role == InputB)
            continue;
        cl_int err = CL_SUCCESS;
        cl_mem m = clCreateBuffer(g_cl.context, CL_MEM_READ_WRITE, plan[role].bytes, nullptr, &err);
        if (err != CL_SUCCESS || m == nullptr) {
            // Only affects the log text: roles outside this group get the prefix "new ".
            const bool firstGroup = (role >= LevelA && role <= DecimatedB) || role == WeightsA || role == WeightsB;
            algo::debugOutput((firstGroup ? "" : "new ") + bufferName(role) + " failed");
            return false;
        }
        g_cl.buffers[role] = m;
    }
    return true;
}

// Makes the kernels of one variant only; a merge of the other variant would not find its names.
bool createKernels(bool colour)
{
    for (const std::string& name : kernelNames(colour)) {
        cl_int err = CL_SUCCESS;
        cl_kernel k = clCreateKernel(g_cl.program, name.c_str(), &err);
        if (err != CL_SUCCESS || k == nullptr) {
            algo::debugOutput("create kernel " + name + " failed");
            return false;
        }
        g_cl.kernels[name] = k;
    }
    return true;
}

}  // namespace

// Can be called again for another size or variant without an explicit release. The context, queue
// and program survive between calls, while buffers and kernels are always made anew. A failure
// after the context exists releases everything, so the next attempt starts from nothing.
bool initEdfCL(int rows, int cols, int channels, int levels)
{
    // A set-up over a running one starts from scratch with the new size.
    releaseBuffersAndKernels();
    const GpuGeometry g = planGpuGeometry(rows, cols, channels, levels);

    if (g_cl.context == nullptr)
        g_cl.context = algo::createGpuContext(&g_cl.device, algo::GpuMemoryRule::MoreThan4096Mb);
    if (g_cl.context == nullptr) {
        algo::debugOutput("commandQueue failed");
        return false;
    }
    if (g_cl.queue == nullptr) {
        cl_int err = CL_SUCCESS;
        g_cl.queue = clCreateCommandQueue(g_cl.context, g_cl.device, 0, &err);
        if (err != CL_SUCCESS || g_cl.queue == nullptr) {
            algo::stdoutLine("Failed to create commandQueue for device 0");
            algo::debugOutput("commandQueue failed");
            releaseAll();
            return false;
        }
    }
    if (g_cl.program == nullptr)
        g_cl.program = algo::buildProgramBesideLibrary(g_cl.context, g_cl.device, "edfcl.bin");
    if (g_cl.program == nullptr) {
        releaseAll();
        return false;
    }
    // Every buffer and kernel is needed: a missing one fails the set-up and
    // releases what was made.
    if (!createBuffers(g) || !createKernels(g.colour())) {
        releaseAll();
        return false;
    }
    g_cl.geometry = g;
    return true;
}

// Merges `a` and `b` into `out`, each holding rows x cols x channels bytes of the size given at
// set-up. `colour` must match the channels of that set-up, because only that variant's kernels
// exist. It returns after the result has been copied and the queue is empty, so the caller may
// then reuse all three arrays.
bool edfCalcCL(const unsigned char* a, const unsigned char* b, unsigned char* out, bool colour)
{
    if (a == nullptr || b == nullptr || out == nullptr) {
        algo::debugOutput("failed CL ptr is null");
        algo::stdoutLine("ptr is null");
        return false;
    }
    if (g_cl.queue == nullptr || g_cl.kernels.empty())
        return false;
    GpuGeometry g = g_cl.geometry;
    g.channels = colour ? 3 : 1;
    const size_t bytes = static_cast<size_t>(g.pixelChannels()) * g.rows * g.cols;

    // The inputs are wrapped, not copied; the kernels only read them.
    GpuBufferSet buffers = g_cl.buffers;
    cl_int err = CL_SUCCESS;
    // The cast is needed because clCreateBuffer takes a non-const pointer; CL_MEM_READ_ONLY keeps
    // the kernels from writing through it.
    cl_mem inA = clCreateBuffer(g_cl.context, CL_MEM_READ_ONLY | CL_MEM_USE_HOST_PTR, bytes,
                                const_cast<unsigned char*>(a), &err);
    if (err != CL_SUCCESS || inA == nullptr) {
        algo::stdoutLine("11111111111111111111");
        algo::debugOutput("failed edfSrcInOneCL");
        return false;
    }
    cl_mem inB = clCreateBuffer(g_cl.context, CL_MEM_READ_ONLY | CL_MEM_USE_HOST_PTR, bytes,
                                const_cast<unsigned char*>(b), &err);
    if (err != CL_SUCCESS || inB == nullptr) {
        algo::stdoutLine("2222222222222222222");
        algo::debugOutput("failed edfSrcInOneCL");
        // The first wrapper already exists at this point and has no other owner.
        clReleaseMemObject(inA);
        return false;
    }
    buffers[InputA] = inA;
    buffers[InputB] = inB;
    algo::stdoutLine("th in");

    bool ok = false;
    {
        // The inner block ends the adapter's life right after clFinish, so its wrapped decision
        // map is released when no kernel can still be reading it. This holds for a failed sequence
        // too, whose earlier steps may still be queued.
        ClKernels kernels(g.colour());
        const char* failed = nullptr;
        ok = runGpuMergeSequence(kernels, g, buffers, &failed);
        if (!ok)
            algo::debugOutput(std::string("edfCalcCL failed at the ") + (failed ? failed : "?"));
        if (ok) {
            // Blocking, so the kernels queued before it have finished and `out` is filled when it
            // returns.
            err = clEnqueueReadBuffer(g_cl.queue, mem(buffers[Result]), CL_TRUE, 0, bytes, out, 0, nullptr, nullptr);
            if (err != CL_SUCCESS) {
                algo::debugOutput("failed to read puclowupCL: " + std::to_string(err));
                ok = false;
            }
        }
        // The wrappers must not outlive the work that reads them.
        clFinish(g_cl.queue);
    }
    clReleaseMemObject(inA);
    clReleaseMemObject(inB);
    return ok;
}

// Without a set-up, or on a second call, there are only null handles and nothing is released; the
// result is true either way.
bool uinitEdfCL()
{
    releaseAll();
    return true;
}

}  // namespace edf
