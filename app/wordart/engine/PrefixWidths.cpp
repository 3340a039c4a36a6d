#include "wordart/engine/PrefixWidths.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace wordart {

namespace {

// Characters of scripts whose only effect on a neighbour is pair kerning,
// which the font puts on the advance of the pair's first character.
bool isSimpleCharacter(const QString &ch)
{
    if (ch.size() != 1)
        return false;
    const QChar c = ch[0];
    if (c.isMark() || c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate())
        return false;
    switch (c.script()) {
    case QChar::Script_Common:
    case QChar::Script_Latin:
    case QChar::Script_Greek:
    case QChar::Script_Cyrillic:
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// Rounded as the font metrics round a measured text.
int rounded(qreal width) { return static_cast<int>(std::floor(width + 0.5)); }

// Advances of short texts; a long text repeats the same few again and again.
class AdvanceCache {
public:
    explicit AdvanceCache(const QFont &font) : metrics_(font) {}

    qreal of(const QString &text)
    {
        auto it = cache_.constFind(text);
        if (it == cache_.cend())
            it = cache_.insert(text, metrics_.horizontalAdvance(text));
        return *it;
    }

private:
    QFontMetricsF metrics_;
    QHash<QString, qreal> cache_;
};

// Kerned prefixes from one shaping of the whole text. In the text, every
// character up to the (n-1)th advances as in the prefix of n characters
// (the kerning between n-1 and n is in both); the nth advances as it does
// alone, as nothing follows it. Holds for left-to-right text of simple
// characters each drawn as one glyph: no ligatures, no joining.
std::optional<std::vector<int>> fromOneShaping(const QFont &font, const QString &text, const QStringList &chars)
{
    for (const QString &ch : chars)
        if (!isSimpleCharacter(ch))
            return std::nullopt;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return std::nullopt;
    line.setLineWidth(1e9);
    layout.endLayout();
    // One glyph per character, left to right: the glyphs' positions in
    // ascending order are the characters' left edges.
    std::vector<qreal> lefts;
    lefts.reserve(static_cast<std::size_t>(chars.size()));
    for (const QGlyphRun &run : layout.glyphRuns())
        for (const QPointF &p : run.positions())
            lefts.push_back(p.x());
    if (lefts.size() != static_cast<std::size_t>(chars.size()))
        return std::nullopt;
    std::sort(lefts.begin(), lefts.end());
    if (!lefts.empty() && lefts.front() != 0)
        return std::nullopt;

    QFontMetricsF metrics(font);
    QHash<char16_t, qreal> alone;
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(chars.size()));
    for (int i = 0; i < chars.size(); ++i) {
        const QChar c = chars[i][0];
        auto it = alone.constFind(c.unicode());
        if (it == alone.cend())
            it = alone.insert(c.unicode(), metrics.horizontalAdvance(c));
        widths.push_back(rounded(lefts[static_cast<std::size_t>(i)] + *it));
    }
    return widths;
}

// Any script: prefix n is prefix n-1 plus what its last character adds after
// the few characters before it. Shaping (joining, ligatures, marks, kerning)
// reaches only that far, so each step measures two short texts.
std::vector<int> fromShortWindows(const QStringList &chars, AdvanceCache &advances)
{
    constexpr qsizetype kContext = 3;
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(chars.size()));
    qreal width = 0;
    for (qsizetype n = 0; n < chars.size(); ++n) {
        const qsizetype first = std::max<qsizetype>(0, n - kContext);
        QString before;
        for (qsizetype i = first; i < n; ++i)
            before += chars[i];
        const QString window = before + chars[n];
        width = first == 0 ? advances.of(window) : width + advances.of(window) - advances.of(before);
        widths.push_back(rounded(width));
    }
    return widths;
}

} // namespace

std::vector<int> MeasurePrefixWidths(const QFont &font, const QString &text, const QStringList &chars)
{
    if (std::optional<std::vector<int>> widths = fromOneShaping(font, text, chars))
        return *std::move(widths);
    AdvanceCache advances(font);
    return fromShortWindows(chars, advances);
}

} // namespace wordart
