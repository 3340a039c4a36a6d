/*
 * Converts between the symbol set and its lower-case name. Parsing ignores case and rejects other
 * names; naming gives the name parsing accepts.
 */
#include "conversion/engine/ShapeSymbols.h"

namespace conversion {

std::optional<ShapeSymbols> ParseShapeSymbols(QStringView name)
{
    if (name.compare(u"ascii", Qt::CaseInsensitive) == 0)
        return ShapeSymbols::Ascii;
    if (name.compare(u"blocks", Qt::CaseInsensitive) == 0)
        return ShapeSymbols::Blocks;
    if (name.compare(u"braille", Qt::CaseInsensitive) == 0)
        return ShapeSymbols::Braille;
    if (name.compare(u"all", Qt::CaseInsensitive) == 0)
        return ShapeSymbols::All;
    return std::nullopt;
}

QString ShapeSymbolsName(ShapeSymbols symbols)
{
    switch (symbols) {
    case ShapeSymbols::Ascii:
        return QStringLiteral("ascii");
    case ShapeSymbols::Blocks:
        return QStringLiteral("blocks");
    case ShapeSymbols::Braille:
        return QStringLiteral("braille");
    case ShapeSymbols::All:
        return QStringLiteral("all");
    }
    // Reached only for a value outside the enumeration, which gets an empty name.
    return QString();
}

} // namespace conversion
