// The CUDA device: runtime memory calls, cuFFT plans and cuBLAS reductions
// on the default stream.
#include "common/cuda/cuda_devices.h"
#include "cuda/device_api.h"

#include <cublas_v2.h>
#include <cuda_runtime.h>
#include <cufft.h>

namespace deblur::gpu {

namespace {

class CudaDevice final : public DeviceApi {
public:
    ~CudaDevice() override { closeReductions(); }
    void* allocate(Memory kind, size_t bytes) override
    {
        // A survey given for tests that names no device stands for a
        // machine without one: its runtime has no memory to give.
        algo::CudaSurvey survey;
        if (algo::surveyFromEnvironment(&survey) && !survey.queryOk)
            return nullptr;
        void* p = nullptr;
        const cudaError_t status = kind == Memory::Pinned ? cudaMallocHost(&p, bytes) : cudaMalloc(&p, bytes);
        if (status != cudaSuccess) {
            cudaGetLastError();
            return nullptr;
        }
        return p;
    }
    void release(Memory kind, void* p) override
    {
        if (p)
            kind == Memory::Pinned ? cudaFreeHost(p) : cudaFree(p);
    }
    bool clear(void* p, size_t bytes) override { return cudaMemset(p, 0, bytes) == cudaSuccess; }
    bool copy(void* dst, const void* src, size_t bytes) override
    {
        return cudaMemcpy(dst, src, bytes, cudaMemcpyDefault) == cudaSuccess;
    }
    bool createPlan(int rows, int cols, Plan* plan) override
    {
        cufftHandle handle = 0;
        const cufftResult status =
            rows == 0 ? cufftPlan1d(&handle, cols, CUFFT_C2C, 1) : cufftPlan2d(&handle, rows, cols, CUFFT_C2C);
        if (status != CUFFT_SUCCESS)
            return false;
        *plan = reinterpret_cast<Plan>(static_cast<size_t>(handle) + 1);
        return true;
    }
    bool destroyPlan(Plan plan) override
    {
        if (!plan)
            return false;
        return cufftDestroy(static_cast<cufftHandle>(reinterpret_cast<size_t>(plan) - 1)) == CUFFT_SUCCESS;
    }
    bool execute(Plan plan, const void* in, void* out, bool inverse) override
    {
        const auto handle = static_cast<cufftHandle>(reinterpret_cast<size_t>(plan) - 1);
        return cufftExecC2C(handle, static_cast<cufftComplex*>(const_cast<void*>(in)),
                            static_cast<cufftComplex*>(out), inverse ? CUFFT_INVERSE : CUFFT_FORWARD) ==
               CUFFT_SUCCESS;
    }
    int isamax(int n, const float* x) override
    {
        int index = 0;
        if (!blas_ || cublasIsamax(blas_, n, x, 1, &index) != CUBLAS_STATUS_SUCCESS)
            return 0;
        return index;
    }
    float sasum(int n, const float* x) override
    {
        float s = 0.0f;
        if (!blas_ || cublasSasum(blas_, n, x, 1, &s) != CUBLAS_STATUS_SUCCESS)
            return 0.0f;
        return s;
    }

    bool synchronize() override { return cudaDeviceSynchronize() == cudaSuccess; }
    bool openReductions() override
    {
        if (!blas_ && cublasCreate(&blas_) != CUBLAS_STATUS_SUCCESS)
            blas_ = nullptr;
        return blas_ != nullptr;
    }
    void closeReductions() override
    {
        if (blas_)
            cublasDestroy(blas_);
        blas_ = nullptr;
    }

private:
    cublasHandle_t blas_ = nullptr;
};

}  // namespace

DeviceApi& cudaDevice()
{
    static CudaDevice device;
    return device;
}

}  // namespace deblur::gpu
