/*
 * Tests the cell table of CharCanvas. The paint cases cover how thDrawChar places one character
 * while keeping full-width pairs whole, and which cells it asks the painter to redraw and in what
 * order. The size tests cover how the canvas is sized and how cells map to pixels. Each paint case
 * loads a six-cell row with replaceCells, attaches a RecordingPainter, paints one character and
 * compares the resulting row and the recorded calls. Painted cells must also carry the Drawn flag.
 */
#include "CanvasFixtures.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CanvasText.h"

#include <gtest/gtest.h>

using namespace freedraw;
using namespace freedraw::testing;

namespace {

// A six-cell row before and after painting one character, and the cells
// the painter was asked to redraw, in order.
struct PaintCase {
    const char *name;
    QStringList before;
    // UTF-8 text of the character to paint; the test passes only its first code point to
    // thDrawChar.
    const char *ch;
    int col;
    int row;
    QStringList after;
    // The painter's calls in order, each written as the quoted character, then '@', then the
    // column and row.
    std::vector<QString> redrawn;
};

// A row of six blanks, used as both the start and the expected end of the cases that change
// nothing.
const QStringList kEmpty{" ", " ", " ", " ", " ", " "};

// The cases fix the pair rules. A half left behind by an overwrite is blanked and redrawn before
// the new character. Painting on a second half moves the paint to its first half. A full-width
// character aimed at the last column, with no room for its tail, is not painted. Positions outside
// the table change nothing and redraw nothing.
std::vector<PaintCase> PaintCases()
{
    return {
        {"full-width on blanks", kEmpty, "中", 1, 0, {" ", "中", "", " ", " ", " "}, {"'中'@1,0"}},
        {"full-width on full-width",
         {"中", "", "a", " ", " ", " "},
         "国",
         0,
         0,
         {"国", "", "a", " ", " ", " "},
         {"'国'@0,0"}},
        {"full-width on a second half keeps the pair's place",
         {"a", "中", "", " ", " ", " "},
         "国",
         2,
         0,
         {"a", "国", "", " ", " ", " "},
         {"'国'@1,0"}},
        {"full-width before a full-width blanks its second half",
         {"a", "中", "", "b", " ", " "},
         "国",
         0,
         0,
         {"国", "", " ", "b", " ", " "},
         {"' '@2,0", "'国'@0,0"}},
        {"full-width in the last column does nothing", kEmpty, "国", 5, 0, kEmpty, {}},
        {"full-width in the column before the last", kEmpty, "国", 4, 0, {" ", " ", " ", " ", "国", ""}, {"'国'@4,0"}},
        {"full-width before a lone last-column full-width",
         {" ", " ", " ", " ", "a", "中"},
         "国",
         4,
         0,
         {" ", " ", " ", " ", "国", ""},
         {"'国'@4,0"}},
        {"half-width on a first half",
         {"中", "", "a", " ", " ", " "},
         "#",
         0,
         0,
         {"#", " ", "a", " ", " ", " "},
         {"' '@1,0", "'#'@0,0"}},
        {"half-width on a second half",
         {"中", "", "a", " ", " ", " "},
         "#",
         1,
         0,
         {" ", "#", "a", " ", " ", " "},
         {"' '@0,0", "'#'@1,0"}},
        {"eraser on a first half",
         {"a", "中", "", " ", " ", " "},
         " ",
         1,
         0,
         {"a", " ", " ", " ", " ", " "},
         {"' '@2,0", "' '@1,0"}},
        {"eraser on a second half",
         {"a", "中", "", " ", " ", " "},
         " ",
         2,
         0,
         {"a", " ", " ", " ", " ", " "},
         {"' '@1,0", "' '@2,0"}},
        {"half-width on a lone last-column full-width",
         {" ", " ", " ", " ", "a", "中"},
         "#",
         5,
         0,
         {" ", " ", " ", " ", "a", "#"},
         {"'#'@5,0"}},
        {"half-width on half-width",
         {"a", "b", " ", " ", " ", " "},
         "c",
         1,
         0,
         {"a", "c", " ", " ", " ", " "},
         {"'c'@1,0"}},
        {"left of the table", {"中", "", " ", " ", " ", " "}, "#", -1, 0, {"中", "", " ", " ", " ", " "}, {}},
        {"right of the table", kEmpty, "#", 6, 0, kEmpty, {}},
        {"above the table", kEmpty, "中", 0, -1, kEmpty, {}},
        {"below the table", kEmpty, "中", 0, 1, kEmpty, {}},
    };
}

} // namespace

TEST(CharCanvasPaint, PairRules)
{
    for (const PaintCase &c : PaintCases()) {
        CharCanvas canvas;
        canvas.CreateCanvas(6, 1);
        // The row is loaded before the painter is attached, so the recorded calls hold only what
        // the single paint caused.
        canvas.replaceCells(RowTable(c.before));
        RecordingPainter painter;
        canvas.setPainter(&painter);
        canvas.thDrawChar(FirstChar(QString::fromUtf8(c.ch)), c.col, c.row);
        EXPECT_EQ(RowCells(canvas.THCells(), 0), c.after) << c.name;
        EXPECT_EQ(painter.calls, c.redrawn) << c.name;
        for (int col = 0; col < 6; ++col) {
            const THCell &cell = canvas.THCells().at(0, col);
            // After the paint, every cell whose character is not kBlank must carry the Drawn flag,
            // whichever rule placed it there.
            if (cell.Char != kBlank) {
                EXPECT_TRUE(cell.Drawn) << c.name << " column " << col;
            }
        }
    }
}

// Both halves of a full-width pair painted at column 1, row 1 are flagged Drawn. Painting a blank
// at (0,0) also sets the flag. A cell never painted stays unflagged. at takes the row first, then
// the column.
TEST(CharCanvasPaint, PaintedCellsAreDrawnAndBlankOnesNot)
{
    CharCanvas canvas;
    canvas.CreateCanvas(4, 2);
    canvas.thDrawChar(U'中', 1, 1);
    canvas.thDrawChar(U' ', 0, 0);
    EXPECT_TRUE(canvas.THCells().at(1, 1).Drawn);
    EXPECT_TRUE(canvas.THCells().at(1, 2).Drawn);
    EXPECT_TRUE(canvas.THCells().at(0, 0).Drawn);
    EXPECT_FALSE(canvas.THCells().at(0, 1).Drawn);
}

// A new canvas is 60 by 20. Each side of a request is clamped to 1..120, so -3 by 121 becomes 1 by
// 120. Each CreateCanvas tells the painter to reset and then draw the grid, both at the clamped
// size.
TEST(CharCanvasSize, StartsAt60By20AndClampsRequests)
{
    CharCanvas canvas;
    EXPECT_EQ(canvas.THCols(), 60);
    EXPECT_EQ(canvas.THRows(), 20);
    const struct {
        int cols, rows, wantCols, wantRows;
    } cases[] = {{0, 0, 1, 1}, {200, 200, 120, 120}, {-3, 121, 1, 120}, {120, 1, 120, 1}, {7, 9, 7, 9}};
    for (const auto &c : cases) {
        RecordingPainter painter;
        canvas.setPainter(&painter);
        canvas.CreateCanvas(c.cols, c.rows);
        EXPECT_EQ(canvas.THCols(), c.wantCols);
        EXPECT_EQ(canvas.THRows(), c.wantRows);
        const QString size = QStringLiteral("%1x%2").arg(c.wantCols).arg(c.wantRows);
        EXPECT_EQ(painter.calls, (std::vector<QString>{"reset " + size, "grid " + size}));
    }
}

// THAcX and THAcY give a cell's pixel origin at 9 by 16 pixels per cell, so 3 × 9 = 27 and 2 × 16
// = 32. THcX and THcY go back by flooring: 8.9 is column 0, 9 is column 1, and -0.5 is -1. 1080
// gives column 120 and row 67, with no clamping to the table.
TEST(CharCanvasSize, PixelAndCellPositions)
{
    EXPECT_EQ(THAcX(3), 27.0);
    EXPECT_EQ(THAcY(2), 32.0);
    const struct {
        double pixel;
        int col, row;
    } cases[] = {{0, 0, 0}, {8.9, 0, 0}, {9, 1, 0}, {15.99, 1, 0}, {16, 1, 1}, {-0.5, -1, -1}, {1080, 120, 67}};
    for (const auto &c : cases) {
        EXPECT_EQ(THcX(c.pixel), c.col) << c.pixel;
        EXPECT_EQ(THcY(c.pixel), c.row) << c.pixel;
    }
}
