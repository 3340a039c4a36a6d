#pragma once

// Which font draws a text. Qt draws a character the chosen font lacks in
// another installed font, except for symbol fonts (an MS-Symbol character
// map, or "symbol" in a Type 1 or CFF family name): there a missing
// character becomes glyph 0 and draws nothing. A character no installed font
// has draws nothing, or a box, in any font. Every place that draws a user's
// text in a user's font asks here first, so the text is drawn or refused,
// never left blank.

#include <platform/Export.h>

#include <QFont>
#include <QString>

namespace platform {

struct TextFont {
    // The font to draw with: the chosen one, or the fallback at the chosen
    // size and weight (upright when no italic face draws the text).
    QFont font;
    // The family drawn instead of the chosen font (the chosen family itself
    // when only its upright face draws the text); empty when the chosen font
    // draws the whole text.
    QString fallback;
    // The characters (each once, in order) that the chosen font does not
    // draw, when there is a fallback; else those that no installed family
    // draws, and then the text cannot be drawn.
    QString missing;

    bool drawable() const { return fallback.isEmpty() ? missing.isEmpty() : true; }
};

// The characters of text (each once, in order) that font, with the
// fallbacks Qt gives it, draws as glyph 0. Blanks, line breaks and other
// characters without ink are not asked for. Needs a GUI application.
PLATFORM_EXPORT QString UndrawnCharacters(const QFont &font, const QString &text);

// The font that draws all of text: `chosen` when it does; else
// `displayFamily` (the program's display font, when given) at the chosen
// size, weight and slant; else the desktop's general font; else the first
// installed family, by name, that does; for an italic font that none of
// these draws, the same again upright. Symbol families never stand in.
// Needs a GUI application.
PLATFORM_EXPORT TextFont FontForText(const QFont &chosen, const QString &text,
                                     const QString &displayFamily = QString());

// Characters for a message: "'中文' (U+4E2D U+6587)", the code points
// showing also what cannot be seen; long lists end in "...".
PLATFORM_EXPORT QString DescribeCharacters(const QString &characters);

} // namespace platform
