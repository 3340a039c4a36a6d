/*
 * PaintProgressStart sets only the strip's back colour and ignores its other arguments;
 * PaintProgressStep ignores all of its arguments.
 */
#include "conversion/modTools.h"

namespace conversion {

void PaintProgressStart(platform::Surface &strip, int backColor, int, RgbComponents, RgbComponents)
{
    strip.setBackColor(backColor);
}

void PaintProgressStep(platform::Surface &, double, RgbComponents, RgbComponents) {}

} // namespace conversion
