#pragma once
// The device side of the CUDA stack merge: allocations, copies and launches
// (edf_cuda_device.cu). Without the CUDA toolkit in the build every call
// fails (edf_cuda_device_none.cpp), so the set-up falls back.
#include "gpu/gpu_geometry.h"

#include <string>

namespace edf::cudadev {

// Allocates every buffer of the plan. On any failure frees what was made,
// puts the reason in *error and returns false.
bool allocate(const GpuGeometry& g, std::string* error);

// Frees every buffer; safe when nothing is allocated.
void release();

// Uploads a and b, runs the kernel sequence, cleans the decision map on the
// host and downloads the result into out. False (with the reason in *error)
// when a copy or launch failed or the device reported an error afterwards.
bool merge(const GpuGeometry& g, const unsigned char* a, const unsigned char* b, unsigned char* out,
           std::string* error);

}  // namespace edf::cudadev
