// The Image Conversion window's live art preview: one update of
// MakeArtPreview once the picture is decoded, at 120 and 200 cells across,
// from a 12-megapixel JPEG shrunk as the image editor shrinks it (halving,
// each cell one source pixel). Goal: at most 50 ms of CPU per update for up
// to 200 x 100 cells.

#include "BenchMain.h"

#include "conversion/engine/ArtPreview.h"
#include "conversion/engine/ConversionDefaults.h"
#include "imageeditor/engine/modImgEdit.h"

#include <platform/Surface.h>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <cmath>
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

struct Style {
    const char *name;
    conversion::ArtFormat format;
    conversion::CharMode mode;
    bool gray;
};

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
    for (auto _ : state) {
        std::optional<conversion::ArtPreview> preview = conversion::MakeArtPreview(request);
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
        {"HTML/shape", conversion::ArtFormat::Html, conversion::CharMode::Shape, false},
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
}

[[maybe_unused]] const bool kStarted = bench::onStart(registerAll);

} // namespace
