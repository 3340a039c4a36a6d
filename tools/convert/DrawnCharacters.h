#pragma once

// The characters a BMP or PNG conversion draws, asked of the font before
// the run: those the font cannot draw are drawn in a fallback font (said on
// standard error), and a run some of whose characters no installed font
// draws is refused rather than written with blanks.

#include "ConvertOptions.h"

#include <QString>

namespace convert {

// The characters of the gray set, the custom text or the random mode's
// pool, each once; empty for shape matching, whose symbols the engine draws
// itself.
QString DrawnCharacters(const ConvertOptions &options, const QString &graySet, const QString &customText);

// Notes a fallback on standard error; returns the reason to refuse the run,
// or "" when every character can be drawn.
QString CheckDrawnCharacters(const ConvertOptions &options, const QString &graySet, const QString &customText);

} // namespace convert
