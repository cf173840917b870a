// Fuzzing harness: a GenICam description as a camera sends it, evaluated the
// way the SDK serves a GigE Vision camera: parsed, then every feature of the
// tree read, described and written by name over a camera memory that answers
// every address.
#include "GevDescription.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using hlcam::gev::GevDescription;
using hlcam::gev::GevPort;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    GevPort port;
    port.read = [](uint64_t address, void* out, uint32_t n) {
        for (uint32_t i = 0; i < n; ++i)
            static_cast<uint8_t*>(out)[i] = uint8_t((address + i) * 131u);
        return (address & 0xF000000u) == 0; // some memory is missing
    };
    port.write = [](uint64_t address, const void*, uint32_t) { return (address & 0xF000000u) == 0; };
    GevDescription description(port);
    std::string error;
    if (!description.Load(std::string(reinterpret_cast<const char*>(data), size), error))
        return 0;
    std::vector<char> text;
    HLCAM_ELEMENT e{};
    std::string name = "Root";
    for (int visited = 0; visited < 2000 && description.Next(e, name.c_str()) == HLCAM_OK; ++visited) {
        name = e.pName;
        HLCAM_ELEMENT node{};
        if (description.Attr(node, name.c_str()) != HLCAM_OK)
            continue;
        text.assign(size_t(node.vMax.n > 0 && node.vMax.n < (1 << 16) ? node.vMax.n : 4) + 1, 0);
        node.pData = text.data();
        description.Get(node);
        description.Set(node);
        node.nType = HLCAM_ELEM_FLOAT;
        node.vValue.d = 1e300;
        description.Set(node);
        double v;
        description.ReadNumber(name, v);
        std::string entry;
        description.ReadEntry(name, entry);
    }
    return 0;
}
