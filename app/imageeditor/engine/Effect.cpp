/*
 * Turns the text codes of the effect calls into Effect values. Each code is lowered to lower case
 * and searched in a small fixed table, and a fallback is returned when nothing matches. The plain
 * parser picks the block table when AddInf is "newmethod" and the pixel table otherwise. The
 * special parser handles "ml" and "fbl" by their AddInf and all other codes by EStyle.
 */
#include "imageeditor/engine/Effect.h"

#include <array>
#include <utility>

namespace imageeditor {

namespace {
// A linear search in table order; the first name equal to `code` wins, and `otherwise` covers no
// match or an empty code.
template <std::size_t N>
Effect lookUp(const std::array<std::pair<const char *, Effect>, N> &table, const QString &code, Effect otherwise)
{
    for (const auto &[name, effect] : table)
        if (code == QLatin1String(name))
            return effect;
    return otherwise;
}
} // namespace

Effect ParsePlainEffect(const QString &EStyle, const QString &AddInf)
{
    const QString style = EStyle.toLower();
    // Only "newmethod" selects the block copies. E.g. ("FlipH", "NewMethod") gives FlipH, but
    // ("FlipH", "") searches the pixel table and gives CopyUnchanged.
    if (AddInf.toLower() == QLatin1String("newmethod")) {
        static constexpr std::array<std::pair<const char *, Effect>, 5> blocks{{{"inverse", Effect::Inverse},
                                                                                {"fliph", Effect::FlipH},
                                                                                {"flipv", Effect::FlipV},
                                                                                {"tm", Effect::Transparence},
                                                                                {"wh", Effect::Atomization}}};
        // Unknown block codes draw nothing, while unknown pixel codes below copy the picture.
        return lookUp(blocks, style, Effect::DrawNothing);
    }
    static constexpr std::array<std::pair<const char *, Effect>, 4> pixels{
        {{"red", Effect::Red}, {"green", Effect::Green}, {"blue", Effect::Blue}, {"gray", Effect::Gray}}};
    return lookUp(pixels, style, Effect::CopyUnchanged);
}

Effect ParseSpecialEffect(const QString &EStyle, const QString &AddInf)
{
    const QString style = EStyle.toLower();
    const QString extra = AddInf.toLower();
    if (style == QLatin1String("ml"))
        return extra == QLatin1String("bright") ? Effect::Light : Effect::Shade;
    if (style == QLatin1String("fbl")) {
        static constexpr std::array<std::pair<const char *, Effect>, 3> fractions{
            {{"1/2", Effect::QualityHalf}, {"1/3", Effect::QualityThird}, {"1/5", Effect::QualityFifth}}};
        // A fraction outside the three known ones gives QualityUnknownFraction, not DrawNothing.
        return lookUp(fractions, extra, Effect::QualityUnknownFraction);
    }
    static constexpr std::array<std::pair<const char *, Effect>, 7> others{{{"rh", Effect::Soften},
                                                                            {"ruihua", Effect::Sharpen},
                                                                            {"fd", Effect::Relief},
                                                                            {"yh", Effect::Canvas},
                                                                            {"mk", Effect::Woodcut},
                                                                            {"dg", Effect::Lamplight},
                                                                            {"msk", Effect::Mosaic}}};
    // Here the code is EStyle, while for "fbl" the code searched is AddInf.
    return lookUp(others, style, Effect::DrawNothing);
}

} // namespace imageeditor
