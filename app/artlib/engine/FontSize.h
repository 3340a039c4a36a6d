#pragma once

// The art view's font size as the Font Size box takes and offers it: a
// single-precision number of points.

#include <QString>

#include <optional>

namespace artlib {

inline constexpr float kStartFontSize = 10.5f; // offered until the user sets one
inline constexpr float kLoadFontSize = 10.0f;  // the view's size when the window loads
// The sizes the Font Size box takes, as its prompt says.
inline constexpr float kMinBoxFontSize = 1.0f;
inline constexpr float kMaxBoxFontSize = 72.0f;
// The largest size the view takes.
inline constexpr float kMaxFontSize = 1638.0f;

// The number in an answer of the Font Size box (blanks around it allowed);
// none when the answer is not a number.
std::optional<float> ParseFontSize(const QString &answer);
// The remembered size as the box offers it: 10.5, 12.
QString FontSizeText(float size);
// Whether a number answered is within the box's range, 1 to 72.
bool FontSizeInBoxRange(float size);
// Whether the view can show text at that size; a size it refuses is ignored.
bool ViewTakesFontSize(float size);

} // namespace artlib
