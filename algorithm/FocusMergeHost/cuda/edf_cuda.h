#pragma once
// CUDA path of the stack merge: set-up, merge and release.
namespace edf {

// Succeeds only when at least one CUDA device exists, every device has at
// least 4096 MB of memory and the CUDA merge is part of this build.
bool initEdfCuda(int rows, int cols, int channels, int levels);
bool edfCalcCuda(const unsigned char* a, const unsigned char* b, unsigned char* out);
bool uinitEdfCuda();

}  // namespace edf
