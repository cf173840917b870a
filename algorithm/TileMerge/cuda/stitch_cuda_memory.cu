#include "stitch_cuda_memory.h"

#include <cuda_runtime.h>

namespace tile::cudamem {

void* allocateDevice(size_t bytes, std::string* error)
{
    void* p = nullptr;
    const cudaError_t e = cudaMalloc(&p, bytes);
    if (e != cudaSuccess) {
        *error = cudaGetErrorString(e);
        cudaGetLastError();
        return nullptr;
    }
    return p;
}

void* allocatePageLocked(size_t bytes, std::string* error)
{
    void* p = nullptr;
    const cudaError_t e = cudaMallocHost(&p, bytes);
    if (e != cudaSuccess) {
        *error = cudaGetErrorString(e);
        cudaGetLastError();
        return nullptr;
    }
    return p;
}

void freeDevice(void* p)
{
    if (p != nullptr)
        cudaFree(p);
}

void freePageLocked(void* p)
{
    if (p != nullptr)
        cudaFreeHost(p);
}

}  // namespace tile::cudamem
