// Frame generation speed: a 2048 x 2048 16-bit frame must take well under the
// 10 ms frame interval of a 100 fps camera on one core, so that the simulation
// never limits what the rest of the system is measured on.
#include "FrameRenderer.h"
#include "Processing.h"
#include "Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace hlcam;

RenderParams Params(int w, int h, bool colour, int depth)
{
    RenderParams p;
    p.sensorWidth = w;
    p.sensorHeight = h;
    p.colour = colour;
    p.depth = depth;
    p.exposureMs = 5.0;
    p.blackLevel = 100.0;
    return p;
}

void CheckFrame(benchmark::State& state, const RenderResult& r, int w, int h)
{
    // A fast wrong result must fail: size, and a real (non-flat) image.
    double lo = 0, hi = 0;
    cv::minMaxLoc(r.pixels, &lo, &hi);
    if (r.pixels.cols != w || r.pixels.rows != h || !(hi > lo))
        state.SkipWithError("the rendered frame is wrong");
}

void BM_RenderMono2048x2048x16(benchmark::State& state)
{
    const auto scene = SceneFor(2048, 2048, false, SceneKind::Fluorescence, false);
    RenderParams p = Params(2048, 2048, false, 16);
    RenderResult r;
    for (auto _ : state) {
        p.seed++;
        RenderFrame(*scene, p, r);
        benchmark::DoNotOptimize(r.pixels.data);
    }
    CheckFrame(state, r, 2048, 2048);
}
BENCHMARK(BM_RenderMono2048x2048x16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderBayer2048x1536x8(benchmark::State& state)
{
    const auto scene = SceneFor(2048, 1536, true, SceneKind::Brightfield, false);
    RenderParams p = Params(2048, 1536, true, 8);
    RenderResult r;
    for (auto _ : state) {
        p.seed++;
        RenderFrame(*scene, p, r);
        benchmark::DoNotOptimize(r.pixels.data);
    }
    CheckFrame(state, r, 2048, 1536);
}
BENCHMARK(BM_RenderBayer2048x1536x8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ProcessAndHistogramMono2048x2048x16(benchmark::State& state)
{
    const auto scene = SceneFor(2048, 2048, false, SceneKind::Fluorescence, false);
    RenderResult r;
    RenderFrame(*scene, Params(2048, 2048, false, 16), r);
    ProcessParams pp;
    pp.depth = 16;
    std::vector<uint32_t> hist(4 * 65536);
    for (auto _ : state) {
        const cv::Mat out = ProcessFrame(r.pixels, pp);
        const FrameStatistics st = ComputeHistograms(out, hist.data());
        benchmark::DoNotOptimize(st.means[0]);
    }
}
BENCHMARK(BM_ProcessAndHistogramMono2048x2048x16)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
