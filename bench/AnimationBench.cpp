// Whole animation pages: 100 pictures of 200 × 150 and 10 of 1000 × 1000
// pixels, JPG files read from disk, each run writing the page from
// scratch. Reported in cells (pixels) per second; the goal is at least 20
// million, and within 3× of the floor: decoding the same pictures plus
// writing a page of the same number of bytes in one go. The ratios are
// printed after the runs, by CPU time.

#include "BenchMain.h"

#include <animation/engine/AnimationDefaults.h>
#include <animation/engine/WriteAnimationPage.h>
#include <common/RunHost.h>

#include <gmr/AAM.h>
#include <gmr/Create.h>
#include <gmr/cDIBImage.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include <malloc.h>

namespace {

struct Workload {
    int pictures;
    int width;
    int height;
};

constexpr Workload kWorkloads[] = {{100, 200, 150}, {10, 1000, 1000}};

class BenchHost : public common::RunHost {
public:
    void setStatusText(const QString &) override {}
    animation::FrameMaking frames() { return animation::FrameMaking{*maker_, image_}; }

private:
    std::unique_ptr<gmr::AAM> maker_ = gmr::create<gmr::AAM>();
    std::unique_ptr<gmr::cDIBImage> image_;
};

// Pictures with smooth gradients and some detail, different per frame.
QStringList writePictures(const QTemporaryDir &dir, const Workload &w)
{
    QStringList paths;
    for (int i = 0; i < w.pictures; ++i) {
        QImage image(w.width, w.height, QImage::Format_RGB32);
        for (int y = 0; y < w.height; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < w.width; ++x)
                line[x] = qRgb((x * 255 / w.width + i * 7) & 0xFF, (y * 255 / w.height) & 0xFF, ((x ^ y) + i) & 0xFF);
        }
        const QString path = dir.filePath(QStringLiteral("p%1_%2.jpg").arg(w.width).arg(i));
        image.save(path, "JPG", 90);
        paths.append(path);
    }
    return paths;
}

const QStringList &pictures(const Workload &w)
{
    static QTemporaryDir dir;
    static QStringList made[std::size(kWorkloads)];
    const std::size_t at = static_cast<std::size_t>(&w - kWorkloads);
    if (made[at].isEmpty())
        made[at] = writePictures(dir, w);
    return made[at];
}

animation::AnimationPageSettings settings()
{
    animation::AnimationPageSettings s;
    s.caption = QStringLiteral("Benchmark");
    s.fontName = QStringLiteral("Courier New");
    return s;
}

void BM_WriteAnimationPage(benchmark::State &state)
{
    const Workload &w = kWorkloads[state.range(0)];
    const QStringList &paths = pictures(w);
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("page.html"));
    BenchHost host;
    const animation::PictureFiles files(paths);
    const QString set = animation::AnimationDefaults::ninetyFourLevelSet();
    for (auto _ : state) {
        if (!animation::WriteAnimationPage(page, set, -1, -1, settings(), files, host.frames(), host)) {
            state.SkipWithError("page not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * w.pictures * w.width * w.height);
    state.counters["page_MB"] = static_cast<double>(QFileInfo(page).size()) / 1e6;
    state.SetLabel(
        QStringLiteral("%1 x %2x%3, items = cells").arg(w.pictures).arg(w.width).arg(w.height).toStdString());
}

// Decoding the pictures plus one write of as many bytes as the page has.
void BM_DecodeAndWriteFloor(benchmark::State &state)
{
    const Workload &w = kWorkloads[state.range(0)];
    const QStringList &paths = pictures(w);
    QTemporaryDir out;
    const QString page = out.filePath(QStringLiteral("page.html"));
    BenchHost host;
    animation::WriteAnimationPage(page, animation::AnimationDefaults::ninetyFourLevelSet(), -1, -1, settings(),
                                  animation::PictureFiles(paths), host.frames(), host);
    const QByteArray bytes(QFileInfo(page).size(), 'M');
    for (auto _ : state) {
        for (const QString &path : paths) {
            QImage image(path);
            benchmark::DoNotOptimize(image.constBits());
        }
        QFile file(page);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("floor page not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * w.pictures * w.width * w.height);
    state.SetLabel(
        QStringLiteral("%1 x %2x%3, items = cells").arg(w.pictures).arg(w.width).arg(w.height).toStdString());
}

// The same runs with freed memory kept for the next frame, as gmr-animate
// sets its allocator: the difference is the cost of faulting fresh
// picture-sized buffers in again for every frame. Registered last, as the
// setting stays for the rest of the process.
void BM_WriteAnimationPageKeepingMemory(benchmark::State &state)
{
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    BM_WriteAnimationPage(state);
}

BENCHMARK(BM_WriteAnimationPage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeAndWriteFloor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteAnimationPageKeepingMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The window's run and gmr-animate's (which keeps freed memory) against
// the floor.
[[maybe_unused]] const bool kRatios =
    bench::ratio("BM_WriteAnimationPage/0", "BM_DecodeAndWriteFloor/0", 3.0) &&
    bench::ratio("BM_WriteAnimationPage/1", "BM_DecodeAndWriteFloor/1", 3.0) &&
    bench::ratio("BM_WriteAnimationPageKeepingMemory/0", "BM_DecodeAndWriteFloor/0", 3.0) &&
    bench::ratio("BM_WriteAnimationPageKeepingMemory/1", "BM_DecodeAndWriteFloor/1", 3.0);

} // namespace
