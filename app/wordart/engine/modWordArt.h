#pragma once

// Word art: words drawn in a font on a hidden surface, read back into a
// grid of ink and character positions, and written out with characters.

#include "wordart/engine/WZGrid.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Surface;
}

namespace wordart {

// In the order of the window's effect list.
enum class WordArtEffect { Striking = 0, Common = 1, Follow = 2, Cycle = 3, UpDown = 4, LeftRight = 5 };
inline constexpr int kEffectCount = 6;

enum class JointMode { None, Vertical, Horizontal };

// The characters of text as the grid counts them: a surrogate pair is one.
QStringList WordArtCharacters(const QString &text);

// Draws text on surface in the surface's font (name, size, bold, italic),
// without glyph smoothing, and fills grid. Throws gmr::Error (subscript out
// of range) when a prefix of text measures wider or taller than the whole
// text, as no grid can then hold it.
void RenderWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid);

// One line per grid row, each followed by CR LF; nothing for the Cycle
// effect with an empty cycle string.
std::optional<QString> ComposeWordArt(const WZGrid &grid, const QString &text, WordArtEffect effect,
                                      const QString &foreground, const QString &background,
                                      const QString &cycleString);

// The display text after art is joined to it.
QString JoinWordArt(const QString &displayText, const QString &art, JointMode mode);

} // namespace wordart
