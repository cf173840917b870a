// Converting a whole preview row of pixel positions to wavelengths: the
// formula is compiled once per spectrum, then evaluated per pixel. The
// per-pixel one-shot path is measured beside it for comparison.
#include <DisplayModeUIManager.h>

#include <benchmark/benchmark.h>

namespace {

DisplayModeUIManager* Prepared(int width)
{
    DisplayModeUIManager* m = DisplayModeUIManager::GetInstance();
    if (m->getConversationList().size() < 2)
        m->AddConversation("3.2e-6*x^2+0.5*x+400");
    m->SetXAxisMode(1);
    m->SetDirection(0);
    m->SetNewArea(0, width, 0, 1);
    return m;
}

void BM_ConvertPreviewRow(benchmark::State& state)
{
    const int width = int(state.range(0));
    DisplayModeUIManager* m = Prepared(width);
    QVector<double> values;
    for (auto _ : state) {
        values.clear();
        m->Calculate(values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * width);
}
BENCHMARK(BM_ConvertPreviewRow)->Arg(2048)->Arg(8192);

void BM_ConstantTermOnePixelAtATime(benchmark::State& state)
{
    DisplayModeUIManager* m = Prepared(1);
    double v = 0.0;
    for (auto _ : state) {
        m->Calculate(std::string("3.2e-6*2048^2+0.5*2048+400"), v);
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_ConstantTermOnePixelAtATime);

} // namespace
