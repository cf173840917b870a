#pragma once
// CUDA path of the stack merge: set-up, merge and release.
namespace edf {

// Succeeds only when at least one CUDA device exists, every device has at
// least 4096 MB of memory and every buffer could be allocated; a failed
// allocation frees what was made.
bool initEdfCuda(int rows, int cols, int channels, int levels);
// False on null pixels or when the device reported an error.
bool edfCalcCuda(const unsigned char* a, const unsigned char* b, unsigned char* out);
bool uinitEdfCuda();

}  // namespace edf
