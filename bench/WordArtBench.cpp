// Make of the Word Art window (grid plus composition) against drawing and
// rereading every prefix, and against the floor of one drawing of the text
// plus one read of its rectangle, for a short and a 60-character text at
// three sizes.

#include "BenchMain.h"
#include "LiteralWordArtGrid.h"
#include "WordArtFloor.h"

#include "wordart/engine/modWordArt.h"

#include <platform/Surface.h>

#include <QImage>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const QString kShort = QStringLiteral("VantrelSoft");
const QString kLong = QStringLiteral("The quick brown fox jumps over the lazy dog, VantrelSoft 202");

struct Job {
    const QString *text;
    double points;
    const char *font = "Courier New";
};

void prepare(platform::Surface &surface, const Job &job) { surface.setFont(QLatin1String(job.font), job.points); }

void BM_Make(benchmark::State &state, Job job)
{
    platform::Surface surface;
    prepare(surface, job);
    wordart::WZGrid grid;
    for (auto _ : state) {
        wordart::RenderWordArtGrid(surface, *job.text, grid);
        auto art = wordart::ComposeWordArt(grid, *job.text, wordart::WordArtEffect::Common, QStringLiteral("*"),
                                           QStringLiteral("#"), QString());
        benchmark::DoNotOptimize(art);
    }
    state.counters["cells"] = static_cast<double>(grid.W() + 1) * (grid.H() + 1);
}

void BM_LiteralPrefixes(benchmark::State &state, Job job)
{
    platform::Surface surface;
    prepare(surface, job);
    wordart::WZGrid grid;
    for (auto _ : state) {
        wordart::testing::LiteralWordArtGrid(surface, *job.text, grid);
        benchmark::DoNotOptimize(grid);
    }
}

// One drawing of the text: the floor (WordArtFloor.h).
void BM_OneDrawing(benchmark::State &state, Job job)
{
    platform::Surface surface;
    prepare(surface, job);
    surface.setTextAntialiasing(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::DrawOnceAndCountInk(surface, *job.text, 600, 200));
}

void registerAll()
{
    for (const QString *text : {&kShort, &kLong}) {
        for (const double points : {10.5, 36.0, 72.0}) {
            const Job job{text, points};
            const std::string suffix =
                "/" + std::to_string(text->size()) + "chars/" + QString::number(points).toStdString() + "pt";
            benchmark::RegisterBenchmark(("Make" + suffix).c_str(), BM_Make, job)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("OneDrawing" + suffix).c_str(), BM_OneDrawing, job)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("LiteralPrefixes" + suffix).c_str(), BM_LiteralPrefixes, job)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    // A kerned proportional font: its prefixes are measured one by one.
    for (const double points : {10.5, 36.0, 72.0}) {
        const Job job{&kLong, points, "Liberation Serif"};
        const std::string suffix = "/60chars/" + QString::number(points).toStdString() + "pt/kerned";
        benchmark::RegisterBenchmark(("Make" + suffix).c_str(), BM_Make, job)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OneDrawing" + suffix).c_str(), BM_OneDrawing, job)->Unit(benchmark::kMicrosecond);
    }
}

[[maybe_unused]] const bool kStarted = bench::onStart(registerAll);

} // namespace
