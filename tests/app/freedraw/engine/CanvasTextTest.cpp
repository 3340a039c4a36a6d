/*
 * Tests how the canvas turns into text and text back into a canvas. CanvasToText joins each row's
 * cells with CR LF and puts no break after the last row; the second cell of a full-width character
 * adds no text. PlanImport measures text into a scratch table plus a width and height. PaintImport
 * copies that plan onto a canvas and calls a yield callback once for each row. The Import helper
 * runs the two steps the way the window does, so the round-trip tests can check that text read
 * from a canvas imports back to the same text.
 */
#include "CanvasFixtures.h"

#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CanvasText.h"

#include <gtest/gtest.h>

using namespace freedraw;
using namespace freedraw::testing;

namespace {

// Builds a QString from the UTF-8 source literals, so the full-width characters in the
// expectations reach the code as text rather than as raw bytes.
QString U(const char *utf8) { return QString::fromUtf8(utf8); }

// The import as the window runs it: the canvas is recreated at the plan's
// size (auto resize) or at the size fields' values, then painted.
void Import(CharCanvas &canvas, const QString &text, bool autoResize, int fieldCols = 0, int fieldRows = 0)
{
    // The plan is made before the canvas is recreated, because in the auto-resize case its width
    // and height decide the new size.
    const ImportPlan plan = PlanImport(text);
    if (autoResize)
        canvas.CreateCanvas(plan.width, plan.height);
    else
        canvas.CreateCanvas(fieldCols, fieldRows);
    // PaintImport calls the callback once per row of the plan. Counting the calls checks that
    // every row was visited, even when the canvas took the fields' size and is smaller or larger
    // than the plan.
    int rows = 0;
    PaintImport(canvas, plan, [&rows] { ++rows; });
    EXPECT_EQ(rows, plan.height);
}

} // namespace

// A default canvas is 60 columns by 20 rows of blanks. Its text is 20 lines joined by CR LF pairs.
TEST(CanvasText, FreshCanvasIsTwentyLinesOfSixtyBlanks)
{
    CharCanvas canvas;
    const QString text = CanvasToText(canvas.THCells());
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 20);
    for (const QString &line : lines)
        EXPECT_EQ(line, QString(60, u' '));
    // The last row ends the text with no line break.
    EXPECT_FALSE(text.endsWith(u'\n'));
    // 19 carriage returns for 20 lines shows that a separator appears only between rows, never
    // after the last one.
    EXPECT_EQ(text.count(u'\r'), 19);
}

// In a row 5 columns wide, a full-width character at column 0 fills columns 0 and 1, so row 0 is
// that character, 'x' at column 2, then two blanks. That makes 4 characters of text for 5 columns.
// Row 1 is three blanks, then the character at column 3 covering columns 3 and 4.
TEST(CanvasText, FullWidthCharactersTakeTwoColumnsOfTheLine)
{
    CharCanvas canvas;
    canvas.CreateCanvas(5, 2);
    canvas.thDrawChar(U'中', 0, 0);
    canvas.thDrawChar(U'x', 2, 0);
    canvas.thDrawChar(U'国', 3, 1);
    EXPECT_EQ(CanvasToText(canvas.THCells()), U("中x  \r\n   国"));
}

// thGetStr trims line breaks from the end of a text. The cases fix how far it goes and what it
// leaves alone.
TEST(CanvasText, GetStrDropsTrailingLineBreaks)
{
    const struct {
        const char *in;
        const char *out;
    } cases[] = {{"a\r\n", "a"}, {"a\r\nb", "a\r\nb"}, {"a\r\n\r\n", "a"}, {"\r\n", ""}, {"\r\n\r\n\r\n", "\r\n"},
                 {"", ""},       {"a\n", "a\n"}};
    // The cases show that up to two trailing CR LF pairs are removed: two pairs after 'a' both go,
    // and three bare pairs leave one. A lone LF is not trimmed, and an empty text stays empty.
    for (const auto &c : cases)
        EXPECT_EQ(thGetStr(U(c.in)), U(c.out)) << c.in;
}

// Width is the widest line counted in columns, with a full-width character counting two. Height
// counts lines, including the empty line after a final break. Shorter lines are padded with
// blanks. In the cell lists, an empty string is the second half of a full-width character.
TEST(CanvasImport, PlanSizeAndCells)
{
    const struct {
        const char *name;
        QString text;
        int width, height;
        QStringList lastRow;
    } cases[] = {
        {"two lines of mixed width", U("ab\r\n中国人"), 6, 2, {"中", "", "国", "", "人", ""}},
        {"a final line break adds an empty row", U("ab\r\n"), 2, 2, {" ", " "}},
        {"an empty text is one blank", U(""), 1, 1, {" "}},
        {"a short line is padded", U("abc\r\nd"), 3, 2, {"d", " ", " "}},
        {"a full-width character counts two columns", U("中\r\n"), 2, 2, {" ", " "}},
    };
    for (const auto &c : cases) {
        const ImportPlan plan = PlanImport(c.text);
        EXPECT_EQ(plan.width, c.width) << c.name;
        EXPECT_EQ(plan.height, c.height) << c.name;
        // The last row is the one compared because it shows padding, full-width second halves, and
        // the empty row a trailing break creates.
        EXPECT_EQ(RowCells(plan.scratch, plan.height - 1), c.lastRow) << c.name;
    }
}

// Text of 130 lines of 130 columns is cut to THMaxCols by THMaxRows. Column 119 is the last one
// kept, so both limits are 120 here.
TEST(CanvasImport, OversizedTextIsCutAtTheLimits)
{
    QStringList lines(130, QString(130, u'x'));
    // 70 full-width characters: 140 columns, cut at 120 with the last
    // character read left alone in the last column.
    QString wide;
    // Seventy consecutive code points, each read as full-width by the importer, need 140 columns,
    // more than the 120 allowed.
    for (int i = 0; i < 70; ++i)
        wide.append(QChar(0x4E00 + i));
    lines[1] = wide;
    const ImportPlan plan = PlanImport(lines.join(QStringLiteral("\r\n")));
    EXPECT_EQ(plan.width, THMaxCols);
    EXPECT_EQ(plan.height, THMaxRows);
    // Row 0 keeps the first 120 of its 130 'x' characters, so the last column still holds an 'x'.
    EXPECT_EQ(plan.scratch.at(0, 119).text(), U("x"));
    EXPECT_EQ(plan.scratch.at(1, 0).text(), QString(QChar(0x4E00)));
    // Characters land two columns apart, so the one at index 58 starts at column 116 and its
    // second half sits at 117. That is the last whole pair kept in place.
    EXPECT_TRUE(plan.scratch.at(1, 117).isTail());
    EXPECT_EQ(plan.scratch.at(1, 119).text(), QString(QChar(0x4E00 + 69)));
    // The pair that lost its tail to the overflow is blanked, so no row
    // holds a full-width character without its second half.
    EXPECT_EQ(plan.scratch.at(1, 118).text(), U(" "));
}

// Auto resize gives a 6 by 2 canvas. The first line is 2 columns; the second is three full-width
// characters of 2 columns each. The first row is padded with four blanks to reach 6.
TEST(CanvasImport, AutoResizeMakesTheCanvasTheTextsSize)
{
    CharCanvas canvas;
    Import(canvas, U("ab\r\n中国人"), true);
    EXPECT_EQ(canvas.THCols(), 6);
    EXPECT_EQ(canvas.THRows(), 2);
    EXPECT_EQ(RowCells(canvas.THCells(), 1), (QStringList{"中", "", "国", "", "人", ""}));
    EXPECT_EQ(CanvasToText(canvas.THCells()), U("ab    \r\n中国人"));

    // An empty text still makes a 1 by 1 canvas, matching the plan of one blank cell.
    Import(canvas, QString(), true);
    EXPECT_EQ(canvas.THCols(), 1);
    EXPECT_EQ(canvas.THRows(), 1);
    EXPECT_EQ(CanvasToText(canvas.THCells()), U(" "));
}

// Without auto resize the fields' size wins. Smaller text is padded out with blank rows and
// columns, larger text is cut at the canvas edge, and a 0 by 0 request is clamped to 1 by 1, so
// the single 'a' still fits.
TEST(CanvasImport, WithoutAutoResizeTheFieldsSizeStays)
{
    const struct {
        const char *name;
        QString text;
        int cols, rows;
        QString expected;
    } cases[] = {
        {"smaller text fills the top left", U("ab\r\n中"), 4, 3, U("ab  \r\n中  \r\n    ")},
        {"larger text is cut at the edge", U("abcdef\r\n123456\r\nxyz"), 3, 2, U("abc\r\n123")},
        {"sizes of the fields are clamped", U("a"), 0, 0, U("a")},
    };
    for (const auto &c : cases) {
        CharCanvas canvas;
        Import(canvas, c.text, false, c.cols, c.rows);
        EXPECT_EQ(CanvasToText(canvas.THCells()), c.expected) << c.name;
    }
}

// A full-width character read into column 4 of a 5-column canvas has no room for its second half.
// The cell table keeps it and the text still shows it, but the painter is never asked to draw it.
TEST(CanvasImport, FullWidthInTheLastCanvasColumnStaysInTheTableButIsNotShown)
{
    CharCanvas canvas;
    RecordingPainter painter;
    canvas.setPainter(&painter);
    Import(canvas, U("abcd中"), false, 5, 1);
    EXPECT_EQ(RowCells(canvas.THCells(), 0), (QStringList{"a", "b", "c", "d", "中"}));
    EXPECT_EQ(CanvasToText(canvas.THCells()), U("abcd中"));
    for (const QString &call : painter.calls)
        EXPECT_FALSE(call.contains(U("中"))) << call.toStdString();
}

// Importing with auto resize and reading back pads short rows to the widest line, and adds a blank
// row for a final break: 'ab' plus CR LF becomes 'ab', CR LF and two blanks. The second pass over
// that output must change nothing.
TEST(CanvasImport, TextCanvasTextRoundTrips)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {U("ab中\r\n中ab"), U("ab中\r\n中ab")},          {U("a\r\n中"), U("a \r\n中")}, {U("  \r\n #"), U("  \r\n #")},
        {U("x中y国z\r\n※★☆ab"), U("x中y国z \r\n※★☆ab")}, {U("ab\r\n"), U("ab\r\n  ")},  {U("Θ①㊣"), U("Θ①㊣")},
    };
    for (const auto &c : cases) {
        CharCanvas canvas;
        Import(canvas, c.in, true);
        const QString once = CanvasToText(canvas.THCells());
        EXPECT_EQ(once, c.out) << c.in.toStdString();
        Import(canvas, once, true);
        EXPECT_EQ(CanvasToText(canvas.THCells()), once) << c.in.toStdString();
    }
}
