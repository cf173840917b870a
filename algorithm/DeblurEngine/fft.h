#pragma once
// Single-precision transforms with FFTW.
//
// The fast run splits every two-dimensional transform into bands of rows and
// bands of columns, each transformed by a single-threaded FFTW_ESTIMATE plan,
// and hands the bands to the worker threads. The bands do not depend on the
// thread count, so neither do the numbers. (FFTW's own threaded plans split
// at inner loops for some sizes and then run several times slower on eight
// threads than on one.) The straight reference run uses FFTW's whole-array
// plans on one thread. Plans are kept until the workspace is released.
// Every array handed in must come from fftwf_malloc and start at its
// beginning, and input and output must differ. Not thread-safe: one
// computation at a time.
#include "workspace.h"

#include <functional>

namespace deblur {

void fft2d(const Cpx* in, Cpx* out, int rows, int cols, bool inverse);
void fft1d(const Cpx* in, Cpx* out, int length, bool inverse);

// Real-input forward transform of rows x cols floats into rows x (cols/2 + 1)
// values, and its inverse (which overwrites its input), both unscaled.
void fftReal2d(const float* in, Cpx* out, int rows, int cols);
void fftRealInverse2d(Cpx* in, float* out, int rows, int cols);

// The whole spectrum (rows x cols values) of a real array, and the real
// inverse of a conjugate-symmetric spectrum of rows x cols values, which
// reads its left cols/2 + 1 columns only and overwrites them. Unscaled.
void fftRealFull2d(const float* in, Cpx* out, int rows, int cols);
void fftInverseReal2d(Cpx* in, float* out, int rows, int cols);

// A filter of real arrays of rows x cols values through real transforms:
// fill(r, values) writes input row r (cols values); the spectrum (rows x
// (cols/2 + 1) values, the caller's) is transformed along its columns,
// multiplied by `gain`, transformed back, and take(r, values) receives row r
// of the unscaled result for the rows firstRow .. firstRow + rowCount - 1.
// The gain holds rows values for each of the cols/2 + 1 columns, one column
// after the other. fill and take are called from several threads at once,
// each time for another row.
using RowFill = std::function<void(int row, float* values)>;
using RowTake = std::function<void(int row, const float* values)>;
void filterReal2d(int rows, int cols, const RowFill& fill, const float* gain, Cpx* spectrum, int firstRow,
                  int rowCount, const RowTake& take);

// True unless VISTRAND_DEBLUR_REFERENCE asks for the straight run: complex
// transforms only, on one thread (the reference the faster run is held to).
bool realTransforms();

// Worker threads of the transforms and of the parallel loops (1 = a straight
// single-threaded run). Read from VISTRAND_DEBLUR_THREADS at set-up, default
// the number of cores up to 8.
DEBLURENGINE_EXPORT int workerThreads();
DEBLURENGINE_EXPORT void configureWorkerThreads();

// Destroys every cached plan.
void releasePlans();

}  // namespace deblur
