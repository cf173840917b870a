#pragma once
// Device and page-locked memory of the CUDA stitching path
// (stitch_cuda_memory.cu; without the CUDA toolkit every allocation fails).
#include <cstddef>
#include <string>

namespace tile::cudamem {

// Null on failure, with the runtime's reason in *error.
void* allocateDevice(size_t bytes, std::string* error);
void* allocatePageLocked(size_t bytes, std::string* error);
void freeDevice(void* p);
void freePageLocked(void* p);

}  // namespace tile::cudamem
