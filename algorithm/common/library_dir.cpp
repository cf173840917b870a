/*
 * Finds files beside the library by asking the dynamic linker which file holds this function's own
 * address.
 */
#include "library_dir.h"

#include <dlfcn.h>

namespace algo {

std::string pathBesideLibrary(const std::string& fileName)
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&pathBesideLibrary), &info) == 0 || info.dli_fname == nullptr)
        return fileName;
    std::string path(info.dli_fname);
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return fileName;
    // Keeps the slash: "/a/libx.so" gives "/a/" plus the name.
    return path.substr(0, slash + 1) + fileName;
}

}  // namespace algo
