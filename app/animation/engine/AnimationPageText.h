#pragma once

// The fixed text of an animation page around its frames: the head, written
// before the first frame, and the tail that ends the frame list and holds
// the script that plays it. Each block is one write; the writer adds the
// CR LF that ends its last line.

#include "animation/engine/AnimationPageSettings.h"

#include <QString>
#include <QStringList>

namespace animation {

class AnimationPageText {
public:
    // The page's caption as the title shows it: trimmed of blanks, the
    // default title when nothing is left, and "&", "<", ">" escaped.
    static QString title(const QString &caption);
    // The maker's web address of the generator line.
    static QString makerAddress();

    // Whether a font name can stand in the page's style as it is: nothing
    // in it can end the declaration, the rule or the style element (none
    // of the characters of unsafeFontCharacters(), no control character).
    static bool isSafeFontName(const QString &name);
    // The refused characters as a message shows them: ; { } < > " '
    static QString unsafeFontCharacters();
    // The first value of settings that the page could not hold without
    // changing its structure ("font name", "line height", ...), or "" when
    // the page can be written. The writer refuses such settings; the
    // window and the tool refuse them first, with their own messages.
    static QString unsafeSetting(const AnimationPageSettings &settings);

    // Four writes: the opening lines with the title, the style block, the
    // body line and the start of the frame list.
    static QStringList head(const AnimationPageSettings &settings);
    // Two writes: the end of the frame list with the script, and the form
    // with the text area.
    static QStringList tail(const AnimationPageSettings &settings);
};

} // namespace animation
