// Opening a 20-megapixel JPEG (5000 x 4000) in the Image Conversion window
// and then the image editor on it, while a 5 ms timer ticks on the window's
// thread. Each run reports the longest gap between ticks (max_gap_ms; the
// goal is at most 100 ms, so the window keeps answering) and the floor:
// decoding the same file alone, on this thread. Wall time, since the
// decode runs on a worker thread; CPU times are the whole process's.

#include "BenchMain.h"

#include <common/SharedSettings.h>
#include <common/ui/ModuleContext.h>
#include <conversion/ui/ImgConvEditorLink.h>
#include <conversion/ui/frmImgConv.h>
#include <imageeditor/ui/frmImgEdit.h>

#include <platform/HeadlessUi.h>
#include <platform/Shell.h>
#include <platform/Surface.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>

namespace {

constexpr int kWidth = 5000;
constexpr int kHeight = 4000;

QtMessageHandler shownMessages = nullptr;

// The offscreen platform warns on every raise() of the editor's window.
void withoutRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("does not support raise()")) && shownMessages)
        shownMessages(type, context, text);
}

QGuiApplication *makeApplication(int &argc, char **argv)
{
    shownMessages = qInstallMessageHandler(withoutRaiseWarnings);
    return new QApplication(argc, argv);
}

[[maybe_unused]] const bool kWidgets = bench::application(makeApplication);

const QString &photo()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        // Gradients with grain, so the file holds as much detail as a
        // camera's photo and decodes about as slowly.
        QImage image(kWidth, kHeight, QImage::Format_RGB32);
        std::uint32_t grain = 12345;
        for (int y = 0; y < kHeight; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < kWidth; ++x) {
                grain = grain * 1664525u + 1013904223u;
                const int g = static_cast<int>(grain >> 27); // 0..31
                line[x] =
                    qRgb((x * 224 / kWidth + g) & 0xFF, (y * 224 / kHeight + g) & 0xFF, (((x ^ y) >> 3) + g) & 0xFF);
            }
        }
        const QString file = dir.filePath(QStringLiteral("photo-20mp.jpg"));
        image.save(file, "JPG", 90);
        return file;
    }();
    return path;
}

// The longest time the thread's event loop went without a tick while
// `work` ran, including the events it left (paints) until they are done.
double longestGapMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    clock.start();
    ticker.start();
    work();
    QCoreApplication::processEvents();
    const qint64 end = clock.nsecsElapsed();
    longest = std::max(longest, end - last);
    ticker.stop();
    return static_cast<double>(longest) / 1e6;
}

struct Windows {
    platform::HeadlessUi ui{platform::HeadlessUi::Questions::Declined, platform::HeadlessUi::Messages::Kept};
    common::ModuleContext context{common::Shared(), ui, platform::Shell::instance()};
    conversion::frmImgConv window{context};
    imageeditor::frmImgEdit editor{context};

    Windows()
    {
        window.editorLink().setEditor(&editor);
        window.show();
        QCoreApplication::processEvents();
    }
};

// Never destroyed: widgets must not outlive the application, which main()
// ends before static objects go.
Windows &windows()
{
    static Windows *w = new Windows;
    return *w;
}

void reportGap(benchmark::State &state, double worst)
{
    state.counters["max_gap_ms"] = worst;
    state.counters["megapixels"] = kWidth * kHeight / 1e6;
}

void BM_DecodeFloor(benchmark::State &state)
{
    const QString &path = photo();
    for (auto _ : state) {
        QImage decoded = platform::Surface::decode(path, 0xFFFFFF);
        benchmark::DoNotOptimize(decoded);
        if (decoded.isNull())
            state.SkipWithError("the photo cannot be read");
    }
}
BENCHMARK(BM_DecodeFloor)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_ConversionWindowLoad(benchmark::State &state)
{
    const QString &path = photo();
    Windows &w = windows();
    double worst = 0;
    for (auto _ : state) {
        bool loaded = false;
        worst = std::max(worst, longestGapMs([&] { loaded = w.window.LoadInputImage(path); }));
        if (!loaded)
            state.SkipWithError("the window could not read the photo");
    }
    reportGap(state, worst);
}
BENCHMARK(BM_ConversionWindowLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The editor takes the window's decoded picture: opening it decodes
// nothing, but shows a 20-megapixel picture.
void BM_EditorOpen(benchmark::State &state)
{
    Windows &w = windows();
    if (w.window.picture().width() != kWidth && !w.window.LoadInputImage(photo()))
        state.SkipWithError("the window could not read the photo");
    double worst = 0;
    for (auto _ : state) {
        worst = std::max(worst, longestGapMs([&] { w.window.editorLink().open(); }));
        state.PauseTiming();
        w.editor.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    reportGap(state, worst);
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

[[maybe_unused]] const bool kRatio =
    bench::ratio("BM_ConversionWindowLoad/process_time/real_time", "BM_DecodeFloor/process_time/real_time");

} // namespace
