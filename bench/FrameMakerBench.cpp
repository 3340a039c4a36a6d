// One animation frame of a 1000 × 1000 picture, including the gray copy,
// the per-row yield and the file writes. Reported as cells (pixels) per
// second; the goal is at least 20 million. Two yields: the class library's
// own (the event loop at every row) and a host's that serves its events
// every few milliseconds, as the animation window does.

#include <gmr/AAM.h>
#include <gmr/Create.h>
#include <gmr/cDIBImage.h>

#include <platform/MessagePump.h>
#include <platform/Surface.h>

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSide = 1000;

QString ninetyFourLevels()
{
    QString set;
    for (char16_t ch = u'!'; ch <= u'~'; ++ch)
        set.append(QChar(ch));
    return set;
}

// A picture of many colours, as the page writer loads it into a surface.
std::unique_ptr<platform::Surface> picture()
{
    auto surface = std::make_unique<platform::Surface>(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            surface->setPixel(x, y, ((x * 7 + y) & 0xFF) | ((x + y * 3) & 0xFF) << 8 | ((x ^ y) & 0xFF) << 16);
    return surface;
}

void BM_MakeFrameChars(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("frames.html"));
    auto aam = gmr::create<gmr::AAM>();
    platform::PacedMessagePump events;
    if (state.range(0) == 1)
        aam->setYield([&events] { events.doEvents(); });
    auto image = gmr::create<gmr::cDIBImage>();
    const auto source = picture();
    const QString levels = ninetyFourLevels();
    for (auto _ : state) {
        // Untimed: the page writer's copy of the picture into the frame image.
        state.PauseTiming();
        QFile::remove(path);
        image->CopyFromHDC(source->handle(), kSide, kSide, 24);
        state.ResumeTiming();
        QString set = levels;
        if (!aam->MakeFrameChars(path, image, set)) {
            state.SkipWithError("frame not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    state.SetLabel(state.range(0) == 1 ? "items = cells, host's paced yield" : "items = cells, event loop per row");
}

BENCHMARK(BM_MakeFrameChars)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
