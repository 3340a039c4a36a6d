#pragma once

// Orders a gray character set by the ink each character leaves when drawn,
// most ink (darkest) first, as the windows that edit a set do.

#include <QString>

namespace common {

class GrayCharSorter {
public:
    // Black pixels of c drawn at (1, 1) in "MS Sans Serif" at 14 points,
    // counted within the character's width and height.
    int ink(QChar c);
    // Most ink first; equal ink by code, higher code first. Duplicates stay.
    QString sorted(const QString &set);
};

} // namespace common
