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

    // Four writes: the opening lines with the title, the style block, the
    // body line and the start of the frame list.
    static QStringList head(const AnimationPageSettings &settings);
    // Two writes: the end of the frame list with the script, and the form
    // with the text area.
    static QStringList tail(const AnimationPageSettings &settings);
};

} // namespace animation
