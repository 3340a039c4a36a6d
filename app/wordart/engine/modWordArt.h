#pragma once

// Word art: words drawn in a font on a hidden surface, read back into a
// grid of ink and character positions, and written out with characters.

#include "wordart/engine/WZGrid.h"

#include <platform/FontForText.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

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

// The most cells a grid may have (its width times its height in pixels,
// one art character each); larger art is refused before it is drawn.
inline constexpr qint64 kWordArtMaxCells = qint64(1) << 24;

// True when the surface's font is italic and some glyphs of text are in no
// italic face while the upright faces have them.
bool DrawsUpright(const platform::Surface &surface, const QString &text);

// Some characters of the words are in no installed font: drawn, they would
// leave blanks.
class UndrawableText : public std::runtime_error {
public:
    explicit UndrawableText(QString characters)
        : std::runtime_error("no installed font draws some characters"), characters_(std::move(characters))
    {}
    // Each once, in order.
    const QString &characters() const { return characters_; }

private:
    QString characters_;
};

// The font the words are drawn in: the surface's font (upright when the
// text DrawsUpright) when it draws every character of text; else a font that
// does, displayFamily first (platform::FontForText). Not drawable when no
// installed font draws some characters.
platform::TextFont WordArtFont(const platform::Surface &surface, const QString &text,
                               const QString &displayFamily = QString());

// Draws text on surface in the surface's font (name, size, bold, italic),
// without glyph smoothing, and fills grid. A text that DrawsUpright is drawn
// upright; a text the font cannot draw wholly is drawn in the fallback of
// WordArtFont, and the surface gets its font back after. Returns the font
// decision. Throws UndrawableText (nothing drawn) when no installed font
// draws some characters, gmr::Error (overflow) when the art would pass
// kWordArtMaxCells or its picture cannot be allocated; the grid's own
// allocation may throw std::bad_alloc.
platform::TextFont RenderWordArtGrid(platform::Surface &surface, const QString &text, WZGrid &grid,
                                     const QString &displayFamily = QString());

// One line per grid row, each followed by CR LF; nothing for the Cycle
// effect with an empty cycle string.
std::optional<QString> ComposeWordArt(const WZGrid &grid, const QString &text, WordArtEffect effect,
                                      const QString &foreground, const QString &background, const QString &cycleString);

// The display text after art is joined to it.
QString JoinWordArt(const QString &displayText, const QString &art, JointMode mode);

} // namespace wordart
