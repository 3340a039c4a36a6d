#pragma once

// Every effect the editor runs, parsed once from the codes of the effect
// calls ("red", "ml" + "bright", "fliph" + "newmethod", ...) so that the
// runs themselves never compare strings.

#include <QString>

namespace imageeditor {

enum class Effect {
    // ApplyEffect's pixel effects; an unknown code copies the picture.
    Red,
    Green,
    Blue,
    Gray,
    CopyUnchanged,
    // ApplyEffect's block copies ("newmethod"); an unknown code draws nothing.
    Inverse,
    FlipH,
    FlipV,
    Transparence,
    Atomization,
    // ApplySpecialEffect's effects; an unknown code draws nothing, and
    // Quality without a known fraction fails (no side to divide by).
    Light,
    Shade,
    Soften,
    Sharpen,
    Relief,
    Canvas,
    Woodcut,
    Lamplight,
    Mosaic,
    QualityHalf,
    QualityThird,
    QualityFifth,
    QualityUnknownFraction,
    DrawNothing,
};

// The codes of ApplyEffect (EStyle, AddInf), compared in lower case.
Effect ParsePlainEffect(const QString &EStyle, const QString &AddInf);
// The codes of ApplySpecialEffect, compared in lower case.
Effect ParseSpecialEffect(const QString &EStyle, const QString &AddInf);

} // namespace imageeditor
