#pragma once

// A folder holding a copy of the MediaCodecs library without the codec
// module it loads from its own folder: a program started with that folder
// first in LD_LIBRARY_PATH loads the copy, which finds no module (as where
// the module was not installed).

#include "MediaCodecs.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

// Empty when the library or the copy cannot be made.
inline std::string FolderWithoutCodecModule(const std::filesystem::path& folder)
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&mediacodecs::LoadError), &info) || !info.dli_fname)
        return {};
    std::error_code error;
    const std::filesystem::path library(info.dli_fname);
    std::filesystem::create_directories(folder, error);
    std::filesystem::copy_file(library, folder / library.filename(),
                               std::filesystem::copy_options::overwrite_existing, error);
    return error ? std::string() : folder.string();
}
