#pragma once

// Style files of the animation maker: an INI file with one key per
// text-area setting in the section [TextAreaStyle].

#include "animation/engine/TextAreaStyle.h"

#include <QString>

namespace animation::StyleFile {

// Replaces the file in one step; false (old file untouched) on failure.
bool write(const QString &path, const TextAreaStyle &style);
// Puts every key of the file that holds a valid value into style; a
// missing or invalid key leaves that setting as it was. False when the
// file cannot be read or has no style section.
bool read(const QString &path, TextAreaStyle &style);

} // namespace animation::StyleFile
