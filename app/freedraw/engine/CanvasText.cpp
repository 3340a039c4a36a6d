/*
 * Turns canvas cells into CR LF text and back. Export appends each row's characters and a line
 * break, then strips the trailing break. Import runs in two steps: PlanImport sizes a scratch
 * table from the widest line and the line count and reads each line into it; PaintImport then
 * draws the scratch through the canvas and installs the overlap as the canvas's cells.
 */
#include "freedraw/engine/CanvasText.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CharCanvas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace freedraw {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The lines between CR LF pairs; a final CR LF leaves an empty last line.
std::vector<QStringView> splitLines(QStringView text)
{
    std::vector<QStringView> lines;
    qsizetype from = 0;
    // from = at + 2 steps over the two-character CR LF; "a\r\nb" gives "a" and then "b".
    for (qsizetype at; (at = text.indexOf(QStringView(kLineBreak), from)) >= 0; from = at + 2)
        lines.push_back(text.sliced(from, at - from));
    lines.push_back(text.sliced(from));
    return lines;
}

// Writes the scratch cell at k. A character landing on the tail of a pair
// (only in the last column) blanks that pair's first half, so no
// full-width character is left without its tail.
void putScratch(CellTable &row, int j, int k, char32_t ch)
{
    THCell &cell = row.at(j, k);
    if (cell.isTail() && k > 0)
        row.at(j, k - 1) = THCell{kBlank, true};
    cell.Char = ch;
    cell.Drawn = true;
}

void readLine(CellTable &scratch, int j, QStringView line)
{
    const int w = scratch.cols();
    int k = 0;
    int read = 0;
    ForEachChar(line, [&](char32_t ch) {
        // read counts characters, not columns. In a 3-column table, "あab" puts あ in columns 0–1
        // and a in column 2, and then b overwrites column 2.
        if (read++ >= w)
            return false;
        putScratch(scratch, j, k, ch);
        if (IsFullWidth(ch) && k < w - 1) {
            scratch.at(j, k + 1) = THCell{kPairTail, true};
            ++k;
        }
        // k stops at the last column, so any later characters land on it; a full-width character
        // there gets no tail.
        if (k != w - 1)
            ++k;
        return true;
    });
}

} // namespace

QString thGetStr(QString text)
{
    int removed = 0;
    // The loop compares pairs removed against the shrinking size: "\r\n\r\n\r\n" stops after two
    // pairs, with removed = 2 and size 2, and leaves one CR LF.
    while (text.endsWith(kLineBreak) && removed < text.size()) {
        text.chop(2);
        ++removed;
    }
    return text;
}

QString CanvasToText(const CellTable &cells)
{
    QString text;
    text.reserve(cells.rows() * (cells.cols() + 2));
    for (int r = 0; r < cells.rows(); ++r) {
        for (int c = 0; c < cells.cols(); ++c)
            AppendChar(text, cells.at(r, c).Char);
        text.append(kLineBreak);
    }
    // Only the CR LF after the last row goes, because rows of blank cells are spaces, not empty.
    return thGetStr(std::move(text));
}

int DisplayWidth(QStringView line)
{
    int width = 0;
    ForEachChar(line, [&width](char32_t ch) {
        width += IsFullWidth(ch) ? 2 : 1;
        return true;
    });
    return width;
}

ImportPlan PlanImport(QStringView text)
{
    const QString blank = QStringLiteral(" ");
    // An empty text becomes one space, which gives a 1 × 1 plan rather than a table with no cells.
    const std::vector<QStringView> lines = splitLines(text.isEmpty() ? QStringView(blank) : text);
    int widest = 0;
    for (QStringView line : lines)
        widest = std::max(widest, DisplayWidth(line));
    ImportPlan plan;
    plan.width = ClampCols(widest);
    // Lines past THMaxRows are never read. Because j < height ≤ lines.size(), lines[j] below stays
    // in range.
    plan.height = ClampRows(static_cast<int>(std::min<std::size_t>(lines.size(), THMaxRows)));
    plan.scratch = CellTable(plan.width, plan.height);
    for (int j = 0; j < plan.height; ++j)
        readLine(plan.scratch, j, lines[static_cast<std::size_t>(j)]);
    return plan;
}

void PaintImport(CharCanvas &canvas, const ImportPlan &plan, const std::function<void()> &beforeRow)
{
    const CellTable &scratch = plan.scratch;
    for (int j = 0; j < scratch.rows(); ++j) {
        if (beforeRow)
            beforeRow();
        for (int k = 0; k < scratch.cols(); ++k) {
            const THCell &cell = scratch.at(j, k);
            // Tails are skipped because thDrawChar on the full-width head writes the tail itself.
            if (!cell.isTail())
                canvas.thDrawChar(cell.Char, k, j);
        }
    }
    // CopyOverlap sizes the table to the canvas so that replaceCells' size check passes. Canvas
    // cells beyond the plan become fresh blanks in the table.
    canvas.replaceCells(CopyOverlap(scratch, canvas.THCols(), canvas.THRows()));
}

} // namespace freedraw
