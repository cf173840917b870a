#include "stitch_cuda.h"

#include "common/log_channels.h"
#include "cuda_devices.h"

#include <sstream>

namespace tile {

namespace {
// Label "video memory size:" in the GBK code page.
const char kMemoryLabelGbk[] = "\xCF\xD4\xB4\xE6\xB4\xF3\xD0\xA1\xA3\xBA";
// The device kernels of the stitching are not part of this build yet; the
// device test still runs so that the path choice stays the same.
constexpr bool kCudaStitchBuilt = false;
}  // namespace

bool initJointCuda(int /*rows*/, int /*cols*/, int /*channels*/, int /*p*/, uint32_t /*limA*/, uint32_t /*limB*/)
{
    const CudaSurvey survey = surveyCudaDevices();
    if (!survey.queryOk || survey.memoryMb.empty()) {
        algo::stdoutLine("have no cuda device");
        return false;
    }
    for (float mb : survey.memoryMb) {
        if (mb < 4096.0f) {
            algo::debugOutput("cuda device memory to small");
            return false;
        }
        std::ostringstream line;
        line << kMemoryLabelGbk << mb << " MB";
        algo::stdoutLine(line.str());
    }
    if (!kCudaStitchBuilt) {
        algo::debugOutput("CUDA stitching not built");
        return false;
    }
    return true;
}

bool uinitJointCuda()
{
    return true;
}

}  // namespace tile
