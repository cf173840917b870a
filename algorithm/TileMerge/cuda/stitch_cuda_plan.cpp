/*
 * Computes the name, byte size and memory kind of each run-long buffer from the frame shape and
 * the corner parameter, and allocates nothing itself. The set-up allocates in list order and keeps
 * its pointers parallel to this list, so the position of an entry is part of the contract with the
 * code that uses the memory.
 */
#include "stitch_cuda_plan.h"

#include "stitch_types.h"

#include <algorithm>

namespace tile {

std::vector<CudaStitchBuffer> cudaStitchBufferPlan(int rows, int cols, int channels, int p)
{
    // Widened before multiplying, so that the byte counts of large frames are not computed in int.
    const size_t R = static_cast<size_t>(rows), C = static_cast<size_t>(cols), ch = static_cast<size_t>(channels);
    const size_t frame = R * C * ch, plane = R * C, floats = 4 * R * C;
    const size_t padded4 = (R + 4) * (C + 4), padded2 = (R + 2) * (C + 2);
    // The float scratch also holds a worker's descriptor table (N entries of
    // 200 16-bit values), which outgrows a small frame's float plane.
    const size_t descriptors = static_cast<size_t>(std::max(0, cornerBudget(p))) * 400;
    // A 100 x 100 frame has a float plane of 40000 bytes, exactly the table of 100 corners; with a
    // larger budget the table decides the size. The clamp to 0 above keeps a negative budget from
    // turning into a huge size_t.
    const size_t scratch = std::max(floats, descriptors);
    using K = CudaMemoryKind;
    // For 1000 x 2000 pixels with 3 channels, frame is 6000000 bytes, plane 2000000 and floats
    // 8000000.
    std::vector<CudaStitchBuffer> plan = {
        {"current frame", frame, K::Device},         {"reference frame", frame, K::Device},
        {"previous frame", frame, K::Device},        {"blend result", frame, K::Device},
        {"gray one", plane, K::Device},              {"gray two", plane, K::Device},
        {"halved gray one", plane, K::Device},       {"halved gray two", plane, K::Device},
        {"band one", plane, K::Device},              {"band two", plane, K::Device},
        {"products one", 3 * floats, K::Device},     {"products two", 3 * floats, K::Device},
        {"padded pair one", 2 * 4 * padded4, K::Device}, {"padded pair two", 2 * 4 * padded4, K::Device},
        {"crop one", frame, K::Device},              {"crop two", frame, K::Device},
        {"crop gray one", plane, K::Device},         {"crop gray two", plane, K::Device},
        {"crop padded one", padded2, K::Device},     {"crop padded two", padded2, K::Device},
        {"crop blur padded one", padded2, K::Device}, {"crop blur padded two", padded2, K::Device},
        {"difference gray one", plane, K::Device},   {"difference gray two", plane, K::Device},
        {"difference padded pair one", 2 * padded4, K::Device},
        {"difference padded pair two", 2 * padded4, K::Device},
        {"mask one", floats, K::Device},             {"mask two", floats, K::Device},
        {"weights", plane, K::Device},
        {"current copy", frame, K::PageLocked},      {"kept reference", frame, K::PageLocked},
        {"float scratch one", scratch, K::PageLocked}, {"float scratch two", scratch, K::PageLocked},
        {"descriptor scratch one", 400, K::Host},    {"descriptor scratch two", 400, K::Host},
        {"reference copy", frame, K::Host}};
    return plan;
}

}  // namespace tile
