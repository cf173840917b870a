// Fuzzing harness: a video cut part way made readable in place, as the end
// of a record whose file failed does (an AVI, an ASF file or anything else
// under a video's name).
#include "VideoMend.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string& ScratchFile()
{
    static const std::string path =
        std::string(P_tmpdir) + "/vistrand-video-mend-" + std::to_string(::getpid());
    static const bool removedAtExit = std::atexit([] { std::remove(ScratchFile().c_str()); }) == 0;
    (void)removedAtExit;
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::FILE* f = std::fopen(ScratchFile().c_str(), "wb");
    if (!f)
        return 0;
    const bool written = std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) == 0 && written)
        mediacodecs::KeepWholeVideoFrames(ScratchFile());
    return 0;
}
