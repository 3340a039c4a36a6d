// Pictures of character art in a font that cannot draw the characters: a
// symbol font (the test's own) has no fallback in Qt, so its missing
// characters would leave the picture blank.

#include "FixtureFonts.h"
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QFile>
#include <QHash>
#include <QImage>

namespace {

// Pixels not of the picture's most common colour.
qsizetype inkOf(const QImage &picture)
{
    // Tallies every pixel by colour and treats the most common colour as the background, so the
    // ink is all the rest. For example, a 10 x 10 picture with 80 black and 20 white pixels gives
    // 100 - 80 = 20, and a picture of a single colour gives 0.
    QHash<QRgb, qsizetype> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    qsizetype most = 0;
    for (const qsizetype count : counts)
        most = std::max(most, count);
    return qsizetype(picture.width()) * picture.height() - most;
}

TEST(ConvertFallbackFont, CharactersTheFontCannotDrawAreDrawnInAFallbackOrRefused)
{
    // The symbol font has to be visible to the spawned tool before any run. Without it, a fallback
    // could not be told from a blank picture, so the test stops here.
    ASSERT_TRUE(testsupport::InstallSymbolFixtureFontForPrograms());
    const QString dir = MakeToolFolder(QStringLiteral("fallback-font"));
    ASSERT_FALSE(dir.isEmpty());
    const QString input = dir + QStringLiteral("/in.bmp");
    const QStringList font = {QStringLiteral("--font"), testsupport::kSymbolFixtureFamily, QStringLiteral("--size=12")};
    // This is the start of the single warning line, where %1 takes the missing characters. It
    // stops at the quote that opens the fallback family's name, because that name depends on the
    // fonts installed.
    const QString note = QStringLiteral("gmr-convert: font '") + testsupport::kSymbolFixtureFamily +
                         QStringLiteral("' cannot draw %1; drawing them with '");

    // The font's own characters need no fallback.
    const QString own = dir + QStringLiteral("/own.bmp");
    // This baseline uses "AB", which the symbol font draws itself, so no warning is expected and
    // the picture must still have ink.
    const ToolRun plain = RunConvert(font + QStringList{QStringLiteral("--mode=user"), QStringLiteral("--text=AB"),
                                                        input, own});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.constData();
    EXPECT_TRUE(plain.err.isEmpty()) << plain.err.constData();
    EXPECT_GT(inkOf(QImage(own)), 0);

    // Each case gives the output name (its extension picks the format), the extra arguments, and
    // the characters the warning must name. An empty string leaves those characters to the tool's
    // own set.
    const struct {
        const char *name;
        QStringList arguments;
        QString missing;
    } cases[] = {
        {"chinese.bmp", {QStringLiteral("--mode=user"), QString::fromUtf8("--text=中文")}, QString::fromUtf8("中文")},
        {"arabic.png", {QStringLiteral("--mode=user"), QString::fromUtf8("--text=سلام")}, QString::fromUtf8("سلام")},
        // The set and the pool in the tool's own order.
        {"gray.bmp", {QStringLiteral("--mode=gray"), QStringLiteral("--gray-chars=MN:.")}, QString()},
        {"digits.png", {QStringLiteral("--mode=rn")}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString output = dir + u'/' + QLatin1String(c.name);
        const ToolRun run = RunConvert(font + c.arguments + QStringList{input, output});
        ASSERT_EQ(run.exitCode, 0) << run.err.constData();
        const QString said = QString::fromUtf8(run.err);
        // Pads each code point to at least four upper-case hex digits and joins them with spaces,
        // as in the refusal message below, where 0x378 becomes "U+0378".
        const QString codes = [&] {
            QStringList points;
            for (const char32_t p : c.missing.toUcs4())
                points.append(QStringLiteral("U+%1").arg(uint(p), 4, 16, QLatin1Char('0')).toUpper());
            return points.join(u' ');
        }();
        // When no characters are named, only the prefix up to %1 plus a quote is checked, "…cannot
        // draw '". This confirms that the warning names this font without fixing which characters
        // of the set were missing.
        const QString expected = c.missing.isEmpty() ? note.left(note.indexOf(u'%')) + u'\''
                                                     : note.arg(QStringLiteral("'%1' (%2)").arg(c.missing, codes));
        EXPECT_TRUE(said.startsWith(expected)) << run.err.constData();
        // The warning is the one and only line on standard error.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.constData();
        // The fallback really drew something, rather than leaving the art empty.
        EXPECT_GT(inkOf(QImage(output)), 0) << "blank art";
    }

    // Characters no installed font has: refused, and no picture written.
    const QString refusedPath = dir + QStringLiteral("/refused.bmp");
    // The refusal happens with the symbol font and with an ordinary monospace font alike, so it
    // does not depend on which font was chosen.
    for (const QStringList &chosen : {font, QStringList{QStringLiteral("--font=Liberation Mono")}}) {
        SCOPED_TRACE(chosen.join(u' ').toStdString());
        const ToolRun refused = RunConvert(
            chosen + QStringList{QStringLiteral("--mode=user"), QStringLiteral("--text=A") + testsupport::kTextNoFontHas,
                                 input, refusedPath});
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.err, "gmr-convert: no installed font can draw '\xcd\xb8\xcd\xb9' (U+0378 U+0379)\n");
        // Exit 1 alone is not enough: the output path must not exist at all.
        EXPECT_FALSE(QFile::exists(refusedPath));
    }
}

} // namespace
