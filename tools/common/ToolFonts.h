#pragma once

// Included as "tools/common/ToolFonts.h".

#include <QString>

namespace tools {

// The family that drawing in `name` really uses (without a foundry suffix),
// when no installed family has the name (platform::Fonts::installed) and
// what stands in is not one of the substitutes the program maps it to; ""
// otherwise. Needs a GUI application (the font database).
QString FallbackFontFamily(const QString &name, bool bold, bool italic);

// "tool: font 'NAME' is not installed; drawing with 'FAMILY'" on standard
// error when the font falls back. The art is still made.
void NoteFontFallback(const QString &tool, const QString &name, bool bold, bool italic);

// "tool: font 'NAME' cannot draw CHARACTERS; drawing them with 'FAMILY'"
// on standard error, for a fallback the drawing took.
void NoteCharacterFallback(const QString &tool, const QString &name, const QString &characters,
                           const QString &family);

// "no installed font can draw CHARACTERS", the reason a run is refused.
QString NoFontDrawsMessage(const QString &characters);

} // namespace tools
