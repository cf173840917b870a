// Fuzzing harness: the chunk area a camera appends to an image, walked from
// its end the way a reaped frame's chunks are read: the input gives the
// chunk count and area size the camera announces (32 bits each), the raw
// image size (16 bits) and then the buffer bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "EtherCamLink.h"
#include "gvsp/Buffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 10 + 8)
        return 0;
    uint32_t count, area;
    uint16_t raw;
    std::memcpy(&count, data, 4);
    std::memcpy(&area, data + 4, 4);
    std::memcpy(&raw, data + 8, 2);
    std::vector<uint8_t> memory(data + 10, data + size);
    const uint64_t raw_size = raw % (memory.size() - 8 + 1);
    try {
        CBuffer buffer(memory.size(), memory.data(), true, raw_size);
        for (int pass = 0; pass < 2; ++pass) {
            buffer.set_chunk_layout(count, area);
            buffer.set_dma_filled(memory.size());
            for (uint32_t id = 0x5000; id <= 0x5006; ++id) {
                uint64_t length = 0;
                const uint8_t* chunk = buffer.get_chunk_data(id, &length);
                if (chunk && (chunk < memory.data() || chunk + length > memory.data() + memory.size()))
                    __builtin_trap(); // a chunk outside the buffer
            }
            ChunkDescriptor listed[CBuffer::kMaxListedChunks];
            buffer.list_cached_chunks(memory.data(), listed);
            buffer.reset();
            count = count >> 1 | count << 31;
        }
    } catch (GEV_ERROR) {
        // a layout the buffer refuses
    }
    return 0;
}
