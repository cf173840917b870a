#pragma once
// OpenCL path of the stack merge: set-up, merge and release.
namespace edf {

// Succeeds only on an AMD or NVIDIA OpenCL GPU with more than 4096 MB of
// global memory (or any device with VISTRAND_OPENCL_ANY_DEVICE set) whose
// kernel program ("edfcl.bin" beside the library) builds and where every
// buffer and kernel could be made; a failure releases what was made.
bool initEdfCL(int rows, int cols, int channels, int levels);
// False on null pixels, a failed wrap, enqueue or read.
bool edfCalcCL(const unsigned char* a, const unsigned char* b, unsigned char* out, bool colour);
bool uinitEdfCL();

}  // namespace edf
