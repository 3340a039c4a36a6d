#pragma once

// Which symbols the shape mode may choose from, parsed once where a window
// or tool hands the choice over.

#include <QString>
#include <QStringView>

#include <optional>

namespace conversion {

enum class ShapeSymbols { Ascii, Blocks, Braille, All };

// "ascii", "blocks", "braille", "all" in any case; nullopt for others.
std::optional<ShapeSymbols> ParseShapeSymbols(QStringView name);
// "ascii", "blocks", "braille" or "all".
QString ShapeSymbolsName(ShapeSymbols symbols);

// True for the sets with ASCII symbols, whose shapes come from the art's
// font (and so need a GUI application).
inline bool UsesFont(ShapeSymbols symbols) { return symbols == ShapeSymbols::Ascii || symbols == ShapeSymbols::All; }

} // namespace conversion
