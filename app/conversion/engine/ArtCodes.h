#pragma once

// The conversion's codes as the engine takes them: the output format and
// the character mode, parsed once where a window or tool hands them over.

#include <QString>
#include <QStringView>

#include <optional>

namespace conversion {

// Terminal text (Ansi) and PNG are the command-line tool's; the window
// offers the other four.
enum class ArtFormat { Html, Rtf, Txt, Bmp, Ansi, Png };

// "HTML", "RTF", "TXT", "BMP", "ANSI", "PNG" in any case; nullopt for others.
std::optional<ArtFormat> ParseArtFormat(QStringView name);
QString ArtFormatName(ArtFormat format);

// Where the rows of the art stand on the page.
enum class ArtAlignment { Center, Left, Right };

// "center", "left", "right" in any case; nullopt for others.
std::optional<ArtAlignment> ParseArtAlignment(QStringView code);
// "center", "left" or "right".
QString ArtAlignmentCode(ArtAlignment alignment);

// What fills a cell outside gray mode: the custom text or one of the
// random pools. None draws no cell text (gray mode, or an unknown code).
// Shape matches a symbol and its two colours to each cell's patch of the
// picture.
enum class CharMode { None, User, RandomNumbers, RandomLetters, RandomLowercase, RandomUppercase, Binary, Hex, Shape };

// "user", "rn", "rl", "rll", "rlu", "bn", "hn", "shape" in any case; None otherwise.
CharMode ParseCharMode(QStringView code);
// The code of a random mode's pool ("rn", ...); "" for None, User and Shape.
QString CharModeCode(CharMode mode);

} // namespace conversion
