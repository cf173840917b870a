#pragma once
// Single-precision complex-to-complex transforms with FFTW.
//
// Plans are made with FFTW_ESTIMATE (the same plan, hence the same numbers,
// as planning just before each transform) and kept per size, direction and
// thread count until the workspace is released. Every array handed in must
// come from fftwf_malloc and start at its beginning, and input and output must
// differ. Not thread-safe: one computation at a time.
#include "workspace.h"

namespace deblur {

void fft2d(const Cpx* in, Cpx* out, int rows, int cols, bool inverse);
void fft1d(const Cpx* in, Cpx* out, int length, bool inverse);

// Real-input forward transform of rows x cols floats into rows x (cols/2 + 1)
// values, and its inverse (which overwrites its input), both unscaled.
void fftReal2d(const float* in, Cpx* out, int rows, int cols);
void fftRealInverse2d(Cpx* in, float* out, int rows, int cols);

// True unless VISTRAND_DEBLUR_REFERENCE asks for the straight run: complex
// transforms only, on one thread (the reference the faster run is held to).
bool realTransforms();

// Worker threads of the transforms and of the parallel loops (1 = a straight
// single-threaded run). Read from VISTRAND_DEBLUR_THREADS at set-up, default
// the number of cores up to 8.
int workerThreads();
void configureWorkerThreads();

// Destroys every cached plan.
void releasePlans();

}  // namespace deblur
