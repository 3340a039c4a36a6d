// Every image editor effect on a 3198 × 2398 picture (the largest that Grow
// allows), beside the floor it is measured against: one bulk read of the
// picture into a pixel grid plus one bulk write back. The goal for the
// pixel and filter effects is at most 5 times that floor; the "x_floor"
// counter of each effect gives the ratio.

#include "BenchMain.h"

#include "common/modGraphics.h"
#include "common/RunHost.h"
#include "imageeditor/engine/modImgEdit.h"

#include <platform/Surface.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 3198;
constexpr int kHeight = 2398;

using Clock = std::chrono::steady_clock;

class QuietHost : public common::RunHost {
public:
    platform::Surface *progressStrip() override { return &strip_; }
    void setStatusText(const QString &) override {}

private:
    platform::Surface strip_{297, 24};
};

// Many colours, as a photograph has.
std::unique_ptr<platform::Surface> photo()
{
    auto surface = std::make_unique<platform::Surface>(kWidth, kHeight);
    QImage &image = surface->image();
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
            row[x] = qRgb((x * 7 + y) & 0xFF, (x + y * 3) & 0xFF, (x ^ y) & 0xFF);
    }
    return surface;
}

const platform::Surface &source()
{
    static const auto picture = photo();
    return *picture;
}

double secondsOf(const std::function<void()> &work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The floor: one ReadPixelGrid and one WritePixelGrid of the picture.
double readWriteOnce(platform::Surface &destination)
{
    return secondsOf([&] {
        const common::PixelGrid grid = common::ReadPixelGrid(source());
        common::WritePixelGrid(destination, grid, 0, 0);
    });
}

double gFloorSeconds = 0;

void measureFloor()
{
    platform::Surface destination(kWidth, kHeight);
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i)
        runs.push_back(readWriteOnce(destination));
    std::sort(runs.begin(), runs.end());
    gFloorSeconds = runs[runs.size() / 2];
}

void BM_ReadWriteGrid(benchmark::State &state)
{
    platform::Surface destination(kWidth, kHeight);
    double total = 0;
    for (auto _ : state) {
        const double seconds = readWriteOnce(destination);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / gFloorSeconds;
}

struct EffectCase {
    const char *name;
    bool special;
    const char *style;
    const char *extra;
};

// The window's run: a white destination of the source's size, then the
// effect. Only the effect is timed.
void BM_Effect(benchmark::State &state, EffectCase effect)
{
    QuietHost host;
    platform::Surface destination(kWidth, kHeight);
    const QString style = QString::fromLatin1(effect.style);
    const QString extra = QString::fromLatin1(effect.extra);
    double total = 0;
    for (auto _ : state) {
        destination.fillRect(0, 0, kWidth, kHeight, 0xFFFFFF);
        const double seconds = secondsOf([&] {
            if (effect.special)
                imageeditor::ApplySpecialEffect(host, source(), destination, style, extra);
            else
                imageeditor::ApplyEffect(host, source(), destination, style, extra);
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / gFloorSeconds;
}

// Grow from just under the limit, and Shrink back.
void BM_Stretch(benchmark::State &state, bool grow)
{
    platform::Surface half(kWidth / 2, kHeight / 2);
    half.stretchBlt(0, 0, kWidth / 2, kHeight / 2, source(), 0, 0, kWidth, kHeight);
    const platform::Surface &from = grow ? half : source();
    platform::Surface destination;
    double total = 0;
    for (auto _ : state) {
        const double seconds = secondsOf([&] {
            imageeditor::StretchPicture(from, destination, grow ? kWidth : kWidth / 2, grow ? kHeight : kHeight / 2);
        });
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["x_floor"] = total / static_cast<double>(state.iterations()) / gFloorSeconds;
}

const EffectCase kEffects[] = {
    {"red", false, "red", ""},
    {"green", false, "green", ""},
    {"blue", false, "blue", ""},
    {"gray", false, "gray", ""},
    {"inverse", false, "inverse", "newmethod"},
    {"fliph", false, "fliph", "newmethod"},
    {"flipv", false, "flipv", "newmethod"},
    {"tm", false, "tm", "newmethod"},
    {"wh", false, "wh", "newmethod"},
    {"ml_bright", true, "ml", "bright"},
    {"ml_dark", true, "ml", "dark"},
    {"rh_soften", true, "rh", ""},
    {"ruihua_sharpen", true, "ruihua", ""},
    {"fd_relief", true, "fd", ""},
    {"yh_canvas", true, "yh", ""},
    {"mk_woodcut", true, "mk", ""},
    {"dg_lamplight", true, "dg", ""},
    {"msk_mosaic", true, "msk", ""},
    {"fbl_1/2", true, "fbl", "1/2"},
    {"fbl_1/3", true, "fbl", "1/3"},
    {"fbl_1/5", true, "fbl", "1/5"},
};

void registerAll()
{
    benchmark::RegisterBenchmark("ReadWriteGrid", BM_ReadWriteGrid)->UseManualTime()->Unit(benchmark::kMillisecond);
    for (const EffectCase &effect : kEffects)
        benchmark::RegisterBenchmark((std::string("Effect/") + effect.name).c_str(), BM_Effect, effect)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stretch/grow", BM_Stretch, true)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Stretch/shrink", BM_Stretch, false)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The floor is measured before the effects are registered against it.
[[maybe_unused]] const bool kStarted = bench::onStart([] {
    measureFloor();
    registerAll();
});

} // namespace
