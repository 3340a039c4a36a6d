// Word Art Make (grid plus composition) against its floor: one measurement
// and one drawing of the whole text and one read of its rectangle. For a
// plain and a kerned proportional font, 60 characters, at two sizes; each
// case prints the floor and Make's ratio to it.

#include "BenchMain.h"
#include "WordArtFloor.h"

#include "wordart/engine/modWordArt.h"

#include <platform/Surface.h>

#include <QImage>

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

namespace {

const QString kText = QStringLiteral("The quick brown fox jumps over the lazy dog, VantrelSoft 202");

struct Case {
    const char *font;
    double points;
};

void oneDrawing(platform::Surface &surface, const QString &text)
{
    benchmark::DoNotOptimize(bench::DrawOnceAndCountInk(surface, text, 21, 21));
}

void make(platform::Surface &surface, const QString &text, wordart::WZGrid &grid)
{
    wordart::RenderWordArtGrid(surface, text, grid);
    auto art = wordart::ComposeWordArt(grid, text, wordart::WordArtEffect::Common, QStringLiteral("*"),
                                       QStringLiteral("#"), QString());
    benchmark::DoNotOptimize(art);
}

// CPU time of this thread: other processes on a busy machine do not count.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Floor and Make alternate in every iteration, so both see the same state
// of the machine; the iteration time is Make's CPU time.
void BM_WordArtAgainstFloor(benchmark::State &state, Case c)
{
    platform::Surface floorSurface;
    platform::Surface makeSurface;
    for (platform::Surface *s : {&floorSurface, &makeSurface}) {
        s->setFont(QLatin1String(c.font), c.points);
        s->setTextAntialiasing(false);
    }
    wordart::WZGrid grid;
    double floorSeconds = 0;
    double makeSeconds = 0;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        oneDrawing(floorSurface, kText);
        const double t1 = cpuSeconds();
        make(makeSurface, kText, grid);
        const double t2 = cpuSeconds();
        floorSeconds += t1 - t0;
        const double makeTime = t2 - t1;
        makeSeconds += makeTime;
        state.SetIterationTime(makeTime);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = floorSeconds / n * 1e6;
    state.counters["make_us"] = makeSeconds / n * 1e6;
    state.counters["ratio"] = floorSeconds > 0 ? makeSeconds / floorSeconds : 0;
}

void registerAll()
{
    for (const char *font : {"DejaVu Sans", "Liberation Serif"}) {
        for (const double points : {10.5, 36.0}) {
            const std::string name =
                std::string("WordArtAgainstFloor/") + font + "/" + QString::number(points).toStdString() + "pt/60chars";
            benchmark::RegisterBenchmark(name.c_str(), BM_WordArtAgainstFloor, Case{font, points})
                ->UseManualTime()
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

[[maybe_unused]] const bool kStarted = bench::onStart(registerAll);

} // namespace
