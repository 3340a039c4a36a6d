// The Image Conversion window's live art preview: one update of
// MakeArtPreview once the picture is decoded, at 120 and 200 cells across,
// from a 12-megapixel JPEG shrunk as the image editor shrinks it (halving,
// each cell one source pixel). Goal: at most 50 ms of CPU per update for up
// to 200 x 100 cells. Shape mode is measured three ways: "look" changes
// only how the art is shown, "matching" changes what its cells are matched
// with, "new grid" is the first preview of a picture or grid size, which
// samples the whole photo.

#include "BenchMain.h"

#include "conversion/engine/ArtPreview.h"
#include "conversion/engine/ConversionDefaults.h"
#include "conversion/engine/ShapeGridCache.h"
#include "imageeditor/engine/modImgEdit.h"

#include <platform/Surface.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>

namespace {

// A photo-like 4000 x 3000 picture, saved as a JPEG and decoded once.
const QImage &decodedPhoto()
{
    static const QImage decoded = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const double fx = x / 4000.0;
                const double fy = y / 3000.0;
                line[x] = qRgb(static_cast<int>(127 + 120 * std::sin(9 * fx + 3 * fy)),
                               static_cast<int>(127 + 120 * std::sin(7 * fy - 4 * fx * fy)),
                               static_cast<int>(127 + 120 * std::cos(11 * fx * fy + fy)));
            }
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 90);
        return QImage::fromData(jpeg, "JPG").convertToFormat(QImage::Format_RGB32);
    }();
    return decoded;
}

// The picture at `cells` across, keeping the proportions of cells twice as
// tall as wide, as the editor's Shrink leaves it.
platform::Surface &cellsPicture(int cells)
{
    static std::map<int, std::unique_ptr<platform::Surface>> cache;
    auto &slot = cache[cells];
    if (!slot) {
        platform::Surface source;
        source.setImage(decodedPhoto());
        slot = std::make_unique<platform::Surface>();
        const int rows = std::max(1, cells * 3000 / 4000 / 2);
        imageeditor::StretchPicture(source, *slot, cells, rows);
    }
    return *slot;
}

enum class Kept {
    Nothing,  // a new picture or grid size
    Samples,  // bold switched on and off: the symbols measured again, every cell matched again
    Grids,    // double width switched on and off: each of the two grids kept, its cells matched again
    Everything, // a change of the art's look only (format, size, colours)
};

struct Style {
    const char *name;
    conversion::ArtFormat format;
    conversion::CharMode mode;
    bool gray;
    // Shape mode samples the decoded photo, as the window does once the
    // editor has shrunk the picture. The previewer keeps the samples from
    // one option change to the next unless the grid changes, and the
    // matched cells unless the matching changes too.
    Kept kept = Kept::Nothing;
};

platform::Surface &detailPhoto()
{
    // With a photo's grain: cells of a smooth picture are mostly flat,
    // which the matcher answers from memory.
    static platform::Surface detail;
    static bool made = false;
    if (!made) {
        made = true;
        QImage grainy = decodedPhoto();
        std::uint32_t seed = 12345;
        for (int y = 0; y < grainy.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(grainy.scanLine(y));
            for (int x = 0; x < grainy.width(); ++x) {
                seed = seed * 1664525u + 1013904223u;
                const int grain = static_cast<int>(seed >> 27) - 16;
                const auto shift = [grain](int c) { return std::clamp(c + grain, 0, 255); };
                line[x] = qRgb(shift(qRed(line[x])), shift(qGreen(line[x])), shift(qBlue(line[x])));
            }
        }
        detail.setImage(grainy);
    }
    return detail;
}

void BM_Preview(benchmark::State &state, Style style)
{
    const int cells = static_cast<int>(state.range(0));
    platform::Surface &picture = cellsPicture(cells);
    conversion::ConversionRequest request;
    request.Picture = &picture;
    request.Settings.OutputFormat = style.format;
    request.Settings.FontName = conversion::ConversionDefaults::fontName();
    request.Settings.GrayMode = style.gray;
    request.Settings.GrayChars = conversion::ConversionDefaults::grayChars();
    request.Settings.DoubleWidth = style.format != conversion::ArtFormat::Bmp;
    request.CharMode = style.mode;
    request.CustomText = conversion::ConversionDefaults::customText();
    request.FontSize = style.format == conversion::ArtFormat::Html ? QStringLiteral("-1") : QStringLiteral("9");
    request.BackColor = platform::kBlack;
    request.CharColor = platform::kWhite;
    if (style.mode == conversion::CharMode::Shape)
        request.ShapeSource = &detailPhoto();
    conversion::ShapeGridCache grid;
    if (style.kept != Kept::Nothing)
        conversion::MakeArtPreview(request, nullptr, &grid);
    for (auto _ : state) {
        if (style.kept == Kept::Samples)
            request.Bold = !request.Bold;
        if (style.kept == Kept::Grids)
            request.Settings.DoubleWidth = !request.Settings.DoubleWidth;
        std::optional<conversion::ArtPreview> preview =
            conversion::MakeArtPreview(request, nullptr, style.kept == Kept::Nothing ? nullptr : &grid);
        if (!preview) {
            state.SkipWithError("no preview");
            break;
        }
        benchmark::DoNotOptimize(preview->picture.constBits());
    }
    state.counters["rows"] = picture.height();
}

void registerAll()
{
    const Style styles[] = {
        {"HTML/colour", conversion::ArtFormat::Html, conversion::CharMode::User, false},
        {"HTML/gray", conversion::ArtFormat::Html, conversion::CharMode::None, true},
        {"HTML/random", conversion::ArtFormat::Html, conversion::CharMode::RandomLetters, false},
        {"BMP/colour", conversion::ArtFormat::Bmp, conversion::CharMode::User, false},
        {"HTML/shape/look", conversion::ArtFormat::Html, conversion::CharMode::Shape, false, Kept::Everything},
        {"HTML/shape/matching", conversion::ArtFormat::Html, conversion::CharMode::Shape, false, Kept::Samples},
        {"HTML/shape/double width", conversion::ArtFormat::Html, conversion::CharMode::Shape, false, Kept::Grids},
        {"HTML/shape/new grid", conversion::ArtFormat::Html, conversion::CharMode::Shape, false, Kept::Nothing},
    };
    for (const Style &style : styles) {
        const std::string name = std::string("Preview/") + style.name;
        benchmark::RegisterBenchmark(name.c_str(), [style](benchmark::State &s) { BM_Preview(s, style); })
            ->Arg(120)
            ->Arg(200)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    }
    // Decoded and shrunk before the clock runs.
    cellsPicture(120);
    cellsPicture(200);
    detailPhoto();
}

[[maybe_unused]] const bool kStarted = bench::onStart(registerAll);

} // namespace
