#pragma once

// The canvas as plain text and back: one line per row, lines separated by
// CR LF, a full-width character counting two columns.

#include "freedraw/engine/CellTable.h"

#include <QString>

#include <functional>

namespace freedraw {

class CharCanvas;

// text without its trailing CR LF pairs; removal stops once as many pairs
// have gone as characters remain.
QString thGetStr(QString text);

// Every row joined (a tail adds nothing), rows separated by CR LF, no
// line break at the end.
QString CanvasToText(const CellTable &cells);

// Width in half-width columns: characters plus full-width characters.
int DisplayWidth(QStringView line);

// What a text makes of a canvas: its clamped size and the cells it fills.
struct ImportPlan {
    int width = 1;
    int height = 1;
    CellTable scratch;
};

// Reads text (an empty text counts as " ") into a table as wide as its
// widest line and as high as its line count, both clamped to the limits.
// What does not fit a row overwrites the row's last column.
ImportPlan PlanImport(QStringView text);

// Paints the plan's cells onto the canvas as it stands (calling beforeRow
// before each row), then makes the overlap of plan and canvas the
// canvas's cells.
void PaintImport(CharCanvas &canvas, const ImportPlan &plan, const std::function<void()> &beforeRow);

} // namespace freedraw
