#include "cuda_devices.h"

#include "common/log_channels.h"

#include <sstream>

namespace algo {

namespace {
// Label "video memory size:" in the GBK code page, as the device lines of the
// algorithm libraries print it.
const char kMemoryLabelGbk[] = "\xCF\xD4\xB4\xE6\xB4\xF3\xD0\xA1\xA3\xBA";
constexpr float kMinimumMemoryMb = 4096.0f;
}  // namespace

CudaMemory checkCudaDeviceMemory()
{
    const CudaSurvey survey = surveyCudaDevices();
    if (!survey.queryOk || survey.memoryMb.empty()) {
        stdoutLine("have no cuda device");
        return CudaMemory::NoDevice;
    }
    for (float mb : survey.memoryMb) {
        if (mb < kMinimumMemoryMb)
            return CudaMemory::TooSmall;
        std::ostringstream line;
        line << kMemoryLabelGbk << mb << " MB";
        stdoutLine(line.str());
    }
    return CudaMemory::Enough;
}

}  // namespace algo
