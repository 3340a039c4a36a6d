#pragma once

// Which way the ink of a gray character set runs. A set is kept darkest
// (most ink) first, which is right for dark characters on a light
// background; light characters on a dark one add light with their ink, so
// the set is taken the other way round and the brightest pixels get the
// densest characters. Every output and the animation page follow this one
// rule.

#include <platform/Colour.h>

#include <QString>

#include <algorithm>

namespace common {

inline QString GrayCharsForInk(const QString &darkestFirst, platform::Colour ink, platform::Colour background)
{
    if (!platform::isLightInk(ink, background))
        return darkestFirst;
    QString reversed = darkestFirst;
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

} // namespace common
