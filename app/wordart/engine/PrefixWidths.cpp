#include "wordart/engine/PrefixWidths.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>

#include <cmath>
#include <optional>
#include <unordered_map>

namespace wordart {

namespace {

// Scripts whose characters keep their own advance whatever stands beside
// them, unless the font kerns or joins them (checked below).
bool isSimpleCharacter(const QString &ch)
{
    if (ch.size() != 1)
        return false;
    const QChar c = ch[0];
    if (c.isMark() || c.category() == QChar::Other_Control || c.isSurrogate())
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

// Prefix widths from one shaping of the whole text. They equal the widths
// of the prefixes measured alone only when no character changes another's
// advance: every character advances in the text exactly as it does alone.
// Kerning, ligatures and joined scripts give nothing.
std::optional<std::vector<int>> accumulatedWidths(const QFont &font, const QString &text, const QStringList &chars)
{
    for (const QString &ch : chars)
        if (!isSimpleCharacter(ch))
            return std::nullopt;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid())
        return std::nullopt;
    line.setLineWidth(1e9);
    layout.endLayout();

    const QFontMetricsF metrics(font);
    std::unordered_map<char16_t, qreal> alone;
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(chars.size()));
    qreal previous = line.cursorToX(0);
    if (previous != 0)
        return std::nullopt;
    for (int i = 0; i < chars.size(); ++i) {
        const QChar c = chars[i][0];
        auto it = alone.find(c.unicode());
        if (it == alone.end())
            it = alone.emplace(c.unicode(), metrics.horizontalAdvance(c)).first;
        const qreal x = line.cursorToX(i + 1);
        if (x - previous != it->second)
            return std::nullopt;
        // Rounded as the font metrics round a measured text.
        widths.push_back(static_cast<int>(std::floor(x + 0.5)));
        previous = x;
    }
    return widths;
}

} // namespace

std::vector<int> MeasurePrefixWidths(const QFont &font, const QString &text, const QStringList &chars)
{
    if (std::optional<std::vector<int>> widths = accumulatedWidths(font, text, chars))
        return *std::move(widths);
    const QFontMetrics metrics(font);
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(chars.size()));
    QString prefix;
    prefix.reserve(text.size());
    for (const QString &ch : chars) {
        prefix += ch;
        widths.push_back(metrics.horizontalAdvance(prefix));
    }
    return widths;
}

} // namespace wordart
