// Terminal text at every colour depth against 24-bit colour: the reduced
// depths look each colour up in a table built as colours are met, so their
// CPU time must stay within 10 % of the true-colour run's (the ratios at
// the end say whether it does). The table is warmed before the clock runs,
// as any run longer than a few rows warms it. "TerminalPalette/every bin"
// measures the other end: every bin of a cold table filled.
//
//   bench_terminal_colors [benchmark options]
//
// On a machine whose speed drifts, interleave repeated runs for steadier
// ratios: --benchmark_repetitions=8 --benchmark_enable_random_interleaving=true

#include "BenchMain.h"

#include "common/RunHost.h"
#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/modTesslo.h"
#include "conversion/engine/TerminalPalette.h"

#include <platform/Surface.h>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using conversion::TerminalColors;

// Smooth light and colour changes with fine noise, so nearly every cell
// differs from its neighbour: the most colour switches a photo gives.
const platform::Surface &photo(int side)
{
    static platform::Surface surface;
    if (surface.width() != side) {
        QImage image(side, side, QImage::Format_RGB32);
        std::uint32_t noise = 12345;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                noise = noise * 1664525u + 1013904223u;
                const double fx = static_cast<double>(x) / side, fy = static_cast<double>(y) / side;
                const int n = static_cast<int>(noise >> 28) - 8;
                const auto c = [n](double v) { return std::clamp(static_cast<int>(v) + n, 0, 255); };
                image.setPixel(x, y, qRgb(c(127 + 100 * std::sin(6 * fx + 2 * fy)),
                                          c(127 + 100 * std::sin(4 * fy - 3 * fx * fy)),
                                          c(127 + 100 * std::cos(5 * fx * fy + fy))));
            }
        surface.setImage(image);
    }
    return surface;
}

class QuietHost : public common::RunHost {
public:
    void setStatusText(const QString &) override {}
};

const QString &outputPath()
{
    static QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-terminal-XXXXXX"));
    static const QString path = dir.filePath(QStringLiteral("art.ans"));
    return path;
}

bool convertOnce(TerminalColors depth, bool shape, const platform::Surface &picture, const platform::Surface &source)
{
    conversion::ConversionRequest request;
    request.Settings.OutputFormat = conversion::ArtFormat::Ansi;
    request.Settings.DoubleWidth = false;
    request.Settings.AnsiColors = depth;
    request.CustomText = conversion::ConversionDefaults::customText();
    request.Picture = &picture;
    request.OutputPath = outputPath();
    request.CharMode = shape ? conversion::CharMode::Shape : conversion::CharMode::User;
    request.Symbols = conversion::ShapeSymbols::Blocks;
    if (shape)
        request.ShapeSource = &source;
    QuietHost host;
    return conversion::ConvertPicture(request, host).succeeded();
}

void run(benchmark::State &state, TerminalColors depth, bool shape)
{
    const int side = static_cast<int>(state.range(0));
    // Shapes sample 8 x 16 pixels a cell: the grid is the picture shrunk.
    const platform::Surface &source = photo(side);
    platform::Surface grid;
    grid.setImage(source.image().scaled(side / 8, side / 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    const platform::Surface &picture = shape ? grid : source;
    if (!convertOnce(depth, shape, picture, source)) {
        state.SkipWithError("conversion failed");
        return;
    }
    for (auto _ : state)
        if (!convertOnce(depth, shape, picture, source)) {
            state.SkipWithError("conversion failed");
            break;
        }
    state.SetItemsProcessed(state.iterations() * picture.width() * picture.height());
    QFile::remove(outputPath());
}

// A fresh copy of a depth's palette asked for every bin of its table once:
// what a run pays at most for colours it meets for the first time.
void fillTable(benchmark::State &state, TerminalColors depth)
{
    const conversion::TerminalPalette &shared = *conversion::TerminalPalette::of(depth);
    std::vector<QRgb> colours;
    std::vector<int> codes;
    for (int i = 0; i < shared.size(); ++i) {
        colours.push_back(shared.colour(i));
        codes.push_back(shared.code(i));
    }
    for (auto _ : state) {
        const conversion::TerminalPalette fresh(colours, codes);
        int sum = 0;
        for (int r = 2; r < 256; r += 4)
            for (int g = 2; g < 256; g += 4)
                for (int b = 2; b < 256; b += 4)
                    sum += fresh.nearest(r, g, b);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 64 * 64 * 64);
}

const char *name(TerminalColors depth)
{
    switch (depth) {
    case TerminalColors::Colors256:
        return "256";
    case TerminalColors::Colors16:
        return "16";
    default:
        return "truecolor";
    }
}

void registerAll()
{
    for (const bool shape : {false, true})
        for (const TerminalColors depth : {TerminalColors::TrueColor, TerminalColors::Colors256, TerminalColors::Colors16}) {
            const std::string label = std::string("TerminalColors/") + (shape ? "shape/" : "colour/") + name(depth);
            benchmark::RegisterBenchmark(label.c_str(), [depth, shape](benchmark::State &s) { run(s, depth, shape); })
                ->Arg(shape ? 1600 : 1000)
                ->Unit(benchmark::kMillisecond);
        }
    for (const TerminalColors depth : {TerminalColors::Colors256, TerminalColors::Colors16})
        benchmark::RegisterBenchmark((std::string("TerminalPalette/every bin/") + name(depth)).c_str(),
                                     [depth](benchmark::State &s) { fillTable(s, depth); })
            ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool kStarted = bench::onStart(registerAll);
[[maybe_unused]] const bool kRatios =
    bench::ratio("TerminalColors/colour/256/1000", "TerminalColors/colour/truecolor/1000", 1.10) &&
    bench::ratio("TerminalColors/colour/16/1000", "TerminalColors/colour/truecolor/1000", 1.10) &&
    bench::ratio("TerminalColors/shape/256/1600", "TerminalColors/shape/truecolor/1600", 1.10) &&
    bench::ratio("TerminalColors/shape/16/1600", "TerminalColors/shape/truecolor/1600", 1.10);

} // namespace
