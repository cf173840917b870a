/*
 * Turns an environment variable into a device survey, so that "8192,2048" gives two devices.
 */
#include "cuda_devices.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace algo {

bool surveyFromEnvironment(CudaSurvey* survey)
{
    const char* value = std::getenv("VISTRAND_CUDA_SURVEY");
    if (value == nullptr)
        return false;
    *survey = CudaSurvey{};
    const std::string text(value);
    if (text == "none" || text.empty())
        return true;
    std::istringstream in(text);
    std::string item;
    // Filled apart from *survey, so that a bad later item discards the earlier ones: "8192,x"
    // reports no device.
    CudaSurvey parsed;
    while (std::getline(in, item, ',')) {
        char* end = nullptr;
        const double mb = std::strtod(item.c_str(), &end);
        // Written as !(mb >= 0) to refuse NaN too, which strtod accepts.
        if (end == item.c_str() || *end != '\0' || !(mb >= 0))
            return true;  // not a list of sizes: no device
        parsed.memoryMb.push_back(static_cast<float>(mb));
    }
    parsed.queryOk = !parsed.memoryMb.empty();
    *survey = parsed;
    return true;
}

}  // namespace algo
