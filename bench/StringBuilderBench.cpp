// Many short appends to one clsString must cost time in proportion to
// their number: the room grows in chunks, never by copying per append.

#include <gmr/Create.h>
#include <gmr/clsString.h>

#include <benchmark/benchmark.h>

namespace {

void BM_AppendShortTexts(benchmark::State &state)
{
    const auto count = state.range(0);
    for (auto _ : state) {
        auto builder = gmr::create<gmr::clsString>();
        for (std::int64_t i = 0; i < count; ++i)
            builder->Append(u"frame row");
        benchmark::DoNotOptimize(builder->Length());
    }
    state.SetComplexityN(count);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AppendShortTexts)
    ->RangeMultiplier(4)
    ->Range(1 << 14, 1 << 20)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
