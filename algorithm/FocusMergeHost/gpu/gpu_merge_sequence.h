#pragma once
// The kernel sequence of one GPU merge, shared by the CUDA and OpenCL paths
// and the host reference.
#include "focusmergehost_export.h"
#include "gpu_geometry.h"
#include "gpu_kernels.h"

#include <array>

namespace edf {

using GpuBufferSet = std::array<GpuHandle, GpuBufferCount>;

// From the inputs in buffers[InputA] and buffers[InputB] to the cropped
// result in buffers[Result]. Stops at the first launch that fails and
// returns false; `failedStep` then names it.
bool runGpuMergeSequence(GpuKernels& k, const GpuGeometry& g, const GpuBufferSet& buffers,
                         const char** failedStep = nullptr);

// Guided filter of the cleaned 0/1 map under the 8-bit guide (Hb x Wb) into
// the float plane q, on the guided-filter planes of `buffers`; with
// `inverted` the filter input is 1 - map.
bool runGpuGuidedFilter(GpuKernels& k, const GpuBufferSet& buffers, GpuHandle guide, GpuHandle map, bool inverted,
                        GpuHandle q, int Hb, int Wb);

// Cleans a decision map of the values 0 and 1 in place: every 4-connected
// region of 0 of at most 1000 pixels becomes 1, then every region of 1 of at
// most 1000 pixels becomes 0.
FOCUSMERGEHOST_EXPORT void cleanDecisionMap(unsigned char* map, int rows, int cols);

}  // namespace edf
