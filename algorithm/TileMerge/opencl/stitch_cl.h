#pragma once
// OpenCL stitching path: set-up, per-frame entry and release. initJoint only
// probes it (set-up, then release) and stitches on the CPU; the library's
// tests drive it directly, on PoCL's CPU device with the switch
// VISTRAND_OPENCL_ANY_DEVICE.
#include "TileMerge.h"
#include "flow/stitch_flow.h"

#include <string>

namespace tile {

// Where the OpenCL path's flow differs from the CPU path's.
TILEMERGE_EXPORT StitchRules openClStitchRules();

// Chooses the device, builds "cl.bin", starts the two workers and creates
// the kernels and buffers for frames of rows x cols (at least 8 x 8) with
// `channels` channels. The run's size limits are limA, limB capped at 30000.
// A failed set-up leaves nothing running or allocated.
TILEMERGE_EXPORT bool initJointCL(int rows, int cols, int channels, int p, uint32_t limA, uint32_t limB);
// One stitchingImagedJoint call on the OpenCL path; -1 also when the path is
// not set up.
TILEMERGE_EXPORT int stichingImagedJointCL(const uint8_t* reference, const uint8_t* current, uint32_t continuing,
                                           uint32_t scale, int32_t hintX, int32_t hintY, unsigned char overlapOnly,
                                           uint64_t* topLeft, uint64_t* bottomRight, cv::Mat* panorama,
                                           StitchFlags* result, const StitchModes& modes = StitchModes{});
// Chooses the device and builds the kernel source `fileName` beside the
// library with the set-up's messages, then releases everything again.
TILEMERGE_EXPORT bool checkProgramCL(const std::string& fileName);

// Stops and joins the workers and releases every object; always true.
TILEMERGE_EXPORT bool uinitJointCL();

}  // namespace tile
