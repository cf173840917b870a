// cuFFT and cuBLAS are loaded on first use, not when the library loads.
//
// Their load-time initialisation costs over a second of CPU in every process
// that links this library, and almost every program of the suite does
// (through the image file layer), while the transforms are only wanted once
// a CUDA device has been found. The entry points the CUDA device calls are
// defined here with the libraries' own signatures and forward to the
// functions looked up in the libraries opened with dlopen. When a library is
// missing the calls fail with the library's own error codes.
#ifdef VISTRAND_HAVE_CUDA
#include "common/log_channels.h"

#include <cublas_v2.h>
#include <cufft.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

namespace {

struct Library {
    Library(const char* where, const char* name) : path(where), soname(name) {}
    const char* path;   // where the build found it
    const char* soname; // searched on the library path when the first is gone
    void* handle = nullptr;
    std::once_flag once;
};

Library& cufftLibrary()
{
    static Library library{VISTRAND_CUFFT_PATH, VISTRAND_CUFFT_SONAME};
    return library;
}

Library& cublasLibrary()
{
    static Library library{VISTRAND_CUBLAS_PATH, VISTRAND_CUBLAS_SONAME};
    return library;
}

void* symbol(Library& library, const char* name)
{
    std::call_once(library.once, [&library] {
        library.handle = dlopen(library.path, RTLD_NOW | RTLD_LOCAL);
        if (!library.handle)
            library.handle = dlopen(library.soname, RTLD_NOW | RTLD_LOCAL);
        if (!library.handle)
            algo::debugOutput(std::string("cannot load ") + library.soname + ": " + dlerror());
    });
    return library.handle ? dlsym(library.handle, name) : nullptr;
}

template <typename Function>
Function* lookUp(Library& library, const char* name)
{
    return reinterpret_cast<Function*>(symbol(library, name));
}

}  // namespace

extern "C" {

cufftResult CUFFTAPI cufftPlan1d(cufftHandle* plan, int nx, cufftType type, int batch)
{
    static auto* f = lookUp<decltype(cufftPlan1d)>(cufftLibrary(), "cufftPlan1d");
    return f ? f(plan, nx, type, batch) : CUFFT_SETUP_FAILED;
}

cufftResult CUFFTAPI cufftPlan2d(cufftHandle* plan, int nx, int ny, cufftType type)
{
    static auto* f = lookUp<decltype(cufftPlan2d)>(cufftLibrary(), "cufftPlan2d");
    return f ? f(plan, nx, ny, type) : CUFFT_SETUP_FAILED;
}

cufftResult CUFFTAPI cufftExecC2C(cufftHandle plan, cufftComplex* idata, cufftComplex* odata, int direction)
{
    static auto* f = lookUp<decltype(cufftExecC2C)>(cufftLibrary(), "cufftExecC2C");
    return f ? f(plan, idata, odata, direction) : CUFFT_SETUP_FAILED;
}

cufftResult CUFFTAPI cufftDestroy(cufftHandle plan)
{
    static auto* f = lookUp<decltype(cufftDestroy)>(cufftLibrary(), "cufftDestroy");
    return f ? f(plan) : CUFFT_SETUP_FAILED;
}

cublasStatus_t CUBLASWINAPI cublasCreate_v2(cublasHandle_t* handle)
{
    static auto* f = lookUp<decltype(cublasCreate_v2)>(cublasLibrary(), "cublasCreate_v2");
    return f ? f(handle) : CUBLAS_STATUS_NOT_INITIALIZED;
}

cublasStatus_t CUBLASWINAPI cublasDestroy_v2(cublasHandle_t handle)
{
    static auto* f = lookUp<decltype(cublasDestroy_v2)>(cublasLibrary(), "cublasDestroy_v2");
    return f ? f(handle) : CUBLAS_STATUS_NOT_INITIALIZED;
}

cublasStatus_t CUBLASWINAPI cublasIsamax_v2(cublasHandle_t handle, int n, const float* x, int incx, int* result)
{
    static auto* f = lookUp<decltype(cublasIsamax_v2)>(cublasLibrary(), "cublasIsamax_v2");
    return f ? f(handle, n, x, incx, result) : CUBLAS_STATUS_NOT_INITIALIZED;
}

cublasStatus_t CUBLASWINAPI cublasSasum_v2(cublasHandle_t handle, int n, const float* x, int incx, float* result)
{
    static auto* f = lookUp<decltype(cublasSasum_v2)>(cublasLibrary(), "cublasSasum_v2");
    return f ? f(handle, n, x, incx, result) : CUBLAS_STATUS_NOT_INITIALIZED;
}

}  // extern "C"

#endif  // VISTRAND_HAVE_CUDA
