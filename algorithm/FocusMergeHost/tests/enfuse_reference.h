#pragma once
// Runs Debian's enfuse with its focus-stacking settings on a stack, as an
// independent reference for the sharpness of a merge.
#include <opencv2/core.hpp>
#include "MediaCodecs.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace fixture {

inline bool enfuseAvailable()
{
    return ::access("/usr/bin/enfuse", X_OK) == 0;
}

// Returns an empty matrix when enfuse failed.
inline cv::Mat enfuseFocusStack(const std::vector<cv::Mat>& stack)
{
    char dirTemplate[] = "/tmp/vistrand-enfuse-XXXXXX";
    const char* dir = ::mkdtemp(dirTemplate);
    if (dir == nullptr)
        return {};
    std::string command = "/usr/bin/enfuse --exposure-weight=0 --saturation-weight=0 "
                          "--contrast-weight=1 --hard-mask -o " + std::string(dir) + "/out.tif";
    for (size_t i = 0; i < stack.size(); ++i) {
        const std::string path = std::string(dir) + "/slice" + std::to_string(i) + ".tif";
        mediacodecs::WriteImage(path, stack[i]);
        command += " " + path;
    }
    command += " >/dev/null 2>&1";
    cv::Mat result;
    if (std::system(command.c_str()) == 0)
        result = mediacodecs::ReadImage(std::string(dir) + "/out.tif", stack[0].channels() == 1 ? cv::IMREAD_GRAYSCALE : cv::IMREAD_COLOR);
    std::system(("rm -rf " + std::string(dir)).c_str());
    return result;
}

}  // namespace fixture
