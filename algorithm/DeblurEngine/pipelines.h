#pragma once
// One image through the CPU stages, grey or colour. `out` is written only
// when the result is true.
#include "workspace.h"

namespace deblur {

bool deconvGrayCpu(Workspace& ws, const void* data, int dataType, int h, int w, void* out);
bool deconvRgbCpu(Workspace& ws, const void* data, int dataType, int h, int w, void* out);

// The GPU set-up; fails cleanly on a build or machine without a usable GPU.
bool initDeconvCuda(int height, int width, int channels, int dataType, int iterations, int kernel);
bool deconvCalcCuda(const void* data, int dataType, int chNum, int height, int width, void* out);
void uinitDeconvCuda();

}  // namespace deblur
