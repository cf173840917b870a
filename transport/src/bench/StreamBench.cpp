// Per-frame costs of the stream module: one frame reaped into a frame record
// and given back to the channel, and a feature lookup in a description of
// realistic size (done on every feature access, without a cache).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/FakeBus.h"
#include "gvsp/Gvsp.h"
#include "schnls/SocketChannel.h"
#include "utility/XmlDocument.h"

namespace {

// Measures a buffer's way through the stream module and a search by attribute in a large
// description, both without a sender. The first case takes the sender's place by completing
// registered buffers on the channel itself, then reaps and releases them on the same thread. The
// second builds its document once and times only the search.
void BM_ReapAndRevertOneFrame(benchmark::State& state)
{
    auto bus = std::make_shared<ecltest::FakeBus>();
    CGvspModule module(2, "127.0.0.1");
    module.initialize(bus);
    auto* channel = dynamic_cast<CSocketStreamChannel*>(module.channel());
    // Each block is 64 * 64 = 4096 bytes; being static, the memory outlives the module it is
    // registered with.
    static char memory[8][4096];
    for (auto& block : memory)
        module.register_buffer(block, sizeof block, sizeof block, 64, 64);
    if (module.start_acquisition() != 0) {
        state.SkipWithError("stream did not start");
        return;
    }
    GEV_FRAME_INFO frame;
    uint64_t id = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        BufferPtr buffer;
        // Offers each block at most once per pass. The step also runs after a success, so the next
        // pass starts at the following block.
        for (std::size_t tries = 0; tries < 8 && !buffer; ++tries, next = (next + 1) % 8) {
            auto candidate = module.buffer_manager()->find_buffer(memory[next]);
            // A refused candidate uses up an id too, so delivered ids can have gaps but do not
            // repeat.
            candidate->m_frame_id = ++id;
            if (channel->complete_buffer(candidate))
                buffer = candidate;
        }
        // A timeout of 0 suffices because the buffer was completed just above on this thread. The
        // release puts it back for a later pass.
        if (!buffer || module.reap_frame_buffer(&frame, 0) != 0 || module.release_buffer(&frame) != 0) {
            state.SkipWithError("frame not delivered");
            break;
        }
    }
    module.stop_acquisition();
}
BENCHMARK(BM_ReapAndRevertOneFrame);

void BM_FindFeatureInLargeDescription(benchmark::State& state)
{
    std::string xml = "<RegisterDescription>";
    for (int i = 0; i < 3000; ++i)
        xml += "<Integer Name=\"F" + std::to_string(i) + "\"><pValue>R" + std::to_string(i) +
               "</pValue></Integer><IntReg Name=\"R" + std::to_string(i) + "\"><Address>0x" +
               std::to_string(1000 + i) + "</Address></IntReg>";
    xml += "</RegisterDescription>";
    XmlDocument doc;
    doc.LoadFromString(xml);
    for (auto _ : state) {
        // R2999 belongs to the last of the 6000 elements, so a search in document order has to
        // pass all the others.
        auto node = FindNodeByAttribute(doc.root(), "Name", "R2999");
        if (node.empty())
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(node);
    }
}
BENCHMARK(BM_FindFeatureInLargeDescription);

} // namespace
