#pragma once

#include <QString>

#include <cstdint>

namespace common {

// A CSS length composed in a custom size dialog: a number 0..100 and a unit.
struct CustomCssValue {
    QString FSize; // number and unit, such as "60%"
    std::int16_t FSNum = 0;
    QString SType; // "%", "px" or "pt"
};

} // namespace common
