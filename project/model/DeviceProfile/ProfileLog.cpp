#include "ProfileLog.h"

Q_LOGGING_CATEGORY(lcDeviceProfile, "vistrand.deviceprofile")

#include <cstring>

const char* ProfileSourceBaseName(const char* path)
{
    if (!path)
        return "";
    if (const char* back = std::strrchr(path, '\\'))
        return back + 1;
    if (const char* slash = std::strrchr(path, '/'))
        return slash + 1;
    return path;
}
