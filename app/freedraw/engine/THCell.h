#pragma once

// One cell of the character canvas. A half-width character fills one
// cell; a full-width character fills its cell and marks the next one of
// the row as its tail (the empty text).

#include <platform/Cp936.h>

#include <QString>

namespace freedraw {

// The tail of a full-width character: no character of its own.
inline constexpr char32_t kPairTail = 0xFFFFFFFFu;
inline constexpr char32_t kBlank = U' ';

struct THCell {
    char32_t Char = kBlank;
    bool Drawn = false;

    bool isTail() const { return Char == kPairTail; }
    // "" for a tail.
    QString text() const;
};

// Two bytes in code page 936. Characters outside the Basic Multilingual
// Plane cannot be encoded there and count as half-width.
inline bool IsFullWidth(char32_t ch)
{
    return ch < 0x10000 && platform::cp936::isDoubleByte(static_cast<char16_t>(ch));
}

inline QString THCell::text() const
{
    if (isTail())
        return QString();
    return QString::fromUcs4(&Char, 1);
}

// Appends ch to text; nothing for a tail.
inline void AppendChar(QString &text, char32_t ch)
{
    if (ch == kPairTail)
        return;
    if (QChar::requiresSurrogates(ch)) {
        text.append(QChar(QChar::highSurrogate(ch)));
        text.append(QChar(QChar::lowSurrogate(ch)));
    } else {
        text.append(QChar(static_cast<char16_t>(ch)));
    }
}

// The first character of text, or 0 when text is empty.
inline char32_t FirstChar(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

// Calls f with each character of text (a surrogate pair is one) until f
// returns false.
template <class F>
void ForEachChar(QStringView text, F f)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t ch = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ch = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!f(ch))
            return;
    }
}

} // namespace freedraw
