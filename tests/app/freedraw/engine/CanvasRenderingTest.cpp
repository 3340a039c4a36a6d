/*
 * Tests how CanvasRenderer paints a CharCanvas onto a Surface. The checks cover grid lines around
 * white cells, redraws limited to the changed cells and their full-width partners, glyphs centred
 * in their span, clearing on rebuild, and drawing at scale 2. RenderedCanvas wires a canvas to a
 * renderer over one surface, builds the canvas and discards the area that building touched. The
 * tests then compare images before and after a change, or find the bounding box of the ink. From
 * the sizes checked here, cells are 9 × 16 pixels, with one more pixel for each closing border
 * line.
 */
#include "freedraw/engine/CanvasGeometry.h"
#include "freedraw/engine/CanvasRenderer.h"
#include "freedraw/engine/CharCanvas.h"

#include <platform/Surface.h>

#include <gtest/gtest.h>

using namespace freedraw;
using platform::Surface;

namespace {

// This is the grid colour passed to the renderer; surface pixels are compared with it as plain RGB
// integers.
constexpr int kGrid = 0x808080;
constexpr int kWhite = 0xFFFFFF;

struct RenderedCanvas {
    // Members initialise in declaration order, so the surface exists before the renderer that
    // draws on it is built.
    Surface surface;
    CanvasRenderer renderer{surface, QStringLiteral("Courier New"), kGrid};
    CharCanvas canvas;

    RenderedCanvas(int cols, int rows)
    {
        // The painter is set before CreateCanvas so that building the canvas already draws onto
        // the surface.
        canvas.setPainter(&renderer);
        canvas.CreateCanvas(cols, rows);
        // The touched area from building is discarded, so later takeTouched calls report only the
        // changes a test makes.
        renderer.takeTouched();
    }
};

QRect changedPixels(const QImage &before, const QImage &after)
{
    // The union starts from a null rect and stays null when no pixel differs. Both images are
    // assumed to be the same size.
    QRect changed;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// Pixels that are neither background nor grid: the ink of characters.
QRect inkPixels(const Surface &surface)
{
    QRect ink;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) {
            const int p = surface.pixel(x, y);
            // Antialiased edge pixels count as ink as well.
            if (p != kWhite && p != kGrid)
                ink |= QRect(x, y, 1, 1);
        }
    return ink;
}

// The pixels of cells (col .. col + count - 1, row), border lines included.
QRect cellsArea(int col, int row, int count = 1)
{
    // The extra pixel covers the closing border line; for example, cellsArea(2, 1) is QRect(18,
    // 16, 10, 17).
    return QRect(THCellWidth * col, THCellHeight * row, THCellWidth * count + 1, THCellHeight + 1);
}

} // namespace

TEST(CanvasRendering, GridLinesInTheFaceColourAroundWhiteCells)
{
    RenderedCanvas r(3, 2);
    // 3 columns × 9 + 1 = 28 and 2 rows × 16 + 1 = 33.
    ASSERT_EQ(r.surface.width(), 28);
    ASSERT_EQ(r.surface.height(), 33);
    for (int x = 0; x < 28; ++x)
        for (int y : {0, 16, 32})
            EXPECT_EQ(r.surface.pixel(x, y), kGrid) << x << "," << y;
    for (int y = 0; y < 33; ++y)
        for (int x : {0, 9, 18, 27})
            EXPECT_EQ(r.surface.pixel(x, y), kGrid) << x << "," << y;
    EXPECT_TRUE(inkPixels(r.surface).isNull());
    EXPECT_EQ(r.surface.pixel(1, 1), kWhite);
    EXPECT_EQ(r.surface.pixel(26, 31), kWhite);
}

TEST(CanvasRendering, PaintingRedrawsOnlyThePaintedCellsAndTheirPartners)
{
    const struct {
        const char *name;
        const char *first; // painted before, at (1, 1)
        const char *ch;
        int col;
        QRect area;
    } cases[] = {
        {"half-width", nullptr, "A", 2, cellsArea(2, 1)},
        {"full-width", nullptr, "中", 2, cellsArea(2, 1, 2)},
        {"half-width on a second half", "中", "#", 2, cellsArea(1, 1, 2)},
        {"full-width before a full-width", "中", "国", 0, cellsArea(0, 1, 3)},
        {"eraser on a first half", "中", " ", 1, cellsArea(1, 1, 2)},
    };
    // Each case uses a fresh 6 × 3 canvas. Overwriting either half of a full-width character must
    // also redraw its other half. For example, 国 at column 0 covers 中's first half at column 1, so
    // 中's tail at column 2 is redrawn too.
    for (const auto &c : cases) {
        RenderedCanvas r(6, 3);
        if (c.first)
            r.canvas.thDrawChar(QString::fromUtf8(c.first).at(0).unicode(), 1, 1);
        // Discarding the touched area here means the check below sees only the second draw.
        r.renderer.takeTouched();
        const QImage before = r.surface.image().copy();
        r.canvas.thDrawChar(QString::fromUtf8(c.ch).at(0).unicode(), c.col, 1);
        const QRect changed = changedPixels(before, r.surface.image());
        EXPECT_FALSE(changed.isNull()) << c.name;
        // Both the pixels that really changed and the area the renderer reports must stay inside
        // the expected cells.
        EXPECT_TRUE(c.area.contains(changed)) << c.name;
        EXPECT_TRUE(c.area.contains(r.renderer.takeTouched())) << c.name;
    }
}

TEST(CanvasRendering, GlyphsSitCentredInTheirSpanWithoutSpilling)
{
    for (const char *utf8 : {"A", "W", "H", "#", "中", "国", "回", "★"}) {
        const char16_t ch = QString::fromUtf8(utf8).at(0).unicode();
        const int span = IsFullWidth(ch) ? 2 : 1;
        RenderedCanvas r(5, 3);
        r.canvas.thDrawChar(ch, 1, 1);
        const QRect ink = inkPixels(r.surface);
        ASSERT_FALSE(ink.isNull()) << utf8;
        EXPECT_TRUE(cellsArea(1, 1, span).contains(ink))
            << utf8 << " ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
        // The formula puts the advance box one pixel right of the span's
        // centre, so the ink's centre may sit up to two pixels off it.
        const double spanCentre = THCellWidth * (1 + span / 2.0) + 0.5;
        EXPECT_NEAR(ink.x() + ink.width() / 2.0, spanCentre, 2.0) << utf8;
        // For row 1 this is 16 × 1.5 + 0.5 = 24.5.
        const double rowCentre = THCellHeight * 1.5 + 0.5;
        EXPECT_NEAR(ink.y() + ink.height() / 2.0, rowCentre, 3.0) << utf8;
    }
}

TEST(CanvasRendering, RebuildingClearsThePicture)
{
    RenderedCanvas r(4, 2);
    r.canvas.thDrawChar(U'X', 0, 0);
    r.canvas.CreateCanvas(2, 1);
    // The rebuilt 2 × 1 canvas measures 2 × 9 + 1 = 19 by 16 + 1 = 17, and the earlier X leaves no
    // ink.
    EXPECT_EQ(r.surface.width(), 19);
    EXPECT_EQ(r.surface.height(), 17);
    EXPECT_TRUE(inkPixels(r.surface).isNull());
}

// On a screen of twice the density the canvas is drawn again at scale 2:
// cells, characters and the picture double while grid lines stay one pixel
// thin, and what the renderer reports as touched stays in canvas pixels.
TEST(CanvasRendering, AtScaleTwoCellsAndGlyphsDoubleWhileGridLinesStayThin)
{
    RenderedCanvas r(3, 2);
    r.canvas.thDrawChar(U'A', 2, 0);
    r.canvas.thDrawChar(U'中', 0, 1);
    const QRect inkAtOne = inkPixels(r.surface);
    r.renderer.setScale(2);
    r.canvas.redraw();
    // The redraw at scale 2 touched everything, so its area is discarded before the later check.
    r.renderer.takeTouched();

    // The physical pixel size is twice 28 × 33, while the device-independent size stays 28 × 33.
    ASSERT_EQ(r.surface.width(), 56);
    ASSERT_EQ(r.surface.height(), 66);
    EXPECT_EQ(r.surface.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(r.surface.image().deviceIndependentSize(), QSizeF(28, 33));
    // Around the empty cells (0, 0) and (1, 0).
    for (int y = 0; y <= 32; ++y)
        for (int x : {0, 18})
            EXPECT_EQ(r.surface.pixel(x, y), kGrid) << x << "," << y;
    for (int x = 0; x <= 36; ++x)
        EXPECT_EQ(r.surface.pixel(x, 0), kGrid) << x;
    // Beside the lines, the empty cells are white: a line two pixels wide
    // would be a plain canvas enlarged.
    for (const QPoint p : {QPoint(1, 8), QPoint(17, 8), QPoint(19, 8), QPoint(8, 1), QPoint(8, 31), QPoint(37, 33)})
        EXPECT_EQ(r.surface.pixel(p.x(), p.y()), kWhite) << p.x() << "," << p.y();

    const QRect ink = inkPixels(r.surface);
    // The ink stays clear of the last pixel column and row, where the outer border lines lie.
    EXPECT_TRUE(QRect(0, 0, 55, 65).contains(ink));
    EXPECT_NEAR(ink.center().x(), 2 * inkAtOne.center().x(), 4);
    EXPECT_NEAR(ink.center().y(), 2 * inkAtOne.center().y(), 4);
    // The cells keep their characters across the scale change; at() takes the row first, then the
    // column.
    EXPECT_EQ(r.canvas.THCells().at(0, 2).Char, U'A');
    EXPECT_EQ(r.canvas.THCells().at(1, 0).Char, U'中');

    const QImage before = r.surface.image().copy();
    r.canvas.thDrawChar(U'B', 1, 0);
    // In physical pixels, cell (1, 0) spans x 18 to 36 and y 0 to 32.
    EXPECT_TRUE(QRect(18, 0, 19, 33).contains(changedPixels(before, r.surface.image())));
    // The touched area stays in canvas pixels: cellsArea(1, 0) is QRect(9, 0, 10, 17).
    EXPECT_EQ(r.renderer.takeTouched(), cellsArea(1, 0));
}
