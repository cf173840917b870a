// The GPU path of a build without a usable GPU: the set-up fails as on a
// machine whose first device allocation fails, so the CPU path is chosen.
#include "pipelines.h"

#include "common/log_channels.h"

namespace deblur {

namespace {
void both(const char* text)
{
    algo::stdoutLine(text);
    algo::debugOutput(text);
}
}  // namespace

bool initDeconvCuda(int, int, int, int dataType, int, int)
{
    if (dataType != 0 && dataType != 1) {
        both("dataType err failed");
    } else {
        both(dataType == 1 ? "imgSrcInH failed" : "imgSrcInCH failed");
    }
    both("initCudaSpace failed");
    return false;
}

bool deconvCalcCuda(const void*, int, int, int, int, void*) { return false; }

void uinitDeconvCuda() {}

}  // namespace deblur
