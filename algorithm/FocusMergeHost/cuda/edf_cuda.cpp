#include "edf_cuda.h"

#include "common/log_channels.h"
#include "cuda_devices.h"

#include <sstream>

namespace edf {

namespace {
// Label "video memory size:" in the GBK code page, as the device lines of the
// three algorithm libraries print it.
const char kMemoryLabelGbk[] = "\xCF\xD4\xB4\xE6\xB4\xF3\xD0\xA1\xA3\xBA";

// The device kernels of the stack merge are not part of this build yet; the
// device test still runs so that the path choice stays the same.
constexpr bool kCudaMergeBuilt = false;
}  // namespace

bool initEdfCuda(int /*rows*/, int /*cols*/, int /*channels*/, int /*levels*/)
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
    if (!kCudaMergeBuilt) {
        algo::debugOutput("CUDA stack merge not built");
        return false;
    }
    return true;
}

bool edfCalcCuda(const unsigned char* a, const unsigned char* b, unsigned char* out)
{
    if (a == nullptr || b == nullptr || out == nullptr) {
        algo::stdoutLine("ptr is null");
        return false;
    }
    return false;
}

bool uinitEdfCuda()
{
    return true;
}

}  // namespace edf
