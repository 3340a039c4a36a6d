#include "LiteralWordArtGrid.h"

#include "ErrorNumber.h"
#include "FixtureFonts.h"

#include "wordart/engine/modWordArt.h"

#include <platform/Cp936.h>
#include <platform/Surface.h>

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QStringList>

namespace wordart {
namespace {

struct Style {
    double points;
    bool bold;
    bool italic;
};

QString describe(const QString &font, const Style &s, const QString &text)
{
    return QStringLiteral("%1 %2pt%3%4 \"%5\"")
        .arg(font)
        .arg(s.points)
        .arg(s.bold ? QStringLiteral(" bold") : QString())
        .arg(s.italic ? QStringLiteral(" italic") : QString())
        .arg(text);
}

int inkCount(const WZGrid &grid)
{
    int ink = 0;
    for (int y = 0; y <= grid.H(); ++y)
        for (int x = 0; x <= grid.W(); ++x)
            ink += grid.at(x, y).Ink;
    return ink;
}

std::string firstDifference(const WZGrid &a, const WZGrid &b)
{
    for (int y = 0; y <= a.H(); ++y)
        for (int x = 0; x <= a.W(); ++x)
            if (a.at(x, y).CharIndex != b.at(x, y).CharIndex || a.at(x, y).Ink != b.at(x, y).Ink)
                return QStringLiteral("first difference at (%1, %2): CharIndex %3 / %4, Ink %5 / %6")
                    .arg(x)
                    .arg(y)
                    .arg(a.at(x, y).CharIndex)
                    .arg(b.at(x, y).CharIndex)
                    .arg(a.at(x, y).Ink)
                    .arg(b.at(x, y).Ink)
                    .toStdString();
    return {};
}

// The grid from one drawing and measured prefixes is the grid from drawing
// and rereading every prefix, cell for cell.
TEST(RenderWordArtGrid, EqualsDrawingEveryPrefix)
{
    const QStringList fonts = {QStringLiteral("Courier New"), QStringLiteral("Liberation Serif"),
                               QStringLiteral("DejaVu Sans"), QStringLiteral("SimSun"),
                               QStringLiteral("WenQuanYi Micro Hei")};
    const QStringList texts = {QStringLiteral("VantrelSoft"), QStringLiteral("a b  c "), QString::fromUtf8("中文 Word"),
                               QStringLiteral("AV"), QStringLiteral("WAVE To Yay"), QStringLiteral("x"),
                               // ligatures, other alphabets, combining accents, joined and
                               // stacked scripts, a character beyond 16 bits, line breaks
                               QStringLiteral("office fjord"), QString::fromUtf8("Ωμέγα Жук"),
                               QString::fromUtf8("re\u0301sume\u0301"), QString::fromUtf8("سلام لا"),
                               QString::fromUtf8("a\U0001F600b"), QString::fromUtf8("مرحبا بالعالم"),
                               QString::fromUtf8("x\u0301\u0323\u0302y\u0308\u0301z"), QString::fromUtf8("สวัสดีครับ"),
                               QString::fromUtf8("Tea for AVA"), QStringLiteral("Two\r\nlines\nAV\r")};
    const Style styles[] = {{4, false, false}, {10.5, false, false}, {10.5, true, false},
                            {21, false, true}, {36, true, true},     {72, false, false}};
    platform::Surface fast;
    platform::Surface literal;
    for (const QString &font : fonts) {
        for (const Style &style : styles) {
            fast.setFont(font, style.points, style.bold, style.italic);
            for (const QString &text : texts) {
                SCOPED_TRACE(describe(font, style, text).toStdString());
                // Drawn in the face the engine settles on.
                literal.setFont(font, style.points, style.bold, style.italic && !DrawsUpright(fast, text));
                WZGrid expected;
                WZGrid actual;
                ASSERT_EQ(errorNumberOf([&] { testing::LiteralWordArtGrid(literal, text, expected); }), 0);
                ASSERT_EQ(errorNumberOf([&] { RenderWordArtGrid(fast, text, actual); }), 0);
                ASSERT_EQ(actual.W(), expected.W());
                ASSERT_EQ(actual.H(), expected.H());
                EXPECT_TRUE(actual == expected) << firstDifference(actual, expected);
                EXPECT_GT(inkCount(actual), 0);
                EXPECT_EQ(fast.fontItalic(), style.italic);
            }
        }
    }
}

// Glyphs too large for the glyph cache are filled a few at a time; the
// pixels are those of one drawing of the whole text, overhangs and kerning
// included.
TEST(RenderWordArtGrid, LongTextInLargeGlyphsHasTheInkOfOneDrawing)
{
    QString words;
    for (int i = 0; i < 12; ++i)
        words += QStringLiteral("WAVE fjord ");
    const QStringList cases = {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Sans"),
                               // a second line: drawn whole, as the surface lays out lines
                               QStringLiteral("Liberation Serif\n")};
    for (const Style &style : {Style{72, false, false}, Style{60, true, true}}) {
        for (QString font : cases) {
            const QString text = font.endsWith(u'\n') ? QStringLiteral("\r\n") + words : words;
            font = font.trimmed();
            SCOPED_TRACE(describe(font, style, text.left(8)).toStdString());
            platform::Surface surface;
            surface.setFont(font, style.points, style.bold, style.italic);
            WZGrid grid;
            RenderWordArtGrid(surface, text, grid);
            platform::Surface whole(grid.W() + 600, grid.H() + 200);
            whole.setFont(font, style.points, style.bold, style.italic);
            whole.setTextAntialiasing(false);
            whole.clear();
            whole.drawText(20, 20, text);
            int differences = 0;
            for (int y = 0; y <= grid.H(); ++y)
                for (int x = 0; x <= grid.W(); ++x)
                    differences += grid.at(x, y).Ink != (whole.pixel(20 + x, 20 + y) == 0 ? 1 : 0);
            EXPECT_EQ(differences, 0);
            EXPECT_GT(inkCount(grid), 0);
        }
    }
}

// Joined letters take wider forms at the end of a prefix than inside the
// word, and some families have them in no italic face: the words still
// come out, in every installed family, upright or slanted.
// The families scripts/install-deps.sh installs and the symbol font the
// tests bring: a joined script leaves ink in each, upright or italic, drawn
// in a fallback where the font has none of it.
TEST(RenderWordArtGrid, JoinedScriptDrawsInEveryFamilyTheProjectInstalls)
{
    ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
    const QString text = QString::fromUtf8("سلام لا");
    const QStringList families = {
        QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),  QStringLiteral("Liberation Mono"),
        QStringLiteral("DejaVu Sans"),     QStringLiteral("DejaVu Sans Mono"), QStringLiteral("WenQuanYi Micro Hei"),
        QStringLiteral("Garuda"),          testsupport::kSymbolFixtureFamily};
    platform::Surface surface;
    for (const QString &family : families) {
        ASSERT_TRUE(QFontDatabase::hasFamily(family)) << family.toStdString();
        for (const bool italic : {false, true}) {
            SCOPED_TRACE(describe(family, Style{21, false, italic}, text).toStdString());
            surface.setFont(family, 21, false, italic);
            WZGrid grid;
            platform::TextFont drawn;
            ASSERT_EQ(errorNumberOf([&] { drawn = RenderWordArtGrid(surface, text, grid); }), 0);
            EXPECT_GT(inkCount(grid), 0);
            EXPECT_EQ(drawn.fallback.isEmpty(), family != testsupport::kSymbolFixtureFamily);
            EXPECT_EQ(surface.fontName(), family);
            EXPECT_EQ(surface.fontItalic(), italic);
        }
    }
}

// A symbol font has no fallback of its own: the words it cannot draw are
// drawn in the display font, else any installed family that has them, and
// the caller learns which; words no installed font has are refused before
// anything is drawn.
TEST(RenderWordArtGrid, WordsTheFontCannotDrawAreDrawnInAFallbackOrRefused)
{
    ASSERT_TRUE(testsupport::LoadSymbolFixtureFont());
    platform::Surface surface;
    surface.setFont(testsupport::kSymbolFixtureFamily, 21);
    WZGrid grid;
    const platform::TextFont own = RenderWordArtGrid(surface, QStringLiteral("AB"), grid, QStringLiteral("DejaVu Sans"));
    EXPECT_TRUE(own.fallback.isEmpty());
    EXPECT_GT(inkCount(grid), 0);

    const struct {
        QString text;
        QString display;
    } cases[] = {
        {QString::fromUtf8("中文"), QStringLiteral("WenQuanYi Micro Hei")},
        {QString::fromUtf8("中文"), QString()},
        {QString::fromUtf8("A مرحبا\r\nB"), QStringLiteral("DejaVu Sans")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " / " + c.display.toStdString());
        const platform::TextFont drawn = RenderWordArtGrid(surface, c.text, grid, c.display);
        EXPECT_FALSE(drawn.fallback.isEmpty());
        if (!c.display.isEmpty()) {
            EXPECT_EQ(drawn.fallback, c.display);
        }
        EXPECT_GT(inkCount(grid), 0);
        EXPECT_EQ(surface.fontName(), testsupport::kSymbolFixtureFamily);
        // The same grid as drawing in the fallback itself.
        platform::Surface plain;
        plain.setFont(drawn.fallback, 21);
        WZGrid expected;
        RenderWordArtGrid(plain, c.text, expected);
        EXPECT_EQ(firstDifference(grid, expected), std::string());
    }

    for (const QString &family : {testsupport::kSymbolFixtureFamily, QStringLiteral("Liberation Sans")}) {
        SCOPED_TRACE(family.toStdString());
        surface.setFont(family, 21);
        WZGrid kept(2, 2);
        try {
            RenderWordArtGrid(surface, QStringLiteral("A") + testsupport::kTextNoFontHas, kept, QStringLiteral("DejaVu Sans"));
            ADD_FAILURE() << "drawn";
        } catch (const UndrawableText &undrawable) {
            EXPECT_EQ(undrawable.characters(), testsupport::kTextNoFontHas);
        }
        EXPECT_EQ(kept.W(), 2);
        EXPECT_EQ(surface.fontName(), family);
    }
}

// Art past the cell limit is refused as an overflow before its picture or
// grid is allocated; the window and the tool report it.
TEST(RenderWordArtGrid, ArtPastTheCellLimitIsRefusedBeforeAllocating)
{
    platform::Surface surface;
    surface.setFont(QStringLiteral("Liberation Serif"), 72);
    const int widthBefore = surface.width();
    WZGrid grid(3, 3);
    for (const QString &text : {QString(120000, QLatin1Char('W')), QString(4000000, QLatin1Char('.'))}) {
        EXPECT_EQ(errorNumberOf([&] { RenderWordArtGrid(surface, text, grid); }), 6);
        EXPECT_EQ(surface.width(), widthBefore);
    }
    // Smaller art of the same font is made as usual.
    surface.setFont(QStringLiteral("Liberation Serif"), 4);
    RenderWordArtGrid(surface, QString(2000, QLatin1Char('W')), grid);
    EXPECT_LE((qint64(grid.W()) + 1) * (grid.H() + 1), kWordArtMaxCells);
    EXPECT_GT(inkCount(grid), 0);
}

// Kerning makes a prefix narrower than the sum of its characters, which is
// why the engine measures prefixes instead of adding advances.
TEST(RenderWordArtGrid, KernedPairIsNarrowerThanItsCharacters)
{
    platform::Surface surface;
    surface.setFont(QStringLiteral("Liberation Serif"), 36);
    surface.setTextAntialiasing(false);
    EXPECT_LT(surface.textWidth(QStringLiteral("AV")),
              surface.textWidth(QStringLiteral("A")) + surface.textWidth(QStringLiteral("V")));
}

TEST(RenderWordArtGrid, ColumnsBelongToTheCharacterWhoseAdvanceCoversThem)
{
    platform::Surface surface;
    surface.setFont(QStringLiteral("Courier New"), 10.5);
    WZGrid grid;
    RenderWordArtGrid(surface, QStringLiteral("a b"), grid);
    const int advance = surface.textWidth(QStringLiteral("a"));
    ASSERT_EQ(grid.W(), 3 * advance);
    ASSERT_EQ(grid.H(), surface.lineHeight());
    for (int y = 0; y <= grid.H(); ++y) {
        EXPECT_EQ(grid.at(0, y).CharIndex, 1);
        EXPECT_EQ(grid.at(advance, y).CharIndex, 1);
        EXPECT_EQ(grid.at(advance + 1, y).CharIndex, 2);
        EXPECT_EQ(grid.at(2 * advance, y).CharIndex, 2);
        EXPECT_EQ(grid.at(2 * advance + 1, y).CharIndex, 3);
        // The blank leaves its columns without ink.
        for (int x = advance + 1; x < 2 * advance; ++x)
            EXPECT_EQ(grid.at(x, y).Ink, 0) << x << "," << y;
    }

    RenderWordArtGrid(surface, QStringLiteral("W"), grid);
    for (int x = 0; x <= grid.W(); ++x)
        EXPECT_EQ(grid.at(x, grid.H() / 2).CharIndex, 1);
}

// Follow over a Chinese character: its ink cells take the character, its
// other cells U+3000, so every row shows the same width.
TEST(RenderWordArtGrid, FollowWithChineseGivesRowsOfEqualDisplayWidth)
{
    const QString text = QString::fromUtf8("中A");
    for (const QString &font : {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Courier New")}) {
        SCOPED_TRACE(font.toStdString());
        platform::Surface surface;
        surface.setFont(font, 21);
        WZGrid grid;
        RenderWordArtGrid(surface, text, grid);
        const std::optional<QString> art =
            ComposeWordArt(grid, text, WordArtEffect::Follow, QStringLiteral("*"), QStringLiteral("#"), QString());
        ASSERT_TRUE(art.has_value());
        QStringList rows = art->split(QStringLiteral("\r\n"));
        ASSERT_EQ(rows.takeLast(), QString());
        ASSERT_EQ(rows.size(), grid.H() + 1);
        const qsizetype width = platform::cp936::encode(rows[0]).size();
        bool sawChinese = false;
        for (const QString &row : rows) {
            EXPECT_EQ(platform::cp936::encode(row).size(), width);
            sawChinese = sawChinese || row.contains(QChar(0x4E2D));
            for (int x = 0; x <= grid.W(); ++x) {
                if (grid.at(x, 0).CharIndex == 1)
                    EXPECT_TRUE(row[x] == QChar(0x4E2D) || row[x] == QChar(0x3000));
                else
                    EXPECT_TRUE(row[x] == u'A' || row[x] == u' ');
            }
        }
        EXPECT_TRUE(sawChinese);
    }
}

} // namespace
} // namespace wordart
