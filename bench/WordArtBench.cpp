// Make of the Word Art window (grid plus composition) against drawing and
// rereading every prefix, and against the floor of one drawing of the text
// plus one read of its rectangle, for a short and a 60-character text at
// three sizes.

#include "BenchMain.h"
#include "LiteralWordArtGrid.h"
#include "WordArtFloor.h"

#include "wordart/engine/WordArtRows.h"
#include "wordart/engine/modWordArt.h"

#include <platform/Surface.h>

#include <QImage>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>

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

// The art of one short word, as ComposeWordArt writes it: 15 rows.
QString wordArt()
{
    platform::Surface surface;
    surface.setFont(QStringLiteral("Courier New"), 10.5);
    wordart::WZGrid grid;
    wordart::RenderWordArtGrid(surface, QStringLiteral("Hi"), grid);
    return wordart::ComposeWordArt(grid, QStringLiteral("Hi"), wordart::WordArtEffect::Common, QStringLiteral("*"),
                                   QStringLiteral("#"), QString())
        .value();
}

// Joining state.range(0) arts beside or below each other as gmr-wordart
// --join does, kept as rows.
void BM_JoinRows(benchmark::State &state, wordart::JointMode mode)
{
    const QString art = wordArt();
    for (auto _ : state) {
        wordart::WordArtRows display;
        for (int i = 0; i < state.range(0); ++i)
            display.join(art, mode);
        benchmark::DoNotOptimize(display.text());
    }
    state.SetComplexityN(state.range(0));
}

// The same joins through the display text, split again at every join.
void BM_JoinText(benchmark::State &state, wordart::JointMode mode)
{
    const QString art = wordArt();
    for (auto _ : state) {
        QString display;
        for (int i = 0; i < state.range(0); ++i)
            display = wordart::JoinWordArt(display, art, mode);
        benchmark::DoNotOptimize(display);
    }
    state.SetComplexityN(state.range(0));
}

void registerJoins()
{
    const std::pair<const char *, wordart::JointMode> modes[] = {{"Beside", wordart::JointMode::Horizontal},
                                                                 {"Below", wordart::JointMode::Vertical}};
    for (const auto &[name, mode] : modes) {
        benchmark::RegisterBenchmark((std::string("JoinRows/") + name).c_str(), BM_JoinRows, mode)
            ->RangeMultiplier(10)
            ->Range(100, 10000)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("JoinText/") + name).c_str(), BM_JoinText, mode)
            ->RangeMultiplier(10)
            ->Range(100, 1000)
            ->Unit(benchmark::kMillisecond);
    }
}

void registerAll()
{
    registerJoins();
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
