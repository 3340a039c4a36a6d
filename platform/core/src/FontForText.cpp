#include <platform/FontForText.h>

#include <platform/Fonts.h>

#include <QFontDatabase>
#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Characters that leave no ink, so no font needs to have them.
bool needsNoGlyph(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return QChar::isSpace(c) || category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
}

bool hasGlyphZero(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {}
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::any_of(runs.cbegin(), runs.cend(), [](const QGlyphRun &run) {
        const QList<quint32> glyphs = run.glyphIndexes();
        return std::find(glyphs.cbegin(), glyphs.cend(), 0u) != glyphs.cend();
    });
}

QFont like(const QFont &chosen, const QString &family)
{
    QFont font = chosen;
    font.setFamilies({family});
    return font;
}

// A symbol family only draws the characters of its own map, and gets no
// fallback for the rest.
bool isSymbolFamily(const QString &family)
{
    return QFontDatabase::writingSystems(family).contains(QFontDatabase::Symbol);
}

} // namespace

QString UndrawnCharacters(const QFont &font, const QString &text)
{
    // One layout of the whole text settles the usual case.
    if (!hasGlyphZero(font, text))
        return QString();
    QString undrawn;
    QSet<char32_t> asked;
    for (const char32_t c : text.toUcs4()) {
        if (needsNoGlyph(c) || asked.contains(c))
            continue;
        asked.insert(c);
        const QString one = QString::fromUcs4(&c, 1);
        if (hasGlyphZero(font, one))
            undrawn += one;
    }
    return undrawn;
}

TextFont FontForText(const QFont &chosen, const QString &text, const QString &displayFamily)
{
    TextFont result{chosen, QString(), UndrawnCharacters(chosen, text)};
    if (result.missing.isEmpty())
        return result;
    QStringList candidates;
    if (!displayFamily.isEmpty())
        candidates.append(displayFamily);
    // The desktop's own font before the rest, which come in name order.
    candidates.append(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    candidates.append(QFontDatabase::families());
    // Some scripts have no italic face anywhere: drawn upright, rather than
    // not at all, the chosen family first.
    std::vector<QFont> fonts;
    for (const QString &family : candidates)
        if (!isSymbolFamily(family) && !Fonts::sameFamily(family, chosen.family()))
            fonts.push_back(like(chosen, family));
    if (chosen.italic()) {
        const std::size_t slanted = fonts.size();
        QFont upright = chosen;
        upright.setItalic(false);
        fonts.push_back(upright);
        for (std::size_t i = 0; i < slanted; ++i) {
            fonts.push_back(fonts[i]);
            fonts.back().setItalic(false);
        }
    }
    // What no candidate draws: the characters to name when none will do.
    QString neverDrawn = result.missing;
    for (const QFont &font : fonts) {
        const QString undrawn = UndrawnCharacters(font, result.missing);
        if (undrawn.isEmpty() && UndrawnCharacters(font, text).isEmpty()) {
            result.font = font;
            result.fallback = font.family();
            return result;
        }
        QString still;
        for (const char32_t c : neverDrawn.toUcs4())
            if (undrawn.contains(QString::fromUcs4(&c, 1)))
                still += QString::fromUcs4(&c, 1);
        neverDrawn = still;
    }
    if (!neverDrawn.isEmpty())
        result.missing = neverDrawn;
    return result;
}

QString DescribeCharacters(const QString &characters)
{
    constexpr qsizetype kMostNamed = 16;
    const QList<uint> points = characters.toUcs4();
    QString shown;
    QStringList codes;
    for (qsizetype i = 0; i < points.size() && i < kMostNamed; ++i) {
        const auto point = static_cast<char32_t>(points[i]);
        shown += QString::fromUcs4(&point, 1);
        codes.append(QStringLiteral("U+%1").arg(points[i], 4, 16, QLatin1Char('0')).toUpper());
    }
    if (points.size() > kMostNamed) {
        shown += QStringLiteral("...");
        codes.append(QStringLiteral("..."));
    }
    return QStringLiteral("'%1' (%2)").arg(shown, codes.join(u' '));
}

} // namespace platform
