// Free Draw canvas: the import of a full 120 × 120 text against drawing the
// empty 120 × 120 grid once, and a drag that paints 10,000 cells, with the
// pixels each painted cell touches.

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CanvasRenderer.h"
#include "freedraw/engine/CanvasText.h"
#include "freedraw/engine/CharCanvas.h"

#include <platform/Surface.h>

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

using namespace freedraw;

// 120 lines of 120 columns: 60 Latin letters, then 30 Chinese characters.
QString mixedText()
{
    QStringList lines;
    for (int row = 0; row < THMaxRows; ++row) {
        QString line;
        for (int i = 0; i < 60; ++i)
            line.append(QChar(u'A' + (row + i) % 26));
        for (int i = 0; i < 30; ++i)
            line.append(QChar(0x4E00 + (row * 30 + i) % 200));
        lines << line;
    }
    return lines.join(QStringLiteral("\r\n"));
}

struct Board {
    platform::Surface surface;
    CanvasRenderer renderer{surface, QStringLiteral("Courier New")};
    CharCanvas canvas;
    Board() { canvas.setPainter(&renderer); }
};

void BM_DrawEmptyGrid120(benchmark::State &state)
{
    Board board;
    for (auto _ : state) {
        board.canvas.CreateCanvas(THMaxCols, THMaxRows);
        benchmark::DoNotOptimize(board.surface.image().constBits());
    }
    state.counters["cells/s"] =
        benchmark::Counter(double(THMaxCols * THMaxRows), benchmark::Counter::kIsIterationInvariantRate);
}

// The whole import with auto resize: plan, rebuild at the text's size,
// paint every cell, take the cells and refill the text.
void BM_Import120MixedText(benchmark::State &state)
{
    const QString text = mixedText();
    Board board;
    board.canvas.CreateCanvas(THMaxCols, THMaxRows); // glyphs learned once, as in a running window
    PaintImport(board.canvas, PlanImport(text), {});
    for (auto _ : state) {
        const ImportPlan plan = PlanImport(text);
        board.canvas.CreateCanvas(plan.width, plan.height);
        PaintImport(board.canvas, plan, {});
        benchmark::DoNotOptimize(CanvasToText(board.canvas.THCells()));
    }
    state.counters["cells/s"] =
        benchmark::Counter(double(THMaxCols * THMaxRows), benchmark::Counter::kIsIterationInvariantRate);
}

// A drag across the canvas, half-width and eraser alternating along the
// way, as the pointer paints one cell per move.
void BM_DragPaints10000Cells(benchmark::State &state)
{
    constexpr int kCells = 10000;
    Board board;
    board.canvas.CreateCanvas(THMaxCols, THMaxRows);
    board.renderer.takeTouched();
    double touched = 0;
    std::int64_t painted = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCells; ++i) {
            board.canvas.thDrawChar(i % 2 ? U'#' : U' ', i % THMaxCols, (i / THMaxCols) % THMaxRows);
            const QRect area = board.renderer.takeTouched();
            touched += double(area.width()) * area.height();
        }
        painted += kCells;
    }
    state.counters["cells/s"] = benchmark::Counter(double(kCells), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["px/cell"] = painted ? touched / double(painted) : 0;
    state.counters["surface_px"] = double(board.surface.width()) * board.surface.height();
}

} // namespace

BENCHMARK(BM_DrawEmptyGrid120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import120MixedText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragPaints10000Cells)->Unit(benchmark::kMillisecond);
