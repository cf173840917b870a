#pragma once
// The engine's GPU objects: the fusion context, the feature detector and
// the registration's feature source over them.
#include "akaze/AKAZE.h"
#include "cuda/EDFCudaV3.h"
#include "cuda/gpu_feature_source.h"

namespace edfengine {
// True when nvcc built the fusion kernels and the detector.
#ifdef VISTRAND_HAVE_CUDA
constexpr bool kGpuPathBuilt = true;
#else
constexpr bool kGpuPathBuilt = false;
#endif
}  // namespace edfengine
