#include "stitch_cuda.h"

#include "common/cuda/cuda_devices.h"
#include "common/log_channels.h"
#include "cpu/corner_worker.h"
#include "stitch_cuda_memory.h"
#include "stitch_cuda_plan.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tile {

namespace {

constexpr uint32_t kLimitCap = 30000;

// Run state of the CUDA path: its two workers and its buffers.
struct CudaRun {
    std::unique_ptr<CornerWorker> one, two;
    std::vector<CudaStitchBuffer> plan;
    std::vector<void*> memory;  // parallel to plan
    uint32_t limA = kLimitCap, limB = kLimitCap;
};
CudaRun g_cuda;

void stopWorker(std::unique_ptr<CornerWorker>& worker, const char* name)
{
    if (!worker)
        return;
    const bool joined = worker->stop();
    algo::stdoutLine(std::string("pthread_join ") + name + (joined ? " success" : " failed"));
    worker.reset();
}

void freeBuffers()
{
    for (size_t i = 0; i < g_cuda.memory.size(); ++i) {
        void* p = g_cuda.memory[i];
        switch (g_cuda.plan[i].kind) {
        case CudaMemoryKind::Device: cudamem::freeDevice(p); break;
        case CudaMemoryKind::PageLocked: cudamem::freePageLocked(p); break;
        case CudaMemoryKind::Host: delete[] static_cast<unsigned char*>(p); break;
        }
    }
    g_cuda.memory.clear();
    g_cuda.plan.clear();
}

// Allocates every buffer of the plan; on a failure frees what was made.
bool allocateBuffers(int rows, int cols, int channels, int p)
{
    g_cuda.plan = cudaStitchBufferPlan(rows, cols, channels, p);
    g_cuda.memory.assign(g_cuda.plan.size(), nullptr);
    for (size_t i = 0; i < g_cuda.plan.size(); ++i) {
        const CudaStitchBuffer& b = g_cuda.plan[i];
        std::string error;
        void* m = nullptr;
        switch (b.kind) {
        case CudaMemoryKind::Device: m = cudamem::allocateDevice(b.bytes, &error); break;
        case CudaMemoryKind::PageLocked: m = cudamem::allocatePageLocked(b.bytes, &error); break;
        case CudaMemoryKind::Host: m = new (std::nothrow) unsigned char[b.bytes](); error = "out of memory"; break;
        }
        if (m == nullptr) {
            algo::debugOutput("cuda stitching buffer " + b.name + " of " + std::to_string(b.bytes) +
                              " bytes failed: " + error);
            freeBuffers();
            return false;
        }
        g_cuda.memory[i] = m;
    }
    return true;
}

}  // namespace

bool initJointCuda(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB)
{
    const algo::CudaMemory memory = algo::checkCudaDeviceMemory();
    if (memory == algo::CudaMemory::TooSmall)
        algo::debugOutput("cuda device memory to small");
    if (memory != algo::CudaMemory::Enough)
        return false;

    uinitJointCuda();
    // The limits of this run: its arguments, capped at 30000 (a run does not
    // inherit the smaller limits of an earlier one).
    g_cuda.limA = std::min(limA, kLimitCap);
    g_cuda.limB = std::min(limB, kLimitCap);

    g_cuda.one = std::make_unique<CornerWorker>(CornerWorker::Side::Reference, "cuda_one_pid");
    if (!g_cuda.one->start()) {
        algo::stdoutLine("ALG_template_model_init_process_pthread faled");
        g_cuda.one.reset();
        return false;
    }
    g_cuda.two = std::make_unique<CornerWorker>(CornerWorker::Side::Current, "cuda_two_pid");
    if (!g_cuda.two->start()) {
        algo::stdoutLine("ALG_search_match_init_process_pthread faled");
        g_cuda.two.reset();
        // The first worker must not outlive a failed set-up.
        uinitJointCuda();
        return false;
    }
    if (!allocateBuffers(rows, cols, channels, p)) {
        uinitJointCuda();
        return false;
    }
    // The per-frame stitching on the device is not part of this build yet.
    algo::debugOutput("CUDA stitching not built");
    uinitJointCuda();
    return false;
}

bool uinitJointCuda()
{
    const bool running = g_cuda.one || g_cuda.two;
    stopWorker(g_cuda.one, "cuda_one_pid");
    stopWorker(g_cuda.two, "cuda_two_pid");
    if (running)
        algo::debugOutput("pthread_join out");
    freeBuffers();
    return true;
}

}  // namespace tile
