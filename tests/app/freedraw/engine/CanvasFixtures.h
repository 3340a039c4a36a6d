#pragma once

// Small canvases written as rows of cell texts, and a painter that records
// what the canvas asks it to redraw.

#include "freedraw/engine/CellPainter.h"
#include "freedraw/engine/CharCanvas.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace freedraw::testing {

// One row of cells; "" is the tail of the full-width character before it.
// A cell other than " " counts as drawn.
inline CellTable RowTable(const QStringList &cells)
{
    CellTable table(static_cast<int>(cells.size()), 1);
    for (int c = 0; c < table.cols(); ++c) {
        const QString &text = cells[c];
        table.at(0, c) = THCell{text.isEmpty() ? kPairTail : FirstChar(text), text != QLatin1String(" ")};
    }
    return table;
}

inline QStringList RowCells(const CellTable &table, int row)
{
    QStringList cells;
    for (int c = 0; c < table.cols(); ++c)
        cells << table.at(row, c).text();
    return cells;
}

struct RecordingPainter : CellPainter {
    std::vector<QString> calls;

    void resetSurface(int cols, int rows) override
    {
        calls.push_back(QStringLiteral("reset %1x%2").arg(cols).arg(rows));
    }
    void drawGrid(int cols, int rows) override { calls.push_back(QStringLiteral("grid %1x%2").arg(cols).arg(rows)); }
    void printChar(char32_t ch, int col, int row) override
    {
        calls.push_back(QStringLiteral("'%1'@%2,%3").arg(QString::fromUcs4(&ch, 1)).arg(col).arg(row));
    }
};

} // namespace freedraw::testing
