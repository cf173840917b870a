#pragma once
// OpenCL path of the stack merge: set-up, merge and release.
namespace edf {

// Succeeds only on an AMD or NVIDIA OpenCL GPU with more than 4096 MB of
// global memory whose kernel program ("edfcl.bin" beside the library) builds,
// and when the OpenCL merge is part of this build.
bool initEdfCL(int rows, int cols, int channels, int levels);
bool edfCalcCL(const unsigned char* a, const unsigned char* b, unsigned char* out, bool colour);
bool uinitEdfCL();

}  // namespace edf
